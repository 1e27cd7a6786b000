/*
 * Stores a Scenario as its records encoded back to back: header, the counted events, account
 * table, groups, report titles, account extras, three fonts and preferences. readScenarioBytes
 * decodes into a copy, rejects a file whose header, events or account table is cut off, gives
 * later short blocks defaults, and only then replaces the session's scenario. writeScenario copies
 * the live margins and report settings into the preferences before it replaces the file whole. The
 * open, Save As, save-prompt and New commands build on these.
 */
#include "model/scenario_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <unistd.h>

#include "common/file_io.h"
#include "common/text_format.h"
#include "model/record_codec.h"
#include "model/scenario.h"
#include "session/session.h"

namespace velmora {

// Ties the header's cap to the codec: no file that encodeScenarioFile writes can be longer than
// this.
static_assert(kScenarioFileMaxSize ==
              kScenarioFileBaseSize + kEncodedSize<FinancialEvent> * std::size_t{kMaxEvents});

namespace {

template <class T> void append(std::vector<std::uint8_t>& out, const T& record) {
    const auto bytes = encodeRecord(record);
    out.insert(out.end(), bytes.begin(), bytes.end());
}

// Reads the next block of a file: whole, or as much as is left.
class BlockReader {
public:
    explicit BlockReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    // Never reads past the end. With 10 bytes left, asking for 16 returns those 10, and every
    // later call returns an empty block, so callers spot a cut-off block by its size.
    std::span<const std::uint8_t> next(std::size_t size) {
        const std::size_t n = std::min(size, bytes_.size() - pos_);
        const std::span<const std::uint8_t> block = bytes_.subspan(pos_, n);
        pos_ += n;
        return block;
    }

private:
    std::span<const std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

// The per-account defaults of a file that has no AccountExtras.
void defaultAccountExtras(Scenario& s) {
    // Runs after the header is decoded, so the file's own default penalty rate and age reach every
    // slot; each account's slot becomes its position.
    for (std::size_t k = 0; k < kMaxAccounts; ++k) {
        s.accounts.accounts[k].slot = static_cast<std::int16_t>(k);
        s.extras.penaltyRate[k] = s.header.defaultPenaltyRate;
        s.extras.penaltyAge[k] = s.header.defaultPenaltyAge;
        s.extras.aaSelected[k] = 0;
    }
}

// Random-rate bounds outside -50..100 (or not numbers) become 0; a range whose minimum is
// above its maximum is dropped.
void repairGroupRanges(GroupTable& groups) {
    // NaN fails every comparison, so it needs its own test. Bounds are fixed before the order
    // check: min 150 and max 50 become 0 and 50 and are kept, while min 20 and max 10 become 0 and
    // 0.
    auto outside = [](float v) { return std::isnan(v) || v < -50 || v > 100; };
    for (std::size_t g = 0; g < kGroupCount; ++g) {
        float& low = groups.groupRandomMinRate[g];
        float& high = groups.groupRandomMaxRate[g];
        if (outside(low))
            low = 0;
        if (outside(high))
            high = 0;
        if (low > high) {
            low = 0;
            high = 0;
        }
    }
}

// The message names scenarioPath before it is overwritten; afterwards a Save writes to
// kFailedLoadName, not over the rejected file.
void rejectFile(Session& session) {
    showError(session.ui,
              session.scenarioPath +
                  " doesn't seem to be a valid Velmora Retirement and Financial Planner file.",
              "FILE WARNING");
    newScenario(session.scenario);
    // Nothing of the bad file survives, not even its event count.
    session.scenario.header.eventCount = 0;
    session.eventCountLive = 0;
    session.scenarioPath = kFailedLoadName;
    session.savePath = kFailedLoadName;
}

} // namespace

// The header carries the clamped count, so it always matches the events written: a count of -3
// writes no events and a header count of 0.
std::vector<std::uint8_t> encodeScenarioFile(const Scenario& scenario, int eventCount) {
    const int events = std::clamp(eventCount, 0, kMaxEvents);
    std::vector<std::uint8_t> out;
    out.reserve(kScenarioFileBaseSize +
                kEncodedSize<FinancialEvent> * static_cast<std::size_t>(events));
    ScenarioHeader header = scenario.header;
    header.eventCount = static_cast<std::int16_t>(events);
    append(out, header);
    for (int i = 0; i < events; ++i)
        append(out, scenario.events[static_cast<std::size_t>(i)]);
    append(out, scenario.accounts);
    append(out, scenario.groups);
    append(out, scenario.reportTitles);
    append(out, scenario.extras);
    for (const LogFont& font : scenario.fonts)
        append(out, font);
    append(out, scenario.preferences);
    return out;
}

bool readScenario(Session& session) {
    Scenario& s = session.scenario;
    s.events[0] = FinancialEvent{};
    s.extras = AccountExtras{};
    // An oversized file is rejected like a cut-off one. Any other read failure returns false
    // without a message and leaves the scenario as it was, apart from event 0 and the extras
    // cleared above.
    const LimitedRead read = readFileLimited(session.scenarioPath, kScenarioFileMaxSize);
    if (read.failure == LimitedRead::Failure::TooLarge) {
        rejectFile(session);
        return false;
    }
    if (!read.ok())
        return false;
    return readScenarioBytes(session, read.bytes);
}

bool readScenarioBytes(Session& session, std::span<const std::uint8_t> bytes) {
    // Read into a copy, so that a rejected file leaves nothing behind but the New scenario.
    Scenario s = session.scenario;
    // newScenario keeps the event count, birthday, MRD settings, fonts and window placement the
    // session had, so blocks the file lacks inherit them.
    newScenario(s);
    BlockReader file(bytes);

    std::span<const std::uint8_t> block = file.next(kEncodedSize<ScenarioHeader>);
    if (block.size() < kEncodedSize<ScenarioHeader>) {
        rejectFile(session);
        return false;
    }
    decodeRecord(s.header, block.data());
    // A count the event table cannot hold is as invalid as a file that stops short.
    if (s.header.eventCount < 0 || s.header.eventCount > kMaxEvents) {
        rejectFile(session);
        return false;
    }
    // Every counted event must be there whole; a file that ends inside any of them is rejected,
    // never loaded with fewer events.
    for (int i = 0; i < s.header.eventCount; ++i) {
        block = file.next(kEncodedSize<FinancialEvent>);
        if (block.size() < kEncodedSize<FinancialEvent>) {
            rejectFile(session);
            return false;
        }
        decodeRecord(s.events[static_cast<std::size_t>(i)], block.data());
    }
    // This is the last required block. A file of header and accounts alone, as
    // createNewScenarioFile writes it, loads, and every later block may be short or absent.
    block = file.next(kEncodedSize<AccountTable>);
    if (block.size() < kEncodedSize<AccountTable>) {
        rejectFile(session);
        return false;
    }
    decodeRecord(s.accounts, block.data());

    decodePrefix(s.groups, file.next(kEncodedSize<GroupTable>));

    block = file.next(kEncodedSize<ReportTitles>);
    decodePrefix(s.reportTitles, block);
    // A short titles block also means no extras block follows, so the extras defaults are set here
    // as well as below.
    if (block.size() < kEncodedSize<ReportTitles>) {
        s.reportTitles.useTitle1 = 0;
        s.reportTitles.useTitle2 = 0;
        s.reportTitles.useTitle3 = 0;
        setBufferText(s.reportTitles.title1, "");
        setBufferText(s.reportTitles.title2, "");
        setBufferText(s.reportTitles.title3, "");
        defaultAccountExtras(s);
    }

    block = file.next(kEncodedSize<AccountExtras>);
    decodePrefix(s.extras, block);
    if (block.size() < kEncodedSize<AccountExtras>)
        defaultAccountExtras(s);

    // Comes after the extras, because defaultAccountExtras rewrites every slot; the repair checks
    // slots and count wherever they came from.
    repairLoadedAccounts(s.accounts);
    for (LogFont& font : s.fonts)
        decodePrefix(font, file.next(kEncodedSize<LogFont>));

    block = file.next(kEncodedSize<PreferencesRecord>);
    decodePrefix(s.preferences, block);
    LiveSettings& live = session.live;
    // On a short preferences block only the margins are set; the live report column, boxing and
    // banding settings stay as they were.
    if (block.size() < kEncodedSize<PreferencesRecord>) {
        live.marginLeft = 1000;
        live.marginTop = 1000;
        live.marginRight = 500;
        live.marginBottom = 1000;
        live.marginsSet = 1;
    } else {
        const PreferencesRecord& p = s.preferences;
        live.marginLeft = p.marginLeft;
        live.marginTop = p.marginTop;
        live.marginRight = p.marginRight;
        live.marginBottom = p.marginBottom;
        live.marginsSet = p.marginsSet;
        live.reportUseColumns = p.reportUseColumns;
        live.reportBoxing = p.reportBoxing;
        live.reportColorBanding = p.reportColorBanding;
    }

    live.colorBanding = 1;
    live.toolbarVisible = true;
    repairGroupRanges(s.groups);

    // Every rejection returns before the live settings above are touched, so the load can no
    // longer fail, and the copy replaces the session's scenario in one step.
    session.scenario = s;
    session.eventCountLive = s.header.eventCount;
    session.savePath = session.scenarioPath;
    session.birthMonth = s.header.birthMonth;
    session.birthDay = s.header.birthDay;
    session.resultsStale = true;
    return true;
}

// The preferences take the live margins and report settings, so the file keeps the settings in
// effect rather than those last loaded.
bool writeScenario(Session& session) {
    Scenario& s = session.scenario;
    const LiveSettings& live = session.live;
    PreferencesRecord& p = s.preferences;
    p.windowWidth = live.windowWidth;
    p.marginLeft = live.marginLeft;
    p.marginTop = live.marginTop;
    p.marginRight = live.marginRight;
    p.marginBottom = live.marginBottom;
    p.marginsSet = live.marginsSet;
    p.reportBoxing = live.reportBoxing;
    p.reportColorBanding = live.reportColorBanding;
    p.reportUseColumns = live.reportUseColumns;
    session.eventCountLive = std::clamp(session.eventCountLive, 0, kMaxEvents);
    s.header.eventCount = static_cast<std::int16_t>(session.eventCountLive);

    if (!replaceFile(session.savePath, encodeScenarioFile(s, session.eventCountLive))) {
        showError(session.ui, "Cannot open file!", "FILE ERROR");
        return false;
    }
    session.scenarioModified = false;
    setScenarioTitle(session, session.scenarioPath);
    return true;
}

// A new path is first created empty to prove it can be opened; an existing one needs a Yes and
// write permission before savePath takes it.
bool saveScenarioAs(Session& session) {
    const std::string& path = session.scenarioPath;
    if (!fileExists(path)) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        if (f == nullptr) {
            showError(session.ui, "Cannot open file!", "FILE ERROR");
            return false;
        }
        std::fclose(f);
    } else {
        if (!askYesNo(session.ui, path + " exits - Overwrite anyway?", "FILE WARNING"))
            return false;
        if (::access(path.c_str(), W_OK) != 0) {
            showError(session.ui, "Cannot open " + path + "!", "FILE ERROR");
            return false;
        }
    }
    session.savePath = path;
    return writeScenario(session);
}

// Save As closes the tool windows whether or not it succeeded; an unreadable path resets the title
// and fails without a message.
bool openScenarioFile(Session& session, bool saveAs) {
    if (saveAs) {
        const bool saved = saveScenarioAs(session);
        closeToolWindowsFlags(session);
        return saved;
    }
    // Only reading is needed to load; a read-only scenario opens like any other.
    if (::access(session.scenarioPath.c_str(), R_OK) != 0) {
        session.windowTitle = "Retirement and Financial Planner";
        closeToolWindowsFlags(session);
        return false;
    }
    if (!readScenario(session)) {
        setScenarioTitle(session, kFailedLoadName);
        return false;
    }
    setScenarioTitle(session, session.scenarioPath);
    session.scenarioMenusEnabled = true;
    closeToolWindowsFlags(session);
    setToolWindowOpen(session, ToolWindow::AddEventPalette, false);
    if (session.scenario.header.eventCount < 1) {
        session.currentFolder = 0;
    } else {
        session.resultsStale = true;
        session.currentFolder = 2;
    }
    return true;
}

MessageAnswer confirmSave(Session& session) {
    if (!session.scenarioModified)
        return MessageAnswer::Yes;
    const MessageAnswer answer = session.ui.messageBox(
        {strprintf("Do you wish to save the file %s?", session.savePath.c_str()),
         "Velmora Retirement and Financial Planner", MessageIcon::Exclamation,
         MessageButtons::YesNoCancel, true});
    // Changes that could not be saved are not given up: the caller's action is abandoned.
    if (answer == MessageAnswer::Yes && !writeScenario(session))
        return MessageAnswer::Cancel;
    return answer;
}

// The reset comes before the file is made, so a failure below still leaves a New scenario with no
// events. A start counter of 7 gives "./temp71.ret".
bool createNewScenarioFile(Session& session) {
    session.scenarioMenusEnabled = true;
    session.scenarioModified = false;
    session.eventCountLive = 0;
    newScenario(session.scenario);

    const int counter = static_cast<int>(session.state.startCounter);
    const std::string name = strprintf("./temp%d%d.ret", counter, 1);
    if (!fileExists(name)) {
        std::FILE* f = std::fopen(name.c_str(), "wb");
        if (f == nullptr) {
            showError(session.ui, "Cannot open temporary file!", "FILE ERROR");
            return false;
        }
        std::fclose(f);
    } else if (::access(name.c_str(), W_OK) != 0) {
        showError(session.ui, "Cannot open " + name + "!", "FILE ERROR");
        return false;
    }
    session.savePath = name;
    session.scenarioPath = name;

    // The working file holds the header and the accounts until the first Save.
    Scenario& s = session.scenario;
    s.header.eventCount = 0;
    std::vector<std::uint8_t> bytes;
    // With eventCount 0, readScenarioBytes expects the account table straight after the header.
    append(bytes, s.header);
    append(bytes, s.accounts);
    if (!replaceFile(name, bytes)) {
        showError(session.ui, "Cannot open " + name + "!", "FILE ERROR");
        return false;
    }
    setScenarioTitle(session, name);
    setToolWindowOpen(session, ToolWindow::AddEventPalette, false);
    return true;
}

} // namespace velmora
