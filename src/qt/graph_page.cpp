/*
 * Draws the graph page into an off-screen image and shows it, handing mouse and key input to the
 * graph state's functions. drawGraphImage runs the scenario again when its results are stale. It
 * then draws the Summary, the pie view or the graph into image_, and keeps what was drawn (drawn_,
 * pie_, summary_, series_) for later hit tests. paintEvent copies only the damaged part of image_
 * and paints the readout box on top, so setReadout needs to repaint only the readout's area.
 * dirty_ asks for a redraw, overlayShown_ keeps a random overlay through whole-page paints, and a
 * right click waits one double-click interval before its menu opens.
 */
#include "qt/graph_page.h"

#include <algorithm>
#include <array>
#include <string>

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScopedValueRollback>

#include "engine/run.h"
#include "model/scenario.h"
#include "qt/qt_canvas.h"
#include "results/random_overlay.h"
#include "shell/main_window.h"
#include "shell/menus.h"

namespace velmora::qt {

namespace {

// Command numbers passed to the main window's command(); the print number also decides through
// menuItemEnabled whether its menu item is enabled.
constexpr int kPrintGraphCommand = 404;
constexpr int kGraphFunctionalityTipCommand = 778; // Quick Tips: Graph Functionality
// The graph font is made from the main window's height at start-up; below this many pixels
// its labels could not be read.
constexpr int kMinGraphFontHeight = 12;
// The readout is drawn on a box a little larger than its text.
constexpr int kReadoutMargin = 2;

// Mouse positions are rounded to whole pixels in widget coordinates, the units the graph is drawn
// in.
Point pointOf(const QMouseEvent* event) {
    const QPoint p = event->position().toPoint();
    return {p.x(), p.y()};
}

// Rect keeps its edges; the QRect is built from the top-left corner and the width and height that
// Rect computes.
QRect qRect(const Rect& r) {
    return QRect(r.left, r.top, r.width(), r.height());
}

// The pixels a readout covers, its box included.
QRect readoutArea(const GraphReadout& readout) {
    // The saved rectangle grows by the margin plus one pixel on each side, so the box's one-pixel
    // outline is repainted too.
    return qRect(readout.saved)
        .adjusted(-kReadoutMargin - 1, -kReadoutMargin - 1, kReadoutMargin + 1, kReadoutMargin + 1);
}

} // namespace

// Mouse tracking delivers moves without a pressed button, so the readout follows the cursor. The
// opaque-paint attribute holds because paintEvent covers the whole damaged rectangle from image_.
// The single-shot timer opens the menu at menuPos_ one double-click interval after a right
// release, unless a right double click stops it first.
GraphPage::GraphPage(MainWindow& window, QWidget* parent) : QWidget(parent), window_(window) {
    setObjectName("plot1");
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    menuTimer_.setSingleShot(true);
    menuTimer_.setInterval(QApplication::doubleClickInterval());
    connect(&menuTimer_, &QTimer::timeout, this, [this] { openContextMenu(menuPos_); });
}

GraphState& GraphPage::state() {
    return window_.state.graph;
}

bool GraphPage::inputIgnored() const {
    return toolWindowBlocks(window_.session);
}

bool GraphPage::summaryShown() const {
    return window_.state.shownFolder == kSummaryFolder;
}

bool GraphPage::pieShown() const {
    return window_.state.graph.kind == kGraphPie;
}

bool GraphPage::pictureDrawn() const {
    return drawn_.drawn || pie_.drawn || summaryDrawn_;
}

// Built once from the main window's frame height. A 900-pixel frame gives 9, which is raised to
// the minimum 12; a 1600-pixel frame gives 16. Later resizes do not change it.
Font GraphPage::graphFont() {
    if (!font_) {
        const int height = window_.state.geometry.frame.height() / 100;
        font_ = Font{"Courier", std::max(kMinGraphFontHeight, height), 0, 400, FontPitch::Fixed};
    }
    return *font_;
}

// Clears the readout and any overlay and marks the picture dirty, so the next paint draws the
// chart from the current state.
void GraphPage::showChart() {
    setReadout(std::nullopt);
    overlayShown_ = false;
    redraw();
}

void GraphPage::redraw() {
    dirty_ = true;
    update();
}

// The image is allocated in device pixels (a 400 by 300 page at ratio 2 gives 800 by 600) and
// tagged with the ratio, so painters on it keep working in widget units.
void GraphPage::clearImage() {
    const qreal ratio = devicePixelRatioF();
    image_ = QImage(size() * ratio, QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(Qt::white);
}

void GraphPage::drawGraphImage() {
    Session& session = window_.session;
    // A print job draws on the printer, and a run's message box may paint the page while
    // this paint waits for it: the picture shown stays as it was.
    if (drawing_ || (session.printBusy && !image_.isNull()))
        return;
    // drawing_ stays true until this returns. A paint that arrives during the run below therefore
    // stops at the guard above and does not draw over this one.
    const QScopedValueRollback<bool> drawing(drawing_, true);
    // Every kept result is reset before any early return, so the mouse never reads a graph from an
    // earlier picture.
    dirty_ = false;
    overlayShown_ = false;
    drawn_ = {};
    series_ = {};
    pie_ = {};
    summary_ = {};
    summaryDrawn_ = false;
    clearImage();
    // A page with no area stays a blank image.
    if (width() <= 0 || height() <= 0)
        return;
    // Stale results are computed again here, inside the paint, after syncInitialValues is applied
    // to the session's scenario.
    if (session.resultsStale) {
        syncInitialValues(session.scenario);
        RunScenario(session, kRunToWindow);
    }
    // A scenario without accounts shows an empty graph area.
    if (session.scenario.accounts.accountCount == 0 || session.results.accountCount == 0)
        return;

    const RunResults& results = session.results;
    const Rect area{0, 0, width(), height()};
    QPainter painter(&image_);
    QtCanvas canvas(painter);
    // The Summary keeps its layout in summary_; series_, drawn_ and pie_ stay empty.
    if (summaryShown()) {
        SummaryOptions options;
        options.darker = session.darkerCharts;
        options.font = graphFont();
        canvas.setFont(options.font);
        summary_ = drawSummary(canvas, area, results, session.scenario, state(), options);
        summaryDrawn_ = true;
        return;
    }
    const GraphChoice chart = chartGraph(window_.state.chart);
    series_ =
        graphSeries(results, session.scenario, chart.kind, chart.firstAccount, chart.accountEnd);
    const std::array<std::string, 3> captions{results.plotFileLine, results.plotDateLine,
                                              results.plotTimeLine};
    // The pie view uses the age chosen in the graph state. drawn_ stays empty, and that keeps zoom
    // clicks off the pie.
    if (pieShown()) {
        PieOptions options;
        options.font = graphFont();
        options.captions = captions;
        pie_ = drawPieView(canvas, area, series_, state().selectedAgeIndex, options);
        return;
    }
    // graphOptions builds the options from the state for the series' row count; the font and
    // captions are then set on the result.
    GraphOptions options = graphOptions(state(), series_.rowCount);
    options.font = graphFont();
    options.captions = captions;
    drawn_ = drawGraph(canvas, area, series_, options);
}

// Draws the overlay straight into image_ without setting dirty_, so the next paint keeps it. The
// painter is scoped so it ends before update().
void GraphPage::showRandomOverlay() {
    setReadout(std::nullopt);
    clearImage();
    int runs = 0;
    {
        QPainter painter(&image_);
        QtCanvas canvas(painter);
        runs = drawRandomOverlay(window_.session, canvas, {0, 0, width(), height()}, state(),
                                 chartGraph(window_.state.chart), graphFont());
    }
    // The readout and the zoom marks read the graph drawn from the results, which the
    // overlay's runs replaced.
    drawn_ = {};
    pie_ = {};
    summary_ = {};
    summaryDrawn_ = false;
    // When no run was drawn, dirty_ stays true and the next paint restores the ordinary chart.
    // Otherwise overlayShown_ protects the overlay from whole-page paints until showChart or a
    // resize.
    overlayShown_ = runs > 0;
    dirty_ = runs == 0;
    update();
}

// Redraws first when the picture is dirty or its size no longer matches the page. The readout is
// never part of the image, since only paintEvent draws it.
const QImage& GraphPage::graphImage() {
    if (dirty_ || image_.size() != size() * devicePixelRatioF())
        drawGraphImage();
    return image_;
}

QString GraphPage::readoutText() const {
    return readout_ ? QString::fromStdString(readout_->text) : QString();
}

void GraphPage::paintEvent(QPaintEvent* event) {
    // A paint of the whole page (a new run, a window brought back) draws the graph again as
    // the results now are; a paint under the readout only puts the pixels back.
    const bool whole = event->rect().contains(rect());
    if (dirty_ || image_.size() != size() * devicePixelRatioF() || (whole && !overlayShown_))
        drawGraphImage();
    QPainter painter(this);
    // The source rectangle is the damaged area scaled by the image's ratio. At ratio 2, a 10 by 10
    // area at (5,5) reads 20 by 20 pixels from (10,10).
    painter.drawImage(event->rect(), image_,
                      QRectF(QPointF(event->rect().topLeft()) * image_.devicePixelRatio(),
                             QSizeF(event->rect().size()) * image_.devicePixelRatio()));
    if (!readout_)
        return;
    QtCanvas canvas(painter);
    canvas.setFont(graphFont());
    const Size extent = canvas.textExtent(readout_->text);
    // The box is the text's extent plus the margin on every side; readoutArea adds one more pixel
    // so the outline is erased with it.
    const Rect box{readout_->at.x - kReadoutMargin, readout_->at.y - kReadoutMargin,
                   readout_->at.x + extent.width + kReadoutMargin,
                   readout_->at.y + extent.height + kReadoutMargin};
    canvas.fillRect(box, kButtonFace);
    canvas.setPen({kGraphGrey, 1});
    canvas.setBrush({kButtonFace, true});
    canvas.rectangle(box);
    canvas.setTextColor(kGraphBlack);
    // A transparent text background lets the filled box show under the letters.
    canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
    canvas.textOut(readout_->at, readout_->text, TextAlign::Left);
}

void GraphPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    readout_.reset();
    overlayShown_ = false;
    redraw();
}

// An identical readout does nothing, so moves within one reading cause no repaint. Otherwise both
// the old box's area and the new one's are updated: paintEvent erases the first from image_ and
// draws the second.
void GraphPage::setReadout(std::optional<GraphReadout> readout) {
    if (readout_ && readout && readout_->text == readout->text && readout_->at == readout->at)
        return;
    if (readout_)
        update(readoutArea(*readout_));
    readout_ = std::move(readout);
    if (readout_)
        update(readoutArea(*readout_));
}

// The flag is cleared on every right press, even while input is ignored, so an earlier zoom or
// double click cannot suppress this click's menu.
void GraphPage::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::RightButton)
        swallowRightRelease_ = false;
    if (inputIgnored() || !pictureDrawn())
        return;
    if (summaryShown()) {
        // A quadrant chooses the numbers panel's section.
        if (event->button() == Qt::LeftButton && summaryClick(state(), summary_, pointOf(event)))
            showChart();
        return;
    }
    if (!drawn_.drawn)
        return; // the pie view has no zoom
    if (event->button() == Qt::LeftButton) {
        // A left click hands the point to markZoom with the graph and series it was drawn from.
        markZoom(state(), drawn_, series_, pointOf(event));
    } else if (event->button() == Qt::RightButton &&
               event->modifiers().testFlag(Qt::ShiftModifier)) {
        // The flag is set now so that the release of this shift-right click opens no menu.
        swallowRightRelease_ = true;
        if (applyZoom(state(), series_))
            showChart();
    }
}

// A right release opens the menu only through the timer, which a right double click can stop. The
// one release after a swallowed press is dropped.
void GraphPage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::RightButton)
        return;
    if (swallowRightRelease_) {
        swallowRightRelease_ = false;
        return;
    }
    menuPos_ = event->globalPosition().toPoint();
    menuTimer_.start();
}

// Qt sends the double click after the first press and release. A right double click therefore
// finds the timer running from the first release and stops it, and the swallow flag keeps the
// second release from starting it again.
void GraphPage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        if (inputIgnored() || !pictureDrawn())
            return;
        // Into the pie view of the age under the cursor, or out of it.
        const Point at = pointOf(event);
        const bool changed = summaryShown() ? summaryDoubleClick(state(), summary_, at)
                                            : graphDoubleClick(state(), drawn_, pie_, at);
        if (changed)
            showChart();
        return;
    }
    if (event->button() != Qt::RightButton)
        return;
    menuTimer_.stop();
    swallowRightRelease_ = true;
    // The pie view has no styles, so a right double click does nothing there.
    if (inputIgnored() || !pictureDrawn() || pieShown())
        return;
    cycleStyle(state());
    showChart();
}

void GraphPage::mouseMoveEvent(QMouseEvent* event) {
    // With input ignored or nothing drawn, the cursor returns to normal and the readout is
    // removed.
    if (inputIgnored() || !pictureDrawn()) {
        unsetCursor();
        setReadout(std::nullopt);
        return;
    }
    const Point at = pointOf(event);
    bool overPlot = drawn_.plot.contains(at);
    // On the Summary's quadrant view, the cross shows over any of its graphs' plots instead of
    // drawn_'s.
    if (summaryShown() && !summary_.pieView)
        overPlot = std::ranges::any_of(summary_.graphs,
                                       [at](const DrawnGraph& g) { return g.plot.contains(at); });
    setCursor(overPlot ? Qt::CrossCursor : Qt::ArrowCursor);
    // A 1 by 1 scratch image gives the readout functions a canvas set in the graph font, without
    // painting on the page.
    QImage scratch(1, 1, QImage::Format_RGB32);
    QPainter painter(&scratch);
    QtCanvas canvas(painter);
    canvas.setFont(graphFont());
    if (summaryShown())
        setReadout(summaryReadout(state(), summary_, canvas, at));
    else if (pie_.drawn)
        setReadout(pieReadout(pie_, canvas, at));
    else
        setReadout(graphReadout(state(), drawn_, series_, canvas, at));
}

void GraphPage::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    setReadout(std::nullopt);
}

void GraphPage::keyPressEvent(QKeyEvent* event) {
    const QString text = event->text();
    // Only a single-character key that graphKey accepts redraws the chart; other keys, and every
    // key while input is ignored, go to QWidget.
    if (inputIgnored() || text.size() != 1 || !graphKey(state(), text.at(0).toLatin1())) {
        QWidget::keyPressEvent(event);
        return;
    }
    showChart();
}

void GraphPage::contextMenuEvent(QContextMenuEvent* event) {
    // The mouse's menu waits for a possible double click (mouseReleaseEvent).
    if (event->reason() != QContextMenuEvent::Mouse)
        openContextMenu(event->globalPos());
}

void GraphPage::openContextMenu(QPoint global) {
    // The check is repeated here because the timer fires a double-click interval after the
    // release.
    if (inputIgnored())
        return;
    const std::unique_ptr<QMenu> menu = makeContextMenu();
    menu->exec(global);
}

void GraphPage::copyGraph() {
    QApplication::clipboard()->setImage(graphImage());
}

std::unique_ptr<QMenu> GraphPage::makeContextMenu() {
    // The menu is built afresh on each open from the current graph state, so the checked style and
    // the enabled items match it. The lambdas call state() again when chosen.
    auto menu = std::make_unique<QMenu>(this);
    GraphState& graph = state();

    menu->addAction("Next Style\tRight Double Click", this, [this] {
        cycleStyle(state());
        showChart();
    });
    // The group, owned by the menu, makes the three style items exclusive; bar styles are enabled
    // only when barsAllowed says so.
    auto* styles = new QActionGroup(menu.get());
    const std::pair<const char*, GraphStyle> styleItems[] = {
        {"Lines", kGraphLines}, {"Bars", kGraphBars}, {"3-D Bars", kGraphBars3d}};
    for (const auto& [text, style] : styleItems) {
        QAction* action = menu->addAction(text, this, [this, style] {
            chooseStyle(state(), style);
            showChart();
        });
        action->setCheckable(true);
        action->setChecked(graph.style == style);
        action->setEnabled(style == kGraphLines || barsAllowed(graph));
        styles->addAction(action);
    }
    menu->addSeparator();

    // The legend items send the same keys as the keyboard through graphKey, so menu and keys
    // cannot disagree.
    menu->addAction(graph.legendInFront ? "Legend Behind the Graph\tL"
                                        : "Legend in Front of the Graph\tL",
                    this, [this] {
                        graphKey(state(), 'L');
                        showChart();
                    });
    QAction* hide = menu->addAction("Hide Legend\tN", this, [this] {
        graphKey(state(), 'N');
        showChart();
    });
    hide->setEnabled(!graph.legendHidden);
    menu->addSeparator();

    // A disabled item that only tells what a left click does.
    QAction* marks = menu->addAction("Left Click: Mark the Ages to Zoom Into");
    marks->setEnabled(false);
    QAction* zoomIn = menu->addAction("Zoom to the Marked Ages\tShift+Right Click", this, [this] {
        if (applyZoom(state(), series_))
            showChart();
    });
    // Zoom in is offered only when the graph is not zoomed and a start mark exists; zoom out only
    // when it is zoomed.
    zoomIn->setEnabled(!graph.zoomed && graph.markStart.has_value());
    QAction* zoomOut = menu->addAction("Zoom Out\tShift+Right Click", this, [this] {
        resetZoom(state(), series_.rowCount);
        showChart();
    });
    zoomOut->setEnabled(graph.zoomed);
    menu->addSeparator();

    QAction* overlay =
        menu->addAction("Random Overlay", this, [this] { window_.command(kRandomOverlayCommand); });
    overlay->setEnabled(menuItemEnabled(window_.session, window_.state, kRandomOverlayCommand));
    QAction* print = menu->addAction("Print Current Graph...\tCtrl+G", this,
                                     [this] { window_.command(kPrintGraphCommand); });
    print->setEnabled(menuItemEnabled(window_.session, window_.state, kPrintGraphCommand));
    menu->addAction("Copy Graph", this, [this] { copyGraph(); });
    menu->addSeparator();
    menu->addAction("Graph Functionality Help", this,
                    [this] { window_.command(kGraphFunctionalityTipCommand); });
    return menu;
}

} // namespace velmora::qt
