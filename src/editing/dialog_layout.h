#pragma once
// Lays out dialog templates in dialog units: a label beside its field, check boxes,
// account lists and buttons, with one height per kind of control.

#include <string>

#include "platform/dialog.h"

namespace velmora {

inline constexpr int kFieldHeight = 12;
inline constexpr int kLabelHeight = 8;
inline constexpr int kCheckBoxHeight = 10;
inline constexpr int kButtonHeight = 14;
inline constexpr int kRowPitch = 16;

class TemplateBuilder {
public:
    TemplateBuilder(std::string name, std::string title, int width, int height);

    TemplateBuilder& label(std::string text, int x, int y, int width);
    // A label at (x, y) with its field to the right of it, starting at fieldX.
    TemplateBuilder& field(int id, std::string label, int x, int y, int fieldX, int fieldWidth,
                           ControlKind kind = ControlKind::Edit, bool disabled = false);
    TemplateBuilder& checkBox(int id, std::string text, int x, int y, int width);
    TemplateBuilder& listBox(int id, int x, int y, int width, int height);
    // A titled list of accounts: the title on top, the list below it.
    TemplateBuilder& accountList(int id, std::string title, int x, int y, int width, int height);
    TemplateBuilder& button(int id, std::string text, int x, int y, int width,
                            bool disabled = false);
    // OK (the default button), Cancel and, when helpId is not 0, Help, centred on row y.
    TemplateBuilder& okCancelHelp(int y, int helpId);

    DialogTemplate build() const { return template_; }

private:
    TemplateBuilder& add(ControlTemplate control, bool disabled = false);

    DialogTemplate template_;
};

} // namespace velmora
