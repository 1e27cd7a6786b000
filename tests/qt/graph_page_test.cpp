// The graph folders' page on the offscreen platform: it paints the core's graph, its pie view
// and the Summary, and the mouse, the keys and its context menu change them as the graph
// state says.

#include <array>
#include <cstdlib>
#include <memory>
#include <string>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "common/money_text.h"
#include "engine/run.h"
#include "graph_page_fixture.h"
#include "platform/recording_printer.h"
#include "qt/graph_page.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace velmora::testing {
namespace {

// Folder index of the net worth graph, which SetUp opens first. The cases below use other indexes
// for the other graph kinds, as their names show.
constexpr int kNetWorthFolder = 4;

// The main window's side as far as the page needs it: the overlay is the page's.
class PageView final : public MainWindowView {
public:
    // Set by every showFolder call, so the overlay request reaches the page now shown. It is null
    // until the first call.
    qt::GraphPage* page = nullptr;
    // Returned by printer(), so a print started from the page's menu can be checked through
    // documents.
    RecordingPrinter recordingPrinter;

    // The window calls made while folders switch have nothing to do here.
    void setFolderTabs(const std::vector<std::string>&) override {}
    void showFolder(int, FolderPage, bool) override {}
    void discardFolderPages() override {}
    void rereadResults() override {}
    void refresh() override {}
    void relayout() override {}
    void showAbout() override {}
    void showHelpOnHelp() override {}
    void showReportDialog() override {}
    void showPrintPreview() override {}
    // Forwards to the current page; page must already be set.
    void showRandomOverlay() override { page->showRandomOverlay(); }
    void showMonteCarloAnalysis() override {}
    Printer& printer() override { return recordingPrinter; }
    void requestClose() override {}
};

// Saves a picture for a person to look at when VELMORA_GRAPH_PNG_DIR names a folder.
void keepForLooking(const QImage& image, const std::string& name) {
    // Without the variable nothing is saved, and a failed save is ignored.
    if (const char* folder = std::getenv("VELMORA_GRAPH_PNG_DIR"))
        image.save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

// The Summary drawn by the core as the state shows it, on a white image.
QImage coreSummaryImage(const Session& session, const GraphState& state, QSize size) {
    // Built exactly as the page paints the Summary, same font and white ground, so the two can be
    // compared with zero tolerance.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    SummaryOptions options;
    options.font = kPageGraphFont;
    QPainter painter(&image);
    qt::QtCanvas canvas(painter);
    // The font is set on the canvas before drawSummary, as well as being passed in options.
    canvas.setFont(options.font);
    drawSummary(canvas, {0, 0, size.width(), size.height()}, session.results, session.scenario,
                state, options);
    return image;
}

// The pie view of `row` of `series` drawn by the core, on a white image.
QImage corePieImage(const RunResults& results, const GraphSeries& series, int row, QSize size) {
    // Drawn with the same font and captions as the graph image, so it can be compared pixel for
    // pixel with the page's pie view.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    PieOptions options;
    options.font = kPageGraphFont;
    options.captions = {results.plotFileLine, results.plotDateLine, results.plotTimeLine};
    QPainter painter(&image);
    qt::QtCanvas canvas(painter);
    drawPieView(canvas, {0, 0, size.width(), size.height()}, series, row, options);
    return image;
}

QPoint qPoint(Point p) {
    return {p.x, p.y};
}

QPoint centreOf(const Rect& r) {
    // Integer division rounds down for the non-negative coordinates used here; a 0..759 part has
    // its centre at 379.
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

// Members are built in declaration order: session refers to t.session before window is made from
// session and view. page is declared last, so it is destroyed before the window it was built from.
struct GraphPageTest : ::testing::Test {
    TempDir dir;
    TestSession t;
    Session& session = t.session;
    PageView view;
    MainWindow window{session, view};
    std::unique_ptr<qt::GraphPage> page;

    // Loads the sample scenario, enables the scenario menus and builds the folder tabs before
    // opening the net worth folder at 760 by 420.
    void SetUp() override {
        ASSERT_TRUE(loadJsonFixture(session, "sample.json"));
        session.scenarioMenusEnabled = true;
        rebuildFolderTabs(window);
        showFolder(kNetWorthFolder, {760, 420});
    }

    void showFolder(int folder, QSize size) {
        // The folder is chosen in the window state first, because the new page is built from that
        // state.
        selectFolder(window, folder);
        ASSERT_EQ(window.state.shownFolder, folder);
        // Replaces the previous page, destroying it, and points the view at the new one so
        // forwarded calls reach it.
        page = std::make_unique<qt::GraphPage>(window);
        view.page = page.get();
        // Resized before show so the first paint happens at the case's size; the wait ensures grab
        // sees a painted window.
        page->resize(size);
        page->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(page.get()));
        page->showChart();
    }

    // grab renders the widget; converting to RGB32 matches the format of the core images built
    // above.
    QImage shown() { return page->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    GraphState& state() { return window.state.graph; }
    // The plot of the graph as it is now drawn.
    const GraphPlot& plot() {
        // graphImage is called first so drawnGraph holds the plot of the current state rather than
        // an earlier drawing.
        page->graphImage();
        return page->drawnGraph().plot;
    }
    // A point inside the slot of row `row`, at the height of `value`.
    QPoint at(int row, float value) { return {plot().xOf(row) + 1, plot().yOf(value)}; }
    QAction* action(QMenu& menu, const QString& text) {
        // Compares only the text before a tab, since the text after a tab holds a shortcut. A
        // missing item fails the test and returns null.
        for (QAction* a : menu.actions())
            if (a->text().section('\t', 0, 0) == text)
                return a;
        ADD_FAILURE() << "no menu item " << text.toStdString();
        return nullptr;
    }
};

TEST_F(GraphPageTest, PaintsTheCoreGraphAtEverySize) {
    struct Case {
        int folder;
        GraphStyle style;
        QSize size;
        const char* name;
    };
    // Sizes span small, default and large. The folders 5 to 8 and kFirstAccountFolder cover the
    // other graph kinds.
    const Case cases[] = {
        {kNetWorthFolder, kGraphLines, {760, 420}, "networth-default"},
        {kNetWorthFolder, kGraphLines, {400, 250}, "networth-small"},
        {kNetWorthFolder, kGraphLines, {1600, 1000}, "networth-large"},
        {5, kGraphBars, {760, 420}, "incoming-outgoing-bars-default"},
        {6, kGraphBars3d, {400, 250}, "incoming-3d-small"},
        {7, kGraphBars3d, {1600, 1000}, "outgoing-3d-large"},
        {8, kGraphBars, {400, 250}, "groups-bars-small"},
        {kFirstAccountFolder, kGraphLines, {1600, 1000}, "accounts-large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case builds a fresh page, then sets the style and redraws, so the style of one case
        // does not carry into the next.
        showFolder(c.folder, c.size);
        state().style = c.style;
        page->showChart();
        const QImage image = shown();
        keepForLooking(image, c.name);
        ASSERT_EQ(image.size(), c.size);
        // Not blank: the frame's shadow, the axes' black and the first series' blue.
        EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 20);
        EXPECT_GT(pixelsOf(image, QColor(0, 0, 0)), 200);
        EXPECT_TRUE(page->drawnGraph().drawn);
        // The very picture the core draws for the folder's chart.
        const GraphChoice chart = chartGraph(window.state.chart);
        const GraphSeries series = graphSeries(session.results, session.scenario, chart.kind,
                                               chart.firstAccount, chart.accountEnd);
        EXPECT_EQ(page->series().names, series.names);
        EXPECT_EQ(
            differingPixels(image, coreGraphImage(session.results, series, state(), c.size), 0), 0);
    }
}

TEST_F(GraphPageTest, TheReadoutIsDrawnOverTheGraphAndTakenAwayAgain) {
    // Taken before any mouse movement, so it shows the graph with no readout.
    const QImage before = shown();
    const float value = page->series().values[0][20];
    // Row 20 at the height of its own value, so the readout names that point.
    const QPoint p = at(20, value);
    QTest::mouseMove(page.get(), p);
    EXPECT_EQ(page->readoutText().toStdString(), "Net Worth  " + moneyText("%.2f", value));
    EXPECT_EQ(page->cursor().shape(), Qt::CrossCursor);
    // The readout box is over the graph; the graph itself was not drawn again.
    const QImage over = shown();
    keepForLooking(over, "networth-readout");
    // The readout changes more than 50 pixels of the shown page, while graphImage is still
    // identical to the earlier picture.
    EXPECT_GT(differingPixels(before, over, 0), 50);
    EXPECT_EQ(differingPixels(before, page->graphImage(), 0), 0);
    // Left of the cursor, its right end 50 pixels before it.
    EXPECT_NE(over.pixelColor(p.x() - 52, p.y() - plot().h + 2),
              before.pixelColor(p.x() - 52, p.y() - plot().h + 2));

    // Outside the plot: the arrow, no readout, the pixels as they were.
    QTest::mouseMove(page.get(), QPoint(plot().x0 - 20, plot().y0 + 10));
    EXPECT_TRUE(page->readoutText().isEmpty());
    EXPECT_EQ(page->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(differingPixels(before, shown(), 0), 0);
}

TEST_F(GraphPageTest, LeftClicksMarkAZoomThatShiftRightAppliesAndUndoes) {
    // Saved to check that zooming out restores every row.
    const int rows = page->series().rowCount;
    const float firstAge = page->series().ages[0];
    // The start marks the height too: the axis's new top.
    const float top = page->drawnGraph().labelTop * 0.8f;
    // Marks are stored as ages: firstAge plus the row clicked, so rows 12 and 2 become firstAge+12
    // and firstAge+2. The start may be the later age.
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, at(12, top));
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, at(2, 0));
    ASSERT_TRUE(state().markStart && state().markEnd);
    EXPECT_EQ(*state().markStart, static_cast<int>(firstAge) + 12);
    EXPECT_EQ(*state().markEnd, static_cast<int>(firstAge) + 2);

    // A shift right-click applies the marks. The zoom starts at the lower row, 2, and spans rows 2
    // to 12, eleven rows.
    QTest::mouseClick(page.get(), Qt::RightButton, Qt::ShiftModifier, at(5, 0));
    EXPECT_TRUE(state().zoomed);
    EXPECT_EQ(state().firstAgeIndex, 2);
    EXPECT_FLOAT_EQ(plot().ageCount, 11);
    EXPECT_EQ(plot().firstAgeIndex, 2);
    EXPECT_NEAR(state().zoomMaximum.value_or(0), top, top * 0.02f);
    keepForLooking(shown(), "networth-zoomed");

    // The same click while zoomed undoes the zoom and restores all rows.
    QTest::mouseClick(page.get(), Qt::RightButton, Qt::ShiftModifier, at(5, 0));
    EXPECT_FALSE(state().zoomed);
    EXPECT_FLOAT_EQ(plot().ageCount, static_cast<float>(rows));
}

TEST_F(GraphPageTest, RightDoubleClickCyclesTheStyle) {
    const QImage lines = shown();
    const QPoint p = at(10, 0);
    // A right double-click steps the style from lines to bars to 3-D bars and back to lines. The
    // last step gives a picture identical to the first.
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, p);
    EXPECT_EQ(state().style, kGraphBars);
    // Filled bars cover far more pixels in the series' colours than lines.
    const QImage bars = shown();
    EXPECT_GT(pixelsOf(bars, QColor(255, 0, 0)), 3 * pixelsOf(lines, QColor(255, 0, 0)));
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, p);
    EXPECT_EQ(state().style, kGraphBars3d);
    // Only the 3-D style gives the plot depth.
    EXPECT_GT(plot().depth, 0);
    keepForLooking(shown(), "networth-3d");
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, p);
    EXPECT_EQ(state().style, kGraphLines);
    EXPECT_EQ(differingPixels(lines, shown(), 0), 0);
}

TEST_F(GraphPageTest, KeysHideShowAndMoveTheLegend) {
    const QImage behind = shown();
    // N hides the legend. The first L shows it again and puts it in front, and a second L moves it
    // back behind, which restores the first picture exactly.
    QTest::keyClick(page.get(), Qt::Key_N);
    EXPECT_TRUE(state().legendHidden);
    const QImage hidden = shown();
    // The legend's swatches in the last two series' colours are gone.
    EXPECT_GT(pixelsOf(behind, QColor(0, 255, 0)), pixelsOf(hidden, QColor(0, 255, 0)));

    QTest::keyClick(page.get(), Qt::Key_L);
    EXPECT_FALSE(state().legendHidden);
    EXPECT_TRUE(state().legendInFront);
    QTest::keyClick(page.get(), Qt::Key_L);
    EXPECT_FALSE(state().legendInFront);
    EXPECT_EQ(differingPixels(behind, shown(), 0), 0);
}

TEST_F(GraphPageTest, TheContextMenuOffersWhatTheMouseAndKeysDo) {
    // Each item is found by its text before the tab.
    std::unique_ptr<QMenu> menu = page->makeContextMenu();
    for (const char* text :
         {"Next Style", "Lines", "Bars", "3-D Bars", "Legend in Front of the Graph", "Hide Legend",
          "Zoom to the Marked Ages", "Zoom Out", "Random Overlay", "Print Current Graph...",
          "Copy Graph", "Graph Functionality Help"})
        EXPECT_NE(action(*menu, text), nullptr) << text;
    // Lines is checked as the current style. Both zoom items are disabled: nothing is zoomed and
    // there are no marks.
    EXPECT_TRUE(action(*menu, "Lines")->isChecked());
    EXPECT_FALSE(action(*menu, "Zoom Out")->isEnabled());
    EXPECT_FALSE(action(*menu, "Zoom to the Marked Ages")->isEnabled());

    action(*menu, "3-D Bars")->trigger();
    EXPECT_EQ(state().style, kGraphBars3d);
    action(*menu, "Hide Legend")->trigger();
    EXPECT_TRUE(state().legendHidden);

    // Marks make the zoom available; once zoomed, Zoom Out undoes it.
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, at(3, 0));
    QTest::mouseClick(page.get(), Qt::LeftButton, {}, at(9, 0));
    // A new menu is built after each change, because the menu's states are read when it is made.
    menu = page->makeContextMenu();
    EXPECT_TRUE(action(*menu, "3-D Bars")->isChecked());
    action(*menu, "Zoom to the Marked Ages")->trigger();
    EXPECT_TRUE(state().zoomed);
    EXPECT_FLOAT_EQ(plot().ageCount, 7);
    menu = page->makeContextMenu();
    action(*menu, "Zoom Out")->trigger();
    EXPECT_FALSE(state().zoomed);

    // The print goes to the view's recording printer, whose single document is "Printing Graph".
    action(*menu, "Print Current Graph...")->trigger();
    EXPECT_EQ(view.recordingPrinter.documents, std::vector<std::string>{"Printing Graph"});

    // Copy Graph is expected to put exactly this image on the clipboard.
    const QImage graph = page->graphImage();
    action(*menu, "Copy Graph")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), graph);

    action(*menu, "Graph Functionality Help")->trigger();
    // The help item is recorded in t.ui with its context id.
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1544});
}

TEST_F(GraphPageTest, ARightClickOpensTheMenuButARightDoubleClickDoesNot) {
    // Closes the menu once it is open, noting that it was.
    int menusOpened = 0;
    // Every 20 ms the timer looks for an open popup. It counts those that are this page's menu,
    // known by their Random Overlay item, then closes them so the test can go on.
    QTimer closer;
    closer.setInterval(20);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            menusOpened += action(*menu, "Random Overlay") != nullptr;
            menu->close();
        }
    });
    closer.start();
    // Waiting past the double-click interval keeps the next click from pairing with the previous
    // one.
    const int wait = QApplication::doubleClickInterval() + 300;
    QTest::mouseClick(page.get(), Qt::RightButton, {}, at(10, 0));
    QTest::qWait(wait);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(state().style, kGraphLines);
    // A double-click changes the style and opens no menu, so the count stays at 1.
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, at(10, 0));
    QTest::qWait(wait);
    EXPECT_EQ(menusOpened, 1);
    EXPECT_EQ(state().style, kGraphBars);
    QTest::mouseClick(page.get(), Qt::RightButton, {}, at(10, 0));
    QTest::qWait(wait);
    EXPECT_EQ(menusOpened, 2);
}

TEST_F(GraphPageTest, RandomOverlayDrawsTenRunsUntilTheGraphIsDrawnAgain) {
    const QImage one = shown();
    std::unique_ptr<QMenu> menu = page->makeContextMenu();
    QAction* overlay = action(*menu, "Random Overlay");
    ASSERT_TRUE(overlay->isEnabled());
    // The overlay is expected to leave the session's accountRandomRates unset and to draw far more
    // blue than the single run, at least half as much again.
    overlay->trigger();
    const QImage ten = shown();
    keepForLooking(ten, "networth-overlay");
    EXPECT_GT(pixelsOf(ten, QColor(0, 0, 255)), pixelsOf(one, QColor(0, 0, 255)) * 3 / 2);
    EXPECT_FALSE(session.accountRandomRates);
    // A repaint of the whole page keeps the overlay; a folder switch draws the graph again.
    page->repaint();
    EXPECT_EQ(differingPixels(ten, shown(), 0), 0);
    // Selecting the folder again and calling showChart draws the plain graph, identical to the
    // first picture.
    selectFolder(window, kNetWorthFolder);
    page->showChart();
    EXPECT_EQ(differingPixels(one, shown(), 0), 0);
}

TEST_F(GraphPageTest, AScenarioWithoutAccountsShowsAnEmptyGraphArea) {
    // A new scenario with no accounts. The results are marked stale, so showChart works from the
    // new scenario.
    session.scenario = newByHandScenario();
    session.resultsStale = true;
    page->showChart();
    const QImage image = shown();
    // Every pixel is white: nothing was drawn, so the readout and the style double-click have no
    // graph to act on.
    EXPECT_EQ(pixelsOf(image, Qt::white), image.width() * image.height());
    EXPECT_FALSE(page->drawnGraph().drawn);
    QTest::mouseMove(page.get(), QPoint(300, 200));
    EXPECT_TRUE(page->readoutText().isEmpty());
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, QPoint(300, 200));
    EXPECT_EQ(state().style, kGraphLines);
}

TEST_F(GraphPageTest, MouseAndKeysAreIgnoredWhilePrinting) {
    // While printBusy is set, the key, the double-click and the mouse move all leave the state
    // unchanged.
    session.printBusy = true;
    QTest::keyClick(page.get(), Qt::Key_N);
    QTest::mouseDClick(page.get(), Qt::RightButton, {}, at(10, 0));
    QTest::mouseMove(page.get(), at(5, page->series().values[0][5]));
    EXPECT_FALSE(state().legendHidden);
    EXPECT_EQ(state().style, kGraphLines);
    EXPECT_TRUE(page->readoutText().isEmpty());
    session.printBusy = false;
}

TEST_F(GraphPageTest, TheSummaryFolderPaintsTheCoreSummaryAndItsPiesAtEverySize) {
    struct Case {
        QSize size;
        const char* name;
    };
    const Case cases[] = {
        {{760, 420}, "summary-default"},
        {{400, 250}, "summary-small"},
        {{1600, 1000}, "summary-large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showFolder(kSummaryFolder, c.size);
        // The Summary folder draws no single graph, so drawnGraph reports nothing drawn.
        EXPECT_FALSE(page->drawnGraph().drawn);
        // Age 12 and the incoming section are chosen before drawing; the core image is drawn from
        // the same state.
        state().selectedAgeIndex = 12;
        state().panelSection = kPanelIncoming;
        page->showChart();
        const QImage summary = shown();
        keepForLooking(summary, c.name);
        ASSERT_EQ(summary.size(), c.size);
        EXPECT_GT(pixelsOf(summary, QColor(255, 0, 0)), 20);
        EXPECT_EQ(differingPixels(summary, coreSummaryImage(session, state(), c.size), 0), 0);
        // The quadrants the page records are the ones summaryParts computes for the whole page.
        EXPECT_EQ(page->drawnSummary().parts, summaryParts({0, 0, c.size.width(), c.size.height()}));

        // Entering the pie view at age 12 must change more than 1000 pixels and still match the
        // core Summary drawn from the same state.
        enterPieView(state(), 12);
        page->showChart();
        const QImage pies = shown();
        keepForLooking(pies, std::string(c.name) + "-pies");
        EXPECT_TRUE(page->drawnSummary().pieView);
        EXPECT_GT(differingPixels(summary, pies, 0), 1000);
        EXPECT_EQ(differingPixels(pies, coreSummaryImage(session, state(), c.size), 0), 0);
    }
}

TEST_F(GraphPageTest, AClickInAQuadrantChoosesThePanelSection) {
    showFolder(kSummaryFolder, {760, 420});
    const QImage netWorth = shown();
    EXPECT_EQ(state().panelSection, kPanelNetWorth);
    // The parts are in the order net worth, incoming, outgoing and the numbers panel, as the cases
    // show.
    const std::array<Rect, 4> parts = page->drawnSummary().parts;
    struct Case {
        int part; // index into the parts
        int section;
    };
    // The panel itself chooses nothing: the section stays as the last quadrant made it.
    const Case cases[] = {{2, kPanelOutgoing}, {1, kPanelIncoming}, {3, kPanelIncoming},
                          {0, kPanelNetWorth}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.part);
        QTest::mouseClick(page.get(), Qt::LeftButton, {},
                          centreOf(parts[static_cast<std::size_t>(c.part)]));
        EXPECT_EQ(state().panelSection, c.section);
        const QImage image = shown();
        EXPECT_EQ(differingPixels(image, coreSummaryImage(session, state(), {760, 420}), 0), 0);
        if (c.section != kPanelNetWorth) {
            EXPECT_GT(differingPixels(image, netWorth, 0), 100);
        }
    }
    EXPECT_EQ(differingPixels(shown(), netWorth, 0), 0);
    // A click makes no zoom marks on the Summary.
    EXPECT_FALSE(state().markStart);
}

TEST_F(GraphPageTest, ALeftDoubleClickOpensAndLeavesThePieView) {
    struct Case {
        QSize size;
        const char* name;
    };
    const Case cases[] = {
        {{760, 420}, "pie-default"},
        {{400, 250}, "pie-small"},
        {{1600, 1000}, "pie-large"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        showFolder(kNetWorthFolder, c.size);
        const QImage graph = shown();
        // A left double-click at row 20 switches to the pie of that age. It remembers net worth as
        // the kind to return to.
        const int row = 20;
        QTest::mouseDClick(page.get(), Qt::LeftButton, {}, at(row, 0));
        ASSERT_EQ(state().kind, kGraphPie);
        EXPECT_EQ(state().rememberedKind, kGraphNetWorth);
        EXPECT_EQ(state().selectedAgeIndex, row);
        const QImage pie = shown();
        keepForLooking(pie, c.name);
        EXPECT_TRUE(page->drawnPie().drawn);
        // In the pie view, the page reports a drawn pie and no drawn graph.
        EXPECT_FALSE(page->drawnGraph().drawn);
        EXPECT_EQ(differingPixels(pie, corePieImage(session.results, page->series(), row, c.size), 0),
                  0);

        // The slice under the mouse is read out over the pie, which is not drawn again.
        const DrawnPie& drawn = page->drawnPie();
        // Half the radius right of the centre and 2 pixels down, which is inside the circle at
        // every size.
        const Point inside{drawn.centre.x + drawn.radius / 2, drawn.centre.y + 2};
        QTest::mouseMove(page.get(), qPoint(inside));
        EXPECT_FALSE(page->readoutText().isEmpty());
        // The readout is painted over the pie; the pie image itself is unchanged.
        EXPECT_EQ(differingPixels(pie, page->graphImage(), 0), 0);
        QTest::mouseMove(page.get(), QPoint(c.size.width() - 3, c.size.height() - 3));
        EXPECT_TRUE(page->readoutText().isEmpty());

        // Inside the pie a double click stays; outside it goes back to the graph.
        QTest::mouseDClick(page.get(), Qt::LeftButton, {}, qPoint(inside));
        EXPECT_EQ(state().kind, kGraphPie);
        // The bottom-right corner lies outside the pie, so the double-click returns to the net
        // worth graph, drawn as before.
        QTest::mouseDClick(page.get(), Qt::LeftButton, {},
                           QPoint(c.size.width() - 3, c.size.height() - 3));
        EXPECT_EQ(state().kind, kGraphNetWorth);
        EXPECT_EQ(differingPixels(graph, shown(), 0), 0);
        EXPECT_TRUE(page->drawnGraph().drawn);
    }
}

TEST_F(GraphPageTest, ADoubleClickInASummaryQuadrantShowsItsPiesUntilADoubleClickOutside) {
    showFolder(kSummaryFolder, {760, 420});
    const QImage lines = shown();
    // The second drawn graph of the Summary is the incoming quadrant.
    const DrawnGraph incoming = page->drawnSummary().graphs[1];
    ASSERT_TRUE(incoming.drawn);
    // One pixel right of row 8's slot and one above the zero line, inside the incoming plot.
    const QPoint p{incoming.plot.xOf(8) + 1, incoming.plot.yOf(0) - 1};
    QTest::mouseDClick(page.get(), Qt::LeftButton, {}, p);
    EXPECT_EQ(state().kind, kGraphPie);
    EXPECT_EQ(state().panelSection, kPanelIncoming);
    EXPECT_EQ(differingPixels(shown(), coreSummaryImage(session, state(), {760, 420}), 0), 0);
    EXPECT_TRUE(page->drawnSummary().pieView);

    // The numbers panel is outside every pie.
    QTest::mouseDClick(page.get(), Qt::LeftButton, {},
                       centreOf(page->drawnSummary().parts[3]));
    EXPECT_EQ(state().kind, kGraphNetWorth);
    // The graphs as they were; the panel keeps the section and age the double click chose.
    const QImage back = shown();
    EXPECT_FALSE(page->drawnSummary().pieView);
    EXPECT_EQ(differingPixels(back, coreSummaryImage(session, state(), {760, 420}), 0), 0);
    // Only the net worth quadrant is compared, because the panel shows the section and age the
    // double-click chose.
    const Rect& netWorth = page->drawnSummary().parts[0];
    const QRect topLeft(netWorth.left, netWorth.top, netWorth.width(), netWorth.height());
    EXPECT_EQ(back.copy(topLeft), lines.copy(topLeft));
}

} // namespace
} // namespace velmora::testing
