// The accounts file: written whole, read back from its two valid lengths, anything else
// refused; what a file brings in never indexes past the tables.

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "model/accounts_file.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readBytes;
using testing::TempDir;
using testing::TestSession;
using testing::writeBytes;
using testing::WritesFail;

// A table of two accounts with settings of their own, and MRD tables.
Scenario accountsToShare() {
    Scenario s = newByHandScenario();
    AccountTable& table = s.accounts;
    table.accountCount = 2;
    table.nextAccountId = 41;
    table.aaMode = 2;
    table.aaStartAge = 66;
    table.mrdTransferMode = 3;
    setBufferText(table.accounts[0].name, "Brokerage");
    table.accounts[0].id = 12;
    // Slots are swapped in pairs (0 with 4 here, 1 with 9 below) so that every slot is still held
    // by exactly one position; the old-file test shows a table-only read undoes these swaps.
    table.accounts[0].slot = 4;
    table.accounts[4].slot = 0;
    setBufferText(table.accounts[1].name, "IRA");
    table.accounts[1].id = 40;
    table.accounts[1].slot = 9;
    table.accounts[9].slot = 1;
    // The extras are set at indexes 9 and 4, the slots given to IRA and Brokerage above, so a full
    // file carries settings that belong to those accounts.
    s.extras.penaltyAge[9] = 55;
    s.extras.penaltyRate[9] = 25;
    s.extras.aaSelected[4] = 1;
    s.extras.mrdCode[9] = 20;
    s.extras.mrdTable2StartAge = 72;
    s.extras.mrdTableValues[1][0] = 27.4f;
    return s;
}

// Each test gets its own temporary folder and a session whose message boxes are recorded in
// t.ui.boxes and answered from t.ui.answers; relative paths such as "mine.acc" land in that
// folder.
struct AccountsFileTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;

    // The refusal box that a wrong length and a missing file both produce, naming the path exactly
    // as it was passed in.
    MessageBox invalidBox(const std::string& path) const {
        return {"The file " + path + " does not appear to be a valid accounts file!",
                "FILE WARNING", MessageIcon::Stop, MessageButtons::Ok, true};
    }
};

TEST_F(AccountsFileTest, WritesTheAccountTableAndTheAccountSettings) {
    session.scenario = accountsToShare();
    ASSERT_TRUE(writeAccountsFile(session, "mine.acc"));
    const std::vector<std::uint8_t> bytes = readBytes("mine.acc");
    // 6062 bytes are the 4124-byte table record followed directly by the 1938-byte extras record,
    // with nothing between them or after them.
    ASSERT_EQ(bytes.size(), 6062u);
    const auto table = encodeRecord(session.scenario.accounts);
    const auto extras = encodeRecord(session.scenario.extras);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), bytes.begin()));
    EXPECT_TRUE(std::equal(extras.begin(), extras.end(), bytes.begin() + 4124));
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(AccountsFileTest, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::vector<std::uint8_t> old(100, 7);
    writeBytes("mine.acc", old);
    session.scenario = accountsToShare();
    const MessageBox question{"mine.acc exists - Overwrite anyway?", "FILE WARNING",
                              MessageIcon::Stop, MessageButtons::YesNo, true};

    // The flag is set beforehand to show that declining the overwrite still clears it.
    session.fileDialogBusy = true;
    t.ui.answers = {MessageAnswer::No};
    // Answering No still returns true, and the old 100 bytes stay as they were.
    EXPECT_TRUE(writeAccountsFile(session, "mine.acc"));
    EXPECT_EQ(readBytes("mine.acc"), old);
    EXPECT_FALSE(session.fileDialogBusy);

    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(writeAccountsFile(session, "mine.acc"));
    // After Yes the whole file is rewritten and equals encodeAccountsFile; none of the old bytes
    // survive.
    EXPECT_EQ(readBytes("mine.acc"), encodeAccountsFile(session.scenario));
    // The same Yes/No question is asked each time the target already exists, whatever was answered
    // before.
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[0], question);
    EXPECT_EQ(t.ui.boxes[1], question);
}

TEST_F(AccountsFileTest, AFailedWriteReportsFailureAndKeepsTheOldFile) {
    const std::vector<std::uint8_t> old(100, 7);
    writeBytes("mine.acc", old);
    t.ui.answers = {MessageAnswer::Yes};
    {
        // While the WritesFail guard lives, writing into the folder fails; once it is gone, the
        // old file is intact and no other entry is left behind in the folder.
        WritesFail fail(dir.path());
        EXPECT_FALSE(writeAccountsFile(session, "mine.acc"));
    }
    EXPECT_EQ(readBytes("mine.acc"), old);
    EXPECT_EQ(testing::folderEntries(dir.path()), std::vector<std::string>{"mine.acc"});
}

TEST_F(AccountsFileTest, AFullFileReplacesTheTableAndSettingsButNotTheEvents) {
    writeBytes("shared.acc", encodeAccountsFile(accountsToShare()));
    ASSERT_TRUE(testing::loadJsonFixture(session, "three_events.json"));
    // Event 2's bytes are captured before the read so that the test can show the read leaves
    // events alone.
    const auto eventBytes = encodeRecord(session.scenario.events[2]);

    ASSERT_TRUE(readAccountsFile(session, "shared.acc"));

    const Scenario expected = accountsToShare();
    EXPECT_EQ(encodeRecord(session.scenario.accounts), encodeRecord(expected.accounts));
    EXPECT_EQ(encodeRecord(session.scenario.extras), encodeRecord(expected.extras));
    EXPECT_EQ(encodeRecord(session.scenario.events[2]), eventBytes);
    // The live event count is kept as well as the event records.
    EXPECT_EQ(session.eventCountLive, 3);
    // The events still name the accounts of before, which no longer exist.
    EXPECT_EQ(findAccountById(session.scenario.accounts, session.scenario.events[2].accountId), -1);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(AccountsFileTest, AnOldFileOfTheTableAloneGetsDefaultPenalties) {
    const Scenario shared = accountsToShare();
    const auto table = encodeRecord(shared.accounts);
    // A file holding only the 4124-byte table record is accepted as the older form.
    writeBytes("old.acc", table);
    // The header's defaults do not apply here; the per-account arrays get 59 and 10 %.
    session.scenario.header.defaultPenaltyAge = 62;
    session.scenario.header.defaultPenaltyRate = 5;
    session.scenario.extras.aaSelected.fill(1);
    session.scenario.extras.penaltyAge.fill(40);
    session.scenario.extras.mrdTable3StartAge = 75;

    ASSERT_TRUE(readAccountsFile(session, "old.acc"));

    const Scenario& s = session.scenario;
    EXPECT_EQ(s.accounts.accountCount, 2);
    EXPECT_EQ(s.accounts.nextAccountId, 41u);
    EXPECT_EQ(bufferText(s.accounts.accounts[1].name), "IRA");
    // Every slot goes back to its own position, undoing the swaps the table carried, and every
    // account gets 59 and 10 with no allocation selection, whatever the session held before.
    for (std::size_t k = 0; k < kMaxAccounts; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(s.accounts.accounts[k].slot, static_cast<std::int16_t>(k));
        EXPECT_EQ(s.extras.penaltyAge[k], 59.0f);
        EXPECT_EQ(s.extras.penaltyRate[k], 10.0f);
        EXPECT_EQ(s.extras.aaSelected[k], 0);
    }
    // The rest of the per-account block is not in the file and stays.
    EXPECT_EQ(s.extras.mrdTable3StartAge, 75);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(AccountsFileTest, OtherLengthsAreRefusedAndChangeNothing) {
    session.scenario = accountsToShare();
    const auto before = encodeAccountsFile(session.scenario);
    // Lengths one byte either side of each valid length, plus an empty file and one length that
    // falls between them.
    for (std::size_t size : {std::size_t{0}, std::size_t{4123}, std::size_t{4125},
                             std::size_t{5000}, std::size_t{6061}, std::size_t{6063}}) {
        SCOPED_TRACE(size);
        // Boxes are cleared for each size so that exactly one refusal is counted per attempt.
        t.ui.boxes.clear();
        writeBytes("odd.acc", std::vector<std::uint8_t>(size, 0));
        EXPECT_FALSE(readAccountsFile(session, "odd.acc"));
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0], invalidBox("odd.acc"));
        // Comparing the re-encoded file shows that a refused read changes neither the table nor
        // the extras.
        EXPECT_EQ(encodeAccountsFile(session.scenario), before);
    }
}

TEST_F(AccountsFileTest, AMissingFileIsNotAValidAccountsFile) {
    // A missing file gets the same box as a wrong length, not a separate message.
    EXPECT_FALSE(readAccountsFile(session, "none.acc"));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], invalidBox("none.acc"));
}

TEST_F(AccountsFileTest, ImpossibleCountsAndSlotsAreMadeSafe) {
    // 51, 1000 and -1 are counts the table cannot hold; each one is tried at both valid lengths,
    // and the shorter length cuts off the extras.
    for (int count : {51, 1000, -1}) {
        for (std::size_t size : {std::size_t{4124}, std::size_t{6062}}) {
            SCOPED_TRACE(::testing::Message() << count << " accounts, " << size << " bytes");
            Scenario s = accountsToShare();
            s.accounts.accountCount = static_cast<std::int16_t>(count);
            // Slots -7 and 50 fall outside the table.
            s.accounts.accounts[0].slot = -7;
            s.accounts.accounts[1].slot = 50;
            std::vector<std::uint8_t> bytes = encodeAccountsFile(s);
            bytes.resize(size);
            // The bytes are passed in directly and accepted rather than refused; the impossible
            // count is replaced by an empty table whose next id is 0.
            ASSERT_TRUE(readAccountsBytes(session, bytes, "bad.acc"));
            const AccountTable& table = session.scenario.accounts;
            EXPECT_EQ(table.accountCount, 0);
            EXPECT_EQ(table.nextAccountId, 0u);
            // Every slot is in range and none repeats across all kMaxAccounts positions, so the
            // slots are repaired into a one-to-one mapping.
            std::array<bool, kMaxAccounts> seen{};
            for (const Account& a : table.accounts) {
                ASSERT_GE(a.slot, 0);
                ASSERT_LT(a.slot, kMaxAccounts);
                EXPECT_FALSE(seen[static_cast<std::size_t>(a.slot)]);
                seen[static_cast<std::size_t>(a.slot)] = true;
            }
        }
    }
}

} // namespace
} // namespace velmora
