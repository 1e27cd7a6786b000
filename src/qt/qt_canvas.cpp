/*
 * Implements the Canvas drawing interface on a borrowed QPainter, turning its integer points,
 * rectangles, colours and text into Qt calls. The painter itself holds the brush, font and
 * background. Text and shapes keep separate pens, and each one is put on the painter just before
 * its text or shape call, so setTextColor and setPen never disturb each other. Text is measured
 * with font metrics on the painter's device, so the measurements match what the same painter draws
 * on a PDF page, an image or a window.
 */
#include "qt/qt_canvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <QFontMetricsF>
#include <QPolygon>

#include "qt/font_mapping.h"

namespace velmora::qt {

namespace {

QColor qtColor(Rgb color) {
    // The colour has Qt's default full alpha, so every colour drawn is opaque.
    return QColor(color.r, color.g, color.b);
}

QString qtText(std::string_view text) {
    // The view need not end in a null character, so its length is passed along with the data.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Tabs to the next multiple of eight characters, as the classic text drawing expanded them.
QString expandTabs(std::string_view text) {
    std::string expanded;
    std::size_t column = 0;
    for (char c : text) {
        if (c == '\t') {
            // At column 3 a tab moves to column 8 and adds five spaces; at column 8 it moves to
            // 16.
            const std::size_t next = (column / 8 + 1) * 8;
            expanded.append(next - column, ' ');
            column = next;
        } else {
            expanded.push_back(c);
            // A newline restarts the column count, so tabs on each line line up on their own.
            column = c == '\n' ? 0 : column + 1;
        }
    }
    return qtText(expanded);
}

// The angle of a point about the centre, counter-clockwise from three o'clock, in degrees.
qreal angleOf(QPointF centre, Point p) {
    // Screen y grows downwards, so the y difference is taken as centre minus point to count angles
    // counter-clockwise, as Qt's pie angles do.
    return std::atan2(centre.y() - p.y, p.x - centre.x()) * 180.0 / std::numbers::pi;
}

} // namespace

QtCanvas::QtCanvas(QPainter& painter) : painter_(painter) {
    painter_.setRenderHint(QPainter::Antialiasing, true);
    painter_.setRenderHint(QPainter::TextAntialiasing, true);
    textPen_ = QPen(Qt::black);
    shapePen_ = QPen(Qt::black);
    // Until the caller says otherwise, shapes fill white and text is drawn without a background
    // box.
    painter_.setBrush(Qt::white);
    painter_.setBackgroundMode(Qt::TransparentMode);
}

void QtCanvas::setPen(const Pen& pen) {
    // A width below 1 becomes 1.
    shapePen_ = QPen(qtColor(pen.color), std::max(1, pen.width));
    switch (pen.style) {
    case PenStyle::Solid:
        shapePen_.setStyle(Qt::SolidLine);
        break;
    case PenStyle::Dash:
        shapePen_.setStyle(Qt::DashLine);
        break;
    case PenStyle::Dot:
        shapePen_.setStyle(Qt::DotLine);
        break;
    case PenStyle::None:
        shapePen_.setStyle(Qt::NoPen);
        break;
    }
}

void QtCanvas::setBrush(const Brush& brush) {
    painter_.setBrush(brush.hollow ? QBrush(Qt::NoBrush) : QBrush(qtColor(brush.color)));
}

void QtCanvas::setFont(const Font& font) {
    painter_.setFont(qtFont(font, painter_.device()));
}

void QtCanvas::setTextColor(Rgb color) {
    textPen_ = QPen(qtColor(color));
}

void QtCanvas::setBackground(BackgroundMode mode, Rgb color) {
    painter_.setBackgroundMode(mode == BackgroundMode::Opaque ? Qt::OpaqueMode
                                                              : Qt::TransparentMode);
    // The colour is stored in both modes but shows only while the mode is opaque.
    painter_.setBackground(QBrush(qtColor(color)));
}

TextMetrics QtCanvas::textMetrics() {
    const QFontMetricsF fm(painter_.font(), painter_.device());
    TextMetrics metrics;
    // Ascent and descent are rounded separately and the height is their sum, so height always
    // equals ascent plus descent for callers that stack lines.
    metrics.ascent = static_cast<int>(std::lround(fm.ascent()));
    metrics.descent = static_cast<int>(std::lround(fm.descent()));
    metrics.height = metrics.ascent + metrics.descent;
    // A negative leading from the font is reported as 0.
    metrics.externalLeading = static_cast<int>(std::lround(std::max<qreal>(0, fm.leading())));
    metrics.averageCharWidth = static_cast<int>(std::lround(fm.averageCharWidth()));
    return metrics;
}

Size QtCanvas::textExtent(std::string_view text) {
    const QFontMetricsF fm(painter_.font(), painter_.device());
    // The width is rounded up so that a box sized from it never cuts off a fraction of the text;
    // the height rounds ascent plus descent together.
    return {static_cast<int>(std::ceil(fm.horizontalAdvance(qtText(text)))),
            static_cast<int>(std::lround(fm.ascent() + fm.descent()))};
}

void QtCanvas::line(Point from, Point to) {
    painter_.setPen(shapePen_);
    painter_.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtCanvas::rectangle(const Rect& rect) {
    painter_.setPen(shapePen_);
    // The outline lies inside the rectangle, as the classic rectangles drew it.
    const qreal inset = shapePen_.style() == Qt::NoPen ? 0 : shapePen_.widthF() / 2;
    painter_.drawRect(QRectF(rect.left + inset, rect.top + inset, rect.width() - 2 * inset,
                             rect.height() - 2 * inset));
}

void QtCanvas::fillRect(const Rect& rect, Rgb color) {
    // The colour is given directly, and the current pen and brush play no part.
    painter_.fillRect(QRect(rect.left, rect.top, rect.width(), rect.height()), qtColor(color));
}

void QtCanvas::polygon(std::span<const Point> points) {
    QPolygon polygon;
    for (const Point& p : points)
        polygon << QPoint(p.x, p.y);
    painter_.setPen(shapePen_);
    painter_.drawPolygon(polygon);
}

void QtCanvas::ellipse(const Rect& bounds) {
    painter_.setPen(shapePen_);
    painter_.drawEllipse(QRect(bounds.left, bounds.top, bounds.width(), bounds.height()));
}

void QtCanvas::pie(const Rect& bounds, Point start, Point end) {
    const QRectF box(bounds.left, bounds.top, bounds.width(), bounds.height());
    // In a box centred at (50, 50), a start at (100, 50) is 0 degrees and an end at (50, 0) is 90,
    // so the pie sweeps a quarter counter-clockwise from three o'clock.
    const qreal from = angleOf(box.center(), start);
    qreal span = angleOf(box.center(), end) - from;
    // The sweep is always positive and counter-clockwise: a start at 0 and an end at -90 give 270.
    // Equal angles give 360.
    while (span <= 0)
        span += 360;
    // Equal start and end points draw the whole ellipse, not an empty slice.
    if (start == end)
        span = 360;
    painter_.setPen(shapePen_);
    // Qt takes pie angles in sixteenths of a degree, so 90 degrees becomes 1440.
    painter_.drawPie(box, static_cast<int>(std::lround(from * 16)),
                     static_cast<int>(std::lround(span * 16)));
}

void QtCanvas::textOut(Point at, std::string_view text, TextAlign align) {
    const QFontMetricsF fm(painter_.font(), painter_.device());
    const QString qtext = qtText(text);
    const qreal width = fm.horizontalAdvance(qtext);
    qreal x = at.x;
    // Centre and right alignment move the start left by half or all of the measured width.
    if (align == TextAlign::Center)
        x -= width / 2;
    else if (align == TextAlign::Right)
        x -= width;
    painter_.setPen(textPen_);
    // Qt places text by its baseline, so the ascent is added to make `at` the top of the text.
    painter_.drawText(QPointF(x, at.y + fm.ascent()), qtext);
}

int QtCanvas::drawText(const Rect& rect, std::string_view text, unsigned format) {
    const QFontMetricsF fm(painter_.font(), painter_.device());
    const int oneLine = static_cast<int>(std::lround(fm.ascent() + fm.descent()));
    // Empty text draws nothing but still reports the height of one line.
    if (text.empty())
        return oneLine;
    int flags = 0;
    // When both are given, horizontal centre wins over right and vertical centre over bottom; with
    // neither the text goes to the left and top.
    flags |= (format & kTextCenter)  ? Qt::AlignHCenter
             : (format & kTextRight) ? Qt::AlignRight
                                     : Qt::AlignLeft;
    flags |= (format & kTextVCenter)  ? Qt::AlignVCenter
             : (format & kTextBottom) ? Qt::AlignBottom
                                      : Qt::AlignTop;
    if (format & kTextWordBreak)
        flags |= Qt::TextWordWrap;
    if (format & kTextSingleLine)
        flags |= Qt::TextSingleLine;
    if (format & kTextNoClip)
        flags |= Qt::TextDontClip;
    const QString qtext = (format & kTextExpandTabs) ? expandTabs(text) : qtText(text);
    // The box is at least one line high, so a rectangle shorter than the font still shows one
    // line.
    const QRectF box(rect.left, rect.top, rect.width(), std::max(rect.height(), oneLine));
    QRectF used;
    // With kTextCalcRect nothing is drawn; only the height the text would take is measured.
    if (format & kTextCalcRect) {
        used = painter_.boundingRect(box, flags, qtext);
    } else {
        painter_.setPen(textPen_);
        painter_.drawText(box, flags, qtext, &used);
    }
    // The height is never below one line; text wrapped to three lines reports the height of all
    // three.
    return std::max(oneLine, static_cast<int>(std::lround(used.height())));
}

void QtCanvas::setClip(const Rect& rect) {
    painter_.setClipRect(QRect(rect.left, rect.top, rect.width(), rect.height()));
}

void QtCanvas::clearClip() {
    // Clipping is switched off entirely, including any clip the painter had before the canvas was
    // made.
    painter_.setClipping(false);
}

} // namespace velmora::qt
