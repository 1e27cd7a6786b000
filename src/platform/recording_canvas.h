#pragma once
// A canvas without pixels: it keeps every operation, with the font and colours in force, so
// tests can check what a page or graph drew and where. Text is measured with fixed-size cells.

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.h"

namespace velmora {

struct CanvasOp {
    enum class Kind {
        Pen,
        Brush,
        Font,
        TextColor,
        Background,
        Line,
        Rectangle,
        FillRect,
        Polygon,
        Ellipse,
        Pie,
        TextOut,
        DrawText,
        Clip,
        ClearClip,
    };
    Kind kind = Kind::Line;
    Rect rect{};               // shapes, drawText, clip
    std::vector<Point> points; // line (from, to), polygon, pie (start, end), textOut (at)
    std::string text;
    unsigned format = 0; // drawText
    TextAlign align = TextAlign::Left;
    Rgb color{}; // fillRect, textColor, background
    BackgroundMode background = BackgroundMode::Transparent;
    // The state in force when the operation was made.
    Pen pen;
    Brush brush;
    Font font;
    Rgb textColor{};
};

class RecordingCanvas final : public Canvas {
public:
    std::vector<CanvasOp> ops;

    void setPen(const Pen& pen) override;
    void setBrush(const Brush& brush) override;
    void setFont(const Font& font) override;
    void setTextColor(Rgb color) override;
    void setBackground(BackgroundMode mode, Rgb color) override;

    // Cells of |font height| (16 for 0) by the font width (half the height for 0), no leading.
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

    // The operations of one kind, in order.
    std::vector<const CanvasOp*> of(CanvasOp::Kind kind) const;
    // The texts drawn (textOut and drawText, not measured ones), in order.
    std::vector<std::string> texts() const;
    // The first text operation that drew exactly `text`, or null.
    const CanvasOp* findText(std::string_view text) const;

private:
    CanvasOp& record(CanvasOp::Kind kind);
    Pen pen_;
    Brush brush_;
    Font font_;
    Rgb textColor_{};
};

} // namespace velmora
