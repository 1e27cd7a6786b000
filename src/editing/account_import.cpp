#include "editing/account_import.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdio>
#include <vector>

#include "common/name_text.h"
#include "common/text_format.h"
#include "editing/account_dialog.h"
#include "editing/accounts_list.h"
#include "model/scenario.h"
#include "session/session.h"

namespace velmora {

namespace {

constexpr std::size_t kShortestLine = 7;
constexpr std::size_t kLongestImportName = 28;

constexpr std::array<std::string_view, 6> kConverterMarkers = {"LIABILI", "Liabili", "Net Wor",
                                                               "Balance", "Total",   "TOTAL"};
constexpr std::array<std::string_view, 4> kUpdateMarkers = {"LIABILI", "Balance", "Total", "TOTAL"};
constexpr std::array<std::string_view, 3> kCreateMarkers = {"LIABILI", "Balance", "TOTAL"};

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// One line of at most kImportLineLimit characters, ending at the first CR, LF or NUL. The
// rest of a longer line is read and dropped. False at the end of the file.
bool readImportLine(std::FILE* file, std::string& line) {
    line.clear();
    int c = std::fgetc(file);
    if (c == EOF)
        return false;
    bool ended = false;
    while (c != EOF && c != '\n') {
        if (c == '\r' || c == '\0')
            ended = true;
        if (!ended && line.size() < kImportLineLimit)
            line.push_back(static_cast<char>(c));
        c = std::fgetc(file);
    }
    return true;
}

// Markers are looked for at the positions 0 .. length - 7 only.
template <std::size_t N>
bool passesFilter(std::string_view line, const std::array<std::string_view, N>& markers) {
    if (line.size() < kShortestLine)
        return false;
    for (std::size_t i = 0; i + kShortestLine <= line.size(); ++i) {
        for (std::string_view marker : markers) {
            if (line.substr(i, marker.size()) == marker)
                return false;
        }
    }
    return true;
}

// The amount of a converter line: the quoted last field, or the text after the last
// separator.
std::string amountField(std::string_view line, char separator) {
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
    if (quoted) {
        // Back from the closing quote to the field's opening quote.
        for (std::size_t j = k - 1; j > 0; --j) {
            const char c = line[j - 1];
            if (c == '"')
                return std::string(line.substr(j));
            if (separator == '\t' && c == '\t')
                break;
        }
        return {};
    }
    const std::size_t last = line.rfind(separator);
    return last == std::string_view::npos ? std::string() : std::string(line.substr(last + 1));
}

bool convertFile(const std::string& path, char separator, const char* intermediate) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    if (in == nullptr) {
        std::fprintf(stderr, "Cannot open %s.\n", path.c_str());
        return false;
    }
    std::FILE* out = std::fopen(intermediate, "wb");
    if (out == nullptr) {
        std::fprintf(stderr, "Cannot open %s\n", intermediate);
        std::fclose(in);
        return false;
    }
    std::string line;
    while (readImportLine(in, line)) {
        if (!passesFilter(line, kConverterMarkers))
            continue;
        std::string amount = amountField(line, separator);
        const std::size_t first = line.find(separator);
        std::string name = first == std::string::npos ? std::string() : line.substr(0, first);
        if (name.size() < 2)
            continue;
        if (name.size() > kLongestImportName)
            name.resize(kLongestImportName);
        cleanAmountText(amount);
        if (amount.size() < 2)
            continue;
        std::fprintf(out, "%s\t%s\n", name.c_str(), amount.c_str());
    }
    std::fclose(in);
    return std::fclose(out) == 0;
}

// Name and amount of an intermediate line, split at its last TAB.
void splitIntermediateLine(std::string_view line, std::string& name, std::string& amount) {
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
    float value = 0;
    if (std::sscanf(text.c_str(), "%f", &value) == 1)
        target = value;
}

std::FILE* openIntermediate(Session& session, bool comma, const char* tabMessage,
                            const char* commaMessage) {
    std::FILE* file = std::fopen(comma ? kCommaIntermediateFile : kTabIntermediateFile, "rb");
    if (file == nullptr)
        showError(session.ui, comma ? commaMessage : tabMessage, "File Open Error");
    return file;
}

bool convert(const std::string& path, bool comma) {
    return comma ? convertCommaFile(path) : convertTabFile(path);
}

void showAccountLimit(Ui& ui) {
    showError(ui, "Number of accounts exceed limit.", "Account Error");
}

// Removes the account at `position`; its per-account settings go with it.
void removeAccount(Scenario& s, std::size_t position) {
    const std::span<Account> accounts = usedAccounts(s.accounts);
    const auto slot = static_cast<std::size_t>(slotOf(accounts[position]));
    s.extras.mrdCode[slot] = 0;
    s.extras.aaSelected[slot] = 0;
    s.extras.penaltyAge[slot] = 0;
    s.extras.penaltyRate[slot] = 0;
    for (std::size_t i = position; i + 1 < accounts.size(); ++i)
        accounts[i] = accounts[i + 1];
    s.accounts.accountCount = static_cast<std::int16_t>(accounts.size() - 1);
}

// An account added by this update whose name another account already has is taken out
// again; accounts the scenario had before are never removed here.
void removeAddedDuplicates(Scenario& s, const std::vector<std::uint16_t>& added) {
    const auto wasAdded = [&](const Account& a) {
        return std::find(added.begin(), added.end(), a.id) != added.end();
    };
    std::size_t i = 1;
    while (i < usedAccounts(s.accounts).size()) {
        const std::span<Account> accounts = usedAccounts(s.accounts);
        if (bufferText(accounts[i].name) == bufferText(accounts[i - 1].name)) {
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

bool convertTabFile(const std::string& path) {
    return convertFile(path, '\t', kTabIntermediateFile);
}

bool convertCommaFile(const std::string& path) {
    return convertFile(path, ',', kCommaIntermediateFile);
}

void cleanAmountText(std::string& text) {
    std::string out;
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
    out.erase(0, std::min(out.find_first_not_of(' '), out.size()));
    while (out.size() > 2 && !isDigit(out.back()) && out.back() != '-')
        out.pop_back();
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
    const int position = table.accountCount;
    assert(position >= 0 && position < kMaxAccounts);
    // The free record may share its slot with a used account after a deletion.
    repairSlots(table);
    Account& a = table.accounts[static_cast<std::size_t>(position)];
    setBufferText(a.name, name);
    a.amount = 0;
    scanAmount(std::string(amount), a.amount);
    a.rate = 10.0f;
    a.type = kInvestmentSavings;
    a.randomMinRate = 0;
    a.randomMaxRate = 20.0f;
    a.penaltyApplies = 0;
    setBufferText(a.accessOrder, strprintf("%d", position));
}

bool updateAccountsFromFile(Session& session, const std::string& path, bool comma) {
    Scenario& s = session.scenario;
    Ui& ui = session.ui;
    repairAccountCount(s.accounts);
    if (!convert(path, comma))
        return false;
    constexpr const char* kTabMessage = "Cannot open the Tabout.tmp file.";
    constexpr const char* kCommaMessage = "Cannot open the Csvout.tmp file.";
    std::FILE* file = openIntermediate(session, comma, kTabMessage, kCommaMessage);
    if (file == nullptr)
        return false;

    std::string line, name, amount;
    int found = 0;
    while (readImportLine(file, line)) {
        splitIntermediateLine(line, name, amount);
        name = cleanNameText(name);
        cleanAmountText(amount);
        for (const Account& a : usedAccounts(s.accounts))
            found += bufferText(a.name) == name ? 1 : 0;
    }
    std::fclose(file);
    found = std::min(found, static_cast<int>(usedAccounts(s.accounts).size()));
    if (found == 0) {
        showError(ui,
                  strprintf("Found 0 accounts in the file %s.\nPlease make sure this is the "
                            "correct delimited file type.",
                            path.c_str()),
                  "Possible incorrect file type.");
        return false;
    }
    if (!askYesNo(ui,
                  strprintf("Updating %d out of %d accounts.\nDo you wish to continue?", found,
                            static_cast<int>(usedAccounts(s.accounts).size())),
                  "Updating Accounts", MessageIcon::Question))
        return false;

    file = openIntermediate(session, comma, kTabMessage, kCommaMessage);
    if (file == nullptr)
        return false;
    std::vector<std::uint16_t> added;
    while (readImportLine(file, line)) {
        if (!passesFilter(line, kUpdateMarkers))
            continue;
        splitIntermediateLine(line, name, amount);
        name = cleanNameText(name);
        if (name.size() < 2)
            continue;
        cleanAmountText(amount);
        if (amount.size() < 2)
            continue;
        bool matched = false;
        for (Account& a : usedAccounts(s.accounts)) {
            if (bufferText(a.name) == name) {
                scanAmount(amount, a.amount);
                matched = true;
            }
        }
        if (matched ||
            !askYesNo(ui,
                      strprintf("Account %s is not an existing account.\nDo you wish to add it?",
                                name.c_str()),
                      "New Account Found", MessageIcon::Question))
            continue;
        if (s.accounts.accountCount >= kMaxAccounts) {
            showAccountLimit(ui);
            continue;
        }
        const std::size_t position = usedAccounts(s.accounts).size();
        fillImportedAccount(s, name, amount);
        if (openAccountDialog(session, AccountDialogMode::PrefilledAdd) == kIdOk)
            added.push_back(s.accounts.accounts[position].id);
    }
    std::fclose(file);

    refreshAccountsList(session);
    removeAddedDuplicates(s, added);
    refreshAccountsList(session);
    return true;
}

bool createAccountsFromFile(Session& session, const std::string& path, bool comma) {
    Scenario& s = session.scenario;
    repairAccountCount(s.accounts);
    if (!convert(path, comma))
        return false;
    std::FILE* file = openIntermediate(session, comma, "Cannot open Tabout.tmp file.",
                                       "Cannot open Csvout.tmp file.");
    if (file == nullptr)
        return false;
    resetForNewByHand(s);

    std::string line, name, amount;
    while (readImportLine(file, line)) {
        if (line.size() < 3 || !passesFilter(line, kCreateMarkers))
            continue;
        splitIntermediateLine(line, name, amount);
        if (name.size() < 2 || amount.size() < 2)
            continue;
        name = cleanNameText(name);
        cleanAmountText(amount);
        if (name.size() < 2 || amount.size() < 3)
            continue;
        if (s.accounts.accountCount >= kMaxAccounts) {
            showAccountLimit(session.ui);
            break;
        }
        fillImportedAccount(s, name, amount);
        const Account& a = s.accounts.accounts[static_cast<std::size_t>(s.accounts.accountCount)];
        s.extras.aaSelected[static_cast<std::size_t>(slotOf(a))] = 0;
        s.extras.mrdCode[static_cast<std::size_t>(slotOf(a))] = 0;
        openAccountDialog(session, AccountDialogMode::PrefilledAdd);
    }
    std::fclose(file);
    return true;
}

} // namespace velmora
