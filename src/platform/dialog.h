#pragma once
// A dialog as data (its template) plus a procedure that reacts to its controls. The Qt
// builder shows a template; the headless host lets tests type and click.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace velmora {

enum class ControlKind {
    Label,
    Edit,
    ReadOnlyEdit,
    Button,
    DefaultButton,
    CheckBox,
    RadioButton,
    ComboBox, // drop-down list
    ListBox,
    GroupBox,
    // A report list: the text holds the column titles separated by '\t'; each item is one
    // row with its cells separated by '\t'; the first column is left-aligned, the others right.
    ListView,
    // Arrows that step the number in the edit control placed just before it: its items are
    // the positions ("0", "1", ...), its selection the position; a step is a selection change.
    // With a range set (setUpDownRange) there are no items and the selection is the value.
    UpDown,
    // A report list whose rows the procedure describes through a RowSource and the window
    // only paints (an owner-drawn list): the text holds the column titles separated by '\t'.
    RowList,
};

// Standard button ids, as dialog procedures end with them.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kIdHelp = 9;

struct ControlTemplate {
    int id = 0;
    ControlKind kind = ControlKind::Label;
    std::string text;
    int x = 0, y = 0, width = 0, height = 0; // dialog units
    bool disabled = false;
};

struct DialogTemplate {
    std::string name;          // "withdrawal", "income", ...
    std::string title;         // window caption
    int width = 0, height = 0; // dialog units
    std::vector<ControlTemplate> controls;

    const ControlTemplate* control(int id) const;
};

enum class Notification {
    Clicked,
    SelectionChanged,
    DoubleClicked,
    TextChanged,
    FocusLost,
    HeaderClicked, // a list's column header: detail().column
    RightClicked,  // a list row (detail().row, -1 below the rows) or another control
    KeyPressed,    // a key while the control has the focus: detail().key
};

// What a notification carries beyond the control id, valid while the procedure handles it.
struct NotificationDetail {
    int row = -1;
    int column = -1;
    // A character key as its character ('L'), other keys as the Key values below.
    int key = 0;
    bool shift = false;
    bool control = false;
};

enum Key : int {
    kKeyUp = 0x1001,
    kKeyDown,
    kKeyPageUp,
    kKeyPageDown,
    kKeyHome,
    kKeyEnd,
    kKeyDelete,
    kKeyReturn,
};

// One cell of an owner-drawn row. The text stays valid until the next describeRow call.
enum class CellAlign { Left, Right };
struct RowCell {
    std::string_view text;
    CellAlign align = CellAlign::Left;
};

inline constexpr int kMaxRowCells = 8;

// How an owner-drawn row looks, decided by the core: the window fills the row, then draws
// either the cells in their columns or one running text.
struct RowLook {
    Rgb fill{255, 255, 255};
    Rgb textColor{0, 0, 0};
    Rgb ruleColor{0, 0, 0}; // the rules of a ruled row keep the pen's colour, not the text's
    // A table row draws cells[c] in column c, clipped to it; `ruled` adds a rule at the top
    // and the bottom of the cells. A text row draws cells[0] from the left edge of column
    // `textColumn` plus `textIndent` pixels, unclipped, across the following columns.
    bool tableRow = false;
    bool ruled = false;
    int textColumn = 0;
    int textIndent = 0;
    int cellCount = 0;
    std::array<RowCell, kMaxRowCells> cells{};
};

// The rows of a RowList, held by the procedure (a run's schedule lines, the event
// descriptions); the window asks only for the rows it paints.
class RowSource {
public:
    virtual ~RowSource() = default;
    virtual int rowCount() const = 0;
    virtual void describeRow(int row, bool selected, RowLook& look) const = 0;
};

// The live controls of an open dialog, addressed by id.
class Controls {
public:
    virtual ~Controls() = default;

    virtual std::string text(int id) const = 0;
    virtual void setText(int id, std::string_view text) = 0;
    virtual bool checked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;
    virtual bool enabled(int id) const = 0;
    virtual void setEnabled(int id, bool enabled) = 0;
    // List and combo boxes.
    virtual void clearItems(int id) = 0;
    virtual void addItem(int id, std::string_view text) = 0;
    virtual int itemCount(int id) const = 0;
    virtual std::string itemText(int id, int index) const = 0;
    virtual int selection(int id) const = 0; // -1: none
    virtual void setSelection(int id, int index) = 0;
    // A number the procedure keeps with a list or combo item (an account id, a row index).
    virtual void setItemData(int id, int index, std::int64_t data) = 0;
    virtual std::int64_t itemData(int id, int index) const = 0; // 0 for no such item
    virtual void setFocus(int id) = 0;
    virtual void bringToFront() = 0;
    virtual void setTitle(std::string_view title) = 0;

    // Pages lay out their controls in pixels of the page (the main window's folder layouts).
    virtual void setVisible(int id, bool visible) = 0;
    virtual bool visible(int id) const = 0;
    virtual void setBounds(int id, const Rect& pixels) = 0;
    virtual Rect bounds(int id) const = 0;

    // Lists (ListView and RowList): column widths in pixels, and scrolling `row` into view;
    // a row already in view does not move the list, one below it comes in at the bottom and
    // one above it at the top.
    virtual void setColumnWidths(int id, std::span<const int> pixels) = 0;
    virtual void scrollRowIntoView(int id, int row) = 0;
    // RowList: the source of its rows (null: none), and a refresh after the rows changed.
    // Selection and scrolling of a RowList count its rows.
    virtual void setRowSource(int id, const RowSource* rows) = 0;
    virtual void rowsChanged(int id) = 0;
    // UpDown: the values from the bottom arrow's end to the top arrow's end (top may be
    // below bottom: the up arrow then goes to smaller numbers); the selection is the value.
    virtual void setUpDownRange(int id, int bottom, int top) = 0;

    // The detail of the notification being handled.
    virtual const NotificationDetail& detail() const = 0;

    // Closes the dialog; the runner returns `result`.
    virtual void end(int result) = 0;
};

class DialogProc {
public:
    virtual ~DialogProc() = default;
    // The dialog is shown: fill the controls.
    virtual void init(Controls& dialog) = 0;
    // A control was used: a button or box clicked, a selection changed, a double click.
    virtual void command(Controls& dialog, int id, Notification notification) = 0;
    // The window's close box: the same as Cancel unless a dialog says otherwise.
    virtual void close(Controls& dialog) { command(dialog, kIdCancel, Notification::Clicked); }
};

} // namespace velmora
