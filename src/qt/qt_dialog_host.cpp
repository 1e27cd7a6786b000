/*
 * Builds a Qt window from a dialog template and runs it under a dialog procedure, with a
 * Windows-like interface. build turns each template control into a widget placed in dialog units
 * scaled from the window font, and keeps the controls both in template order and by id. It
 * connects Qt signals and an event filter so that user actions reach notify, which calls the
 * procedure's command with the event's details. The setters that change text, checks, items or
 * selection raise updating_, so the signals they trigger are not reported back. Notifications wait
 * until open has run the procedure's init and stop once end has been called.
 */
#include "qt/qt_dialog_host.h"

#include <algorithm>
#include <cmath>

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "qt/record_text.h"
#include "qt/row_painting.h"

namespace velmora::qt {

namespace {

// A static text shows its mnemonic marks as Windows does, without the '&'.
QString labelText(const std::string& text) {
    QString out;
    const QString in = fromRecordText(text);
    // An '&' is dropped and the character after it is kept: "&Save" shows "Save", "&&" shows one
    // '&', and an '&' at the very end stays.
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size())
            ++i;
        out.append(in[i]);
    }
    return out;
}

QStringList columnTitles(const std::string& text) {
    // The titles are separated by tabs in the control's text, so "Name\tCost" gives two columns.
    return fromRecordText(text).split(u'\t');
}

// The rows of a RowList: the model only counts them; the delegate asks the source for the
// look of each row it paints.
class RowModel final : public QAbstractTableModel {
public:
    explicit RowModel(QStringList titles) : titles_(std::move(titles)) {}

    // Resetting the model makes the view drop its rows and ask for the count again. The source is
    // only pointed to, not owned.
    void setSource(const RowSource* rows) {
        beginResetModel();
        rows_ = rows;
        endResetModel();
    }
    const RowSource* source() const { return rows_; }
    // Re-reads the row count from the same source after its rows changed.
    void reset() {
        beginResetModel();
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override {
        // Only the root has children, and with no source the table is empty.
        return parent.isValid() || !rows_ ? 0 : rows_->rowCount();
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(titles_.size());
    }
    // No cell data is given, because RowDelegate paints every cell from the source.
    QVariant data(const QModelIndex&, int) const override { return {}; }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || section >= titles_.size())
            return {};
        if (role == Qt::DisplayRole)
            return titles_[section];
        // As the cells: the first title left, the others right.
        if (role == Qt::TextAlignmentRole)
            return QVariant::fromValue(
                Qt::Alignment((section == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter));
        return {};
    }

private:
    QStringList titles_;
    const RowSource* rows_ = nullptr;
};

// Paints one RowList row as its RowLook says: the fill, then the cells in their columns or
// one running text.
class RowDelegate final : public QStyledItemDelegate {
public:
    RowDelegate(QTreeView& view, RowModel& model)
        : QStyledItemDelegate(&view), view_(view), model_(model) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const RowSource* rows = model_.source();
        if (!rows || index.row() >= rows->rowCount())
            return;
        RowLook look;
        // The selected state is passed to the source so that it can choose the selected look for
        // the RowLook.
        rows->describeRow(index.row(), (option.state & QStyle::State_Selected) != 0, look);
        const QHeaderView& header = *view_.header();
        std::vector<RowColumn> columns;
        // Column positions are read from the header at paint time, so columns that are resized or
        // scrolled paint where they now are.
        for (int c = 0; c < header.count(); ++c)
            columns.push_back({header.sectionViewportPosition(c), header.sectionSize(c)});
        // save and restore keep the font change from reaching the painting of the next item.
        painter->save();
        painter->setFont(option.font);
        paintRowLook(*painter, option.rect, look, columns);
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // Each row is one font line plus 2 pixels high; the header's sections decide the width.
        return {1, QFontMetrics(option.font).height() + 2};
    }

private:
    QTreeView& view_;
    RowModel& model_;
};

// A Windows check box or radio button answers a click anywhere in its rectangle, not only
// on its mark and text.
template <class Button> class WholeRectButton final : public Button {
public:
    using Button::Button;

protected:
    bool hitButton(const QPoint& at) const override { return this->rect().contains(at); }
};

// Navigation keys, Delete and Return or Enter map to the host's key constants, and printable ASCII
// keys give their upper-case character code. Any other key gives 0, which the event filter treats
// as no key.
int windowsKey(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
        return kKeyUp;
    case Qt::Key_Down:
        return kKeyDown;
    case Qt::Key_PageUp:
        return kKeyPageUp;
    case Qt::Key_PageDown:
        return kKeyPageDown;
    case Qt::Key_Home:
        return kKeyHome;
    case Qt::Key_End:
        return kKeyEnd;
    case Qt::Key_Delete:
        return kKeyDelete;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return kKeyReturn;
    default:
        break;
    }
    if (event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde)
        return QChar(event.key()).toUpper().unicode();
    return 0;
}

// The kinds whose key presses are passed on as KeyPressed.
bool isList(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::ListView ||
           kind == ControlKind::RowList;
}

} // namespace

struct QtDialogHost::Control {
    ControlTemplate spec;
    QWidget* widget = nullptr;
    // One value for each item added through addItem, changed by setItemData and emptied with the
    // items.
    std::vector<std::int64_t> itemData;
    RowModel* rows = nullptr;       // RowList
    std::vector<std::string> steps; // UpDown without a range: its positions
    int stepValue = -1;             // UpDown: the position, or the value with a range
    // Set by setUpDownRange. From then on stepValue is a value within rangeLow..rangeHigh rather
    // than a position in steps.
    bool ranged = false;
    int rangeLow = 0, rangeHigh = 0;
    // False when the range was given with its top below its bottom, so the up arrow lowers the
    // value.
    bool upIncreases = true;
};

// The window: Esc, the close box and the controls' events go to the host.
class DialogWindow final : public QDialog {
public:
    DialogWindow(QtDialogHost& host, QWidget* parent) : QDialog(parent), host_(host) {}

    // Esc, which QDialog turns into reject, goes to the procedure as a Cancel click instead of
    // closing the window.
    void reject() override { host_.pressEscape(); }

protected:
    void closeEvent(QCloseEvent* event) override {
        // The close box never closes the window by itself; the window closes only when end is
        // called.
        event->ignore();
        if (!host_.ended())
            host_.pressCloseBox();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        const auto it = controlOf_.find(watched);
        // Events of objects that are not watched, and all events after end, pass through
        // untouched.
        if (it == controlOf_.end() || host_.ended())
            return false;
        QtDialogHost::Control& control = *it->second;
        const int id = control.spec.id;
        switch (event->type()) {
        case QEvent::FocusOut: {
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            const bool edit = control.spec.kind == ControlKind::Edit ||
                              control.spec.kind == ControlKind::ReadOnlyEdit;
            // Leaving an edit because the window lost activation or a popup opened is not reported
            // as FocusLost.
            if (edit && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
                host_.notify(id, Notification::FocusLost);
            break;
        }
        case QEvent::KeyPress:
            // Only list controls report keys. The filter returns false, so the key still reaches
            // the widget.
            if (isList(control.spec.kind)) {
                const auto& key = static_cast<const QKeyEvent&>(*event);
                if (const int k = windowsKey(key))
                    host_.notify(id, Notification::KeyPressed,
                                 {.key = k,
                                  .shift = (key.modifiers() & Qt::ShiftModifier) != 0,
                                  .control = (key.modifiers() & Qt::ControlModifier) != 0});
            }
            break;
        case QEvent::ContextMenu: {
            int row = -1;
            // In item views the row under the mouse is found through the viewport; -1 means no row
            // there or a control that is not a view.
            if (auto* view = qobject_cast<QAbstractItemView*>(control.widget)) {
                const QPoint at = view->viewport()->mapFromGlobal(
                    static_cast<QContextMenuEvent*>(event)->globalPos());
                row = view->indexAt(at).row();
            }
            host_.notify(id, Notification::RightClicked, {.row = row});
            // The event is consumed, so the widget shows no context menu of its own.
            return true;
        }
        default:
            break;
        }
        return false;
    }

public:
    // One control may be watched through several objects, such as a list and its viewport, and all
    // of them lead to the same Control.
    void watch(QObject* object, QtDialogHost::Control& control) {
        controlOf_[object] = &control;
        object->installEventFilter(this);
    }

private:
    QtDialogHost& host_;
    std::map<QObject*, QtDialogHost::Control*> controlOf_;
};

QtDialogHost::QtDialogHost(const DialogTemplate& dialog, DialogProc& proc, QWidget* parent)
    : template_(dialog), proc_(proc), window_(std::make_unique<DialogWindow>(*this, parent)) {
    // window_ is made before build runs, because build sizes it and parents every widget to it.
    build();
}

QtDialogHost::~QtDialogHost() = default;

QDialog& QtDialogHost::window() {
    return *window_;
}

void QtDialogHost::build() {
    window_->setWindowTitle(fromRecordText(template_.title));
    // Windows takes its dialog base units from the average width of the letters and the
    // character height. The faces here set words wider against their letter average than
    // the Windows dialog face did, so the width unit gets an eighth more room.
    const QFontMetricsF metrics(window_->font());
    // If the 52 letters measure 312 pixels, the average is 6 and the widened unit 6.75, so a
    // template width of 200 gives lround(200 × 6.75 / 4) = 338 pixels.
    const qreal letters = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    baseUnitX_ = std::max<qreal>(1, letters / 52 * 9 / 8);
    // The height unit is the font height rounded up, at least 1. A vertical dialog unit is an
    // eighth of it, so with a unit of 16 a height of 14 units is 28 pixels.
    baseUnitY_ = std::max<qreal>(1, std::ceil(metrics.height()));
    window_->setFixedSize(unitsToPixelsX(template_.width), unitsToPixelsY(template_.height));

    QWidget* previous = nullptr;
    for (const ControlTemplate& spec : template_.controls) {
        auto control = std::make_unique<Control>();
        control->spec = spec;
        createWidget(*control);
        Control& c = *control;
        controls_.push_back(std::move(control));
        // With a repeated id the first control keeps it; later controls are still built and shown,
        // but find never reaches them.
        if (!byId_.contains(spec.id))
            byId_[spec.id] = &c;
        connectNotifications(c);
        // Tab order follows template order among widgets that take focus; labels, group boxes and
        // arrow pairs are skipped.
        if (c.widget->focusPolicy() != Qt::NoFocus) {
            if (previous)
                QWidget::setTabOrder(previous, c.widget);
            previous = c.widget;
        }
    }
    // Frames stay behind the controls they surround.
    for (const auto& c : controls_) {
        if (c->spec.kind == ControlKind::GroupBox)
            c->widget->lower();
    }
}

int QtDialogHost::unitsToPixelsX(int units) const {
    // Four horizontal units make one base unit here, against eight vertical units in
    // unitsToPixelsY.
    return static_cast<int>(std::lround(units * baseUnitX_ / 4));
}

int QtDialogHost::unitsToPixelsY(int units) const {
    return static_cast<int>(std::lround(units * baseUnitY_ / 8));
}

void QtDialogHost::createWidget(Control& c) {
    QWidget* parent = window_.get();
    const ControlTemplate& spec = c.spec;
    QWidget* w = nullptr;
    switch (spec.kind) {
    case ControlKind::Label: {
        auto* label = new QLabel(labelText(spec.text), parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        w = label;
        break;
    }
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit: {
        auto* edit = new QLineEdit(fromRecordText(spec.text), parent);
        edit->setReadOnly(spec.kind == ControlKind::ReadOnlyEdit);
        edit->setTextMargins(1, 0, 1, 0);
        w = edit;
        break;
    }
    case ControlKind::Button:
    case ControlKind::DefaultButton: {
        auto* button = new QPushButton(fromRecordText(spec.text), parent);
        button->setDefault(spec.kind == ControlKind::DefaultButton);
        w = button;
        break;
    }
    case ControlKind::CheckBox:
        w = new WholeRectButton<QCheckBox>(fromRecordText(spec.text), parent);
        break;
    case ControlKind::RadioButton: {
        // The procedure clears the other buttons of a group, as a Windows radio button's
        // procedure does.
        auto* radio = new WholeRectButton<QRadioButton>(fromRecordText(spec.text), parent);
        // With Qt's exclusivity off, the click handler in connectNotifications checks only the
        // clicked button.
        radio->setAutoExclusive(false);
        w = radio;
        break;
    }
    case ControlKind::ComboBox:
        w = new QComboBox(parent);
        break;
    case ControlKind::ListBox:
        w = new QListWidget(parent);
        break;
    case ControlKind::GroupBox: {
        auto* box = new QGroupBox(fromRecordText(spec.text), parent);
        box->setFocusPolicy(Qt::NoFocus);
        w = box;
        break;
    }
    case ControlKind::ListView: {
        auto* tree = new QTreeWidget(parent);
        tree->setRootIsDecorated(false);
        tree->setUniformRowHeights(true);
        tree->setAllColumnsShowFocus(true);
        const QStringList titles = columnTitles(spec.text);
        tree->setColumnCount(static_cast<int>(titles.size()));
        tree->setHeaderLabels(titles);
        tree->header()->setSectionsClickable(true);
        tree->header()->setStretchLastSection(false);
        w = tree;
        break;
    }
    case ControlKind::RowList: {
        auto* view = new QTreeView(parent);
        // The model is parented to the view so that it goes with it; c.rows keeps a plain pointer
        // for setRowSource and rowsChanged.
        c.rows = new RowModel(columnTitles(spec.text));
        c.rows->setParent(view);
        view->setModel(c.rows);
        view->setItemDelegate(new RowDelegate(*view, *c.rows));
        view->setRootIsDecorated(false);
        view->setIndentation(0);
        view->setUniformRowHeights(true);
        view->setAllColumnsShowFocus(true);
        view->setSelectionMode(QAbstractItemView::SingleSelection);
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        view->header()->setSectionsClickable(true);
        view->header()->setStretchLastSection(false);
        w = view;
        break;
    }
    case ControlKind::UpDown: {
        auto* arrows = new QWidget(parent);
        auto* layout = new QVBoxLayout(arrows);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
            auto* button = new QToolButton(arrows);
            button->setArrowType(arrow);
            button->setAutoRepeat(true);
            button->setFocusPolicy(Qt::NoFocus);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            layout->addWidget(button);
            // c is captured by reference; it lives in a unique_ptr, so its address stays fixed as
            // more controls are added. Auto-repeat makes a held arrow emit clicked again and
            // again, and each click steps once.
            QObject::connect(button, &QToolButton::clicked, arrows,
                             [this, &c, arrow] { stepUpDown(c, arrow == Qt::UpArrow ? 1 : -1); });
        }
        arrows->setFocusPolicy(Qt::NoFocus);
        w = arrows;
        break;
    }
    }
    c.widget = w;
    // Disabled controls are built and placed like the others and can be enabled later through
    // setEnabled.
    w->setEnabled(!spec.disabled);
    int height = unitsToPixelsY(spec.height);
    // A combo box's template height includes its drop-down list.
    if (spec.kind == ControlKind::ComboBox)
        height = std::min(height, w->sizeHint().height());
    w->setGeometry(unitsToPixelsX(spec.x), unitsToPixelsY(spec.y), unitsToPixelsX(spec.width),
                   height);
    if (spec.kind == ControlKind::ListView || spec.kind == ControlKind::RowList) {
        auto* view = static_cast<QTreeView*>(w);
        const int columns = view->header()->count();
        if (columns > 0) {
            // The columns start out equal: a 304-pixel view with 3 columns gets sections of 100
            // after 4 pixels are taken off.
            const int each = std::max(1, (w->width() - 4) / columns);
            for (int i = 0; i < columns; ++i)
                view->header()->resizeSection(i, each);
        }
    }
}

void QtDialogHost::connectNotifications(Control& c) {
    QWidget* w = c.widget;
    const int id = c.spec.id;
    // Every control is watched, so its focus, key and context-menu events reach the filter
    // whatever its kind.
    window_->watch(w, c);
    switch (c.spec.kind) {
    case ControlKind::Label:
    case ControlKind::GroupBox:
    case ControlKind::UpDown:
        break;
    case ControlKind::Edit:
    case ControlKind::ReadOnlyEdit:
        // textEdited fires only when the user types, not on setText, so text changed by the
        // program never notifies.
        QObject::connect(static_cast<QLineEdit*>(w), &QLineEdit::textEdited, w,
                         [this, id] { notify(id, Notification::TextChanged); });
        break;
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CheckBox:
        QObject::connect(static_cast<QAbstractButton*>(w), &QAbstractButton::clicked, w,
                         [this, id] { notify(id, Notification::Clicked); });
        break;
    case ControlKind::RadioButton: {
        auto* radio = static_cast<QRadioButton*>(w);
        // With exclusivity off, a click on a checked radio would uncheck it; checking it again
        // keeps it on before the procedure is told.
        QObject::connect(radio, &QAbstractButton::clicked, w, [this, id, radio] {
            radio->setChecked(true);
            notify(id, Notification::Clicked);
        });
        break;
    }
    case ControlKind::ComboBox:
        // activated fires only when the user chooses, not when the program changes the current
        // index.
        QObject::connect(static_cast<QComboBox*>(w), &QComboBox::activated, w, [this, id](int row) {
            notify(id, Notification::SelectionChanged, {.row = row});
        });
        break;
    case ControlKind::ListBox: {
        auto* list = static_cast<QListWidget*>(w);
        // currentRowChanged also fires for setCurrentRow and clear; when those come from the
        // host's setters, updating_ silences them.
        QObject::connect(list, &QListWidget::currentRowChanged, w, [this, id](int row) {
            notify(id, Notification::SelectionChanged, {.row = row});
        });
        QObject::connect(list, &QListWidget::itemDoubleClicked, w,
                         [this, id, list](QListWidgetItem* item) {
                             notify(id, Notification::DoubleClicked, {.row = list->row(item)});
                         });
        // The viewport is watched too, since a list's mouse and context-menu events arrive at its
        // viewport rather than at the list.
        window_->watch(list->viewport(), c);
        break;
    }
    case ControlKind::ListView:
    case ControlKind::RowList: {
        auto* view = static_cast<QTreeView*>(w);
        QObject::connect(view->selectionModel(), &QItemSelectionModel::currentRowChanged, w,
                         [this, id](const QModelIndex& current) {
                             notify(id, Notification::SelectionChanged, {.row = current.row()});
                         });
        QObject::connect(view, &QAbstractItemView::doubleClicked, w,
                         [this, id](const QModelIndex& index) {
                             notify(id, Notification::DoubleClicked, {.row = index.row()});
                         });
        QObject::connect(view->header(), &QHeaderView::sectionClicked, w, [this, id](int column) {
            notify(id, Notification::HeaderClicked, {.column = column});
        });
        window_->watch(view->viewport(), c);
        break;
    }
    }
}

void QtDialogHost::notify(int id, Notification notification, const NotificationDetail& detail) {
    // Notifications are dropped before open, after end, and while a host setter is changing a
    // control.
    if (ended_ || updating_ > 0 || !opened_)
        return;
    // The details are saved and restored around command, so a notification raised inside the
    // procedure's handling does not leave its details behind for the outer call.
    const NotificationDetail saved = detail_;
    detail_ = detail;
    proc_.command(*this, id, notification);
    detail_ = saved;
}

void QtDialogHost::stepUpDown(Control& c, int direction) {
    if (!c.widget->isEnabled())
        return;
    // Without a range the positions are the items: with three steps the range is 0..2 and up adds
    // 1. After setUpDownRange(id, 10, 0), up subtracts 1 within 0..10.
    int low = 0;
    int high = static_cast<int>(c.steps.size()) - 1;
    int step = direction;
    if (c.ranged) {
        low = c.rangeLow;
        high = c.rangeHigh;
        step = c.upIncreases ? direction : -direction;
    }
    // With no steps and no range, high is -1, below low, and the arrows do nothing.
    if (high < low)
        return;
    // From -1, where nothing is chosen yet, either arrow moves to the first position, 0.
    const int next = std::clamp(c.stepValue + step, low, high);
    // At either end the clamp gives back the same value, and nothing is reported.
    if (next == c.stepValue)
        return;
    c.stepValue = next;
    notify(c.spec.id, Notification::SelectionChanged, {.row = next});
}

void QtDialogHost::open() {
    if (opened_)
        return;
    opened_ = true;
    // opened_ is set first, so a second open does nothing. init runs with updating_ raised, so
    // controls it fills do not notify.
    ++updating_;
    proc_.init(*this);
    --updating_;
}

int QtDialogHost::exec() {
    open();
    // A procedure that ends the dialog during init gets its result back without the window ever
    // appearing.
    if (ended_)
        return result_;
    window_->setWindowModality(Qt::ApplicationModal);
    window_->exec();
    return result_;
}

void QtDialogHost::show() {
    open();
    if (ended_)
        return;
    window_->setWindowModality(Qt::NonModal);
    window_->show();
}

void QtDialogHost::showAsPage(QWidget* parent) {
    // The window becomes a child widget, and the fixed size from build is lifted so that the
    // parent can size it.
    window_->setParent(parent, Qt::Widget);
    window_->setMinimumSize(0, 0);
    window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    open();
    if (!ended_)
        window_->show();
}

int QtDialogHost::runBeside() {
    show();
    if (ended_)
        return result_;
    QEventLoop loop;
    // A local loop waits for the window to finish, so the call returns the result as exec does
    // while the dialog stays non-modal.
    QObject::connect(window_.get(), &QDialog::finished, &loop, &QEventLoop::quit);
    loop.exec();
    return result_;
}

void QtDialogHost::pressEscape() {
    // Esc goes through notify, so it reaches the procedure as a click on the Cancel id, without
    // details.
    if (!ended_ && opened_)
        notify(kIdCancel, Notification::Clicked);
}

void QtDialogHost::pressCloseBox() {
    // The close box calls the procedure's close directly rather than through notify, so updating_
    // does not hold it back.
    if (!ended_ && opened_)
        proc_.close(*this);
}

void QtDialogHost::end(int result) {
    if (ended_)
        return;
    ended_ = true;
    result_ = result;
    // done hides the window and emits finished, which ends exec or the loop in runBeside. result_
    // is set first, so both return it.
    window_->done(result);
    if (onEnded_)
        onEnded_();
}

QtDialogHost::Control* QtDialogHost::find(int id) {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

const QtDialogHost::Control* QtDialogHost::find(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

QWidget* QtDialogHost::widget(int id) const {
    const Control* c = find(id);
    return c ? c->widget : nullptr;
}

std::vector<QWidget*> QtDialogHost::widgets() const {
    std::vector<QWidget*> out;
    for (const auto& c : controls_)
        out.push_back(c->widget);
    return out;
}

std::string QtDialogHost::text(int id) const {
    const Control* c = find(id);
    if (!c)
        return {};
    QWidget* w = c->widget;
    // Widgets are tried as edit, label, button, group box and combo box; any other kind, such as a
    // list, gives its window title.
    if (auto* edit = qobject_cast<QLineEdit*>(w))
        return toRecordText(edit->text());
    if (auto* label = qobject_cast<QLabel*>(w))
        return toRecordText(label->text());
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return toRecordText(button->text());
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return toRecordText(box->title());
    if (auto* combo = qobject_cast<QComboBox*>(w))
        return toRecordText(combo->currentText());
    return toRecordText(w->windowTitle());
}

void QtDialogHost::setText(int id, std::string_view text) {
    Control* c = find(id);
    if (!c)
        return;
    ++updating_;
    const QString value = fromRecordText(text);
    QWidget* w = c->widget;
    if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setText(value);
        // Moving the cursor to the start shows the beginning of long text in a narrow edit.
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        // Labels go through labelText again, so their mnemonic marks are removed as at build time.
        label->setText(labelText(std::string(text)));
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->setText(value);
    } else if (auto* box = qobject_cast<QGroupBox*>(w)) {
        box->setTitle(value);
    } else {
        // Controls without text of their own keep the string as their window title, which text
        // reads back.
        w->setWindowTitle(value);
    }
    --updating_;
}

bool QtDialogHost::checked(int id) const {
    const Control* c = find(id);
    auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr;
    // Controls that are not buttons report unchecked.
    return button && button->isChecked();
}

void QtDialogHost::setChecked(int id, bool checked) {
    Control* c = find(id);
    if (auto* button = c ? qobject_cast<QAbstractButton*>(c->widget) : nullptr) {
        ++updating_;
        // Checking one radio does not clear the others of its group; the procedure must do that.
        button->setChecked(checked);
        --updating_;
    }
}

bool QtDialogHost::enabled(int id) const {
    const Control* c = find(id);
    return c && c->widget->isEnabled();
}

void QtDialogHost::setEnabled(int id, bool enabled) {
    if (Control* c = find(id))
        c->widget->setEnabled(enabled);
}

void QtDialogHost::clearItems(int id) {
    Control* c = find(id);
    if (!c)
        return;
    ++updating_;
    c->itemData.clear();
    // Row lists are not cleared here; their rows follow setRowSource and rowsChanged.
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        combo->clear();
    else if (auto* list = qobject_cast<QListWidget*>(c->widget))
        list->clear();
    else if (auto* tree = qobject_cast<QTreeWidget*>(c->widget))
        tree->clear();
    else if (c->spec.kind == ControlKind::UpDown) {
        c->steps.clear();
        c->stepValue = -1;
    }
    --updating_;
}

void QtDialogHost::addItem(int id, std::string_view text) {
    Control* c = find(id);
    if (!c)
        return;
    ++updating_;
    const QString value = fromRecordText(text);
    if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->addItem(value);
        // A drop-down list starts with nothing chosen.
        if (combo->count() == 1)
            combo->setCurrentIndex(-1);
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        list->addItem(value);
    } else if (auto* tree = qobject_cast<QTreeWidget*>(c->widget)) {
        // The item text holds its cells separated by tabs. Cells after the first are
        // right-aligned, as the header titles are.
        auto* item = new QTreeWidgetItem(value.split(u'\t'));
        for (int col = 1; col < item->columnCount(); ++col)
            item->setTextAlignment(col, Qt::AlignRight | Qt::AlignVCenter);
        tree->addTopLevelItem(item);
    } else if (c->spec.kind == ControlKind::UpDown) {
        c->steps.emplace_back(text);
    }
    // Every added item gets data 0, which keeps itemData lined up with the items by index.
    c->itemData.push_back(0);
    --updating_;
}

int QtDialogHost::itemCount(int id) const {
    const Control* c = find(id);
    if (!c)
        return 0;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return combo->count();
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        return list->count();
    if (auto* tree = qobject_cast<QTreeWidget*>(c->widget))
        return tree->topLevelItemCount();
    if (c->rows)
        return c->rows->rowCount();
    // Up-down controls count their steps; other kinds end here with an empty step list and report
    // 0.
    return static_cast<int>(c->steps.size());
}

std::string QtDialogHost::itemText(int id, int index) const {
    const Control* c = find(id);
    if (!c || index < 0 || index >= itemCount(id))
        return {};
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return toRecordText(combo->itemText(index));
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        return toRecordText(list->item(index)->text());
    if (auto* tree = qobject_cast<QTreeWidget*>(c->widget)) {
        const QTreeWidgetItem* item = tree->topLevelItem(index);
        QStringList cells;
        for (int col = 0; col < item->columnCount(); ++col)
            cells << item->text(col);
        // The cells are joined with tabs, the same form addItem takes.
        return toRecordText(cells.join(u'\t'));
    }
    if (c->spec.kind == ControlKind::UpDown)
        return c->steps[static_cast<std::size_t>(index)];
    return {};
}

int QtDialogHost::selection(int id) const {
    const Control* c = find(id);
    if (!c)
        return -1;
    if (auto* combo = qobject_cast<QComboBox*>(c->widget))
        return combo->currentIndex();
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        return list->currentItem() && list->currentItem()->isSelected() ? list->currentRow() : -1;
    if (auto* view = qobject_cast<QTreeView*>(c->widget)) {
        const QModelIndex current = view->selectionModel()->currentIndex();
        // A view reports its current row only while that row is also selected, since clear can
        // leave no selected row.
        return current.isValid() && view->selectionModel()->isRowSelected(current.row(), {})
                   ? current.row()
                   : -1;
    }
    // Up-down controls give their position or value; controls with no selection keep stepValue at
    // -1.
    return c->stepValue;
}

void QtDialogHost::setSelection(int id, int index) {
    Control* c = find(id);
    if (!c)
        return;
    ++updating_;
    // An index out of range clears the choice, so -1 empties a combo or list. A ranged up-down
    // clamps the index instead.
    const bool valid = index >= 0 && index < itemCount(id);
    if (auto* combo = qobject_cast<QComboBox*>(c->widget)) {
        combo->setCurrentIndex(valid ? index : -1);
    } else if (auto* list = qobject_cast<QListWidget*>(c->widget)) {
        if (valid)
            list->setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
        else
            list->clearSelection();
    } else if (auto* view = qobject_cast<QTreeView*>(c->widget)) {
        QItemSelectionModel& model = *view->selectionModel();
        if (valid)
            model.setCurrentIndex(view->model()->index(index, 0),
                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            model.clear();
        view->viewport()->update();
    } else if (c->spec.kind == ControlKind::UpDown) {
        if (c->ranged)
            c->stepValue = std::clamp(index, c->rangeLow, c->rangeHigh);
        else
            c->stepValue = valid ? index : -1;
    }
    --updating_;
}

void QtDialogHost::setItemData(int id, int index, std::int64_t data) {
    Control* c = find(id);
    // Item data writes out of range are ignored, and reads out of range give 0.
    if (c && index >= 0 && index < static_cast<int>(c->itemData.size()))
        c->itemData[static_cast<std::size_t>(index)] = data;
}

std::int64_t QtDialogHost::itemData(int id, int index) const {
    const Control* c = find(id);
    if (!c || index < 0 || index >= static_cast<int>(c->itemData.size()))
        return 0;
    return c->itemData[static_cast<std::size_t>(index)];
}

void QtDialogHost::setFocus(int id) {
    if (Control* c = find(id)) {
        c->widget->setFocus(Qt::OtherFocusReason);
        // The whole text of an edit is selected, so typing replaces it.
        if (auto* edit = qobject_cast<QLineEdit*>(c->widget))
            edit->selectAll();
    }
}

void QtDialogHost::bringToFront() {
    // bringToFront shows the window first, so it also works on a hidden window.
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void QtDialogHost::setTitle(std::string_view title) {
    window_->setWindowTitle(fromRecordText(title));
}

void QtDialogHost::setVisible(int id, bool visible) {
    if (Control* c = find(id))
        c->widget->setVisible(visible);
}

bool QtDialogHost::visible(int id) const {
    const Control* c = find(id);
    // isHidden is used rather than isVisible, so a control not set hidden reports true even before
    // the dialog is shown.
    return c && !c->widget->isHidden();
}

void QtDialogHost::setBounds(int id, const Rect& pixels) {
    if (Control* c = find(id))
        c->widget->setGeometry(pixels.left, pixels.top, pixels.width(), pixels.height());
}

Rect QtDialogHost::bounds(int id) const {
    const Control* c = find(id);
    if (!c)
        return {};
    const QRect g = c->widget->geometry();
    // Rect is built from its left, top, right and bottom edges, so the width and height are added
    // back to the corner.
    return {g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
}

void QtDialogHost::setColumnWidths(int id, std::span<const int> pixels) {
    Control* c = find(id);
    auto* view = c ? qobject_cast<QTreeView*>(c->widget) : nullptr;
    if (!view)
        return;
    // Widths beyond the column count, and columns beyond the widths given, are left alone.
    const int columns = std::min(view->header()->count(), static_cast<int>(pixels.size()));
    for (int i = 0; i < columns; ++i)
        view->header()->resizeSection(i, pixels[static_cast<std::size_t>(i)]);
}

void QtDialogHost::scrollRowIntoView(int id, int row) {
    Control* c = find(id);
    if (!c || row < 0 || row >= itemCount(id))
        return;
    if (auto* list = qobject_cast<QListWidget*>(c->widget))
        list->scrollToItem(list->item(row), QAbstractItemView::EnsureVisible);
    else if (auto* view = qobject_cast<QTreeView*>(c->widget))
        view->scrollTo(view->model()->index(row, 0), QAbstractItemView::EnsureVisible);
}

void QtDialogHost::setRowSource(int id, const RowSource* rows) {
    Control* c = find(id);
    if (!c || !c->rows)
        return;
    ++updating_;
    c->rows->setSource(rows);
    --updating_;
}

void QtDialogHost::rowsChanged(int id) {
    Control* c = find(id);
    if (!c || !c->rows)
        return;
    auto* view = static_cast<QTreeView*>(c->widget);
    // The selection and the top visible row are read before the reset, which loses both. They are
    // restored when those rows still exist, so row 12 selected with row 5 at the top stays that
    // way after the source grows.
    const int kept = selection(id);
    const int top = view->indexAt(QPoint(0, 0)).row();
    ++updating_;
    c->rows->reset();
    if (kept >= 0 && kept < c->rows->rowCount())
        setSelection(id, kept);
    if (top >= 0 && top < c->rows->rowCount())
        view->scrollTo(c->rows->index(top, 0), QAbstractItemView::PositionAtTop);
    --updating_;
}

void QtDialogHost::setUpDownRange(int id, int bottom, int top) {
    Control* c = find(id);
    if (!c)
        return;
    // Setting a range switches the control from its step list to values. A stepValue of -1 is
    // clamped into the range, so setUpDownRange(id, 0, 10) starts at 0.
    c->ranged = true;
    c->rangeLow = std::min(bottom, top);
    c->rangeHigh = std::max(bottom, top);
    c->upIncreases = top >= bottom;
    c->stepValue = std::clamp(c->stepValue, c->rangeLow, c->rangeHigh);
}

} // namespace velmora::qt
