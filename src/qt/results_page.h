#pragma once
// The Results folder's page: the `schedule` page in the folder area, its list painting the
// run's lines as the core describes them and its controls laid out for the page's size.

#include <QWidget>

#include "qt/qt_dialog_host.h"
#include "shell/schedule_page.h"

class QTreeView;

namespace velmora::qt {

class ResultsPage final : public QWidget {
public:
    ResultsPage(MainWindow& window, QWidget* parent = nullptr);
    ~ResultsPage() override;

    // The session holds a new run: the list shows it and goes to its target.
    void rebuild();
    // The page runs the scenario again into the list ("Run Again").
    void rereadResults();

    QtDialogHost& host() { return host_; }
    QTreeView& list();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    SchedulePage page_;
    QtDialogHost host_;
};

} // namespace velmora::qt
