/*
 * Paints one row from a RowLook: the fill, then either one cell per column or a single running
 * text. The whole call is wrapped in save and restore, so the caller's pen and clip survive. Table
 * rows can also get rule lines across the cells they drew.
 */
#include "qt/row_painting.h"

#include <algorithm>

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

#include "qt/record_text.h"

namespace velmora::qt {

namespace {

QColor qtColor(Rgb c) {
    return QColor(c.r, c.g, c.b);
}

} // namespace

void paintRowLook(QPainter& painter, const QRect& row, const RowLook& look,
                  std::span<const RowColumn> columns) {
    painter.save();
    painter.fillRect(row, qtColor(look.fill));
    painter.setPen(qtColor(look.textColor));
    // cellCount is clamped to between 0 and kMaxRowCells so indexing look.cells stays in range;
    // the loop also stops at the column count.
    const int cells = std::clamp(look.cellCount, 0, kMaxRowCells);
    const int columnCount = static_cast<int>(columns.size());
    constexpr int kPad = 2;
    if (look.tableRow) {
        // left and right start crossed, so the first drawn cell sets both; afterwards they span
        // only the cells actually drawn.
        int left = row.right();
        int right = row.left();
        for (int c = 0; c < cells && c < columnCount; ++c) {
            const RowColumn& column = columns[static_cast<std::size_t>(c)];
            const QRect cell(column.left, row.top(), column.width, row.height());
            left = std::min(left, cell.left());
            right = std::max(right, cell.right());
            const RowCell& text = look.cells[static_cast<std::size_t>(c)];
            const Qt::Alignment align =
                (text.align == CellAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter;
            // A cell too narrow for its text shows "..." where it is cut, so that a clipped
            // amount is never read as a smaller one.
            const QRect inner = cell.adjusted(kPad, 0, -kPad, 0);
            // The text area is the cell less 2 pixels on each side, so a 60-pixel column leaves
            // 56. Right-aligned text loses its leading characters and left-aligned text its
            // trailing ones.
            const QString shown = painter.fontMetrics().elidedText(
                fromRecordText(text.text),
                text.align == CellAlign::Right ? Qt::ElideLeft : Qt::ElideRight, inner.width());
            painter.save();
            // The clip keeps text inside its own cell so it cannot spill into the next column.
            painter.setClipRect(cell);
            painter.drawText(inner, static_cast<int>(align), shown);
            painter.restore();
        }
        // The top and bottom rules run only across the drawn cells, and only when at least one
        // cell was drawn.
        if (look.ruled && cells > 0) {
            painter.setPen(qtColor(look.ruleColor));
            painter.drawLine(left, row.top(), right, row.top());
            painter.drawLine(left, row.bottom(), right, row.bottom());
        }
    } else if (cells > 0 && columnCount > 0) {
        // The start column is clamped into range and shifted by the indent; only cells[0] is
        // drawn, and TextDontClip lets the text run past the row's right edge.
        const int x =
            columns[static_cast<std::size_t>(std::clamp(look.textColumn, 0, columnCount - 1))]
                .left +
            look.textIndent;
        painter.drawText(QRect(x + kPad, row.top(), row.right() - x, row.height()),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         fromRecordText(look.cells[0].text));
    }
    painter.restore();
}

} // namespace velmora::qt
