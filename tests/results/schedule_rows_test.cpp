// How the schedule list draws a line: table or text row, red or black, band by row index,
// and the eight cells of a table row.

#include <gtest/gtest.h>

#include <string>

#include "results/schedule_rows.h"

namespace velmora {
namespace {

// Only the first character decides: "9" alone is a table row, while a leading blank, '0' or a tab
// is not. In every case here, describeScheduleRow agrees and marks exactly the table rows as
// ruled.
TEST(ScheduleRows, OnlyADigitOneToNineFirstMakesATableRow) {
    struct Case {
        const char* line;
        bool table;
    };
    const Case cases[] = {
        {"56.0 \t    $104,340.59\t     $40,966.58", true},
        {"9", true},
        {" 65.0 \t    $1,000.00\t    $2,000.00", false}, // a blank before the age
        {"0.5 \t $1.00", false},
        {"Financial Events:", false},
        {"", false},
        {"\t56.0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(isScheduleTableRow(c.line), c.table);
        RowLook look;
        // Row index 0 and the two false flags do not matter here; only tableRow and ruled are
        // checked.
        describeScheduleRow(c.line, 0, false, false, look);
        EXPECT_EQ(look.tableRow, c.table);
        EXPECT_EQ(look.ruled, c.table);
    }
}

TEST(ScheduleRows, RedPhrasesAndNegativeDollarsOnLinesNotStartingWithABlankOrDash) {
    struct Case {
        const char* line;
        bool red;
    };
    // The phrases are matched case-sensitively and make a line red even with leading blanks. A
    // negative amount is red only when "$-" appears and the line starts with neither a blank nor a
    // dash, so "-$63.00" and " 75.0 ... $-63" stay black.
    const Case cases[] = {
        {"  Red flags at age 75.0", true},
        {"  Salary - you must select an account", true},
        {"  The withdrawal was not made", true},
        {"  A penalty was imposed", true}, // "penalty was imposed"
        {"  Penalties Paid = $1,292.16", true},
        {"  A penalty was paid on Roth", true},
        {"  Minimum age for withdrawal is 59.5", true},
        {"  All accounts were depleted", true},
        {"  $500.00 not transferred", true},
        {"  The withdrawal account Cash is depleted", true},
        {"  Withdrawal account Cash", false}, // needs both words, case-sensitive
        {"  Cash is depleted", false},
        {"  insufficient funds in Cash", true},
        {"  red flags", false},
        {"75.0 \t    $-63,372.86\t          $0.00", true},
        {"Loan $-5.00", true},
        {" 75.0 \t    $-63,372.86", false},
        {"-----  $-63,372.86", false},
        {"75.0 \t $- 1", true},
        {"75.0 \t -$63.00", false},
        {"Salary savings - Deposit $6,213.73 to 401(k)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(isRedFlagLine(c.line), c.red);
        RowLook look;
        // Row 3 is odd and unselected, so only the phrase decides the text colour.
        describeScheduleRow(c.line, 3, false, false, look);
        EXPECT_EQ(look.textColor, c.red ? kRedFlagText : kListText);
        EXPECT_EQ(look.ruleColor, kListText); // red text, black rules
        // Selected rows are drawn in white, red or not.
        describeScheduleRow(c.line, 3, true, false, look);
        EXPECT_EQ(look.textColor, kSelectedText);
        EXPECT_EQ(look.fill, kActiveCaptionColor);
    }
}

TEST(ScheduleRows, TwoBlanksThenRedFlagsIsARedTextRowFromTheSecondColumn) {
    RowLook look;
    describeScheduleRow("  Red flags at age 75.0", 4, false, false, look);
    EXPECT_FALSE(look.tableRow);
    EXPECT_EQ(look.textColor, kRedFlagText);
    // The text row is drawn from column 1 with indent 1 rather than in the age column. Its single
    // cell is the whole line, leading blanks included.
    EXPECT_EQ(look.textColumn, 1);
    EXPECT_EQ(look.textIndent, 1);
    ASSERT_EQ(look.cellCount, 1);
    EXPECT_EQ(look.cells[0].text, "  Red flags at age 75.0");
}

TEST(ScheduleRows, RowsAreBandedByIndexWhateverTheirContent) {
    for (int row = 0; row < 6; ++row) {
        SCOPED_TRACE(row);
        RowLook look;
        // Every third row is a text line and the rest are table rows, yet the fill depends only on
        // row % 2.
        describeScheduleRow(row % 3 == 0 ? "Financial Events:" : "56.0 $1.00", row, false, false,
                            look);
        // Even rows are white and odd rows take the scroll-bar colour, or its lighter form when
        // the fourth argument is true.
        EXPECT_EQ(look.fill, row % 2 == 0 ? kWhiteRow : kScrollBarColor);
        describeScheduleRow("56.0 $1.00", row, false, true, look);
        EXPECT_EQ(look.fill, row % 2 == 0 ? kWhiteRow : lighterBandColor(kScrollBarColor));
    }
    EXPECT_EQ(listBandColor(true), (Rgb{226, 222, 214}));
}

TEST(ScheduleRows, TableRowsSplitAtRunsOfBlanksAndTabsIntoEightCells) {
    struct Case {
        std::string line;
        std::vector<std::string> cells;
    };
    // A run of blanks and tabs counts as one separator. "60.0\t$1.00  $2.00" splits into three
    // fields and leaves five empty cells, and "7 \t\t  " gives one field, since the trailing
    // blanks make no field.
    const std::vector<Case> cases = {
        {"56.0 \t    $104,340.59\t     $40,966.58\t    $420,986.53\t    $253,854.84\t"
         "    $276,324.31\t    $217,131.02\t    $879,341.81",
         {"56.0", "$104,340.59", "$40,966.58", "$420,986.53", "$253,854.84", "$276,324.31",
          "$217,131.02", "$879,341.81"}},
        // Fewer fields draw empty cells.
        {"60.0\t$1.00  $2.00", {"60.0", "$1.00", "$2.00", "", "", "", "", ""}},
        // Extra fields are not drawn.
        {"1 2 3 4 5 6 7 8 9 10", {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {"7 \t\t  ", {"7", "", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        RowLook look;
        describeScheduleRow(c.line, 0, false, false, look);
        ASSERT_TRUE(look.tableRow);
        ASSERT_EQ(look.cellCount, kMaxRowCells);
        for (std::size_t i = 0; i < c.cells.size(); ++i) {
            EXPECT_EQ(look.cells[i].text, c.cells[i]) << "cell " << i;
            // Only the age cell is left-aligned; every money cell aligns right.
            EXPECT_EQ(look.cells[i].align, i == 0 ? CellAlign::Left : CellAlign::Right);
        }
    }
}

TEST(ScheduleRows, AtMostTwoHundredCharactersAreDrawn) {
    // The line is 302 characters long and starts with two blanks, so it is a text row whose single
    // cell is cut to its first 200 characters.
    const std::string line = "  " + std::string(300, 'x');
    RowLook look;
    describeScheduleRow(line, 0, false, false, look);
    EXPECT_EQ(look.cells[0].text.size(), 200u);
}

} // namespace
} // namespace velmora
