#pragma once
// What the event dialog tests share: a session holding a few accounts, ways to run a
// dialog the way a user does, and the program's messages written out.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "common/text_format.h"
#include "editing/event_dialogs.h"
#include "platform/scripted_ui.h"
#include "test_support.h"

namespace velmora::testing {

// Five accounts in no particular order. After sorting by name, letter case ignored, the
// pickers list them as annuity (12), Brokerage (7), Cabin (9), ira (2), savings (4); "ira"
// takes part in the Asset Allocation Withdrawal.
std::string scenarioWithAccounts(const std::string& eventsJson = "[]");

// Picker entries after "No Selection" (without it, one less).
inline constexpr int kAnnuityEntry = 1;
inline constexpr int kBrokerageEntry = 2;
inline constexpr int kCabinEntry = 3;
inline constexpr int kIraEntry = 4;
inline constexpr int kSavingsEntry = 5;

inline const std::string kAgeMessage = "This age must be between 1.0 and 120.0.";
inline const std::string kSellAgeMessage = "This age must be between 1 and 120.0.";
inline const std::string kAmountMessage =
    "This amount must be greater than 0.00 and less than 99999999.00.";
inline const std::string kRateMessage = "This rate must be between 0.0% and 1000.0%.";
inline const std::string kYearsMessage = "The number of years must be between 1 and 100.";
inline const std::string kLoanRateMessage =
    "Loan/Mortgage rates must be greater than 0.0 and less than 1000.0.";
inline const std::string kApplyRateMessage = "The Applied Rate must be between -20.0% and 20.0%";

MessageBox stopBox(const std::string& text, const std::string& caption);

using Opener = int (*)(Session&);
using FieldTexts = std::vector<std::pair<int, std::string>>;

void typeAll(HeadlessDialog& dialog, const FieldTexts& texts);

// One typed value: accepted, or refused with this box.
struct FieldCase {
    int field;
    std::string text;
    bool accepted;
    std::string message;
    std::string caption;
};

// Opens the dialog in add mode on a fresh session for every case, types the valid entries,
// then the case's text, and presses OK.
void runFieldCases(Opener open, const FieldTexts& valid, const std::vector<FieldCase>& cases);

// One step of the OK checks: the field's bad text is refused with `caption`; then the good
// text is typed and OK pressed again. `storedSoFar` looks at the record at that moment.
struct CheckStep {
    int field;
    std::string bad;
    std::string good;
    std::string caption;
    std::function<void(const FinancialEvent&)> storedSoFar = {};
};

// Types every bad text, then presses OK once per step: each press shows exactly the next
// step's box and stores nothing of the later steps. The last press succeeds.
void runCheckOrder(Opener open, const FieldTexts& valid, const std::vector<CheckStep>& steps);

class EditingTest : public ::testing::Test {
protected:
    void SetUp() override { load("[]"); }
    // Loads the accounts with these events; the results are current, as after the run that
    // follows a load.
    void load(const std::string& eventsJson) {
        ASSERT_TRUE(loadJsonScenario(session, scenarioWithAccounts(eventsJson)));
        session.resultsStale = false;
    }

    // Runs the dialog; `script` is what the user does while it is open.
    int run(Opener open, ScriptedUi::DialogScript script) {
        ui.dialogScripts.push_back(std::move(script));
        return open(session);
    }
    // The event list's way of editing slot k in place.
    void editSlot(int k) {
        session.savedEventCount = session.eventCountLive;
        session.eventCountLive = k;
        session.editInPlace = true;
    }
    FinancialEvent& slot(int i) { return session.scenario.events[static_cast<std::size_t>(i)]; }
    Account& account(int position) {
        return session.scenario.accounts.accounts[static_cast<std::size_t>(position)];
    }

    TestSession t;
    Session& session = t.session;
    ScriptedUi& ui = t.ui;
};

} // namespace velmora::testing
