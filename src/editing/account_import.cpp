/*
 * Imports account balances from a tab- or comma-delimited balance report in two stages. Conversion
 * reads the report with ImportLineReader, drops short lines and lines with heading or total
 * markers, and writes each kept line as name TAB cleaned amount to a fixed intermediate file,
 * recording each kept line's report line number for the notes. updateAccountsFromFile reads that
 * file twice, first to count name matches and ask to continue, then to set matched balances and
 * offer unknown names to Account Information. createAccountsFromFile resets the scenario and adds
 * every line as a new account. Every skipped line is counted and noted in the optional
 * ImportReport, which importSummaryText turns into one line of text.
 */
#include "editing/account_import.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <vector>

#include "common/line_sink.h"
#include "common/name_text.h"
#include "common/text_format.h"
#include "editing/account_dialog.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"
#include "session/session.h"

namespace velmora {

namespace {

// A line shorter than this never passes a filter, and markerIn stops its search 7 characters
// before the line's end.
constexpr std::size_t kShortestLine = 7;
// Conversion cuts longer names to this length, so intermediate lines and later notes carry at most
// 28 characters of name.
constexpr std::size_t kLongestImportName = 28;

constexpr std::array<std::string_view, 6> kConverterMarkers = {"LIABILI", "Liabili", "Net Wor",
                                                               "Balance", "Total",   "TOTAL"};
// The update pass filters each intermediate line again with this set, and a converted line can
// fail by length alone: the report line "AB,12.." becomes the intermediate "AB\t12", only 5
// characters.
constexpr std::array<std::string_view, 4> kUpdateMarkers = {"LIABILI", "Balance", "Total", "TOTAL"};
// Creation filters intermediate lines with this set, which lacks "Total" and "Liabili".
constexpr std::array<std::string_view, 3> kCreateMarkers = {"LIABILI", "Balance", "TOTAL"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Lines of at most kImportLineLimit characters, each ending at the first CR, LF or NUL; the
// rest of a longer line is read and dropped. Reading stops past kImportFileLimit bytes.
class ImportLineReader {
public:
    // The reader does not close the file; each caller closes it after its loop.
    explicit ImportLineReader(std::FILE* file) : file_(file) {}

    // False at the end of the file, on a read error or past the limit.
    bool next(std::string& line) {
        line.clear();
        int c = get();
        // Only an end of file before the first character ends the reading; a last line without a
        // newline is still returned.
        if (c == EOF)
            return false;
        bool ended = false;
        while (c != EOF && c != '\n') {
            // After a CR or NUL the rest of the line up to LF is consumed but not kept, so CR LF
            // endings leave no CR in the line.
            if (c == '\r' || c == '\0')
                ended = true;
            if (!ended && line.size() < kImportLineLimit)
                line.push_back(static_cast<char>(c));
            c = get();
        }
        // A line interrupted by the size limit is not returned, even though characters were read
        // for it.
        return !tooLarge_;
    }
    bool tooLarge() const { return tooLarge_; }
    // convertFile checks this after the loop to tell a read error from a normal end of file.
    bool failed() const { return std::ferror(file_) != 0; }

private:
    int get() {
        // Once the limit is hit, every later call reports EOF without reading, so reading cannot
        // resume.
        if (tooLarge_)
            return EOF;
        const int c = std::fgetc(file_);
        // Only characters actually read are counted; the byte that pushes the count past
        // kImportFileLimit is itself dropped.
        if (c != EOF && ++bytes_ > kImportFileLimit) {
            tooLarge_ = true;
            return EOF;
        }
        return c;
    }

    std::FILE* file_;
    std::size_t bytes_ = 0;
    bool tooLarge_ = false;
};

// The marker that skips the line, looked for at the positions 0 .. length - 7 only; empty
// when there is none.
template <std::size_t N>
std::string_view markerIn(std::string_view line, const std::array<std::string_view, N>& markers) {
    // Every marker is tried at each position in turn, so the marker returned is the one that
    // starts earliest.
    for (std::size_t i = 0; i + kShortestLine <= line.size(); ++i) {
        for (std::string_view marker : markers) {
            // substr stops at the line's end, so a marker that would run past it compares against
            // a shorter string and cannot match.
            if (line.substr(i, marker.size()) == marker)
                return marker;
        }
    }
    return {};
}

// A line passes when it has at least 7 characters and holds no marker of the given set.
template <std::size_t N>
bool passesFilter(std::string_view line, const std::array<std::string_view, N>& markers) {
    return line.size() >= kShortestLine && markerIn(line, markers).empty();
}

// Why the filter skips a line.
template <std::size_t N>
std::string filterReason(std::string_view line, const std::array<std::string_view, N>& markers) {
    // The length test comes first, so a short line that also holds a marker is reported as short.
    if (line.size() < kShortestLine)
        return "skipped, shorter than 7 characters";
    return "skipped, heading or total marker \"" + std::string(markerIn(line, markers)) + "\"";
}

// A skipped line, counted and noted as "line N: [name: ]reason".
void skipLine(ImportReport* report, int line, std::string_view name, const std::string& reason) {
    // With no report nothing is counted or noted; with a report but no notes sink, only the count
    // grows.
    if (report == nullptr)
        return;
    ++report->skipped;
    if (report->notes == nullptr)
        return;
    // A line number of 0 or less (unknown, see sourceLine) drops the prefix, e.g. "Savings:
    // skipped, no amount".
    std::string text = line > 0 ? strprintf("line %d: ", line) : std::string();
    if (!name.empty())
        text += std::string(name) + ": ";
    report->notes->line(text + reason);
}

// Each call overwrites the text, so only the last failure set is kept.
void setFailure(ImportReport* report, std::string text) {
    if (report != nullptr)
        report->failure = std::move(text);
}

// `shortest` is the least length of a cleaned amount: 2 in conversion and update, 3 in creation.
std::string amountReason(const std::string& amount, std::size_t shortest) {
    if (amount.empty())
        return "skipped, no amount";
    return strprintf("skipped, amount \"%s\" shorter than %zu characters", amount.c_str(),
                     shortest);
}

// The amount of a converter line: the quoted last field, or the text after the last
// separator.
std::string amountField(std::string_view line, char separator) {
    // Scans back from the end until a quote, a period, a comma or, in the tab form only, a TAB;
    // the last field counts as quoted only when a quote is reached first.
    std::size_t k = line.size();
    bool quoted = false;
    while (k > 0) {
        const char c = line[k - 1];
        if (c == '"') {
            quoted = true;
            break;
        }
        if (c == '.' || c == ',' || (separator == '\t' && c == '\t'))
            break;
        --k;
    }
    // For Checking,"5,027.98" the scan stops at the closing quote, the loop below finds the
    // opening one and returns 5,027.98" with the closing quote still attached, which
    // cleanAmountText later trims.
    if (quoted) {
        // Back from the closing quote to the field's opening quote.
        for (std::size_t j = k - 1; j > 0; --j) {
            const char c = line[j - 1];
            if (c == '"')
                return std::string(line.substr(j));
            if (separator == '\t' && c == '\t')
                break;
        }
        // When no opening quote is found before the line's start, or before a TAB in the tab form,
        // the amount is empty.
        return {};
    }
    // Unquoted: Savings,1234.50 stops at the period, and the amount is everything after the last
    // separator, 1234.50.
    const std::size_t last = line.rfind(separator);
    return last == std::string_view::npos ? std::string() : std::string(line.substr(last + 1));
}

// The balance file, open for reading; null (with the diagnostic note and the reason) when
// it cannot be read or is a folder.
std::FILE* openBalanceFile(const std::string& path, ImportReport* report) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        // errno is saved before fprintf, which may change it.
        const int error = errno;
        std::fprintf(stderr, "Cannot open %s.\n", path.c_str());
        setFailure(report, path + " cannot be read: " + std::strerror(error));
        return nullptr;
    }
    struct stat st {};
    // fopen can succeed on a folder, so it is checked here, giving a clearer reason than a later
    // read error would.
    if (::fstat(::fileno(in), &st) == 0 && S_ISDIR(st.st_mode)) {
        std::fclose(in);
        std::fprintf(stderr, "Cannot open %s.\n", path.c_str());
        setFailure(report, path + " is a folder, not a balance report");
        return nullptr;
    }
    return in;
}

// Writes the intermediate file; `sourceLines` receives the balance file's line number of
// each line written.
bool convertFile(const std::string& path, char separator, const char* intermediate,
                 ImportReport* report, std::vector<int>& sourceLines) {
    std::FILE* in = openBalanceFile(path, report);
    if (in == nullptr)
        return false;
    // The intermediate file has a fixed path, and "wb" empties any earlier contents.
    std::FILE* out = std::fopen(intermediate, "wb");
    if (out == nullptr) {
        const int error = errno;
        std::fprintf(stderr, "Cannot open %s\n", intermediate);
        setFailure(report, strprintf("the working folder cannot be written (%s: %s)", intermediate,
                                     std::strerror(error)));
        std::fclose(in);
        return false;
    }
    const char* noSeparator = separator == '\t' ? "skipped, no TAB between name and amount"
                                                : "skipped, no comma between name and amount";
    ImportLineReader reader(in);
    std::string line;
    int number = 0;
    while (reader.next(line)) {
        ++number;
        if (!passesFilter(line, kConverterMarkers)) {
            skipLine(report, number, {}, filterReason(line, kConverterMarkers));
            continue;
        }
        // The amount is taken from the line's end and the name from its start up to the first
        // separator, so in the comma form a name cannot hold a comma.
        std::string amount = amountField(line, separator);
        const std::size_t first = line.find(separator);
        if (first == std::string::npos) {
            skipLine(report, number, {}, noSeparator);
            continue;
        }
        std::string name = line.substr(0, first);
        if (name.size() < 2) {
            skipLine(report, number, name, "skipped, name shorter than 2 characters");
            continue;
        }
        // The cut comes after the length check and before the later notes, so those notes show the
        // shortened name.
        if (name.size() > kLongestImportName)
            name.resize(kLongestImportName);
        // "$5,027.98" becomes "5027.98" and "(1,200.00)" becomes "-1200.00".
        cleanAmountText(amount);
        if (amount.size() < 2) {
            skipLine(report, number, name, amountReason(amount, 2));
            continue;
        }
        // sourceLines grows in step with the written lines, so its k-th entry is the report line
        // of the k-th intermediate line.
        std::fprintf(out, "%s\t%s\n", name.c_str(), amount.c_str());
        sourceLines.push_back(number);
    }
    // linesRead counts every line the reader returned, kept or skipped, up to the point where
    // reading stopped.
    if (report != nullptr)
        report->linesRead = number;
    bool ok = true;
    // A size overrun is reported in place of a read error when both happened.
    if (reader.tooLarge()) {
        setFailure(report, strprintf("%s is larger than any balance report can be (%zu bytes at "
                                     "most)",
                                     path.c_str(), kImportFileLimit));
        ok = false;
    } else if (reader.failed()) {
        setFailure(report, path + " cannot be read: " + std::strerror(errno));
        ok = false;
    }
    std::fclose(in);
    // Closing the output flushes buffered writes, so a write failure can first show up here.
    if (std::fclose(out) != 0) {
        setFailure(report, strprintf("the working folder cannot be written (%s: %s)", intermediate,
                                     std::strerror(errno)));
        ok = false;
    }
    // Half an intermediate file is of no use to anyone.
    if (!ok)
        std::remove(intermediate);
    return ok;
}

// Name and amount of an intermediate line, split at its last TAB.
void splitIntermediateLine(std::string_view line, std::string& name, std::string& amount) {
    // Splitting at the last TAB keeps any TAB inside a comma-form name in the name, since a
    // cleaned amount never holds one.
    const std::size_t tab = line.rfind('\t');
    if (tab == std::string_view::npos) {
        name = std::string(line);
        amount.clear();
    } else {
        name = std::string(line.substr(0, tab));
        amount = std::string(line.substr(tab + 1));
    }
}

// The amount as "%f" reads it; the target is left alone when no number is there.
void scanAmount(const std::string& text, float& target) {
    // Only a leading number is taken, and "--5" reads nothing; an update whose amount cannot be
    // read keeps the old balance, while fillImportedAccount zeroes first, so a new account gets 0.
    float value = 0;
    if (std::sscanf(text.c_str(), "%f", &value) == 1)
        target = value;
}

std::FILE* openIntermediate(Session& session, bool comma, const char* tabMessage,
                            const char* commaMessage) {
    // Both import passes read the fixed path that convert wrote; when it cannot be opened, the
    // caller's message is shown in an error box.
    std::FILE* file = std::fopen(comma ? kCommaIntermediateFile : kTabIntermediateFile, "rb");
    if (file == nullptr)
        showError(session.ui, comma ? commaMessage : tabMessage, "File Open Error");
    return file;
}

// Picks the separator and intermediate path from `comma`; convertTabFile and convertCommaFile do
// the same but discard the line numbers.
bool convert(const std::string& path, bool comma, ImportReport* report,
             std::vector<int>& sourceLines) {
    return comma ? convertFile(path, ',', kCommaIntermediateFile, report, sourceLines)
                 : convertFile(path, '\t', kTabIntermediateFile, report, sourceLines);
}

// The balance file's line number of the k-th intermediate line (0 when unknown).
int sourceLine(const std::vector<int>& sourceLines, std::size_t k) {
    return k < sourceLines.size() ? sourceLines[k] : 0;
}

void showAccountLimit(Ui& ui) {
    showError(ui, "Number of accounts exceed limit.", "Account Error");
}

// Removes the account at `position`; its per-account settings go with it.
void removeAccount(Scenario& s, std::size_t position) {
    // position must be below the count of used accounts; the slot's extras are cleared before the
    // shift, while accounts[position] is still the removed account.
    const std::span<Account> accounts = usedAccounts(s.accounts);
    const auto slot = static_cast<std::size_t>(slotOf(accounts[position]));
    s.extras.mrdCode[slot] = 0;
    s.extras.aaSelected[slot] = 0;
    s.extras.penaltyAge[slot] = 0;
    s.extras.penaltyRate[slot] = 0;
    // Later accounts move down one place; the old last record keeps its copy but lies beyond the
    // lowered count.
    for (std::size_t i = position; i + 1 < accounts.size(); ++i)
        accounts[i] = accounts[i + 1];
    s.accounts.accountCount = static_cast<std::int16_t>(accounts.size() - 1);
}

// An account added by this update whose name another account already has is taken out
// again; accounts the scenario had before are never removed here.
void removeAddedDuplicates(Scenario& s, const std::vector<std::uint16_t>& added) {
    // Added accounts are recognised by id rather than position, because each removal shifts
    // positions.
    const auto wasAdded = [&](const Account& a) {
        return std::find(added.begin(), added.end(), a.id) != added.end();
    };
    // Only neighbours in table order are compared, starting with the second account; the span is
    // fetched again each round because a removal shrinks it.
    std::size_t i = 1;
    while (i < usedAccounts(s.accounts).size()) {
        const std::span<Account> accounts = usedAccounts(s.accounts);
        if (bufferText(accounts[i].name) == bufferText(accounts[i - 1].name)) {
            // The later account goes if it was added, else the earlier one if it was; two older
            // accounts with the same name both stay, and after a removal i stays put, so the
            // account moved into place i is compared with the same neighbour.
            if (wasAdded(accounts[i])) {
                removeAccount(s, i);
                continue;
            }
            if (wasAdded(accounts[i - 1])) {
                removeAccount(s, i - 1);
                continue;
            }
        }
        ++i;
    }
}

} // namespace

std::string importSummaryText(const ImportReport& r) {
    // linesRead 1, updated 2, added 0, skipped 3 and refused 1 give "1 line read: 2 accounts
    // updated, 0 added, 3 skipped (1 refused)"; refused lines are also counted in skipped, since
    // skipLine counts them.
    std::string text = strprintf("%d %s read: %d %s updated, %d added, %d skipped", r.linesRead,
                                 r.linesRead == 1 ? "line" : "lines", r.updated,
                                 r.updated == 1 ? "account" : "accounts", r.added, r.skipped);
    if (r.refused > 0)
        text += strprintf(" (%d refused)", r.refused);
    return text;
}

// These conversions write the same intermediate file that the imports read.
bool convertTabFile(const std::string& path, ImportReport* report) {
    std::vector<int> sourceLines;
    return convertFile(path, '\t', kTabIntermediateFile, report, sourceLines);
}

bool convertCommaFile(const std::string& path, ImportReport* report) {
    std::vector<int> sourceLines;
    return convertFile(path, ',', kCommaIntermediateFile, report, sourceLines);
}

// A currency sign before the number ("$5,027.98", "-$12.00", "$-12.00", "($12.00)") would
// empty the amount under the cleaning rules; it goes first.
void removeCurrencySign(std::string& text) {
    // Leading spaces and an opening parenthesis are passed over, then one minus: "-$12.00" and
    // "$-12.00" both become "-12.00", and "($12.00)" becomes "(12.00)".
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '('))
        ++i;
    const bool minus = i < text.size() && text[i] == '-';
    const std::size_t sign = minus ? i + 1 : i;
    // The $ goes only before a digit, a period or, with no minus before it, a minus; otherwise it
    // stays, and the final check in cleanAmountText empties the amount.
    if (sign + 1 < text.size() && text[sign] == '$' &&
        (isDigit(text[sign + 1]) || text[sign + 1] == '.' || (!minus && text[sign + 1] == '-')))
        text.erase(sign, 1);
}

void cleanAmountText(std::string& text) {
    removeCurrencySign(text);
    std::string out;
    // Commas are dropped and parentheses counted; exactly two parentheses, wherever they stand,
    // make the amount negative, so "(1,200.00)" becomes "-1200.00".
    int parentheses = 0;
    for (char c : text) {
        if (c == ',')
            continue;
        if (c == '(' || c == ')') {
            ++parentheses;
            continue;
        }
        out.push_back(c);
    }
    if (parentheses == 2)
        out.insert(out.begin(), '-');
    // Leading spaces go; a text of spaces only becomes empty, because find_first_not_of then gives
    // npos.
    out.erase(0, std::min(out.find_first_not_of(' '), out.size()));
    // Trailing characters other than digits and '-' are cut while more than two remain, so "12.00
    // CR" becomes "12.00" and a closing quote left by amountField goes too.
    while (out.size() > 2 && !isDigit(out.back()) && out.back() != '-')
        out.pop_back();
    // Any remaining character other than a digit, '-', ',' or '.' empties the whole amount, which
    // callers then note as "no amount".
    for (char c : out) {
        if (!isDigit(c) && c != '-' && c != ',' && c != '.') {
            out.clear();
            break;
        }
    }
    text = out;
}

void fillImportedAccount(Scenario& scenario, std::string_view name, std::string_view amount) {
    AccountTable& table = scenario.accounts;
    // The first free record is the one at the count; the count is not raised here, and the
    // PrefilledAdd dialog that callers open next counts it.
    const int position = table.accountCount;
    assert(position >= 0 && position < kMaxAccounts);
    // The free record may share its slot with a used account after a deletion.
    repairSlots(table);
    Account& a = table.accounts[static_cast<std::size_t>(position)];
    setBufferText(a.name, name);
    // Zeroed first, so an amount that scanAmount cannot read leaves 0.
    a.amount = 0;
    scanAmount(std::string(amount), a.amount);
    // The other fields get fixed defaults: rate 10, random range 0 to 20, investment savings type,
    // no penalty.
    a.rate = 10.0f;
    a.type = kInvestmentSavings;
    a.randomMinRate = 0;
    a.randomMaxRate = 20.0f;
    a.penaltyApplies = 0;
    // The access order is the record's position as text, e.g. "3" for the fourth record.
    setBufferText(a.accessOrder, strprintf("%d", position));
}

namespace {

// Notes for lines that passed every check but were not added; each also raises report->refused.
constexpr const char* kFullTable = "not added, the scenario already has 50 accounts";
constexpr const char* kNotConfirmed = "not added, Account Information refused it";

// Every intermediate line from the k-th on is skipped for `reason` (an update that stops).
void skipRest(ImportReport* report, const std::vector<int>& sourceLines,
              const std::vector<std::string>& names, std::size_t k, const std::string& reason) {
    for (; k < names.size(); ++k)
        skipLine(report, sourceLine(sourceLines, k), names[k], reason);
}

} // namespace

bool updateAccountsFromFile(Session& session, const std::string& path, bool comma,
                            ImportReport* report) {
    Scenario& s = session.scenario;
    Ui& ui = session.ui;
    // This runs before any list of used accounts is taken.
    repairAccountCount(s.accounts);
    std::vector<int> sourceLines;
    // A failed conversion has already set the report's failure text.
    if (!convert(path, comma, report, sourceLines))
        return false;
    constexpr const char* kTabMessage = "Cannot open the Tabout.tmp file.";
    constexpr const char* kCommaMessage = "Cannot open the Csvout.tmp file.";
    std::FILE* file = openIntermediate(session, comma, kTabMessage, kCommaMessage);
    if (file == nullptr)
        return false;

    std::string line, name, amount;
    std::vector<std::string> names; // of each intermediate line, for the notes
    int found = 0;
    // The first pass counts name matches without the marker filter and keeps each cleaned name, so
    // skipRest can label every line if the update stops.
    for (ImportLineReader reader(file); reader.next(line);) {
        splitIntermediateLine(line, name, amount);
        name = cleanNameText(name);
        cleanAmountText(amount);
        for (const Account& a : usedAccounts(s.accounts))
            found += bufferText(a.name) == name ? 1 : 0;
        names.push_back(name);
    }
    std::fclose(file);
    found = std::min(found, static_cast<int>(usedAccounts(s.accounts).size()));
    // With no match, an error box is shown, every line is noted as skipped, and no account is
    // changed.
    if (found == 0) {
        showError(ui,
                  strprintf("Found 0 accounts in the file %s.\nPlease make sure this is the "
                            "correct delimited file type.",
                            path.c_str()),
                  "Possible incorrect file type.");
        skipRest(report, sourceLines, names, 0, "skipped, not an existing account");
        return false;
    }
    if (!askYesNo(ui,
                  strprintf("Updating %d out of %d accounts.\nDo you wish to continue?", found,
                            static_cast<int>(usedAccounts(s.accounts).size())),
                  "Updating Accounts", MessageIcon::Question)) {
        skipRest(report, sourceLines, names, 0, "skipped, the update was declined");
        return false;
    }

    // The second pass reads the intermediate file again from its start; k advances in the loop
    // header, so each continue keeps it in step with sourceLines.
    file = openIntermediate(session, comma, kTabMessage, kCommaMessage);
    if (file == nullptr)
        return false;
    std::vector<std::uint16_t> added;
    std::size_t k = 0;
    for (ImportLineReader reader(file); reader.next(line); ++k) {
        const int source = sourceLine(sourceLines, k);
        if (!passesFilter(line, kUpdateMarkers)) {
            skipLine(report, source, {}, filterReason(line, kUpdateMarkers));
            continue;
        }
        splitIntermediateLine(line, name, amount);
        name = cleanNameText(name);
        if (name.size() < 2) {
            skipLine(report, source, name, "skipped, name shorter than 2 characters");
            continue;
        }
        cleanAmountText(amount);
        if (amount.size() < 2) {
            skipLine(report, source, name, amountReason(amount, 2));
            continue;
        }
        bool matched = false;
        // Every account with this name gets the amount, but the line counts as a single update.
        for (Account& a : usedAccounts(s.accounts)) {
            if (bufferText(a.name) == name) {
                scanAmount(amount, a.amount);
                matched = true;
            }
        }
        if (matched) {
            if (report != nullptr)
                ++report->updated;
            continue;
        }
        // Each unknown name is asked about on its own; declining only skips that line.
        if (!askYesNo(ui,
                      strprintf("Account %s is not an existing account.\nDo you wish to add it?",
                                name.c_str()),
                      "New Account Found", MessageIcon::Question)) {
            skipLine(report, source, name, "skipped, not an existing account");
            continue;
        }
        // Unlike creation, a full table shows the limit message again for each further new name.
        if (s.accounts.accountCount >= kMaxAccounts) {
            showAccountLimit(ui);
            skipLine(report, source, name, kFullTable);
            if (report != nullptr)
                ++report->refused;
            continue;
        }
        // The position is taken before filling, so after OK the new record's id can be kept for
        // removeAddedDuplicates.
        const std::size_t position = usedAccounts(s.accounts).size();
        fillImportedAccount(s, name, amount);
        if (openAccountDialog(session, AccountDialogMode::PrefilledAdd) == kIdOk) {
            added.push_back(s.accounts.accounts[position].id);
            if (report != nullptr)
                ++report->added;
        } else {
            skipLine(report, source, name, kNotConfirmed);
            if (report != nullptr)
                ++report->refused;
        }
    }
    std::fclose(file);

    refreshAccountsList(session);
    // Added accounts that now share a name with a neighbour are taken out, using the ids gathered
    // above.
    removeAddedDuplicates(s, added);
    refreshAccountsList(session);
    // True once the confirmed update has run, however many lines were skipped.
    return true;
}

bool createAccountsFromFile(Session& session, const std::string& path, bool comma,
                            ImportReport* report) {
    Scenario& s = session.scenario;
    repairAccountCount(s.accounts);
    std::vector<int> sourceLines;
    if (!convert(path, comma, report, sourceLines))
        return false;
    std::FILE* file = openIntermediate(session, comma, "Cannot open Tabout.tmp file.",
                                       "Cannot open Csvout.tmp file.");
    if (file == nullptr)
        return false;
    // The reset runs only after conversion and opening the intermediate file have succeeded, so a
    // report that fails there leaves the scenario as it was.
    resetForNewByHand(s);

    std::string line, name, amount;
    bool full = false;
    std::size_t k = 0;
    for (ImportLineReader reader(file); reader.next(line); ++k) {
        const int source = sourceLine(sourceLines, k);
        // A line under 3 characters is also under 7, so filterReason reports it as short.
        if (line.size() < 3 || !passesFilter(line, kCreateMarkers)) {
            skipLine(report, source, {}, filterReason(line, kCreateMarkers));
            continue;
        }
        splitIntermediateLine(line, name, amount);
        // Name and amount are checked raw, then again after cleaning, which can shorten both.
        if (name.size() < 2) {
            skipLine(report, source, name, "skipped, name shorter than 2 characters");
            continue;
        }
        if (amount.size() < 2) {
            skipLine(report, source, name, amountReason(amount, 2));
            continue;
        }
        name = cleanNameText(name);
        cleanAmountText(amount);
        if (name.size() < 2) {
            skipLine(report, source, name, "skipped, name shorter than 2 characters");
            continue;
        }
        // The cleaned amount needs 3 characters here against 2 in the update, so "-5" is refused
        // but "5.0" is kept.
        if (amount.size() < 3) {
            skipLine(report, source, name, amountReason(amount, 3));
            continue;
        }
        // A full table stops the import with one message; the lines left are told apart.
        if (full || s.accounts.accountCount >= kMaxAccounts) {
            if (!full)
                showAccountLimit(session.ui);
            full = true;
            skipLine(report, source, name, kFullTable);
            if (report != nullptr)
                ++report->refused;
            continue;
        }
        fillImportedAccount(s, name, amount);
        // The record just filled sits at the count, which fillImportedAccount did not raise; its
        // slot's aaSelected and mrdCode entries are cleared so none carry over from an earlier
        // account in that slot.
        const Account& a = s.accounts.accounts[static_cast<std::size_t>(s.accounts.accountCount)];
        s.extras.aaSelected[static_cast<std::size_t>(slotOf(a))] = 0;
        s.extras.mrdCode[static_cast<std::size_t>(slotOf(a))] = 0;
        if (openAccountDialog(session, AccountDialogMode::PrefilledAdd) == kIdOk) {
            if (report != nullptr)
                ++report->added;
        } else {
            skipLine(report, source, name, kNotConfirmed);
            if (report != nullptr)
                ++report->refused;
        }
    }
    std::fclose(file);
    // True once the file has been read through, even when no account was added.
    return true;
}

} // namespace velmora
