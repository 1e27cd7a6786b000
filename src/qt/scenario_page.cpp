/*
 * Shows the event-list dialog page inside the Scenario folder through a QtDialogHost that is built
 * on an EventListPage. RowDelegate turns each list item back into record text, asks
 * describeEventListRow for a RowLook and paints it with paintRowLook over two columns. layoutPage
 * sets those column widths and places the page's controls, skipping repeat calls for an unchanged
 * frame. The destructor releases the host before the page's own teardown.
 */
#include "qt/scenario_page.h"

#include <algorithm>

#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

#include "qt/record_text.h"
#include "qt/row_painting.h"
#include "session/session.h"

namespace velmora::qt {

// As a nested class it reads the page's private session_ and columnWidths_ directly.
class ScenarioPage::RowDelegate final : public QStyledItemDelegate {
public:
    RowDelegate(ScenarioPage& page, QObject* parent) : QStyledItemDelegate(parent), page_(page) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The item text is turned back into Windows-1252 bytes, the form describeEventListRow
        // takes.
        const std::string text = toRecordText(index.data().toString());
        RowLook look;
        describeEventListRow(text, index.row(), (option.state & QStyle::State_Selected) != 0,
                             listBandColor(page_.session_.lighterBanding), look);
        const std::vector<int>& widths = page_.columnWidths_;
        // Before any layout the first column is a nineteenth of the row, so a 380-pixel row gives
        // 20; the second column takes the rest, never below zero.
        const int first = widths.empty() ? option.rect.width() / 19 : widths[0];
        const RowColumn columns[] = {
            {option.rect.left(), first},
            {option.rect.left() + first, std::max(0, option.rect.width() - first)}};
        painter->save();
        painter->setFont(option.font);
        paintRowLook(*painter, option.rect, look, columns);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Height is the font height plus 2; the width of 1 leaves the width to the view, and
        // uniform item sizes let the list reuse one row height.
        return {1, QFontMetrics(option.font).height() + 2};
    }

private:
    ScenarioPage& page_;
};

// proc_ is declared before host_, so it exists when the host is built on it.
ScenarioPage::ScenarioPage(Session& session, QWidget* parent)
    : QWidget(parent), session_(session), proc_(std::make_unique<EventListPage>(session)),
      host_(std::make_unique<QtDialogHost>(eventListPageTemplate(), *proc_)) {
    QListWidget& events = list();
    events.setItemDelegate(new RowDelegate(*this, &events));
    events.setUniformItemSizes(true);
    events.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Enter in the list is not a click on the page's first button, as it would be in a dialog.
    for (QWidget* w : host_->widgets()) {
        if (auto* button = qobject_cast<QPushButton*>(w))
            button->setAutoDefault(false);
    }
    host_->showAsPage(this);
}

ScenarioPage::~ScenarioPage() {
    // The host's window is a child of this page: it goes first, while the page still stands.
    host_.reset();
}

QListWidget& ScenarioPage::list() {
    return *static_cast<QListWidget*>(host_->widget(kEventDescriptionList));
}

// A repeat call with the same content size and client width returns at once, leaving the widths
// and geometry as they are.
void ScenarioPage::layoutPage(const FrameLayout& frame) {
    const QSize size(frame.contentWidth, frame.contentHeight);
    if (size == laidOutFor_ && frame.clientWidth == laidOutClientWidth_)
        return;
    laidOutFor_ = size;
    laidOutClientWidth_ = frame.clientWidth;
    const ScenarioPageLayout l = scenarioPageLayout(frame);
    host_->window().setGeometry(0, 0, frame.page.width(), frame.page.height());
    host_->setBounds(kEventDescriptionList, l.list);
    // Index 0 is the age column; if "100.0" measures 30 pixels, that column becomes at least 36.
    columnWidths_.assign(l.columnWidths.begin(), l.columnWidths.end());
    // An age of three digits fits the age column in faces wider than the classic one.
    columnWidths_[0] = std::max(
        columnWidths_[0], list().fontMetrics().horizontalAdvance(QStringLiteral("100.0")) + 6);
    // Every label of the host is unwrapped, sized to its text and moved to the same note position.
    for (QWidget* w : host_->widgets()) {
        if (auto* note = qobject_cast<QLabel*>(w)) {
            note->setWordWrap(false);
            note->adjustSize();
            note->move(l.note.x, l.note.y);
        }
    }
    // The button ids are matched by index to l.buttons in the order add, edit, copy, delete, help.
    const int buttons[] = {kEventAddButton, kEventEditButton, kEventCopyButton, kEventDeleteButton,
                           kEventHelpButton};
    for (std::size_t i = 0; i < l.buttons.size(); ++i)
        host_->setBounds(buttons[i], l.buttons[i]);
    // Repaints the rows so they use the new column widths.
    list().viewport()->update();
}

} // namespace velmora::qt
