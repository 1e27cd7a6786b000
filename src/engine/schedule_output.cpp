// Schedule text: the one path by which a run writes its lines, the money and rate texts of
// those lines, and the lines of the work files.

#include <cstdio>
#include <cstring>

#include "common/money_text.h"
#include "engine/run_steps.h"
#include "shell/session.h"

namespace velmora {

namespace {

bool isMarkerLine(const char* text) {
    return text[0] == '?' && text[1] == '?';
}

void showInScheduleList(Session& session, const char* text, int tag) {
    RunState& run = session.run;
    RunResults& results = session.results;
    if (std::strstr(text, "------") != nullptr || isMarkerLine(text))
        return;
    // The first line of a run empties the list.
    if (!run.scheduleListEmptied) {
        results.scheduleLines.clear();
        results.scheduleLineCount = 0;
        results.AgeLineTable.fill(0);
        run.scheduleListEmptied = true;
    }
    const int row = results.scheduleLineCount;
    for (int i = 0; i < 4 && text[i] != '\0'; ++i) {
        if (text[i] == '.') {
            const int age = static_cast<int>(run.currentAge);
            if (age >= 0 && age < kAgeSlots)
                results.AgeLineTable[static_cast<std::size_t>(age)] = row;
            break;
        }
    }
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
    std::FILE* file = session.run.files.schedule;
    if (isMarkerLine(text))
        std::fputs("\n\n", file);
    std::fputs(text, file);
    std::fputc('\n', file);
}

MoneyText money(double value) {
    MoneyText m;
    std::snprintf(m.text, sizeof m.text, "%-11.2f", value);
    FormatDollars(m.text, sizeof m.text);
    return m;
}

MoneyText money13(double value) {
    MoneyText m;
    std::snprintf(m.text, sizeof m.text, "%-13.2f", value);
    FormatDollars(m.text, sizeof m.text);
    return m;
}

void RateText(char* out, std::size_t size, const char* prefix, double rate) {
    char number[64];
    std::snprintf(number, sizeof number, "%-7.2f", rate);
    squeezeNumberText(number);
    std::snprintf(out, size, "%s%s%%", prefix, number);
}

void writeWorkLine(std::FILE* file, float age, const char* name, double amount) {
    if (file != nullptr)
        std::fprintf(file, "%5.1f\t%s\t%13.2f\n", static_cast<double>(age), name, amount);
}

bool isLiquid(int type) {
    return type == kInvestmentSavings || type == kTaxFreeSavings || type == kRetirementSavings;
}

float& typeTotal(RunState& run, int type) {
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
