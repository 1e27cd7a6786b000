/*
 * Shows a prepared report as a modal dialog with a table, "OK", "Print" and optional selected-age
 * controls. The constructor first measures text in the list's font through a QtCanvas over a
 * scratch image, and loadReportView fills view_ from that. ReportModel then reads view_ by
 * reference, and ReportDelegate paints each cell. resizeEvent places every widget where
 * reportDialogLayout says for the report's kind. A change of current row copies that row's first
 * cell into the age field. Both print actions do nothing while session.printBusy is set.
 * showReportWindow runs the dialog only when loading succeeded.
 */
#include "qt/report_window.h"

#include <algorithm>

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyledItemDelegate>
#include <QTableView>

#include "qt/qt_canvas.h"
#include "qt/record_text.h"
#include "results/schedule_rows.h"
#include "session/session.h"

namespace velmora::qt {

namespace {

// The dialog's first size; the list width passed to loadReportView is this width less 20, so 620
// pixels.
constexpr Size kStartSize{640, 420};

// Converts the core's Rgb into a QColor of the same red, green and blue.
QColor qtColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

// Rebuilds a QRect from the core Rect's left and top and its width() and height().
QRect qtRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The report's rows as they were read from its screen page; nothing is copied per paint.
class ReportModel final : public QAbstractTableModel {
public:
    // Copies nothing: every count and cell below is read from the referenced view on each call.
    explicit ReportModel(const ReportView& view) : view_(view) {}

    // The table is flat, so any valid parent index has no child rows or columns.
    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(view_.rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(view_.columns.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        const auto& row = view_.rows[static_cast<std::size_t>(index.row())];
        const auto column = static_cast<std::size_t>(index.column());
        // A row with fewer cells than there are columns shows empty text in the missing columns.
        return column < row.size() ? fromRecordText(row[column]) : QString();
    }
    // Only horizontal headers within the column range answer; every header title is right-aligned
    // and vertically centred, and any other role gets an empty value.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(view_.columns.size()))
            return {};
        if (role == Qt::DisplayRole)
            return fromRecordText(view_.columns[static_cast<std::size_t>(section)].title);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    }

private:
    const ReportView& view_;
};

// White and banded rows, the selected one in white on the selection colour; the first cell
// one pixel in from the left, the others two pixels in from the right; a rule in the
// scroll-bar colour down each cell's left edge.
class ReportDelegate final : public QStyledItemDelegate {
public:
    ReportDelegate(QObject* parent, bool lighter)
        : QStyledItemDelegate(parent), lighter_(lighter) {}

    // The fill comes from listRowFill, chosen by row index, selection and the banding flag; the
    // left rule and the text are drawn over it.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = (option.state & QStyle::State_Selected) != 0;
        const QRect cell = option.rect;
        painter->save();
        painter->fillRect(cell, qtColor(listRowFill(index.row(), selected, lighter_)));
        painter->setPen(qtColor(kScrollBarColor));
        painter->drawLine(cell.topLeft(), cell.bottomLeft());
        painter->setPen(qtColor(selected ? kSelectedText : kListText));
        painter->setFont(option.font);
        const QString text = index.data().toString();
        // Column 0 starts one pixel in from the left, while every other column ends two pixels in
        // from the right.
        if (index.column() == 0)
            painter->drawText(cell.adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
        else
            painter->drawText(cell.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter, text);
        // Undoes the pen and font changes so the view's own painter state is unchanged for the
        // next cell.
        painter->restore();
    }

private:
    bool lighter_;
};

} // namespace

ReportWindow::ReportWindow(MainWindow& window, QWidget* parent) : QDialog(parent), window_(window) {
    Session& session = window_.session;
    resize(kStartSize.width, kStartSize.height);
    list_ = new QTableView(this);
    // Texts measured in the list's font decide the natural column widths.
    QImage scratch(1, 1, QImage::Format_ARGB32);
    {
        // The painter must end before the scratch image goes, so it and the canvas live only in
        // this block.
        QPainter painter(&scratch);
        painter.setFont(list_->font());
        QtCanvas measure(painter);
        // loaded_ records whether loadReportView could fill view_; the widths it measures are then
        // used for the columns below.
        loaded_ = loadReportView(session, measure, kStartSize.width - 20, view_);
    }
    setWindowTitle(fromRecordText(view_.title));

    // The model is created without a parent and then parented to the list, so it is deleted
    // together with the list.
    list_->setModel(new ReportModel(view_));
    list_->model()->setParent(list_);
    list_->setItemDelegate(new ReportDelegate(list_, session.lighterBanding));
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setShowGrid(false);
    list_->setWordWrap(false);
    list_->verticalHeader()->hide();
    // Row height is the font height plus 4; a 16-pixel font gives 20-pixel rows.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
    list_->horizontalHeader()->setStretchLastSection(false);
    // Many columns keep their natural widths: the header's own margins come on top.
    const int headerMargin =
        view_.columns.size() >= 8 ? 2 * list_->fontMetrics().averageCharWidth() : 0;
    for (std::size_t c = 0; c < view_.columns.size(); ++c)
        list_->setColumnWidth(static_cast<int>(c), view_.columns[c].width + headerMargin);

    ok_ = new QPushButton("OK", this);
    print_ = new QPushButton("Print", this);
    ageLabel_ = new QLabel("Selected Age", this);
    ageEdit_ = new QLineEdit(this);
    ageEdit_->setReadOnly(true);
    printSelectedAge_ = new QPushButton("Print Selected Age", this);
    // The age label, field and button are visible only when the view asks for the selected-age
    // button.
    printSelectedAge_->setVisible(view_.selectedAgeButton);
    ageLabel_->setVisible(view_.selectedAgeButton);
    ageEdit_->setVisible(view_.selectedAgeButton);
    // As the default button, OK is the one Enter presses in the dialog.
    ok_->setDefault(true);

    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(print_, &QPushButton::clicked, this, [this] { print(); });
    connect(printSelectedAge_, &QPushButton::clicked, this, [this] { printSelectedAge(); });
    // Every change of current row refreshes the read-only age field.
    connect(list_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this] { showSelectedAge(); });
}

ReportWindow::~ReportWindow() = default;

void ReportWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // The base handler runs first; the layout is then recomputed from the report kind and the
    // dialog's new size.
    const ReportDialogLayout l = reportDialogLayout(view_.kind, {width(), height()});
    list_->setGeometry(qtRect(l.list));
    ok_->setGeometry(qtRect(l.ok));
    print_->setGeometry(qtRect(l.print));
    // The label ends where the field begins, as wide as its text needs.
    const int labelWidth = std::max(
        l.ageLabel.width(), ageLabel_->fontMetrics().horizontalAdvance(ageLabel_->text()) + 4);
    ageLabel_->setGeometry(l.ageEdit.left - 2 - labelWidth, l.ageLabel.top, labelWidth,
                           l.ageLabel.height());
    ageEdit_->setGeometry(qtRect(l.ageEdit));
    printSelectedAge_->setGeometry(qtRect(l.printSelectedAge));
}

// Clears the field when there is no current row, the row is out of range or the row has no cells;
// otherwise it shows the first cell with surrounding spaces trimmed.
void ReportWindow::showSelectedAge() {
    const int row = list_->selectionModel()->currentIndex().row();
    if (row < 0 || row >= static_cast<int>(view_.rows.size()) ||
        view_.rows[static_cast<std::size_t>(row)].empty()) {
        ageEdit_->clear();
        return;
    }
    ageEdit_->setText(fromRecordText(view_.rows[static_cast<std::size_t>(row)][0]).trimmed());
}

// Prints every report page from session.results on the main window's printer, unless a print is
// already running.
void ReportWindow::print() {
    Session& session = window_.session;
    if (session.printBusy)
        return;
    printReportPages(session, window_.view.printer(), session.results);
}

// Applies the same guards as the age field, adds the button's own flag and busy check, and passes
// the untrimmed record-text cell to the core.
void ReportWindow::printSelectedAge() {
    Session& session = window_.session;
    const int row = list_->selectionModel()->currentIndex().row();
    if (session.printBusy || !view_.selectedAgeButton || row < 0 ||
        row >= static_cast<int>(view_.rows.size()) ||
        view_.rows[static_cast<std::size_t>(row)].empty())
        return;
    velmora::printSelectedAge(session, window_.view.printer(),
                              view_.rows[static_cast<std::size_t>(row)][0]);
}

// The dialog lives on the stack; when loading failed it is destroyed without ever being shown.
void showReportWindow(MainWindow& window, QWidget* parent) {
    ReportWindow report(window, parent);
    if (report.loaded())
        report.exec();
}

} // namespace velmora::qt
