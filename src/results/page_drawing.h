#pragma once
// Drawing the pages of a printed document on a canvas: the title page, the head of every
// other page, and the page files' lines as headings, text and tab-separated columns.

#include <span>
#include <string>
#include <string_view>

#include "common/date_text.h"
#include "platform/canvas.h"
#include "platform/clock.h"
#include "results/report_kinds.h"

namespace velmora {

class Session;

// The results schedule (page files "page%d") or a report ("rpage%d"), pages 0 to lastPage;
// page 0 is the title page.
struct PrintDocument {
    int reportKind = kScheduleDocument;
    int selectedAge = 0; // report kinds 9 and 10
    int lastPage = 0;
    bool preview = false; // the preview shows no colour bands
};

// The geometry of a page in device units and the fonts sized from it.
struct PageLayout {
    Size page;
    int marginLeft = 0;
    int marginTop = 0;
    int marginRight = 0;
    int marginBottom = 0;
    int leftEdge = 0; // of the column area
    int rightEdge = 0;
    int lineWidth = 1; // of rules and boxes
    Font text;         // the printer font sized to the page
    Font bold;
};

// The stored margins at the printer's resolution, and the scenario's printer font with
// 118 lines down and 63 average characters across the area inside the margins.
PageLayout pageLayout(const Session& session, Size page, int dpiX, int dpiY);

// The four head lines: the title, then the file, date and time lines or the report titles
// that replace them.
struct PageHead {
    std::string title;
    std::string file;
    std::string date;
    std::string time;
};
PageHead pageHead(const Session& session, const PrintDocument& document);

// How the column routine aligns cells (see drawColumns).
enum ColumnMode {
    kColumnsCentred = 0,
    kColumnsNameLeft = 1,
    kColumnsAgeCentred = 2,
    kColumnsRight = 4
};

// Draws one tab-separated line into the cells (left and right of each column; top and bottom
// of the line), every field cleaned by cleanNameText; returns the tallest cell's height.
// A line is a number row when one of its first four characters is a digit 1-9: its cells are
// right-aligned, but for the first one in modes 1 (left) and 2 (centred). Other lines wrap
// their words: centred in mode 0, the first cell left and the rest right in mode 1, all right
// in modes 2 and 4. With `measure` nothing is drawn. With `shortenWords` a word wider than
// its cell is cut to it and ends in "..." (a report's column titles).
int drawColumns(Canvas& canvas, std::span<const Rect> cells, std::string_view line, int mode,
                bool measure = false, bool shortenWords = false);

// The words of `text` that are wider than `width` on the canvas's font, cut to fit it with
// "..." at their end.
std::string shortenLongWords(Canvas& canvas, std::string_view text, int width);

// Draws page `page` of the document; false when its page file cannot be read.
bool drawDocumentPage(const Session& session, Canvas& canvas, const PrintDocument& document,
                      const PageLayout& layout, int page);

} // namespace velmora
