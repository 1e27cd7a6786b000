// Account import: the cleaners, the tab and comma converters on balance reports as money
// programs write them, Update Accounts From a File and Create New Accounts From a file.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "accounts_test_support.h"
#include "common/file_io.h"
#include "common/name_text.h"
#include "common/text_format.h"
#include "editing/account_dialog.h"
#include "editing/account_import.h"
#include "model/scenario.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::questionBox;
using testing::readText;
using testing::stopBox;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// cleanAmountText edits the string in place. It drops thousands commas, blanks at either end and
// trailing junk, and turns one pair of surrounding parentheses into a minus sign; for example,
// "(2,000.00)" becomes "-2000.00". It also drops one currency sign before the number. Text that is
// still not a number is emptied.
TEST(CleanAmountText, Cases) {
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"1,234.56", "1234.56"},
        {"(2,000.00)", "-2000.00"},
        {"12,000.00\"", "12000.00"}, // the closing quote of a quoted field
        {"  500.00  ", "500.00"},
        {"-1,500", "-1500"},
        {"(12", "12"},     // one parenthesis is not a negative amount
        {"()75)", "75"},   // three are not either
        {"12Total", "12"}, // trailing junk goes
        // A currency sign before the number goes; anywhere else it spoils the amount.
        {"$150.00", "150.00"},
        {"$5,027.98\"", "5027.98"},
        {"-$12.00", "-12.00"},
        {"$-12.00", "-12.00"},
        {"($1,234.00)", "-1234.00"},
        {" $.50", ".50"},
        {"12.00$", "12.00"}, // trailing junk, as before
        {"US$5.00", ""},
        {"$ 5.00", ""},
        {"-$-5.00", ""},
        {"$$5.00", ""},
        {"12 34", ""},
        {"ab", ""},
        {"abc", ""}, // cut to "ab", still not a number
        {"5", "5"},
        {"", ""},
        {"( 2.00)", ""}, // the blank after the sign stays and spoils it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        std::string text = c.in;
        cleanAmountText(text);
        EXPECT_EQ(text, c.out);
    }
}

// cleanNameText returns a cleaned copy. It drops leading blanks and a leading quote, plus trailing
// quotes, dots, colons and one closing parenthesis. A ")" inside the name stays, as in "401(k)
// Plan".
TEST(CleanNameText, Cases) {
    struct Case {
        const char *in, *out;
    };
    const Case cases[] = {
        {"\"Checking\"", "Checking"},
        {"\"Brokerage", "Brokerage"},
        {"Savings (IRA)", "Savings (IRA"},
        {"  Brokerage:", "Brokerage"},
        {"401(k) Plan", "401(k) Plan"},
        {"Money Market.", "Money Market"},
        {"...", ""},
        {"\"", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(cleanNameText(c.in), c.out);
    }
}

// The converter writes one "name TAB amount" line per kept report line to kTabIntermediateFile.
// The amount is cleaned, the name is not.
TEST(ConvertTabFile, ABalanceReport) {
    TempDir dir;
    ASSERT_TRUE(convertTabFile(testing::testDataPath("account_balances_tab.vmi")));
    // Headings, totals, the liabilities heading and Net Worth are gone; a one-digit amount
    // is dropped; currency signs, quotes, thousands separators and parentheses are cleaned.
    // Names are cleaned later, by the readers.
    EXPECT_EQ(readText(kTabIntermediateFile), "Checking\t1234.56\n"
                                              "Savings\t12000.00\n"
                                              "Money Market\t25500.75\n"
                                              "Gift Card\t150.00\n"
                                              "Brokerage:\t85000.00\n"
                                              "Roth IRA\t40000.00\n"
                                              "401(k) Plan\t310000.00\n"
                                              "Savings (IRA)\t9876.54\n"
                                              "Credit Card\t-2000.00\n");
}

// The comma converter writes the same "name TAB amount" form to kCommaIntermediateFile.
TEST(ConvertCommaFile, ABankExport) {
    TempDir dir;
    ASSERT_TRUE(convertCommaFile(testing::testDataPath("account_balances.csv")));
    // Quoted names keep their quotes here; an unquoted 1,500.00 yields only 500.00.
    EXPECT_EQ(readText(kCommaIntermediateFile), "\"Checking\"\t1234.56\n"
                                                "\"Savings\"\t12000.00\n"
                                                "\"Brokerage\t85000.00\n"
                                                "Roth IRA\t40000.00\n"
                                                "Car Loan\t-8250.00\n"
                                                "Emergency Fund\t500.00\n"
                                                "Petty Cash\t50\n");
}

// These lines are skipped: lines with a Total, Balance, Liabili or Net Worth marker, lines under
// seven characters ("Car\t50" has six, "Car\t500" has seven), one-letter names, and lines with no
// TAB. Names are cut to 28 characters. The amount comes from the last TAB field, so
// "Fund\t77.50\tnote" is dropped.
TEST(ConvertTabFile, LineFilterAndFields) {
    struct Case {
        const char* line;
        const char* written; // "" when the line is skipped
    };
    const Case cases[] = {
        {"Total Savings\t100.00", ""},
        {"Savings\tBalance 100.00", ""},
        // A marker that begins in the last six positions is not seen.
        {"Savings\t12Total", "Savings\t12\n"},
        {"Savings Liabili\t1.00", ""},
        {"Net Worth\t1.00", ""},
        {"Car\t50", ""}, // shorter than seven characters
        {"Car\t500", "Car\t500\n"},
        {"A\t1,000.00", ""}, // a one-letter name
        {"No tab in this line 123.45", ""},
        {"Account name that is much longer than allowed\t7.00",
         "Account name that is much lo\t7.00\n"},
        // Quoted: the text after the field's opening quote; a TAB before it leaves nothing.
        {"Fund\t\"1,234.00\"", "Fund\t1234.00\n"},
        {"Fund\t1,234.00\"", ""},
        {"Fund\tA\"1,234.00\"", "Fund\t1234.00\n"},
        {"Fund\tnote\t77.50", "Fund\t77.50\n"},
        {"Fund\t77.50\tnote", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        // Each line is written with a CR LF ending, so the converter must strip both.
        writeText("in.txt", std::string(c.line) + "\r\n");
        ASSERT_TRUE(convertTabFile("in.txt"));
        EXPECT_EQ(readText(kTabIntermediateFile), c.written);
    }
}

// The amount is the text after the last comma unless it is quoted, so an unquoted "1,234.56"
// yields 234.56. A quoted name is cut at its inner comma and keeps its opening quote.
TEST(ConvertCommaFile, Fields) {
    struct Case {
        const char* line;
        const char* written;
    };
    const Case cases[] = {
        {"Savings,500", "Savings\t500\n"},
        {"Savings,1,234.56", "Savings\t234.56\n"},
        {"Savings,\"1,234.56\"", "Savings\t1234.56\n"},
        {"\"Joint, Bank\",\"(1,234.56)\"", "\"Joint\t-1234.56\n"},
        {"Savings only", ""},
        {"Savings,\"12", ""}, // an opening quote with no field before it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        TempDir dir;
        writeText("in.csv", std::string(c.line) + "\n");
        ASSERT_TRUE(convertCommaFile("in.csv"));
        EXPECT_EQ(readText(kCommaIntermediateFile), c.written);
    }
}

// Lines are read in chunks of at most 119 characters, and the rest of a longer line is discarded
// instead of becoming a line of its own. The last line, which has no line ending, is still
// converted.
TEST(ConvertTabFile, ALongLineIsCutAndItsRestDropped) {
    TempDir dir;
    const std::string longLine = "Checking\t1,234.56" + std::string(150, ' ') + "\t999.00";
    writeText("in.txt", longLine + "\r\nSavings\t500.00\r\n" + std::string(5000, 'x') +
                            "\t1.00\r\nBonds\t75.25");
    ASSERT_TRUE(convertTabFile("in.txt"));
    // The first 119 characters of the long line end in blanks after 1,234.56; its tail, and
    // the 5000-character line, are not read as lines of their own.
    EXPECT_EQ(readText(kTabIntermediateFile), "Checking\t1234.56\nSavings\t500.00\nBonds\t75.25\n");
}

// A missing input returns false and writes no intermediate file. Update and Create both return
// false without a message box.
TEST(ConvertTabFile, FilesThatCannotBeOpened) {
    TempDir dir;
    TestSession t;
    EXPECT_FALSE(convertTabFile("missing.vmi"));
    EXPECT_FALSE(fileExists(kTabIntermediateFile));
    EXPECT_FALSE(updateAccountsFromFile(t.session, "missing.vmi", false));
    EXPECT_FALSE(createAccountsFromFile(t.session, "missing.csv", true));
    // Only the diagnostic output hears of it.
    EXPECT_TRUE(t.ui.boxes.empty());
}

// ---- Update Accounts From a File

constexpr const char* kFourAccounts = R"({
  "accounts": {
    "accounts": [
      {"name": "Checking", "amount": 500.0, "rate": 1.0, "type": 2, "id": 1, "slot": 0},
      {"name": "Savings", "amount": 100.0, "rate": 2.0, "type": 2, "id": 2, "slot": 1},
      {"name": "IRA", "amount": 1000.0, "rate": 7.0, "type": 3, "id": 3, "slot": 2},
      {"name": "Car", "amount": 9000.0, "rate": -10.0, "type": 0, "id": 4, "slot": 3}
    ],
    "nextAccountId": 5
  }
})";

// Fixture: four accounts in a TempDir. SetUp asserts the load, so a failed load stops the test
// before it runs.
struct UpdateTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Scenario& s = t.session.scenario;
    void SetUp() override { ASSERT_TRUE(testing::loadJsonScenario(t.session, kFourAccounts)); }

    // Exact, case-sensitive match on the first used account with that name, so find("checking") is
    // null. The pointer is into the table and is only good until the table changes.
    const Account* find(const char* name) const {
        for (const Account& a : usedAccounts(s.accounts)) {
            if (bufferText(a.name) == name)
                return &a;
        }
        return nullptr;
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Account& a : usedAccounts(s.accounts))
            out.emplace_back(bufferText(a.name));
        return out;
    }
};

// The heading line (no TAB) and the TOTAL line are not offered as accounts. "checking" differs in
// case from Checking, so it is asked about as a new account.
constexpr const char* kUpdateFile = "Account Balances as of 12/31/2025\r\n"
                                    "Checking\t2,345.67\r\n"
                                    "Savings\t\"15,000.00\"\r\n"
                                    "checking\t99.00\r\n"
                                    "Savings\t16,500.00\r\n"
                                    "Brokerage\t(1,000.00)\r\n"
                                    "TOTAL\t18,845.67\r\n";

// The answers are Yes to continue, No to adding "checking", and Yes to adding Brokerage. That Yes
// opens Account Information with the import defaults, and its OK adds Brokerage with id 5.
TEST_F(UpdateTest, UpdatesAsksAndAddsThroughAccountInformation) {
    writeText("balances.vmi", kUpdateFile);
    t.ui.answers = {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Yes};
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        using namespace account_info;
        // The import defaults, shown as in change mode.
        EXPECT_EQ(d.text(kName), "Brokerage");
        EXPECT_EQ(d.text(kAmount), "-1000.00     ");
        EXPECT_EQ(d.text(kRate), "10.000  ");
        EXPECT_EQ(d.text(kRandomMin), "0.000   ");
        EXPECT_EQ(d.text(kRandomMax), "20.000  ");
        EXPECT_EQ(d.text(kAccessOrder), "4");
        EXPECT_EQ(d.selection(kType), kInvestmentSavings);
        d.click(kIdOk);
    });
    EXPECT_TRUE(updateAccountsFromFile(t.session, "balances.vmi", false));

    // Checking once, Savings twice: three of the four accounts.
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{
                              questionBox("Updating 3 out of 4 accounts.\nDo you wish to continue?",
                                          "Updating Accounts"),
                              questionBox("Account checking is not an existing account.\nDo you "
                                          "wish to add it?",
                                          "New Account Found"),
                              questionBox("Account Brokerage is not an existing account.\nDo you "
                                          "wish to add it?",
                                          "New Account Found"),
                          }));
    EXPECT_FLOAT_EQ(find("Checking")->amount, 2345.67f);
    EXPECT_FLOAT_EQ(find("Savings")->amount, 16500.0f); // the later line wins
    EXPECT_FLOAT_EQ(find("IRA")->amount, 1000.0f);
    EXPECT_EQ(find("checking"), nullptr);
    const Account* added = find("Brokerage");
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->id, 5);
    EXPECT_EQ(added->type, kInvestmentSavings);
    EXPECT_FLOAT_EQ(added->rate, 10.0f);
    EXPECT_FLOAT_EQ(added->randomMaxRate, 20.0f);
    EXPECT_FLOAT_EQ(added->amount, -1000.0f);
    EXPECT_EQ(s.accounts.accountCount, 5);
    // The list is sorted again, by name.
    EXPECT_EQ(names(),
              (std::vector<std::string>{"Brokerage", "Car", "Checking", "IRA", "Savings"}));
}

// No to the first question returns false before any amount is written.
TEST_F(UpdateTest, NoStopsBeforeAnythingChanges) {
    writeText("balances.vmi", kUpdateFile);
    t.ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(updateAccountsFromFile(t.session, "balances.vmi", false));
    EXPECT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_FLOAT_EQ(find("Checking")->amount, 500.0f);
}

// When no line names an existing account, one stop box naming the file appears and nothing is
// asked or opened.
TEST_F(UpdateTest, AFileNamingNoAccountChangesNothing) {
    writeText("other.vmi", "Brokerage\t1,000.00\r\nchecking\t5.00\r\n");
    EXPECT_FALSE(updateAccountsFromFile(t.session, "other.vmi", false));
    EXPECT_EQ(t.ui.boxes,
              (std::vector<MessageBox>{stopBox("Found 0 accounts in the file other.vmi.\nPlease "
                                               "make sure this is the correct delimited file type.",
                                               "Possible incorrect file type.")}));
    EXPECT_EQ(s.accounts.accountCount, 4);
    EXPECT_TRUE(t.ui.dialogsRun.empty());
}

// Five matching lines against four accounts are shown as "4 out of 4". The last Checking line,
// 3.00, is the one stored.
TEST_F(UpdateTest, TheCountIsCappedAtTheNumberOfAccounts) {
    writeText("twice.vmi", "Checking\t1.00\nChecking\t2.00\nChecking\t3.00\nSavings\t4.00\n"
                           "Savings\t5.00\n");
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(updateAccountsFromFile(t.session, "twice.vmi", false));
    ASSERT_FALSE(t.ui.boxes.empty());
    EXPECT_EQ(t.ui.boxes[0].text, "Updating 4 out of 4 accounts.\nDo you wish to continue?");
    EXPECT_FLOAT_EQ(find("Checking")->amount, 3.0f);
}

// Row 3 is renamed "Petty Cash" so it matches. In update mode, the two-character amount "50" is
// accepted. Each new-account question after the first Yes gets a No, so four offers plus the first
// question make five boxes.
TEST_F(UpdateTest, FromACommaFileTwoCharactersAreEnough) {
    setBufferText(s.accounts.accounts[3].name, "Petty Cash");
    t.ui.answers = {MessageAnswer::Yes}; // the other accounts are not added: No
    EXPECT_TRUE(
        updateAccountsFromFile(t.session, testing::testDataPath("account_balances.csv"), true));
    EXPECT_EQ(t.ui.boxes[0].text, "Updating 3 out of 4 accounts.\nDo you wish to continue?");
    EXPECT_FLOAT_EQ(find("Checking")->amount, 1234.56f);
    EXPECT_FLOAT_EQ(find("Savings")->amount, 12000.0f);
    EXPECT_FLOAT_EQ(find("Petty Cash")->amount, 50.0f);
    EXPECT_EQ(s.accounts.accountCount, 4);
    // Brokerage, Roth IRA, Car Loan and Emergency Fund were offered.
    EXPECT_EQ(t.ui.boxes.size(), 5u);
}

// With the table full, a Yes to adding Brokerage gives the limit stop box instead of a dialog. The
// import then goes on and stores Checking's 42.00.
TEST_F(UpdateTest, AFullTableSkipsNewAccountsAndGoesOn) {
    for (int i = 4; i < kMaxAccounts; ++i) {
        Account& a = s.accounts.accounts[static_cast<std::size_t>(i)];
        setBufferText(a.name, strprintf("Fund %02d", i));
        a.id = static_cast<std::uint16_t>(10 + i);
    }
    s.accounts.accountCount = kMaxAccounts;
    writeText("full.vmi", "Brokerage\t1,000.00\nChecking\t42.00\n");
    t.ui.unscriptedAnswer = MessageAnswer::Yes;
    EXPECT_TRUE(updateAccountsFromFile(t.session, "full.vmi", false));
    EXPECT_EQ(t.ui.boxes.back(), stopBox("Number of accounts exceed limit.", "Account Error"));
    EXPECT_FLOAT_EQ(find("Checking")->amount, 42.0f);
    EXPECT_EQ(s.accounts.accountCount, kMaxAccounts);
    EXPECT_TRUE(t.ui.dialogsRun.empty());
}

// Brokerage is added, then renamed "Savings" in its dialog, so it is removed again. The original
// Savings (id 2, amount 100) is the one left.
TEST_F(UpdateTest, AnAddedAccountRenamedToAnExistingNameIsTakenOutAgain) {
    writeText("new.vmi", "Checking\t1.00\nBrokerage\t2.00\n");
    t.ui.unscriptedAnswer = MessageAnswer::Yes;
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.type(account_info::kName, "Savings");
        d.click(kIdOk);
    });
    EXPECT_TRUE(updateAccountsFromFile(t.session, "new.vmi", false));
    EXPECT_EQ(names(), (std::vector<std::string>{"Car", "Checking", "IRA", "Savings"}));
    EXPECT_EQ(find("Savings")->id, 2);
    EXPECT_FLOAT_EQ(find("Savings")->amount, 100.0f);
}

// One line matches both accounts named Savings, which counts as 2 and writes 7.00 into both rows.
TEST_F(UpdateTest, AccountsThatShareANameAreBothKept) {
    setBufferText(s.accounts.accounts[3].name, "Savings");
    writeText("same.vmi", "Savings\t7.00\n");
    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(updateAccountsFromFile(t.session, "same.vmi", false));
    EXPECT_EQ(t.ui.boxes[0].text, "Updating 2 out of 4 accounts.\nDo you wish to continue?");
    EXPECT_EQ(names(), (std::vector<std::string>{"Checking", "IRA", "Savings", "Savings"}));
    EXPECT_FLOAT_EQ(s.accounts.accounts[2].amount, 7.0f);
    EXPECT_FLOAT_EQ(s.accounts.accounts[3].amount, 7.0f);
}

// A count of 700 is set to 0 before reading. Nothing then matches, so one message appears and the
// call returns false.
TEST_F(UpdateTest, ADamagedAccountCountIsRepairedFirst) {
    s.accounts.accountCount = 700;
    writeText("new.vmi", "Brokerage\t2.00\n");
    EXPECT_FALSE(updateAccountsFromFile(t.session, "new.vmi", false));
    EXPECT_EQ(s.accounts.accountCount, 0);
    EXPECT_EQ(t.ui.boxes.size(), 1u);
}

// ---- Create New Accounts From a file

struct CreateTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Scenario& s = t.session.scenario;

    // Queues `times` scripts that each press OK. Any that no dialog uses stay queued.
    void pressOk(int times) {
        for (int i = 0; i < times; ++i)
            t.ui.dialogScripts.push_back([](HeadlessDialog& d) { d.click(kIdOk); });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Account& a : usedAccounts(s.accounts))
            out.emplace_back(bufferText(a.name));
        return out;
    }
};

// Create starts a new account list. It clears the old slot extras, sets mrdTable2StartAge back to
// 70 and names MRD table 2 "IRA 2". Accounts keep file order, not name order, and here each row's
// id and access order equal its position (Credit Card is row 8). Nine of the ten OK scripts are
// used.
TEST_F(CreateTest, FromATabBalanceReport) {
    // What the previous scenario left in the settings that Create clears.
    s.extras.mrdCode[3] = 20;
    s.extras.aaSelected[5] = 1;
    s.extras.mrdTable2StartAge = 75;
    pressOk(10);
    EXPECT_TRUE(createAccountsFromFile(t.session, testing::testDataPath("account_balances_tab.vmi"),
                                       false));
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(names(), (std::vector<std::string>{"Checking", "Savings", "Money Market", "Gift Card",
                                                 "Brokerage", "Roth IRA", "401(k) Plan",
                                                 "Savings (IRA", "Credit Card"}));
    EXPECT_FLOAT_EQ(s.accounts.accounts[3].amount, 150.0f);
    const Account& credit = s.accounts.accounts[8];
    EXPECT_FLOAT_EQ(credit.amount, -2000.0f);
    EXPECT_EQ(bufferText(credit.accessOrder), "8");
    EXPECT_EQ(credit.id, 8);
    EXPECT_FLOAT_EQ(s.accounts.accounts[2].amount, 25500.75f);
    EXPECT_EQ(s.extras.mrdCode[3], 0);
    EXPECT_EQ(s.extras.aaSelected[5], 0);
    EXPECT_EQ(s.extras.mrdTable2StartAge, 70);
    EXPECT_EQ(bufferText(s.extras.mrdTableNames[1]), "IRA 2");
    EXPECT_EQ(t.ui.dialogsRun.size(), 9u);
}

// In create mode, a comma-file amount needs three characters, so Petty Cash ("50") is never
// offered. Only six of the seven OK scripts are used.
TEST_F(CreateTest, FromACommaFileThreeCharactersAreNeeded) {
    pressOk(7); // one more than needed: a wrongly offered account would be stored
    EXPECT_TRUE(
        createAccountsFromFile(t.session, testing::testDataPath("account_balances.csv"), true));
    EXPECT_EQ(t.ui.dialogsRun.size(), 6u);
    // Petty Cash (50) is left out.
    EXPECT_EQ(names(), (std::vector<std::string>{"Checking", "Savings", "Brokerage", "Roth IRA",
                                                 "Car Loan", "Emergency Fund"}));
    EXPECT_FLOAT_EQ(s.accounts.accounts[4].amount, -8250.0f);
    EXPECT_FLOAT_EQ(s.accounts.accounts[5].amount, 500.0f);
}

// A cancelled first dialog does not use a row, so "Second" lands in row 0 with access order "0".
TEST_F(CreateTest, ACancelledAccountIsNotCounted) {
    writeText("two.vmi", "First\t100.00\nSecond\t200.00\n");
    t.ui.dialogScripts.push_back([](HeadlessDialog& d) { d.click(kIdCancel); });
    pressOk(1);
    EXPECT_TRUE(createAccountsFromFile(t.session, "two.vmi", false));
    EXPECT_EQ(names(), (std::vector<std::string>{"Second"}));
    EXPECT_EQ(bufferText(s.accounts.accounts[0].accessOrder), "0");
}

// Fifty lines fill the table. The 51st line shows one limit message without opening a dialog, and
// nothing after it is read. Row 49 holds "Account 50" with 1,050.00 stored as 1050.
TEST_F(CreateTest, TheFiftyFirstLineStopsWithOneMessage) {
    std::string file;
    for (int i = 1; i <= 52; ++i)
        file += strprintf("Account %02d\t1,%03d.00\r\n", i, i);
    writeText("many.vmi", file);
    pressOk(kMaxAccounts + 1);
    EXPECT_TRUE(createAccountsFromFile(t.session, "many.vmi", false));
    EXPECT_EQ(s.accounts.accountCount, kMaxAccounts);
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{
                              stopBox("Number of accounts exceed limit.", "Account Error")}));
    EXPECT_EQ(bufferText(s.accounts.accounts[49].name), "Account 50");
    EXPECT_FLOAT_EQ(s.accounts.accounts[49].amount, 1050.0f);
    EXPECT_EQ(t.ui.dialogsRun.size(), static_cast<std::size_t>(kMaxAccounts));
}

} // namespace
} // namespace velmora
