#pragma once
// A dialog as data (its template) plus a procedure that reacts to its controls. The Qt
// builder shows a template; the headless host lets tests type and click.

#include <string>
#include <string_view>
#include <vector>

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
    UpDown,
};

// Standard button ids, as dialog procedures end with them.
inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;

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

enum class Notification { Clicked, SelectionChanged, DoubleClicked, TextChanged, FocusLost };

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
    virtual void setFocus(int id) = 0;
    virtual void bringToFront() = 0;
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
