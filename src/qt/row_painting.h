#pragma once
// Paints one owner-drawn list row as the core describes it (RowLook): the fill, then the
// cells in their columns or one running text.

#include <span>

#include <QRect>

#include "platform/dialog.h"

class QPainter;

namespace velmora::qt {

struct RowColumn {
    int left = 0; // in the row's coordinates
    int width = 0;
};

void paintRowLook(QPainter& painter, const QRect& row, const RowLook& look,
                  std::span<const RowColumn> columns);

} // namespace velmora::qt
