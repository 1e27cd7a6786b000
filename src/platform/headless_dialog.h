#pragma once
// A dialog without a window: the controls of a template held as plain state, so that tests
// (and scripted runs) can type, click and press buttons the way a user does.

#include <map>
#include <string>
#include <vector>

#include "platform/dialog.h"

namespace velmora {

class HeadlessDialog final : public Controls {
public:
    HeadlessDialog(const DialogTemplate& dialog, DialogProc& proc);

    // Shows the dialog: the procedure fills the controls.
    void open();

    // What a user does. Each sends the procedure the notification a window would.
    void type(int id, std::string_view text); // replaces the field's text
    void click(int id);                       // button or box; boxes toggle first
    void select(int id, int index);           // list or combo selection
    void doubleClick(int id, int index);      // list entry
    void leave(int id);                       // the focus moves on from a field
    void closeBox();                          // the window's close box
    void clickHeader(int id, int column);     // a list's column header
    void rightClick(int id, int row = -1);    // a list row, or another control
    void pressKey(int id, int key, bool shift = false, bool control = false);

    bool ended() const { return ended_; }
    int result() const { return result_; }
    bool hasFocus(int id) const { return focus_ == id; }
    const DialogTemplate& dialogTemplate() const { return template_; }
    const std::string& title() const { return title_; }
    int timesRaised() const { return raised_; }
    // The row a list was last scrolled to (-1: never), its column widths and row source.
    int scrolledRow(int id) const { return state(id).scrolledRow; }
    const std::vector<int>& columnWidths(int id) const { return state(id).columnWidths; }
    const RowSource* rowSource(int id) const { return state(id).rows; }
    // How a RowList's row looks, as the window would paint it.
    RowLook rowLook(int id, int row) const;

    // Controls
    std::string text(int id) const override;
    void setText(int id, std::string_view text) override;
    bool checked(int id) const override;
    void setChecked(int id, bool checked) override;
    bool enabled(int id) const override;
    void setEnabled(int id, bool enabled) override;
    void clearItems(int id) override;
    void addItem(int id, std::string_view text) override;
    int itemCount(int id) const override;
    std::string itemText(int id, int index) const override;
    int selection(int id) const override;
    void setSelection(int id, int index) override;
    void setItemData(int id, int index, std::int64_t data) override;
    std::int64_t itemData(int id, int index) const override;
    void setFocus(int id) override { focus_ = id; }
    void bringToFront() override { ++raised_; }
    void setTitle(std::string_view title) override { title_ = title; }
    void setVisible(int id, bool visible) override { state(id).visible = visible; }
    bool visible(int id) const override { return state(id).visible; }
    void setBounds(int id, const Rect& pixels) override { state(id).bounds = pixels; }
    Rect bounds(int id) const override { return state(id).bounds; }
    void setColumnWidths(int id, std::span<const int> pixels) override;
    void scrollRowIntoView(int id, int row) override;
    void setRowSource(int id, const RowSource* rows) override;
    void rowsChanged(int id) override;
    void setUpDownRange(int id, int bottom, int top) override;
    const NotificationDetail& detail() const override { return detail_; }
    void end(int result) override;

private:
    struct State {
        ControlKind kind = ControlKind::Label;
        std::string text;
        bool checked = false;
        bool enabled = true;
        std::vector<std::string> items;
        std::vector<std::int64_t> itemData;
        int selection = -1;
        bool visible = true;
        Rect bounds;
        std::vector<int> columnWidths;
        int scrolledRow = -1;
        const RowSource* rows = nullptr;
        bool ranged = false; // an UpDown with a range: the selection is its value
        int rangeLow = 0, rangeHigh = 0;
    };

    State& state(int id);
    const State& state(int id) const;
    void requireUsable(int id) const;
    int rowCount(const State& s) const;
    void notify(int id, Notification notification, const NotificationDetail& detail);

    const DialogTemplate& template_;
    DialogProc& proc_;
    std::map<int, State> states_;
    int focus_ = 0;
    int raised_ = 0;
    std::string title_;
    NotificationDetail detail_;
    bool ended_ = false;
    int result_ = 0;
};

} // namespace velmora
