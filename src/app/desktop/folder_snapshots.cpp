/*
 * Photographs the main window once per folder tab into PNG files. It works inside a temporary
 * folder, and the scenario is copied into that folder first. writeFolderSnapshots makes the output
 * folder and starts a Session with a console UI and the Qt main window on it. It saves tab 0, then
 * clicks and saves each later tab, then clicks back to tab 0 and saves it again under the same
 * file name. save lets Qt handle pending events before each grab and names each file through
 * folderSnapshotName.
 */
#include "desktop/folder_snapshots.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>

#include "platform/clock.h"
#include "platform/console_ui.h"
#include "qt/folder_tab_bar.h"
#include "qt/qt_main_window.h"
#include "session/session.h"

namespace velmora::desktop {

namespace {

// The process works in a scratch folder while it takes the pictures: the user's own
// "finance.dat" and "prefinf.dat" are neither read nor written, and the run files go with it.
class ScratchFolder {
public:
    // The current folder is recorded before the switch, and the switch happens only when the
    // temporary folder was made.
    ScratchFolder() : previous_(QDir::currentPath()) {
        if (dir_.isValid())
            QDir::setCurrent(dir_.path());
    }
    // The destructor body runs before dir_ is destroyed, so the process leaves the folder before
    // QTemporaryDir removes it.
    ~ScratchFolder() { QDir::setCurrent(previous_); }
    bool valid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

// Pending events are processed first so the last tab click is laid out and painted before the
// grab. On success the written path goes to stdout; on failure a message goes to stderr and the
// result is false.
bool save(QWidget& window, const QString& folder, int index, const QString& label) {
    QApplication::processEvents();
    const QString name = QDir(folder).filePath(
        QString::fromStdString(folderSnapshotName(index, label.toStdString())));
    if (window.grab().toImage().save(name, "PNG")) {
        std::printf("%s\n", name.toLocal8Bit().constData());
        return true;
    }
    std::fprintf(stderr, "velmora: cannot write %s\n", name.toLocal8Bit().constData());
    return false;
}

} // namespace

// Index 3 with label "Cash Flow/Tax" gives "03-Cash-Flow-Tax.png"; index 12 gives "12-…" with no
// zero added.
std::string folderSnapshotName(int index, const std::string& label) {
    std::string name = index < 10 ? "0" + std::to_string(index) : std::to_string(index);
    name += '-';
    for (char c : label)
        name += c == ' ' || c == '/' ? '-' : c;
    return name + ".png";
}

int writeFolderSnapshots(const FolderSnapshotRequest& request) {
    // The output folder is made absolute before the scratch folder changes the current folder, so
    // a relative DIR still means relative to where the program started.
    const QString folder = QFileInfo(QString::fromStdString(request.folder)).absoluteFilePath();
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "velmora: cannot make the folder %s\n", request.folder.c_str());
        return 1;
    }
    QString scenarioName;
    QString scenarioSource;
    // The scenario is checked and made absolute for the same reason; it must be a regular file.
    if (!request.scenario.empty()) {
        const QFileInfo source(QString::fromStdString(request.scenario));
        if (!source.isFile()) {
            std::fprintf(stderr, "velmora: cannot read %s\n", request.scenario.c_str());
            return 1;
        }
        scenarioSource = source.absoluteFilePath();
        scenarioName = source.fileName();
    }
    // The copy keeps the scenario's file name, so start can open it by that bare name inside the
    // scratch folder.
    ScratchFolder scratch;
    if (!scratch.valid() ||
        (!scenarioSource.isEmpty() &&
         !QFile::copy(scenarioSource, QDir(scratch.path()).filePath(scenarioName)))) {
        std::fprintf(stderr, "velmora: cannot prepare a working folder\n");
        return 1;
    }

    ConsoleUi ui;
    SystemClock clock;
    Session session(ui, clock);
    qt::QtMainWindow window(session);
    window.start("", scenarioName.toStdString());
    // The size is applied only when both values are positive; otherwise the window keeps its
    // default size.
    if (request.width > 0 && request.height > 0)
        window.resize(request.width, request.height);
    window.show();

    qt::FolderTabBar& tabs = window.folderTabs();
    bool ok = save(window, folder, 0, tabs.label(0));
    for (int i = 1; i < tabs.count(); ++i) {
        window.clickTab(i);
        // save comes before `&& ok`, so every tab is still written after an earlier failure, and a
        // single failure makes the exit status 1.
        ok = save(window, folder, i, tabs.label(i)) && ok;
    }
    window.clickTab(0);
    ok = save(window, folder, 0, tabs.label(0)) && ok;
    return ok ? 0 : 1;
}

} // namespace velmora::desktop
