// The report and print subcommands: a report's rows as the report dialog lists them, and
// the report or the results schedule printed to a PDF file.

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QGuiApplication>

#include "cli/cli_context.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "platform/recording_canvas.h"
#include "qt/pdf_printer.h"
#include "results/print_job.h"
#include "results/report_page_writer.h"
#include "results/report_pages.h"
#include "results/report_view.h"

namespace velmora::cli {

namespace {

// The report names of the command line and the menu commands that make them.
const std::map<std::string, int>& reportCommands() {
    // The numbers are passed unchanged to prepareReport. Because the map is ordered by key,
    // addReportCommands gets an alphabetical list of accepted kinds.
    static const std::map<std::string, int> commands = {
        {"networth", 891}, {"incoming", 892},        {"outgoing", 893},        {"accounts", 894},
        {"groups", 895},   {"incoming-events", 897}, {"outgoing-events", 898}, {"accounts-io", 899},
    };
    return commands;
}

// A drawing option the command line turns on or off; left alone, the scenario's own holds.
struct Switch {
    // --name sets on and --no-name sets off; addSwitch makes the two flags exclude each other, so
    // at most one is true.
    bool on = false;
    bool off = false;
    // With neither flag given, stored keeps the scenario's value; on writes 1 and off writes 0.
    void apply(std::int32_t& stored) const {
        if (on)
            stored = 1;
        else if (off)
            stored = 0;
    }
};

struct LookOptions {
    Switch banding;
    Switch boxing;
    Switch columns;
};

void addSwitch(CLI::App* command, const std::string& name, Switch& value, const std::string& what) {
    CLI::Option* on = command->add_flag("--" + name, value.on, what);
    CLI::Option* off = command->add_flag("--no-" + name, value.off, "Do not: " + what);
    on->excludes(off);
}

// Column rules belong to the reports only: the printed schedule has none to offer.
void addLookOptions(CLI::App* command, LookOptions& look, bool columns) {
    addSwitch(command, "banding", look.banding,
              "Fill every other row with the band colour (default: as the scenario says)");
    addSwitch(command, "boxing", look.boxing,
              "Draw boxes around the rows (default: as the scenario says)");
    // For print this switch is never registered, so both sides stay false and applyLook leaves
    // reportUseColumns as loaded.
    if (columns)
        addSwitch(command, "columns", look.columns,
                  "Rule the report's columns (default: as the scenario says)");
}

void applyLook(Session& session, const LookOptions& look) {
    look.banding.apply(session.live.reportColorBanding);
    look.boxing.apply(session.live.reportBoxing);
    look.columns.apply(session.live.reportUseColumns);
}

// Only spaces are trimmed, not tabs. "  65.0 " gives "65.0", and a field of nothing but spaces
// gives an empty string.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Rows of cells as a text table: the first column left-aligned, the others right-aligned,
// two blanks apart.
void printTable(const std::vector<std::vector<std::string>>& table) {
    // Rows may differ in length: widths grows to fit the longest row, and each column takes the
    // size of its widest cell.
    std::vector<std::size_t> widths;
    for (const auto& row : table) {
        if (widths.size() < row.size())
            widths.resize(row.size());
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    for (const auto& row : table) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) {
            const int width = static_cast<int>(widths[c]);
            // Example: with widths 3 and 7, the row Age, 1200 becomes "Age", then two blanks, then
            // "   1200".
            line += c == 0 ? strprintf("%-*s", width, row[c].c_str())
                           : strprintf("  %*s", width, row[c].c_str());
        }
        // A one-cell row is padded to the first column's width, so trailing blanks are stripped to
        // keep lines from ending in spaces.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        std::printf("%s\n", line.c_str());
    }
}

// The report dialog's list.
void printTable(const ReportView& view) {
    std::vector<std::vector<std::string>> table;
    std::vector<std::string> titles;
    for (const ReportColumn& column : view.columns)
        titles.push_back(column.title);
    table.push_back(titles);
    // Fields are trimmed before alignment so that column widths reflect their text, not any
    // padding they carry.
    for (const std::vector<std::string>& row : view.rows) {
        std::vector<std::string> cells;
        for (const std::string& field : row)
            cells.push_back(trimmed(field));
        table.push_back(cells);
    }
    printTable(table);
}

// The selected-age detail's two print pages, by account kind and by Group, each as a table
// after an empty line.
bool printDetailPages(int pages) {
    // Pages are read from files named rpage1, rpage2 and so on in the working directory. A missing
    // file fails the listing, although earlier pages have already been printed.
    for (int page = 1; page <= pages; ++page) {
        std::ifstream in(strprintf("rpage%d", page));
        if (!in)
            return false;
        std::vector<std::vector<std::string>> table;
        // Reading a page stops at its terminator line or at end of file. Lines beginning with five
        // dashes are rules and are skipped.
        for (std::string line; std::getline(in, line) && !isPageTerminator(line);) {
            if (line.starts_with("-----"))
                continue;
            std::vector<std::string> cells;
            std::size_t start = 0;
            // Cells are split on tabs. The text after the last tab, or the whole line if it has no
            // tab, becomes the final cell.
            for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos;
                 start = tab + 1)
                cells.push_back(trimmed(line.substr(start, tab - start)));
            cells.push_back(trimmed(line.substr(start)));
            table.push_back(cells);
        }
        if (page > 1)
            std::printf("\n");
        printTable(table);
    }
    return true;
}

// "65-I", "65.0-O": an age of the Accounts/Incoming/Outgoing report and its direction.
bool isSelectedAgeText(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
        ++at;
    // One to three digits must come before any point, so "1234-I" and "-I" are refused.
    if (at == 0 || at > 3)
        return false;
    // The point may be followed by no digits, so "65.-O" passes.
    if (at < text.size() && text[at] == '.') {
        ++at;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])))
            ++at;
    }
    return text.size() == at + 2 && text[at] == '-' && (text[at + 1] == 'I' || text[at + 1] == 'O');
}

struct ReportOptions {
    std::string kind;
    std::string in;
    std::string pdf;
    std::string selectedAge;
    LookOptions look;
};

int selectedAgeCommand(Session& session, const ReportOptions& options) {
    if (options.pdf.empty()) {
        // Without --pdf the detail is generated as page files and then listed as text; a result
        // below one page counts as a failure.
        const int pages = generateSelectedAgePages(session, selectedAgeOf(options.selectedAge));
        if (pages < 1 || !printDetailPages(pages))
            return fail("the detail of age " + options.selectedAge + " has no pages");
        return kExitOk;
    }
    // Qt is started only on the PDF paths; the text listings run without it.
    const std::unique_ptr<QGuiApplication> qt = startQt();
    qt::QtPdfPrinter printer(options.pdf);
    if (!printSelectedAge(session, printer, options.selectedAge))
        return fail("cannot print the detail of age " + options.selectedAge + " to " + options.pdf);
    return kExitOk;
}

int reportCommand(CliContext& context, const ReportOptions& options) {
    if (!options.pdf.empty()) {
        if (const int code = checkOutput(options.pdf, {options.in}); code != kExitOk)
            return code;
    }
    if (!loadScenario(context, options.in))
        return kExitFailure;
    Session& session = context.session();
    syncInitialValues(session.scenario);
    // A completed run returns 1. Mode 0 is the same mode the run command uses for its printed
    // schedule.
    if (RunScenario(session, 0) != 1)
        return fail("the scenario was not run");
    // The look is applied after the run and before prepareReport.
    applyLook(session, options.look);
    // at() cannot miss here, because the parser accepted only keys of this map.
    if (!prepareReport(session, session.results, reportCommands().at(options.kind)))
        return fail("the report has no pages");
    // A selected age bypasses both the dialog listing and the whole-report PDF.
    if (!options.selectedAge.empty())
        return selectedAgeCommand(session, options);
    if (options.pdf.empty()) {
        RecordingCanvas measure;
        ReportView view;
        // The view is laid out against a RecordingCanvas at the width passed here. A false return
        // gives a plain failure exit with no message from this function.
        if (!loadReportView(session, measure, 580, view))
            return kExitFailure;
        printTable(view);
        return kExitOk;
    }
    const std::unique_ptr<QGuiApplication> qt = startQt();
    qt::QtPdfPrinter printer(options.pdf);
    if (!printReportPages(session, printer, session.results))
        return fail("cannot print the report to " + options.pdf + ": " +
                    writeFailureCause(options.pdf));
    return kExitOk;
}

struct PrintOptions {
    std::string in;
    std::string out;
    bool detailed = false;
    bool accounts = false;
    LookOptions look;
};

int printCommand(CliContext& context, const PrintOptions& options) {
    // The output path is required for print, so it is always checked before loading.
    if (const int code = checkOutput(options.out, {options.in}); code != kExitOk)
        return code;
    if (!loadScenario(context, options.in))
        return kExitFailure;
    Session& session = context.session();
    syncInitialValues(session.scenario);
    // These are the same session flags that run sets from its own --detailed and --accounts.
    session.showDetailedResults = options.detailed;
    session.showAccounts = options.accounts;
    applyLook(session, options.look);
    const std::unique_ptr<QGuiApplication> qt = startQt();
    qt::QtPdfPrinter printer(options.out);
    if (!printResults(session, printer))
        return fail("cannot print the schedule to " + options.out + ": " +
                    writeFailureCause(options.out));
    return kExitOk;
}

} // namespace

void addReportCommands(CLI::App& app, CliContext& context) {
    auto report = std::make_shared<ReportOptions>();
    CLI::App* reportApp = app.add_subcommand(
        "report", "List a report's rows as the report dialog does, or print it to PDF");
    std::vector<std::string> kinds;
    for (const auto& [name, command] : reportCommands())
        kinds.push_back(name);
    reportApp->add_option("kind", report->kind, "The report")
        ->required()
        ->check(CLI::IsMember(kinds));
    reportApp->add_option("scenario", report->in, "The scenario file (.ret)")->required();
    reportApp->add_option("--pdf", report->pdf, "Print the report to FILE")->option_text("FILE");
    reportApp
        ->add_option("--selected-age", report->selectedAge,
                     "accounts-io: the detail of one age, by account kind and by Group, as "
                     "Print Selected Age does; AGE as the report lists it (65.0-I incoming, "
                     "65.0-O outgoing)")
        ->option_text("AGE")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // CLI11 treats an empty string as a pass and any other text as the error message.
                return isSelectedAgeText(text) ? std::string() : "AGE must be like 65.0-I or 65-O";
            },
            "AGE", "selected age"));
    addLookOptions(reportApp, report->look, true);
    context.onRun(reportApp, [&context, report] {
        // This check spans two options, so it runs when the command runs rather than as a
        // validator. fail's return is dropped so that the exit code marks a usage error.
        if (!report->selectedAge.empty() && report->kind != "accounts-io") {
            fail("--selected-age belongs to the accounts-io report");
            return kExitUsage;
        }
        return reportCommand(context, *report);
    });

    auto print = std::make_shared<PrintOptions>();
    CLI::App* printApp =
        app.add_subcommand("print", "Print the results schedule to PDF, as Print Results does");
    printApp->add_option("scenario", print->in, "The scenario file (.ret)")->required();
    printApp->add_option("-o,--output", print->out, "The PDF file to write")->required();
    printApp->add_flag("--detailed", print->detailed, "Show detailed results");
    printApp->add_flag("--accounts", print->accounts, "Show accounts");
    addLookOptions(printApp, print->look, false);
    context.onRun(printApp, [&context, print] { return printCommand(context, *print); });
}

} // namespace velmora::cli
