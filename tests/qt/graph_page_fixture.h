#pragma once
// The sample scenario run for the graph tests, and the graph drawn by the core on a Qt image
// as the graph page draws it.

#include <QImage>
#include <QPainter>

#include "model/scenario.h"
#include "qt/qt_canvas.h"
#include "results/graph_drawing.h"
#include "results/graph_state.h"
#include "test_support.h"

namespace velmora::testing {

// The graph page's font on a window opened at the default size.
inline const Font kPageGraphFont{"Courier", 12, 0, 400, FontPitch::Fixed};

// `series` drawn by the core as the state shows it, on a white image.
inline QImage coreGraphImage(const RunResults& results, const GraphSeries& series, GraphState state,
                             QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    GraphOptions options = graphOptions(state, series.rowCount);
    options.font = kPageGraphFont;
    options.captions = {results.plotFileLine, results.plotDateLine, results.plotTimeLine};
    QPainter painter(&image);
    qt::QtCanvas canvas(painter);
    drawGraph(canvas, {0, 0, size.width(), size.height()}, series, options);
    return image;
}

// How many pixels differ by more than `tolerance` in any channel.
inline int differingPixels(const QImage& a, const QImage& b, int tolerance) {
    if (a.size() != b.size())
        return a.width() * a.height() + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            count += std::abs(qRed(p) - qRed(q)) > tolerance ||
                     std::abs(qGreen(p) - qGreen(q)) > tolerance ||
                     std::abs(qBlue(p) - qBlue(q)) > tolerance;
        }
    }
    return count;
}

inline int pixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

} // namespace velmora::testing
