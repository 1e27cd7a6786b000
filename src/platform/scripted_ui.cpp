/*
 * Plays the user's part for tests. Each Ui request is first appended to its recorded vector, then
 * answered from the front of the queue the test filled, or from a fixed fallback when that queue
 * is empty. Open and save dialogs draw from one shared fileNames queue through nextFileName. Each
 * modal dialog pops one DialogScript that drives a HeadlessDialog. Modeless windows stay in
 * modelessWindows with their procedure and host, so a test can reach them later.
 */
#include "platform/scripted_ui.h"

namespace velmora {

MessageAnswer ScriptedUi::messageBox(const MessageBox& box) {
    boxes.push_back(box);
    // Ok-only boxes return Ok without using up a queued answer, so the answers queue holds replies
    // to real questions only.
    if (box.buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    // When the answers run out, unscriptedAnswer is returned instead of failing.
    if (answers.empty())
        return unscriptedAnswer;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

// Open and save share this queue, so a test lists names in the order dialogs of either kind
// appear. An empty queue and a queued nullopt both read as a cancelled dialog.
std::optional<std::string> ScriptedUi::nextFileName(const FileDialog& dialog) {
    fileDialogs.push_back(dialog);
    if (fileNames.empty())
        return std::nullopt;
    std::optional<std::string> name = fileNames.front();
    fileNames.pop_front();
    return name;
}

std::optional<std::string> ScriptedUi::openFileName(const FileDialog& dialog) {
    return nextFileName(dialog);
}

std::optional<std::string> ScriptedUi::saveFileName(const FileDialog& dialog) {
    return nextFileName(dialog);
}

bool ScriptedUi::chooseFont(LogFont& font, const FontChoice& choice) {
    fontChoices.push_back(choice);
    if (fonts.empty())
        return false;
    const std::optional<LogFont> chosen = fonts.front();
    fonts.pop_front();
    // A queued nullopt is a scripted cancel: it is used up and `font` is left as it was, the same
    // as with an empty queue.
    if (!chosen)
        return false;
    font = *chosen;
    return true;
}

bool ScriptedUi::startProgram(const std::string& commandLine) {
    startedPrograms.push_back(commandLine);
    return programStartSucceeds;
}

bool ScriptedUi::openUrl(const std::string& url) {
    openedUrls.push_back(url);
    return urlOpenSucceeds;
}

int ScriptedUi::runDialog(const DialogTemplate& dialog, DialogProc& proc) {
    dialogsRun.push_back(dialog.name);
    HeadlessDialog host(dialog, proc);
    host.open();
    // A procedure may end the dialog while it opens. In that case no script is used up, and the
    // next modal dialog gets it.
    if (!host.ended() && !dialogScripts.empty()) {
        DialogScript script = std::move(dialogScripts.front());
        dialogScripts.pop_front();
        script(host);
    }
    // Nobody left to press a button: the user closes the window.
    if (!host.ended())
        host.closeBox();
    return host.result();
}

void ScriptedUi::showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) {
    ModelessWindow window;
    // The host holds a reference to *proc. Moving the unique_ptr into the window, and later into
    // the vector, keeps the procedure at the same address, so that reference stays valid while the
    // entry lives.
    window.host = std::make_unique<HeadlessDialog>(dialog, *proc);
    window.proc = std::move(proc);
    modelessWindows.push_back(std::move(window));
    modelessWindows.back().host->open();
}

} // namespace velmora
