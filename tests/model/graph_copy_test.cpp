// Graph copies: the plot data file copied by its structure under the user's name.

#include <gtest/gtest.h>

#include <filesystem>

#include "common/text_format.h"
#include "model/graph_copy.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::WritesFail;
using testing::writeText;

// A plot file as a run writes it: header, series count, accounts, one group of lines per
// row (a balance per account and the row's totals), group names and indexes, "Done".
std::string plotText(const std::string& rowsLine, int accounts,
                     const std::string& fileLine = "File: plan.ret") {
    // The first line is 1, followed by the file line and the date and time lines. rowsLine, such
    // as 31.00, carries the row count and is followed by the account count.
    std::string text = "1\n" + fileLine + "\nDate: December 12, 2026\nTime: 2:05:09 PM \n";
    text += rowsLine + "\n" + std::to_string(accounts) + "\n";
    for (int a = 0; a < accounts; ++a)
        text += "Account " + std::to_string(a) + "\n";
    // atoi takes the leading integer, so 31.00 gives 31 rows. rows and nan give 0 and -1.00 gives
    // -1, so those texts have no row groups at all.
    const int rows = std::atoi(rowsLine.c_str());
    for (int r = 0; r < rows; ++r) {
        for (int a = 0; a < accounts; ++a)
            text += strprintf("%.2f\n", 1000.0 * (a + 1) + r);
        text += strprintf("%.1f 1.00 2.00 3.00 4.00 5.00 6.00 ", 60.0 + r);
        text += "7.00 8.00 9.00 10.00 11.00 12.00 13.00 14.00 15.00 16.00 17.00 18.00 19.00\n";
    }
    // Ten group names always follow, then one group index per account, taken as the account number
    // modulo 10.
    for (int g = 0; g < 10; ++g)
        text += "Group " + std::to_string(g) + "\n";
    for (int a = 0; a < accounts; ++a)
        text += std::to_string(a % 10) + "\n";
    return text + "Done\n";
}

// Builds the Ok-only FILE ERROR box that saveGraphs shows for each failure checked below.
MessageBox fileError(const std::string& text) {
    return {text, "FILE ERROR", MessageIcon::Stop, MessageButtons::Ok, true};
}

struct GraphCopyTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;
};

TEST_F(GraphCopyTest, CopiesThePlotFileLineByLine) {
    // Every mix of 0, 1 and 3 accounts with 0 to 99 rows must come out byte for byte equal.
    // copy.vmp is removed first, so no overwrite question is asked and the boxes stay empty.
    for (int accounts : {0, 1, 3}) {
        for (const char* rows : {"0.00", "1.00", "31.00", "99.00"}) {
            SCOPED_TRACE(::testing::Message() << accounts << " accounts, " << rows << " rows");
            const std::string plot = plotText(rows, accounts);
            writeText("plotinf01.tmp", plot);
            std::remove("copy.vmp");
            // Set before each copy so the check after it shows that a successful saveGraphs clears
            // the flag.
            session.fileDialogBusy = true;
            EXPECT_TRUE(saveGraphs(session, "copy.vmp"));
            EXPECT_EQ(readText("copy.vmp"), plot);
            EXPECT_FALSE(session.fileDialogBusy);
        }
    }
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(GraphCopyTest, ALongFileLineIsCopiedWhole) {
    // The File line here is over 290 characters long, and copyPlotText must still return it whole.
    const std::string plot = plotText("2.00", 2, "File: " + std::string(290, 'd') + "/plan.ret");
    EXPECT_EQ(copyPlotText(plot), plot);
}

TEST_F(GraphCopyTest, ARowGroupThatSaysDoneEndsTheCopy) {
    std::string plot = plotText("1.00", 2);
    // Three rows are promised, one is there.
    plot.replace(plot.find("1.00\n2\n"), 4, "3.00");
    const std::size_t groups = plot.find("Group 0\n");
    const std::string expected = plot.substr(0, groups) + "Done\n";
    // Where the second row group should start stands a line beginning with Done. The copy stops
    // there, ends with a plain Done line and drops the group names after it.
    plot.replace(groups, plot.size() - groups, "Done with it\nGroup 0\n");
    EXPECT_EQ(copyPlotText(plot), expected);
}

TEST_F(GraphCopyTest, AFileWithoutThePlotStructureIsAProblem) {
    const std::string good = plotText("2.00", 2);
    // 100 rows is one past the largest count copied above. Negative, non-numeric and NaN row
    // counts, text cut short and a negative account count are all refused as well.
    const std::string cases[] = {
        plotText("100.00", 1),
        plotText("-1.00", 1),
        plotText("rows", 1),
        plotText("nan", 1),
        good.substr(0, good.size() - 20), // ends among the group names
        "1\nFile\nDate\nTime\n",          // ends before the series count
        "1\nFile\nDate\nTime\n2.00\n-4\n",
    };
    // An earlier copy exists, so each attempt first asks to overwrite. The reply Yes lets
    // saveGraphs reach the plot text, so the problem box comes second, and the earlier copy must
    // survive the failed copy.
    writeText("copy.vmp", "earlier copy\n");
    for (const std::string& plot : cases) {
        SCOPED_TRACE(plot.substr(0, 60));
        t.ui.boxes.clear();
        writeText("plotinf01.tmp", plot);
        t.ui.answers = {MessageAnswer::Yes};
        EXPECT_FALSE(saveGraphs(session, "copy.vmp"));
        ASSERT_EQ(t.ui.boxes.size(), 2u);
        EXPECT_EQ(t.ui.boxes[1], fileError("Problem saving graphs.\nPlease try again."));
        EXPECT_EQ(readText("copy.vmp"), "earlier copy\n");
    }
}

TEST_F(GraphCopyTest, AnExistingFileIsReplacedOnlyAfterYes) {
    const std::string plot = plotText("2.00", 1);
    writeText("plotinf01.tmp", plot);
    writeText("mine.vmp", "mine\n");
    const MessageBox question{"mine.vmp exists - Overwrite anyway?", "FILE WARNING",
                              MessageIcon::Stop, MessageButtons::YesNo, true};

    // No leaves mine.vmp as it was and returns false. The Yes attempt asks the same question again
    // and then replaces the file with the plot text.
    t.ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(saveGraphs(session, "mine.vmp"));
    EXPECT_EQ(readText("mine.vmp"), "mine\n");

    t.ui.answers = {MessageAnswer::Yes};
    EXPECT_TRUE(saveGraphs(session, "mine.vmp"));
    EXPECT_EQ(readText("mine.vmp"), plot);
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{question, question}));
}

TEST_F(GraphCopyTest, TheSystemPlotFileIsNeverOverwritten) {
    const std::string plot = plotText("2.00", 1);
    writeText("plotinf01.tmp", plot);
    writeText("plotinf-old.vmp", "old\n");
    // Existing files whose name begins with plotinf are refused whatever their folder, including
    // the source file given by its absolute path. Each refusal is a single warning with no
    // overwrite question.
    std::filesystem::create_directory("sub");
    writeText("sub/plotinf01.tmp", "other\n");
    const MessageBox refusal{
        "Cannot overwrite the system file plotinf. \nChoose another file name.", "FILE WARNING",
        MessageIcon::Stop, MessageButtons::Ok, true};
    const std::string paths[] = {"plotinf01.tmp", "plotinf-old.vmp", dir.path() + "/plotinf01.tmp",
                                 "sub/plotinf01.tmp"};
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        t.ui.boxes.clear();
        EXPECT_FALSE(saveGraphs(session, path));
        EXPECT_EQ(t.ui.boxes, std::vector<MessageBox>{refusal});
    }
    EXPECT_EQ(readText("plotinf01.tmp"), plot);
    EXPECT_EQ(readText("plotinf-old.vmp"), "old\n");
    EXPECT_EQ(readText("sub/plotinf01.tmp"), "other\n");

    // A "plotinf" name that does not exist yet is an ordinary new file.
    t.ui.boxes.clear();
    EXPECT_TRUE(saveGraphs(session, "plotinf-new.vmp"));
    EXPECT_EQ(readText("plotinf-new.vmp"), plot);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(GraphCopyTest, FilesThatCannotBeOpenedAreReported) {
    // With no plotinf01.tmp to read, the copy fails before copy.vmp is created.
    EXPECT_FALSE(saveGraphs(session, "copy.vmp"));
    EXPECT_EQ(t.ui.boxes, std::vector<MessageBox>{fileError("Cannot open plotinf for reading!")});
    EXPECT_FALSE(std::filesystem::exists("copy.vmp"));

    writeText("plotinf01.tmp", plotText("1.00", 1));
    t.ui.boxes.clear();
    // A destination in a missing folder gets the generic Cannot open file! message.
    EXPECT_FALSE(saveGraphs(session, "no/such/folder/copy.vmp"));
    EXPECT_EQ(t.ui.boxes, std::vector<MessageBox>{fileError("Cannot open file!")});

    writeText("copy.vmp", "kept\n");
    t.ui.boxes.clear();
    // copy.vmp exists here, so Yes answers the overwrite question before the write fails inside
    // the WritesFail scope. The failure message names the file, and its old text stays in place.
    t.ui.answers = {MessageAnswer::Yes};
    {
        WritesFail fail(dir.path());
        EXPECT_FALSE(saveGraphs(session, "copy.vmp"));
    }
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[1], fileError("Cannot open copy.vmp for writing!"));
    EXPECT_EQ(readText("copy.vmp"), "kept\n");
}

} // namespace
} // namespace velmora
