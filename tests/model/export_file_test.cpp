// The export file: a text file the export commands open for the run to write.

#include <gtest/gtest.h>

#include "model/export_file.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::readText;
using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// Each test gets a fresh TempDir and TestSession. t.ui.boxes collects every message box shown, and
// t.ui.answers supplies the replies to questions.
struct ExportFileTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;
};

TEST_F(ExportFileTest, ANewFileIsOpenedForWriting) {
    {
        // The block ends the FilePtr's life before readText runs, so the line written here is read
        // back from the finished file.
        FilePtr file = openExportFile(session, "rows.vme");
        ASSERT_TRUE(file);
        std::fputs("Age\tIRA\n", file.get());
    }
    EXPECT_EQ(readText("rows.vme"), "Age\tIRA\n");
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST_F(ExportFileTest, AnExistingFileIsAskedAboutWithItsOwnWording) {
    writeText("rows.csv", "old rows\n");
    const MessageBox question{"rows.csv exits - Overwrite anyway?", "FILE WARNING",
                              MessageIcon::Stop, MessageButtons::YesNo, true};

    // A No reply makes openExportFile return an empty pointer and leaves the old rows in place. A
    // Yes reply truncates the file. Both attempts ask the same question, so two identical boxes
    // are recorded.
    t.ui.answers = {MessageAnswer::No};
    EXPECT_FALSE(openExportFile(session, "rows.csv"));
    EXPECT_EQ(readText("rows.csv"), "old rows\n");

    t.ui.answers = {MessageAnswer::Yes};
    {
        FilePtr file = openExportFile(session, "rows.csv");
        ASSERT_TRUE(file);
        std::fputs("new\n", file.get());
    }
    EXPECT_EQ(readText("rows.csv"), "new\n");
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{question, question}));
}

TEST_F(ExportFileTest, AFileThatCannotBeOpenedIsReported) {
    // A path into a folder that does not exist cannot be opened. This is reported with an Ok-only
    // error box, not a question.
    EXPECT_FALSE(openExportFile(session, "no/such/folder/rows.vme"));
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{{"Cannot open export file", "FILE ERROR",
                                                    MessageIcon::Stop, MessageButtons::Ok, true}}));
}

} // namespace
} // namespace velmora
