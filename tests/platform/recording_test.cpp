/*
 * Checks the recording canvas and printer. The canvas measures text in fixed character cells taken
 * from the current font, counts wrapped lines, and stores each drawing call together with the pen,
 * brush, text colour and alignment in force. The printer derives its page size from resolution and
 * orientation and logs every job call in order. It reports a user abort after a set number of
 * pages, and answers its print and page-setup dialogs from a callback and confirm flags while
 * keeping what it was offered.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/recording_canvas.h"
#include "platform/recording_printer.h"

namespace velmora {
namespace {

TEST(RecordingCanvas, MeasuresTextInFixedCells) {
    RecordingCanvas canvas;
    // With no font set, each character cell is 8 wide and 16 high, so "abc" measures 24 by 16.
    EXPECT_EQ(canvas.textExtent("abc"), (Size{3 * 8, 16})); // no font: 16 high, 8 wide
    // The height -20 is expected to give cells 20 high, and with width 0 each cell is 10 wide, so
    // four characters measure 40 by 20.
    canvas.setFont({"Courier", -20, 0, 400, FontPitch::Fixed});
    EXPECT_EQ(canvas.textExtent("abcd"), (Size{4 * 10, 20}));
    // An explicit height and width of 45 and 66 are reported unchanged as the metrics, with no
    // external leading.
    canvas.setFont({"Lucida", 45, 66, 800});
    const TextMetrics metrics = canvas.textMetrics();
    EXPECT_EQ(metrics.height, 45);
    EXPECT_EQ(metrics.averageCharWidth, 66);
    EXPECT_EQ(metrics.externalLeading, 0);
}

TEST(RecordingCanvas, WrapsWordsWhenAsked) {
    RecordingCanvas canvas;
    canvas.setFont({"Lucida", 10, 5, 400});
    // At 5 per character, the 50-wide rectangle holds ten characters per line, and each line is 10
    // high.
    const Rect tenChars{0, 0, 50, 10};
    struct Case {
        const char* text;
        unsigned format;
        int height;
    };
    // Each returned height is lines times 10. For example, with word breaks "Interest " takes 9
    // characters and "From" would overflow, so there are three lines, 30 high. Without word breaks
    // the same text is one line. A newline makes two lines unless kTextSingleLine is set.
    const Case cases[] = {
        {"Interest From Taxable", kTextWordBreak, 30}, // "Interest", "From", "Taxable"
        {"Interest From Taxable", kTextLeft, 10},
        {"a b c d e f", kTextWordBreak, 20},     // "a b c d e " fits ten
        {"Unbreakableword", kTextWordBreak, 10}, // a long word stands alone
        {"one\ntwo", kTextLeft, 20},
        {"one\ntwo", kTextSingleLine, 10},
        {"", kTextLeft, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(canvas.drawText(tenChars, c.text, c.format), c.height);
    }
    // kTextCalcRect only measures: the height comes back but no text operation is recorded.
    EXPECT_EQ(canvas.drawText(tenChars, "measured", kTextCalcRect), 10);
    EXPECT_EQ(canvas.findText("measured"), nullptr);
}

TEST(RecordingCanvas, KeepsOperationsWithTheStateInForce) {
    RecordingCanvas canvas;
    // The state is set before drawing; each later operation stores a copy of the state in force at
    // its call.
    canvas.setPen({{255, 0, 0}, 3, PenStyle::Dash});
    canvas.setBrush({{0, 0, 255}, false});
    canvas.setTextColor({0, 128, 0});
    canvas.line({1, 2}, {3, 4});
    const std::vector<Point> triangle = {{0, 0}, {10, 0}, {5, 5}};
    canvas.polygon(triangle);
    // The pie records only its two radial end points, not its bounding rectangle.
    canvas.pie({0, 0, 10, 10}, {10, 5}, {5, 0});
    canvas.textOut({7, 8}, "hello", TextAlign::Right);

    const auto lines = canvas.of(CanvasOp::Kind::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]->points, (std::vector<Point>{{1, 2}, {3, 4}}));
    EXPECT_EQ(lines[0]->pen.width, 3);
    EXPECT_EQ(lines[0]->pen.style, PenStyle::Dash);
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Polygon)[0]->points, triangle);
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Polygon)[0]->brush.color, (Rgb{0, 0, 255}));
    EXPECT_EQ(canvas.of(CanvasOp::Kind::Pie)[0]->points, (std::vector<Point>{{10, 5}, {5, 0}}));
    const CanvasOp* text = canvas.findText("hello");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->textColor, (Rgb{0, 128, 0}));
    EXPECT_EQ(text->align, TextAlign::Right);
    EXPECT_EQ(canvas.texts(), std::vector<std::string>{"hello"});
}

TEST(RecordingPrinter, PagesFollowTheOrientation) {
    RecordingPrinter printer;
    // The page size scales with resolution: at 300, landscape is 3300 by 2550, exactly half of the
    // default's 6600 by 5100.
    EXPECT_EQ(printer.pageSize(), (Size{5100, 6600}));
    printer.setOrientation(Orientation::Landscape);
    EXPECT_EQ(printer.pageSize(), (Size{6600, 5100}));
    printer.resolution = 300;
    EXPECT_EQ(printer.pageSize(), (Size{3300, 2550}));
}

TEST(RecordingPrinter, RecordsTheJobAndTheUsersAbort) {
    RecordingPrinter printer;
    // The abort is reported once the first page has ended, not while that page's abort dialog is
    // shown.
    printer.abortAfterPages = 1;
    ASSERT_TRUE(printer.startDocument("Printing Graph"));
    ASSERT_TRUE(printer.startPage());
    printer.pageCanvas().textOut({0, 0}, "x", TextAlign::Left);
    ASSERT_TRUE(printer.showAbortDialog("page 1"));
    EXPECT_FALSE(printer.abortRequested());
    ASSERT_TRUE(printer.endPage());
    EXPECT_TRUE(printer.abortRequested());
    printer.closeAbortDialog();
    ASSERT_TRUE(printer.endDocument());

    // Each job call is logged with its argument, in the order made.
    EXPECT_EQ(printer.calls, (std::vector<std::string>{"startDocument Printing Graph", "startPage",
                                                       "abortDialog page 1", "endPage",
                                                       "closeAbortDialog", "endDocument"}));
    EXPECT_EQ(printer.documents, std::vector<std::string>{"Printing Graph"});
    ASSERT_EQ(printer.pages.size(), 1u);
    // Each page keeps its own canvas, so the text drawn on page 1 can be read back from pages[0].
    EXPECT_EQ(printer.pages[0].texts(), std::vector<std::string>{"x"});
    EXPECT_EQ(printer.abortTexts(), std::vector<std::string>{"page 1"});
}

TEST(RecordingPrinter, DialogsAnswerAsScripted) {
    RecordingPrinter printer;
    PrintRequest request;
    request.maxPage = 4;
    request.toPage = 4;
    // The callback edits the request that printDialog returns. printRequests keeps the request as
    // offered, with fromPage still 0.
    printer.choosePrint = [](PrintRequest& r) { r.fromPage = 2; };
    ASSERT_TRUE(printer.printDialog(request));
    EXPECT_EQ(request.fromPage, 2);
    EXPECT_EQ(printer.printRequests[0].fromPage, 0); // as offered
    printer.confirmPrint = false;
    EXPECT_FALSE(printer.printDialog(request));

    PageSetup setup;
    printer.confirmPageSetup = false;
    EXPECT_FALSE(printer.pageSetupDialog(setup));
    // The declined page setup is still recorded.
    EXPECT_EQ(printer.pageSetups.size(), 1u);
}

} // namespace
} // namespace velmora
