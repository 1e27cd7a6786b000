/*
 * Turns printed numbers into dollar text. squeezeNumberText drops blanks and cuts at the first
 * character that is not a digit, point, minus or dollar sign. FormatDollars then rebuilds the
 * number as "$", an optional "-", the integer digits grouped by commas in threes, and the fraction
 * unchanged. moneyText prints a value with a printf format and passes it through FormatDollars.
 * wholeDollarText rounds a float to whole dollars and groups them the same way.
 */
#include "common/money_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace velmora {

namespace {

bool isNumberChar(char c) {
    return c == '$' || c == '.' || c == '-' || (c >= '0' && c <= '9');
}

} // namespace

void squeezeNumberText(char* text) {
    char* out = text;
    // The first pass compacts the text in place, so "-1 234.50 x" becomes "-1234.50x"; the second
    // pass then cuts it to "-1234.50".
    for (const char* in = text; *in != '\0'; ++in) {
        if (*in != ' ')
            *out++ = *in;
    }
    *out = '\0';
    for (char* p = text; *p != '\0'; ++p) {
        if (!isNumberChar(*p)) {
            *p = '\0';
            break;
        }
    }
}

std::string squeezeNumberText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c != ' ')
            out.push_back(c);
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (!isNumberChar(out[i])) {
            out.resize(i);
            break;
        }
    }
    return out;
}

void FormatDollars(char* text, std::size_t capacity) {
    if (capacity == 0)
        return;
    // Terminating at the last byte keeps the squeeze and the later scans within `capacity`.
    text[capacity - 1] = '\0';
    squeezeNumberText(text);

    const char* digits = text;
    const bool negative = *digits == '-';
    if (negative)
        ++digits;
    const char* point = std::strchr(digits, '.');
    const std::size_t integerDigits =
        point != nullptr ? static_cast<std::size_t>(point - digits) : std::strlen(digits);

    char out[96];
    std::size_t n = 0;
    out[n++] = '$';
    if (negative)
        out[n++] = '-';
    // A comma goes before digit i when the count of digits left is a multiple of three, so
    // "1234567" becomes "1,234,567".
    for (std::size_t i = 0; i < integerDigits && n < sizeof out - 2; ++i) {
        if (i > 0 && (integerDigits - i) % 3 == 0)
            out[n++] = ',';
        out[n++] = digits[i];
    }
    for (const char* p = digits + integerDigits; *p != '\0' && n < sizeof out - 1; ++p)
        out[n++] = *p;
    out[n] = '\0';

    // The result is cut to capacity - 1 characters when it does not fit.
    const std::size_t copy = n < capacity - 1 ? n : capacity - 1;
    std::memcpy(text, out, copy);
    text[copy] = '\0';
}

std::string FormatDollars(std::string_view printed) {
    char buffer[96];
    // Printed text longer than 95 characters is cut before formatting.
    const std::size_t n = printed.size() < sizeof buffer - 1 ? printed.size() : sizeof buffer - 1;
    std::memcpy(buffer, printed.data(), n);
    buffer[n] = '\0';
    FormatDollars(buffer, sizeof buffer);
    return buffer;
}

std::string moneyText(const char* format, double value) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, format, value);
    FormatDollars(buffer, sizeof buffer);
    return buffer;
}

long long wholeDollars(float value) {
    // Beyond this a float has no fraction left, and the conversion must stay defined.
    constexpr float kLimit = 9.0e18f;
    if (std::isnan(value))
        return 0;
    // Beyond plus or minus 9e18, the value is held at that bound, so the conversion to long long
    // stays defined.
    if (value >= kLimit || value <= -kLimit)
        return value > 0 ? static_cast<long long>(kLimit) : -static_cast<long long>(kLimit);
    long long whole = static_cast<long long>(value);
    // Truncation, then one more when the fraction is at least a half: 2.5 gives 2, then 3.
    if (static_cast<float>(whole) + 0.5f <= value)
        ++whole;
    return whole;
}

std::string wholeDollarText(float value) {
    const std::string digits = std::to_string(wholeDollars(value));
    const bool negative = digits.front() == '-';
    std::string grouped;
    const std::size_t first = negative ? 1 : 0;
    const std::size_t count = digits.size() - first;
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0 && (count - i) % 3 == 0)
            grouped.push_back(',');
        grouped.push_back(digits[first + i]);
    }
    // The result starts with a blank, and a minus follows the dollar sign: -1500 gives " $-1,500".
    return std::string(" $") + (negative ? "-" : "") + grouped;
}

} // namespace velmora
