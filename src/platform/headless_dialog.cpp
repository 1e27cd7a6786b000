#include "platform/headless_dialog.h"

#include <stdexcept>

namespace velmora {

HeadlessDialog::HeadlessDialog(const DialogTemplate& dialog, DialogProc& proc)
    : template_(dialog), proc_(proc) {
    for (const ControlTemplate& c : dialog.controls) {
        State s;
        s.kind = c.kind;
        s.text = c.text;
        s.enabled = !c.disabled;
        states_[c.id] = s;
    }
}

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

void HeadlessDialog::type(int id, std::string_view text) {
    requireUsable(id);
    state(id).text = std::string(text);
}

void HeadlessDialog::click(int id) {
    requireUsable(id);
    State& s = state(id);
    if (s.kind == ControlKind::CheckBox)
        s.checked = !s.checked;
    else if (s.kind == ControlKind::RadioButton)
        s.checked = true;
    proc_.command(*this, id, Notification::Clicked);
}

void HeadlessDialog::select(int id, int index) {
    requireUsable(id);
    setSelection(id, index);
    proc_.command(*this, id, Notification::SelectionChanged);
}

void HeadlessDialog::doubleClick(int id, int index) {
    requireUsable(id);
    setSelection(id, index);
    proc_.command(*this, id, Notification::DoubleClicked);
}

void HeadlessDialog::leave(int id) {
    requireUsable(id);
    proc_.command(*this, id, Notification::FocusLost);
}

void HeadlessDialog::closeBox() {
    if (ended_)
        throw std::logic_error("dialog " + template_.name + " has already ended");
    proc_.close(*this);
}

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

void HeadlessDialog::clearItems(int id) {
    State& s = state(id);
    s.items.clear();
    s.selection = -1;
}

void HeadlessDialog::addItem(int id, std::string_view text) {
    state(id).items.emplace_back(text);
}

int HeadlessDialog::itemCount(int id) const {
    return static_cast<int>(state(id).items.size());
}

std::string HeadlessDialog::itemText(int id, int index) const {
    const State& s = state(id);
    if (index < 0 || index >= static_cast<int>(s.items.size()))
        return {};
    return s.items[static_cast<std::size_t>(index)];
}

int HeadlessDialog::selection(int id) const {
    return state(id).selection;
}

void HeadlessDialog::setSelection(int id, int index) {
    State& s = state(id);
    s.selection = index >= 0 && index < static_cast<int>(s.items.size()) ? index : -1;
}

void HeadlessDialog::end(int result) {
    ended_ = true;
    result_ = result;
}

} // namespace velmora
