/*
 * Shows the scenario's used accounts on a page and passes its buttons, header clicks and double
 * clicks to the core's editing calls. Model serves rows and header titles read from the session on
 * every request. Delegate paints each cell from an AccountListRow that it builds once per row and
 * caches. After any change, refreshList resets both, puts back the selected row by position,
 * refills the count and total, and widens columns and fields to fit their text. layoutPage places
 * the widgets from accountsPageLayout and rebuilds the column list only when the frame's size
 * changed.
 */
#include "qt/accounts_page.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTreeView>

#include "common/band_color.h"
#include "editing/account_dialog.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"
#include "qt/record_text.h"
#include "session/session.h"

namespace velmora::qt {

namespace {

// Add and Import are not handled here; they are passed to the main window under these command
// numbers.
constexpr int kAddAccountCommand = 200;
constexpr int kImportAccountDataCommand = 13;

QColor qtColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

// Holds no account data, only the column list. The row count and the cell text are read from the
// session each time, so after the accounts change a reset is all a view needs.
class AccountsPage::Model final : public QAbstractTableModel {
public:
    explicit Model(Session& session) : session_(session) {}

    void setColumns(std::vector<AccountListColumn> columns) {
        // A different column count needs a full reset so the view rebuilds its sections. With the
        // same count only the titles change, so a headerDataChanged signal is enough.
        const bool changed = columns.size() != columns_.size();
        if (changed)
            beginResetModel();
        columns_ = std::move(columns);
        if (changed)
            endResetModel();
        else
            emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
    const std::vector<AccountListColumn>& columns() const { return columns_; }
    // An empty reset tells the views that every row may have changed. It also clears their
    // selection, which is why refreshList saves the selected row first.
    void reset() {
        beginResetModel();
        endResetModel();
    }
    // The id column follows the preview flag; both the column builder and the row painter are
    // given this value.
    bool withId() const { return session_.previewEnabled; }

    int rowCount(const QModelIndex& parent = {}) const override {
        // A flat table: child indexes have no rows, and the count covers the used accounts only.
        return parent.isValid() ? 0
                                : static_cast<int>(usedAccounts(session_.scenario.accounts).size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        // Only the display text is served; the fill, colour and alignment come from the delegate.
        if (role != Qt::DisplayRole || !index.isValid())
            return {};
        return fromRecordText(accountCellText(session_.scenario, index.row(), index.column()));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        // Sections outside the current column list get an empty variant.
        if (orientation != Qt::Horizontal || section < 0 ||
            section >= static_cast<int>(columns_.size()))
            return {};
        const AccountListColumn& column = columns_[static_cast<std::size_t>(section)];
        if (role == Qt::DisplayRole)
            return fromRecordText(column.title);
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue((column.titleRight ? Qt::AlignRight : Qt::AlignLeft) |
                                       Qt::AlignVCenter);
        return {};
    }

    Session& session() const { return session_; }

private:
    Session& session_;
    std::vector<AccountListColumn> columns_;
};

// Paints a cell of the row the core describes: the row's fill, the text in its colour and
// alignment, and the rule at the cell's right edge.
class AccountsPage::Delegate final : public QStyledItemDelegate {
public:
    Delegate(Model& model, QObject* parent) : QStyledItemDelegate(parent), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        Session& session = model_.session();
        // The row is built with the selection state, so a selected row comes with its own look (a
        // Selected background).
        const AccountListRow& row =
            rowLook(index.row(), (option.state & QStyle::State_Selected) != 0);
        const QRect cell = option.rect;
        painter->save();
        // The fill is white unless the core asks for the band colour or the selection colour.
        Rgb fill{255, 255, 255};
        if (row.background == RowBackground::Band)
            fill = listBandColor(session.lighterBanding);
        else if (row.background == RowBackground::Selected)
            fill = kActiveCaptionColor;
        painter->fillRect(cell, qtColor(fill));
        const auto column = static_cast<std::size_t>(index.column());
        // Columns the row has no cell for still get the fill and the rule, but no text.
        if (column < row.cells.size()) {
            const AccountListCell& c = row.cells[column];
            const Rgb ink = c.color == CellColor::Red     ? Rgb{255, 0, 0}
                            : c.color == CellColor::White ? Rgb{255, 255, 255}
                                                          : Rgb{0, 0, 0};
            painter->setPen(qtColor(ink));
            painter->setFont(option.font);
            // The text is inset 3 px on each side so that it stays clear of the cell rules.
            painter->drawText(cell.adjusted(3, 0, -3, 0),
                              static_cast<int>((c.rightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                                               Qt::AlignVCenter),
                              fromRecordText(c.text));
        }
        // The grey rule is drawn after the fill, so it shows on every row, banded and selected
        // ones included.
        painter->setPen(QColor(160, 160, 160));
        painter->drawLine(cell.right(), cell.top(), cell.right(), cell.bottom());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // A width of 1 leaves column widths to the header. The height is the font's line height
        // plus 3 px, and the uniform row heights let the view use it for every row.
        return {1, QFontMetrics(option.font).height() + 3};
    }

    // The list's rows changed.
    void forget() { cachedRow_ = -1; }

private:
    // A row is painted cell by cell: its look is made once for all its cells.
    const AccountListRow& rowLook(int position, bool selected) const {
        // A row's cells are painted one after another, so a one-entry cache is enough; another row
        // or selection state rebuilds it. The cache cannot see account changes, so refreshList
        // calls forget before the reset.
        if (position != cachedRow_ || selected != cachedSelected_) {
            cached_ =
                accountListRow(model_.session().scenario, position, selected, model_.withId());
            cachedRow_ = position;
            cachedSelected_ = selected;
        }
        return cached_;
    }

    Model& model_;
    // These fields are mutable because the cache is filled from the const paint call.
    mutable AccountListRow cached_;
    mutable int cachedRow_ = -1;
    mutable bool cachedSelected_ = false;
};

AccountsPage::AccountsPage(MainWindow& window, QWidget* parent)
    : QWidget(parent), window_(window), session_(window.session) {
    model_ = new Model(session_);
    // Parented to the page so Qt deletes it with the page; the delegate is parented to the list.
    model_->setParent(this);
    list_ = new QTreeView(this);
    list_->setModel(model_);
    delegate_ = new Delegate(*model_, list_);
    list_->setItemDelegate(delegate_);
    list_->setRootIsDecorated(false);
    list_->setIndentation(0);
    list_->setUniformRowHeights(true);
    list_->setAllColumnsShowFocus(true);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->header()->setSectionsClickable(true);
    list_->header()->setStretchLastSection(false);
    list_->header()->setSectionsMovable(false);
    connect(list_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The core changes the sort from the clicked column; the list is then rebuilt in the new
        // order.
        clickAccountListHeader(session_, column);
        refreshList();
    });
    connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        // The page refreshes only when the edit reports a change.
        if (editAccountByDoubleClick(session_, index.row()))
            afterChange();
    });

    note_ = new QLabel(QStringLiteral("Double click an account to edit."), this);
    sortBox_ = new QCheckBox(QStringLiteral("Sort by withdrawal order"), this);
    connect(sortBox_, &QCheckBox::clicked, this, [this](bool checked) {
        // The core stores the sort choice; refreshList then sets the box from the session again.
        setSortByWithdrawalOrder(session_, checked);
        refreshList();
    });
    countLabel_ = new QLabel(QStringLiteral("Number of Accounts"), this);
    totalLabel_ = new QLabel(QStringLiteral("Total"), this);
    for (QLabel** field : {&countField_, &totalField_}) {
        *field = new QLabel(this);
        (*field)->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        (*field)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        (*field)->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // The titles follow the order of the Button enum, so index k is cast straight to Button and
    // fills buttons_[k]; there are five entries.
    const char* titles[] = {"Add", "Edit", "Import", "Delete", "Help"};
    for (int k = 0; k < 5; ++k) {
        auto* b = new QPushButton(QString::fromLatin1(titles[k]), this);
        // This keeps each button from becoming the default button when it gets focus.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, k] { onButton(static_cast<Button>(k)); });
        buttons_[static_cast<std::size_t>(k)] = b;
    }
    // The core's list state is refreshed before the widgets first read from the session, as
    // afterChange also does.
    refreshAccountsList(session_);
    refreshList();
}

AccountsPage::~AccountsPage() = default;

QString AccountsPage::countText() const {
    return countField_->text();
}

QString AccountsPage::totalText() const {
    return totalField_->text();
}

int AccountsPage::selectedRow() const {
    const QModelIndex current = list_->selectionModel()->currentIndex();
    // Returns -1 unless the current row is also selected. A current index alone, as Qt may keep
    // after the selection is cleared, does not count.
    return current.isValid() && list_->selectionModel()->isRowSelected(current.row(), {})
               ? current.row()
               : -1;
}

void AccountsPage::refreshList() {
    // The reset clears the selection, so the row number is saved first and selected again if it
    // still exists. For example, with row 4 selected and only 3 rows left after a delete, no row
    // is selected.
    const int kept = selectedRow();
    delegate_->forget();
    model_->reset();
    if (kept >= 0 && kept < model_->rowCount())
        list_->selectionModel()->setCurrentIndex(model_->index(kept, 0),
                                                 QItemSelectionModel::ClearAndSelect |
                                                     QItemSelectionModel::Rows);
    // The box follows the session, which the core may have changed.
    sortBox_->setChecked(session_.accountList.sortByWithdrawalOrder);
    countField_->setText(fromRecordText(accountCountText(session_.scenario.accounts)));
    totalField_->setText(fromRecordText(accountTotalText(session_.scenario.accounts)));
    fitColumnsAndFields();
}

// The faces here are wider than the classic list font: a column or field is widened to its
// longest text, so that no number loses its sign or its first digits.
void AccountsPage::fitColumnsAndFields() {
    const QFontMetrics metrics(list_->font());
    const auto& columns = model_->columns();
    for (std::size_t c = 0; c < columns.size(); ++c) {
        // Each column starts at its layout width and only grows, to its widest cell text plus 8
        // px. For example, a 60 px column whose longest text measures 71 px becomes 79 px.
        int width = columns[c].width;
        for (int row = 0; row < model_->rowCount(); ++row)
            width = std::max(width, metrics.horizontalAdvance(
                                        model_->index(row, static_cast<int>(c)).data().toString()) +
                                        8);
        list_->header()->resizeSection(static_cast<int>(c), width);
    }
    for (QLabel* field : {countField_, totalField_}) {
        // Each field keeps its right edge at fieldRight_ and grows leftward to its text plus 10
        // px. It is never narrower than fieldWidth_.
        const int width =
            std::max(fieldWidth_, field->fontMetrics().horizontalAdvance(field->text()) + 10);
        field->setGeometry(fieldRight_ - width, field->y(), width, field->height());
    }
    // A label moves left only when its field has grown under it, keeping a 6 px gap; it never
    // moves right.
    for (auto [label, field] : {std::pair{countLabel_, countField_}, {totalLabel_, totalField_}})
        label->move(std::min(label->x(), field->x() - 6 - label->width()), label->y());
}

// The account table changed in a dialog of this page: the list and the folder tabs follow.
void AccountsPage::afterChange() {
    refreshAccountsList(session_);
    refreshList();
    // The folder tabs are rebuilt only when the labels implied by the new account count differ
    // from the ones shown.
    if (folderTabLabels(session_.scenario.accounts.accountCount, window_.state.startFolderDone) !=
        window_.state.tabs)
        rebuildFolderTabs(window_);
    window_.view.refresh();
}

void AccountsPage::onButton(Button which) {
    switch (which) {
    case Add:
        // Both commands go to the main window, which handles them; this page does nothing more
        // here.
        sendMainWindowCommand(session_, kAddAccountCommand);
        break;
    case Edit: {
        const int row = selectedRow();
        // Edit and Delete act on the selected row only; with no row selected they do nothing.
        if (row >= 0 && editAccount(session_, row))
            afterChange();
        break;
    }
    case Import:
        sendMainWindowCommand(session_, kImportAccountDataCommand);
        break;
    case Delete: {
        const int row = selectedRow();
        if (row >= 0) {
            // Delete reports no result, so the page always refreshes after it.
            deleteAccount(session_, row);
            afterChange();
        }
        break;
    }
    case Help:
        session_.ui.showHelp(kHelpContext);
        break;
    }
}

void AccountsPage::layoutPage(const FrameLayout& frame) {
    // Laid out again only when the page's size changed: the columns are measured anew then.
    const QSize size(frame.contentWidth, frame.contentHeight);
    // Both the content size and the client width are compared; a change in either forces a new
    // layout.
    if (size == laidOutFor_ && frame.clientWidth == laidOutClientWidth_)
        return;
    laidOutFor_ = size;
    laidOutClientWidth_ = frame.clientWidth;
    const AccountsPageLayout l = accountsPageLayout(frame);
    const auto place = [](QWidget* w, const Rect& r) {
        w->setGeometry(r.left, r.top, r.width(), r.height());
    };
    place(list_, l.list);
    // The column builder gets the list's inner width, without the frame on both sides.
    const int listWidth = l.list.width() - list_->frameWidth() * 2;
    const QFontMetrics metrics(list_->font());
    // The core chooses columns for that width, measuring text in the list's font with 8 px of
    // padding, the same padding fitColumnsAndFields adds.
    model_->setColumns(accountListColumns(listWidth, model_->withId(), [&](std::string_view text) {
        return metrics.horizontalAdvance(fromRecordText(text)) + 8;
    }));
    // Each widget is sized to its text before it is moved, because fitColumnsAndFields relies on
    // the labels' widths.
    for (QWidget* w : std::initializer_list<QWidget*>{note_, sortBox_, countLabel_, totalLabel_})
        w->adjustSize();
    note_->move(l.note.x, l.note.y);
    sortBox_->move(l.sortBox.x, l.sortBox.y);
    countLabel_->move(l.countLabel.x, l.countLabel.y);
    totalLabel_->move(l.totalLabel.x, l.totalLabel.y);
    // The fields end 10 px inside the content's right edge and start at the count field's x. The
    // total field uses the same width, so both fields share their left and right edges.
    fieldRight_ = frame.contentWidth - 10;
    fieldWidth_ = fieldRight_ - l.countField.x;
    const int fieldHeight = metrics.height() + 6;
    countField_->setGeometry(l.countField.x, l.countField.y, fieldWidth_, fieldHeight);
    totalField_->setGeometry(l.totalField.x, l.totalField.y, fieldWidth_, fieldHeight);
    for (std::size_t k = 0; k < buttons_.size(); ++k)
        place(buttons_[k], l.buttons[k]);
    // The layout's column and field widths are only minimums; they are widened to the current text
    // last.
    fitColumnsAndFields();
}

} // namespace velmora::qt
