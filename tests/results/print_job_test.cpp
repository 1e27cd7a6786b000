/*
 * Tests printing and previewing of schedule and report pages against a RecordingPrinter, which
 * records each call, page, abort dialog text and finished document. printSchedule and printReport
 * offer a print dialog seeded from session.printing, store the choices back, then print page 0
 * followed by the page files, showing a "Now printing" text for each page. The choosePrint and
 * choosePageSetup callbacks stand in for the user's answers, and flags on the printer make the
 * dialog, the abort dialog or the document fail. pageSetup stores chosen margins and orientation
 * in the session, and PrintPreview pages through a print file within its bounds.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "platform/recording_printer.h"
#include "results/print_job.h"
#include "results/print_preview.h"
#include "session/session.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TempDir;
using testing::TestSession;
using testing::writeText;

// Pages 1 to `last` of a schedule, one text line each.
void writeSchedulePages(int last) {
    // Page files are named page1 to pageN in the working directory, each holding one indented text
    // line and then the "Dooooone" line.
    for (int p = 1; p <= last; ++p)
        writeText(strprintf("page%d", p), strprintf("          text of page %d\nDooooone\n", p));
}

// Builds the abort dialog texts expected for the given page numbers, page 0 included, each out of
// last.
std::vector<std::string> printingTexts(const std::vector<int>& pages, int last) {
    std::vector<std::string> texts;
    for (int p : pages)
        texts.push_back(strprintf("   Now printing Page %d of %d.....", p, last));
    return texts;
}

TEST(PrintDocument, CopiesComeCollatedOrPageByPage) {
    struct Case {
        int copies;
        bool collate;
        std::vector<int> pages;
    };
    // Collated copies repeat the whole run 0 to 3; uncollated copies repeat each page in turn, so
    // 3 uncollated copies of pages 0 to 3 give 12 pages.
    const Case cases[] = {{1, false, {0, 1, 2, 3}},
                          {2, true, {0, 1, 2, 3, 0, 1, 2, 3}},
                          {2, false, {0, 0, 1, 1, 2, 2, 3, 3}},
                          {3, false, {0, 0, 0, 1, 1, 1, 2, 2, 2, 3, 3, 3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.copies << " copies, collate " << c.collate);
        TempDir dir;
        TestSession t;
        writeSchedulePages(3);
        RecordingPrinter printer;
        printer.choosePrint = [&](PrintRequest& request) {
            request.copies = c.copies;
            request.collate = c.collate;
        };
        // Set beforehand so the check below shows printSchedule clears it.
        t.session.printBusy = true;

        ASSERT_TRUE(printSchedule(t.session, printer, 3));
        EXPECT_EQ(printer.abortTexts(), printingTexts(c.pages, 3));
        EXPECT_EQ(printer.pages.size(), c.pages.size());
        EXPECT_EQ(printer.documents, std::vector<std::string>{"Printing Schedule"});
        EXPECT_FALSE(t.session.printBusy);
        // The choices are kept for the next job.
        EXPECT_EQ(t.session.printing.copies, c.copies);
        EXPECT_EQ(t.session.printing.collate, c.collate);
        // Each page printed is the one the abort dialog named.
        for (std::size_t i = 0; i < c.pages.size(); ++i) {
            // Page 0 has no page file, so only pages from 1 up are checked for their text.
            if (c.pages[i] > 0) {
                EXPECT_NE(printer.pages[i].findText(strprintf("text of page %d", c.pages[i])),
                          nullptr);
            }
        }
    }
}

TEST(PrintDocument, TheDialogOffersEveryPageAndTheStoredChoices) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(2);
    t.session.printing.orientation = Orientation::Landscape;
    t.session.printing.copies = 2;
    t.session.printing.collate = true;
    RecordingPrinter printer;
    printer.choosePrint = [](PrintRequest& request) {
        request.copies = 1;
        request.orientation = Orientation::Portrait;
    };
    ASSERT_TRUE(printSchedule(t.session, printer, 2));

    ASSERT_EQ(printer.printRequests.size(), 1u);
    const PrintRequest& offered = printer.printRequests[0];
    // The dialog opens with the stored landscape, 2 copies and collation, and a range from 0 to
    // the last page; the user's portrait and single copy are stored back and applied to the
    // printer.
    EXPECT_EQ(offered.orientation, Orientation::Landscape);
    EXPECT_EQ(offered.copies, 2);
    EXPECT_TRUE(offered.collate);
    EXPECT_EQ(offered.minPage, 0);
    EXPECT_EQ(offered.maxPage, 2);
    EXPECT_EQ(offered.fromPage, 0);
    EXPECT_EQ(offered.toPage, 2);
    EXPECT_EQ(t.session.printing.orientation, Orientation::Portrait);
    EXPECT_EQ(printer.orientation, Orientation::Portrait);
}

TEST(PrintDocument, TheChosenRangeIsPrintedAndKeptInsideTheDocument) {
    struct Case {
        int from;
        int to;
        std::vector<int> pages;
    };
    // A range is held inside 0 to 3: 2 to 9 prints 2 and 3, -4 to 0 prints only 0, and 5 to 1
    // prints only page 3.
    const Case cases[] = {{1, 2, {1, 2}}, {3, 3, {3}}, {2, 9, {2, 3}}, {-4, 0, {0}}, {5, 1, {3}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " to " << c.to);
        TempDir dir;
        TestSession t;
        writeSchedulePages(3);
        RecordingPrinter printer;
        printer.choosePrint = [&](PrintRequest& request) {
            request.fromPage = c.from;
            request.toPage = c.to;
        };
        ASSERT_TRUE(printSchedule(t.session, printer, 3));
        EXPECT_EQ(printer.abortTexts(), printingTexts(c.pages, 3));
    }
}

TEST(PrintDocument, CancellingThePrintDialogPrintsNothing) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(1);
    t.session.printBusy = true;
    RecordingPrinter printer;
    printer.confirmPrint = false;
    EXPECT_FALSE(printSchedule(t.session, printer, 1));
    // Cancelling leaves printDialog as the only recorded call, shows no message box and still
    // clears printBusy.
    EXPECT_EQ(printer.calls, std::vector<std::string>{"printDialog"});
    EXPECT_FALSE(t.session.printBusy);
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST(PrintDocument, APageThatCannotBeDrawnStopsTheJob) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(1); // page 2 is missing
    t.session.printBusy = true;
    RecordingPrinter printer;
    EXPECT_FALSE(printSchedule(t.session, printer, 2));

    // With page 2 missing, two message boxes follow in this order, and the abort texts show pages
    // 0, 1 and 2 being started.
    ASSERT_EQ(t.ui.boxes.size(), 2u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot Print Title Page", "Print Schedule",
                                         MessageIcon::Stop, MessageButtons::Ok, true}));
    EXPECT_EQ(t.ui.boxes[1], (MessageBox{"Cannot print page!", "Print Error", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_EQ(printer.abortTexts(), printingTexts({0, 1, 2}, 2));
    EXPECT_EQ(printer.calls.back(), "closeAbortDialog");
    // The document is aborted before the abort dialog is closed, and no document is recorded as
    // finished.
    EXPECT_EQ(printer.calls[printer.calls.size() - 2], "abortDocument");
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_FALSE(t.session.printBusy);
}

TEST(PrintDocument, WithoutTheAbortDialogNothingIsPrinted) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(1);
    RecordingPrinter printer;
    // When the abort dialog cannot be opened, a single message box is shown and no document is
    // finished.
    printer.abortDialogFails = true;
    EXPECT_FALSE(printSchedule(t.session, printer, 1));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot open Abort Dialog", "Print Schedule",
                                         MessageIcon::Stop, MessageButtons::Ok, true}));
    EXPECT_TRUE(printer.documents.empty());
}

TEST(PrintDocument, ADocumentThePrinterCannotFinishIsReported) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(1);
    RecordingPrinter printer;
    printer.endDocumentFails = true;
    EXPECT_FALSE(printSchedule(t.session, printer, 1));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Cannot print page!", "Print Error", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
}

TEST(PrintDocument, AbortStopsTheJobAfterTheCurrentPage) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(3);
    RecordingPrinter printer;
    // Stopping from the abort dialog after two pages makes printSchedule return false without any
    // message box.
    printer.abortAfterPages = 2;
    EXPECT_FALSE(printSchedule(t.session, printer, 3));
    EXPECT_EQ(printer.abortTexts(), printingTexts({0, 1}, 3));
    EXPECT_EQ(printer.pages.size(), 2u);
    EXPECT_TRUE(printer.documents.empty());
    EXPECT_TRUE(t.ui.boxes.empty());
}

TEST(PrintDocument, PagesAreDrawnOnThePaperAsOriented) {
    TempDir dir;
    TestSession t;
    writeSchedulePages(1);
    t.session.printing.orientation = Orientation::Landscape;
    RecordingPrinter printer;
    ASSERT_TRUE(printSchedule(t.session, printer, 1));
    // Landscape Letter at 600 dpi is 6600 wide: the page number is centred at 3300.
    const CanvasOp* number = printer.pages[1].findText("Page 1 of 1");
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->points[0].x, 3300);
}

TEST(PrintReport, AReportWithoutPagesPrintsNothing) {
    // A report of zero pages makes no printer call at all, yet still clears printBusy.
    TestSession t;
    t.session.printBusy = true;
    RecordingPrinter printer;
    EXPECT_FALSE(printReport(t.session, printer, 0, kNetWorthReport));
    EXPECT_TRUE(printer.calls.empty());
    EXPECT_FALSE(t.session.printBusy);
}

TEST(PrintReport, PrintsTheReportPagesUnderItsTitle) {
    TempDir dir;
    TestSession t;
    // Report pages are tab-separated lines in rpage files, ending with the "Dooooone" line; page 0
    // carries the report's title.
    writeText("rpage1",
              " Age\tNet Worth\t\n---------------------------\n\n 60.0\t  1.00\t\nDooooone");
    RecordingPrinter printer;
    ASSERT_TRUE(printReport(t.session, printer, 1, kNetWorthReport));
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_NE(printer.pages[1].findText(" Net Worth Report"), nullptr);
    EXPECT_NE(printer.pages[1].findText("1.00"), nullptr);
}

TEST(PrintReport, TheDocumentIsNamedForTheReport) {
    struct Case {
        int kind;
        int age;
        const char* name;
    };
    const Case cases[] = {{kNetWorthReport, 0, "Net Worth Report"},
                          {kGroupReport, 0, "Group Report"},
                          {kSelectedAgeOutgoing, 65, "Accounts Outgoing Report -- Age 65"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        TestSession t;
        writeText("rpage1", " Age\tNet Worth\t\n---------------------------\n\nDooooone");
        RecordingPrinter printer;
        ASSERT_TRUE(printReport(t.session, printer, 1, c.kind, c.age));
        // The first call is the print dialog, so the second is the start of the document with its
        // name; the selected-age report adds the age to its name.
        EXPECT_EQ(printer.calls[1], std::string("startDocument ") + c.name);
    }
    // The schedule keeps its name.
    TempDir dir;
    TestSession t;
    writeText("page1", "          Financial Scenario:\nDooooone\n");
    RecordingPrinter printer;
    ASSERT_TRUE(printSchedule(t.session, printer, 1));
    EXPECT_EQ(printer.calls[1], "startDocument Printing Schedule");
}

TEST(PageSetup, StoresTheMarginsAndTheOrientationOfThePaper) {
    TestSession t;
    RecordingPrinter printer;
    printer.resolution = 300;
    printer.choosePageSetup = [](PageSetup& setup) {
        setup.marginLeft = 500;
        setup.marginTop = 750;
        setup.marginRight = 250;
        setup.marginBottom = 1250;
        // The chosen paper is wider than it is tall, which is stored as landscape.
        setup.paper = {11000, 8500};
    };
    ASSERT_TRUE(pageSetup(t.session, printer));

    ASSERT_EQ(printer.pageSetups.size(), 1u);
    const PageSetup& offered = printer.pageSetups[0];
    // The dialog is seeded from the session's stored margins, and the paper is offered in portrait
    // as 8500 by 11000.
    EXPECT_EQ(offered.marginLeft, 1000);
    EXPECT_EQ(offered.marginTop, 1000);
    EXPECT_EQ(offered.marginRight, 500);
    EXPECT_EQ(offered.marginBottom, 1000);
    EXPECT_EQ(offered.paper, (Size{8500, 11000}));

    const LiveSettings& live = t.session.live;
    EXPECT_EQ(live.marginLeft, 500);
    EXPECT_EQ(live.marginTop, 750);
    EXPECT_EQ(live.marginRight, 250);
    EXPECT_EQ(live.marginBottom, 1250);
    EXPECT_EQ(live.marginsSet, 1);
    EXPECT_EQ(live.printerDpiX, 300);
    EXPECT_EQ(t.session.printing.orientation, Orientation::Landscape);
    EXPECT_TRUE(t.session.scenarioModified);
    // At 300 dpi these margins are 150, 225, 75 and 375 device units.
    EXPECT_EQ(deviceMargin(live.marginTop, 300), 225);
}

TEST(PageSetup, MarginsAreKeptOnThePaper) {
    TestSession t;
    RecordingPrinter printer;
    printer.choosePageSetup = [](PageSetup& setup) {
        // Margins are held on the paper: -100 becomes 0 and 9000 becomes the 8500 width. The
        // bottom margin, left untouched by the callback, is expected at 0 once the top covers the
        // whole 11000 height.
        setup.marginLeft = -100;
        setup.marginRight = 9000;
        setup.marginTop = 12000;
        setup.paper = {8500, 11000};
    };
    ASSERT_TRUE(pageSetup(t.session, printer));
    EXPECT_EQ(t.session.live.marginLeft, 0);
    EXPECT_EQ(t.session.live.marginRight, 8500);
    EXPECT_EQ(t.session.live.marginTop, 11000);
    EXPECT_EQ(t.session.live.marginBottom, 0);
    EXPECT_EQ(t.session.printing.orientation, Orientation::Portrait);
}

TEST(PageSetup, CancelledOrWithoutAPrinterNothingChanges) {
    TestSession t;
    RecordingPrinter printer;
    printer.confirmPageSetup = false;
    EXPECT_FALSE(pageSetup(t.session, printer));
    EXPECT_TRUE(t.ui.boxes.empty());

    printer.confirmPageSetup = true;
    // Without a printer device the choices are dropped: an "Invalid Printer" box is shown, the
    // margins keep their stored 1000 and the scenario stays unmodified.
    printer.device = false;
    printer.choosePageSetup = [](PageSetup& setup) { setup.marginLeft = 10; };
    EXPECT_FALSE(pageSetup(t.session, printer));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], (MessageBox{"Invalid Printer", "Print Error", MessageIcon::Stop,
                                         MessageButtons::Ok, true}));
    EXPECT_EQ(t.session.live.marginLeft, 1000);
    EXPECT_FALSE(t.session.scenarioModified);
}

TEST(PrintPreview, MovesThroughTheSchedulePages) {
    TempDir dir;
    TestSession t;
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");
    PrintPreview preview;
    ASSERT_TRUE(preview.open(t.session, "ptmpsch.dat"));
    EXPECT_EQ(preview.lastPage(), 2);
    EXPECT_EQ(preview.page(), 0);
    // Moving past the last page or before page 0 leaves the page where it is.
    const std::vector<int> forward = {1, 2, 2};
    for (int expected : forward) {
        preview.next();
        EXPECT_EQ(preview.page(), expected);
    }
    const std::vector<int> back = {1, 0, 0};
    for (int expected : back) {
        preview.previous();
        EXPECT_EQ(preview.page(), expected);
    }
    // The dialog size swaps width and height with the orientation.
    EXPECT_EQ(PrintPreview::dialogSize(Orientation::Landscape), (Size{480, 370}));
    EXPECT_EQ(PrintPreview::dialogSize(Orientation::Portrait), (Size{370, 480}));
}

TEST(PrintPreview, ShowsNoColourBandsAndNeedsAPrinter) {
    TempDir dir;
    TestSession t;
    t.session.live.reportColorBanding = 1;
    t.session.live.reportBoxing = 1;
    std::filesystem::copy_file(testing::testDataPath("print_short.dat"), "ptmpsch.dat");
    PrintPreview preview;
    ASSERT_TRUE(preview.open(t.session, "ptmpsch.dat"));
    preview.next();
    preview.next();
    RecordingPrinter printer;
    RecordingCanvas canvas;
    ASSERT_TRUE(preview.draw(t.session, printer, canvas));
    EXPECT_NE(canvas.findText("Page 2 of 2"), nullptr);
    // With colour banding and boxing both on, the preview draws rectangles but no filled bands.
    EXPECT_TRUE(canvas.of(CanvasOp::Kind::FillRect).empty());
    EXPECT_FALSE(canvas.of(CanvasOp::Kind::Rectangle).empty());

    printer.device = false;
    RecordingCanvas none;
    // With no printer device, nothing is drawn and an "Invalid Printer" box is shown.
    EXPECT_FALSE(preview.draw(t.session, printer, none));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].text, "Invalid Printer");
    EXPECT_EQ(t.ui.boxes[0].caption, "Print Error");
    EXPECT_TRUE(none.ops.empty());
}

TEST(PrintPreview, WithoutAPrintFileThereIsNothingToShow) {
    TempDir dir;
    TestSession t;
    PrintPreview preview;
    // With no print file, open fails with a single "FILE OPEN ERROR" box.
    EXPECT_FALSE(preview.open(t.session, "ptmpsch.dat"));
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].caption, "FILE OPEN ERROR");
}

} // namespace
} // namespace velmora
