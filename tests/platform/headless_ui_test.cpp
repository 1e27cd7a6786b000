// The headless platform: what tests and the command line rely on to stand in for a screen.

#include <gtest/gtest.h>

#include <cstdio>

#include "platform/console_ui.h"
#include "platform/headless_dialog.h"
#include "platform/scripted_ui.h"

namespace velmora {
namespace {

constexpr int kBox = 10;
constexpr int kName = 11;

// Ends with OK when the box is checked, remembering what it saw.
class Recorder final : public DialogProc {
public:
    std::vector<std::pair<int, Notification>> seen;
    void init(Controls& dialog) override { dialog.setText(kName, "initial"); }
    void command(Controls& dialog, int id, Notification n) override {
        seen.emplace_back(id, n);
        if (id == kIdOk && dialog.checked(kBox))
            dialog.end(kIdOk);
        if (id == kIdCancel)
            dialog.end(kIdCancel);
    }
};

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
    EXPECT_FALSE(dialog.ended()); // box not checked yet
    dialog.click(kBox);
    EXPECT_TRUE(dialog.checked(kBox));
    dialog.click(kIdOk);
    EXPECT_TRUE(dialog.ended());
    EXPECT_EQ(dialog.result(), kIdOk);
    EXPECT_EQ(proc.seen.size(), 3u);
    EXPECT_THROW(dialog.click(kIdOk), std::logic_error);
}

TEST(HeadlessDialog, RefusesControlsNoUserCouldUse) {
    Recorder proc;
    HeadlessDialog dialog(kDialog, proc);
    dialog.open();
    dialog.setEnabled(kBox, false);
    EXPECT_THROW(dialog.click(kBox), std::logic_error);
    EXPECT_THROW(dialog.type(999, "x"), std::out_of_range);
}

TEST(ScriptedUi, RunsDialogScriptsInOrderAndClosesUnscriptedOnes) {
    ScriptedUi ui;
    ui.dialogScripts.push_back([](HeadlessDialog& d) {
        d.click(kBox);
        d.click(kIdOk);
    });
    Recorder first;
    EXPECT_EQ(ui.runDialog(kDialog, first), kIdOk);
    Recorder second;
    EXPECT_EQ(ui.runDialog(kDialog, second), kIdCancel); // nobody pressed a button
    EXPECT_EQ(ui.dialogsRun, (std::vector<std::string>{"recorder", "recorder"}));
}

TEST(ScriptedUi, AnswersQuestionsFromItsQueue) {
    ScriptedUi ui;
    ui.answers.push_back(MessageAnswer::Yes);
    EXPECT_TRUE(askYesNo(ui, "Sure?", "Q"));
    EXPECT_FALSE(askYesNo(ui, "Sure?", "Q")); // unscripted: No
    EXPECT_EQ(showError(ui, "Bad", "ERR"), MessageAnswer::Ok);
    ASSERT_EQ(ui.boxes.size(), 3u);
    EXPECT_EQ(ui.boxes[2].icon, MessageIcon::Stop);
}

TEST(ConsoleUi, PrintsCaptionAndTextAndAnswersNoUnlessToldYes) {
    std::FILE* out = std::tmpfile();
    ConsoleUi ui(out);
    EXPECT_FALSE(askYesNo(ui, "x.ret exits - Overwrite anyway?", "FILE WARNING"));
    ui.answerYes = true;
    EXPECT_TRUE(askYesNo(ui, "Again?", "FILE WARNING"));
    showError(ui, "Cannot open file!", "FILE ERROR");
    EXPECT_EQ(ui.errorCount(), 1);
    std::rewind(out);
    char text[256] = {};
    const std::size_t n = std::fread(text, 1, sizeof text - 1, out);
    std::fclose(out);
    EXPECT_EQ(std::string(text, n), "FILE WARNING: x.ret exits - Overwrite anyway?\n"
                                    "FILE WARNING: Again?\n"
                                    "FILE ERROR: Cannot open file!\n");
}

} // namespace
} // namespace velmora
