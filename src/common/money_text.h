#pragma once
// The money and number texts shown on screen, on paper and in the schedule.

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// Removes all blanks, then cuts the text at the first character that is not '$', '.', '-'
// or a digit. In place; the text stays terminated.
void squeezeNumberText(char* text);
std::string squeezeNumberText(std::string_view text);

// Rewrites a number printed with a printf format ("%-13.2f", "%-11.2f", ...) as money:
// squeezed, '$' in front, a ',' every three digits of the integer part; a leading '-' stays
// after the '$'. The buffer must hold `capacity` bytes; the result is cut to fit.
void FormatDollars(char* text, std::size_t capacity);
std::string FormatDollars(std::string_view printed);

// `value` printed with `format` and passed through FormatDollars.
std::string moneyText(const char* format, double value);

// A value rounded to whole dollars: truncated toward zero, plus 1 when a positive value's
// fraction is one half or more (a negative value is only truncated).
long long wholeDollars(float value);
// The whole-dollar money text of the Summary's numbers panel: " $1,235", " $-1,234".
std::string wholeDollarText(float value);

} // namespace velmora
