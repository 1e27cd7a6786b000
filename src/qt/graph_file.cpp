/*
 * Renders a caller's drawing into memory as PNG, SVG or PDF, then writes the bytes to disk in one
 * step. imageFormatOf picks the format from the path's extension. writeImageFile makes the
 * matching Qt paint device over a QBuffer, and paint() fills it white and runs the draw callback
 * through a QtCanvas. Only when the painter ends without error does save() get the bytes, and it
 * commits them through QSaveFile.
 */
#include "qt/graph_file.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QSvgGenerator>

#include "qt/qt_canvas.h"

namespace velmora::qt {

namespace {

// ok is true only when both begin and end succeed, and the callback is skipped when begin fails.
// The white fill covers the full width by height before the callback draws.
void paint(QPaintDevice& device, int width, int height, const std::function<void(Canvas&)>& draw,
           bool& ok) {
    QPainter painter;
    ok = painter.begin(&device);
    if (!ok)
        return;
    painter.fillRect(0, 0, width, height, Qt::white);
    QtCanvas canvas(painter);
    draw(canvas);
    ok = painter.end();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so an open error or
// a short write returns false and leaves the old file as it was.
bool save(const std::string& path, const QByteArray& bytes) {
    QSaveFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

ImageFormat imageFormatOf(const std::string& path) {
    // rfind takes the last dot, so "graph.v2.PNG" gives "PNG", which is lowered to "png". A path
    // with no dot, or one ending in a dot, is Unknown.
    const std::size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return ImageFormat::Unknown;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (extension == "png")
        return ImageFormat::Png;
    if (extension == "svg")
        return ImageFormat::Svg;
    if (extension == "pdf")
        return ImageFormat::Pdf;
    return ImageFormat::Unknown;
}

bool writeImageFile(const std::string& path, int width, int height,
                    const std::function<void(Canvas&)>& draw) {
    // Zero or negative sizes are refused before any device is made.
    if (width <= 0 || height <= 0)
        return false;
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    bool ok = false;
    // In each case ok ends true only when painting succeeded, and for PNG the encoding too. An
    // Unknown extension returns without touching the file.
    switch (imageFormatOf(path)) {
    case ImageFormat::Png: {
        QImage image(width, height, QImage::Format_RGB32);
        // A null image means the pixels could not be allocated.
        if (image.isNull())
            return false;
        paint(image, width, height, draw, ok);
        ok = ok && image.save(&buffer, "PNG");
        break;
    }
    case ImageFormat::Svg: {
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(width, height));
        svg.setViewBox(QRect(0, 0, width, height));
        svg.setTitle("Velmora graph");
        paint(svg, width, height, draw, ok);
        break;
    }
    case ImageFormat::Pdf: {
        QPdfWriter pdf(&buffer);
        pdf.setResolution(72); // one device unit is one point
        // The page is width by height points with no margins, so the drawing's 0,0 is the page's
        // corner.
        pdf.setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        paint(pdf, width, height, draw, ok);
        break;
    }
    case ImageFormat::Unknown:
        return false;
    }
    // A false ok from any format skips the save, so a failed picture never reaches the file.
    buffer.close();
    return ok && save(path, bytes);
}

} // namespace velmora::qt
