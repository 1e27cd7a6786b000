/*
 * Turns a printed document's pages into canvas drawing. pageLayout sizes the margins and fonts
 * from the page and the printer's resolution. drawDocumentPage draws page 0 as a title page; for
 * any other page it reads that page's text file, draws the head band and lines, and hands the
 * lines to the schedule or the report body drawer. Both bodies lay tab-separated fields into
 * column rectangles through drawColumns, which can measure a row before drawing it, so a band
 * fitted to the row's height can go under the text. lineHeight switches the canvas font while it
 * measures, so each drawer sets the font it needs again before drawing text.
 */
#include "results/page_drawing.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "common/band_color.h"
#include "common/name_text.h"
#include "common/text_format.h"
#include "results/report_page_writer.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// Column 0 is counted in this cap: columnCells never makes more cells than this, so fields past
// the twelfth in a line are not drawn.
constexpr int kMaxColumns = 12;
// Ten blanks that may open a schedule page line; withoutPagePrefix removes exactly this run, and a
// shorter run of blanks is left in place.
constexpr std::string_view kPagePrefix = "          ";

using Cells = std::vector<Rect>;

// Only the face, weight, italic and pitch come from the scenario's first stored font; pageLayout
// sets the height and width from the page.
Font printerFont(const Session& session) {
    const LogFont& stored = session.scenario.fonts[0];
    Font font;
    font.face = std::string(bufferText(stored.faceName));
    // A stored weight of 0 or less gives the normal 400; other weights are kept within 100 to 900,
    // so 1000 prints as 900.
    font.weight = stored.weight > 0 ? std::clamp(stored.weight, 100, 900) : 400;
    font.italic = stored.italic != 0;
    // The low two bits of the pitch-and-family byte pick the pitch: 1 is fixed, 2 is variable, and
    // 0 or 3 give the default.
    switch (stored.pitchAndFamily & 3) {
    case 1:
        font.pitch = FontPitch::Fixed;
        break;
    case 2:
        font.pitch = FontPitch::Variable;
        break;
    default:
        font.pitch = FontPitch::Default;
        break;
    }
    return font;
}

// Multiplies both height and width, so a font sized to the page keeps its proportions; only the
// title page uses this.
Font scaled(Font font, int factor) {
    font.height *= factor;
    font.width *= factor;
    return font;
}

// Leaves `font` selected on the canvas, and later drawing either relies on that or sets another
// font; the result is at least 1, so every line step advances.
int lineHeight(Canvas& canvas, const Font& font) {
    canvas.setFont(font);
    const TextMetrics metrics = canvas.textMetrics();
    return std::max(1, metrics.height + metrics.externalLeading);
}

bool containsAny(std::string_view line, std::initializer_list<std::string_view> words) {
    return std::any_of(words.begin(), words.end(), [&](std::string_view word) {
        return line.find(word) != std::string_view::npos;
    });
}

// The words may match anywhere in the line, so a schedule line with one of them inside it, such as
// a name containing "Summary", is drawn as a bold heading.
bool isHeading(std::string_view line) {
    return containsAny(line, {"Financial Scenario", "Red flags at age", "Financial Events",
                              "Initial Rates:", "Summary", "End Of Year Account Summary"});
}

bool isDigit1to9(char c) {
    return c >= '1' && c <= '9';
}

// A zero does not count: "  65\tx" is a number row, but "   0\tx" and "Age\tx" are not. A line
// shorter than four characters is tested on the characters it has.
bool isNumberRow(std::string_view line) {
    const std::string_view head = line.substr(0, 4);
    return std::any_of(head.begin(), head.end(), isDigit1to9);
}

std::string_view withoutPagePrefix(std::string_view line) {
    return line.starts_with(kPagePrefix) ? line.substr(kPagePrefix.size()) : line;
}

std::string_view withoutLeadingBlanks(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string_view::npos ? std::string_view() : line.substr(first);
}

// Takes the cells by value and returns a copy placed on one text line, so the shared column layout
// is left untouched.
Cells atLine(Cells cells, int top, int height) {
    for (Rect& cell : cells) {
        cell.top = top;
        cell.bottom = top + height;
    }
    return cells;
}

// Column 0 `firstWidth` wide, then `count` columns of `width` each.
Cells columnCells(const PageLayout& layout, int firstWidth, int width, int count) {
    Cells cells;
    cells.push_back({layout.leftEdge, 0, layout.leftEdge + firstWidth, 0});
    // The cap includes column 0: with count 11 all twelve cells are made, but with count 13 only
    // eleven cells follow column 0.
    for (int i = 0; i < count && static_cast<int>(cells.size()) < kMaxColumns; ++i) {
        const int left = layout.leftEdge + firstWidth + i * width;
        cells.push_back({left, 0, left + width, 0});
    }
    return cells;
}

void outline(Canvas& canvas, const PageLayout& layout, const Rect& rect) {
    canvas.setPen({kBlack, layout.lineWidth, PenStyle::Solid});
    canvas.setBrush({kWhite, true});
    canvas.rectangle(rect);
}

// The band behind a line or block: filled with the band colour and outlined, as the report
// options say; the preview shows no colour.
void band(const Session& session, const PrintDocument& document, Canvas& canvas,
          const PageLayout& layout, const Rect& rect) {
    // Each option is tested on its own, so a page can have colour without boxes, boxes without
    // colour, both or neither; a preview keeps only the boxes.
    if (session.live.reportColorBanding != 0 && !document.preview)
        canvas.fillRect(rect, kScrollBarColor);
    if (session.live.reportBoxing != 0)
        outline(canvas, layout, rect);
}

// The names are relative, so the files are looked for in the current working directory; page 3 of
// a report is read from "rpage3".
std::string pageFileName(const PrintDocument& document, int page) {
    return document.reportKind == kScheduleDocument ? strprintf("page%d", page)
                                                    : strprintf("rpage%d", page);
}

// Appends to `lines` and returns false only when the file cannot be opened, so an empty file gives
// a page with a head and no body.
bool readPageFile(const std::string& name, std::vector<std::string>& lines) {
    std::ifstream in(name);
    if (!in)
        return false;
    std::string line;
    while (std::getline(in, line)) {
        // The terminator is tested before the carriage return is removed, so it sees the line as
        // read; any lines after it are ignored.
        if (isPageTerminator(line))
            break;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    return true;
}

void drawTitlePage(const Session& session, Canvas& canvas, const PrintDocument& document,
                   const PageLayout& layout, const PageHead& head) {
    // Plain text is three times and bold twice the page font, and line steps use the larger font;
    // with lh 90 the band runs from 270 to 630 below the top margin.
    const Font large = scaled(layout.text, 3);
    const Font largeBold = scaled(layout.bold, 2);
    const int lh = lineHeight(canvas, large);
    const int top = layout.marginTop;
    const Rect block{layout.leftEdge - 12, top + 3 * lh, layout.rightEdge + 50, top + 7 * lh};
    band(session, document, canvas, layout, block);

    const int centre = (block.left + block.right) / 2;
    // The file line sits half a line inside the band. The date is a line and a quarter below the
    // file line, and the time one line below the date. The title line is not drawn on this page.
    const int fileY = top + 7 * lh / 2;
    canvas.setFont(large);
    canvas.textOut({centre, fileY}, head.file, TextAlign::Center);
    canvas.setFont(largeBold);
    canvas.textOut({centre, fileY + 5 * lh / 4}, head.date, TextAlign::Center);
    canvas.textOut({centre, fileY + 5 * lh / 4 + lh}, head.time, TextAlign::Center);
}

// "Page %d of %d" above the top margin and the four head lines below it; returns where the
// body starts.
int drawPageHead(const Session& session, Canvas& canvas, const PrintDocument& document,
                 const PageLayout& layout, const PageHead& head, int page) {
    // Measured with the page font, which stays selected for the page number. The number is centred
    // across the page and within the top margin, and it is placed at 0 when the margin is shorter
    // than a line.
    const int textLine = lineHeight(canvas, layout.text);
    canvas.textOut({layout.page.width / 2, std::max(0, (layout.marginTop - textLine) / 2)},
                   strprintf("Page %d of %d", page, document.lastPage), TextAlign::Center);

    const int lh = lineHeight(canvas, layout.bold);
    const int top = layout.marginTop;
    // The band frames the four bold lines with a quarter line to spare above and below, and it
    // reaches 12 units left and 50 units right of the column area.
    const Rect block{layout.leftEdge - 12, top - lh / 4, layout.rightEdge + 50,
                     top + 4 * lh + lh / 4};
    band(session, document, canvas, layout, block);

    canvas.setFont(layout.bold);
    const std::array<const std::string*, 4> lines{&head.title, &head.file, &head.date, &head.time};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int y = top + static_cast<int>(i) * lh;
        // Page 1 centres its head lines in the band; later pages start them at the column area's
        // left edge.
        if (page == 1)
            canvas.textOut({(block.left + block.right) / 2, y}, *lines[i], TextAlign::Center);
        else
            canvas.textOut({layout.leftEdge, y}, *lines[i], TextAlign::Left);
    }
    // The body starts two bold lines below the fourth head line; for example, top 600 and lh 40
    // give 840.
    return top + 6 * lh;
}

void drawScheduleBody(const Session& session, Canvas& canvas, const PrintDocument& document,
                      const PageLayout& layout, const std::vector<std::string>& lines, int y) {
    const int w = layout.text.width;
    // Column 0 is six character widths wide, and each of the eleven other columns is a seventh of
    // the rest; 1000 units left over give 142-unit columns.
    const Cells cells =
        columnCells(layout, 6 * w, (layout.rightEdge - layout.leftEdge - 6 * w) / 7, 11);
    const int lh = lineHeight(canvas, layout.text);
    const int bandLeft = layout.leftEdge - 12;
    const int bandRight = layout.rightEdge + 25;
    const unsigned textFormat = kTextLeft | kTextSingleLine | kTextNoClip | kTextExpandTabs;

    for (const std::string& line : lines) {
        const std::string_view content = withoutPagePrefix(line);
        const std::string_view trimmed = withoutLeadingBlanks(content);
        // Tested after both the prefix and the leading blanks are removed, so an indented marker
        // still counts as a marker.
        if (trimmed.starts_with("?")) {
            // Markers are not printed lines: "?Bo" leaves half a line, the others nothing.
            if (trimmed.starts_with("?Bo"))
                y += lh / 2;
            continue;
        }
        // A run of five dashes anywhere turns the whole line into one empty line of space.
        if (line.find("-----") != std::string::npos) {
            y += lh;
            continue;
        }
        // Headings are tested before the digit and tab cases, so a heading line that starts with a
        // digit or holds tabs is still drawn as a single bold line.
        if (isHeading(line)) {
            canvas.setFont(layout.bold);
            canvas.drawText({layout.leftEdge + 2 * w, y, layout.rightEdge, y + lh}, trimmed,
                            textFormat);
            canvas.setFont(layout.text);
            y += lh;
            continue;
        }
        // Tested on the first character after the prefix, so an indented row of numbers falls
        // through to the tab or plain text case. Each row caught here takes two and a half lines:
        // three quarters of a line above, the row itself, and three quarters below.
        if (!content.empty() && isDigit1to9(content.front())) {
            y += 3 * lh / 4;
            band(session, document, canvas, layout, {bandLeft, y - 5, bandRight, y + lh + 5});
            drawColumns(canvas, atLine(cells, y, lh), content, kColumnsNameLeft);
            y += lh + 3 * lh / 4;
            continue;
        }
        if (content.find('\t') != std::string_view::npos) {
            // The account table's column titles, over the columns of the rows below them.
            if (containsAny(content, {"Equity", "Asset"}))
                band(session, document, canvas, layout,
                     {bandLeft, y - 5, bandRight, y + 2 * lh + 5});
            canvas.setFont(layout.bold);
            // Advances by the tallest wrapped title instead of a single line, so titles that wrap
            // push the rows below them down.
            y += drawColumns(canvas, atLine(cells, y, lh), content, kColumnsNameLeft);
            canvas.setFont(layout.text);
            continue;
        }
        // Other lines keep their own indentation, because only the prefix is removed; they are
        // drawn from two character widths in.
        canvas.drawText({layout.leftEdge + 2 * w, y, layout.rightEdge, y + lh}, content,
                        textFormat);
        y += lh;
    }
}

// Trailing tabs and newlines are ignored, so "Age\tA\tB\t\n" has 3 fields and an empty line has 1.
int fieldCount(std::string_view line) {
    while (!line.empty() && (line.back() == '\t' || line.back() == '\n'))
        line.remove_suffix(1);
    return static_cast<int>(std::count(line.begin(), line.end(), '\t')) + 1;
}

// The report's columns: the age column 8 font widths wide and the others sharing the rest;
// the detail of one age in three equal columns.
Cells reportCells(const PageLayout& layout, int kind, int fields) {
    const int usable = layout.rightEdge - layout.leftEdge;
    // For the age detail, column 0 and two more columns are each a third of the usable width.
    if (kind == kSelectedAgeIncoming || kind == kSelectedAgeOutgoing)
        return columnCells(layout, usable / 3, usable / 3, 2);
    int share = 7;
    if (kind == kOutgoingReport)
        share = 6;
    else if (kind == kAccountReport || kind == kGroupReport || kind == kAccountsInOutReport)
        share = 10;
    // A last set of ten accounts brings its Total as an eleventh column: keep it on the page.
    share = std::max(share, fields - 1);
    // For example, an account report whose first line has 12 fields gets share 11, so eleven
    // columns follow the age column, twelve cells in all.
    const int first = 8 * layout.text.width;
    return columnCells(layout, first, (usable - first) / share, share);
}

// Where the column rules stand: columns 2 up to n - 1.
int ruledColumns(int kind) {
    switch (kind) {
    case kAccountReport:
    case kGroupReport:
    case kAccountsInOutReport:
        return 11;
    case kOutgoingReport:
        return 7;
    case kSelectedAgeIncoming:
    case kSelectedAgeOutgoing:
        return 0;
    default:
        return 8;
    }
}

void drawReportBody(const Session& session, Canvas& canvas, const PrintDocument& document,
                    const PageLayout& layout, const std::vector<std::string>& lines, int y) {
    const int kind = document.reportKind;
    // The page's first line sets the column count for the whole page; an empty page still gets a
    // layout for one field.
    const Cells cells = reportCells(layout, kind, lines.empty() ? 1 : fieldCount(lines.front()));
    const int lh = lineHeight(canvas, layout.text);
    // Every kind from kSelectedAgeIncoming up is right-aligned everywhere, so this test depends on
    // the order of the kind constants.
    const int mode = kind >= kSelectedAgeIncoming   ? kColumnsRight
                     : kind == kAccountsInOutReport ? kColumnsAgeCentred
                                                    : kColumnsCentred;

    // The caption stands over the columns the page has, not over all the report could have.
    const std::string_view caption = reportColumnCaption(kind);
    const int present =
        std::min(lines.empty() ? 1 : fieldCount(lines.front()), static_cast<int>(cells.size()));
    // For example, a 4-field first line on 12 cells centres the caption between the left of column
    // 1 and the right of column 3; a page with only an age column gets no caption.
    if (!caption.empty() && present > 1) {
        canvas.setFont(layout.bold);
        canvas.textOut(
            {(cells[1].left + cells[static_cast<std::size_t>(present - 1)].right) / 2, y}, caption,
            TextAlign::Center);
        canvas.setFont(layout.text);
        y += lh;
    }

    const int tableTop = y;
    const int ruleLeft = layout.leftEdge - 12;
    const int ruleRight = layout.rightEdge + 25;
    // Rule lines and the "nothing to report" line also advance `i`, so banding follows positions
    // in the page file rather than the rows drawn.
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& line = lines[i];
        // A run of nine dashes becomes a rule across the band's width, half a line down, drawn in
        // place of the line's text.
        if (line.find("---------") != std::string::npos) {
            canvas.setPen({kBlack, layout.lineWidth, PenStyle::Solid});
            canvas.line({ruleLeft, y + lh / 2}, {ruleRight, y + lh / 2});
            y += lh;
            continue;
        }
        if (line == kNothingToReport) {
            canvas.drawText({cells.front().left, y, cells.back().right, y + lh}, line,
                            kTextCenter | kTextSingleLine | kTextNoClip);
            y += lh;
            continue;
        }
        // Only the first line is bold, and only its over-wide words are cut with "...", so the
        // column titles stay within their cells.
        const bool head = i == 0;
        canvas.setFont(head ? layout.bold : layout.text);
        const Cells row = atLine(cells, y, lh);
        // The first pass only measures. This lets the band be sized to the wrapped row and filled
        // before the second pass draws the text over it.
        const int height = drawColumns(canvas, row, line, mode, true, head);
        const bool everyOther = i % 2 == 0; // the 1st, 3rd, ... body line
        if (everyOther && (kind >= kSelectedAgeIncoming || isNumberRow(line)))
            band(session, document, canvas, layout, {ruleLeft, y, ruleRight, y + height});
        drawColumns(canvas, row, line, mode, false, head);
        y += height;
    }
    canvas.setFont(layout.text);

    // The vertical rules run from below the caption to the bottom of the last line, 3 units into
    // each column, and never past the cells that exist.
    if (session.live.reportUseColumns != 0) {
        canvas.setPen({kBlack, layout.lineWidth, PenStyle::Solid});
        const int n = std::min(ruledColumns(kind), static_cast<int>(cells.size()));
        for (int c = 2; c < n; ++c) {
            const int x = cells[static_cast<std::size_t>(c)].left + 3;
            canvas.line({x, tableTop}, {x, y});
        }
    }
}

} // namespace

PageLayout pageLayout(const Session& session, Size page, int dpiX, int dpiY) {
    const LiveSettings& live = session.live;
    PageLayout layout;
    layout.page = page;
    // Margins from a scenario file are kept on the paper.
    layout.marginLeft = std::clamp(deviceMargin(live.marginLeft, dpiX), 0, page.width);
    layout.marginTop = std::clamp(deviceMargin(live.marginTop, dpiY), 0, page.height);
    // The right margin is clamped to the width the left margin leaves, and the bottom margin to
    // the height the top leaves, so the inner area never has a negative size.
    layout.marginRight =
        std::clamp(deviceMargin(live.marginRight, dpiX), 0, page.width - layout.marginLeft);
    layout.marginBottom =
        std::clamp(deviceMargin(live.marginBottom, dpiY), 0, page.height - layout.marginTop);
    // The column area starts 10 units inside the left margin; bands and rules reach 12 units
    // further left, into the margin.
    layout.leftEdge = layout.marginLeft + 10;
    layout.rightEdge = page.width - layout.marginRight;
    // One unit of rule width for each 300 dots of vertical resolution: 600 dpi gives 2, and
    // anything under 600 gives 1.
    layout.lineWidth = std::max(1, dpiY / 300);
    layout.text = printerFont(session);
    // Margins that leave no room still give a readable font rather than none.
    layout.text.height = std::max(1, (page.height - layout.marginTop - layout.marginBottom) / 118);
    // For example, a page 4800 units wide with 600-unit side margins gives a character width of
    // 3600 / 63 = 57.
    layout.text.width = std::max(1, (page.width - layout.marginLeft - layout.marginRight) / 63);
    layout.bold = layout.text;
    // Bold keeps the same face and size, at weight 800.
    layout.bold.weight = 800;
    return layout;
}

PageHead pageHead(const Session& session, const PrintDocument& document) {
    const ReportTitles& titles = session.scenario.reportTitles;
    const std::string title1(bufferText(titles.title1));
    const std::string title2(bufferText(titles.title2));
    const std::string title3(bufferText(titles.title3));
    // Today's date and the current time are read on each call, and drawDocumentPage calls this for
    // each page it draws.
    const std::string date = headDateText(session.clock.today());
    const std::string time = headTimeText(session.clock.now());

    PageHead head;
    head.title = reportPrintTitle(document.reportKind, document.selectedAge);
    if (document.reportKind == kScheduleDocument) {
        // Only a use flag of exactly 1 swaps in the stored title; any other value keeps the
        // generated line.
        head.file = titles.useTitle1 == 1 ? title1 : "File: " + session.scenarioPath;
        // The schedule pads only a replacing second title to 20 characters, while the branch below
        // pads both the date and time lines of a report and adds a leading blank.
        head.date = titles.useTitle2 == 1 ? strprintf("%20s", title2.c_str()) : date;
        head.time = titles.useTitle3 == 1 ? title3 : time;
    } else {
        head.file = titles.useTitle1 == 1 ? title1 : " File: " + session.scenarioPath;
        head.date = strprintf(" %20s", (titles.useTitle2 == 1 ? title2 : date).c_str());
        head.time = strprintf(" %20s", (titles.useTitle3 == 1 ? title3 : time).c_str());
    }
    return head;
}

std::string shortenLongWords(Canvas& canvas, std::string_view text, int width) {
    static constexpr std::string_view kEllipsis = "...";
    std::string out;
    std::size_t at = 0;
    // The loop runs through at == size, so text ending in a blank still yields a final empty word;
    // every blank is kept, and repeated blanks give empty words.
    while (at <= text.size()) {
        std::size_t end = text.find(' ', at);
        if (end == std::string_view::npos)
            end = text.size();
        std::string word(text.substr(at, end - at));
        if (canvas.textExtent(word).width > width) {
            // Characters are dropped until the word plus "..." fits; a word too wide even for
            // "..." alone ends empty and is drawn as "...".
            while (!word.empty() && canvas.textExtent(word + std::string(kEllipsis)).width > width)
                word.pop_back();
            word += kEllipsis;
        }
        out += word;
        if (end < text.size())
            out += ' ';
        at = end + 1;
    }
    return out;
}

int drawColumns(Canvas& canvas, std::span<const Rect> cells, std::string_view line, int mode,
                bool measure, bool shortenWords) {
    // Line ends are removed before the number-row test and the field split, so a CR or LF never
    // lands in the last field.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
        line.remove_suffix(1);
    const bool numberRow = isNumberRow(line);
    int tallest = 0;
    std::size_t column = 0;
    std::size_t start = 0;
    // Fields beyond the last cell are not drawn, and a trailing tab gives an empty last field.
    while (column < cells.size() && start <= line.size()) {
        std::size_t end = line.find('\t', start);
        if (end == std::string_view::npos)
            end = line.size();
        Rect cell = cells[column];
        unsigned align = kTextRight;
        // Mode 4 skips every case below, so all of its cells stay right-aligned.
        if (mode != kColumnsRight) {
            if (numberRow && column == 0 && mode == kColumnsNameLeft) {
                align = kTextLeft;
                cell.left += 1;
            } else if (numberRow && column == 0 && mode == kColumnsAgeCentred) {
                align = kTextCenter;
            } else if (!numberRow && mode == kColumnsCentred) {
                align = kTextCenter;
            } else if (!numberRow && mode == kColumnsNameLeft && column == 0) {
                align = kTextLeft;
                cell.left += 1;
            }
        }
        unsigned format = align | kTextNoClip | kTextExpandTabs;
        if (!numberRow && mode != kColumnsRight)
            format |= kTextWordBreak;
        // Measuring and drawing use the same format, so both passes agree on the wrapped height.
        if (measure)
            format |= kTextCalcRect;
        std::string text = cleanNameText(line.substr(start, end - start));
        if (shortenWords)
            text = shortenLongWords(canvas, text, cell.width());
        tallest = std::max(tallest, canvas.drawText(cell, text, format));
        ++column;
        start = end + 1;
    }
    // A row of empty fields measures 0 high; the font height is returned instead, so the rows
    // still advance.
    return tallest > 0 ? tallest : canvas.textMetrics().height;
}

bool drawDocumentPage(const Session& session, Canvas& canvas, const PrintDocument& document,
                      const PageLayout& layout, int page) {
    // The transparent text background keeps a band visible behind the text drawn over it.
    canvas.setBackground(BackgroundMode::Transparent, kWhite);
    canvas.setTextColor(kBlack);
    canvas.setPen({kBlack, layout.lineWidth, PenStyle::Solid});
    const PageHead head = pageHead(session, document);
    // Page 0 needs no page file.
    if (page == 0) {
        drawTitlePage(session, canvas, document, layout, head);
        return true;
    }
    std::vector<std::string> lines;
    // When the page file cannot be read, nothing is drawn, not even the head.
    if (!readPageFile(pageFileName(document, page), lines))
        return false;
    const int bodyTop = drawPageHead(session, canvas, document, layout, head, page);
    // drawPageHead leaves the bold font selected, so the page font is set again here.
    canvas.setFont(layout.text);
    if (document.reportKind == kScheduleDocument)
        drawScheduleBody(session, canvas, document, layout, lines, bodyTop);
    else
        drawReportBody(session, canvas, document, layout, lines, bodyTop);
    return true;
}

} // namespace velmora
