/*
 * Lets tests build the message boxes they expect and compare them. PrintTo gives Google Test a
 * readable form of a MessageBox for failure output. The three builders fill in the icon and
 * buttons each kind of box uses, and every one is system-modal.
 */
#pragma once
// Message boxes as the account and settings dialogs show them, printable in test failures.

#include <ostream>
#include <string>

#include "platform/ui.h"

namespace velmora {

inline void PrintTo(const MessageBox& box, std::ostream* os) {
    *os << "{\"" << box.text << "\", \"" << box.caption << "\", icon " << static_cast<int>(box.icon)
        << ", buttons " << static_cast<int>(box.buttons)
        << (box.systemModal ? ", system-modal}" : "}");
}

namespace testing {

inline MessageBox stopBox(const std::string& text, const std::string& caption) {
    return {text, caption, MessageIcon::Stop, MessageButtons::Ok, true};
}
inline MessageBox warningBox(const std::string& text, const std::string& caption) {
    return {text, caption, MessageIcon::Exclamation, MessageButtons::Ok, true};
}
// The icon can be overridden, but the buttons are always Yes and No.
inline MessageBox questionBox(const std::string& text, const std::string& caption,
                              MessageIcon icon = MessageIcon::Question) {
    return {text, caption, icon, MessageButtons::YesNo, true};
}

} // namespace testing
} // namespace velmora
