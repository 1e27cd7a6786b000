#pragma once
// The services the program asks of its windowing system: message boxes, file dialogs,
// font choice, help, starting programs and dialogs. Qt and headless implementations.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/log_font.h"

namespace velmora {

class DialogProc;
struct DialogTemplate;

enum class MessageIcon { None, Stop, Exclamation, Information, Question };
enum class MessageButtons { Ok, OkCancel, YesNo, YesNoCancel };
enum class MessageAnswer { Ok, Cancel, Yes, No };

struct MessageBox {
    std::string text;
    std::string caption;
    MessageIcon icon = MessageIcon::Stop;
    MessageButtons buttons = MessageButtons::Ok;
    bool systemModal = true;

    bool operator==(const MessageBox&) const = default;
};

// What a font choice offers: the sizes in points, and printer or screen fonts.
struct FontChoice {
    int minPoints = 1;
    int maxPoints = 999;
    bool printerFonts = false;

    bool operator==(const FontChoice&) const = default;
};

struct FileFilter {
    std::string label;   // "Scenario Files (*.RET)"
    std::string pattern; // "*.ret"
};

struct FileDialog {
    std::string title;
    std::vector<FileFilter> filters;
    std::string defaultExtension; // without the dot
    bool mustExist = false;       // Open dialogs: an existing file is required
};

class Ui {
public:
    virtual ~Ui() = default;

    virtual MessageAnswer messageBox(const MessageBox& box) = 0;
    // The chosen path, or nothing when the user cancelled.
    virtual std::optional<std::string> openFileName(const FileDialog& dialog) = 0;
    virtual std::optional<std::string> saveFileName(const FileDialog& dialog) = 0;
    // Lets the user change `font` within `choice`; false when cancelled (the font is then
    // unchanged).
    virtual bool chooseFont(LogFont& font, const FontChoice& choice) = 0;
    // Help file topic by context number; 0 shows the contents.
    virtual void showHelp(int context) = 0;
    // Starts a program with a command line ("vmplot3 plotinf01.tmp"); false when it failed.
    virtual bool startProgram(const std::string& commandLine) = 0;
    virtual bool openUrl(const std::string& url) = 0;
    // Runs a modal dialog to its end and returns the result its procedure ended it with.
    virtual int runDialog(const DialogTemplate& dialog, DialogProc& proc) = 0;
    // Runs a tool window (a calculator) to its end like runDialog, except that a window
    // leaves the program's other windows usable meanwhile.
    virtual int runToolDialog(const DialogTemplate& dialog, DialogProc& proc) {
        return runDialog(dialog, proc);
    }
    // Shows a modeless window (a palette or tool window) and returns at once; the window
    // keeps `proc` until the procedure ends it.
    virtual void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) = 0;
};

// The common box shapes of the program.
MessageAnswer showError(Ui& ui, const std::string& text, const std::string& caption);
MessageAnswer showWarning(Ui& ui, const std::string& text, const std::string& caption);
bool askYesNo(Ui& ui, const std::string& text, const std::string& caption,
              MessageIcon icon = MessageIcon::Stop);

} // namespace velmora
