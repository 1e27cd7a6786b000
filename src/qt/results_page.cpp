#include "qt/results_page.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QPushButton>
#include <QResizeEvent>
#include <QTreeView>

namespace velmora::qt {

namespace {

// Layout R gives the buttons the widths the classic dialog font needed; the texts here get
// the largest size of the page's face that fits them.
void fitButtonTexts(const std::vector<QWidget*>& widgets) {
    std::vector<QAbstractButton*> buttons;
    for (QWidget* w : widgets) {
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !button->text().isEmpty())
            buttons.push_back(button);
    }
    if (buttons.empty())
        return;
    QFont font = buttons.front()->font();
    const auto fits = [&] {
        const QFontMetrics metrics(font);
        for (QAbstractButton* button : buttons) {
            // A check box's mark takes about a line height beside its text.
            const int room =
                button->width() - (qobject_cast<QPushButton*>(button) ? 10 : metrics.height() + 8);
            if (metrics.horizontalAdvance(button->text()) > room)
                return false;
        }
        return true;
    };
    while (!fits() && font.pointSizeF() > 6.5)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    for (QAbstractButton* button : buttons)
        button->setFont(font);
}

} // namespace

ResultsPage::ResultsPage(MainWindow& window, QWidget* parent)
    : QWidget(parent), page_(window), host_(schedulePageTemplate(), page_, this) {
    // The page is a child of the folder area, without frame or caption.
    QDialog& dialog = host_.window();
    dialog.setWindowFlags(Qt::Widget);
    dialog.setMinimumSize(0, 0);
    dialog.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    dialog.setAutoFillBackground(true);
    list().setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    page_.layout(host_, {750, 420});
    fitButtonTexts(host_.widgets());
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
