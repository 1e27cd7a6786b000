#pragma once
// The Ui of the command-line program: boxes go to stderr as "CAPTION: text", questions are
// answered No unless the user said yes beforehand, file dialogs take names given on the
// command line.

#include <cstdio>
#include <deque>
#include <string>

#include "platform/ui.h"

namespace velmora {

class ConsoleUi final : public Ui {
public:
    explicit ConsoleUi(std::FILE* out = stderr) : out_(out) {}

    bool answerYes = false;            // --yes
    std::deque<std::string> fileNames; // answers to file dialogs, in order

    // Errors and warnings shown so far (stop or exclamation boxes that are not questions).
    int errorCount() const { return errors_; }

    MessageAnswer messageBox(const MessageBox& box) override;
    std::optional<std::string> openFileName(const FileDialog& dialog) override;
    std::optional<std::string> saveFileName(const FileDialog& dialog) override;
    bool chooseFont(LogFont&, const FontChoice&) override { return false; }
    void showHelp(int) override {}
    bool startProgram(const std::string& commandLine) override;
    bool openUrl(const std::string&) override { return false; }
    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override;
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override;

private:
    std::optional<std::string> nextFileName();

    std::FILE* out_;
    int errors_ = 0;
};

} // namespace velmora
