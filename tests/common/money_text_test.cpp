#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "common/money_text.h"

namespace velmora {
namespace {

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
        FormatDollars(buffer, sizeof buffer);
        EXPECT_STREQ(buffer, c.money);
        EXPECT_EQ(moneyText(c.format, c.value), c.money);
    }
}

TEST(FormatDollars, NeverWritesPastItsBuffer) {
    char buffer[9 + 4];
    std::memset(buffer, 'Z', sizeof buffer);
    std::snprintf(buffer, 9, "%-8.2f", 12345.5); // "12345.50"
    FormatDollars(buffer, 9);                    // "$12,345.50" does not fit in 9
    EXPECT_STREQ(buffer, "$12,345.");
    EXPECT_EQ(buffer[9], 'Z');
}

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

} // namespace
} // namespace velmora
