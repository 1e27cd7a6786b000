/*
 * Builds a grid with a heading across the first row and one button per catalog entry under it,
 * three to a row in catalog order. Each button is labelled with the entry's title and shows its
 * template name as a tooltip. A click runs the entry's opener on the session, unless a tool window
 * is already open.
 */
#include "desktop/launcher_window.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "desktop/dialog_catalog.h"
#include "qt/record_text.h"
#include "session/session.h"

namespace velmora::desktop {

LauncherWindow::LauncherWindow(Session& session) : session_(session) {
    setWindowTitle(qt::fromRecordText(session.windowTitle));
    auto* grid = new QGridLayout(this);
    auto* heading = new QLabel(tr("Open a dialog or calculator on this scenario:"), this);
    grid->addWidget(heading, 0, 0, 1, 3);
    constexpr int kColumns = 3;
    int index = 0;
    for (const DialogEntry& entry : dialogCatalog()) {
        auto* button = new QPushButton(
            QString::fromUtf8(entry.title.data(), static_cast<qsizetype>(entry.title.size())),
            this);
        button->setToolTip(
            QString::fromUtf8(entry.name.data(), static_cast<qsizetype>(entry.name.size())));
        // Capturing the entry by reference is valid because it lives in the catalog's static
        // table; session_ must outlive the window.
        connect(button, &QPushButton::clicked, this, [this, &entry] {
            // A guarded command gives way to an open tool window and raises it.
            if (bringToolWindowToFront(session_))
                return;
            entry.open(session_);
        });
        // Buttons start at row 1 below the heading: entry 4 goes to row 2, column 1.
        grid->addWidget(button, 1 + index / kColumns, index % kColumns);
        ++index;
    }
}

} // namespace velmora::desktop
