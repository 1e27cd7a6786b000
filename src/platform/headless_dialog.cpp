/*
 * Plays a dialog template without a window: the constructor turns each control into a State entry
 * keyed by id, and every user action and every Controls call reads or changes those entries. Each
 * user action except closeBox first checks through requireUsable that the dialog has not ended and
 * the control is enabled. It then changes the state as a window would and, except for type, passes
 * the event to the DialogProc through notify. The procedure answers through the Controls
 * overrides, and end marks the dialog finished so later actions throw.
 */
#include "platform/headless_dialog.h"

#include <algorithm>
#include <stdexcept>

namespace velmora {

// Keeps a reference to the template, so the template must outlive the dialog. Bounds become edges,
// e.g. x 10 and width 50 give left 10 and right 60. Two controls with one id, such as several
// kStaticId labels, share a single entry, and the later one wins.
HeadlessDialog::HeadlessDialog(const DialogTemplate& dialog, DialogProc& proc)
    : template_(dialog), proc_(proc), title_(dialog.title) {
    for (const ControlTemplate& c : dialog.controls) {
        State s;
        s.kind = c.kind;
        s.text = c.text;
        s.enabled = !c.disabled;
        s.bounds = {c.x, c.y, c.x + c.width, c.y + c.height};
        states_[c.id] = s;
    }
}

// Has no guard against a second call, which runs init again over the current state.
void HeadlessDialog::open() {
    proc_.init(*this);
}

// A test that uses a control the template lacks, or a disabled one, has a fault of its own:
// say so at once rather than pass on a click no user could make.
void HeadlessDialog::requireUsable(int id) const {
    if (ended_)
        throw std::logic_error("dialog " + template_.name + " has already ended");
    if (!state(id).enabled)
        throw std::logic_error("control " + std::to_string(id) + " of " + template_.name +
                               " is disabled");
}

// Sends no notification; the procedure sees the new text only when it reads it during a later
// event such as leave or a button click.
void HeadlessDialog::type(int id, std::string_view text) {
    requireUsable(id);
    state(id).text = std::string(text);
}

// Boxes change before the procedure runs, so it reads the new state. Only the clicked control's
// checked flag changes here.
void HeadlessDialog::click(int id) {
    requireUsable(id);
    State& s = state(id);
    if (s.kind == ControlKind::CheckBox)
        s.checked = !s.checked;
    else if (s.kind == ControlKind::RadioButton)
        s.checked = true;
    notify(id, Notification::Clicked, {});
}

// Reports the stored selection, not the requested index: selecting 7 in a three-item list stores
// and reports -1.
void HeadlessDialog::select(int id, int index) {
    requireUsable(id);
    setSelection(id, index);
    notify(id, Notification::SelectionChanged, {.row = selection(id)});
}

void HeadlessDialog::doubleClick(int id, int index) {
    requireUsable(id);
    setSelection(id, index);
    notify(id, Notification::DoubleClicked, {.row = selection(id)});
}

void HeadlessDialog::leave(int id) {
    requireUsable(id);
    notify(id, Notification::FocusLost, {});
}

void HeadlessDialog::clickHeader(int id, int column) {
    requireUsable(id);
    notify(id, Notification::HeaderClicked, {.column = column});
}

void HeadlessDialog::rightClick(int id, int row) {
    requireUsable(id);
    notify(id, Notification::RightClicked, {.row = row});
}

void HeadlessDialog::pressKey(int id, int key, bool shift, bool control) {
    requireUsable(id);
    notify(id, Notification::KeyPressed, {.key = key, .shift = shift, .control = control});
}

// The detail is visible through detail() only while command runs and is reset to a default
// afterwards.
void HeadlessDialog::notify(int id, Notification notification, const NotificationDetail& detail) {
    detail_ = detail;
    proc_.command(*this, id, notification);
    detail_ = {};
}

// Does not end the dialog itself; it ends only if the procedure's close calls end.
void HeadlessDialog::closeBox() {
    if (ended_)
        throw std::logic_error("dialog " + template_.name + " has already ended");
    proc_.close(*this);
}

// Every accessor goes through this lookup, so an unknown id throws out_of_range rather than
// creating an entry.
HeadlessDialog::State& HeadlessDialog::state(int id) {
    auto it = states_.find(id);
    if (it == states_.end())
        throw std::out_of_range("no control " + std::to_string(id) + " in " + template_.name);
    return it->second;
}

const HeadlessDialog::State& HeadlessDialog::state(int id) const {
    auto it = states_.find(id);
    if (it == states_.end())
        throw std::out_of_range("no control " + std::to_string(id) + " in " + template_.name);
    return it->second;
}

std::string HeadlessDialog::text(int id) const {
    return state(id).text;
}
void HeadlessDialog::setText(int id, std::string_view text) {
    state(id).text = text;
}
bool HeadlessDialog::checked(int id) const {
    return state(id).checked;
}
void HeadlessDialog::setChecked(int id, bool checked) {
    state(id).checked = checked;
}
bool HeadlessDialog::enabled(int id) const {
    return state(id).enabled;
}
void HeadlessDialog::setEnabled(int id, bool enabled) {
    state(id).enabled = enabled;
}

// Resets the selection too, since it would otherwise point at a removed item.
void HeadlessDialog::clearItems(int id) {
    State& s = state(id);
    s.items.clear();
    s.itemData.clear();
    s.selection = -1;
}

void HeadlessDialog::addItem(int id, std::string_view text) {
    State& s = state(id);
    // Keeps itemData the same length as items, with 0 as each new item's data.
    s.items.emplace_back(text);
    s.itemData.push_back(0);
}

void HeadlessDialog::setItemData(int id, int index, std::int64_t data) {
    State& s = state(id);
    // Out-of-range indexes are ignored here and read back as 0 by itemData.
    if (index >= 0 && index < static_cast<int>(s.itemData.size()))
        s.itemData[static_cast<std::size_t>(index)] = data;
}

std::int64_t HeadlessDialog::itemData(int id, int index) const {
    const State& s = state(id);
    if (index < 0 || index >= static_cast<int>(s.itemData.size()))
        return 0;
    return s.itemData[static_cast<std::size_t>(index)];
}

int HeadlessDialog::rowCount(const State& s) const {
    // A RowList counts through its row source, with no source meaning zero rows; other kinds count
    // their items.
    return s.kind == ControlKind::RowList ? (s.rows ? s.rows->rowCount() : 0)
                                          : static_cast<int>(s.items.size());
}

void HeadlessDialog::setColumnWidths(int id, std::span<const int> pixels) {
    state(id).columnWidths.assign(pixels.begin(), pixels.end());
}

void HeadlessDialog::scrollRowIntoView(int id, int row) {
    State& s = state(id);
    if (row >= 0 && row < rowCount(s))
        s.scrolledRow = row;
}

// Stores only the pointer; the caller keeps the source alive until it is replaced or the dialog is
// gone. Old selection and scroll are dropped because they referred to the previous rows.
void HeadlessDialog::setRowSource(int id, const RowSource* rows) {
    State& s = state(id);
    s.rows = rows;
    s.selection = -1;
    s.scrolledRow = -1;
}

void HeadlessDialog::rowsChanged(int id) {
    State& s = state(id);
    // Drops a selection or scroll that falls past the new count: selection 5 with 3 rows left
    // becomes -1.
    if (s.selection >= rowCount(s))
        s.selection = -1;
    if (s.scrolledRow >= rowCount(s))
        s.scrolledRow = -1;
}

RowLook HeadlessDialog::rowLook(int id, int row) const {
    const State& s = state(id);
    RowLook look;
    // With no source or an out-of-range row, the default RowLook is returned.
    if (s.rows && row >= 0 && row < s.rows->rowCount())
        s.rows->describeRow(row, row == s.selection, look);
    return look;
}

void HeadlessDialog::setUpDownRange(int id, int bottom, int top) {
    State& s = state(id);
    s.ranged = true;
    // Accepts the bounds in either order: bottom 10 and top 1 give the range 1 to 10, and a
    // selection of -1 is clamped up to 1.
    s.rangeLow = std::min(bottom, top);
    s.rangeHigh = std::max(bottom, top);
    s.selection = std::clamp(s.selection, s.rangeLow, s.rangeHigh);
}

int HeadlessDialog::itemCount(int id) const {
    return rowCount(state(id));
}

std::string HeadlessDialog::itemText(int id, int index) const {
    const State& s = state(id);
    // Reads items only, so a RowList, whose rows come from its source, always gives empty text
    // here.
    if (index < 0 || index >= static_cast<int>(s.items.size()))
        return {};
    return s.items[static_cast<std::size_t>(index)];
}

int HeadlessDialog::selection(int id) const {
    return state(id).selection;
}

void HeadlessDialog::setSelection(int id, int index) {
    State& s = state(id);
    // For a ranged up-down the selection is a value, clamped rather than rejected: 150 in 0 to 100
    // becomes 100. Other controls fall back to -1 for an invalid index.
    if (s.ranged)
        s.selection = std::clamp(index, s.rangeLow, s.rangeHigh);
    else
        s.selection = index >= 0 && index < rowCount(s) ? index : -1;
}

// May be called again; the last result wins. Once ended, requireUsable and closeBox throw.
void HeadlessDialog::end(int result) {
    ended_ = true;
    result_ = result;
}

} // namespace velmora
