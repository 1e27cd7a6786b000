#pragma once
// A Ui without a screen: it records every box and request and answers from queues that a
// test fills beforehand.

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless_dialog.h"
#include "platform/ui.h"

namespace velmora {

class ScriptedUi final : public Ui {
public:
    // What a modal dialog's user does, from open to end.
    using DialogScript = std::function<void(HeadlessDialog&)>;

    // Filled by the test before the code under test asks.
    std::deque<MessageAnswer> answers;                  // questions; Ok boxes take none
    MessageAnswer unscriptedAnswer = MessageAnswer::No; // a question with no answer queued
    std::deque<std::optional<std::string>> fileNames;   // open and save dialogs, in order
    std::deque<std::optional<LogFont>> fonts;           // font choices; nothing = cancelled
    std::deque<DialogScript> dialogScripts;             // modal dialogs, in order

    // Recorded.
    std::vector<MessageBox> boxes;
    std::vector<FileDialog> fileDialogs;
    std::vector<FontChoice> fontChoices;
    std::vector<int> helpContexts;
    std::vector<std::string> startedPrograms;
    std::vector<std::string> openedUrls;
    std::vector<std::string> dialogsRun; // template names
    // Modeless windows shown, in order; a test uses one through its host.
    struct ModelessWindow {
        std::unique_ptr<DialogProc> proc;
        std::unique_ptr<HeadlessDialog> host;
    };
    std::vector<ModelessWindow> modelessWindows;
    bool programStartSucceeds = true;
    bool urlOpenSucceeds = true;

    MessageAnswer messageBox(const MessageBox& box) override;
    std::optional<std::string> openFileName(const FileDialog& dialog) override;
    std::optional<std::string> saveFileName(const FileDialog& dialog) override;
    bool chooseFont(LogFont& font, const FontChoice& choice) override;
    void showHelp(int context) override { helpContexts.push_back(context); }
    bool startProgram(const std::string& commandLine) override;
    bool openUrl(const std::string& url) override;
    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override;
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override;

private:
    std::optional<std::string> nextFileName(const FileDialog& dialog);
};

} // namespace velmora
