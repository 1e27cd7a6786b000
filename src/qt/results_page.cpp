#include "qt/results_page.h"

#include <QHeaderView>
#include <QResizeEvent>
#include <QTreeView>

namespace velmora::qt {

ResultsPage::ResultsPage(MainWindow& window, QWidget* parent)
    : QWidget(parent), page_(window), host_(schedulePageTemplate(), page_, this) {
    // The page is a child of the folder area, without frame or caption.
    QDialog& dialog = host_.window();
    dialog.setWindowFlags(Qt::Widget);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.setAutoFillBackground(true);
    list().setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    host_.show();
}

ResultsPage::~ResultsPage() = default;

QTreeView& ResultsPage::list() {
    return *static_cast<QTreeView*>(host_.widget(kScheduleList));
}

void ResultsPage::rebuild() {
    page_.showRun(host_);
}

void ResultsPage::rereadResults() {
    page_.runAgain(host_);
}

void ResultsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    host_.window().setGeometry(rect());
    page_.layout(host_, {width(), height()});
}

} // namespace velmora::qt
