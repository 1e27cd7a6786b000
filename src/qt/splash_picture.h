#pragma once
// The start folder's picture ("vmsoftware"): our own drawing, kept as an SVG among the
// program's resources and scaled into the largest square centred in the folder.

#include <QImage>
#include <QRect>
#include <QSize>

class QPainter;

namespace velmora::qt {

// The largest square centred in `area`.
QRect centredSquare(const QRect& area);

// Paints the picture into the largest square centred in `area`; false when the resource
// cannot be read, and then nothing is painted.
bool paintSplash(QPainter& painter, const QRect& area);

// The picture on a transparent image of `size`, for a page that keeps it between paints.
QImage splashPicture(QSize size);

} // namespace velmora::qt
