#pragma once
// Reading numbers the user typed and checking them against a field's range, with the
// program's messages.

#include <cstdint>
#include <string>
#include <string_view>

namespace velmora {

class Controls;
class Ui;

// A field's text as a dialog reads it: at most maxChars - 1 characters.
std::string dialogFieldText(const Controls& dialog, int field, int maxChars);

// Decimal text as the dialogs read it: leading blanks, an optional sign, digits and a
// decimal point; reading stops at the first other character; empty text is 0.
double parseDecimalText(std::string_view text);
// Leading blanks, an optional sign and decimal digits; saturates at the 32-bit range.
std::int32_t parseIntegerText(std::string_view text);

// Reads field `field` (at most maxChars - 1 characters) and accepts min <= value <= max.
// On success stores the value and returns true; otherwise shows string-table message
// `messageId` (2000: the composed rate message) with `caption` and stores nothing.
bool checkDialogNumber(Controls& dialog, Ui& ui, int field, float& target, int maxChars, double min,
                       double max, int messageId, const std::string& caption);
// The integer form: the bounds are cut to whole numbers.
bool checkDialogNumber(Controls& dialog, Ui& ui, int field, std::int32_t& target, int maxChars,
                       double min, double max, int messageId, const std::string& caption);

// The same check on a number held as text; the message is composed from the bounds. With
// `age` 70 or more a float out of range is stored all the same and the message speaks of
// the life expectancy tables.
bool checkNumberText(Ui& ui, std::string_view text, float& target, double min, double max, int age,
                     const std::string& caption);
bool checkNumberText(Ui& ui, std::string_view text, std::int32_t& target, double min, double max,
                     const std::string& caption);

} // namespace velmora
