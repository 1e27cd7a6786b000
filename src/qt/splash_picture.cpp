/*
 * Renders the SVG splash resource into the largest square centred in an area. splashPicture does
 * the same onto a transparent image that a page can keep between paints.
 */
#include "qt/splash_picture.h"

#include <algorithm>

#include <QPainter>
#include <QSvgRenderer>

// Outside any namespace, as the resource's initialiser is.
static void initPictures() {
    Q_INIT_RESOURCE(pictures);
}

namespace velmora::qt {

namespace {

constexpr const char* kSplashResource = ":/velmora/splash.svg";

} // namespace

// An area of 300 by 200 at the origin gives a 200-pixel side at left 50, top 0; negative sizes
// give side 0.
QRect centredSquare(const QRect& area) {
    const int side = std::max(0, std::min(area.width(), area.height()));
    return {area.left() + (area.width() - side) / 2, area.top() + (area.height() - side) / 2, side,
            side};
}

bool paintSplash(QPainter& painter, const QRect& area) {
    initPictures();
    // The resource is loaded afresh on each call.
    QSvgRenderer renderer{QString::fromLatin1(kSplashResource)};
    if (!renderer.isValid())
        return false;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    renderer.render(&painter, QRectF(centredSquare(area)));
    painter.restore();
    return true;
}

QImage splashPicture(QSize size) {
    // The 1 by 1 minimum keeps the image valid for an empty size; when painting fails the image
    // stays transparent.
    QImage image(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintSplash(painter, image.rect());
    return image;
}

} // namespace velmora::qt
