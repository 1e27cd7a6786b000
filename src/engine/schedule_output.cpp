// Schedule text: the one path by which a run writes its lines, the money and rate texts of
// those lines, and the lines of the work files.

#include <charconv>
#include <cstdio>
#include <cstring>

#include "common/fixed_text.h"
#include "common/money_text.h"
#include "engine/run_steps.h"
#include "session/session.h"

namespace velmora {

namespace {

bool isMarkerLine(const char* text) {
    return text[0] == '?' && text[1] == '?';
}

void showInScheduleList(Session& session, const char* text, int tag) {
    RunState& run = session.run;
    RunResults& results = session.results;
    // Lines containing "------" and marker lines never enter the list, so they take no row, no tag
    // and no age entry.
    if (std::strstr(text, "------") != nullptr || isMarkerLine(text))
        return;
    // The first line of a run empties the list.
    if (!run.scheduleListEmptied) {
        results.scheduleLines.clear();
        results.scheduleLineCount = 0;
        results.AgeLineTable.fill(0);
        run.scheduleListEmptied = true;
    }
    // The new line's row is the count before it is appended. If a '.' appears in the first four
    // characters, the line is taken as the current age's first line. For example, "65.0 ..."
    // stores the row at AgeLineTable[65]. The age is truncated, and ages outside 0..kAgeSlots-1
    // are not stored.
    const int row = results.scheduleLineCount;
    for (int i = 0; i < 4 && text[i] != '\0'; ++i) {
        if (text[i] == '.') {
            const int age = static_cast<int>(run.currentAge);
            if (age >= 0 && age < kAgeSlots)
                results.AgeLineTable[static_cast<std::size_t>(age)] = row;
            break;
        }
    }
    // Rows at or past kMaxScheduleTags are still counted and appended but keep no tag.
    if (row < kMaxScheduleTags)
        results.LineEventTable[static_cast<std::size_t>(row)] = tag;
    results.scheduleLineCount = row + 1;
    results.scheduleLines.append(text);
}

} // namespace

bool scheduleTextWanted(const Session& session) {
    const RunState& run = session.run;
    if (run.resultsOnly || run.headerOnly)
        return false;
    // The start-age test applies only while inYears, so header lines written before the years are
    // kept. The last test makes sure that outside window mode a line is written only when the
    // schedule file is open.
    if (run.inYears && run.currentAge < run.outputStartAge)
        return false;
    return run.mode == kRunToWindow || run.files.schedule != nullptr;
}

void EmitScheduleLine(Session& session, const char* text, int tag) {
    if (!scheduleTextWanted(session))
        return;
    if (session.run.mode == kRunToWindow) {
        showInScheduleList(session, text, tag);
        return;
    }
    // The file is non-null here, because scheduleTextWanted required it when the mode is not the
    // window.
    std::FILE* file = session.run.files.schedule;
    if (isMarkerLine(text))
        std::fputs("\n\n", file);
    std::fputs(text, file);
    std::fputc('\n', file);
}

MoneyText money(double value) {
    MoneyText m;
    // Left-aligned, width 11, two decimals, into the 64-byte buffer; FormatDollars then reworks
    // that text in place.
    printFixed(m.text, sizeof m.text, value, 11, 2, true);
    FormatDollars(m.text, sizeof m.text);
    return m;
}

MoneyText money13(double value) {
    MoneyText m;
    printFixed(m.text, sizeof m.text, value, 13, 2, true);
    FormatDollars(m.text, sizeof m.text);
    return m;
}

void RateText(char* out, std::size_t size, const char* prefix, double rate) {
    char number[64];
    // Rate printed left-aligned with width 7 and two decimals, then squeezed. snprintf cuts the
    // result to `size`.
    printFixed(number, sizeof number, rate, 7, 2, true);
    squeezeNumberText(number);
    std::snprintf(out, size, "%s%s%%", prefix, number);
}

void writeWorkLine(std::FILE* file, float age, const char* name, double amount) {
    if (file != nullptr)
        TextLine()
            .fixed(age, 5, 1)
            .add("\t")
            .add(name)
            .add("\t")
            .fixed(amount, 13, 2)
            .add("\n")
            .writeTo(file);
}

TextLine& TextLine::add(std::string_view text) {
    // One byte is always kept for the terminator. With size_ at 505, room is 6, so a 10-character
    // piece adds 6 and the terminator lands at text_[511].
    const std::size_t room = sizeof text_ - 1 - size_;
    const std::size_t take = text.size() < room ? text.size() : room;
    std::memcpy(text_ + size_, text.data(), take);
    size_ += take;
    text_[size_] = '\0';
    return *this;
}

TextLine& TextLine::fixed(double value, int width, int precision, bool leftAlign) {
    // printFixed writes at the current end with the remaining room, and its return value is added
    // to size_.
    size_ += printFixed(text_ + size_, sizeof text_ - size_, value, width, precision, leftAlign);
    return *this;
}

TextLine& TextLine::integer(int value) {
    char digits[16];
    // Sixteen bytes hold any int's digits and sign. to_chars writes no terminator, so the length
    // comes from the returned pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return add({digits, static_cast<std::size_t>(end - digits)});
}

TextLine& TextLine::padded(std::string_view text, int width, bool leftAlign) {
    // Padding is the width minus the text length, or 0 when the text already fills the width. For
    // example, a 13-character money text at width 20 with leftAlign gets 7 blanks after it.
    const std::size_t padding = width > 0 && static_cast<std::size_t>(width) > text.size()
                                    ? static_cast<std::size_t>(width) - text.size()
                                    : 0;
    static constexpr char kBlanks[] = "                                        ";
    for (std::size_t left = leftAlign ? 0 : padding; left > 0;) {
        // Blanks are added in pieces no longer than kBlanks, so any width is served.
        const std::size_t take = left < sizeof kBlanks - 1 ? left : sizeof kBlanks - 1;
        add({kBlanks, take});
        left -= take;
    }
    add(text);
    for (std::size_t right = leftAlign ? padding : 0; right > 0;) {
        const std::size_t take = right < sizeof kBlanks - 1 ? right : sizeof kBlanks - 1;
        add({kBlanks, take});
        right -= take;
    }
    return *this;
}

void TextLine::writeTo(std::FILE* file) const {
    // Writes exactly size_ bytes, without the terminator and without a formatting pass.
    std::fwrite(text_, 1, size_, file);
}

float& typeTotal(RunState& run, int type) {
    // A reference is returned so callers add to or subtract from the total directly.
    switch (type) {
    case kAsset:
        return run.totals.assetTotal;
    case kEquity:
        return run.totals.equityTotal;
    case kInvestmentSavings:
        return run.totals.investmentTotal;
    case kRetirementSavings:
        return run.totals.retirementTotal;
    case kTaxFreeSavings:
        return run.totals.taxFreeTotal;
    default:
        return run.unknownTypeTotal;
    }
}

int accountPosition(const Session& session, std::int16_t id) {
    return findAccountById(session.scenario.accounts, id);
}

} // namespace velmora
