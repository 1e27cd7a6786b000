/*
 * Decides how each row of an owner-drawn results list is drawn. listRowFill gives the background:
 * the selection colour, or white and banded rows by index. describeScheduleRow truncates the line,
 * picks the text colour and splits the line into cells. A line starting with a digit 1 to 9 is
 * split into right-aligned numeric cells after a left-aligned first cell. Any other line is a
 * single running-text cell. The helpers can also be called on their own.
 */
#include "results/schedule_rows.h"

#include <algorithm>
#include <array>

namespace velmora {

namespace {

constexpr std::size_t kMaxDrawnChars = 200;

// First match wins; all give the same red.
constexpr std::array<std::string_view, 10> kRedPhrases{
    "Red flags",        "you must select a",  "withdrawal was not made",    "penalty was imposed",
    "Penalties Paid =", "A penalty was paid", "Minimum age for withdrawal", "were depleted",
    "not transferred",  "insufficient funds"};

// Case-sensitive substring test; the red phrases must match exactly as written.
bool contains(std::string_view line, std::string_view phrase) {
    return line.find(phrase) != std::string_view::npos;
}

bool isFieldSeparator(char c) {
    return c == ' ' || c == '\t';
}

} // namespace

Rgb listRowFill(int row, bool selected, bool lighter) {
    if (selected)
        return kActiveCaptionColor;
    // Row 0 is white, row 1 banded, row 2 white; the selection overrides both.
    return row % 2 == 0 ? kWhiteRow : listBandColor(lighter);
}

bool isScheduleTableRow(std::string_view line) {
    // '0' is not accepted, so a line starting with 0 is running text.
    return !line.empty() && line.front() >= '1' && line.front() <= '9';
}

bool isRedFlagLine(std::string_view line) {
    for (std::string_view phrase : kRedPhrases) {
        if (contains(line, phrase))
            return true;
    }
    // Both words may appear anywhere, in either order, to mark a depleted withdrawal account.
    if (contains(line, "withdrawal account") && contains(line, "depleted"))
        return true;
    // An empty line is never red; a line starting with a blank or '-' needs one of the phrases
    // above to be red.
    return !line.empty() && line.front() != ' ' && line.front() != '-' && contains(line, "$-");
}

// Example: "72\t1,000  2,000" with eight cells gives "72", "1,000" and "2,000", leaves five empty
// cells and returns 3. Fields beyond the span's size are dropped without notice.
int splitScheduleFields(std::string_view line, std::span<std::string_view> cells) {
    std::size_t found = 0;
    std::size_t at = 0;
    while (found < cells.size()) {
        while (at < line.size() && isFieldSeparator(line[at]))
            ++at;
        if (at >= line.size())
            break;
        const std::size_t start = at;
        while (at < line.size() && !isFieldSeparator(line[at]))
            ++at;
        cells[found++] = line.substr(start, at - start);
    }
    for (std::size_t i = found; i < cells.size(); ++i)
        cells[i] = {};
    return static_cast<int>(found);
}

void describeScheduleRow(std::string_view line, int row, bool selected, bool lighter,
                         RowLook& look) {
    // The cut comes before the red check, so a phrase past character 200 does not colour the row.
    line = line.substr(0, std::min(line.size(), kMaxDrawnChars));
    // Resets every field, so nothing from the row drawn before stays in `look`.
    look = {};
    look.fill = listRowFill(row, selected, lighter);
    // Selected rows use the selection text colour even when the line is a red-flag line.
    look.textColor = selected ? kSelectedText : isRedFlagLine(line) ? kRedFlagText : kListText;
    if (!isScheduleTableRow(line)) {
        // Running text starts one pixel into the second column and runs on across the others.
        look.textColumn = 1;
        look.textIndent = 1;
        look.cellCount = 1;
        look.cells[0] = {line, CellAlign::Left};
        return;
    }
    look.tableRow = true;
    look.ruled = true;
    // Every table row claims all cells; missing fields are drawn as empty cells, so the columns
    // and rules stay aligned.
    look.cellCount = kMaxRowCells;
    std::array<std::string_view, kMaxRowCells> fields{};
    splitScheduleFields(line, fields);
    for (std::size_t c = 0; c < fields.size(); ++c)
        look.cells[c] = {fields[c], c == 0 ? CellAlign::Left : CellAlign::Right};
}

} // namespace velmora
