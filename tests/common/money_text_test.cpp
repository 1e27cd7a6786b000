/*
 * Tests the text helpers that turn printed numbers into dollar amounts. FormatDollars rewrites a
 * printf result in place, and moneyText formats and rewrites in one step; both must give the same
 * text. squeezeNumberText drops blanks and cuts at the first character that does not belong to a
 * number. wholeDollarText and wholeDollars turn a float into whole dollars, with their rules for
 * halves, negatives and values far out of range.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <limits>

#include "common/money_text.h"

namespace velmora {
namespace {

// Blanks from the field width go on either side, the sign follows the dollar sign, and commas
// group the integer digits by three. For example, "-1234.50" from %-11.2f becomes "$-1,234.50".
TEST(FormatDollars, MoneyFromPrintedNumbers) {
    struct Case {
        const char* format;
        double value;
        const char* money;
    };
    const Case cases[] = {
        {"%-11.2f", 1234567.5, "$1,234,567.50"},
        {"%-11.2f", -1234.5, "$-1,234.50"},
        {"%-13.2f", 1234.5, "$1,234.50"},
        {"%-13.2f", 999.99, "$999.99"},
        {"%-13.2f", -0.5, "$-0.50"},
        {"%-13.2f", 0.0, "$0.00"},
        {"%-13.2f", 1000.0, "$1,000.00"},
        {"%-13.2f", 100000.0, "$100,000.00"},
        {"%-13.2f", -999999.99, "$-999,999.99"},
        {"%.2f", 12345678901.25, "$12,345,678,901.25"},
        {"%13.2f", 42.0, "$42.00"}, // leading blanks go too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.value);
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, c.format, c.value);
        // The rewrite is done in place, within the buffer size it is given.
        FormatDollars(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.money);
        EXPECT_EQ(moneyText(c.format, c.value), c.money);
    }
}

// Only 9 of the 13 bytes are offered. "$12,345.50" needs 11 bytes with its terminator, so eight
// characters and a terminator are kept. The 'Z' in byte 9 shows nothing was written past the
// limit.
TEST(FormatDollars, NeverWritesPastItsBuffer) {
    char buffer[9 + 4];
    std::memset(buffer, 'Z', sizeof buffer);
    std::snprintf(buffer, 9, "%-8.2f", 12345.5); // "12345.50"
    FormatDollars(buffer, 9);                    // "$12,345.50" does not fit in 9
    EXPECT_STREQ(buffer, "$12,345.");
    EXPECT_EQ(buffer[9], 'Z');
}

// Spaces anywhere are dropped, so "1 234.5" joins up. A dollar sign and a minus sign may lead, but
// '%', 'x' and a tab end the text. When nothing readable comes first, the result is empty. The
// string_view form returns the result, and the buffer form rewrites in place.
TEST(SqueezeNumberText, BlanksGoAndTheTextStopsAtTheFirstOtherCharacter) {
    struct Case {
        const char* text;
        const char* squeezed;
    };
    const Case cases[] = {
        {"7.00   ", "7.00"},   {"  12.50%  ", "12.50"},
        {"1 234.5", "1234.5"}, {"$-1.5x9", "$-1.5"},
        {"abc", ""},           {"", ""},
        {"-0.25\t1", "-0.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(squeezeNumberText(std::string_view(c.text)), c.squeezed);
        char buffer[32];
        std::snprintf(buffer, sizeof buffer, "%s", c.text);
        squeezeNumberText(buffer);
        EXPECT_STREQ(buffer, c.squeezed);
    }
}


TEST(WholeDollarText, RoundsPositiveHalvesUpAndTruncatesNegatives) {
    struct Case {
        float value;
        const char* text;
    };
    const Case cases[] = {
        {0.0f, " $0"},
        {0.49f, " $0"},
        {0.5f, " $1"},
        {1234.5f, " $1,235"},
        {999.4f, " $999"},
        {999.5f, " $1,000"},
        {1234567.0f, " $1,234,567"},
        // Negatives are truncated toward zero: the fraction never rounds them.
        {-1234.0f, " $-1,234"},
        {-1234.9f, " $-1,234"},
        {-0.7f, " $0"},
        {-123456.0f, " $-123,456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(wholeDollarText(c.value), c.text);
    }
}

// 3.0e38 lies far beyond the roughly 9.22e18 that a long long holds. The result only has to be a
// very large value, and the negative one its exact mirror. NaN gives zero.
TEST(WholeDollarText, FarOffValuesStayDefined) {
    EXPECT_EQ(wholeDollarText(std::numeric_limits<float>::quiet_NaN()), " $0");
    EXPECT_GT(wholeDollars(3.0e38f), 8000000000000000000LL);
    EXPECT_EQ(wholeDollars(-3.0e38f), -wholeDollars(3.0e38f));
}

} // namespace
} // namespace velmora
