#pragma once
// The canvas on a QPainter: a PDF page, a PNG image or a window.

#include <QPainter>

#include "platform/canvas.h"

namespace velmora::qt {

class QtCanvas final : public Canvas {
public:
    // The painter must be active on its device for the canvas's lifetime.
    explicit QtCanvas(QPainter& painter);

    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setFont(const Font& font) override;
    void setTextColor(Rgb color) override;
    void setBackground(BackgroundMode mode, Rgb color) override;

    TextMetrics textMetrics() override;
    Size textExtent(std::string_view text) override;

    void line(Point from, Point to) override;
    void rectangle(const Rect& rect) override;
    void fillRect(const Rect& rect, Rgb color) override;
    void polygon(std::span<const Point> points) override;
    void ellipse(const Rect& bounds) override;
    void pie(const Rect& bounds, Point start, Point end) override;
    void textOut(Point at, std::string_view text, TextAlign align) override;
    int drawText(const Rect& rect, std::string_view text, unsigned format) override;
    void setClip(const Rect& rect) override;
    void clearClip() override;

private:
    QPainter& painter_;
    QPen textPen_;
    QPen shapePen_;
};

} // namespace velmora::qt
