// The files of a run: the schedule file (saved results or print file) with its event list,
// the plot file, the three work files; and the start-of-year records of each result row.

#include <cstdio>
#include <cstring>

#include "common/date_text.h"
#include "common/file_io.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "engine/run_steps.h"
#include "model/event_table.h"
#include "model/event_text.h"
#include "session/session.h"

namespace velmora {

namespace {

// The plot file is opened with "w" in the working directory, so each run replaces the previous
// run's plot file.
constexpr const char* kPlotFileName = "plotinf01.tmp";

// Files get large buffers of their own, made once, so that writing them costs few system
// calls and no allocation.
void bufferFile(RunState& run, std::FILE* file, int slot) {
    // One block holds the buffers of all five slots. It is made at the first open and kept in
    // RunState across runs, so it outlives every stream that uses it.
    if (!run.fileBuffers)
        run.fileBuffers = std::make_unique<char[]>(kRunFileBufferSize * kRunFileCount);
    // Each slot gets its own 64 KiB slice. For example, kBigSlot (2) starts 2 × 65536 = 131072
    // bytes into the block. setvbuf is called right after the open, before any write, as setvbuf
    // requires.
    std::setvbuf(file, run.fileBuffers.get() + kRunFileBufferSize * static_cast<std::size_t>(slot),
                 _IOFBF, kRunFileBufferSize);
}

// Returns null on failure without any message; each caller reports the error itself.
std::FILE* openRunFile(RunState& run, const char* name, int slot) {
    std::FILE* file = std::fopen(name, "w");
    if (file != nullptr)
        bufferFile(run, file, slot);
    return file;
}

// These are the five slots counted by kRunFileCount. Each open file must use a different slot, or
// two streams would share one buffer.
enum FileSlot { kScheduleSlot, kPlotSlot, kBigSlot, kOutSlot, kInSlot };

// The event list heads the schedule file, before any year line.
void writeEventList(Session& session, std::FILE* file) {
    FileLineSink sink(file);
    describeEvents(session, sink, false);
}

// A plot header line: the run's own text, or the report title that replaces it.
void plotHeaderLine(std::FILE* plot, std::string& kept, const char* own, std::uint16_t useTitle,
                    const Chars<60>& title) {
    // Only the value 1 selects the report title; any other value keeps the run's own text. The
    // chosen line is also kept in the results for the graph window.
    if (useTitle == 1)
        kept.assign(bufferText(title));
    else
        kept.assign(own);
    std::fprintf(plot, "%s\n", kept.c_str());
}

} // namespace

// Any mode other than kRunToResults opens the print file. Returns false when the user cancels the
// dialog, with no message, or when the file cannot be opened, with a message.
bool openScheduleFile(Session& session) {
    RunState& run = session.run;
    RunFiles& files = run.files;
    if (run.mode == kRunToResults) {
        FileDialog dialog;
        dialog.title = "Save Results To A File";
        dialog.filters = {{"Result Files (*.SCH)", "*.sch"}};
        dialog.defaultExtension = "sch";
        const std::optional<std::string> path = session.ui.saveFileName(dialog);
        if (!path)
            return false;
        // Written beside the chosen file and renamed over it when the run is complete.
        files.schedulePath = *path;
        // schedulePath is kept so that closeRunFiles can rename the finished file onto it or name
        // it in an error.
        files.schedule = beginReplaceFile(*path, files.scheduleTemp);
        if (files.schedule == nullptr) {
            showError(session.ui, "Cannot open " + *path, "FILE ERROR");
            return false;
        }
        bufferFile(run, files.schedule, kScheduleSlot);
    } else {
        files.schedule = openRunFile(run, kPrintFileName, kScheduleSlot);
        if (files.schedule == nullptr) {
            showError(session.ui, "Cannot open temporary print file", "FILE ERROR");
            return false;
        }
    }
    // Written in both modes, straight after the buffer is set.
    writeEventList(session, files.schedule);
    return true;
}

// The plot header is the chart kind, then the file, date and time lines. writePlotAccounts adds
// the row count and account names, each year adds its rows, and closeRunFiles appends the groups
// and "Done".
bool openPlotFile(Session& session) {
    RunState& run = session.run;
    std::FILE* plot = openRunFile(run, kPlotFileName, kPlotSlot);
    if (plot == nullptr) {
        showError(session.ui, "Cannot open plot file.", "FILE ERROR");
        return false;
    }
    run.files.plot = plot;
    const Date today = session.clock.today();
    const TimeOfDay now = session.clock.now();
    const ReportTitles& titles = session.scenario.reportTitles;
    RunResults& results = session.results;
    char own[320];
    std::fprintf(plot, "%d\n", session.chartKind);
    // own holds 320 bytes, so snprintf cuts a longer scenario path short.
    std::snprintf(own, sizeof own, "File: %s", session.scenarioPath.c_str());
    plotHeaderLine(plot, results.plotFileLine, own, titles.useTitle1, titles.title1);
    std::snprintf(own, sizeof own, "Date: ");
    // "Date: " is 6 characters, so the date is formatted right after it into the remaining 314
    // bytes.
    formatHeadDate(today, own + 6, sizeof own - 6);
    plotHeaderLine(plot, results.plotDateLine, own, titles.useTitle2, titles.title2);
    std::snprintf(own, sizeof own, "Time: ");
    formatHeadTime(now, own + 6, sizeof own - 6);
    plotHeaderLine(plot, results.plotTimeLine, own, titles.useTitle3, titles.title3);
    return true;
}

void writePlotAccounts(Session& session) {
    std::FILE* plot = session.run.files.plot;
    if (plot == nullptr)
        return;
    const ScenarioHeader& h = session.scenario.header;
    // The +1 counts both the first and the last age. For example, ages 45 to 90 give 46 rows,
    // written as "46.00".
    const double rows = static_cast<double>(h.endAge) - truncatedAge(h.startAge) + 1;
    std::fprintf(plot, "%.2f\n", rows);
    const auto accounts = usedAccounts(session.scenario.accounts);
    std::fprintf(plot, "%d\n", static_cast<int>(accounts.size()));
    // accountName is read by position in the order of usedAccounts, so both must list the accounts
    // in the same order.
    for (std::size_t p = 0; p < accounts.size(); ++p)
        std::fprintf(plot, "%s\n", session.run.accountName[p].data());
}

// A work file that fails to open shows an error and stays null, but the others are still opened;
// closeRunFiles skips the null ones.
void openWorkFiles(Session& session) {
    RunState& run = session.run;
    RunFiles& files = run.files;
    struct WorkFile {
        const char* name;
        const char* shownName;
        std::FILE** file;
        int slot;
    };
    const WorkFile workFiles[] = {{"bigfile.tmp", "bigfile.tmp", &files.big, kBigSlot},
                                  {"outfile.tmp", "iofile.tmp", &files.out, kOutSlot},
                                  {"infile.tmp", "infile.tmp", &files.in, kInSlot}};
    for (const WorkFile& w : workFiles) {
        *w.file = openRunFile(run, w.name, w.slot);
        if (*w.file == nullptr)
            showError(session.ui, strprintf("Cannot open temporary print file -- %s", w.shownName),
                      "FILE ERROR");
    }
    // The in file starts with the account count and names, the same list the plot file gets.
    if (files.in != nullptr) {
        const auto accounts = usedAccounts(session.scenario.accounts);
        std::fprintf(files.in, "%d\n", static_cast<int>(accounts.size()));
        for (std::size_t p = 0; p < accounts.size(); ++p)
            std::fprintf(files.in, "%s\n", run.accountName[p].data());
    }
}

// Every pointer is set back to null after closing, so a second call leaves already closed files
// alone. An incomplete saved-results run discards the temporary file and leaves the chosen file
// untouched.
void closeRunFiles(Session& session, bool complete) {
    RunState& run = session.run;
    RunFiles& files = run.files;
    if (files.schedule != nullptr) {
        if (run.mode == kRunToResults && !complete) {
            abandonReplaceFile(files.schedule, files.scheduleTemp);
        } else if (run.mode == kRunToResults) {
            if (!finishReplaceFile(files.schedule, files.scheduleTemp, files.schedulePath))
                showError(session.ui, "Cannot open " + files.schedulePath, "FILE ERROR");
        } else {
            std::fclose(files.schedule);
        }
        files.schedule = nullptr;
    }
    for (std::FILE** work : {&files.big, &files.out, &files.in}) {
        if (*work != nullptr) {
            // Each work file ends with this line before it is closed.
            std::fputs("Dooone\n", *work);
            std::fclose(*work);
            *work = nullptr;
        }
    }
    if (files.plot != nullptr) {
        // Every entry of groupNames is written, used or not. Then comes the group index of each
        // used account, in table order.
        for (const Chars<21>& name : session.scenario.groups.groupNames) {
            const std::string_view text = bufferText(name);
            std::fprintf(files.plot, "%.*s\n", static_cast<int>(text.size()), text.data());
        }
        for (const Account& a : usedAccounts(session.scenario.accounts))
            std::fprintf(files.plot, "%d\n", a.groupIndex);
        std::fputs("Done\n", files.plot);
        std::fclose(files.plot);
        files.plot = nullptr;
    }
    if (files.exportFile != nullptr) {
        // The stream's error state is read before fclose, which ends the stream. The flag stays
        // set if either the earlier writes or the close failed.
        files.exportFailed = std::ferror(files.exportFile) != 0;
        files.exportFailed = std::fclose(files.exportFile) != 0 || files.exportFailed;
        files.exportFile = nullptr;
    }
}

// Per row, this writes the export row, then one plot line per account and a summary line (age,
// then six totals), then the result records. Assets are summed from the kAsset accounts' working
// amounts, while net worth uses t.assetTotal.
void writeStartOfYearRecords(Session& session, float plotAge) {
    RunState& run = session.run;
    const TypeTotals& t = run.totals;
    const auto accounts = usedAccounts(session.scenario.accounts);
    writeExportRow(session);

    float assets = 0;
    for (const Account& a : accounts) {
        if (a.type == kAsset)
            assets += a.workingAmount;
    }
    const auto netWorth =
        static_cast<float>(static_cast<double>(t.investmentTotal) + t.taxFreeTotal +
                           t.retirementTotal + t.equityTotal + t.assetTotal - t.liabilities);
    if (std::FILE* plot = run.files.plot) {
        for (const Account& a : accounts)
            TextLine().fixed(a.workingAmount, 0, 2).add("\n").writeTo(plot);
        TextLine line;
        line.fixed(plotAge, 0, 1).add(" ");
        for (const float value : {t.investmentTotal, t.taxFreeTotal, t.retirementTotal, assets,
                                  t.equityTotal, netWorth})
            line.fixed(value, 0, 2).add(" ");
        line.writeTo(plot);
    }
    // Rows outside 0..99 still reach the export and plot files but are not stored. yearIndex
    // starts at -1 before the first year.
    if (run.yearIndex < 0 || run.yearIndex >= kMaxResultRows)
        return;
    const auto row = static_cast<std::size_t>(run.yearIndex);
    auto& record = session.results.yearRecords[row];
    // Zeroing clears fields this function does not set, including flows 7-19 and the balances of
    // unused account slots, so values from an earlier run cannot remain.
    record.fill(0);
    record[kYearAge] = run.currentAge;
    record[kYearInvestment] = t.investmentTotal;
    record[kYearTaxFree] = t.taxFreeTotal;
    record[kYearRetirement] = t.retirementTotal;
    record[kYearAssets] = assets;
    record[kYearEquity] = t.equityTotal;
    record[kYearNetWorth] = netWorth;
    auto& balances = session.results.accountBalances[row];
    balances.fill(0);
    for (std::size_t p = 0; p < accounts.size(); ++p)
        balances[p] = accounts[p].workingAmount;
}

} // namespace velmora
