// velmora-cli import-accounts and update-accounts, run as a user runs them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_context.h"
#include "common/file_io.h"
#include "common/text_format.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"
#include "test_support.h"

namespace velmora::cli {
namespace {

using velmora::testing::readText;
using velmora::testing::TempDir;
using velmora::testing::TestSession;
using velmora::testing::writeText;

struct CliRun {
    int code = 0;
    std::string errors;
};

// The program's main, on these arguments.
CliRun runCli(std::vector<std::string> args) {
    args.insert(args.begin(), "velmora-cli");
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    CliRun run;
    {
        CliContext context;
        CLI::App app{"velmora-cli"};
        app.require_subcommand(1);
        app.fallthrough();
        addScenarioCommands(app, context);
        addAccountCommands(app, context);
        try {
            app.parse(static_cast<int>(argv.size()), argv.data());
            run.code = context.start() ? context.runChosen(app) : kExitFailure;
        } catch (const CLI::ParseError& e) {
            run.code = e.get_exit_code() == 0 ? kExitOk : kExitUsage;
        }
    }
    run.errors = ::testing::internal::GetCapturedStderr();
    return run;
}

std::vector<std::string> accountsOf(TestSession& t, const std::string& path,
                                    std::vector<float>* amounts = nullptr) {
    t.session.scenarioPath = path;
    EXPECT_TRUE(readScenario(t.session));
    std::vector<std::string> names;
    for (const Account& a : usedAccounts(t.session.scenario.accounts)) {
        names.emplace_back(bufferText(a.name));
        if (amounts != nullptr)
            amounts->push_back(a.amount);
    }
    return names;
}

TEST(CliAccounts, ImportAccountsFromACommaFile) {
    TempDir dir;
    const CliRun run =
        runCli({"import-accounts", "--csv", velmora::testing::testDataPath("account_balances.csv"),
                "-o", "new.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    TestSession t;
    std::vector<float> amounts;
    EXPECT_EQ(accountsOf(t, "new.ret", &amounts),
              (std::vector<std::string>{"Checking", "Savings", "Brokerage", "Roth IRA", "Car Loan",
                                        "Emergency Fund"}));
    EXPECT_EQ(amounts,
              (std::vector<float>{1234.56f, 12000.0f, 85000.0f, 40000.0f, -8250.0f, 500.0f}));
    const Account& first = t.session.scenario.accounts.accounts[0];
    EXPECT_FLOAT_EQ(first.rate, 10.0f);
    EXPECT_EQ(first.type, kInvestmentSavings);
    EXPECT_EQ(bufferText(t.session.scenario.extras.mrdTableNames[0]), "IRA 1");
}

TEST(CliAccounts, ImportAFileWithoutAccountsFails) {
    TempDir dir;
    writeText("empty.vmi", "Account Balances\r\nTOTAL\t0.00\r\n");
    const CliRun run = runCli({"import-accounts", "--tab", "empty.vmi", "-o", "new.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_NE(run.errors.find("no accounts found in empty.vmi"), std::string::npos);
    EXPECT_FALSE(fileExists("new.ret"));
}

struct UpdateCli : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        const Json json = Json::parse(R"({"accounts": {"accounts": [
            {"name": "Checking", "amount": 10.0, "id": 3, "slot": 0},
            {"name": "Savings", "amount": 20.0, "id": 4, "slot": 1}], "nextAccountId": 5}})");
        Scenario scenario;
        int events = 0;
        std::string error;
        ASSERT_TRUE(scenarioFromJson(json, scenario, events, error)) << error;
        ASSERT_TRUE(replaceFile("in.ret", encodeScenarioFile(scenario, events)));
        writeText("bank.vmi", "Checking\t1,500.00\r\nBonds\t(300.00)\r\n");
    }
};

TEST_F(UpdateCli, NewAccountsAreLeftOutUnlessAsked) {
    CliRun run = runCli({"update-accounts", "in.ret", "--tab", "bank.vmi", "-o", "out.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    EXPECT_NE(run.errors.find("Updating Accounts: Updating 1 out of 2 accounts.\nDo you wish to "
                              "continue?\n"),
              std::string::npos);
    EXPECT_NE(run.errors.find("New Account Found: Account Bonds is not an existing account."),
              std::string::npos);
    TestSession t;
    std::vector<float> amounts;
    EXPECT_EQ(accountsOf(t, "out.ret", &amounts),
              (std::vector<std::string>{"Checking", "Savings"}));
    EXPECT_EQ(amounts, (std::vector<float>{1500.0f, 20.0f}));

    run = runCli({"update-accounts", "in.ret", "--tab", "bank.vmi", "--add-new", "-o", "all.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    TestSession u;
    amounts.clear();
    EXPECT_EQ(accountsOf(u, "all.ret", &amounts),
              (std::vector<std::string>{"Bonds", "Checking", "Savings"}));
    EXPECT_EQ(amounts, (std::vector<float>{-300.0f, 1500.0f, 20.0f}));
    EXPECT_EQ(u.session.scenario.accounts.accounts[0].id, 5);
}

TEST_F(UpdateCli, AFileNamingNoAccountWritesNothing) {
    writeText("other.csv", "Bonds,\"300.00\"\r\n");
    const CliRun run = runCli({"update-accounts", "in.ret", "--csv", "other.csv", "-o", "out.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_NE(run.errors.find("Possible incorrect file type.: Found 0 accounts in the file "
                              "other.csv."),
              std::string::npos);
    EXPECT_FALSE(fileExists("out.ret"));
}

TEST_F(UpdateCli, Usage) {
    EXPECT_EQ(runCli({"update-accounts", "in.ret", "-o", "out.ret"}).code, kExitUsage);
    EXPECT_EQ(runCli({"update-accounts", "in.ret", "--tab", "a", "--csv", "b", "-o", "o.ret"}).code,
              kExitUsage);
    EXPECT_EQ(runCli({"import-accounts", "--tab", "bank.vmi"}).code, kExitUsage);
    EXPECT_EQ(runCli({"update-accounts", "missing.ret", "--tab", "bank.vmi", "-o", "o.ret"}).code,
              kExitFailure);
    EXPECT_FALSE(fileExists("o.ret"));
}

} // namespace
} // namespace velmora::cli
