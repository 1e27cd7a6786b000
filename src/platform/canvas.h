#pragma once
// A surface to draw on in device units: a printed page, a preview bitmap or a graph. Pages,
// reports and graphs are laid out in the core against this interface; the Qt layer paints.

#include <span>
#include <string>
#include <string_view>

#include "common/band_color.h"

namespace velmora {

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int width = 0;
    int height = 0;
    bool operator==(const Size&) const = default;
};

// Right and bottom are exclusive, as the classic drawing calls took them.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool operator==(const Rect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot, None };

struct Pen {
    Rgb color{};
    int width = 1;
    PenStyle style = PenStyle::Solid;
    bool operator==(const Pen&) const = default;
};

// A hollow brush fills nothing: shapes are only outlined.
struct Brush {
    Rgb color{255, 255, 255};
    bool hollow = false;
    bool operator==(const Brush&) const = default;
};

enum class FontPitch { Default, Fixed, Variable };

// A font as the program asks for it. A positive height is the cell height (ascent plus
// descent), a negative one the character height, 0 the face's default; width is the average
// character width, 0 for the face's own proportions; weight runs from 100 to 900 (0 = 400).
struct Font {
    std::string face;
    int height = 0;
    int width = 0;
    int weight = 400;
    FontPitch pitch = FontPitch::Default;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

struct TextMetrics {
    int height = 0; // ascent + descent
    int ascent = 0;
    int descent = 0;
    int externalLeading = 0;
    int averageCharWidth = 0;
};

// Flags of drawText, with the values of the classic text-drawing flags.
enum TextFormat : unsigned {
    kTextLeft = 0x0,
    kTextCenter = 0x1,
    kTextRight = 0x2,
    kTextVCenter = 0x4,
    kTextBottom = 0x8,
    kTextWordBreak = 0x10,
    kTextSingleLine = 0x20,
    kTextExpandTabs = 0x40,
    kTextNoClip = 0x100,
    kTextCalcRect = 0x400, // measure only, draw nothing
};

// Where textOut's point lies on the text: its left end, middle or right end, at its top.
enum class TextAlign { Left, Center, Right };

enum class BackgroundMode { Transparent, Opaque };

class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void setPen(const Pen& pen) = 0;
    virtual void setBrush(const Brush& brush) = 0;
    virtual void setFont(const Font& font) = 0;
    virtual void setTextColor(Rgb color) = 0;
    // Opaque text fills its cell with the background colour first.
    virtual void setBackground(BackgroundMode mode, Rgb color) = 0;

    // Of the current font.
    virtual TextMetrics textMetrics() = 0;
    virtual Size textExtent(std::string_view text) = 0;

    virtual void line(Point from, Point to) = 0;
    // Outlined with the pen and filled with the brush.
    virtual void rectangle(const Rect& rect) = 0;
    // Filled with the colour, no outline.
    virtual void fillRect(const Rect& rect, Rgb color) = 0;
    virtual void polygon(std::span<const Point> points) = 0;
    virtual void ellipse(const Rect& bounds) = 0;
    // The wedge of the ellipse in `bounds` from the radial through `start` counter-clockwise
    // to the radial through `end`; equal points give the whole ellipse.
    virtual void pie(const Rect& bounds, Point start, Point end) = 0;

    virtual void textOut(Point at, std::string_view text, TextAlign align = TextAlign::Left) = 0;
    // Draws text in a rectangle with TextFormat flags; returns the height of the text (one line
    // for empty text).
    virtual int drawText(const Rect& rect, std::string_view text, unsigned format) = 0;

    virtual void setClip(const Rect& rect) = 0;
    virtual void clearClip() = 0;
};

} // namespace velmora
