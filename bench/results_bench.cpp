// The report and print work on the largest run the program allows: the Accounts/Incoming/
// Outgoing report from full work files, cutting a long print file into pages, and drawing a
// full schedule page.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/text_format.h"
#include "platform/clock.h"
#include "platform/recording_canvas.h"
#include "platform/scripted_ui.h"
#include "results/page_drawing.h"
#include "results/report_pages.h"
#include "results/schedule_pages.h"
#include "session/session.h"

namespace {

using namespace velmora;

// Works in a fresh folder: the page files have fixed names.
class BenchFolder {
public:
    // mkdtemp fills in the XXXXXX of the pattern's buffer. The resulting name becomes both the
    // folder to remove and the new working folder.
    BenchFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-bench-XXXXXX");
        path_ = ::mkdtemp(pattern.data());
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    // The working folder is restored before removal, so the folder being deleted is never the
    // current one.
    ~BenchFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(path_);
    }

private:
    std::filesystem::path path_;
    std::filesystem::path previous_;
};

// Text mode "w" truncates any earlier file of that name.
void writeFile(const char* name, const std::string& text) {
    std::FILE* file = std::fopen(name, "w");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// 50 accounts with an amount in and out at each of 100 ages: 5000 lines a file.
void writeFullFlows() {
    // Only the in-file starts with the account count and the 50 names; the out-file holds rows
    // alone.
    std::string in = "50\n";
    for (int a = 0; a < 50; ++a)
        in += strprintf("Account %d\n", a + 1);
    std::string out;
    for (int age = 20; age < 120; ++age) {
        for (int a = 0; a < 50; ++a) {
            in += strprintf("%5.1f\tAccount %d\t%13.2f\n", static_cast<double>(age), a + 1,
                            age * 10.0);
            out += strprintf("%5.1f\tAccount %d\t%13.2f\n", static_cast<double>(age), a + 1,
                             age * 2.0);
        }
    }
    // Both files end with the same closing line after their rows.
    writeFile("infile.tmp", in + "Dooone\n");
    writeFile("outfile.tmp", out + "Dooone\n");
}

// Times the report pages built for printing over the two work files written above.
void BM_AccountsInOutPrintPages(benchmark::State& state) {
    BenchFolder folder;
    writeFullFlows();
    ScriptedUi ui;
    FixedClock clock;
    Session session(ui, clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(generateAccountsInOutPages(session, PageTarget::Print));
}
BENCHMARK(BM_AccountsInOutPrintPages)->Unit(benchmark::kMillisecond);

// 100 years of rows, each with its events and summary lines.
void writeLongPrintFile() {
    std::string text;
    // Event ages cycle through 20 + i % 80, that is 20 to 99.
    for (int i = 0; i < 150; ++i)
        text += strprintf(" %d.0 Event %d - Deposit $1,000.00/yr. after taxes to Savings\n",
                          20 + i % 80, i);
    text += "\n\n??\n";
    for (int age = 20; age < 120; ++age) {
        // Each year is a 184-dash line, its row, a 185-dash line, a heading and 20 lines. That
        // makes 24 lines a year, so 2400 for 100 years, and 2553 lines with the 153 before them.
        text += std::string(184, '-') + "\n";
        // The age is left-aligned in 5 characters, followed by seven money columns right-aligned
        // in 15 each.
        text += strprintf("%-5.1f\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s\t%15s\n",
                          static_cast<double>(age), "$1,234,567.00", "$0.00", "$12,345.00", "$0.00",
                          "$0.00", "$0.00", "$1,246,912.00");
        text += std::string(185, '-') + "\nFinancial Events:\n";
        for (int line = 0; line < 20; ++line)
            text += strprintf("  Line %d of the year's events and summary\n", line);
    }
    writeFile("ptmpsch.dat", text);
}

void BM_CutLongSchedule(benchmark::State& state) {
    BenchFolder folder;
    writeLongPrintFile();
    ScriptedUi ui;
    FixedClock clock;
    Session session(ui, clock);
    for (auto _ : state)
        benchmark::DoNotOptimize(buildSchedulePages(session, "ptmpsch.dat"));
}
BENCHMARK(BM_CutLongSchedule)->Unit(benchmark::kMillisecond);

void BM_DrawSchedulePage(benchmark::State& state) {
    BenchFolder folder;
    writeLongPrintFile();
    ScriptedUi ui;
    FixedClock clock;
    Session session(ui, clock);
    // Both switched on, so their drawing is part of the measured page.
    session.live.reportColorBanding = 1;
    session.live.reportBoxing = 1;
    PrintDocument document;
    // The page count returned by cutting the file becomes the document's last page.
    document.lastPage = buildSchedulePages(session, "ptmpsch.dat");
    const PageLayout layout = pageLayout(session, {5100, 6600}, 600, 600);
    for (auto _ : state) {
        RecordingCanvas canvas;
        // The same page, index 5, is drawn each iteration on a fresh recording canvas.
        benchmark::DoNotOptimize(drawDocumentPage(session, canvas, document, layout, 5));
    }
}
BENCHMARK(BM_DrawSchedulePage)->Unit(benchmark::kMicrosecond);

} // namespace
