// The Results folder, the report window, the print preview and printing as real windows on
// the sample scenario, used through their widgets.

#include <cstdlib>
#include <functional>

#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPageSize>
#include <QPrintDialog>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include "engine/run.h"
#include "model/scenario.h"
#include "qt/print_preview_window.h"
#include "qt/qt_printer.h"
#include "qt/report_window.h"
#include "qt/results_page.h"
#include "qt_test_ui.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

// A main window without its Qt frame: the Results page, the report window and the preview
// as the frame would show them, printing into a PDF file.
class PageView final : public MainWindowView {
public:
    // Printing goes straight to the given PDF file with no print dialogs, so commands that print
    // can run unattended.
    explicit PageView(const std::string& pdf) {
        qtPrinter.setDialogsShown(false);
        qtPrinter.setOutputFile(QString::fromStdString(pdf));
    }
    qt::QtPrinter qtPrinter;
    // onReport and onPreview let a test build the report or preview window at the moment the main
    // window asks for it, inside the command being run.
    std::function<void()> onReport;
    std::function<void()> onPreview;
    // Counts calls to rereadResults; the other view calls do nothing.
    int rereads = 0;

    void setFolderTabs(const std::vector<std::string>&) override {}
    void showFolder(int, FolderPage, bool) override {}
    void discardFolderPages() override {}
    void rereadResults() override { ++rereads; }
    void refresh() override {}
    void relayout() override {}
    void showAbout() override {}
    void showHelpOnHelp() override {}
    void showReportDialog() override {
        if (onReport)
            onReport();
    }
    void showPrintPreview() override {
        if (onPreview)
            onPreview();
    }
    Printer& printer() override { return qtPrinter; }
    void requestClose() override {}
    void showRandomOverlay() override {}
    void showMonteCarloAnalysis() override {}
};

// The page size a 760 x 500 window gives its folders.
QSize defaultPageSize() {
    const FrameLayout frame = frameLayout({760, 500}, 2, true);
    return {frame.page.width(), frame.page.height()};
}

bool hasColour(const QImage& image, const std::function<bool(QColor)>& match) {
    // Scans row by row and stops at the first matching pixel, so a miss costs one call per pixel.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (match(image.pixelColor(x, y)))
                return true;
    return false;
}

bool isRed(QColor c) {
    return c.red() > 200 && c.green() < 80 && c.blue() < 80;
}

void saveRendering(const QImage& image, const std::string& name) {
    // Images are written only when VELMORA_RENDER_DIR is set, for looking at by eye; otherwise the
    // call does nothing.
    if (const char* dir = std::getenv("VELMORA_RENDER_DIR"))
        image.save(QString::fromStdString(std::string(dir) + "/" + name));
}

std::string pdfHead(const std::string& path) {
    // A PDF file begins with "%PDF-", so the first five characters are compared with that; a
    // shorter text gives fewer characters and the comparison fails.
    return readText(path).substr(0, 5);
}

class ResultsWindowTest : public ::testing::Test {
protected:
    // Members are built in declaration order. The folder comes before the view, which names a file
    // in it, and the Ui, clock, session and view all exist before the window that uses them.
    TempDir dir;
    QtTestUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{14, 5, 9}, 1'797'000'000};
    Session session{ui, clock};
    PageView view{dir.file("out.pdf")};
    MainWindow window{session, view};

    void SetUp() override {
        ASSERT_TRUE(loadJsonFixture(session, "sample.json"));
        rebuildFolderTabs(window);
        selectFolder(window, kResultsFolder);
        // A schedule of over 100 lines is long enough to scroll, which the go-to and top checks
        // below depend on.
        ASSERT_GT(session.results.scheduleLineCount, 100);
    }

    std::unique_ptr<qt::ResultsPage> openResults(QSize size = defaultPageSize()) {
        auto page = std::make_unique<qt::ResultsPage>(window);
        page->resize(size);
        page->show();
        // rebuild runs after resize and show, and processEvents lets layout and painting finish
        // before the test reads rows or positions.
        page->rebuild();
        QApplication::processEvents();
        return page;
    }
    // The row under the list's top-left corner, or -1 when no row is there.
    static int topRow(qt::ResultsPage& page) { return page.list().indexAt(QPoint(1, 1)).row(); }
    int ageRow(int age) const {
        // AgeLineTable maps an age to the schedule line where that age begins: the row the test
        // expects GoTo to bring to the top.
        return static_cast<int>(session.results.AgeLineTable[static_cast<std::size_t>(age)]);
    }
    static void click(qt::ResultsPage& page, int id) {
        QTest::mouseClick(page.host().widget(id), Qt::LeftButton);
        QApplication::processEvents();
    }
};

TEST_F(ResultsWindowTest, TheResultsFolderListsTheRunAndGoesToAnAge) {
    auto page = openResults();
    QTreeView& list = page->list();
    EXPECT_EQ(list.model()->rowCount(), session.results.scheduleLineCount);
    EXPECT_EQ(list.model()->columnCount(), 8);
    EXPECT_EQ(list.model()->headerData(7, Qt::Horizontal).toString(), "Net Worth");
    // After the run the list stands at its last row.
    EXPECT_TRUE(list.viewport()->rect().intersects(
        list.visualRect(list.model()->index(list.model()->rowCount() - 1, 0))));

    auto* age = static_cast<QLineEdit*>(page->host().widget(kScheduleAgeField));
    // selectAll first, so the typed age replaces the field's text instead of adding to it.
    age->selectAll();
    QTest::keyClicks(age, "70");
    click(*page, kScheduleGoTo);
    EXPECT_EQ(window.state.GoToAge, 70);
    EXPECT_EQ(topRow(*page), ageRow(70));

    // The years of a negative balance are drawn in red.
    age->selectAll();
    QTest::keyClicks(age, "76");
    click(*page, kScheduleGoTo);
    const QImage image = list.viewport()->grab().toImage();
    // The sample's schedule is expected to show a negative balance in the rows visible after going
    // to age 76.
    EXPECT_TRUE(hasColour(image, isRed));

    click(*page, kScheduleTop);
    EXPECT_EQ(topRow(*page), 0);
}

TEST_F(ResultsWindowTest, AnAgeOutsideOneToOneHundredTwentyIsRefused) {
    auto page = openResults();
    auto* age = static_cast<QLineEdit*>(page->host().widget(kScheduleAgeField));
    age->selectAll();
    QTest::keyClicks(age, "121");
    click(*page, kScheduleGoTo);
    // The refusal comes as a message box, which QtTestUi hands to its recorder instead of showing.
    ASSERT_EQ(ui.recorder.boxes.size(), 1u);
    EXPECT_EQ(ui.recorder.boxes[0].text, "This age must be between 1.0 and 120.0.");
    EXPECT_EQ(ui.recorder.boxes[0].caption, "AGE ERROR");
}

TEST_F(ResultsWindowTest, DoubleClickOnAnEventLineOpensItsDialog) {
    auto page = openResults();
    int row = -1;
    // Looks for an indented line, tied to an event slot, whose text names a deposit. The search
    // stays within both the schedule's line count and kMaxScheduleTags.
    for (int r = 0; r < session.results.scheduleLineCount && r < kMaxScheduleTags; ++r) {
        const std::string_view line = session.results.scheduleLines[static_cast<std::size_t>(r)];
        const int slot = session.results.LineEventTable[static_cast<std::size_t>(r)];
        if (slot >= 0 && line.starts_with("  ") && line.find("Deposit") != std::string::npos) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0);
    QTreeView& list = page->list();
    const QModelIndex index = list.model()->index(row, 0);
    list.scrollTo(index, QAbstractItemView::PositionAtTop);
    QApplication::processEvents();
    std::string title;
    // The script is queued before the click, so runDialog hands it to the dialog. Pressing Escape
    // ends the dialog; a dialog left open would be recorded as a failure and cancelled.
    ui.scripts.push_back([&](qt::QtDialogHost& host) {
        title = host.window().windowTitle().toStdString();
        host.pressEscape();
    });
    const QPoint at = list.visualRect(index).center();
    // A single click comes before the double click, as from a mouse, both at the centre of the row
    // scrolled to the top.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, at);
    ASSERT_EQ(ui.dialogsRun, std::vector<std::string>{"income"});
    EXPECT_EQ(title, "Deposit");
}

TEST_F(ResultsWindowTest, ShowDetailedResultsRunsAgainWithMoreLines) {
    auto page = openResults();
    const int before = page->list().model()->rowCount();
    click(*page, kScheduleShowDetailed);
    EXPECT_TRUE(session.showDetailedResults);
    EXPECT_TRUE(static_cast<QCheckBox*>(page->host().widget(kScheduleShowDetailed))->isChecked());
    EXPECT_GT(page->list().model()->rowCount(), before);
    // The second click clears the option, and the list from the rerun returns to its first row
    // count.
    click(*page, kScheduleShowDetailed);
    EXPECT_FALSE(session.showDetailedResults);
    EXPECT_EQ(page->list().model()->rowCount(), before);
}

TEST_F(ResultsWindowTest, EveryReportOpensAndPrintsToAPdfFile) {
    for (int command : {891, 892, 893, 894, 895, 897, 898, 899}) {
        SCOPED_TRACE(command);
        // Removed first, so the PDF check reads only what this command printed.
        std::remove(dir.file("out.pdf").c_str());
        bool shown = false;
        view.onReport = [&] {
            // The report lives on the stack inside the callback, which window.command reaches
            // through showReportDialog, so it is gone once the command returns. An ASSERT failing
            // here leaves shown false.
            qt::ReportWindow report(window);
            ASSERT_TRUE(report.loaded());
            shown = true;
            report.show();
            QApplication::processEvents();
            EXPECT_GT(report.list().model()->rowCount(), 0);
            EXPECT_GT(report.list().model()->columnCount(), 1);
            EXPECT_EQ(report.windowTitle().toStdString(), report.view().title);
            saveRendering(report.grab().toImage(), "report-" + std::to_string(command) + ".png");
            // Only these two reports are also resized small and large, then set back to 640 x 420
            // before printing.
            if (command == 899 || command == 891) {
                for (const QSize size : {QSize(420, 260), QSize(1100, 760)}) {
                    report.resize(size);
                    QApplication::processEvents();
                    // The buttons stay inside the window.
                    EXPECT_TRUE(
                        report.rect().contains(report.findChild<QPushButton*>()->geometry()));
                    saveRendering(report.grab().toImage(), "report-" + std::to_string(command) +
                                                               "-" + std::to_string(size.width()) +
                                                               ".png");
                }
                report.resize(640, 420);
            }
            report.print();
            EXPECT_EQ(pdfHead(dir.file("out.pdf")), "%PDF-");
            // printBusy must be cleared again once printing ends.
            EXPECT_FALSE(session.printBusy);
            if (command == 899) {
                std::remove(dir.file("out.pdf").c_str());
                // Row 1 is selected before printSelectedAge, which prints into the same file.
                report.list().selectRow(1);
                report.printSelectedAge();
                EXPECT_EQ(pdfHead(dir.file("out.pdf")), "%PDF-");
            }
        };
        window.command(command);
        EXPECT_TRUE(shown);
    }
}

TEST_F(ResultsWindowTest, ThePreviewPagesThroughTheScheduleScaledToTheWindow) {
    // Set before the command, which is expected to reach onPreview through showPrintPreview.
    session.previewEnabled = true;
    bool shown = false;
    view.onPreview = [&] {
        qt::PrintPreviewWindow preview(window);
        ASSERT_TRUE(preview.opened());
        shown = true;
        preview.show();
        QApplication::processEvents();
        const int last = preview.preview().lastPage();
        EXPECT_GT(last, 1);
        preview.next();
        // Pages count from 0, so one step from the first page gives page 1.
        EXPECT_EQ(preview.preview().page(), 1);
        const QRect area = preview.pageArea();
        const Size paper = view.qtPrinter.pageSize();
        // The whole page fits: its shape is kept.
        EXPECT_LE(area.height(), preview.height());
        EXPECT_NEAR(static_cast<double>(area.width()) / area.height(),
                    static_cast<double>(paper.width) / paper.height, 0.02);
        const QImage image = preview.grab().toImage();
        saveRendering(image, "preview-page1.png");
        // Dark pixels inside the page area show that the schedule text was drawn on it.
        EXPECT_TRUE(hasColour(image.copy(area), [](QColor c) { return c.lightness() < 100; }));
        // Stepping last + 3 times past either end checks that paging stops at the last page and at
        // page 0 instead of running off.
        for (int i = 0; i < last + 3; ++i)
            preview.next();
        EXPECT_EQ(preview.preview().page(), last);
        for (int i = 0; i < last + 3; ++i)
            preview.previous();
        EXPECT_EQ(preview.preview().page(), 0);
        preview.resize(800, 300);
        QApplication::processEvents();
        // A short, wide window must still fit the whole page, so its bottom stays within the 300
        // pixels.
        EXPECT_LE(preview.pageArea().bottom(), 300);
        saveRendering(preview.grab().toImage(), "preview-wide.png");
        preview.resize(900, 1100);
        preview.next();
        QApplication::processEvents();
        saveRendering(preview.grab().toImage(), "preview-large.png");
    };
    window.command(890);
    EXPECT_TRUE(shown);
}

TEST_F(ResultsWindowTest, ALandscapePreviewShowsALandscapePage) {
    // The scenario is run again before the preview and must return 1.
    ASSERT_EQ(RunScenario(session, 2), 1);
    session.printing.orientation = Orientation::Landscape;
    qt::PrintPreviewWindow preview(window);
    ASSERT_TRUE(preview.opened());
    preview.show();
    QApplication::processEvents();
    // The landscape preview is expected to open at 480 x 370, and its page to be wider than tall.
    EXPECT_EQ(preview.size(), QSize(480, 370));
    EXPECT_GT(preview.pageArea().width(), preview.pageArea().height());
    saveRendering(preview.grab().toImage(), "preview-landscape.png");
}

TEST_F(ResultsWindowTest, PrintResultsGoesThroughThePrintDialog) {
    // With dialogs on, printing waits in a modal print dialog. The zero-delay timer accepts it
    // from inside that loop, and the output still goes to out.pdf.
    view.qtPrinter.setDialogsShown(true);
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->accept();
        }
    });
    window.command(401);
    EXPECT_TRUE(dialogSeen);
    EXPECT_EQ(pdfHead(dir.file("out.pdf")), "%PDF-");
    EXPECT_FALSE(session.printBusy);
}

TEST_F(ResultsWindowTest, RendersAtTheDefaultSmallAndLargeSizes) {
    const struct {
        QSize size;
        const char* name;
    } sizes[] = {{defaultPageSize(), "results-default.png"},
                 {QSize(590, 300), "results-small.png"},
                 {QSize(1270, 800), "results-large.png"}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(s.name);
        auto page = openResults(s.size);
        const QImage image = page->grab().toImage();
        saveRendering(image, s.name);
        // Every control lies inside the page.
        for (QWidget* w : page->host().widgets())
            EXPECT_TRUE(QRect(QPoint(0, 0), s.size).contains(w->geometry()))
                << w->metaObject()->className();
    }
}

TEST(QtPrinterTest, AbortStopsTheJobAndTheOwnerComesBack) {
    QWidget owner;
    qt::QtPrinter printer(&owner);
    // Opening the abort window disables its owner until closeAbortDialog, which also clears
    // abortWindow.
    ASSERT_TRUE(printer.showAbortDialog("   Now printing Page 1 of 3....."));
    ASSERT_NE(printer.abortWindow(), nullptr);
    EXPECT_FALSE(owner.isEnabled());
    auto* text = printer.abortWindow()->findChild<QLineEdit*>();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "   Now printing Page 1 of 3.....");
    EXPECT_FALSE(printer.abortRequested());
    auto* abort = printer.abortWindow()->findChild<QPushButton*>();
    ASSERT_NE(abort, nullptr);
    EXPECT_EQ(abort->text(), "Abort");
    // Clicking Abort is what sets abortRequested.
    QTest::mouseClick(abort, Qt::LeftButton);
    EXPECT_TRUE(printer.abortRequested());
    printer.closeAbortDialog();
    EXPECT_EQ(printer.abortWindow(), nullptr);
    EXPECT_TRUE(owner.isEnabled());
}

TEST(QtPrinterTest, PageSetupKeepsTheMarginsAndReportsThePaper) {
    qt::QtPrinter printer;
    printer.setDialogsShown(false);
    printer.device().setPageSize(QPageSize(QPageSize::Letter));
    PageSetup setup;
    setup.marginLeft = 750;
    // Margins are in thousandths of an inch, the unit in which the Letter sheet turned landscape
    // is reported as 11000 by 8500.
    setup.marginTop = 1250;
    setup.orientation = Orientation::Landscape;
    ASSERT_TRUE(printer.pageSetupDialog(setup));
    EXPECT_EQ(setup.marginLeft, 750);
    EXPECT_EQ(setup.marginTop, 1250);
    EXPECT_EQ(setup.orientation, Orientation::Landscape);
    EXPECT_EQ(setup.paper, (Size{11000, 8500}));
    // The page drawn on is the whole sheet again, as oriented.
    const Size page = printer.pageSize();
    // The drawn page is the whole Letter sheet in device pixels: 11 inches by 8.5 inches, the
    // height written as 17/2 to stay in integers.
    EXPECT_EQ(page.width, 11 * printer.dpiX());
    EXPECT_EQ(page.height, 17 * printer.dpiY() / 2);
}

} // namespace
} // namespace velmora::testing
