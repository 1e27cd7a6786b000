/*
 * Builds the program's common message boxes on Ui::messageBox and looks up a dialog template's
 * control by id.
 */
#include "platform/ui.h"

#include "platform/dialog.h"

namespace velmora {

MessageAnswer showError(Ui& ui, const std::string& text, const std::string& caption) {
    // Error and warning boxes are Ok-only and system modal; they differ only in their icon.
    return ui.messageBox({text, caption, MessageIcon::Stop, MessageButtons::Ok, true});
}

MessageAnswer showWarning(Ui& ui, const std::string& text, const std::string& caption) {
    return ui.messageBox({text, caption, MessageIcon::Exclamation, MessageButtons::Ok, true});
}

bool askYesNo(Ui& ui, const std::string& text, const std::string& caption, MessageIcon icon) {
    // Any answer other than Yes counts as no.
    return ui.messageBox({text, caption, icon, MessageButtons::YesNo, true}) == MessageAnswer::Yes;
}

// Returns the first control with `id`, or nullptr when none has it. The pointer points into
// `controls`.
const ControlTemplate* DialogTemplate::control(int id) const {
    for (const ControlTemplate& c : controls) {
        if (c.id == id)
            return &c;
    }
    return nullptr;
}

} // namespace velmora
