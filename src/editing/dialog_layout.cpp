#include "editing/dialog_layout.h"

#include <utility>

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

TemplateBuilder& TemplateBuilder::add(int id, ControlKind kind, std::string text, int x, int y,
                                      int width, int height, bool disabled) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    c.disabled = disabled;
    template_.controls.push_back(std::move(c));
    return *this;
}

TemplateBuilder& TemplateBuilder::label(std::string text, int x, int y, int width) {
    return add(kStaticControl, ControlKind::Label, std::move(text), x, y + 2, width, kLabelHeight);
}

TemplateBuilder& TemplateBuilder::field(int id, std::string text, int x, int y, int fieldX,
                                        int fieldWidth, ControlKind kind, bool disabled) {
    label(std::move(text), x, y, fieldX - x - 2);
    return add(id, kind, {}, fieldX, y, fieldWidth, kFieldHeight, disabled);
}

TemplateBuilder& TemplateBuilder::checkBox(int id, std::string text, int x, int y, int width) {
    return add(id, ControlKind::CheckBox, std::move(text), x, y, width, kCheckBoxHeight);
}

TemplateBuilder& TemplateBuilder::listBox(int id, int x, int y, int width, int height) {
    return add(id, ControlKind::ListBox, {}, x, y, width, height);
}

TemplateBuilder& TemplateBuilder::accountList(int id, std::string title, int x, int y, int width,
                                              int height) {
    add(kStaticControl, ControlKind::Label, std::move(title), x, y, width, kLabelHeight);
    return listBox(id, x, y + kLabelHeight + 2, width, height - kLabelHeight - 2);
}

TemplateBuilder& TemplateBuilder::button(int id, std::string text, int x, int y, int width,
                                         bool disabled) {
    return add(id, ControlKind::Button, std::move(text), x, y, width, kButtonHeight, disabled);
}

TemplateBuilder& TemplateBuilder::okCancelHelp(int y, int helpId) {
    const int count = helpId != 0 ? 3 : 2;
    int x = (template_.width - count * kButtonWidth - (count - 1) * kButtonGap) / 2;
    add(kIdOk, ControlKind::DefaultButton, "OK", x, y, kButtonWidth, kButtonHeight);
    x += kButtonWidth + kButtonGap;
    add(kIdCancel, ControlKind::Button, "Cancel", x, y, kButtonWidth, kButtonHeight);
    if (helpId != 0) {
        x += kButtonWidth + kButtonGap;
        add(helpId, ControlKind::Button, "Help", x, y, kButtonWidth, kButtonHeight);
    }
    return *this;
}

} // namespace velmora
