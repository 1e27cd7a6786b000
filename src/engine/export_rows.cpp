// The rows of an account export: age, each account's balance, equity and their total at the
// start of every reported year, tab- or comma-delimited.

#include "engine/export_rows.h"

#include <string_view>

#include "common/text_format.h"
#include "engine/run.h"
#include "engine/run_steps.h"
#include "session/session.h"

namespace velmora {

namespace {

// A name as a comma-delimited field: as it is, or quoted (with doubled quotes) when it
// holds a comma or a quote, so that it stays one column.
void writeCsvName(std::FILE* file, std::string_view name) {
    if (name.find_first_of(",\"") == std::string_view::npos) {
        std::fprintf(file, "%.*s,", static_cast<int>(name.size()), name.data());
        return;
    }
    std::fputc('"', file);
    for (char c : name) {
        if (c == '"')
            std::fputc('"', file);
        std::fputc(c, file);
    }
    std::fputs("\",", file);
}

} // namespace

void writeExportHeader(Session& session, std::FILE* file, bool comma) {
    sortAccountsByAccessOrder(session.scenario.accounts);
    std::fputs(comma ? "Age," : "Age\t", file);
    for (const Account& a : usedAccounts(session.scenario.accounts)) {
        const std::string_view name = bufferText(a.name);
        if (comma)
            writeCsvName(file, name);
        else
            std::fprintf(file, "%.*s\t", static_cast<int>(name.size()), name.data());
    }
    std::fputs(comma ? "Equity,Total,\n" : "Equity\tTotal\n", file);
}

void writeExportRow(Session& session) {
    const RunState& run = session.run;
    std::FILE* file = run.files.exportFile;
    if (file == nullptr)
        return;
    const char* cell = run.files.exportComma ? "%.2f," : "%.2f\t";
    std::fprintf(file, cell, static_cast<double>(run.currentAge));
    float total = 0;
    for (const Account& a : usedAccounts(session.scenario.accounts)) {
        std::fprintf(file, cell, static_cast<double>(a.workingAmount));
        total += a.workingAmount;
    }
    std::fprintf(file, cell, static_cast<double>(run.totals.equityTotal));
    total += run.totals.equityTotal;
    std::fprintf(file, "%.2f\n", static_cast<double>(total));
}

} // namespace velmora
