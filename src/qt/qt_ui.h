#pragma once
// The program's windowing services on Qt: message boxes, file and font dialogs, help,
// starting programs and URLs, and dialog templates run as windows.

#include <memory>
#include <string>
#include <vector>

#include <QFont>
#include <QString>
#include <QStringList>

#include "platform/ui.h"

class QMessageBox;
class QWidget;

namespace velmora::qt {

class QtDialogHost;

// The box a message shows, with the caption, text, icon and buttons asked for.
std::unique_ptr<QMessageBox> buildMessageBox(const MessageBox& box, QWidget* parent);
// The answer a button of such a box gives.
MessageAnswer messageAnswer(int standardButton);

// A stored font description as a Qt font, and a chosen Qt font stored back with its size
// brought into the choice's range.
QFont qtFontOf(const LogFont& font);
void storeChosenFont(const QFont& chosen, const FontChoice& choice, LogFont& font);

// The filter line of a Qt file dialog for the program's filter pairs. Patterns match
// either case, as names did on Windows.
QString fileDialogFilter(const std::vector<FileFilter>& filters);

// A command line as the program and its arguments to start: "X.exe args" starts program X
// beside this executable or else on the PATH; the Windows calculator is the desktop's one.
struct ProgramStart {
    QString program; // empty: nothing found
    QStringList arguments;
};
ProgramStart findProgram(const std::string& commandLine);

class QtUi final : public Ui {
public:
    QtUi();
    ~QtUi() override;

    // The window that dialogs and boxes belong to (the main window), or none.
    void setParentWindow(QWidget* parent) { parent_ = parent; }

    MessageAnswer messageBox(const MessageBox& box) override;
    std::optional<std::string> openFileName(const FileDialog& dialog) override;
    std::optional<std::string> saveFileName(const FileDialog& dialog) override;
    bool chooseFont(LogFont& font, const FontChoice& choice) override;
    void showHelp(int context) override;
    bool startProgram(const std::string& commandLine) override;
    bool openUrl(const std::string& url) override;
    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override;
    int runToolDialog(const DialogTemplate& dialog, DialogProc& proc) override;
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override;

    // Drops the modeless windows at once: their windows belong to the main window, so they
    // must go before it does.
    void closeModelessWindows();
    // The modeless windows open now.
    std::vector<QtDialogHost*> modelessWindows() const;

private:
    struct Modeless;

    std::optional<std::string> fileName(const FileDialog& dialog, bool save);

    QWidget* parent_ = nullptr;
    std::vector<std::unique_ptr<Modeless>> modeless_;
};

} // namespace velmora::qt
