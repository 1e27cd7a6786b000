/*
 * Writes one dialog to a PNG. writeSnapshot looks the template name up in the catalog, builds a
 * Session on a SnapshotUi, reads the scenario if one is given, and calls the entry's opener.
 * SnapshotUi passes every box, file dialog and other request to a ConsoleUi, except the first
 * dialog that stays open. That dialog is shown through a QtDialogHost, grabbed, saved and ended
 * with Cancel. The written and failed flags then tell writeSnapshot whether a picture was made.
 */
#include "desktop/snapshot.h"

#include <cstdio>
#include <memory>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QPixmap>

#include "desktop/dialog_catalog.h"
#include "model/scenario_file.h"
#include "platform/clock.h"
#include "platform/console_ui.h"
#include "platform/dialog.h"
#include "qt/qt_dialog_host.h"
#include "session/session.h"

namespace velmora::desktop {

namespace {

// Boxes and file dialogs go to the terminal; the first window the command opens is shown,
// photographed and closed, and any window it opens in turn is closed at once.
class SnapshotUi final : public Ui {
public:
    explicit SnapshotUi(std::string output) : output_(std::move(output)) {}

    bool written() const { return written_; }
    bool failed() const { return failed_; }

    MessageAnswer messageBox(const MessageBox& box) override { return console_.messageBox(box); }
    std::optional<std::string> openFileName(const FileDialog& d) override {
        return console_.openFileName(d);
    }
    std::optional<std::string> saveFileName(const FileDialog& d) override {
        return console_.saveFileName(d);
    }
    bool chooseFont(LogFont& font, const FontChoice& choice) override {
        return console_.chooseFont(font, choice);
    }
    void showHelp(int context) override { console_.showHelp(context); }
    bool startProgram(const std::string& commandLine) override {
        return console_.startProgram(commandLine);
    }
    bool openUrl(const std::string& url) override { return console_.openUrl(url); }

    // After a picture is written or fails, further dialogs go to the console. A dialog that ends
    // while being shown returns its own result and sets neither flag, so the next dialog is the
    // one photographed.
    int runDialog(const DialogTemplate& dialog, DialogProc& proc) override {
        if (written_ || failed_)
            return console_.runDialog(dialog, proc);
        qt::QtDialogHost host(dialog, proc);
        host.show();
        if (host.ended())
            return host.result();
        QApplication::processEvents();
        const QImage image = host.window().grab().toImage();
        written_ = image.save(QString::fromStdString(output_), "PNG");
        failed_ = !written_;
        if (failed_)
            std::fprintf(stderr, "velmora: cannot write %s\n", output_.c_str());
        // The opener gets kIdCancel back, as though the user had cancelled the dialog.
        host.end(kIdCancel);
        return kIdCancel;
    }
    // A modeless window takes the same path as a modal one; its proc is owned only for this call
    // and is destroyed when the call returns.
    void showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) override {
        runDialog(dialog, *proc);
    }

private:
    ConsoleUi console_;
    std::string output_;
    bool written_ = false;
    bool failed_ = false;
};

} // namespace

int writeSnapshot(const SnapshotRequest& request) {
    const DialogEntry* entry = findDialog(request.dialog);
    if (!entry) {
        std::fprintf(stderr, "velmora: no dialog named \"%s\" (see --list-dialogs)\n",
                     request.dialog.c_str());
        return 2;
    }
    SnapshotUi ui(request.output);
    SystemClock clock;
    Session session(ui, clock);
    if (!request.scenario.empty()) {
        session.scenarioPath = request.scenario;
        if (!readScenario(session)) {
            std::fprintf(stderr, "velmora: cannot read %s\n", request.scenario.c_str());
            return 1;
        }
    }
    entry->open(session);
    // If the opener returned without a picture and nothing failed, no dialog stayed open (for
    // example, Account Rate on a scenario with no accounts).
    if (!ui.written()) {
        if (!ui.failed())
            std::fprintf(stderr, "velmora: the dialog \"%s\" did not open\n",
                         request.dialog.c_str());
        return 1;
    }
    return 0;
}

} // namespace velmora::desktop
