#pragma once
// A Ui for the Qt tests: dialogs are real windows that a script drives through their
// widgets; boxes, file dialogs and the rest are recorded and answered by a ScriptedUi.

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/scripted_ui.h"
#include "qt/qt_dialog_host.h"

namespace velmora::testing {

class QtTestUi final : public Ui {
public:
    using Script = std::function<void(qt::QtDialogHost&)>;

    ScriptedUi recorder;
    std::deque<Script> scripts; // modal and modeless windows, in order
    Script unscripted;          // windows without a script of their own
    std::vector<std::string> dialogsRun;

    MessageAnswer messageBox(const MessageBox& box) override { return recorder.messageBox(box); }
    std::optional<std::string> openFileName(const FileDialog& d) override {
        return recorder.openFileName(d);
    }
    std::optional<std::string> saveFileName(const FileDialog& d) override {
        return recorder.saveFileName(d);
    }
    bool chooseFont(LogFont& font, const FontChoice& choice) override {
        return recorder.chooseFont(font, choice);
    }
    void showHelp(int context) override { recorder.showHelp(context); }
    bool startProgram(const std::string& line) override { return recorder.startProgram(line); }
    bool openUrl(const std::string& url) override { return recorder.openUrl(url); }

    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override {
        dialogsRun.push_back(dialog.name);
        qt::QtDialogHost host(dialog, proc);
        host.show();
        Script script = unscripted;
        if (!scripts.empty()) {
            script = std::move(scripts.front());
            scripts.pop_front();
        }
        if (!host.ended() && script)
            script(host);
        if (!host.ended()) {
            ADD_FAILURE() << "the script left " << dialog.name << " open";
            host.end(kIdCancel);
        }
        return host.result();
    }
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override {
        runDialog(dialog, *proc);
    }
};

} // namespace velmora::testing
