/*
 * Tests that cleanNameText drops leading blanks and quotes, and trailing characters that are not
 * letters or digits, while inner punctuation stays.
 */
#include <gtest/gtest.h>

#include "common/name_text.h"

namespace velmora {
namespace {

TEST(CleanNameText, QuotesTrailingMarksAndLeadingBlanksGo) {
    struct Case {
        const char* text;
        const char* clean;
    };
    const Case cases[] = {
        {"Savings (IRA)", "Savings (IRA"}, // the closing parenthesis is not a letter or digit
        {"\"Brokerage\"", "Brokerage"},
        {"\"Quoted", "Quoted"},
        {"   Net Worth\t", "Net Worth"},
        {"      1234.50", "1234.50"},
        {"$-1,234.50", "$-1,234.50"},
        {" 65.0-I", "65.0-I"},
        {"Total:  ", "Total"},
        {"...", ""},
        {"", ""},
    };
    // A leading '$' stays, and text made only of marks becomes empty.
    for (const Case& c : cases)
        EXPECT_EQ(cleanNameText(c.text), c.clean) << '"' << c.text << '"';
}

} // namespace
} // namespace velmora
