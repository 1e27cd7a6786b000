/*
 * Builds the ControlTemplate values that dialog templates are written with. Every public function
 * here is a thin wrapper over the private control helper, which copies the id, kind, text and
 * rectangle unchanged into a fresh template. The wrappers only pick the ControlKind. The id-less
 * staticText and groupBox put kStaticId in place of an id, and the combo, list, up-down and
 * read-only builders leave the text empty.
 */
#include "platform/dialog_controls.h"

#include <utility>

namespace velmora {

namespace {

// Sets only the seven members it is given; any other member of ControlTemplate, such as disabled,
// keeps its default initializer.
ControlTemplate control(int id, ControlKind kind, std::string text, int x, int y, int width,
                        int height) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.x = x;
    c.y = y;
    c.width = width;
    c.height = height;
    return c;
}

} // namespace

// Shares kStaticId with groupBox, so several such labels in one template carry the same id; a
// label the procedure must reach needs the overload that takes an id.
ControlTemplate staticText(std::string text, int x, int y, int width, int height) {
    return control(kStaticId, ControlKind::Label, std::move(text), x, y, width, height);
}

ControlTemplate staticText(int id, std::string text, int x, int y, int width, int height) {
    return control(id, ControlKind::Label, std::move(text), x, y, width, height);
}

ControlTemplate editField(int id, int x, int y, int width, int height, std::string text) {
    return control(id, ControlKind::Edit, std::move(text), x, y, width, height);
}

ControlTemplate readOnlyField(int id, int x, int y, int width, int height) {
    // Unlike editField, there is no initial text to pass, so the template starts with an empty
    // string.
    return control(id, ControlKind::ReadOnlyEdit, {}, x, y, width, height);
}

ControlTemplate pushButton(int id, std::string text, int x, int y, int width, int height) {
    return control(id, ControlKind::Button, std::move(text), x, y, width, height);
}

ControlTemplate defaultButton(int id, std::string text, int x, int y, int width, int height) {
    return control(id, ControlKind::DefaultButton, std::move(text), x, y, width, height);
}

ControlTemplate checkBox(int id, std::string text, int x, int y, int width, int height) {
    return control(id, ControlKind::CheckBox, std::move(text), x, y, width, height);
}

ControlTemplate radioButton(int id, std::string text, int x, int y, int width, int height) {
    return control(id, ControlKind::RadioButton, std::move(text), x, y, width, height);
}

ControlTemplate groupBox(std::string text, int x, int y, int width, int height) {
    return control(kStaticId, ControlKind::GroupBox, std::move(text), x, y, width, height);
}

ControlTemplate comboBox(int id, int x, int y, int width, int height) {
    return control(id, ControlKind::ComboBox, {}, x, y, width, height);
}

ControlTemplate listBox(int id, int x, int y, int width, int height) {
    return control(id, ControlKind::ListBox, {}, x, y, width, height);
}

ControlTemplate upDown(int id, int x, int y, int width, int height) {
    return control(id, ControlKind::UpDown, {}, x, y, width, height);
}

// The column titles travel in the template's text member; how they are split is up to whoever
// builds the list view from it.
ControlTemplate listView(int id, std::string columnTitles, int x, int y, int width, int height) {
    return control(id, ControlKind::ListView, std::move(columnTitles), x, y, width, height);
}

} // namespace velmora
