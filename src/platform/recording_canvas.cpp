/*
 * Records canvas calls as CanvasOp entries and measures text on a fixed grid of character cells
 * instead of real glyphs. Every drawing and state call goes through record, which appends an op
 * stamped with the pen, brush, font and text colour then in force. The setters for those four
 * update the member before recording, so their own op already carries the new value. drawText uses
 * the cell helpers to count lines and returns the height a real canvas would report.
 */
#include "platform/recording_canvas.h"

#include <algorithm>
#include <cstdlib>

namespace velmora {

namespace {

int cellHeight(const Font& font) {
    // A height of 0 falls back to 16; a negative height counts by its magnitude, so -12 gives 12.
    return font.height == 0 ? 16 : std::abs(font.height);
}

int cellWidth(const Font& font) {
    // Without a positive width the cell is half the height, at least 1: height 16 gives 8 and
    // height 1 gives 1, so drawText never divides by zero.
    return font.width > 0 ? font.width : std::max(1, cellHeight(font) / 2);
}

// Characters of one line with tabs taken to the next multiple of eight.
int columnsOf(std::string_view line, bool expandTabs) {
    int columns = 0;
    // With tabs expanded, "ab\tc" counts a to 1, b to 2, the tab to 8 and c to 9.
    for (char c : line)
        columns = c == '\t' && expandTabs ? (columns / 8 + 1) * 8 : columns + 1;
    return columns;
}

// Lines the text takes in `width` when words wrap, as the classic word break did: a word
// that does not fit starts a new line; a word longer than the line stands alone.
int wrappedLines(std::string_view text, int charsPerLine) {
    int lines = 1;
    int used = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '\n') {
            ++lines;
            used = 0;
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && text[end] != ' ' && text[end] != '\n')
            ++end;
        const int word = static_cast<int>(end - i);
        // The used > 0 test lets an overlong word sit alone on a fresh line, where used may exceed
        // charsPerLine.
        if (used > 0 && used + 1 + word > charsPerLine) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? 1 : 0) + word;
        }
        i = end;
        // A run of spaces counts as a single separator.
        while (i < text.size() && text[i] == ' ')
            ++i;
    }
    return lines;
}

} // namespace

// Returns the new op so callers can fill in kind-specific members; the reference lasts only until
// the next op is recorded.
CanvasOp& RecordingCanvas::record(CanvasOp::Kind kind) {
    CanvasOp& op = ops.emplace_back();
    op.kind = kind;
    op.pen = pen_;
    op.brush = brush_;
    op.font = font_;
    op.textColor = textColor_;
    return op;
}

void RecordingCanvas::setPen(const Pen& pen) {
    pen_ = pen;
    record(CanvasOp::Kind::Pen);
}

void RecordingCanvas::setBrush(const Brush& brush) {
    brush_ = brush;
    record(CanvasOp::Kind::Brush);
}

void RecordingCanvas::setFont(const Font& font) {
    font_ = font;
    record(CanvasOp::Kind::Font);
}

void RecordingCanvas::setTextColor(Rgb color) {
    textColor_ = color;
    record(CanvasOp::Kind::TextColor).color = color;
}

void RecordingCanvas::setBackground(BackgroundMode mode, Rgb color) {
    // The background is not kept as state, so later ops do not carry it.
    CanvasOp& op = record(CanvasOp::Kind::Background);
    op.background = mode;
    op.color = color;
}

TextMetrics RecordingCanvas::textMetrics() {
    const int height = cellHeight(font_);
    // Splits the cell three quarters above and one quarter below: height 16 gives 12 and 4, with a
    // cell width of 8.
    return {height, height - height / 4, height / 4, 0, cellWidth(font_)};
}

Size RecordingCanvas::textExtent(std::string_view text) {
    // Tabs are not expanded here and count as one cell: "ab" at width 8 gives 16 by the cell
    // height.
    return {columnsOf(text, false) * cellWidth(font_), cellHeight(font_)};
}

void RecordingCanvas::line(Point from, Point to) {
    record(CanvasOp::Kind::Line).points = {from, to};
}

void RecordingCanvas::rectangle(const Rect& rect) {
    record(CanvasOp::Kind::Rectangle).rect = rect;
}

void RecordingCanvas::fillRect(const Rect& rect, Rgb color) {
    CanvasOp& op = record(CanvasOp::Kind::FillRect);
    op.rect = rect;
    op.color = color;
}

void RecordingCanvas::polygon(std::span<const Point> points) {
    record(CanvasOp::Kind::Polygon).points.assign(points.begin(), points.end());
}

void RecordingCanvas::ellipse(const Rect& bounds) {
    record(CanvasOp::Kind::Ellipse).rect = bounds;
}

void RecordingCanvas::pie(const Rect& bounds, Point start, Point end) {
    CanvasOp& op = record(CanvasOp::Kind::Pie);
    op.rect = bounds;
    op.points = {start, end};
}

void RecordingCanvas::textOut(Point at, std::string_view text, TextAlign align) {
    CanvasOp& op = record(CanvasOp::Kind::TextOut);
    op.points = {at};
    op.text = std::string(text);
    op.align = align;
}

int RecordingCanvas::drawText(const Rect& rect, std::string_view text, unsigned format) {
    // A 100-wide rect with 8-wide cells holds 12 characters; a narrower rect still gets 1.
    const int charsPerLine = std::max(1, rect.width() / cellWidth(font_));
    const bool expandTabs = (format & kTextExpandTabs) != 0;
    int lines = 1;
    // Word breaking turns each tab into eight spaces, not into the next tab stop. Without word
    // break, lines are counted by newlines unless single-line is set.
    if (format & kTextWordBreak) {
        std::string expanded;
        for (char c : text)
            expanded.append(c == '\t' && expandTabs ? std::string(8, ' ') : std::string(1, c));
        lines = wrappedLines(expanded, charsPerLine);
    } else if (!(format & kTextSingleLine)) {
        lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    }
    // A measuring call records nothing, which is why texts and findText skip measured text.
    if (!(format & kTextCalcRect)) {
        CanvasOp& op = record(CanvasOp::Kind::DrawText);
        op.rect = rect;
        op.text = std::string(text);
        op.format = format;
    }
    // Three lines at height 16 return 48.
    return lines * cellHeight(font_);
}

void RecordingCanvas::setClip(const Rect& rect) {
    record(CanvasOp::Kind::Clip).rect = rect;
}

void RecordingCanvas::clearClip() {
    record(CanvasOp::Kind::ClearClip);
}

// The pointers are into ops and stop being valid once another op is recorded.
std::vector<const CanvasOp*> RecordingCanvas::of(CanvasOp::Kind kind) const {
    std::vector<const CanvasOp*> found;
    for (const CanvasOp& op : ops) {
        if (op.kind == kind)
            found.push_back(&op);
    }
    return found;
}

std::vector<std::string> RecordingCanvas::texts() const {
    std::vector<std::string> found;
    for (const CanvasOp& op : ops) {
        if (op.kind == CanvasOp::Kind::TextOut || op.kind == CanvasOp::Kind::DrawText)
            found.push_back(op.text);
    }
    return found;
}

const CanvasOp* RecordingCanvas::findText(std::string_view text) const {
    for (const CanvasOp& op : ops) {
        if ((op.kind == CanvasOp::Kind::TextOut || op.kind == CanvasOp::Kind::DrawText) &&
            op.text == text)
            return &op;
    }
    return nullptr;
}

} // namespace velmora
