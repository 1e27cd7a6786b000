// Reading numbers typed into fields, and the messages of a failed check.

#include <gtest/gtest.h>

#include "common/number_checks.h"
#include "platform/headless_dialog.h"
#include "platform/scripted_ui.h"

namespace velmora {
namespace {

// This is the id of the dialog's only control, an edit field.
constexpr int kField = 100;

// Idle does nothing on init or on a command, so the field holds exactly what a test sets.
class Idle final : public DialogProc {
public:
    void init(Controls&) override {}
    void command(Controls&, int, Notification) override {}
};

// Members are built in declaration order, so dialog and proc exist before host is constructed with
// them. The ui records every message box in boxes.
struct FieldFixture {
    DialogTemplate dialog{"test", "Test", 100, 50, {{kField, ControlKind::Edit, "", 0, 0, 50, 12}}};
    Idle proc;
    HeadlessDialog host{dialog, proc};
    ScriptedUi ui;
};

// Leading blanks are skipped, then a sign, digits and one point are read. Reading stops at
// anything else, so the exponent of "1e5" and the comma of "1,000" end the number at 1. Text with
// nothing readable gives 0. The integer reader stops at the point and clamps 99999999999 to
// 2147483647.
TEST(ParseDecimalText, ReadsLikeTheDialogsDo) {
    struct Case {
        const char* text;
        double value;
    };
    const Case cases[] = {
        {"12.5", 12.5}, {"  -3.25xyz", -3.25}, {"", 0},   {"abc", 0},
        {"+7", 7},      {".5", 0.5},           {"5.", 5}, {"1e5", 1},
        {"-", 0},       {"1,000", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_DOUBLE_EQ(parseDecimalText(c.text), c.value);
    }
    EXPECT_EQ(parseIntegerText(" -42abc"), -42);
    EXPECT_EQ(parseIntegerText("12.9"), 12);
    EXPECT_EQ(parseIntegerText("99999999999"), 2147483647);
}

// Both bounds are accepted, as 100000000 at the top and -20 at the bottom show. A rejection leaves
// target at -1 and shows exactly one Stop box with an OK button. The message number picks the
// text; message 2 always names 0.00 and 99999999.00, whatever the bounds. An empty field reads as
// 0, which passes only when 0 is in range.
TEST(CheckDialogNumber, AcceptsInclusiveBoundsAndStoresNothingOnFailure) {
    struct Case {
        const char* typed;
        double min, max;
        int message;
        bool accepted;
        float stored;
        const char* text;
    };
    const Case cases[] = {
        {"100000000", 1, 100000000, 2, true, 100000000.0f, ""},
        {"100000000.5", 1, 100000000, 2, false, -1,
         "This amount must be greater than 0.00 and less than 99999999.00."},
        {"0.5", 1, 100000000, 2, false, -1,
         "This amount must be greater than 0.00 and less than 99999999.00."},
        {"", 1, 100000000, 2, false, -1,
         "This amount must be greater than 0.00 and less than 99999999.00."},
        {"", 0, 100000000, 2, true, 0.0f, ""},
        {"-20", -20, 20, 8, true, -20.0f, ""},
        {"20.01", -20, 20, 8, false, -1, "The Applied Rate must be between -20.0% and 20.0%"},
        {"121", 1, 120, 7, false, -1, "This age must be between 1.0 and 120.0."},
        {"30", -20, 20, 2000, false, -1,
         "This rate must be greater than -20.000000.2 and less than 20.000000.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldFixture f;
        f.host.setText(kField, c.typed);
        float target = -1;
        EXPECT_EQ(checkDialogNumber(f.host, f.ui, kField, target, 12, c.min, c.max, c.message,
                                    "AMOUNT ERROR"),
                  c.accepted);
        EXPECT_EQ(target, c.stored);
        if (c.accepted) {
            EXPECT_TRUE(f.ui.boxes.empty());
        } else {
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0], (MessageBox{c.text, "AMOUNT ERROR", MessageIcon::Stop,
                                                 MessageButtons::Ok, true}));
        }
    }
}

// With a limit of 10 characters, nine are read, so "1234567890123" becomes 123456789.
TEST(CheckDialogNumber, ReadsAtMostMaxCharsLessOne) {
    FieldFixture f;
    f.host.setText(kField, "1234567890123");
    float target = 0;
    EXPECT_TRUE(checkDialogNumber(f.host, f.ui, kField, target, 10, 0, 1e12, 2, "X"));
    EXPECT_EQ(target, 123456789.0f);
}

// The age fields use the same check for whole numbers. A top bound of 100.9 becomes 100 in the
// message, "12.9" is cut to 12 and passes, and a limit of 3 + 1 reads three characters. A
// rejection leaves -7 in place.
TEST(CheckDialogNumber, IntegersUseWholeBounds) {
    struct Case {
        const char* typed;
        bool accepted;
        std::int32_t stored;
    };
    const Case cases[] = {{"1", true, 1},     {"100", true, 100}, {"0", false, -7},
                          {"101", false, -7}, {"12.9", true, 12}, {"", false, -7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        FieldFixture f;
        f.host.setText(kField, c.typed);
        std::int32_t target = -7;
        EXPECT_EQ(checkDialogNumber(f.host, f.ui, kField, target, 3 + 1, 1, 100.9, 5,
                                    "NO OF YEARS ERROR"),
                  c.accepted);
        EXPECT_EQ(target, c.stored);
        if (!c.accepted) {
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0].text, "The number of years must be between 1 and 100.");
            EXPECT_EQ(f.ui.boxes[0].caption, "NO OF YEARS ERROR");
        }
    }
}

// Message number 0 builds the text from the bounds with two decimals.
TEST(CheckNumberText, ComposesItsMessageFromTheBounds) {
    ScriptedUi ui;
    float rate = 1;
    EXPECT_FALSE(checkNumberText(ui, "250", rate, -200, 200, 0, "RATE ERROR"));
    EXPECT_EQ(rate, 1.0f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0], (MessageBox{"This amount must be greater than -200.00 and less than "
                                       "200.00.",
                                       "RATE ERROR", MessageIcon::Stop, MessageButtons::Ok, true}));

    EXPECT_TRUE(checkNumberText(ui, "-199.5", rate, -200, 200, 0, "RATE ERROR"));
    EXPECT_EQ(rate, -199.5f);

    std::int32_t whole = 3;
    // The integer form takes no message number and uses its own wording. Each bound is padded to
    // nine characters with three decimals, so -200 appears as " -200.000".
    EXPECT_FALSE(checkNumberText(ui, "250", whole, -200, 200, "RATE ERROR"));
    EXPECT_EQ(whole, 3);
    EXPECT_EQ(ui.boxes.back().text,
              "This rate must be greater than  -200.000 and less than   200.000.");
}

TEST(CheckNumberText, LifeExpectancyValuesAreKeptWithAWarning) {
    ScriptedUi ui;
    float value = 0;
    // From age 72, the out-of-range value is stored anyway, yet the call still returns false after
    // showing the warning.
    EXPECT_FALSE(checkNumberText(ui, "250", value, 0, 100, 72, "TABLE ERROR"));
    EXPECT_EQ(value, 250.0f);
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "The value 250.0 for age 72 seems out of range. Please check "
                                "your Life Expectancy Tables.");
    // Below 70 the ordinary message, and nothing stored.
    value = 0;
    EXPECT_FALSE(checkNumberText(ui, "250", value, 0, 100, 69, "TABLE ERROR"));
    EXPECT_EQ(value, 0.0f);
}

} // namespace
} // namespace velmora
