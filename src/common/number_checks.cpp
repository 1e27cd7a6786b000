/*
 * Turns text typed into dialog fields into numbers and checks them against a range.
 * dialogFieldText cuts a field to what the dialog's buffer would hold, and the two parsers read
 * the leading number and ignore whatever follows it. checkDialogNumber and checkNumberText combine
 * these: they store the value when it lies within min..max and otherwise show an error through the
 * Ui. The text comes from the string table or is composed from the bounds. The one exception is a
 * float checked with an age of 70 or more, which is stored even when it is out of range.
 */
#include "common/number_checks.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "common/money_text.h"
#include "common/string_table.h"
#include "common/text_format.h"
#include "platform/dialog.h"
#include "platform/ui.h"

namespace velmora {

namespace {

// The six characters that std::isspace accepts in the C locale, fixed here so the running locale
// has no effect.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view skipBlanks(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isBlank(text[i]))
        ++i;
    return text.substr(i);
}

} // namespace

std::string dialogFieldText(const Controls& dialog, int field, int maxChars) {
    std::string text = dialog.text(field);
    // maxChars counts a terminator, so 12 keeps 11 characters; a maxChars of 0 or 1 gives empty
    // text.
    const std::size_t limit = maxChars > 1 ? static_cast<std::size_t>(maxChars - 1) : 0;
    if (text.size() > limit)
        text.resize(limit);
    return text;
}

// Scans an optional sign, digits and at most one decimal point, then converts only the unsigned
// part with from_chars. For example, "  -12.5abc" gives -12.5, while "abc", "-" and "" give 0; a
// number too large for a double leaves the value at 0.
double parseDecimalText(std::string_view text) {
    text = skipBlanks(text);
    std::size_t end = 0;
    bool negative = false;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    const std::size_t start = end;
    while (end < text.size() && isDigit(text[end]))
        ++end;
    if (end < text.size() && text[end] == '.') {
        ++end;
        while (end < text.size() && isDigit(text[end]))
            ++end;
    }
    const std::string_view number = text.substr(start, end - start);
    double value = 0;
    // A lone "." has no digits and is not converted, so it reads as 0 like empty text.
    if (!number.empty() && number != ".")
        std::from_chars(number.data(), number.data() + number.size(), value);
    return negative ? -value : value;
}

// Accumulates in 64 bits and returns as soon as the magnitude passes INT32_MAX: "99999999999"
// gives INT32_MAX and "-2147483648" gives INT32_MIN. A decimal point ends the number, so "12.9"
// gives 12.
std::int32_t parseIntegerText(std::string_view text) {
    text = skipBlanks(text);
    std::size_t end = 0;
    bool negative = false;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) {
        negative = text[end] == '-';
        ++end;
    }
    long long value = 0;
    for (; end < text.size() && isDigit(text[end]); ++end) {
        value = value * 10 + (text[end] - '0');
        if (value > std::numeric_limits<std::int32_t>::max())
            return negative ? std::numeric_limits<std::int32_t>::min()
                            : std::numeric_limits<std::int32_t>::max();
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

// The range test includes both ends. On failure the target keeps its old value and false is
// returned; for example, min 0, max 100 and the text "150" show the message.
bool checkDialogNumber(Controls& dialog, Ui& ui, int field, float& target, int maxChars, double min,
                       double max, int messageId, const std::string& caption) {
    const double value = parseDecimalText(dialogFieldText(dialog, field, maxChars));
    if (value >= min && value <= max) {
        target = static_cast<float>(value);
        return true;
    }
    // Id 2000 composes a rate text from the bounds, any other id is looked up, and an unknown id
    // shows an empty message; either text is cut to 79 characters.
    std::string message = messageId == kComposedRateMessage ? composedRateMessage(min, max)
                                                            : stringTableMessage(messageId);
    if (message.size() > 79)
        message.resize(79);
    showError(ui, message, caption);
    return false;
}

bool checkDialogNumber(Controls& dialog, Ui& ui, int field, std::int32_t& target, int maxChars,
                       double min, double max, int messageId, const std::string& caption) {
    const std::int32_t value = parseIntegerText(dialogFieldText(dialog, field, maxChars));
    // The bounds are truncated toward zero, so with max 99.9 the value 99 passes and 100 fails.
    if (value >= std::trunc(min) && value <= std::trunc(max)) {
        target = value;
        return true;
    }
    std::string message = messageId == kComposedRateMessage ? composedRateMessage(min, max)
                                                            : stringTableMessage(messageId);
    if (message.size() > 79)
        message.resize(79);
    showError(ui, message, caption);
    return false;
}

// Below age 70 an out-of-range value leaves target as it was. At 70 or more the value is stored
// all the same, yet false is still returned.
bool checkNumberText(Ui& ui, std::string_view text, float& target, double min, double max, int age,
                     const std::string& caption) {
    const double value = parseDecimalText(text);
    if (value >= min && value <= max) {
        target = static_cast<float>(value);
        return true;
    }
    if (age >= 70) {
        target = static_cast<float>(value);
        showError(ui,
                  strprintf("The value %s for age %2d seems out of range. Please check "
                            "your Life Expectancy Tables.",
                            strprintf("%4.1f", value).c_str(), age),
                  caption);
        return false;
    }
    // Example: min -200 prints as "      -200.00" and is squeezed to "-200.00".
    const std::string low = squeezeNumberText(strprintf("%13.2f", min));
    const std::string high = squeezeNumberText(strprintf("%13.2f", max));
    showError(ui,
              strprintf("This amount must be greater than %s and less than %s.", low.c_str(),
                        high.c_str()),
              caption);
    return false;
}

// The message uses rate wording and three decimals padded to 9 characters, not squeezed: max 100
// shows as "  100.000".
bool checkNumberText(Ui& ui, std::string_view text, std::int32_t& target, double min, double max,
                     const std::string& caption) {
    const std::int32_t value = parseIntegerText(text);
    if (value >= std::trunc(min) && value <= std::trunc(max)) {
        target = value;
        return true;
    }
    showError(ui,
              strprintf("This rate must be greater than %s and less than %s.",
                        strprintf("%9.3f", min).c_str(), strprintf("%9.3f", max).c_str()),
              caption);
    return false;
}

} // namespace velmora
