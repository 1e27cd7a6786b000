#pragma once
// The "plot1" page of the graph folders: the chart the main window chose (or its pie view, or
// the Summary's quadrants and numbers panel on the Summary folder), painted through the Qt
// canvas, with the mouse and keys handed to the graph state's functions and the readout under
// the mouse drawn over the picture so that the picture itself is not redrawn.

#include <memory>
#include <optional>

#include <QImage>
#include <QTimer>
#include <QWidget>

#include "results/graph_drawing.h"
#include "results/graph_series.h"
#include "results/graph_state.h"
#include "results/pie_chart.h"
#include "results/summary_page.h"

class QMenu;

namespace velmora {
class MainWindow;
}

namespace velmora::qt {

class GraphPage final : public QWidget {
public:
    GraphPage(MainWindow& window, QWidget* parent = nullptr);

    // The main window chose a graph folder (or ran again): its chart is drawn afresh.
    void showChart();
    // The Random Overlay command: ten runs with random account rates over each other, shown
    // until the graph is drawn again.
    void showRandomOverlay();

    // The picture as shown, without the readout (Copy Graph puts it on the clipboard).
    const QImage& graphImage();
    // What the mouse reads: the graph last drawn and its series, and the readout shown.
    const DrawnGraph& drawnGraph() const { return drawn_; }
    const GraphSeries& series() const { return series_; }
    const DrawnPie& drawnPie() const { return pie_; }
    const DrawnSummary& drawnSummary() const { return summary_; }
    QString readoutText() const;
    // The context menu with what the mouse and keys do, enabled as the state allows.
    std::unique_ptr<QMenu> makeContextMenu();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    GraphState& state();
    bool inputIgnored() const;
    bool summaryShown() const;
    bool pieShown() const;
    // Something is drawn that the mouse can read: a graph, a pie or the Summary.
    bool pictureDrawn() const;
    Font graphFont();
    // A white picture the size of the page, in device pixels.
    void clearImage();
    void drawGraphImage();
    void redraw();
    void setReadout(std::optional<GraphReadout> readout);
    void copyGraph();
    void openContextMenu(QPoint global);

    MainWindow& window_;
    QImage image_;
    bool dirty_ = true;
    bool overlayShown_ = false;
    bool drawing_ = false;
    std::optional<Font> font_;
    DrawnGraph drawn_;
    GraphSeries series_;
    DrawnPie pie_;
    DrawnSummary summary_;
    bool summaryDrawn_ = false;
    std::optional<GraphReadout> readout_;
    // A right click opens the menu only once it is clear that no double click follows.
    QTimer menuTimer_;
    QPoint menuPos_;
    bool swallowRightRelease_ = false;
};

} // namespace velmora::qt
