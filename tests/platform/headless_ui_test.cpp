// The headless platform: what tests and the command line rely on to stand in for a screen.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/console_ui.h"
#include "platform/headless_dialog.h"
#include "platform/scripted_ui.h"

namespace velmora {
namespace {

// Control ids of the check box and the edit field in kDialog; tests and Recorder use them to find
// those controls.
constexpr int kBox = 10;
constexpr int kName = 11;

// Ends with OK when the box is checked, remembering what it saw.
class Recorder final : public DialogProc {
public:
    // Every (id, notification) pair handed to command, in arrival order; the first test expects
    // three entries: OK, the box, then OK again.
    std::vector<std::pair<int, Notification>> seen;
    // Runs once on open(), so the edit field reads "initial" before any click.
    void init(Controls& dialog) override { dialog.setText(kName, "initial"); }
    // OK ends the dialog only while the box is checked, and Cancel always ends it. Any other id is
    // only recorded.
    void command(Controls& dialog, int id, Notification n) override {
        seen.emplace_back(id, n);
        if (id == kIdOk && dialog.checked(kBox))
            dialog.end(kIdOk);
        if (id == kIdCancel)
            dialog.end(kIdCancel);
    }
};

// The name "recorder" is what ScriptedUi lists in dialogsRun. OK and Cancel use the shared ids
// kIdOk and kIdCancel, so Recorder can tell them apart from kBox and kName.
const DialogTemplate kDialog{"recorder",
                             "Recorder",
                             120,
                             60,
                             {{kBox, ControlKind::CheckBox, "Box", 5, 5, 50, 10},
                              {kName, ControlKind::Edit, "", 5, 20, 50, 12},
                              {kIdOk, ControlKind::DefaultButton, "OK", 5, 40, 30, 14},
                              {kIdCancel, ControlKind::Button, "Cancel", 40, 40, 30, 14}}};

TEST(HeadlessDialog, ActsAsAUserWould) {
    Recorder proc;
    HeadlessDialog dialog(kDialog, proc);
    dialog.open();
    EXPECT_EQ(dialog.text(kName), "initial");
    dialog.click(kIdOk);
    // The first OK click reaches command, but with the box unchecked Recorder does not end the
    // dialog, so it stays open.
    EXPECT_FALSE(dialog.ended()); // box not checked yet
    dialog.click(kBox);
    // A click on a check box is expected to toggle it and also to be passed to command.
    EXPECT_TRUE(dialog.checked(kBox));
    dialog.click(kIdOk);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), kIdOk);
    // Three entries: the unchecked OK, the box click and the checked OK.
    EXPECT_EQ(proc.seen.size(), 3u);
    // After the dialog has ended, a further click is expected to throw rather than be ignored.
    EXPECT_THROW(dialog.click(kIdOk), std::logic_error);
}

// The dialog refuses input that a person could not give: a disabled control throws logic_error,
// and an id absent from the template throws out_of_range.
TEST(HeadlessDialog, RefusesControlsNoUserCouldUse) {
    Recorder proc;
    HeadlessDialog dialog(kDialog, proc);
    dialog.open();
    dialog.setEnabled(kBox, false);
    EXPECT_THROW(dialog.click(kBox), std::logic_error);
    EXPECT_THROW(dialog.type(999, "x"), std::out_of_range);
}

// Three rows numbered 0..2, the odd ones banded; remembers what each notification carried.
class RowsProc final : public DialogProc, public RowSource {
public:
    // Ids of the row list and the up-down control in the template of the test below.
    static constexpr int kRows = 20;
    static constexpr int kSpin = 21;
    std::vector<std::string> lines{"row 0", "row 1", "row 2"};
    std::vector<NotificationDetail> details;

    // The count is read live from lines, so popping a line and calling rowsChanged shrinks the
    // list without rebuilding the dialog.
    int rowCount() const override { return static_cast<int>(lines.size()); }
    void describeRow(int row, bool selected, RowLook& look) const override {
        // Selected rows are navy; otherwise odd rows are grey and even rows white. For example,
        // row 1 while selected gives {0, 0, 128}, and row 2 gives white.
        look.fill = selected ? Rgb{0, 0, 128} : row % 2 ? Rgb{212, 208, 200} : Rgb{255, 255, 255};
        look.cellCount = 1;
        look.cells[0] = {lines[static_cast<std::size_t>(row)], CellAlign::Left};
    }
    // Registers this object as the row source of kRows, so the list's count and looks come from
    // rowCount and describeRow.
    void init(Controls& dialog) override { dialog.setRowSource(kRows, this); }
    void command(Controls& dialog, int, Notification) override {
        // The detail is copied while the notification is being handled, which is the only time it
        // carries data.
        details.push_back(dialog.detail());
    }
};

TEST(HeadlessDialog, OwnerDrawnRowsSpinRangesAndNotificationDetails) {
    const DialogTemplate page{"rows",
                              "Rows",
                              100,
                              100,
                              {{RowsProc::kRows, ControlKind::RowList, "A\tB", 0, 0, 90, 60},
                               {RowsProc::kSpin, ControlKind::UpDown, "", 0, 70, 10, 12}}};
    RowsProc proc;
    HeadlessDialog dialog(page, proc);
    dialog.open();

    // A row list counts and selects the rows of its source, and says how they look.
    EXPECT_EQ(dialog.itemCount(RowsProc::kRows), 3);
    dialog.doubleClick(RowsProc::kRows, 1);
    EXPECT_EQ(dialog.selection(RowsProc::kRows), 1);
    EXPECT_EQ(dialog.rowLook(RowsProc::kRows, 1).fill, (Rgb{0, 0, 128}));
    EXPECT_EQ(dialog.rowLook(RowsProc::kRows, 2).cells[0].text, "row 2");
    // Row 3 lies past the last row (0..2), so the expected result is no selection, -1.
    dialog.select(RowsProc::kRows, 3);
    EXPECT_EQ(dialog.selection(RowsProc::kRows), -1);
    dialog.scrollRowIntoView(RowsProc::kRows, 2);
    EXPECT_EQ(dialog.scrolledRow(RowsProc::kRows), 2);
    // After row 2 is removed, the row scrolled into view no longer exists, and the dialog is
    // expected to report -1.
    proc.lines.pop_back();
    dialog.rowsChanged(RowsProc::kRows);
    EXPECT_EQ(dialog.scrolledRow(RowsProc::kRows), -1);

    // The detail is the one of the notification being handled, and only then.
    dialog.clickHeader(RowsProc::kRows, 1);
    dialog.pressKey(RowsProc::kRows, 'L', true);
    dialog.rightClick(RowsProc::kRows, 0);
    // Five details are expected from the calls above. Index 0 carries row 1 from the double click,
    // 2 the header column, 3 the key with shift, and 4 row 0 from the right click.
    ASSERT_EQ(proc.details.size(), 5u);
    EXPECT_EQ(proc.details[0].row, 1);
    EXPECT_EQ(proc.details[2].column, 1);
    EXPECT_EQ(proc.details[3].key, 'L');
    EXPECT_TRUE(proc.details[3].shift);
    EXPECT_EQ(proc.details[4].row, 0);
    // With no notification in progress, the detail is expected to be empty (key 0).
    EXPECT_EQ(dialog.detail().key, 0);

    // A ranged spin keeps its value inside the range, whichever end is on top.
    dialog.setUpDownRange(RowsProc::kSpin, 95, 55);
    dialog.setSelection(RowsProc::kSpin, 120);
    EXPECT_EQ(dialog.selection(RowsProc::kSpin), 95);
    dialog.setSelection(RowsProc::kSpin, 70);
    EXPECT_EQ(dialog.selection(RowsProc::kSpin), 70);
}

TEST(ScriptedUi, RunsDialogScriptsInOrderAndClosesUnscriptedOnes) {
    ScriptedUi ui;
    // Each script is used by one runDialog call, in queue order; this one checks the box and
    // presses OK.
    ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.click(kBox);
        d.click(kIdOk);
    });
    Recorder first;
    EXPECT_EQ(ui.runDialog(kDialog, first), kIdOk);
    Recorder second;
    // With the queue empty, the dialog is closed with Cancel.
    EXPECT_EQ(ui.runDialog(kDialog, second), kIdCancel); // nobody pressed a button
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"recorder", "recorder"}));
}

TEST(ScriptedUi, AnswersQuestionsFromItsQueue) {
    ScriptedUi ui;
    ui.answers.push_back(MessageAnswer::Yes);
    // Takes the queued Yes. The next question finds the queue empty and gets No.
    EXPECT_TRUE(askYesNo(ui, "Sure?", "Q"));
    EXPECT_FALSE(askYesNo(ui, "Sure?", "Q")); // unscripted: No
    EXPECT_EQ(showError(ui, "Bad", "ERR"), MessageAnswer::Ok);
    // Every box is recorded, including answered ones; showError's box is the third and carries the
    // Stop icon.
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[2].icon, MessageIcon::Stop);
}

TEST(ConsoleUi, PrintsCaptionAndTextAndAnswersNoUnlessToldYes) {
    // ConsoleUi writes each box as "caption: text" plus a newline to this file, which is rewound
    // and read back below.
    std::FILE* out = std::tmpfile();
    ConsoleUi ui(out);
    EXPECT_FALSE(askYesNo(ui, "x.ret exits - Overwrite anyway?", "FILE WARNING"));
    // With answerYes set, questions are answered Yes.
    ui.answerYes = true;
    EXPECT_TRUE(askYesNo(ui, "Again?", "FILE WARNING"));
    showError(ui, "Cannot open file!", "FILE ERROR");
    // Only showError counts as an error; the two questions do not.
    EXPECT_EQ(ui.errorCount(), 1);
    std::rewind(out);
    char text[256] = {};
    // Reads at most 255 bytes, and n bounds the string so the zeroed rest is not used.
    const std::size_t n = std::fread(text, 1, sizeof text - 1, out);
    std::fclose(out);
    EXPECT_EQ(std::string(text, n), "FILE WARNING: x.ret exits - Overwrite anyway?\n"
                                    "FILE WARNING: Again?\n"
                                    "FILE ERROR: Cannot open file!\n");
}

} // namespace
} // namespace velmora
