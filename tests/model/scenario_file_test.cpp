// The scenario file: its reader with the defaults of older, shorter files and the repairs of
// impossible values, its writer, Save As, the Open back end, the save prompt and the working
// file of a New scenario.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::folderEntries;
using testing::readBytes;
using testing::TempDir;
using testing::TestSession;
using testing::writeBytes;
using testing::WritesFail;

// Encoded sizes of the header, one event and the account table. A file holds the header, then the
// events, then the account table, then the optional blocks.
constexpr std::size_t kHeader = 80;
constexpr std::size_t kEvent = 160;
constexpr std::size_t kAccounts = 4124;

// Shown, with an Ok button only, when a scenario file cannot be opened for writing.
const MessageBox kCannotOpenFile{"Cannot open file!", "FILE ERROR", MessageIcon::Stop,
                                 MessageButtons::Ok, true};

// Built from the path given, so each refusal names the file that was read.
MessageBox invalidFileBox(const std::string& path) {
    return {path + " doesn't seem to be a valid Velmora Retirement and Financial Planner file.",
            "FILE WARNING", MessageIcon::Stop, MessageButtons::Ok, true};
}

// A scenario with two events and three accounts whose slots are out of order.
Scenario twoEventScenario() {
    // Starts from newByHandScenario and sets the header's default penalty age and rate to 62 and
    // 7.5. An older file takes its per-account penalties from these, so they can be told apart
    // from this scenario's own 45.
    Scenario s = newByHandScenario();
    s.header.defaultPenaltyAge = 62;
    s.header.defaultPenaltyRate = 7.5f;
    s.header.startAge = 50;
    for (int i = 0; i < 2; ++i) {
        FinancialEvent& e = s.events[static_cast<std::size_t>(i)];
        e.kind = kDeposit;
        e.startAge = 51.0f + static_cast<float>(i);
        e.amount = 1000.0f * static_cast<float>(i + 1);
        setBufferText(e.description, i == 0 ? "First" : "Second");
    }
    s.accounts.accountCount = 3;
    s.accounts.nextAccountId = 3;
    // The repeated 5 brings out the reader's slot repair: a complete file keeps 5 and 7 and moves
    // the second 5.
    const std::int16_t slots[] = {5, 5, 7};
    for (std::size_t k = 0; k < 3; ++k) {
        Account& a = s.accounts.accounts[k];
        setBufferText(a.name, strprintf("Account %zu", k));
        a.id = static_cast<std::uint16_t>(k);
        a.slot = slots[k];
        a.amount = 100.0f;
    }
    setBufferText(s.reportTitles.title1, "Title one");
    s.reportTitles.useTitle1 = 1;
    // Per-account values that differ from what an old file receives, so each test can tell which
    // source was used.
    s.extras.aaSelected.fill(1);
    s.extras.penaltyAge.fill(45);
    return s;
}

struct ReaderTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;

    // Writes the bytes, points scenarioPath at them and runs readScenario, which reads the file
    // named by scenarioPath.
    bool load(const std::string& path, std::span<const std::uint8_t> bytes) {
        writeBytes(path, bytes);
        session.scenarioPath = path;
        return readScenario(session);
    }
};

TEST_F(ReaderTest, FileEndingAfterTheAccountsTakesTheDefaultsOfOldFiles) {
    const Scenario written = twoEventScenario();
    // 4204 + 320 covers the header, two events and the account table, with no optional block after
    // them.
    std::vector<std::uint8_t> bytes = encodeScenarioFile(written, 2);
    bytes.resize(4204 + 160 * 2);
    // What the session held before must not leak into the loaded scenario.
    session.scenario.extras.aaSelected.fill(1);
    setBufferText(session.scenario.reportTitles.title2, "Old title");
    session.scenario.reportTitles.useTitle2 = 1;
    session.scenario.extras.mrdTable1StartAge = 71;
    session.live.marginLeft = 250;
    session.live.marginsSet = 0;
    session.live.printerDpiX = 300;
    session.live.printerDpiY = 200;

    // A file that stops right after the account table must load without any message.
    ASSERT_TRUE(load("old.ret", bytes));

    const Scenario& s = session.scenario;
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(session.eventCountLive, 2);
    EXPECT_EQ(bufferText(s.events[1].description), "Second");
    EXPECT_EQ(s.accounts.accountCount, 3);
    for (std::size_t k = 0; k < kMaxAccounts; ++k) {
        SCOPED_TRACE(k);
        // Every slot k is reset to k, including accounts 0 to 2 whose slots were written as 5, 5
        // and 7. Each account's penalty age and rate come from the header defaults of 62 and 7.5,
        // not the 45 the scenario held.
        EXPECT_EQ(s.accounts.accounts[k].slot, static_cast<std::int16_t>(k));
        EXPECT_EQ(s.extras.penaltyAge[k], 62.0f);
        EXPECT_EQ(s.extras.penaltyRate[k], 7.5f);
        EXPECT_EQ(s.extras.aaSelected[k], 0);
    }
    // mrdTable1StartAge, set to 71 before the load, comes back as 0.
    EXPECT_EQ(s.extras.mrdTable1StartAge, 0);
    for (const auto* title :
         {&s.reportTitles.title1, &s.reportTitles.title2, &s.reportTitles.title3})
        EXPECT_EQ(bufferText(*title), "");
    EXPECT_EQ(s.reportTitles.useTitle1 + s.reportTitles.useTitle2 + s.reportTitles.useTitle3, 0);

    // 1, 1, 1/2 and 1 inch at 300 x 200 dots per inch.
    const LiveSettings& live = session.live;
    EXPECT_EQ(live.marginsSet, 1);
    EXPECT_EQ(deviceMargin(live.marginLeft, live.printerDpiX), 300);
    EXPECT_EQ(deviceMargin(live.marginTop, live.printerDpiY), 200);
    EXPECT_EQ(deviceMargin(live.marginRight, live.printerDpiX), 150);
    EXPECT_EQ(deviceMargin(live.marginBottom, live.printerDpiY), 200);

    // The loaded path becomes the save path, and any results computed earlier are marked stale.
    EXPECT_EQ(session.savePath, "old.ret");
    EXPECT_TRUE(session.resultsStale);
}

TEST_F(ReaderTest, CompleteFileTakesItsMarginsAndReportSwitches) {
    Scenario written = twoEventScenario();
    PreferencesRecord& p = written.preferences;
    p.marginLeft = 750;
    p.marginTop = 500;
    p.marginRight = 250;
    p.marginBottom = 1250;
    p.marginsSet = 1;
    p.reportUseColumns = 1;
    p.reportBoxing = 1;
    p.reportColorBanding = 1;
    p.colorBanding = 0;
    p.hideStartFolder = 1;
    p.windowWidth = 1234;
    session.live.colorBanding = 0;
    session.live.toolbarVisible = false;
    session.live.printerDpiX = 600;
    session.live.printerDpiY = 300;

    // encodeScenarioFile with 2 events writes every block, so this file also carries its
    // preferences record.
    ASSERT_TRUE(load("full.ret", encodeScenarioFile(written, 2)));

    const LiveSettings& live = session.live;
    // The expectations fit stored margins in thousandths of an inch. 750 at 600 dpi gives 750 *
    // 600 / 1000 = 450, and 1250 at 300 dpi gives 375.
    EXPECT_EQ(deviceMargin(live.marginLeft, live.printerDpiX), 450);
    EXPECT_EQ(deviceMargin(live.marginTop, live.printerDpiY), 150);
    EXPECT_EQ(deviceMargin(live.marginRight, live.printerDpiX), 150);
    EXPECT_EQ(deviceMargin(live.marginBottom, live.printerDpiY), 375);
    EXPECT_EQ(live.marginsSet, 1);
    EXPECT_EQ(live.reportUseColumns, 1);
    EXPECT_EQ(live.reportBoxing, 1);
    EXPECT_EQ(live.reportColorBanding, 1);
    // Banding is always on after a load; the window settings in the file are not applied.
    EXPECT_EQ(live.colorBanding, 1);
    EXPECT_TRUE(live.toolbarVisible);
    EXPECT_EQ(live.hideStartFolder, 0);
    EXPECT_EQ(live.windowWidth, 600);
    // The file's own per-account settings stand; only the duplicate slot is moved.
    const Scenario& s = session.scenario;
    EXPECT_EQ(s.extras.penaltyAge[0], 45.0f);
    EXPECT_EQ(s.extras.aaSelected[0], 1);
    EXPECT_EQ(s.accounts.accounts[0].slot, 5);
    // The second account shared slot 5 with the first and is moved to 49, the last slot. The
    // file's penalty age of 45 and aaSelected of 1 are kept.
    EXPECT_EQ(s.accounts.accounts[1].slot, 49);
    EXPECT_EQ(s.accounts.accounts[2].slot, 7);
    EXPECT_EQ(bufferText(s.reportTitles.title1), "Title one");
}

TEST_F(ReaderTest, ShortOptionalBlocksNeverFailALoad) {
    const std::vector<std::uint8_t> full = encodeScenarioFile(twoEventScenario(), 2);
    // base is a file that ends at the account table. Each extra length ends the file inside or
    // right after one optional block: 740 bytes of groups, 246 of titles, 1938 of per-account
    // extras, 180 more, then 152 of preferences. The lengths using 245, 1937 and 151 leave a block
    // one byte short.
    const std::size_t base = kHeader + 2 * kEvent + kAccounts;
    for (std::size_t extra :
         {std::size_t{0}, std::size_t{1}, std::size_t{740}, std::size_t{740 + 245},
          std::size_t{740 + 246 + 1937}, std::size_t{740 + 246 + 1938 + 180 + 151}}) {
        SCOPED_TRACE(base + extra);
        std::vector<std::uint8_t> bytes(full.begin(),
                                        full.begin() + static_cast<std::ptrdiff_t>(base + extra));
        // Every cut length must load with both events, since the blocks after the account table
        // are optional.
        EXPECT_TRUE(load("part.ret", bytes));
        EXPECT_EQ(session.eventCountLive, 2);
    }
    EXPECT_TRUE(t.ui.boxes.empty());
}

// Files that are not scenarios: each is refused with the message and leaves a New scenario
// named "tmp01.ret" with nothing of the bad file in it.
TEST_F(ReaderTest, InvalidFilesLeaveANewScenarioNamedTmp01) {
    const Scenario good = twoEventScenario();
    const std::vector<std::uint8_t> full = encodeScenarioFile(good, 2);
    // Copies the good file, resizes it by padding with zeros or cutting, and writes count as a
    // little-endian 16-bit event count in bytes 0 and 1.
    auto withCount = [&](int count, std::size_t size) {
        std::vector<std::uint8_t> bytes = full;
        bytes.resize(size, 0);
        bytes[0] = static_cast<std::uint8_t>(count & 0xFF);
        bytes[1] = static_cast<std::uint8_t>((count >> 8) & 0xFF);
        bytes[76] = 7; // birthMonth: must not survive the refusal
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    // The cases cover files shorter than the header or than the events or account table they
    // promise, and counts below zero or above the 150 the table holds. The 151-event file is even
    // long enough to hold all 151.
    const Case cases[] = {
        {"79 bytes", withCount(2, 79)},
        {"empty", {}},
        {"promises 3 events, holds 2", withCount(3, kHeader + 2 * kEvent)},
        {"account table one byte short", withCount(2, kHeader + 2 * kEvent + kAccounts - 1)},
        {"negative event count", withCount(-1, full.size())},
        {"151 events", withCount(151, 7460 + 151 * kEvent)},
        {"32767 events", withCount(32767, full.size())},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A good load comes first, so any value the bad file set would show. birthMonth is set to
        // 3 afterwards.
        ASSERT_TRUE(load("good.ret", full));
        t.ui.boxes.clear();
        session.scenario.header.birthMonth = 3;

        EXPECT_FALSE(load("bad.ret", c.bytes));

        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0], invalidFileBox("bad.ret"));
        EXPECT_EQ(session.scenarioPath, "tmp01.ret");
        EXPECT_EQ(session.savePath, "tmp01.ret");
        EXPECT_EQ(session.eventCountLive, 0);
        const Scenario& s = session.scenario;
        // After a refusal the session holds a New scenario, with start age 30 and default penalty
        // age 59. birthMonth keeps the 3 it had before the bad load, not the file's 7.
        EXPECT_EQ(s.header.eventCount, 0);
        EXPECT_EQ(s.header.birthMonth, 3);
        EXPECT_EQ(s.header.startAge, 30.0f);
        EXPECT_EQ(s.header.defaultPenaltyAge, 59.0f);
        EXPECT_EQ(s.accounts.accountCount, 0);
        EXPECT_EQ(s.events[0].kind, kClearedEvent);
        EXPECT_EQ(s.extras.aaSelected[0], 0);
    }
}

// No scenario file is longer than a full one: a longer file, or a device that never ends, is
// refused after reading one byte past that size.
TEST_F(ReaderTest, AFileLongerThanAnyScenarioIsRefusedUnread) {
    Scenario s = newByHandScenario();
    std::vector<std::uint8_t> bytes = encodeScenarioFile(s, kMaxEvents);
    // A scenario with 150 events makes the largest file: 7460 + 150 * 160 = 31460 bytes.
    ASSERT_EQ(bytes.size(), kScenarioFileMaxSize);
    writeBytes("full.ret", bytes);
    session.scenarioPath = "full.ret";
    EXPECT_TRUE(readScenario(session));

    // One more byte makes the file invalid, even though its first 31460 bytes are a good scenario.
    bytes.push_back(0);
    writeBytes("longer.ret", bytes);
    for (const char* path : {"longer.ret", "/dev/zero"}) {
        SCOPED_TRACE(path);
        t.ui.boxes.clear();
        session.scenarioPath = path;
        EXPECT_FALSE(readScenario(session));
        EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{invalidFileBox(path)}));
        EXPECT_EQ(session.scenarioPath, "tmp01.ret");
    }
}

TEST_F(ReaderTest, AFullEventTableLoads) {
    Scenario s = newByHandScenario();
    // Each event's start age equals its index, so the check on event 149 proves the last slot was
    // read from its own offset.
    for (int i = 0; i < kMaxEvents; ++i)
        s.events[static_cast<std::size_t>(i)].startAge = static_cast<float>(i);
    ASSERT_TRUE(load("full150.ret", encodeScenarioFile(s, kMaxEvents)));
    EXPECT_EQ(session.eventCountLive, kMaxEvents);
    EXPECT_EQ(session.scenario.events[149].startAge, 149.0f);
}

TEST_F(ReaderTest, RandomRateRangesOfGroupsAreRepaired) {
    struct Case {
        float low, high, wantLow, wantHigh;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The cases treat -50 to 100, bounds included, as valid. A bad or NaN low alone becomes 0 and
    // keeps a good high (-60, 20 gives 0, 20). A bad or NaN high, or a high below the low, sets
    // both to 0 (30, 20 gives 0, 0).
    const Case cases[kGroupCount] = {
        {-60, 20, 0, 20},     {30, 20, 0, 0},  {100, 100, 100, 100}, {-50, -50, -50, -50},
        {nan, 5, 0, 5},       {10, 101, 0, 0}, {-51, -60, 0, 0},     {5, 5, 5, 5},
        {-50, 100, -50, 100}, {2, nan, 0, 0},
    };
    Scenario s = twoEventScenario();
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        s.groups.groupRandomMinRate[g] = cases[g].low;
        s.groups.groupRandomMaxRate[g] = cases[g].high;
    }
    ASSERT_TRUE(load("groups.ret", encodeScenarioFile(s, 2)));
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        SCOPED_TRACE(::testing::Message() << cases[g].low << " " << cases[g].high);
        EXPECT_EQ(session.scenario.groups.groupRandomMinRate[g], cases[g].wantLow);
        EXPECT_EQ(session.scenario.groups.groupRandomMaxRate[g], cases[g].wantHigh);
    }
}

TEST_F(ReaderTest, ImpossibleAccountCountsAndSlotsNeverIndexPastTheTables) {
    // Counts above 50 or below zero, together with slots of 70, -3 and 32767, must leave an empty
    // table with nextAccountId 0. Every slot must then be a distinct index inside the table.
    for (int count : {51, 300, -1, -32768}) {
        SCOPED_TRACE(count);
        Scenario s = twoEventScenario();
        s.accounts.accountCount = static_cast<std::int16_t>(count);
        s.accounts.nextAccountId = 77;
        s.accounts.accounts[0].slot = 70;
        s.accounts.accounts[1].slot = -3;
        s.accounts.accounts[2].slot = 32767;
        ASSERT_TRUE(load("count.ret", encodeScenarioFile(s, 2)));
        const AccountTable& table = session.scenario.accounts;
        EXPECT_EQ(table.accountCount, 0);
        EXPECT_EQ(table.nextAccountId, 0u);
        // seen marks each slot, so a repeated or out-of-range slot fails the test before it is
        // used as an index.
        std::array<bool, kMaxAccounts> seen{};
        for (const Account& a : table.accounts) {
            ASSERT_GE(a.slot, 0);
            ASSERT_LT(a.slot, kMaxAccounts);
            EXPECT_FALSE(seen[static_cast<std::size_t>(a.slot)]) << "slot " << a.slot;
            seen[static_cast<std::size_t>(a.slot)] = true;
        }
    }
}

TEST_F(ReaderTest, TextsWithoutTerminatorStayInsideTheirBuffers) {
    Scenario s = twoEventScenario();
    // Distinct slots keep the reader's slot repair from changing anything, so the round trip at
    // the end can compare whole files.
    for (std::int16_t k = 0; k < 3; ++k)
        s.accounts.accounts[static_cast<std::size_t>(k)].slot = k;
    s.accounts.accounts[0].name.fill('N');
    s.accounts.accounts[0].accessOrder.fill('O');
    s.events[0].description.fill('D');
    s.reportTitles.title1.fill('T');
    s.groups.groupNames[0].fill('G');
    s.extras.mrdTableNames[0].fill('M');
    ASSERT_TRUE(load("texts.ret", encodeScenarioFile(s, 2)));
    const Scenario& loaded = session.scenario;
    // Each text fills its buffer with no zero byte and is read back at full length: 30 for an
    // account name, 4 for accessOrder, 64 for a description, 60 for a title, 21 for a group name
    // and 32 for a table name.
    EXPECT_EQ(bufferText(loaded.accounts.accounts[0].name), std::string(30, 'N'));
    // accountNameById finds the account with id 0 and must also stop at the end of its buffer.
    EXPECT_EQ(accountNameById(loaded.accounts, std::uint16_t{0}), std::string(30, 'N'));
    EXPECT_EQ(bufferText(loaded.accounts.accounts[0].accessOrder), "OOOO");
    EXPECT_EQ(bufferText(loaded.events[0].description), std::string(64, 'D'));
    EXPECT_EQ(bufferText(loaded.reportTitles.title1), std::string(60, 'T'));
    EXPECT_EQ(bufferText(loaded.groups.groupNames[0]), std::string(21, 'G'));
    EXPECT_EQ(bufferText(loaded.extras.mrdTableNames[0]), std::string(32, 'M'));
    // And they are written back as they came.
    EXPECT_EQ(encodeScenarioFile(loaded, 2), encodeScenarioFile(s, 2));
}

TEST_F(ReaderTest, AFileThatCannotBeOpenedFailsWithoutAMessage) {
    session.scenarioPath = "missing.ret";
    // The session holds values in areas the reader touches, so what changes after a failed open
    // shows which steps ran before the failure.
    session.scenario.events[0].kind = kDeposit;
    session.scenario.extras.mrdTable1StartAge = 70;
    session.scenario.accounts.accountCount = 2;
    EXPECT_FALSE(readScenario(session));
    EXPECT_TRUE(t.ui.boxes.empty());
    // scenarioPath stays as given, unlike the invalid-file case, which renames it to tmp01.ret,
    // and no message is shown.
    EXPECT_EQ(session.scenarioPath, "missing.ret");
    // Only the clearing of event slot 0 and the per-account block has happened.
    EXPECT_EQ(session.scenario.events[0].kind, kEmptyEvent);
    EXPECT_EQ(session.scenario.extras.mrdTable1StartAge, 0);
    EXPECT_EQ(session.scenario.accounts.accountCount, 2);
}

struct WriterTest : ReaderTest {
    // Each writer test starts from the three-event fixture loaded into the session.
    void SetUp() override { ASSERT_TRUE(testing::loadJsonFixture(session, "three_events.json")); }
};

TEST_F(WriterTest, ThreeEventsMakeAFileOf7940Bytes) {
    session.savePath = "three.ret";
    session.scenarioPath = "three.ret";
    session.scenarioModified = true;
    ASSERT_TRUE(writeScenario(session));
    const std::vector<std::uint8_t> bytes = readBytes("three.ret");
    // 7460 bytes of fixed blocks plus 160 for each of the three events. The count is written low
    // byte first.
    EXPECT_EQ(bytes.size(), 7460u + 3 * 160u);
    EXPECT_EQ(bytes, encodeScenarioFile(session.scenario, 3));
    EXPECT_EQ(bytes[0], 3);
    EXPECT_EQ(bytes[1], 0);
    // A successful write clears the modified flag and puts the file name in the window title.
    EXPECT_FALSE(session.scenarioModified);
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - three.ret");

    // It reads back to the same records.
    const Scenario saved = session.scenario;
    ASSERT_TRUE(load("three.ret", bytes));
    EXPECT_EQ(encodeScenarioFile(session.scenario, session.eventCountLive),
              encodeScenarioFile(saved, 3));
}

TEST_F(WriterTest, StoredSettingsAreBroughtUpToDateFromTheLiveOnes) {
    LiveSettings& live = session.live;
    live.windowWidth = 812;
    live.marginLeft = 111;
    live.marginTop = 222;
    live.marginRight = 333;
    live.marginBottom = 444;
    live.marginsSet = 1;
    live.reportBoxing = 1;
    live.reportColorBanding = 1;
    live.reportUseColumns = 1;
    // Only eventCountLive events are written, here 2 of the fixture's 3, and bytes[0] confirms it.
    session.eventCountLive = 2;
    session.savePath = "settings.ret";
    ASSERT_TRUE(writeScenario(session));

    const std::vector<std::uint8_t> bytes = readBytes("settings.ret");
    ASSERT_EQ(bytes.size(), 7460u + 2 * 160u);
    EXPECT_EQ(bytes[0], 2);
    PreferencesRecord stored;
    // The preferences record is the file's last 152 bytes, so it is decoded from there.
    decodeRecord(stored, bytes.data() + bytes.size() - 152);
    EXPECT_EQ(stored.windowWidth, 812);
    EXPECT_EQ(stored.marginLeft, 111);
    EXPECT_EQ(stored.marginTop, 222);
    EXPECT_EQ(stored.marginRight, 333);
    EXPECT_EQ(stored.marginBottom, 444);
    EXPECT_EQ(stored.marginsSet, 1);
    EXPECT_EQ(stored.reportBoxing, 1);
    EXPECT_EQ(stored.reportColorBanding, 1);
    EXPECT_EQ(stored.reportUseColumns, 1);
}

TEST_F(WriterTest, AFailedWriteLeavesTheOldFileWhole) {
    session.savePath = "keep.ret";
    session.scenarioPath = "keep.ret";
    ASSERT_TRUE(writeScenario(session));
    const std::vector<std::uint8_t> before = readBytes("keep.ret");
    session.scenario.header.taxRate = 33;
    session.scenarioModified = true;
    {
        WritesFail fail(dir.path());
        EXPECT_FALSE(writeScenario(session));
    }
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], kCannotOpenFile);
    EXPECT_EQ(readBytes("keep.ret"), before);
    // Only keep.ret remains in the folder, so the failed write leaves no extra file behind, and
    // the scenario stays marked modified.
    EXPECT_EQ(folderEntries(dir.path()), std::vector<std::string>{"keep.ret"});
    EXPECT_TRUE(session.scenarioModified);
}

TEST_F(WriterTest, SaveAsOntoAnExistingFileAsksAndNoLeavesBothFilesAlone) {
    session.savePath = session.scenarioPath = "current.ret";
    ASSERT_TRUE(writeScenario(session));
    const std::vector<std::uint8_t> current = readBytes("current.ret");
    const std::vector<std::uint8_t> other = {1, 2, 3};
    writeBytes("other.ret", other);
    session.scenario.header.taxRate = 40;

    session.scenarioPath = "other.ret";
    t.ui.answers = {MessageAnswer::No};
    // No keeps both files and the save path as they were. The question names the file being saved
    // to.
    EXPECT_FALSE(saveScenarioAs(session));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"other.ret exits - Overwrite anyway?", "FILE WARNING",
                                         MessageIcon::Stop, MessageButtons::YesNo, true}));
    EXPECT_EQ(readBytes("current.ret"), current);
    EXPECT_EQ(readBytes("other.ret"), other);
    EXPECT_EQ(session.savePath, "current.ret");

    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(saveScenarioAs(session));
    // After Yes the other file holds the three events and becomes the save path, while current.ret
    // is left as it was.
    EXPECT_EQ(readBytes("other.ret"), encodeScenarioFile(session.scenario, 3));
    EXPECT_EQ(readBytes("current.ret"), current);
    EXPECT_EQ(session.savePath, "other.ret");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - other.ret");
}

TEST_F(WriterTest, SaveAsToANewNameWritesWithoutAsking) {
    session.scenarioPath = "fresh.ret";
    EXPECT_TRUE(saveScenarioAs(session));
    EXPECT_TRUE(t.ui.boxes.empty());
    // 7940 bytes is the full three-event file.
    EXPECT_EQ(readBytes("fresh.ret").size(), 7940u);
    EXPECT_EQ(session.savePath, "fresh.ret");
}

TEST_F(WriterTest, SaveAsIntoAFolderThatDoesNotExistCannotOpenTheFile) {
    session.scenarioPath = "nowhere/fresh.ret";
    session.savePath = "before.ret";
    EXPECT_FALSE(saveScenarioAs(session));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], kCannotOpenFile);
    // A failed Save As keeps the earlier save path.
    EXPECT_EQ(session.savePath, "before.ret");
}

struct ConfirmSaveTest : WriterTest {};

TEST_F(ConfirmSaveTest, AnUnmodifiedScenarioIsNotAskedAbout) {
    session.scenarioModified = false;
    // With nothing modified, confirmSave returns Yes without asking, so the caller can carry on.
    EXPECT_EQ(confirmSave(session), MessageAnswer::Yes);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(ConfirmSaveTest, TheAnswerDecidesWhetherTheFileIsWritten) {
    const MessageBox question{"Do you wish to save the file changed.ret?",
                              "Velmora Retirement and Financial Planner", MessageIcon::Exclamation,
                              MessageButtons::YesNoCancel, true};
    for (MessageAnswer answer : {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}) {
        SCOPED_TRACE(static_cast<int>(answer));
        std::remove("changed.ret");
        t.ui.boxes.clear();
        session.savePath = "changed.ret";
        session.scenarioModified = true;
        t.ui.answers = {answer};
        // confirmSave returns the reply it received. Only Yes writes changed.ret at the full 7940
        // bytes and clears the modified flag; No and Cancel leave no file.
        EXPECT_EQ(confirmSave(session), answer);
        ASSERT_EQ(t.ui.boxes.size(), 1u);
        EXPECT_EQ(t.ui.boxes[0], question);
        EXPECT_EQ(testing::readBytes("changed.ret").size(),
                  answer == MessageAnswer::Yes ? 7940u : 0u);
        EXPECT_EQ(session.scenarioModified, answer != MessageAnswer::Yes);
    }
}

TEST_F(ConfirmSaveTest, ASaveThatFailsAbandonsTheCallersAction) {
    session.savePath = "changed.ret";
    session.scenarioModified = true;
    t.ui.answers = {MessageAnswer::Yes};
    {
        WritesFail fail(dir.path());
        // Yes is answered but the write fails, so confirmSave returns Cancel, and the second box
        // is the write error.
        EXPECT_EQ(confirmSave(session), MessageAnswer::Cancel);
    }
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[1], kCannotOpenFile);
    EXPECT_TRUE(session.scenarioModified);
}

TEST_F(ReaderTest, NewScenarioWorkingFileIsAShortFileNamedByTheCounter) {
    ASSERT_TRUE(testing::loadJsonFixture(session, "three_events.json"));
    // A counter of 3.7 yields the name temp31.ret. An existing 9000-byte file of that name is
    // already there to be overwritten.
    session.state.startCounter = 3.7f;
    session.scenarioModified = true;
    session.scenarioMenusEnabled = false;
    // The palette is opened and the menus disabled beforehand, so the checks show the new file
    // closing one and enabling the other.
    setToolWindowOpen(session, ToolWindow::AddEventPalette, true);
    writeBytes("temp31.ret", std::vector<std::uint8_t>(9000, 0xAB));

    ASSERT_TRUE(createNewScenarioFile(session));

    EXPECT_EQ(session.scenarioPath, "./temp31.ret");
    EXPECT_EQ(session.savePath, "./temp31.ret");
    EXPECT_EQ(session.windowTitle, "Retirement and Financial Planner - ./temp31.ret");
    EXPECT_FALSE(session.scenarioModified);
    EXPECT_TRUE(session.scenarioMenusEnabled);
    EXPECT_EQ(session.eventCountLive, 0);
    EXPECT_EQ(session.scenario.accounts.accountCount, 0);
    EXPECT_FALSE(isToolWindowOpen(session, ToolWindow::AddEventPalette));
    const std::vector<std::uint8_t> bytes = readBytes("temp31.ret");
    // 4204 bytes hold the header, no events and the account table, with no optional blocks. This
    // matches the start of a full encoding with zero events, and the old 9000-byte file is cut
    // down to it.
    ASSERT_EQ(bytes.size(), 4204u);
    const std::vector<std::uint8_t> full = encodeScenarioFile(session.scenario, 0);
    EXPECT_TRUE(std::equal(bytes.begin(), bytes.end(), full.begin()));
    EXPECT_TRUE(t.ui.boxes.empty());

    // The working file loads as an old, short file.
    EXPECT_TRUE(load("temp31.ret", bytes));
}

TEST_F(ReaderTest, OpenBackEndSetsTheTitleAndTheFolder) {
    Scenario withEvents = twoEventScenario();
    writeBytes("events.ret", encodeScenarioFile(withEvents, 2));
    writeBytes("empty.ret", encodeScenarioFile(newByHandScenario(), 0));
    writeBytes("bad.ret", std::vector<std::uint8_t>(79, 0));
    std::filesystem::create_directory("sub");

    struct Case {
        std::string path;
        bool opened;
        std::string title;
        int folder;
    };
    const Case cases[] = {
        {"./sub/../events.ret", true, "Retirement and Financial Planner - ./sub/../events.ret", 2},
        {"empty.ret", true, "Retirement and Financial Planner - empty.ret", 0},
        {"bad.ret", false, "Retirement and Financial Planner - tmp01.ret", 5},
        {"missing.ret", false, "Retirement and Financial Planner", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // Each case resets the folder, the flags and the tool windows so its effects are seen on
        // their own.
        session.currentFolder = 5;
        session.resultsStale = false;
        session.scenarioMenusEnabled = false;
        setToolWindowOpen(session, ToolWindow::MortgageCalculator, true);
        setToolWindowOpen(session, ToolWindow::AddEventPalette, true);
        session.scenarioPath = c.path;
        // The title shows the path as given, ./sub/.. included. currentFolder becomes 2 for the
        // two-event file and 0 for the empty one. A bad file leaves the tmp01.ret title, a missing
        // one leaves no file name, and neither changes the folder from 5.
        EXPECT_EQ(openScenarioFile(session, false), c.opened);
        EXPECT_EQ(session.windowTitle, c.title);
        EXPECT_EQ(session.currentFolder, c.folder);
        EXPECT_EQ(session.scenarioMenusEnabled, c.opened);
        if (c.opened) {
            EXPECT_TRUE(session.resultsStale);
            // After a successful open, toolWindowBlocks is false, even though the calculator and
            // the palette were open before.
            EXPECT_FALSE(toolWindowBlocks(session));
        }
    }
}

} // namespace
} // namespace velmora
