/*
 * Shows graphs loaded from plot files, either in a window or drawn straight into a PNG, SVG or PDF
 * file without one. runViewer parses the command line and loads the picture through the
 * ViewerProgram's load. It picks the chart from --kind or from the file's own choice, then either
 * writes the picture with writeImageFile or opens a ViewerWindow. The window owns the
 * ViewerPicture and gives a ChartView a reference to it. The view's GraphState keeps zoom, style
 * and pie view between events. Each paint records what it drew, and the mouse handlers hit-test
 * against that record.
 */
#include "qt/plot_viewer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

#include "qt/graph_file.h"
#include "qt/qt_canvas.h"
#include "qt/runtime_folder.h"
#include "results/pie_chart.h"

namespace velmora::qt {

namespace {

constexpr int kDefaultWidth = 1000;
constexpr int kDefaultHeight = 700;

// Courier as in the planner's graph folders, sized to the picture so that it stays readable.
Font viewerFont(int height) {
    // The size grows with the picture but never goes below 12: a height of 700 gives max(12, 11) =
    // 12, and a height of 1200 gives 20.
    return Font{"Courier", std::max(12, height / 60), 0, 400, FontPitch::Fixed};
}

struct StyleChoice {
    const char* key;
    const char* name;
    GraphStyle style;
};
// The order is also the Style combo's item order, so a combo index selects an entry here directly.
constexpr StyleChoice kStyles[] = {
    {"lines", "Lines", kGraphLines}, {"bars", "Bars", kGraphBars}, {"3d", "3D Bars", kGraphBars3d}};

constexpr int kReadoutMargin = 2;

// Where the chart is painted, in the window, with the graph folders' mouse and keys: the
// readout under the mouse, zoom marks (left clicks, applied by Shift + right click), the
// styles in turn (right double click), the legend keys L and N, and the pie view of an age
// (left double click; another outside the pie goes back).
class ChartView final : public QWidget {
public:
    // The picture is held by reference, and the window that owns it must outlive the view.
    // addFiles assigns a new picture into the same member, so the reference stays valid.
    ChartView(const ViewerPicture& picture, std::function<void(GraphStyle)> styleChanged)
        : picture_(picture), styleChanged_(std::move(styleChanged)) {
        setMinimumSize(320, 240);
        setMouseTracking(true);
        setFocusPolicy(Qt::StrongFocus);
    }
    void showChart(int chart) {
        chart_ = chart;
        // A new chart leaves any pie view and zooms back out to all of its rows. An out-of-range
        // chart resets the zoom with zero rows.
        leavePieView(state_);
        resetZoom(state_, series() ? series()->rowCount : 0);
        readout_.reset();
        update();
    }
    void setStyle(GraphStyle style) {
        chooseStyle(state_, style);
        update();
    }
    GraphStyle style() const { return state_.style; }
    // The chart as shown, into another canvas (a page, a picture file).
    void drawTo(Canvas& canvas, int width, int height) const {
        // The state is copied so that drawing onto a page or a file cannot change the window's own
        // zoom or pie state. The drawn layouts are thrown away.
        GraphState state = state_;
        DrawnGraph graph;
        DrawnPie pie;
        paintChart(canvas, width, height, state, graph, pie);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        QtCanvas canvas(painter);
        // This refreshes drawn_ and pie_, which the mouse handlers use for hit tests. They
        // therefore always describe the layout of the last paint.
        paintChart(canvas, width(), height(), state_, drawn_, pie_);
        if (!readout_)
            return;
        canvas.setFont(viewerFont(height()));
        const Size extent = canvas.textExtent(readout_->text);
        // The box has left, top, right and bottom edges, padded by kReadoutMargin. For example,
        // text at (40, 30) that measures 80 by 14 gives a box from (38, 28) to (122, 46).
        const Rect box{readout_->at.x - kReadoutMargin, readout_->at.y - kReadoutMargin,
                       readout_->at.x + extent.width + kReadoutMargin,
                       readout_->at.y + extent.height + kReadoutMargin};
        canvas.fillRect(box, kButtonFace);
        canvas.setPen({kGraphGrey, 1});
        canvas.setBrush({kButtonFace, true});
        canvas.rectangle(box);
        canvas.setTextColor(kGraphBlack);
        canvas.setBackground(BackgroundMode::Transparent, kGraphTextBackground);
        canvas.textOut(readout_->at, readout_->text, TextAlign::Left);
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        // The readout's place belongs to the old layout, so it is dropped until the mouse moves
        // again.
        readout_.reset();
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // Nothing can be read out before a paint has drawn a graph or a pie.
        if (!series() || !(drawn_.drawn || pie_.drawn))
            return;
        const Point at = pointOf(event);
        setCursor(drawn_.drawn && drawn_.plot.contains(at) ? Qt::CrossCursor : Qt::ArrowCursor);
        // Text measurement needs a canvas, and outside a paint event a one-pixel image gives the
        // painter something to draw on.
        QImage scratch(1, 1, QImage::Format_RGB32);
        QPainter painter(&scratch);
        QtCanvas canvas(painter);
        canvas.setFont(viewerFont(height()));
        readout_ = pie_.drawn ? pieReadout(pie_, canvas, at)
                              : graphReadout(state_, drawn_, *series(), canvas, at);
        update();
    }
    void leaveEvent(QEvent* event) override {
        QWidget::leaveEvent(event);
        readout_.reset();
        update();
    }
    void mousePressEvent(QMouseEvent* event) override {
        // paintChart clears the graph record whenever it paints the pie, so zoom clicks do nothing
        // in the pie view.
        if (!series() || !drawn_.drawn)
            return;
        if (event->button() == Qt::LeftButton) {
            markZoom(state_, drawn_, *series(), pointOf(event));
            update();
        } else if (event->button() == Qt::RightButton &&
                   event->modifiers().testFlag(Qt::ShiftModifier) && applyZoom(state_, *series())) {
            readout_.reset();
            update();
        }
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Into the pie view of the age under the cursor, or out of it.
        if (event->button() == Qt::LeftButton) {
            if (graphDoubleClick(state_, drawn_, pie_, pointOf(event))) {
                readout_.reset();
                update();
            }
            return;
        }
        // The new style is also passed back through styleChanged_, so the window's Style combo
        // follows a change made with the mouse.
        if (event->button() != Qt::RightButton || !drawn_.drawn)
            return;
        cycleStyle(state_);
        styleChanged_(state_.style);
        update();
    }
    void keyPressEvent(QKeyEvent* event) override {
        const QString text = event->text();
        // Only keys that produce exactly one character are tried as graph keys. Anything graphKey
        // does not take goes to QWidget as usual.
        if (text.size() != 1 || !graphKey(state_, text.at(0).toLatin1())) {
            QWidget::keyPressEvent(event);
            return;
        }
        update();
    }

private:
    // The graph, or the pie view of one of its ages.
    void paintChart(Canvas& canvas, int width, int height, GraphState& state, DrawnGraph& graph,
                    DrawnPie& pie) const {
        graph = {};
        pie = {};
        const Rect frame{0, 0, width, height};
        // The pie is drawn only when the state asks for it and the chart exists. Every other case
        // goes through drawViewerChart, which returns an empty record for a bad chart index.
        if (state.kind != kGraphPie || !series()) {
            graph = drawViewerChart(canvas, frame, picture_, chart_, state);
            return;
        }
        PieOptions options;
        options.font = viewerFont(height);
        options.captions = picture_.captions;
        pie = drawPieView(canvas, frame, *series(), state.selectedAgeIndex, options);
    }

    // This is null when chart_ is outside the picture's charts, for example when the picture holds
    // no chart.
    const GraphSeries* series() const {
        if (chart_ < 0 || chart_ >= static_cast<int>(picture_.charts.size()))
            return nullptr;
        return &picture_.charts[static_cast<std::size_t>(chart_)].series;
    }
    static Point pointOf(const QMouseEvent* event) {
        const QPoint p = event->position().toPoint();
        return {p.x(), p.y()};
    }

    const ViewerPicture& picture_;
    std::function<void(GraphStyle)> styleChanged_;
    int chart_ = 0;
    GraphState state_;
    DrawnGraph drawn_;
    DrawnPie pie_;
    std::optional<GraphReadout> readout_;
};

class ViewerWindow final : public QMainWindow {
public:
    // The program is held by reference and must outlive the window. picture.chosen sets the first
    // chart shown, and style sets the first style shown.
    ViewerWindow(const ViewerProgram& program, std::vector<std::string> files,
                 ViewerPicture picture, GraphStyle style)
        : program_(program), files_(std::move(files)), picture_(std::move(picture)) {
        // The view reports style changes it makes itself, and showStyle copies them into the
        // combo.
        view_ = new ChartView(picture_, [this](GraphStyle taken) { showStyle(taken); });
        setCentralWidget(view_);
        QToolBar* bar = addToolBar("Graph");
        bar->setMovable(false);
        bar->addWidget(new QLabel(" Graph: "));
        charts_ = new QComboBox;
        bar->addWidget(charts_);
        bar->addWidget(new QLabel("  Style: "));
        styles_ = new QComboBox;
        for (const StyleChoice& s : kStyles)
            styles_->addItem(s.name);
        bar->addWidget(styles_);
        bar->addSeparator();
        if (program_.manyFiles)
            bar->addAction("Add File...", this, [this] { addFiles(); });
        bar->addAction("Print...", this, [this] { print(); });
        bar->addAction("Save As...", this, [this] { saveAs(); });
        bar->addAction("Close", this, [this] { close(); });
        // The charts are filled before the signal is connected, so filling does not call
        // showChosen on a half-built window.
        fillCharts();
        connect(charts_, &QComboBox::currentIndexChanged, this, [this] { showChosen(); });
        connect(styles_, &QComboBox::currentIndexChanged, this, [this] {
            chooseStyle();
            showStyle(view_->style());
        });
        setWindowTitle(QString::fromStdString(program_.title + " - " + titleFiles()));
        // The order matters here. showStyle puts the requested style into the combo without
        // signals, and chooseStyle then applies the combo's style to the view, because chooseStyle
        // reads only the combo.
        showChosen();
        showStyle(style);
        chooseStyle();
    }

private:
    // This joins the file names without their folders, so "/a/x.vmp" and "/b/y.vmp" give "x.vmp,
    // y.vmp".
    std::string titleFiles() const {
        std::string names;
        for (const std::string& f : files_)
            names += (names.empty() ? "" : ", ") +
                     QFileInfo(QString::fromStdString(f)).fileName().toStdString();
        return names;
    }
    void fillCharts() {
        // The blocker keeps clear() and addItem() from reaching showChosen; callers show the chart
        // themselves afterwards.
        const QSignalBlocker block(charts_);
        charts_->clear();
        for (const ViewerChart& c : picture_.charts)
            charts_->addItem(QString::fromStdString(c.name));
        charts_->setCurrentIndex(picture_.chosen);
    }
    // std::max turns the combo's -1, which it reports when it has no item, into chart 0. For a
    // picture with no charts, series() then returns null.
    void showChosen() { view_->showChart(std::max(0, charts_->currentIndex())); }
    void chooseStyle() { view_->setStyle(kStyles[std::max(0, styles_->currentIndex())].style); }
    // The style the view took (bars need three ages shown) in the chooser.
    void showStyle(GraphStyle style) {
        // The blocker keeps setting the index from reapplying the style through chooseStyle. If no
        // entry matches, the combo keeps its current index.
        const QSignalBlocker block(styles_);
        for (int i = 0; i < static_cast<int>(std::size(kStyles)); ++i)
            if (kStyles[i].style == style)
                styles_->setCurrentIndex(i);
    }

    // The whole file list, old files plus new ones, is loaded again. On failure the window keeps
    // its old files and picture and shows the error.
    void addFiles() {
        const QStringList chosen = QFileDialog::getOpenFileNames(
            this, "Add Graph Copies", QString(), "Plot Files (*.vmp);;All Files (*)");
        if (chosen.isEmpty())
            return;
        std::vector<std::string> files = files_;
        for (const QString& f : chosen)
            files.push_back(f.toStdString());
        std::string error;
        std::optional<ViewerPicture> picture = program_.load(files, error);
        if (!picture) {
            QMessageBox::critical(this, QString::fromStdString(program_.title),
                                  QString::fromStdString(error));
            return;
        }
        // The newly loaded picture opens on the chart that was selected before.
        picture->chosen = std::max(0, charts_->currentIndex());
        files_ = std::move(files);
        picture_ = std::move(*picture);
        fillCharts();
        setWindowTitle(QString::fromStdString(program_.title + " - " + titleFiles()));
        showChosen();
    }

    void print() {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPageOrientation(QPageLayout::Landscape);
        QPrintDialog dialog(&printer, this);
        if (dialog.exec() != QDialog::Accepted)
            return;
        QPainter painter;
        if (!painter.begin(&printer)) {
            QMessageBox::critical(this, QString::fromStdString(program_.title),
                                  "The printer could not be started.");
            return;
        }
        // The paint rectangle is taken in device pixels at the printer's resolution, so the chart
        // fills the printable area of the landscape page.
        const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
        QtCanvas canvas(painter);
        view_->drawTo(canvas, page.width(), page.height());
        painter.end();
    }

    // The picture has the view's current size. A name with no known extension gets ".png" added,
    // so "graph" is written as "graph.png".
    void saveAs() {
        const QString path = QFileDialog::getSaveFileName(
            this, "Save Graph As", QString(), "PNG Picture (*.png);;SVG Picture (*.svg)");
        if (path.isEmpty())
            return;
        std::string file = path.toStdString();
        if (imageFormatOf(file) == ImageFormat::Unknown)
            file += ".png";
        const bool ok = writeImageFile(file, view_->width(), view_->height(), [this](Canvas& c) {
            view_->drawTo(c, view_->width(), view_->height());
        });
        if (!ok)
            QMessageBox::critical(this, QString::fromStdString(program_.title),
                                  QString::fromStdString("Cannot write " + file));
    }

    const ViewerProgram& program_;
    std::vector<std::string> files_;
    ViewerPicture picture_;
    ChartView* view_ = nullptr;
    QComboBox* charts_ = nullptr;
    QComboBox* styles_ = nullptr;
};

void printUsage(const ViewerProgram& program, std::FILE* out) {
    std::fprintf(out,
                 "usage: %s %s\n"
                 "       %s %s -o OUT.png|svg|pdf [--kind KIND] [--style lines|bars|3d]\n"
                 "       [--width N] [--height N]\n\n"
                 "%s\n\n"
                 "  -o OUT      draw the graph into OUT (PNG, SVG or PDF) without a window\n"
                 "  --kind KIND the graph to draw (see below); the file's own choice otherwise\n"
                 "  --style S   lines, bars or 3d\n"
                 "  --width N, --height N  the picture's (or the window's) size, 1000 by 700\n"
                 "  --help      this text\n",
                 program.name.c_str(), program.usage.c_str(), program.name.c_str(),
                 program.usage.c_str(), program.about.c_str());
}

// Returns 2, which sets command-line mistakes apart from the status 1 that runViewer returns when
// loading or writing fails.
int usageError(const ViewerProgram& program, const std::string& message) {
    std::fprintf(stderr, "%s: %s\n(%s --help tells more)\n", program.name.c_str(), message.c_str(),
                 program.name.c_str());
    return 2;
}

struct Arguments {
    std::vector<std::string> files;
    std::string out;
    std::string kind;
    std::string style = "lines";
    int width = kDefaultWidth;
    int height = kDefaultHeight;
    bool help = false;
};

// Options and file names may come in any order. A lone "-" counts as a file name, because only
// arguments longer than one character are checked as options.
std::optional<Arguments> parse(const ViewerProgram& program, int argc, char** argv,
                               std::string& error) {
    Arguments a;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // This takes the next argument as the option's value and moves i past it. An option at the
        // end of the line has no value and fails.
        const auto value = [&](std::string& into) {
            if (i + 1 >= argc) {
                error = arg + " needs a value";
                return false;
            }
            into = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            a.help = true;
        } else if (arg == "-o" || arg == "--output") {
            if (!value(a.out))
                return std::nullopt;
        } else if (arg == "--kind") {
            if (!value(a.kind))
                return std::nullopt;
        } else if (arg == "--style") {
            if (!value(a.style))
                return std::nullopt;
        } else if (arg == "--width" || arg == "--height") {
            std::string text;
            if (!value(text))
                return std::nullopt;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            // The whole text must be a number from 100 to 10000, so "12x" is rejected by the end
            // check and "50" by the range check.
            if (end == text.c_str() || *end != '\0' || n < 100 || n > 10000) {
                error = arg + " must be a whole number from 100 to 10000";
                return std::nullopt;
            }
            (arg == "--width" ? a.width : a.height) = static_cast<int>(n);
        } else if (arg.size() > 1 && arg[0] == '-') {
            error = "unknown option " + arg;
            return std::nullopt;
        } else {
            a.files.push_back(arg);
        }
    }
    // --help skips the file-count check, so it works with no file named.
    if (a.help)
        return a;
    // A program without manyFiles takes exactly one file, and one with manyFiles takes at least
    // one.
    if (a.files.empty() || (!program.manyFiles && a.files.size() > 1)) {
        error = program.manyFiles ? "name one file or more" : "name one file";
        return std::nullopt;
    }
    return a;
}

std::optional<GraphStyle> styleNamed(const std::string& key) {
    for (const StyleChoice& s : kStyles)
        if (key == s.key)
            return s.style;
    return std::nullopt;
}

// This lists the charts' keys, separated by commas, for the --kind error message.
std::string chartKeys(const ViewerPicture& picture) {
    std::string keys;
    for (const ViewerChart& c : picture.charts)
        keys += (keys.empty() ? "" : ", ") + c.key;
    return keys;
}

} // namespace

// The picture's captions are used, and a chart's own caption replaces the second one when it is
// not empty. The font is sized to the frame's height. A bad chart index draws nothing and returns
// an empty record.
DrawnGraph drawViewerChart(Canvas& canvas, const Rect& frame, const ViewerPicture& picture,
                           int chart, GraphState& state) {
    if (chart < 0 || chart >= static_cast<int>(picture.charts.size()))
        return {};
    const GraphSeries& series = picture.charts[static_cast<std::size_t>(chart)].series;
    GraphOptions options = graphOptions(state, series.rowCount);
    options.captions = picture.captions;
    if (const std::string& caption = picture.charts[static_cast<std::size_t>(chart)].caption;
        !caption.empty())
        options.captions[1] = caption;
    options.font = viewerFont(frame.height());
    return drawGraph(canvas, frame, series, options);
}

int runViewer(int argc, char** argv, const ViewerProgram& program) {
    std::string error;
    const std::optional<Arguments> args = parse(program, argc, argv, error);
    if (!args)
        return usageError(program, error);
    if (args->help) {
        printUsage(program, stdout);
        return 0;
    }
    const std::optional<GraphStyle> style = styleNamed(args->style);
    if (!style)
        return usageError(program, "--style must be lines, bars or 3d");
    const bool toFile = !args->out.empty();
    if (toFile && imageFormatOf(args->out) == ImageFormat::Unknown)
        return usageError(program, "the output file must end in .png, .svg or .pdf");

    // The offscreen platform is chosen before QApplication is built, so drawing into a file needs
    // no display.
    if (toFile)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ensureRuntimeFolder();
    // Qt reads no options of its own from our command line: its "-style" is our --style.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);

    const std::optional<ViewerPicture> picture = program.load(args->files, error);
    if (!picture) {
        std::fprintf(stderr, "%s: %s\n", program.name.c_str(), error.c_str());
        if (!toFile)
            QMessageBox::critical(nullptr, QString::fromStdString(program.title),
                                  QString::fromStdString(error));
        return 1;
    }
    if (picture->charts.empty()) {
        std::fprintf(stderr, "%s: the file holds no graph\n", program.name.c_str());
        return 1;
    }
    // The file's chosen chart is clamped to the list. For example, chosen 5 with three charts
    // gives 2. The empty check above keeps the upper bound at 0 or more.
    int chart = std::clamp(picture->chosen, 0, static_cast<int>(picture->charts.size()) - 1);
    if (!args->kind.empty()) {
        const auto found = std::find_if(picture->charts.begin(), picture->charts.end(),
                                        [&](const ViewerChart& c) { return c.key == args->kind; });
        if (found == picture->charts.end())
            return usageError(program, "--kind must be one of " + chartKeys(*picture));
        chart = static_cast<int>(found - picture->charts.begin());
    }

    if (toFile) {
        GraphState state;
        // A fresh state starts zoomed out to all of the chart's rows with the requested style,
        // since a file has no window state to copy.
        resetZoom(state, picture->charts[static_cast<std::size_t>(chart)].series.rowCount);
        chooseStyle(state, *style);
        const bool ok = writeImageFile(args->out, args->width, args->height, [&](Canvas& canvas) {
            drawViewerChart(canvas, Rect{0, 0, args->width, args->height}, *picture, chart, state);
        });
        if (!ok) {
            std::fprintf(stderr, "%s: cannot write %s\n", program.name.c_str(), args->out.c_str());
            return 1;
        }
        return 0;
    }
    // A copy carries the chart picked here into the window as its first chart.
    ViewerPicture shown = *picture;
    shown.chosen = chart;
    // The window lives until app.exec() returns, and it must, since it holds a reference to
    // program.
    const std::unique_ptr<QMainWindow> window =
        makeViewerWindow(program, args->files, std::move(shown), *style);
    window->resize(args->width, args->height);
    window->show();
    return app.exec();
}

std::unique_ptr<QMainWindow> makeViewerWindow(const ViewerProgram& program,
                                              std::vector<std::string> files, ViewerPicture picture,
                                              GraphStyle style) {
    return std::make_unique<ViewerWindow>(program, std::move(files), std::move(picture), style);
}

} // namespace velmora::qt
