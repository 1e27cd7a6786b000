/*
 * Tests that page layout, page heads and the drawing of schedule and report pages come out as the
 * printer expects, by recording every drawing call on a RecordingCanvas and checking the recorded
 * text, fonts, rectangles and lines. Most tests write a page's text into a file such as "page1" or
 * "rpage1" inside a TempDir, set a PrintDocument's last page and report kind, and call
 * drawDocumentPage with a Letter layout built from the TestSession's margins. Lines after the
 * "Dooooone" line are never drawn, and a missing page file makes drawing fail. Positions are
 * checked in device units, where the text font is 45 high and 66 wide.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/band_color.h"
#include "common/text_format.h"
#include "platform/recording_canvas.h"
#include "results/page_drawing.h"
#include "results/report_page_writer.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// US Letter at 600 dots per inch.
constexpr Size kLetter{5100, 6600};

// The same 600 dots per inch on both axes, so a margin of 1000 thousandths of an inch becomes 600
// units on either side of the page.
PageLayout letterLayout(const Session& session) {
    return pageLayout(session, kLetter, 600, 600);
}

// Keeps only the centre and right bits of the format, so a recorded op's horizontal alignment can
// be compared to one text flag whatever other format bits it carries.
unsigned alignment(const CanvasOp& op) {
    return op.format & (kTextCenter | kTextRight);
}

// Each margin scales as thousandths times 600 / 1000, e.g. 500 gives 300. The left edge lies 10
// units inside the left margin, and the right edge sits on the right margin at 5100 - 300 = 4800.
TEST(PageLayout, MarginsAndFontsComeFromThePage) {
    TestSession t; // margins 1000, 1000, 500, 1000 thousandths of an inch
    const PageLayout layout = letterLayout(t.session);
    EXPECT_EQ(layout.marginLeft, 600);
    EXPECT_EQ(layout.marginTop, 600);
    EXPECT_EQ(layout.marginRight, 300);
    EXPECT_EQ(layout.marginBottom, 600);
    EXPECT_EQ(layout.leftEdge, 600 + 10);
    EXPECT_EQ(layout.rightEdge, 5100 - 300);
    // 118 lines in 6600 - 1200 and 63 characters in 5100 - 900, truncated.
    EXPECT_EQ(layout.text.height, 45);
    EXPECT_EQ(layout.text.width, 66);
    // The bold font keeps the text font's height and only raises the weight from 400 to 800.
    EXPECT_EQ(layout.text.face, "Lucida");
    EXPECT_EQ(layout.text.weight, 400);
    EXPECT_EQ(layout.bold.weight, 800);
    EXPECT_EQ(layout.bold.height, 45);
}

// A 6000 top margin is 3600 units, which fits, but the bottom one is cut to 3000 so the two
// together never pass the 6600 height. A negative left margin becomes 0. With no room left for
// lines, the font height falls to its floor of 1 instead of 0.
TEST(PageLayout, MarginsStayOnThePaperAndStillLeaveAFont) {
    TestSession t;
    t.session.live.marginTop = 6000; // 3600 units of 6600
    t.session.live.marginBottom = 6000;
    t.session.live.marginLeft = -500;
    const PageLayout layout = letterLayout(t.session);
    EXPECT_EQ(layout.marginTop, 3600);
    EXPECT_EQ(layout.marginBottom, 3000);
    EXPECT_EQ(layout.marginLeft, 0);
    EXPECT_EQ(layout.text.height, 1);
}

// Dates show the full month name and a day with no leading zero. Times use a 12-hour clock with no
// leading zero on the hour and a trailing space: hour 0 reads 12 AM, hour 12 reads 12 PM, and hour
// 14 reads 2 PM.
TEST(HeadTexts, DateAndTimeAsTheHeadShowsThem) {
    EXPECT_EQ(headDateText({2026, 12, 12}), "December 12, 2026");
    EXPECT_EQ(headDateText({2005, 1, 3}), "January 3, 2005");
    struct Case {
        TimeOfDay time;
        const char* text;
    };
    const Case cases[] = {{{0, 5, 9}, "12:05:09 AM "},
                          {{9, 30, 0}, "9:30:00 AM "},
                          {{12, 0, 0}, "12:00:00 PM "},
                          {{14, 5, 9}, "2:05:09 PM "},
                          {{23, 59, 59}, "11:59:59 PM "}};
    for (const Case& c : cases)
        EXPECT_EQ(headTimeText(c.time), c.text);
}

// With no report titles, the head is the schedule title, "File: " plus the scenario path, and the
// date and time from the session's clock.
TEST(HeadTexts, ReportTitlesReplaceTheFileDateAndTimeLines) {
    TestSession t;
    t.session.scenarioPath = "plan.ret";
    PrintDocument schedule;
    PageHead head = pageHead(t.session, schedule);
    EXPECT_EQ(head.title, "Financial Schedule");
    EXPECT_EQ(head.file, "File: plan.ret");
    EXPECT_EQ(head.date, "December 12, 2026");
    EXPECT_EQ(head.time, "2:05:09 PM ");

    // Each report title replaces the file, date or time line only while its use flag is 1. The
    // second title is padded with 14 leading spaces, as the date line would be.
    ReportTitles& titles = t.session.scenario.reportTitles;
    setBufferText(titles.title1, "The Smiths");
    setBufferText(titles.title2, "Plan B");
    setBufferText(titles.title3, "Draft");
    titles.useTitle1 = 1;
    titles.useTitle2 = 1;
    titles.useTitle3 = 1;
    head = pageHead(t.session, schedule);
    EXPECT_EQ(head.file, "The Smiths");
    EXPECT_EQ(head.date, std::string(14, ' ') + "Plan B");
    EXPECT_EQ(head.time, "Draft");

    // A report document gets its own title with the selected age after " -- ". Its head lines gain
    // one leading space, and the date and time keep 3 and 9 padding spaces. Titles 2 and 3 are off
    // here, so the date and time come back while title 1 still replaces the file line.
    titles.useTitle2 = 0;
    titles.useTitle3 = 0;
    PrintDocument report;
    report.reportKind = kSelectedAgeIncoming;
    report.selectedAge = 67;
    head = pageHead(t.session, report);
    EXPECT_EQ(head.title, "Accounts Incoming Report -- Age 67");
    EXPECT_EQ(head.file, "The Smiths");
    EXPECT_EQ(head.date, " " + std::string(3, ' ') + "December 12, 2026");
    EXPECT_EQ(head.time, " " + std::string(9, ' ') + "2:05:09 PM ");
    titles.useTitle1 = 0;
    EXPECT_EQ(pageHead(t.session, report).file, " File: plan.ret");
}

// Page 0 is the title page. The file line is drawn centred in a normal-weight font three times the
// text height, and the date in a bold font twice that height.
TEST(PageDrawing, TheTitlePageShowsTheFileDateAndTimeLarge) {
    TestSession t;
    t.session.scenarioPath = "plan.ret";
    RecordingCanvas canvas;
    PrintDocument document;
    document.lastPage = 4;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 0));

    const CanvasOp* file = canvas.findText("File: plan.ret");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->font.height, 3 * 45);
    EXPECT_EQ(file->font.weight, 400);
    EXPECT_EQ(file->align, TextAlign::Center);
    // The line height of the large font is 135: the file line at 3.5 lines below the margin,
    // the date 1.25 lines lower, the time a line below that.
    EXPECT_EQ(file->points[0].y, 600 + 135 * 7 / 2);
    const CanvasOp* date = canvas.findText("December 12, 2026");
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(date->font.height, 2 * 45);
    EXPECT_EQ(date->font.weight, 800);
    EXPECT_EQ(date->points[0].y, file->points[0].y + 135 * 5 / 4);
    EXPECT_EQ(canvas.findText("2:05:09 PM ")->points[0].y, date->points[0].y + 135);
    EXPECT_EQ(canvas.findText("Financial Schedule"), nullptr);
    // Banding is off in a default TestSession, so the title page fills no rectangles.
    EXPECT_TRUE(canvas.of(CanvasOp::Kind::FillRect).empty()); // no banding asked for
}

// Numbered pages read the page file of the same number. "Page n of lastPage" is centred at 5100 /
// 2 = 2550 above the top margin. The four bold head lines start at the 600 margin, 45 apart: 600,
// 645, 690 and 735.
TEST(PageDrawing, TheHeadIsCentredOnPageOneAndLeftAlignedAfter) {
    TempDir dir;
    TestSession t;
    t.session.scenarioPath = "fixture.ret";
    writeText("page1", "          Financial Scenario:\nDooooone\n");
    writeText("page2", "Dooooone\n");
    PrintDocument document;
    document.lastPage = 2;
    const PageLayout layout = letterLayout(t.session);

    for (int page = 1; page <= 2; ++page) {
        SCOPED_TRACE(page);
        RecordingCanvas canvas;
        ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, layout, page));
        const CanvasOp* number = canvas.findText(strprintf("Page %d of 2", page));
        ASSERT_NE(number, nullptr);
        EXPECT_EQ(number->align, TextAlign::Center);
        EXPECT_EQ(number->points[0].x, 5100 / 2);
        EXPECT_LT(number->points[0].y, layout.marginTop);
        EXPECT_EQ(number->font.weight, 400);

        const std::vector<std::string> head = {"Financial Schedule", "File: fixture.ret",
                                               "December 12, 2026", "2:05:09 PM "};
        for (std::size_t i = 0; i < head.size(); ++i) {
            const CanvasOp* line = canvas.findText(head[i]);
            ASSERT_NE(line, nullptr) << head[i];
            EXPECT_EQ(line->font.weight, 800);
            EXPECT_EQ(line->points[0].y, 600 + static_cast<int>(i) * 45);
            // Only page 1 centres its head; later pages start each head line at the layout's left
            // edge, 610.
            EXPECT_EQ(line->align, page == 1 ? TextAlign::Center : TextAlign::Left);
            if (page > 1) {
                EXPECT_EQ(line->points[0].x, layout.leftEdge);
            }
        }
    }
}

// The schedule's number row, as the page cutting writes it.
const std::string kRow = "          60.0 \t    $100,000.00\t          $0.00\t     $50,000.00\t"
                         "          $0.00\t          $0.00\t          $0.00\t    $150,000.00";

// The body starts at 600 + 6 * 45 = 870. A heading line ending in ':' is drawn bold two font
// widths in, at 610 + 132 = 742. The plain text line below it keeps eight of its eighteen leading
// spaces.
TEST(PageDrawing, ScheduleBodyHeadingsTextAndNumberRows) {
    TempDir dir;
    TestSession t;
    writeText("page1", "          Financial Events:\n"
                       "                  The funds will be withdrawn.\n" +
                           kRow + "\nDooooone\n");
    PrintDocument document;
    document.lastPage = 1;
    const PageLayout layout = letterLayout(t.session);
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, layout, 1));

    const int body = 600 + 6 * 45; // four head lines and two more
    const CanvasOp* heading = canvas.findText("Financial Events:");
    ASSERT_NE(heading, nullptr);
    EXPECT_EQ(heading->font.weight, 800);
    EXPECT_EQ(heading->rect.left, layout.leftEdge + 2 * 66);
    EXPECT_EQ(heading->rect.top, body);
    const CanvasOp* text = canvas.findText("        The funds will be withdrawn.");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->font.weight, 400);
    EXPECT_EQ(text->rect.top, body + 45);

    // The row: three quarters of a line above it, then eight cells; the age column is six
    // font widths, the others share the rest in sevenths.
    const int rowTop = body + 2 * 45 + 45 * 3 / 4;
    // (4800 - 610 - 396) / 7 = 3794 / 7 = 542 units per value column.
    const int width = (4800 - 610 - 6 * 66) / 7;
    const std::vector<std::string> cells = {"60.0",  "$100,000.00", "$0.00", "$50,000.00",
                                            "$0.00", "$0.00",       "$0.00", "$150,000.00"};
    std::vector<const CanvasOp*> drawn;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::DrawText)) {
        if (op->rect.top == rowTop)
            drawn.push_back(op);
    }
    ASSERT_EQ(drawn.size(), cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(drawn[i]->text, cells[i]);
        // Number cells never word-wrap, so a long amount stays on one line of its cell.
        EXPECT_EQ(drawn[i]->format & kTextWordBreak, 0u);
        if (i == 0) {
            EXPECT_EQ(alignment(*drawn[i]), unsigned{kTextLeft});
            // The age cell is left-aligned from one unit inside the left edge to 610 + 396 = 1006;
            // value cell i then spans 1006 + (i - 1) * 542 to 542 units further right.
            EXPECT_EQ(drawn[i]->rect.left, 610 + 1);
            EXPECT_EQ(drawn[i]->rect.right, 610 + 6 * 66);
        } else {
            EXPECT_EQ(alignment(*drawn[i]), unsigned{kTextRight});
            EXPECT_EQ(drawn[i]->rect.left, 610 + 6 * 66 + static_cast<int>(i - 1) * width);
            EXPECT_EQ(drawn[i]->rect.right, drawn[i]->rect.left + width);
        }
    }
}

// "?BO" takes no space, the 176-dash line takes a whole line and "?Bo" half a line, yet no Line op
// is recorded. So "after" lands at 870 + 45 + 22 = 937, with 45 / 2 giving 22.
TEST(PageDrawing, MarkersAndDashedLinesDrawNothing) {
    TempDir dir;
    TestSession t;
    writeText("page1", "?BO\n          " + std::string(176, '-') + "\n?Bo\nafter\nDooooone\n" +
                           "not drawn\n");
    PrintDocument document;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    // "?BO" nothing, the dashes one line, "?Bo" half a line.
    const CanvasOp* after = canvas.findText("after");
    ASSERT_NE(after, nullptr);
    EXPECT_EQ(after->rect.top, 600 + 6 * 45 + 45 + 45 / 2);
    EXPECT_EQ(canvas.findText("not drawn"), nullptr);
    EXPECT_TRUE(canvas.of(CanvasOp::Kind::Line).empty());
}

// Banding fills the head block and each number row with kScrollBarColor, and boxing draws hollow
// rectangles around the same two areas. A preview drops the fills but keeps the boxes, as the last
// case shows with both options on.
TEST(PageDrawing, BandingAndBoxingFollowTheReportOptionsButNotInThePreview) {
    struct Case {
        bool banding;
        bool boxing;
        bool preview;
        std::size_t fills; // the head block and the row
        std::size_t boxes;
    };
    const Case cases[] = {{false, false, false, 0, 0},
                          {true, false, false, 2, 0},
                          {false, true, false, 0, 2},
                          {true, true, true, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.banding << c.boxing << c.preview);
        TempDir dir;
        TestSession t;
        t.session.live.reportColorBanding = c.banding ? 1 : 0;
        t.session.live.reportBoxing = c.boxing ? 1 : 0;
        writeText("page1", kRow + "\nDooooone\n");
        PrintDocument document;
        document.lastPage = 1;
        document.preview = c.preview;
        RecordingCanvas canvas;
        ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));

        const auto fills = canvas.of(CanvasOp::Kind::FillRect);
        const auto boxes = canvas.of(CanvasOp::Kind::Rectangle);
        ASSERT_EQ(fills.size(), c.fills);
        ASSERT_EQ(boxes.size(), c.boxes);
        // The row is the first body line, so its top is 870 + 33 = 903, and its band runs 12 units
        // left of the left edge and 25 right of the right edge, 5 above and below the line.
        const int rowTop = 600 + 6 * 45 + 45 * 3 / 4;
        const Rect rowBand{610 - 12, rowTop - 5, 4800 + 25, rowTop + 45 + 5};
        if (!fills.empty()) {
            EXPECT_EQ(fills[1]->rect, rowBand);
            EXPECT_EQ(fills[1]->color, kScrollBarColor);
            // The head's band reaches 4850, 25 units past a row band's right end.
            EXPECT_EQ(fills[0]->rect.right, 4800 + 50); // the head reaches further right
        }
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[1]->rect, rowBand);
            EXPECT_TRUE(boxes[1]->brush.hollow);
        }
    }
}

// Two tab-separated header lines share one box twice the line height plus the 5-unit pads, 600 +
// 270 - 5 to 870 + 95. Words follow their columns: "Investment" on the first line, "Age"
// left-aligned on the second, and "Net Worth" right-aligned ending on the right edge.
TEST(PageDrawing, TheTableHeaderLinesSitOverTheirColumnsWithOneBand) {
    TempDir dir;
    TestSession t;
    t.session.live.reportBoxing = 1;
    writeText("page1", "          \t      Investment\t       Tax-Free\t      Retirement\t"
                       "           Asset\t          Equity\n"
                       "          Age\t       Accounts\t       Accounts\t       Accounts\t"
                       "       Accounts\t       Accounts\t    Liabilities\t       Net Worth\n"
                       "Dooooone\n");
    PrintDocument document;
    document.lastPage = 1;
    const PageLayout layout = letterLayout(t.session);
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, layout, 1));

    const int top = 600 + 6 * 45;
    const auto boxes = canvas.of(CanvasOp::Kind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u); // the head and one double-height band for both lines
    EXPECT_EQ(boxes[1]->rect, (Rect{598, top - 5, 4825, top + 2 * 45 + 5}));
    const CanvasOp* age = canvas.findText("Age");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(alignment(*age), unsigned{kTextLeft});
    EXPECT_EQ(age->rect.top, top + 45);
    const CanvasOp* netWorth = canvas.findText("Net Worth");
    ASSERT_NE(netWorth, nullptr);
    EXPECT_EQ(alignment(*netWorth), unsigned{kTextRight});
    EXPECT_EQ(netWorth->rect.right, 4800); // the seventh column ends at the right edge
    EXPECT_EQ(canvas.findText("Investment")->rect.top, top);
}

// With no "page1" file in the temporary directory, drawDocumentPage returns false instead of
// drawing an empty page.
TEST(PageDrawing, AMissingPageFileCannotBeDrawn) {
    TempDir dir;
    TestSession t;
    PrintDocument document;
    document.lastPage = 1;
    RecordingCanvas canvas;
    EXPECT_FALSE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
}

// The mode and whether the row is a number row or a header row decide each cell's alignment:
// centred mode puts numbers right and headers centred; name-left keeps cell 0 left; age-centred
// centres a number row's age cell; right mode right-aligns every cell. Only header rows wrap their
// words, and every cell is drawn with kTextNoClip.
TEST(ColumnRoutine, AlignsCellsByModeAndRowKind) {
    struct Case {
        int mode;
        const char* line;
        unsigned first;  // alignment of cell 0
        unsigned others; // alignment of cell 1
        bool wraps;
    };
    const Case cases[] = {
        {kColumnsCentred, " 65.0\t12.00", kTextRight, kTextRight, false},
        {kColumnsCentred, " Age\tDeposits", kTextCenter, kTextCenter, true},
        {kColumnsNameLeft, "65.0\t12.00", kTextLeft, kTextRight, false},
        {kColumnsNameLeft, "Age\tAccounts", kTextLeft, kTextRight, true},
        {kColumnsAgeCentred, " 65.0-I\t12.00", kTextCenter, kTextRight, false},
        {kColumnsAgeCentred, "Age\tSavings", kTextRight, kTextRight, true},
        {kColumnsRight, "Accounts\tIncoming", kTextRight, kTextRight, false},
        {kColumnsRight, "IRA 2\t12.00", kTextRight, kTextRight, false},
    };
    const std::vector<Rect> cells = {{0, 0, 100, 10}, {100, 0, 300, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.mode << " " << c.line);
        RecordingCanvas canvas;
        drawColumns(canvas, cells, c.line, c.mode);
        const auto drawn = canvas.of(CanvasOp::Kind::DrawText);
        ASSERT_EQ(drawn.size(), 2u);
        EXPECT_EQ(alignment(*drawn[0]), c.first);
        EXPECT_EQ(alignment(*drawn[1]), c.others);
        EXPECT_EQ((drawn[1]->format & kTextWordBreak) != 0, c.wraps);
        EXPECT_NE(drawn[1]->format & kTextNoClip, 0u);
    }
}

// Quotes around a field are stripped, the trailing newline is dropped, and a third field with no
// cell left is never drawn. With a font 10 high and 5 wide, a 50-wide cell holds ten characters,
// so the three-word field wraps into three lines and the routine returns 3 * 10 = 30.
TEST(ColumnRoutine, CleansFieldsDropsExtraOnesAndReturnsTheTallestCell) {
    RecordingCanvas canvas;
    canvas.setFont({"Lucida", 10, 5, 400});
    const std::vector<Rect> cells = {{0, 0, 50, 10}, {50, 0, 100, 10}};
    // "Interest From Taxable" wraps into three lines of at most ten characters.
    const int height = drawColumns(canvas, cells, "\"Age\"\tInterest From Taxable\textra\n", 0);
    EXPECT_EQ(height, 30);
    const std::vector<std::string> texts = canvas.texts();
    EXPECT_EQ(texts, (std::vector<std::string>{"Age", "Interest From Taxable"}));

    // Passing true only measures: it returns a height but records no text on the canvas.
    RecordingCanvas measuring;
    EXPECT_EQ(drawColumns(measuring, cells, "a\tb", 0, true), 16);
    EXPECT_TRUE(measuring.texts().empty());
}

// A Net Worth print page with two rows.
const std::string kNetWorthPage =
    " Age\tNet Worth\tInvestment Accounts\tTax-Free Accounts\tRetirement Accounts\tAsset "
    "Accounts\tEquity Accounts\tLiabilities\n"
    "---------------------------\n"
    "\n"
    " 60.0\t      6000.25\t      1000.25\t      2000.25\t      3000.25\t      4000.25\t"
    "      5000.25\t        77.50\n"
    " 61.0\t      6001.25\t      1001.25\t      2001.25\t      3001.25\t      4001.25\t"
    "      5001.25\t        78.50\n"
    "Dooooone";

// Report pages put a leading space before the title and file lines. Their header row is bold and
// centred at the body top, 870. The age column is 8 font widths, 528 units, and each of the seven
// value columns is (4190 - 528) / 7 = 523 wide, so "6000.25" spans 1138 to 1661 right-aligned.
TEST(ReportPageDrawing, ColumnsRuleAndTitleOfANetWorthPage) {
    TempDir dir;
    TestSession t;
    t.session.scenarioPath = "fixture.ret";
    t.session.live.reportUseColumns = 1;
    writeText("rpage1", kNetWorthPage);
    PrintDocument document;
    document.reportKind = kNetWorthReport;
    document.lastPage = 1;
    const PageLayout layout = letterLayout(t.session);
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, layout, 1));

    ASSERT_NE(canvas.findText(" Net Worth Report"), nullptr);
    ASSERT_NE(canvas.findText(" File: fixture.ret"), nullptr);
    const int body = 600 + 6 * 45;
    const CanvasOp* age = canvas.findText("Age");
    ASSERT_NE(age, nullptr);
    EXPECT_EQ(age->rect.top, body);
    EXPECT_EQ(alignment(*age), unsigned{kTextCenter});
    EXPECT_EQ(age->font.weight, 800);

    // Age 8 font widths, the seven others a seventh of the rest each.
    const int width = (4190 - 8 * 66) / 7;
    const CanvasOp* value = canvas.findText("6000.25");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->rect.left, 610 + 8 * 66);
    EXPECT_EQ(value->rect.right, 610 + 8 * 66 + width);
    EXPECT_EQ(alignment(*value), unsigned{kTextRight});

    // The dashed line is a rule between the header and the empty line before the rows; the
    // columns option rules columns 2 to 7 from the header down to the last row.
    const int rowTop = value->rect.top;
    const auto lines = canvas.of(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u + 6u);
    // The rule runs at the middle of the dashed line's slot, 2 lines above the first row plus 45 /
    // 2 = 22, across the band's 598 to 4825 span.
    EXPECT_EQ(lines[0]->points[0], (Point{598, rowTop - 2 * 45 + 45 / 2}));
    EXPECT_EQ(lines[0]->points[1], (Point{4825, rowTop - 2 * 45 + 45 / 2}));
    for (int c = 2; c <= 7; ++c) {
        const CanvasOp& rule = *lines[static_cast<std::size_t>(c - 1)];
        // Each column rule sits 3 units right of the end of its value column, e.g. 1138 + 523 + 3
        // = 1664 for column 2, from the body top to the bottom of the second row.
        EXPECT_EQ(rule.points[0], (Point{610 + 8 * 66 + (c - 1) * width + 3, body}));
        EXPECT_EQ(rule.points[1], (Point{610 + 8 * 66 + (c - 1) * width + 3, rowTop + 2 * 45}));
    }
}

TEST(ReportPageDrawing, BandsGoOnEveryOtherLineThatIsANumberRow) {
    TempDir dir;
    TestSession t;
    t.session.live.reportColorBanding = 1;
    writeText("rpage1", kNetWorthPage);
    PrintDocument document;
    document.reportKind = kNetWorthReport;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    // Lines: header (1), rule (2), empty (3), 60.0 (4), 61.0 (5): only the 5th is banded.
    const auto fills = canvas.of(CanvasOp::Kind::FillRect);
    ASSERT_EQ(fills.size(), 2u); // the head and one row
    const int fifth = canvas.findText("6001.25")->rect.top;
    EXPECT_EQ(canvas.findText("6000.25")->rect.top, fifth - 45);
    EXPECT_EQ(fills[1]->rect, (Rect{598, fifth, 4825, fifth + 45}));
}

// Each report kind splits the 4190 units between the edges its own way: outgoing into sixths of
// the rest after the 528-unit age column, account into tenths, incoming events into sevenths, and
// the in/out report by its header's column count, eleven here. The selected-age report has no age
// column and gives every column 4190 / 3 = 1396.
TEST(ReportPageDrawing, ColumnWidthsPerReportKind) {
    struct Case {
        int kind;
        const char* header;
        int firstWidth;
        int width;
    };
    const int rest = 4190 - 8 * 66;
    const Case cases[] = {
        {kOutgoingReport, "Age\ta\tb\n", 8 * 66, rest / 6},
        {kAccountReport, "Age\ta\tb\n", 8 * 66, rest / 10},
        {kIncomingEventsReport, "Age\ta\tb\n", 8 * 66, rest / 7},
        // ten accounts and their Total: eleven columns share the width
        {kAccountsInOutReport, "Age\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\tTotal\n", 8 * 66, rest / 11},
        {kSelectedAgeIncoming, "Accounts\tIncoming\n", 4190 / 3, 4190 / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        TempDir dir;
        TestSession t;
        writeText("rpage1", std::string(c.header) + "Dooooone\n");
        PrintDocument document;
        document.reportKind = c.kind;
        document.lastPage = 1;
        RecordingCanvas canvas;
        ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
        const auto drawn = canvas.of(CanvasOp::Kind::DrawText);
        const auto first = std::find_if(drawn.begin(), drawn.end(), [](const CanvasOp* op) {
            return op->text == "Age" || op->text == "Accounts";
        });
        ASSERT_NE(first, drawn.end());
        EXPECT_EQ((*first)->rect.right - 610, c.firstWidth);
        EXPECT_EQ((*(first + 1))->rect.width(), c.width);
    }
}

// An account report draws a bold " Accounts" caption one line above the Age header.
TEST(ReportPageDrawing, TheAccountReportNamesItsColumns) {
    TempDir dir;
    TestSession t;
    writeText("rpage1", " Age\tSavings\t\n---------------------------\n\nDooooone");
    PrintDocument document;
    document.reportKind = kAccountReport;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    ASSERT_NE(canvas.findText("Account Report"), nullptr);
    const CanvasOp* caption = canvas.findText(" Accounts");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->font.weight, 800);
    EXPECT_EQ(canvas.findText("Age")->rect.top, caption->points[0].y + 45);
}

// The caption is centred over the columns the page actually has, each a tenth of the rest, 366
// units, e.g. 3 columns give (1138 + 1138 + 1098) / 2 = 1687. A group report uses " Groups"
// instead.
TEST(ReportPageDrawing, TheCaptionStandsOverTheColumnsThePageHas) {
    struct Case {
        int kind;
        const char* header;
        const char* caption;
        int columns; // beside the age
    };
    const Case cases[] = {
        {kAccountReport, " Age\tSavings\t\n", " Accounts", 1},
        {kAccountReport, " Age\tA\tB\tC\t\n", " Accounts", 3},
        {kAccountReport, " Age\t1\t2\t3\t4\t5\t6\t7\t8\t9\t10\t\n", " Accounts", 10},
        {kGroupReport, " Age\tCash\tStocks\t\n", " Groups", 2},
    };
    const int first = 610 + 8 * 66;
    const int width = (4190 - 8 * 66) / 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header);
        TempDir dir;
        TestSession t;
        writeText("rpage1", std::string(c.header) + "---------------------------\n\nDooooone");
        PrintDocument document;
        document.reportKind = c.kind;
        document.lastPage = 1;
        RecordingCanvas canvas;
        ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
        const CanvasOp* caption = canvas.findText(c.caption);
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->points[0].x, (first + first + c.columns * width) / 2);
    }
    // A page of ages alone has no caption.
    TempDir dir;
    TestSession t;
    writeText("rpage1", " Age\t\n---------------------------\n\nDooooone");
    PrintDocument document;
    document.reportKind = kAccountReport;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    EXPECT_EQ(canvas.findText(" Accounts"), nullptr);
}

// A one-word header name wider than its 366-unit column is cut to the longest prefix that still
// fits together with "...". Adding one more character would pass the width, which the two bounds
// check.
TEST(ReportPageDrawing, ALongOneWordNameIsShortenedToItsColumnInTheHeadOnly) {
    TempDir dir;
    TestSession t;
    const std::string name = "InternationalDiversifiedEquityFund";
    writeText("rpage1", " Age\t" + name + "\tCash\t\n---------------------------\n\n" +
                            " 60.0\t" + name + "\t1.00\t\nDooooone");
    PrintDocument document;
    document.reportKind = kAccountReport;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    const int width = (4190 - 8 * 66) / 10;
    const CanvasOp* cash = canvas.findText("Cash");
    ASSERT_NE(cash, nullptr);
    const CanvasOp* head = nullptr;
    for (const CanvasOp* op : canvas.of(CanvasOp::Kind::DrawText)) {
        if (op->rect.top == cash->rect.top && op->text.ends_with("..."))
            head = op;
    }
    ASSERT_NE(head, nullptr);
    EXPECT_TRUE(name.starts_with(head->text.substr(0, head->text.size() - 3)));
    EXPECT_LE(static_cast<int>(head->text.size()) * head->font.width, width);
    EXPECT_GT(static_cast<int>(head->text.size() + 1) * head->font.width, width);
    // The data keep the whole name.
    EXPECT_NE(canvas.findText(name), nullptr);
}

// With ten units a character, "Savings" fits in 70 but is cut to three letters plus "..." in 60.
// In "Big Brokerage" only the word that does not fit is cut. An empty text stays empty. At 20 no
// letter is left and only the ellipsis remains.
TEST(ShortenLongWords, CutsOnlyTheWordsThatDoNotFit) {
    RecordingCanvas canvas;
    canvas.setFont({"Courier", 10, 10, 400}); // ten units a character
    struct Case {
        const char* text;
        int width;
        const char* shortened;
    };
    const Case cases[] = {{"Savings", 70, "Savings"},
                          {"Savings", 60, "Sav..."},
                          {"Big Brokerage", 60, "Big Bro..."},
                          {"", 60, ""},
                          {"Savings", 20, "..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(shortenLongWords(canvas, c.text, c.width), c.shortened);
    }
}

// The nothing-to-report line is centred across the whole table from the left edge, 610, in a cell
// wider than its own text at 66 units a character.
TEST(ReportPageDrawing, NothingToReportRunsAcrossTheTable) {
    TempDir dir;
    TestSession t;
    writeText("rpage1", " Age\t\n---------------------------\n\n" +
                            std::string(kNothingToReport) + "\nDooooone");
    PrintDocument document;
    document.reportKind = kAccountReport;
    document.lastPage = 1;
    RecordingCanvas canvas;
    ASSERT_TRUE(drawDocumentPage(t.session, canvas, document, letterLayout(t.session), 1));
    const CanvasOp* line = canvas.findText(kNothingToReport);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(alignment(*line), unsigned{kTextCenter});
    EXPECT_EQ(line->rect.left, 610);
    EXPECT_GT(line->rect.width(), static_cast<int>(kNothingToReport.size()) * 66);
}

} // namespace
} // namespace velmora
