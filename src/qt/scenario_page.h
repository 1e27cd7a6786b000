#pragma once
// The Scenario folder's page: the event_list dialog page shown inside the main window, its
// list painted as the core describes each row, laid out as the folder layout says.

#include <memory>
#include <vector>

#include <QWidget>

#include "qt/qt_dialog_host.h"
#include "shell/event_list_page.h"
#include "shell/main_window.h"

class QListWidget;

namespace velmora::qt {

class ScenarioPage final : public QWidget {
public:
    ScenarioPage(Session& session, QWidget* parent);
    ~ScenarioPage() override;

    void layoutPage(const FrameLayout& frame);
    QtDialogHost& host() { return *host_; }
    QListWidget& list();

private:
    class RowDelegate;

    Session& session_;
    std::unique_ptr<EventListPage> proc_;
    std::unique_ptr<QtDialogHost> host_;
    std::vector<int> columnWidths_;
    QSize laidOutFor_; // the page size of the last layout
    int laidOutClientWidth_ = 0;
};

} // namespace velmora::qt
