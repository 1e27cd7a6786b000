#pragma once
// How the owner-drawn lists of the results draw their rows: the schedule list's table rows
// and text rows, its red lines, the banding by row index shared with the other lists, and
// the eight cells of a table row.

#include <string_view>

#include "common/band_color.h"
#include "platform/dialog.h"

namespace velmora {

inline constexpr Rgb kListText{0, 0, 0};
inline constexpr Rgb kRedFlagText{255, 0, 0};
inline constexpr Rgb kSelectedText{255, 255, 255};
inline constexpr Rgb kWhiteRow{255, 255, 255};

// Even rows white, odd rows banded (listBandColor), the selected row in the active caption
// colour.
Rgb listRowFill(int row, bool selected, bool lighter);

// A table row begins with a digit 1 to 9; every other line is running text.
bool isScheduleTableRow(std::string_view line);
// A line that reports a problem: one of the red phrases, or a negative dollar amount ("$-")
// on a line that does not begin with a blank or '-'.
bool isRedFlagLine(std::string_view line);

// The fields of a table row, split at runs of blanks or tabs; at most `cells.size()` are
// taken, the rest are left empty. Returns the number of fields found (at most the size).
int splitScheduleFields(std::string_view line, std::span<std::string_view> cells);

// The look of schedule row `row`: at most 200 characters of its line are drawn.
void describeScheduleRow(std::string_view line, int row, bool selected, bool lighter,
                         RowLook& look);

} // namespace velmora
