// velmora-cli import-accounts and update-accounts, run as a user runs them.

#include <gtest/gtest.h>

#include <filesystem>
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

// The outcome of one runCli call: the exit code the command would return, and everything it wrote
// to stderr, which these tests match messages against.
struct CliRun {
    int code = 0;
    std::string errors;
};

// The program's main, on these arguments.
CliRun runCli(std::vector<std::string> args) {
    // CLI11 reads argv[0] as the program name, so the user's arguments must start at argv[1].
    args.insert(args.begin(), "velmora-cli");
    // The pointers point into the strings of args, which lives until runCli returns, so they stay
    // valid through the parse.
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    ::testing::internal::CaptureStderr();
    CliRun run;
    {
        // The context and app live in this inner block so they are destroyed before the capture is
        // collected, and anything written while they are torn down still counts as the run's
        // output.
        CliContext context;
        CLI::App app{"velmora-cli"};
        // Exactly one subcommand must be given; a bare velmora-cli is a parse error and so a usage
        // exit.
        app.require_subcommand(1);
        app.fallthrough();
        addScenarioCommands(app, context);
        addAccountCommands(app, context);
        try {
            app.parse(static_cast<int>(argv.size()), argv.data());
            // The chosen command runs only when the context starts; a failed start is a plain
            // failure, not a usage error.
            run.code = context.start() ? context.runChosen(app) : kExitFailure;
        } catch (const CLI::ParseError& e) {
            // A ParseError with exit code 0, such as a help request, counts as success; any other
            // parse problem, like a missing or conflicting option, is a usage error, as the Usage
            // test expects.
            run.code = e.get_exit_code() == 0 ? kExitOk : kExitUsage;
        }
    }
    run.errors = ::testing::internal::GetCapturedStderr();
    return run;
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reads the scenario at path into t.session and returns the names of its used accounts in stored
// order; amounts, when given, gets their amounts appended in the same order. A failed read is
// recorded but the test goes on, so the comparison that follows fails as well.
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
    // Fields beyond name and amount are checked too, so a change to what an import leaves in the
    // first account or in the MRD table names shows up here.
    const Account& first = t.session.scenario.accounts.accounts[0];
    EXPECT_FLOAT_EQ(first.rate, 10.0f);
    EXPECT_EQ(first.type, kInvestmentSavings);
    EXPECT_EQ(bufferText(t.session.scenario.extras.mrdTableNames[0]), "IRA 1");
}

TEST(CliAccounts, ImportAFileWithoutAccountsFails) {
    TempDir dir;
    // Only a heading and a TOTAL line, so no account is found; the import fails and no output file
    // is made.
    writeText("empty.vmi", "Account Balances\r\nTOTAL\t0.00\r\n");
    const CliRun run = runCli({"import-accounts", "--tab", "empty.vmi", "-o", "new.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_NE(run.errors.find("no accounts found in empty.vmi"), std::string::npos);
    EXPECT_FALSE(fileExists("new.ret"));
}

// Each test starts from in.ret, holding Checking (id 3), Savings (id 4) and nextAccountId 5, and
// from bank.vmi, a tab report naming Checking, which exists, and Bonds, which does not.
struct UpdateCli : ::testing::Test {
    TempDir dir;
    void SetUp() override {
        const Json json = Json::parse(R"({"accounts": {"accounts": [
            {"name": "Checking", "amount": 10.0, "id": 3, "slot": 0},
            {"name": "Savings", "amount": 20.0, "id": 4, "slot": 1}], "nextAccountId": 5}})");
        Scenario scenario;
        int events = 0;
        std::string error;
        // A fatal failure here ends SetUp and the test body is not run.
        ASSERT_TRUE(scenarioFromJson(json, scenario, events, error)) << error;
        ASSERT_TRUE(replaceFile("in.ret", encodeScenarioFile(scenario, events)));
        // The amount in parentheses is negative: Bonds comes out as -300 below.
        writeText("bank.vmi", "Checking\t1,500.00\r\nBonds\t(300.00)\r\n");
    }
};

TEST_F(UpdateCli, NewAccountsAreLeftOutUnlessAsked) {
    CliRun run = runCli({"update-accounts", "in.ret", "--tab", "bank.vmi", "-o", "out.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    // Only one of the scenario's two accounts appears in the report, hence 1 out of 2; the
    // confirmation text goes to stderr and the run still succeeds with no answer given.
    EXPECT_NE(run.errors.find("Updating Accounts: Updating 1 out of 2 accounts.\nDo you wish to "
                              "continue?\n"),
              std::string::npos);
    EXPECT_NE(run.errors.find("New Account Found: Account Bonds is not an existing account."),
              std::string::npos);
    TestSession t;
    std::vector<float> amounts;
    // Without --add-new, Bonds is only reported: Checking takes the report's 1,500 and Savings,
    // absent from the report, keeps 20.
    EXPECT_EQ(accountsOf(t, "out.ret", &amounts),
              (std::vector<std::string>{"Checking", "Savings"}));
    EXPECT_EQ(amounts, (std::vector<float>{1500.0f, 20.0f}));

    run = runCli({"update-accounts", "in.ret", "--tab", "bank.vmi", "--add-new", "-o", "all.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    TestSession u;
    amounts.clear();
    // The added Bonds is expected first in the list, ahead of the two existing accounts.
    EXPECT_EQ(accountsOf(u, "all.ret", &amounts),
              (std::vector<std::string>{"Bonds", "Checking", "Savings"}));
    EXPECT_EQ(amounts, (std::vector<float>{-300.0f, 1500.0f, 20.0f}));
    // The new account takes id 5, the scenario's nextAccountId, not a number reused from 3 or 4.
    EXPECT_EQ(u.session.scenario.accounts.accounts[0].id, 5);
}

TEST_F(UpdateCli, TheUpdateTellsWhatItDidLineByLine) {
    const CliRun run = runCli({"update-accounts", "in.ret", "--tab", "bank.vmi", "-o", "out.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    // Report lines count from 1; the per-line message comes before the summary, whose counts add
    // up to the 2 lines read.
    EXPECT_TRUE(contains(run.errors, "velmora-cli: bank.vmi line 2: Bonds: skipped, not an "
                                     "existing account\nvelmora-cli: bank.vmi: 2 lines read: 1 "
                                     "account updated, 0 added, 1 skipped\n"))
        << run.errors;
}

TEST_F(UpdateCli, AFileNamingNoAccountWritesNothing) {
    // Bonds is the file's only account and not in the scenario, so nothing matches; the update
    // fails and out.ret is never created.
    writeText("other.csv", "Bonds,\"300.00\"\r\n");
    const CliRun run = runCli({"update-accounts", "in.ret", "--csv", "other.csv", "-o", "out.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_NE(run.errors.find("Possible incorrect file type.: Found 0 accounts in the file "
                              "other.csv."),
              std::string::npos);
    EXPECT_FALSE(fileExists("out.ret"));
}

// A missing --tab or --csv, both together, or a missing -o are usage errors; a missing input file
// parses fine and fails later as a plain failure, still writing nothing.
TEST_F(UpdateCli, Usage) {
    EXPECT_EQ(runCli({"update-accounts", "in.ret", "-o", "out.ret"}).code, kExitUsage);
    EXPECT_EQ(runCli({"update-accounts", "in.ret", "--tab", "a", "--csv", "b", "-o", "o.ret"}).code,
              kExitUsage);
    EXPECT_EQ(runCli({"import-accounts", "--tab", "bank.vmi"}).code, kExitUsage);
    EXPECT_EQ(runCli({"update-accounts", "missing.ret", "--tab", "bank.vmi", "-o", "o.ret"}).code,
              kExitFailure);
    EXPECT_FALSE(fileExists("o.ret"));
}

// Balance reports as hledger 1.25 writes them ("hledger bal assets liabilities -N -O csv",
// with and without "--layout=bare"): a heading, then quoted names and amounts, the amount
// with or without its "$" sign.
TEST(CliAccounts, HledgerBalanceReportsImport) {
    // Both hledger layouts must give the same accounts and amounts; SCOPED_TRACE tells which
    // fixture a failure came from.
    for (const char* fixture : {"hledger_default.csv", "hledger_bare.csv"}) {
        SCOPED_TRACE(fixture);
        TempDir dir;
        const std::string path = velmora::testing::testDataPath(fixture);
        const CliRun run = runCli({"import-accounts", "--csv", path, "-o", "books.ret"});
        EXPECT_EQ(run.code, kExitOk) << run.errors;
        TestSession t;
        std::vector<float> amounts;
        EXPECT_EQ(accountsOf(t, "books.ret", &amounts),
                  (std::vector<std::string>{"assets:bank:checking", "assets:bank:savings",
                                            "assets:brokerage", "liabilities:credit card"}));
        EXPECT_EQ(amounts, (std::vector<float>{7527.98f, 12000.0f, 85000.0f, -1200.5f}));
        EXPECT_TRUE(contains(run.errors, "velmora-cli: " + path +
                                             " line 1: \"account\": skipped, "
                                             "no amount\n"))
            << run.errors;
        EXPECT_TRUE(contains(run.errors, "velmora-cli: " + path +
                                             ": 5 lines read: 0 accounts updated, 4 added, 1 "
                                             "skipped\n"))
            << run.errors;
    }
}

TEST(CliAccounts, DollarAmountsImportWithTheirSign) {
    TempDir dir;
    // A minus before or after the dollar sign, or parentheses around it, all mean a negative
    // amount; commas are thousands separators.
    writeText("dollars.csv", "Checking,\"$5,027.98\"\nCard A,\"-$12.00\"\nCard B,\"$-12.00\"\n"
                             "Car Loan,\"($1,200.00)\"\n");
    const CliRun run = runCli({"import-accounts", "--csv", "dollars.csv", "-o", "d.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    TestSession t;
    std::vector<float> amounts;
    EXPECT_EQ(accountsOf(t, "d.ret", &amounts),
              (std::vector<std::string>{"Checking", "Card A", "Card B", "Car Loan"}));
    EXPECT_EQ(amounts, (std::vector<float>{5027.98f, -12.0f, -12.0f, -1200.0f}));
    // Nothing is skipped, so stderr holds only the summary line.
    EXPECT_EQ(run.errors,
              "velmora-cli: dollars.csv: 4 lines read: 0 accounts updated, 4 added, 0 skipped\n");
}

TEST(CliAccounts, EveryLineLeftOutIsToldWithItsReason) {
    TempDir dir;
    writeText("report.vmi", "Balances as of today\n"     // 1: a marker
                            "\n"                         // 2: short
                            "Checking\t1,234.56\n"       // 3
                            "X\t500.00\n"                // 4: name too short
                            "Savings\tn/a\n"             // 5: no amount
                            "Petty cash\t5\n"            // 6: amount too short
                            "no separator here\n"        // 7
                            "Total Assets\t1,234.56\n"); // 8: a marker
    const CliRun run = runCli({"import-accounts", "--tab", "report.vmi", "-o", "r.ret"});
    EXPECT_EQ(run.code, kExitOk) << run.errors;
    EXPECT_EQ(run.errors,
              "velmora-cli: report.vmi line 1: skipped, heading or total marker \"Balance\"\n"
              "velmora-cli: report.vmi line 2: skipped, shorter than 7 characters\n"
              "velmora-cli: report.vmi line 4: X: skipped, name shorter than 2 characters\n"
              "velmora-cli: report.vmi line 5: Savings: skipped, no amount\n"
              "velmora-cli: report.vmi line 6: Petty cash: skipped, amount \"5\" shorter than 2 "
              "characters\n"
              "velmora-cli: report.vmi line 7: skipped, no TAB between name and amount\n"
              "velmora-cli: report.vmi line 8: skipped, heading or total marker \"Total\"\n"
              "velmora-cli: report.vmi: 8 lines read: 0 accounts updated, 1 added, 7 skipped\n");
}

TEST(CliAccounts, AnAmountTheAccountDialogRefusesFailsTheImport) {
    TempDir dir;
    writeText("big.vmi", "Big Fund\t250,000,000.00\nChecking\t100.00\n");
    const CliRun run = runCli({"import-accounts", "--tab", "big.vmi", "-o", "big.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_TRUE(contains(run.errors, "AMOUNT ERROR: ")) << run.errors;
    EXPECT_TRUE(contains(run.errors, "velmora-cli: big.vmi line 1: Big Fund: not added, Account "
                                     "Information refused it\n"))
        << run.errors;
    // Checking still counts as added, yet one refused line fails the whole import, so big.ret is
    // not written at all.
    EXPECT_TRUE(contains(run.errors, "velmora-cli: big.vmi: 2 lines read: 0 accounts updated, 1 "
                                     "added, 1 skipped (1 refused)\n"))
        << run.errors;
    EXPECT_TRUE(contains(run.errors, "velmora-cli: 1 line of big.vmi was refused; big.ret was "
                                     "not written\n"))
        << run.errors;
    EXPECT_FALSE(fileExists("big.ret"));
}

TEST(CliAccounts, ABalanceFileThatCannotBeReadSaysWhy) {
    TempDir dir;
    // A folder named like a balance report cannot be opened; the exact stderr pairs the open
    // failure with a line naming the folder.
    std::filesystem::create_directory("folder.csv");
    CliRun run = runCli({"import-accounts", "--csv", "folder.csv", "-o", "x.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.errors, "Cannot open folder.csv.\n"
                          "velmora-cli: folder.csv is a folder, not a balance report\n");

    // The intermediate file cannot be made: the working folder is to blame, not the report.
    writeText("bank.csv", "Checking,\"1,500.00\"\nSavings,\"2,500.00\"\n");
    // The --csv import passes through csvout.tmp in the working folder; a folder of that name
    // blocks it, and the message blames the working folder rather than bank.csv.
    std::filesystem::create_directory("csvout.tmp");
    run = runCli({"import-accounts", "--csv", "bank.csv", "-o", "x.ret"});
    EXPECT_EQ(run.code, kExitFailure);
    EXPECT_EQ(run.errors, "Cannot open csvout.tmp\n"
                          "velmora-cli: the working folder cannot be written (csvout.tmp: Is a "
                          "directory)\n");
    EXPECT_FALSE(fileExists("x.ret"));
}

TEST(CliAccounts, WhereNewAndImportCannotWriteTheyNameThePath) {
    TempDir dir;
    writeText("bank.vmi", "Checking\t1,500.00\n");
    // new and import-accounts both report a missing parent folder the same way: the FILE ERROR
    // text, then a line with the path and the system's error text.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"new", "-o", "no-such-folder/x.ret"},
          std::vector<std::string>{"import-accounts", "--tab", "bank.vmi", "-o",
                                   "no-such-folder/x.ret"}}) {
        SCOPED_TRACE(args[0]);
        const CliRun run = runCli(args);
        EXPECT_EQ(run.code, kExitFailure);
        EXPECT_TRUE(contains(run.errors, "FILE ERROR: Cannot open file!\nvelmora-cli: cannot "
                                         "write no-such-folder/x.ret: No such file or "
                                         "directory\n"))
            << run.errors;
    }
}

} // namespace
} // namespace velmora::cli
