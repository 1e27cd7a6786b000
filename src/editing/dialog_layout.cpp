/*
 * TemplateBuilder assembles a DialogTemplate one control at a time. Each method appends to
 * template_.controls in call order and returns the builder, so calls chain. The larger helpers lay
 * out a label beside its field, a list box under its title, or a centred row of OK, Cancel and
 * optional Help buttons. add is the one place that stores a control and sets its disabled flag.
 */
#include "editing/dialog_layout.h"

#include <cassert>
#include <utility>

#include "platform/dialog_controls.h"

namespace velmora {

namespace {
constexpr int kButtonWidth = 50;
constexpr int kButtonGap = 8;
} // namespace

TemplateBuilder::TemplateBuilder(std::string name, std::string title, int width, int height) {
    template_.name = std::move(name);
    template_.title = std::move(title);
    template_.width = width;
    template_.height = height;
}

TemplateBuilder& TemplateBuilder::add(ControlTemplate control, bool disabled) {
    control.disabled = disabled;
    template_.controls.push_back(std::move(control));
    return *this;
}

TemplateBuilder& TemplateBuilder::label(std::string text, int x, int y, int width) {
    // The label sits 2 units lower than y, so it lines up with the field beside it.
    return add(staticText(std::move(text), x, y + 2, width, kLabelHeight));
}

TemplateBuilder& TemplateBuilder::field(int id, std::string text, int x, int y, int fieldX,
                                        int fieldWidth, ControlKind kind, bool disabled) {
    assert(kind == ControlKind::Edit || kind == ControlKind::ReadOnlyEdit);
    // The label runs from x to 2 units short of the field.
    label(std::move(text), x, y, fieldX - x - 2);
    return add(kind == ControlKind::ReadOnlyEdit ? readOnlyField(id, fieldX, y, fieldWidth)
                                                 : editField(id, fieldX, y, fieldWidth),
               disabled);
}

TemplateBuilder& TemplateBuilder::checkBox(int id, std::string text, int x, int y, int width) {
    return add(velmora::checkBox(id, std::move(text), x, y, width, kCheckBoxHeight));
}

TemplateBuilder& TemplateBuilder::listBox(int id, int x, int y, int width, int height) {
    return add(velmora::listBox(id, x, y, width, height));
}

TemplateBuilder& TemplateBuilder::accountList(int id, std::string title, int x, int y, int width,
                                              int height) {
    add(staticText(std::move(title), x, y, width, kLabelHeight));
    // The list starts below its title plus a gap of 2 and is shortened by the same amount, so the
    // title and the list together fill `height`.
    return listBox(id, x, y + kLabelHeight + 2, width, height - kLabelHeight - 2);
}

TemplateBuilder& TemplateBuilder::button(int id, std::string text, int x, int y, int width,
                                         bool disabled) {
    return add(pushButton(id, std::move(text), x, y, width, kButtonHeight), disabled);
}

TemplateBuilder& TemplateBuilder::okCancelHelp(int y, int helpId) {
    // A helpId of 0 means no Help button.
    const int count = helpId != 0 ? 3 : 2;
    // Example: width 280 with three buttons gives (280 - 150 - 16) / 2 = 57, so the buttons sit at
    // x 57, 115 and 173.
    int x = (template_.width - count * kButtonWidth - (count - 1) * kButtonGap) / 2;
    add(defaultButton(kIdOk, "OK", x, y, kButtonWidth, kButtonHeight));
    x += kButtonWidth + kButtonGap;
    add(pushButton(kIdCancel, "Cancel", x, y, kButtonWidth, kButtonHeight));
    if (helpId != 0) {
        x += kButtonWidth + kButtonGap;
        add(pushButton(helpId, "Help", x, y, kButtonWidth, kButtonHeight));
    }
    return *this;
}

} // namespace velmora
