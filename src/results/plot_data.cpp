/*
 * Reads the planner's plot files and curve files into memory and builds from them the choice of
 * charts a plotting viewer shows. Lines splits the text, and numbersOf, numberOf and countOf check
 * each line. readHead reads the opening lines both kinds of file share, after which readPlotFile
 * or readCurveFile reads the points. Every failure leaves a message, and atLine gives the line
 * number or, when the last line read had no line end, reports a cut-off file. plotFilePicture,
 * comparePicture and the curve pictures then turn what was read into GraphSeries through
 * graphSeries, compareSeries and curveSeries.
 */
#include "results/plot_data.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "common/file_io.h"
#include "common/text_format.h"

namespace velmora {

namespace {

// The text in lines without their line ends, counting them for the messages.
class Lines {
public:
    explicit Lines(std::string_view text) : text_(text) {}

    // Removes the "\n" and any trailing "\r", so Unix and Windows line ends read the same. Once
    // the text is used up it gives nothing, so a file ending in "\n" yields no extra empty line.
    // For example, "4\r\n7" gives "4", then "7" with cutOff true, then nothing.
    std::optional<std::string_view> next() {
        if (text_.empty())
            return std::nullopt;
        const std::size_t newline = text_.find('\n');
        cutOff_ = newline == std::string_view::npos;
        std::string_view line = text_.substr(0, newline);
        text_.remove_prefix(newline == std::string_view::npos ? text_.size() : newline + 1);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        ++number_;
        return line;
    }
    int number() const { return number_; }
    // Whether the last line read ended without its line end, as a cut-off file does.
    bool cutOff() const { return cutOff_; }

private:
    std::string_view text_;
    int number_ = 0;
    bool cutOff_ = false;
};

// The numbers of a line, separated by blanks; nothing when anything else stands in it or a
// number is not finite.
std::optional<std::vector<float>> numbersOf(std::string_view line) {
    // std::strtof needs a NUL-terminated string, which a string_view does not guarantee, so the
    // line is copied first.
    const std::string text(line);
    std::vector<float> numbers;
    const char* at = text.c_str();
    while (true) {
        while (*at == ' ' || *at == '\t')
            ++at;
        if (*at == '\0')
            return numbers;
        char* end = nullptr;
        const float value = std::strtof(at, &end);
        // A line is refused if no number starts at `at`, if the value is infinite or NaN (strtof
        // accepts "inf" and "nan"), or if anything but a blank follows the number, as in "12abc".
        // A blank or empty line gives an empty vector, not nothing.
        if (end == at || !std::isfinite(value) || (*end != '\0' && *end != ' ' && *end != '\t'))
            return std::nullopt;
        numbers.push_back(value);
        at = end;
    }
}

std::optional<float> numberOf(std::string_view line) {
    const auto numbers = numbersOf(line);
    // The line must hold exactly one number, so a blank line or "1 2" is refused.
    if (!numbers || numbers->size() != 1)
        return std::nullopt;
    return numbers->front();
}

// A whole number between `low` and `high`.
std::optional<int> countOf(std::string_view line, int low, int high) {
    // The bounds are compared as floats before the cast, and the cast drops any fraction, so "2.5"
    // with bounds 0 to 5 gives 2.
    const auto n = numberOf(line);
    if (!n || *n < static_cast<float>(low) || *n > static_cast<float>(high))
        return std::nullopt;
    return static_cast<int>(*n);
}

constexpr const char* kEndsEarly = "the file ends too early; it may have been cut off";

// What is wrong with the line just read; a broken last line is a file cut off in it.
std::string atLine(const Lines& lines, const std::string& what) {
    // A last line without its line end is reported as the file ending early rather than by its
    // number, because a broken line means the file was cut inside it.
    return lines.cutOff() ? kEndsEarly : strprintf("line %d: %s", lines.number(), what.c_str());
}

// This is a prefix match, so "Done." or "Done 3" also ends the data.
bool isDone(std::string_view line) {
    return line.starts_with("Done");
}

// The lines every one of these files begins with: the kind, three caption lines, the row
// count, the series count and names. False with the message in `error`.
struct Head {
    int kind = 0;
    std::array<std::string, 3> captions;
    float rows = 0;
    std::vector<std::string> names;
};

// The lines are read in this order: kind, three captions, row count, series count, series names.
// The kind may be any number here, and the caller checks it. Captions and names are kept as they
// are, even when empty. Only a missing first line gives "the file is empty"; a missing later line
// gives kEndsEarly.
bool readHead(Lines& lines, Head& head, int maxRows, int maxNames, std::string& error) {
    auto line = lines.next();
    if (!line) {
        error = "the file is empty";
        return false;
    }
    const auto kind = numberOf(*line);
    if (!kind) {
        error = atLine(lines, "a graph kind was expected; this is not a plot file");
        return false;
    }
    head.kind = static_cast<int>(*kind);
    for (std::string& caption : head.captions) {
        if (!(line = lines.next())) {
            error = kEndsEarly;
            return false;
        }
        caption = std::string(*line);
    }
    if (!(line = lines.next())) {
        error = kEndsEarly;
        return false;
    }
    const auto rows = numberOf(*line);
    if (!rows || *rows < 0 || *rows > static_cast<float>(maxRows)) {
        error = atLine(lines, strprintf("the row count must be a number from 0 to %d", maxRows));
        return false;
    }
    // The row count stays a float, which may have a fraction; readPlotFile rounds it up.
    head.rows = *rows;
    if (!(line = lines.next())) {
        error = kEndsEarly;
        return false;
    }
    const auto names = countOf(*line, 0, maxNames);
    if (!names) {
        error = atLine(lines,
                       strprintf("the series count must be a whole number from 0 to %d", maxNames));
        return false;
    }
    for (int i = 0; i < *names; ++i) {
        if (!(line = lines.next())) {
            error = kEndsEarly;
            return false;
        }
        head.names.emplace_back(*line);
    }
    return true;
}

// The per-series lines before a point's line, which the plot file fills with the accounts'
// balances; false with the message when one is not a number or the file ends.
bool readColumnLines(Lines& lines, std::size_t count, std::vector<float>& values, bool& done,
                     std::string& error) {
    // Clearing the values first keeps a row from carrying the previous point's balances. When
    // `count` is 0 nothing is read and `done` is left as it is, so the caller must look for "Done"
    // on the point line itself.
    values.clear();
    for (std::size_t i = 0; i < count; ++i) {
        const auto line = lines.next();
        if (!line) {
            error = kEndsEarly;
            return false;
        }
        // "Done" is accepted only in place of a point's first column line. Found later among the
        // column lines, it fails as "a number was expected".
        if (i == 0 && isDone(*line)) {
            done = true;
            return true;
        }
        const auto value = numberOf(*line);
        if (!value) {
            error = atLine(lines, "a number was expected");
            return false;
        }
        values.push_back(*value);
    }
    return true;
}

// Kinds from net worth to groups are accepted, except the pie. Any other kind falls back to net
// worth in readPlotFile.
bool knownKind(int kind) {
    return kind >= kGraphNetWorth && kind <= kGraphGroups && kind != kGraphPie;
}

} // namespace

// readHead caps the account names at kMaxAccounts and the rows at kMaxResultRows, which bounds the
// indexes used below. A file may end its points early with "Done" and skip the group section;
// otherwise the groups follow and a final "Done" is required.
PlotFileRead readPlotFile(std::string_view text) {
    PlotFileRead read;
    Lines lines(text);
    Head head;
    if (!readHead(lines, head, kMaxResultRows, kMaxAccounts, read.error))
        return read;

    auto plot = std::make_unique<PlotFile>();
    plot->kind = knownKind(head.kind) ? head.kind : kGraphNetWorth;
    RunResults& results = plot->results;
    results.plotFileLine = head.captions[0];
    results.plotDateLine = head.captions[1];
    results.plotTimeLine = head.captions[2];
    const std::size_t accounts = head.names.size();
    results.accountCount = static_cast<int>(accounts);
    for (std::size_t a = 0; a < accounts; ++a)
        setBufferText(results.resultAccountNames[a], head.names[a]);

    // The row count is where the run meant to stop; "Done" may come first.
    const int rows = static_cast<int>(std::ceil(head.rows));
    bool done = false;
    std::vector<float> balances;
    for (int row = 0; row < rows && !done; ++row) {
        if (!readColumnLines(lines, accounts, balances, done, read.error))
            return read;
        if (done)
            break;
        const auto line = lines.next();
        if (!line) {
            read.error = kEndsEarly;
            return read;
        }
        // With no accounts there are no column lines, so "Done" can appear only here.
        if (accounts == 0 && isDone(*line)) {
            done = true;
            break;
        }
        const auto values = numbersOf(*line);
        if (!values || values->size() != kYearRecordFields) {
            read.error =
                atLine(lines, strprintf("a row of %d numbers was expected", kYearRecordFields));
            return read;
        }
        const auto r = static_cast<std::size_t>(row);
        // `row` is below ceil(rows), which readHead bounded by kMaxResultRows, and the vector has
        // exactly kYearRecordFields values.
        std::copy(values->begin(), values->end(), results.yearRecords[r].begin());
        std::copy(balances.begin(), balances.end(), results.accountBalances[r].begin());
        results.yearCount = row + 1;
    }
    // An early "Done" means there is no group section: the scenario keeps its defaults and the
    // plot is still returned.
    if (done) {
        read.plot = std::move(plot);
        return read;
    }

    // The groups: their names, then each account's group.
    Scenario& scenario = plot->scenario;
    // One name line is read for each entry of groupNames, however many entries there are.
    for (Chars<21>& name : scenario.groups.groupNames) {
        const auto line = lines.next();
        if (!line) {
            read.error = kEndsEarly;
            return read;
        }
        setBufferText(name, *line);
    }
    // The count is set so that graphSeries sees the same number of accounts in the scenario as in
    // the results.
    scenario.accounts.accountCount = static_cast<std::int16_t>(accounts);
    for (std::size_t a = 0; a < accounts; ++a) {
        const auto line = lines.next();
        if (!line) {
            read.error = kEndsEarly;
            return read;
        }
        const auto group = countOf(*line, 0, kGroupCount - 1);
        if (!group) {
            read.error = atLine(
                lines, strprintf("a group number from 0 to %d was expected", kGroupCount - 1));
            return read;
        }
        scenario.accounts.accounts[a].groupIndex = static_cast<std::int16_t>(*group);
    }
    // After all rows and groups have been read, the file must end with a line starting "Done". A
    // missing line counts as a cut-off file.
    const auto last = lines.next();
    if (!last || !isDone(*last)) {
        read.error = last ? atLine(lines, "\"Done\" was expected") : kEndsEarly;
        return read;
    }
    read.plot = std::move(plot);
    return read;
}

// Points run until "Done" rather than up to the row count. Each point has one column line per
// curve, which is read and dropped, and then a line holding x followed by one value per curve.
// `ok` becomes true only once "Done" has been read.
CurveFileRead readCurveFile(std::string_view text) {
    CurveFileRead read;
    Lines lines(text);
    Head head;
    // The row count is only a guide (the refinance file counts months and plots every
    // fourth); the points end at "Done".
    constexpr int kMaxCurves = 10;
    if (!readHead(lines, head, 12 * kMaxCurvePoints, kMaxCurves, read.error))
        return read;
    CurveFile& curves = read.curves;
    curves.names = head.names;
    curves.values.resize(head.names.size());
    std::vector<float> unused;
    while (true) {
        bool done = false;
        if (!readColumnLines(lines, head.names.size(), unused, done, read.error))
            return read;
        if (done)
            break;
        const auto line = lines.next();
        if (!line) {
            read.error = kEndsEarly;
            return read;
        }
        if (head.names.empty() && isDone(*line))
            break;
        const auto values = numbersOf(*line);
        if (!values || values->size() != head.names.size() + 1) {
            read.error = atLine(
                lines, strprintf("a point of %zu numbers was expected", head.names.size() + 1));
            return read;
        }
        // The check comes before the push, so exactly kMaxCurvePoints points are accepted and the
        // next one is refused. This message carries no line number.
        if (curves.xs.size() == kMaxCurvePoints) {
            read.error = strprintf("more than %d points", kMaxCurvePoints);
            return read;
        }
        curves.xs.push_back(values->front());
        for (std::size_t c = 0; c < head.names.size(); ++c)
            curves.values[c].push_back((*values)[c + 1]);
    }
    read.ok = true;
    return read;
}

GraphSeries curveSeries(const CurveFile& curves) {
    GraphSeries series;
    // No curve is a total of the others: the axis must hold every one of them.
    series.kind = kGraphAccounts;
    // One row per point, with the point's x in place of the age.
    series.rowCount = static_cast<int>(curves.xs.size());
    series.ages = curves.xs;
    series.names = curves.names;
    series.values = curves.values;
    return series;
}

// Each file's series is built with graphSeries. The first file's ages are cut to whole numbers,
// and each one is looked up as the first row with the same whole age in every file. Ages missing
// from any file are dropped. For example, ages 60, 61, 62 against 61, 62, 63 give ages 61 and 62,
// rows {1,2} in the first file and {0,1} in the second. A file whose series count does not reach
// seriesIndex contributes zeros.
GraphSeries compareSeries(std::span<const NamedPlot> plots, GraphKind kind, int seriesIndex) {
    GraphSeries compared;
    // The axis must hold every file's line, none being the total of the others; the flows'
    // graphs still leave out their last age.
    compared.kind = drawsLastAge(kind) ? kGraphAccounts : kGraphIncomingOutgoing;
    std::vector<GraphSeries> each;
    for (const NamedPlot& p : plots)
        each.push_back(graphSeries(p.plot->results, p.plot->scenario, kind));
    // With no plots, the result has no rows or names and only its kind set.
    if (each.empty())
        return compared;
    // The whole ages of the first file's rows that every file has a row for.
    std::vector<std::vector<int>> rowsOf(each.size());
    for (std::size_t r = 0; r < each.front().ages.size(); ++r) {
        const int age = static_cast<int>(each.front().ages[r]);
        std::vector<int> found;
        for (const GraphSeries& s : each) {
            const auto at = std::find_if(s.ages.begin(), s.ages.end(),
                                         [age](float a) { return static_cast<int>(a) == age; });
            // The search stops at the first file lacking the age, leaving `found` short so the row
            // is skipped.
            if (at == s.ages.end())
                break;
            found.push_back(static_cast<int>(at - s.ages.begin()));
        }
        if (found.size() != each.size())
            continue;
        compared.ages.push_back(static_cast<float>(age));
        for (std::size_t f = 0; f < each.size(); ++f)
            rowsOf[f].push_back(found[f]);
    }
    compared.rowCount = static_cast<int>(compared.ages.size());
    for (std::size_t f = 0; f < each.size(); ++f) {
        compared.names.push_back(plots[f].name);
        std::vector<float>& values = compared.values.emplace_back();
        const GraphSeries& s = each[f];
        const bool has = seriesIndex >= 0 && seriesIndex < s.seriesCount();
        for (int row : rowsOf[f])
            values.push_back(
                has ? s.values[static_cast<std::size_t>(seriesIndex)][static_cast<std::size_t>(row)]
                    : 0.0f);
    }
    return compared;
}

// The message names the path, so callers need not add it.
std::optional<std::string> readDataFile(const std::string& path, std::string& error) {
    const auto bytes = readFileBytes(path);
    if (!bytes) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

namespace {

// The name part of a path, for a legend.
std::string fileNameOf(const std::string& path) {
    // The path is split only at '/'. A path without one is returned whole.
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

struct KindChoice {
    GraphKind kind;
    const char* key;
    const char* name;
};
// These are the four fixed charts, in chooser order. The key is the command-line name and the name
// is the chooser label.
constexpr KindChoice kPlotKinds[] = {
    {kGraphNetWorth, "networth", "Net Worth"},
    {kGraphIncomingOutgoing, "incoming-outgoing", "Incoming / Outgoing"},
    {kGraphIncoming, "incoming", "Incoming"},
    {kGraphOutgoing, "outgoing", "Outgoing"}};
constexpr int kAccountsPerGraph = 10;

// Builds a one-chart picture whose captions are the analysis name, the x caption and an empty
// third line.
std::optional<ViewerPicture> curvePicture(std::string_view text, std::string& error,
                                          const char* key, const char* name, const char* xCaption) {
    CurveFileRead read = readCurveFile(text);
    if (!read.ok) {
        error = read.error;
        return std::nullopt;
    }
    ViewerPicture picture;
    picture.captions = {name, xCaption, ""};
    picture.charts.push_back({key, name, curveSeries(read.curves), ""});
    return picture;
}

} // namespace

// The charts come in this order: the four fixed kinds, the accounts in groups of ten, then the
// groups chart when it has any series. `chosen` points at the chart matching the file's kind and
// otherwise stays 0, which is also what an accounts-kind file with no accounts gets. For example,
// 23 accounts give "accounts" with "Accounts 1-10", "accounts-11" with "Accounts 11-20", and
// "accounts-21" with "Accounts 21-23". Exactly 10 accounts give a single "Accounts".
std::optional<ViewerPicture> plotFilePicture(std::string_view text, std::string& error) {
    const PlotFileRead read = readPlotFile(text);
    if (!read.plot) {
        error = read.error;
        return std::nullopt;
    }
    const PlotFile& plot = *read.plot;
    ViewerPicture picture;
    picture.captions = {plot.results.plotFileLine, plot.results.plotDateLine,
                        plot.results.plotTimeLine};
    for (const KindChoice& k : kPlotKinds) {
        if (k.kind == plot.kind)
            picture.chosen = static_cast<int>(picture.charts.size());
        picture.charts.push_back(
            {k.key, k.name, graphSeries(plot.results, plot.scenario, k.kind), ""});
    }
    const int accounts = plot.results.accountCount;
    for (int first = 0; first < accounts; first += kAccountsPerGraph) {
        if (plot.kind == kGraphAccounts && first == 0)
            picture.chosen = static_cast<int>(picture.charts.size());
        const int end = std::min(first + kAccountsPerGraph, accounts);
        const bool all = first == 0 && end == accounts;
        picture.charts.push_back(
            {first == 0 ? "accounts" : strprintf("accounts-%d", first + 1),
             all ? "Accounts" : strprintf("Accounts %d-%d", first + 1, end),
             graphSeries(plot.results, plot.scenario, kGraphAccounts, first, end), ""});
    }
    GraphSeries groups = graphSeries(plot.results, plot.scenario, kGraphGroups);
    // The groups chart is left out when graphSeries yields no group series.
    if (groups.seriesCount() > 0) {
        if (plot.kind == kGraphGroups)
            picture.chosen = static_cast<int>(picture.charts.size());
        picture.charts.push_back({"groups", "Groups", std::move(groups), ""});
    }
    return picture;
}

// The first file that fails to load ends the whole comparison, with its path in the message.
// `plots` owns the files, and `named` points into them, so both must live until the series are
// built.
std::optional<ViewerPicture> comparePicture(std::span<const std::string> paths,
                                            std::string& error) {
    std::vector<std::unique_ptr<PlotFile>> plots;
    std::vector<NamedPlot> named;
    for (const std::string& path : paths) {
        const std::optional<std::string> text = readDataFile(path, error);
        if (!text)
            return std::nullopt;
        PlotFileRead read = readPlotFile(*text);
        if (!read.plot) {
            error = path + ": " + read.error;
            return std::nullopt;
        }
        plots.push_back(std::move(read.plot));
        named.push_back({fileNameOf(path), plots.back().get()});
    }
    ViewerPicture picture;
    picture.captions = {"Compare Scenarios", "", ""};
    // The number of charts and their names come from the first file's net worth series, limited to
    // the six keys.
    const GraphSeries first =
        graphSeries(plots.front()->results, plots.front()->scenario, kGraphNetWorth);
    static constexpr const char* kKeys[] = {"networth",   "investment", "taxfree",
                                            "retirement", "assets",     "equity"};
    for (int i = 0; i < first.seriesCount() && i < static_cast<int>(std::size(kKeys)); ++i) {
        GraphSeries compared = compareSeries(named, kGraphNetWorth, i);
        // Only the first chart checks for shared ages, and only with more than one file. A single
        // file always shares its own ages.
        if (i == 0 && compared.rowCount == 0 && named.size() > 1) {
            error = "the files have no age in common to compare";
            return std::nullopt;
        }
        const std::string& name = first.names[static_cast<std::size_t>(i)];
        // The series name also serves as the caption in place of the picture's second caption
        // line.
        picture.charts.push_back({kKeys[i], name, std::move(compared), name});
    }
    return picture;
}

std::optional<ViewerPicture> refinancePicture(std::string_view text, std::string& error) {
    return curvePicture(text, error, "refinance", "Refinance Analysis",
                        "Net worth by months since refinancing");
}

std::optional<ViewerPicture> tradeOffPicture(std::string_view text, std::string& error) {
    return curvePicture(text, error, "tradeoff", "Trade-Off Analysis",
                        "End amount of each option by periods");
}

} // namespace velmora
