// The state file "finance.dat" and the recent-files list.

#include <gtest/gtest.h>

#include <cstring>

#include "model/state_file.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

using Recent = std::array<std::string, kRecentFileCount>;

// Each test gets its own TempDir and TestSession; finance.dat is read and written through a path
// relative to the working directory.
struct StateFileTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;
};

// The values set beforehand show what a missing file changes: the read reports false and sets the
// counter to 0 but keeps the path. It then writes a new file with an empty first line, counter
// 1.00 and six empty recent lines.
TEST_F(StateFileTest, AMissingFileIsCreatedWithTheCounterAtOne) {
    session.state.startCounter = 5;
    session.scenarioPath = "kept.ret";
    EXPECT_FALSE(readStateFile(session));
    EXPECT_EQ(session.state.startCounter, 0.0f);
    EXPECT_EQ(session.scenarioPath, "kept.ret");
    // Each number is written right-aligned in six places with two decimals ("  1.00"), followed by
    // the one-digit field.
    EXPECT_EQ(readText("finance.dat"),
              "\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\n\n\n\n\n\n\n");
}

TEST_F(StateFileTest, ReadsTheLastScenarioAndRecentFilesAndAdvancesTheCounter) {
    writeText("finance.dat", "/home/pat/plan.ret\n"
                             "  3.00   2.50  12.00   0.00  -1.25   0.00   0.00 100.25 7\n"
                             "/home/pat/a.ret\n"
                             "b.ret\n");
    // The counter read, 3, is the one used; the rewritten file holds 4.00.
    EXPECT_TRUE(readStateFile(session));
    EXPECT_EQ(session.scenarioPath, "/home/pat/plan.ret");
    EXPECT_EQ(session.state.startCounter, 3.0f);
    EXPECT_EQ(session.state.carried,
              (std::array<float, 7>{2.5f, 12.0f, 0.0f, -1.25f, 0.0f, 0.0f, 100.25f}));
    EXPECT_EQ(session.state.carriedDigit, 7);
    // Two recent lines fill entries 0 and 1, and the other four stay empty.
    EXPECT_EQ(session.recentFiles, (Recent{"/home/pat/a.ret", "b.ret", "", "", "", ""}));
    // The file is written back with the counter one up and all six entries.
    EXPECT_EQ(readText("finance.dat"), "/home/pat/plan.ret\n"
                                       "  4.00   2.50  12.00   0.00  -1.25   0.00   0.00 100.25 7\n"
                                       "/home/pat/a.ret\n"
                                       "b.ret\n"
                                       "\n\n\n\n");
}

// The rule shown by the table: a read value from 0 up to below 9 is used as it is and written one
// higher (8.5 is used, 9.5 written). A value of 9 or more, a negative value, nan or 1e30 is used
// as 0 and written as 1.00.
TEST_F(StateFileTest, TheCounterStaysADigit) {
    struct Case {
        const char* read;
        float used;
        const char* written;
    };
    const Case cases[] = {
        {"0.00", 0, "1.00"},  {"3.00", 3, "4.00"},  {"8.50", 8.5f, "9.50"}, {"9.00", 0, "1.00"},
        {"12.00", 0, "1.00"}, {"-2.00", 0, "1.00"}, {"nan", 0, "1.00"},     {"1e30", 0, "1.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.read);
        // The counter line here has single spaces and no padding; the read still takes its fields.
        writeText("finance.dat", std::string("x.ret\n") + c.read + " 0 0 0 0 0 0 0 0\n");
        EXPECT_TRUE(readStateFile(session));
        EXPECT_EQ(session.state.startCounter, c.used);
        const std::string text = readText("finance.dat");
        // The first 12 characters are "x.ret\n" (6) plus the counter padded to six places.
        EXPECT_EQ(text.substr(0, 12), std::string("x.ret\n") +
                                          std::string(6 - std::strlen(c.written), ' ') + c.written);
    }
}

TEST_F(StateFileTest, AFileOfTwoLinesHasNoRecentFiles) {
    // Recent entries held before the read are cleared when the file has no lines for them, and an
    // empty path adds nothing.
    session.recentFiles = {"old1.ret", "old2.ret", "", "", "", ""};
    writeText("finance.dat",
              "plan.ret\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\n");
    EXPECT_TRUE(readStateFile(session));
    EXPECT_EQ(session.recentFiles, Recent{});
    EXPECT_TRUE(recentFileMenuTexts(session).empty());
    EXPECT_TRUE(addRecentFile(session, "").empty());
}

// A 300-character path and a 264-character entry are both cut to 263 characters. The rest of each
// long line is dropped, so "next.ret" still lands in entry 1 instead of the leftover 'r'
// characters.
TEST_F(StateFileTest, LongLinesAreCutAndDoNotSpillIntoTheNextLine) {
    const std::string longPath(300, 'p');
    const std::string longEntry(264, 'r');
    writeText("finance.dat", longPath + "\n  2.00 0 0 0 0 0 0 0 0\n" + longEntry + "\nnext.ret\n");
    EXPECT_TRUE(readStateFile(session));
    EXPECT_EQ(session.scenarioPath, std::string(263, 'p'));
    EXPECT_EQ(session.state.startCounter, 2.0f);
    EXPECT_EQ(session.recentFiles[0], std::string(263, 'r'));
    EXPECT_EQ(session.recentFiles[1], "next.ret");
}

TEST_F(StateFileTest, LinesOfAWindowsFileLoseTheirCarriageReturn) {
    // Each "\r\n" line ending gives the same value as a plain "\n".
    writeText("finance.dat", "plan.ret\r\n  2.00 0 0 0 0 0 0 0 0\r\na.ret\r\n");
    EXPECT_TRUE(readStateFile(session));
    EXPECT_EQ(session.scenarioPath, "plan.ret");
    EXPECT_EQ(session.recentFiles[0], "a.ret");
}

// An empty file counts as no state: false is returned, the session keeps its values and the file
// is not rewritten.
TEST_F(StateFileTest, AnEmptyFileIsLeftAsItIs) {
    writeText("finance.dat", "");
    session.scenarioPath = "kept.ret";
    session.state.startCounter = 4;
    EXPECT_FALSE(readStateFile(session));
    EXPECT_EQ(session.scenarioPath, "kept.ret");
    EXPECT_EQ(session.state.startCounter, 4.0f);
    EXPECT_EQ(readText("finance.dat"), "");
}

// Unlike an empty file, an empty first line still has its counter read (1) and the file rewritten
// (2.00); false only reports that no scenario is named.
TEST_F(StateFileTest, AnEmptyFirstLineNamesNoScenario) {
    writeText("finance.dat",
              "\n  1.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\n\n\n\n\n\n\n");
    EXPECT_FALSE(readStateFile(session));
    EXPECT_EQ(session.scenarioPath, "");
    EXPECT_EQ(session.state.startCounter, 1.0f);
    EXPECT_EQ(readText("finance.dat"),
              "\n  2.00   0.00   0.00   0.00   0.00   0.00   0.00   0.00 0\n\n\n\n\n\n\n");
}

TEST_F(StateFileTest, ExitWritesTheCounterAsHeldAndTheRealRecentEntries) {
    session.scenarioPath = "cur.ret";
    session.state.startCounter = 4;
    session.state.carried = {1, 2, 3, 4, 5, 6, 7};
    session.state.carriedDigit = 1;
    session.recentFiles = {"A.ret", "x", "", "B.ret", "", ""};
    // The exit write puts the counter out as held (4, not 5). Of the recent entries only "A.ret"
    // and "B.ret" are written: the one-character "x" and the empty entries are left out, and the
    // rest close up.
    EXPECT_TRUE(writeStateFile(session));
    EXPECT_EQ(readText("finance.dat"), "cur.ret\n"
                                       "  4.00   1.00   2.00   3.00   4.00   5.00   6.00   7.00 1\n"
                                       "A.ret\n"
                                       "B.ret\n");
}

// The read advances the counter in the file, but the exit write puts back the held 5.00, so the
// two calls together leave the text unchanged.
TEST_F(StateFileTest, StartAndExitKeepTheCarriedValues) {
    writeText("finance.dat",
              "p.ret\n  5.00   1.50   2.25   0.00   0.00   0.00   0.00   9.75 4\nq.ret\n");
    ASSERT_TRUE(readStateFile(session));
    ASSERT_TRUE(writeStateFile(session));
    EXPECT_EQ(readText("finance.dat"),
              "p.ret\n  5.00   1.50   2.25   0.00   0.00   0.00   0.00   9.75 4\nq.ret\n");
}

// Each call returns the menu texts "(n) path". A path that is already listed moves to the top
// instead of appearing twice.
TEST(RecentFiles, OpeningPutsThePreviousFileOnTopWithoutDuplicates) {
    TestSession t;
    Session& session = t.session;
    // A is current and B is opened, then A, then B again.
    EXPECT_EQ(addRecentFile(session, "A.ret"), std::vector<std::string>{"(1) A.ret"});
    EXPECT_EQ(addRecentFile(session, "B.ret"),
              (std::vector<std::string>{"(1) B.ret", "(2) A.ret"}));
    EXPECT_EQ(addRecentFile(session, "A.ret"),
              (std::vector<std::string>{"(1) A.ret", "(2) B.ret"}));
    EXPECT_EQ(session.recentFiles, (Recent{"A.ret", "B.ret", "", "", "", ""}));
}

// A path of three characters and an empty path leave the list as it was, while one of four
// characters is added.
TEST(RecentFiles, ShortPathsAreNeverAdded) {
    TestSession t;
    Session& session = t.session;
    session.recentFiles = {"A.ret", "", "", "", "", ""};
    EXPECT_EQ(addRecentFile(session, "a.r"), std::vector<std::string>{"(1) A.ret"});
    EXPECT_EQ(addRecentFile(session, ""), std::vector<std::string>{"(1) A.ret"});
    EXPECT_EQ(addRecentFile(session, "ab.r"), (std::vector<std::string>{"(1) ab.r", "(2) A.ret"}));
}

// Seven adds into six slots push out "file1.ret", the oldest.
TEST(RecentFiles, TheListHoldsSixAndTheMenuStopsAtTheFirstFreeEntry) {
    TestSession t;
    Session& session = t.session;
    for (int i = 1; i <= 7; ++i)
        addRecentFile(session, "file" + std::to_string(i) + ".ret");
    EXPECT_EQ(session.recentFiles, (Recent{"file7.ret", "file6.ret", "file5.ret", "file4.ret",
                                           "file3.ret", "file2.ret"}));
    EXPECT_EQ(recentFileMenuTexts(session).back(), "(6) file2.ret");

    // Opening the oldest one moves it up; the others close ranks.
    addRecentFile(session, "file2.ret");
    EXPECT_EQ(session.recentFiles, (Recent{"file2.ret", "file7.ret", "file6.ret", "file5.ret",
                                           "file4.ret", "file3.ret"}));

    // The menu stops at the first empty entry, so "c.ret" after the gap is not offered.
    session.recentFiles = {"a.ret", "", "c.ret", "", "", ""};
    EXPECT_EQ(recentFileMenuTexts(session), std::vector<std::string>{"(1) a.ret"});
}

// Adding "y.ret" removes copies of every entry, not only of the added path: x, y, x, y, x becomes
// y, x.
TEST(RecentFiles, DuplicatesFurtherDownAreAllRemoved) {
    TestSession t;
    Session& session = t.session;
    session.recentFiles = {"x.ret", "y.ret", "x.ret", "y.ret", "x.ret", ""};
    addRecentFile(session, "y.ret");
    EXPECT_EQ(session.recentFiles, (Recent{"y.ret", "x.ret", "", "", "", ""}));
}

TEST(StateText, ReadsWhatTheFileHoldsAndKeepsTheCounterADigit) {
    TestSession t;
    Session& session = t.session;
    // Empty text reports false, as an empty file does.
    EXPECT_FALSE(readStateText(session, ""));
    // An embedded NUL ends a line's value, so "a\0b.ret" gives "a" and "r1\0x" gives "r1". The
    // line "7 1 2" sets the counter to 7 and the first two carried values, which shows that a
    // short counter line is still taken.
    const char text[] = "a\0b.ret\n7 1 2\nr1\0x\nr2";
    // Dropping one from sizeof removes only the array's own terminator, so the view keeps the
    // embedded NULs.
    EXPECT_TRUE(readStateText(session, std::string_view(text, sizeof text - 1)));
    EXPECT_EQ(session.scenarioPath, "a");
    EXPECT_EQ(session.state.startCounter, 7.0f);
    EXPECT_EQ(session.state.carried[1], 2.0f);
    EXPECT_EQ(session.recentFiles, (Recent{"r1", "r2", "", "", "", ""}));
}

} // namespace
} // namespace velmora
