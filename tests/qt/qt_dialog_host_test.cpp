// Dialog templates as real Qt windows: the widgets the builder makes and the notifications
// a user's actions send the procedure.

#include <map>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "editing/event_dialogs.h"
#include "qt/qt_dialog_host.h"

namespace velmora::qt {
namespace {

// One notification as the procedure heard it, with the detail fields read at that moment.
struct Heard {
    int id;
    Notification notification;
    NotificationDetail detail;
    // Only row, column and key of the detail are compared, so other detail fields may differ
    // without failing a check.
    bool operator==(const Heard& o) const {
        return id == o.id && notification == o.notification && detail.row == o.detail.row &&
               detail.column == o.detail.column && detail.key == o.detail.key;
    }
};

// Lets gtest print a Heard in failure messages, with the notification shown as its integer value.
std::ostream& operator<<(std::ostream& out, const Heard& h) {
    return out << "{id " << h.id << ", notification " << static_cast<int>(h.notification)
               << ", row " << h.detail.row << ", column " << h.detail.column << ", key "
               << h.detail.key << '}';
}

// Records what it hears; OK and Cancel end the dialog with their id.
class RecordingProc final : public DialogProc {
public:
    // Every command, in the order received.
    std::vector<Heard> heard;
    // Counts close calls, which come from the window's close box.
    int closes = 0;
    // When false, OK and Cancel are still recorded but no longer end the dialog.
    bool endOnButtons = true;
    // Run from init to fill lists and set values before the tests look at the dialog.
    std::function<void(Controls&)> onInit;

    void init(Controls& dialog) override {
        if (onInit)
            onInit(dialog);
    }
    void command(Controls& dialog, int id, Notification notification) override {
        // detail() is read during the command, so each entry holds the row, column or key of that
        // notification.
        heard.push_back({id, notification, dialog.detail()});
        if (endOnButtons && (id == kIdOk || id == kIdCancel))
            dialog.end(id);
    }
    // Only counts; it does not end the dialog, so the window stays open.
    void close(Controls&) override { ++closes; }
};

// Checks that a widget is the Qt class the host uses for a given control kind.
bool hasKind(const QWidget* w, ControlKind kind) {
    switch (kind) {
    case ControlKind::Label:
        return qobject_cast<const QLabel*>(w) != nullptr;
    case ControlKind::Edit:
        // Edit and ReadOnlyEdit are both QLineEdit, told apart by the read-only flag.
        return qobject_cast<const QLineEdit*>(w) && !static_cast<const QLineEdit*>(w)->isReadOnly();
    case ControlKind::ReadOnlyEdit:
        return qobject_cast<const QLineEdit*>(w) && static_cast<const QLineEdit*>(w)->isReadOnly();
    case ControlKind::Button:
        // Button and DefaultButton are both QPushButton, told apart by isDefault.
        return qobject_cast<const QPushButton*>(w) &&
               !static_cast<const QPushButton*>(w)->isDefault();
    case ControlKind::DefaultButton:
        return qobject_cast<const QPushButton*>(w) &&
               static_cast<const QPushButton*>(w)->isDefault();
    case ControlKind::CheckBox:
        return qobject_cast<const QCheckBox*>(w) != nullptr;
    case ControlKind::RadioButton:
        return qobject_cast<const QRadioButton*>(w) != nullptr;
    case ControlKind::ComboBox:
        return qobject_cast<const QComboBox*>(w) != nullptr;
    case ControlKind::ListBox:
        return qobject_cast<const QListWidget*>(w) != nullptr;
    case ControlKind::GroupBox:
        return qobject_cast<const QGroupBox*>(w) != nullptr;
    case ControlKind::ListView:
        // A ListView is a QTreeWidget.
        return qobject_cast<const QTreeWidget*>(w) != nullptr;
    case ControlKind::RowList:
        // QTreeWidget derives from QTreeView, so a RowList must be a QTreeView that is not also a
        // QTreeWidget.
        return qobject_cast<const QTreeView*>(w) && !qobject_cast<const QTreeWidget*>(w);
    case ControlKind::UpDown:
        // An up-down control is recognised by its two tool-button children, whatever its own
        // class.
        return w->findChildren<QToolButton*>().size() == 2;
    }
    // Reached only for a kind value outside the enum.
    return false;
}

// Returns the text a label, button or group box shows, and an empty string for any other widget.
QString shownText(const QWidget* w) {
    if (auto* label = qobject_cast<const QLabel*>(w))
        return label->text();
    // Check boxes and radio buttons are also QAbstractButtons, so they take this branch.
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->text();
    if (auto* box = qobject_cast<const QGroupBox*>(w))
        return box->title();
    return {};
}

TEST(QtDialogHost, BuildsOneWidgetPerControlWithItsKindTextAndState) {
    // mortgageTemplate supplies a full real dialog to build.
    const DialogTemplate& dialog = mortgageTemplate();
    RecordingProc proc;
    QtDialogHost host(dialog, proc);
    host.show();
    // widgets() holds one widget per template control in template order, so index i matches
    // controls[i].
    const std::vector<QWidget*> widgets = host.widgets();
    ASSERT_EQ(widgets.size(), dialog.controls.size());
    const QRect inside = host.window().rect();
    for (std::size_t i = 0; i < widgets.size(); ++i) {
        const ControlTemplate& c = dialog.controls[i];
        SCOPED_TRACE(::testing::Message()
                     << "control " << i << " id " << c.id << " \"" << c.text << '"');
        const QWidget* w = widgets[i];
        EXPECT_EQ(w->parentWidget(), &host.window());
        EXPECT_TRUE(hasKind(w, c.kind));
        EXPECT_EQ(w->isEnabled(), !c.disabled);
        // Every control must lie fully inside the window's rectangle.
        EXPECT_TRUE(inside.contains(w->geometry())) << "outside the window";
        if (c.kind == ControlKind::Label) {
            // A label shows its text with the & marks removed; for example, "&Age" would show as
            // "Age".
            EXPECT_EQ(shownText(w), QString::fromStdString(c.text).remove(u'&'));
        } else if (c.kind == ControlKind::Button || c.kind == ControlKind::DefaultButton ||
                   c.kind == ControlKind::CheckBox || c.kind == ControlKind::GroupBox) {
            // Buttons, check boxes and group boxes keep the & in their text, where Qt reads it as
            // a shortcut mark.
            EXPECT_EQ(shownText(w), QString::fromStdString(c.text));
        }
        // Positions are the template's dialog units passed through the host's conversion, which
        // scales with the font.
        EXPECT_EQ(w->x(), host.unitsToPixelsX(c.x));
        EXPECT_EQ(w->y(), host.unitsToPixelsY(c.y));
    }
    // The dialog is ended before the host goes out of scope.
    host.end(kIdCancel);
}

TEST(QtDialogHost, DialogUnitsFollowTheFont) {
    const DialogTemplate& dialog = withdrawalTemplate();
    RecordingProc small, large;
    // The application font is saved so it can be restored right after the second host is built.
    const QFont original = QApplication::font();
    QtDialogHost normal(dialog, small);
    QFont font = original;
    font.setPointSizeF(font.pointSizeF() * 2);
    QApplication::setFont(font);
    // The host is built while the font is doubled; the comparison after the font is restored shows
    // its size was fixed at construction.
    QtDialogHost doubled(dialog, large);
    // Restored at once, so later tests see the normal font.
    QApplication::setFont(original);
    // Doubling the font must give more than 1.5 times the width and height, leaving room for
    // rounding.
    EXPECT_GT(doubled.window().width(), normal.window().width() * 3 / 2);
    EXPECT_GT(doubled.window().height(), normal.window().height() * 3 / 2);
}

TEST(QtDialogHost, TabOrderFollowsTheTemplate) {
    const DialogTemplate& dialog = withdrawalTemplate();
    RecordingProc proc;
    QtDialogHost host(dialog, proc);
    std::vector<QWidget*> focusable;
    // Only widgets that take Tab focus count; labels and similar controls are left out.
    for (QWidget* w : host.widgets()) {
        if (w->focusPolicy() & Qt::TabFocus)
            focusable.push_back(w);
    }
    // At least six tab stops, so the order check covers more than a trivial case.
    ASSERT_GT(focusable.size(), 5u);
    for (std::size_t i = 0; i + 1 < focusable.size(); ++i) {
        // nextInFocusChain walks Qt's focus chain, the order Tab follows.
        QWidget* next = focusable[i]->nextInFocusChain();
        // Skip static texts and the inner widgets of a control (a list's viewport).
        while (next && std::find(focusable.begin(), focusable.end(), next) == focusable.end())
            next = next->nextInFocusChain();
        EXPECT_EQ(next, focusable[i + 1]) << "after control " << i;
    }
}

TEST(QtDialogHost, OkEscapeReturnAndTheCloseBoxReachTheProcedure) {
    const DialogTemplate& dialog = withdrawalTemplate();
    {
        RecordingProc proc;
        QtDialogHost host(dialog, proc);
        host.show();
        QTest::mouseClick(host.widget(kIdOk), Qt::LeftButton);
        // OK is reported once, as a Clicked command from kIdOk. RecordingProc's end then leaves
        // the dialog ended with result kIdOk and its window hidden.
        EXPECT_EQ(proc.heard, (std::vector<Heard>{{kIdOk, Notification::Clicked, {}}}));
        EXPECT_TRUE(host.ended());
        EXPECT_EQ(host.result(), kIdOk);
        EXPECT_FALSE(host.window().isVisible());
    }
    {
        RecordingProc proc;
        QtDialogHost host(dialog, proc);
        host.show();
        // Escape in a field reaches the procedure as a click on kIdCancel, not as a key.
        QTest::keyClick(host.widget(kStartAgeField), Qt::Key_Escape);
        EXPECT_EQ(proc.heard, (std::vector<Heard>{{kIdCancel, Notification::Clicked, {}}}));
        EXPECT_EQ(host.result(), kIdCancel);
    }
    {
        // Return in a field presses the default button.
        RecordingProc proc;
        QtDialogHost host(dialog, proc);
        host.show();
        host.widget(kStartAgeField)->setFocus();
        // The field gets focus first so Return goes to it, and the field passes it on to the
        // default OK button.
        QTest::keyClick(host.widget(kStartAgeField), Qt::Key_Return);
        EXPECT_EQ(proc.heard, (std::vector<Heard>{{kIdOk, Notification::Clicked, {}}}));
    }
    {
        RecordingProc proc;
        QtDialogHost host(dialog, proc);
        host.show();
        // The close box calls close() rather than sending a Cancel command.
        host.window().close();
        EXPECT_EQ(proc.closes, 1);
        EXPECT_TRUE(proc.heard.empty());
        // The procedure did not end it: the window stays.
        EXPECT_TRUE(host.window().isVisible());
        EXPECT_FALSE(host.ended());
        // The dialog is ended by hand, since the procedure did not end it.
        host.end(kIdCancel);
    }
}

// A small dialog with one control of each interactive kind.
DialogTemplate everyKindTemplate() {
    // Sizes and positions are in dialog units, converted by the host.
    DialogTemplate t;
    t.name = "kinds";
    t.title = "Kinds";
    t.width = 300;
    t.height = 200;
    // Each control is added as id, kind, text, x, y, width and height.
    auto add = [&t](int id, ControlKind kind, std::string text, int x, int y, int w, int h) {
        t.controls.push_back({id, kind, std::move(text), x, y, w, h});
    };
    add(10, ControlKind::Edit, "", 4, 4, 80, 12);
    add(11, ControlKind::Edit, "", 4, 20, 80, 12);
    add(12, ControlKind::CheckBox, "&Check", 4, 36, 80, 10);
    add(13, ControlKind::ListBox, "", 4, 50, 80, 60);
    add(14, ControlKind::ComboBox, "", 100, 4, 80, 60);
    // The tab in the text splits it into two column headers.
    add(15, ControlKind::ListView, "Name\tAmount", 100, 50, 150, 60);
    add(16, ControlKind::Edit, "", 100, 120, 30, 12);
    // The up-down sits right beside edit 16.
    add(17, ControlKind::UpDown, "", 131, 120, 10, 12);
    add(18, ControlKind::RadioButton, "One", 4, 120, 40, 10);
    add(19, ControlKind::RadioButton, "Two", 4, 132, 40, 10);
    // OK is the dialog's only button and its default.
    add(kIdOk, ControlKind::DefaultButton, "OK", 200, 180, 40, 14);
    return t;
}

// Built on everyKindTemplate, with starting values set by RecordingProc's onInit.
class NotificationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigned before host.show(): the host is already built as a member, and the tests expect
        // these values, so init runs no earlier than show.
        proc.onInit = [](Controls& d) {
            for (const char* item : {"alpha", "beta", "gamma"}) {
                d.addItem(13, item);
                d.addItem(14, item);
            }
            // The tab splits each list-view item into its Name and Amount columns.
            d.addItem(15, "Savings\t1,000");
            d.addItem(15, "Caf\xE9\t2,000");
            // Attaches 4711 to row 1 of the list box.
            d.setItemData(13, 1, 4711);
            d.setSelection(13, 0);
            d.setText(10, "start");
            d.setChecked(18, true);
            // The up-down ranges from 1 to 5 and starts at 2.
            d.setUpDownRange(17, 1, 5);
            d.setSelection(17, 2);
        };
        host.show();
        // Making the window active lets setFocus calls give real keyboard focus, which the
        // focus-lost and key checks need.
        QApplication::setActiveWindow(&host.window());
    }
    void TearDown() override {
        // Ends the dialog unless a test already did.
        if (!host.ended())
            host.end(kIdCancel);
    }

    // Declared before host, which is built from these members in declaration order.
    DialogTemplate dialog = everyKindTemplate();
    RecordingProc proc;
    QtDialogHost host{dialog, proc};
};

TEST_F(NotificationTest, WhatTheProcedureSetsIsShownAndNotReported) {
    // Values the procedure sets in init are not echoed back as notifications.
    EXPECT_TRUE(proc.heard.empty());
    EXPECT_EQ(host.text(10), "start");
    EXPECT_EQ(host.selection(13), 0);
    EXPECT_EQ(host.itemData(13, 1), 4711);
    // A row past the end, here 9 of 3, reads data 0.
    EXPECT_EQ(host.itemData(13, 9), 0);
    EXPECT_EQ(host.selection(14), -1); // a drop-down starts with nothing chosen
    EXPECT_EQ(host.itemCount(15), 2);
    // itemText returns the item as set, tab and byte \xE9 included. The widget shows only the
    // first column, as the accented text below.
    EXPECT_EQ(host.itemText(15, 1), "Caf\xE9\t2,000");
    EXPECT_EQ(static_cast<QTreeWidget*>(host.widget(15))->topLevelItem(1)->text(0),
              QStringLiteral(u"Café"));
    EXPECT_TRUE(host.checked(18));
    EXPECT_EQ(host.selection(17), 2);
}

TEST_F(NotificationTest, TypingClickingAndChoosingReachTheProcedure) {
    auto* edit = static_cast<QLineEdit*>(host.widget(10));
    edit->setFocus();
    // Moves the cursor to the end, so typing x appends to "start".
    edit->end(false);
    QTest::keyClicks(edit, "x");
    ASSERT_FALSE(proc.heard.empty());
    // The latest notification is TextChanged from field 10, with an empty detail.
    EXPECT_EQ(proc.heard.back(), (Heard{10, Notification::TextChanged, {}}));
    // A tab-focus move to field 11 sends FocusLost for field 10.
    host.widget(11)->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(proc.heard.back(), (Heard{10, Notification::FocusLost, {}}));
    EXPECT_EQ(host.text(10), "startx");

    proc.heard.clear();
    // Moving focus to the check box may send notifications of its own, so the list is cleared
    // again afterwards.
    host.widget(12)->setFocus();
    proc.heard.clear();
    // The click lands 5 pixels from the left edge, halfway down.
    QTest::mouseClick(host.widget(12), Qt::LeftButton, {},
                      QPoint(5, host.widget(12)->height() / 2));
    EXPECT_EQ(proc.heard, (std::vector<Heard>{{12, Notification::Clicked, {}}}));
    EXPECT_TRUE(host.checked(12));

    proc.heard.clear();
    auto* list = static_cast<QListWidget*>(host.widget(13));
    // Row 2 is clicked at its centre on the viewport, which is where the list takes mouse input.
    const QRect second = list->visualItemRect(list->item(2));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    // A click gives exactly one SelectionChanged, with the row in detail.row.
    ASSERT_EQ(proc.heard.size(), 1u);
    EXPECT_EQ(proc.heard[0], (Heard{13, Notification::SelectionChanged, {.row = 2}}));
    EXPECT_EQ(host.selection(13), 2);
    // A double click on the same row ends with DoubleClicked for row 2.
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(proc.heard.back(), (Heard{13, Notification::DoubleClicked, {.row = 2}}));

    proc.heard.clear();
    auto* combo = static_cast<QComboBox*>(host.widget(14));
    combo->setFocus();
    // Down on the focused drop-down picks an item, and the reported row must match the new
    // selection.
    QTest::keyClick(combo, Qt::Key_Down);
    ASSERT_FALSE(proc.heard.empty());
    EXPECT_EQ(proc.heard.back().id, 14);
    EXPECT_EQ(proc.heard.back().notification, Notification::SelectionChanged);
    EXPECT_EQ(host.selection(14), proc.heard.back().detail.row);

    // A radio button is checked by its click; the procedure clears the others.
    proc.heard.clear();
    QTest::mouseClick(host.widget(19), Qt::LeftButton, {},
                      QPoint(5, host.widget(19)->height() / 2));
    EXPECT_EQ(proc.heard, (std::vector<Heard>{{19, Notification::Clicked, {}}}));
    // RecordingProc clears nothing, so 18 is still checked beside 19.
    EXPECT_TRUE(host.checked(19));
    EXPECT_TRUE(host.checked(18));
}

TEST_F(NotificationTest, ListHeaderKeysAndArrows) {
    auto* view = static_cast<QTreeWidget*>(host.widget(15));
    QHeaderView* header = view->header();
    // Clicks 5 pixels into the second column's header.
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    ASSERT_FALSE(proc.heard.empty());
    // A header click gives HeaderClicked with the column index in detail.column, here 1.
    EXPECT_EQ(proc.heard.back(), (Heard{15, Notification::HeaderClicked, {.column = 1}}));

    view->setFocus();
    QTest::keyClick(view, Qt::Key_Delete);
    // Delete arrives as kKeyDelete in detail.key.
    EXPECT_EQ(proc.heard.back(), (Heard{15, Notification::KeyPressed, {.key = kKeyDelete}}));
    QTest::keyClick(view, Qt::Key_L);
    // A letter arrives as its upper-case character code, 'L'.
    EXPECT_EQ(proc.heard.back(), (Heard{15, Notification::KeyPressed, {.key = 'L'}}));

    proc.heard.clear();
    // The two arrows are told apart by arrow type, not by their order among the children.
    const QList<QToolButton*> arrows = host.widget(17)->findChildren<QToolButton*>();
    ASSERT_EQ(arrows.size(), 2);
    QToolButton* up = arrows[0]->arrowType() == Qt::UpArrow ? arrows[0] : arrows[1];
    QToolButton* down = up == arrows[0] ? arrows[1] : arrows[0];
    QTest::mouseClick(up, Qt::LeftButton);
    // From 2, one click up gives 3, reported as SelectionChanged with row 3.
    EXPECT_EQ(proc.heard, (std::vector<Heard>{{17, Notification::SelectionChanged, {.row = 3}}}));
    EXPECT_EQ(host.selection(17), 3);
    // Six clicks down from 3 would pass below 1, but the value stops at 1.
    for (int i = 0; i < 6; ++i)
        QTest::mouseClick(down, Qt::LeftButton);
    EXPECT_EQ(host.selection(17), 1); // the range's end
}

// Rows as the core would describe them: row 1 is a red row on a band, row 2 a text row.
class ColouredRows final : public RowSource {
public:
    // count_ is the number of rows; each row is described only when asked for.
    explicit ColouredRows(int count) : count_(count) {}
    // Counts describeRow calls; it is mutable because describeRow is const.
    mutable int described = 0;

    int rowCount() const override { return count_; }
    // Builds one row's look each time it is asked, so the number of calls shows how many rows the
    // view paints.
    void describeRow(int row, bool selected, RowLook& look) const override {
        ++described;
        text_ = "row " + std::to_string(row);
        // Row 2 is the only row not drawn as a table row.
        look.tableRow = row != 2;
        look.ruled = row == 1;
        look.fill = row == 1 ? Rgb{200, 230, 255} : Rgb{255, 255, 255};
        // Selection overrides the fill with (0, 0, 128), whatever the row.
        if (selected)
            look.fill = Rgb{0, 0, 128};
        look.textColor = row == 1 ? Rgb{255, 0, 0} : Rgb{0, 0, 0};
        look.ruleColor = Rgb{0, 128, 0};
        // Two cells: a wide fixed text on the left and the row's number on the right.
        look.cellCount = 2;
        look.cells[0] = {"WWWWWWWW", CellAlign::Left};
        look.cells[1] = {text_, CellAlign::Right};
    }

private:
    int count_;
    // Holds the latest row's text; it is mutable so the const describeRow can set it.
    mutable std::string text_;
};

struct RowListFixture {
    DialogTemplate dialog;
    RecordingProc proc;
    std::unique_ptr<QtDialogHost> host;

    // onInit captures rows by reference, so the row source must outlive the fixture.
    explicit RowListFixture(const RowSource& rows) {
        dialog.name = "rows";
        dialog.title = "Rows";
        dialog.width = 300;
        dialog.height = 200;
        // One row list covers the whole 300 by 200 dialog, with two column headers.
        dialog.controls.push_back({20, ControlKind::RowList, "Name\tValue", 0, 0, 300, 200});
        proc.onInit = [&rows](Controls& d) {
            d.setRowSource(20, &rows);
            const int widths[] = {150, 200};
            // The first column's width of 150 is the span the red-text count and the fill checks
            // look in.
            d.setColumnWidths(20, widths);
        };
        host = std::make_unique<QtDialogHost>(dialog, proc);
        host->show();
    }
    // Ends the dialog before the host is destroyed.
    ~RowListFixture() { host->end(kIdCancel); }
    QTreeView& view() { return *static_cast<QTreeView*>(host->widget(20)); }
};

TEST(QtRowList, PaintsTheFillAndTextColourTheCoreDescribes) {
    ColouredRows rows(5);
    RowListFixture f(rows);
    QTreeView& view = f.view();
    // The model's row count comes from the row source.
    EXPECT_EQ(view.model()->rowCount(), 5);
    const QImage image = view.viewport()->grab().toImage();
    const QRect banded = view.visualRect(view.model()->index(1, 0));
    ASSERT_TRUE(banded.isValid());
    // Past the cells' text, the row shows its fill.
    EXPECT_EQ(image.pixelColor(banded.left() + 140, banded.center().y()), QColor(200, 230, 255));
    const QRect plain = view.visualRect(view.model()->index(0, 0));
    EXPECT_EQ(image.pixelColor(plain.left() + 140, plain.center().y()), QColor(Qt::white));
    // The red text of row 1 is in its first cell; row 0 has none.
    auto countRed = [&image](QRect r) {
        int red = 0;
        // The first 150 pixels of a row cover its first cell.
        for (int x = r.left(); x < r.left() + 150; ++x)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                // A pixel counts as red text when its red is high and its green and blue are low.
                const QColor c = image.pixelColor(x, y);
                red += c.red() > 180 && c.green() < 120 && c.blue() < 120;
            }
        return red;
    };
    EXPECT_GT(countRed(banded), 10);
    EXPECT_EQ(countRed(plain), 0);
    // The ruled row has its rule at the top, in the rule colour rather than the text's.
    EXPECT_EQ(image.pixelColor(banded.left() + 140, banded.top()), QColor(0, 128, 0));
}

TEST(QtRowList, AsksOnlyForTheRowsItPaintsAndSelectsByRow) {
    ColouredRows rows(100000);
    RowListFixture f(rows);
    // Grabbing paints the viewport once; with 100000 rows, fewer than 200 descriptions show that
    // only the visible rows were asked for.
    f.view().viewport()->grab();
    EXPECT_LT(rows.described, 200);
    EXPECT_GT(rows.described, 0);

    // setSelection from the host's side selects row 3 without sending SelectionChanged to the
    // procedure.
    f.host->setSelection(20, 3);
    EXPECT_EQ(f.host->selection(20), 3);
    EXPECT_TRUE(f.proc.heard.empty());
    const QImage image = f.view().viewport()->grab().toImage();
    const QRect third = f.view().visualRect(f.view().model()->index(3, 0));
    // The selected row paints with the selection fill, (0, 0, 128).
    EXPECT_EQ(image.pixelColor(third.left() + 140, third.center().y()), QColor(0, 0, 128));

    // scrollRowIntoView brings row 5000 into the visible viewport.
    f.host->scrollRowIntoView(20, 5000);
    EXPECT_TRUE(f.view().viewport()->rect().intersects(
        f.view().visualRect(f.view().model()->index(5000, 0))));

    const QRect fourth = f.view().visualRect(f.view().model()->index(5001, 0));
    QTest::mouseClick(f.view().viewport(), Qt::LeftButton, {}, fourth.center());
    ASSERT_FALSE(f.proc.heard.empty());
    // A mouse click on row 5001 is reported with that row number, far beyond the first screen of
    // rows.
    EXPECT_EQ(f.proc.heard.back(), (Heard{20, Notification::SelectionChanged, {.row = 5001}}));
}

} // namespace
} // namespace velmora::qt
