#include "platform/console_ui.h"

#include <cstdlib>

#include "platform/headless_dialog.h"

namespace velmora {

MessageAnswer ConsoleUi::messageBox(const MessageBox& box) {
    std::fprintf(out_, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    switch (box.buttons) {
    case MessageButtons::Ok:
        if (box.icon == MessageIcon::Stop || box.icon == MessageIcon::Exclamation)
            ++errors_;
        return MessageAnswer::Ok;
    case MessageButtons::OkCancel:
        return answerYes ? MessageAnswer::Ok : MessageAnswer::Cancel;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
        return answerYes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    return MessageAnswer::No;
}

std::optional<std::string> ConsoleUi::nextFileName() {
    if (fileNames.empty())
        return std::nullopt;
    std::string name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::optional<std::string> ConsoleUi::openFileName(const FileDialog&) {
    return nextFileName();
}
std::optional<std::string> ConsoleUi::saveFileName(const FileDialog&) {
    return nextFileName();
}

bool ConsoleUi::startProgram(const std::string& commandLine) {
    std::fprintf(out_, "not starting %s (no display)\n", commandLine.c_str());
    return false;
}

// Nobody can use a dialog here: it opens and is closed at once by its close box.
int ConsoleUi::runDialog(const DialogTemplate& dialog, DialogProc& proc) {
    HeadlessDialog host(dialog, proc);
    host.open();
    if (!host.ended())
        host.closeBox();
    return host.result();
}

// Likewise a modeless window: nobody can use it, so it is closed as soon as it opens.
void ConsoleUi::showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) {
    runDialog(dialog, *proc);
}

} // namespace velmora
