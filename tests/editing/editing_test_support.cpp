/*
 * Builds the shared scenario and drives dialogs the way a user would. Each helper loads
 * scenarioWithAccounts into a TestSession and queues a script on its ScriptedUi before calling the
 * opener. It then checks what the opener returned, which boxes were shown and what reached the
 * session. The script has to be queued first, because the opener runs the dialog and the queued
 * script plays the user's part.
 */
#include "editing_test_support.h"

namespace velmora::testing {

// The accounts are listed unsorted; nextAccountId 13 is one above the highest id, 12, and
// aaSelected marks slot 2, ira. The caller's events text is pasted in unchanged, so it must be a
// JSON array.
std::string scenarioWithAccounts(const std::string& eventsJson) {
    return R"({
      "header": {"startAge": 55.0, "endAge": 95.0, "taxRate": 22.0, "inflationRate": 3.0},
      "accounts": {
        "accounts": [
          {"name": "savings", "amount": 20000.0, "rate": 3.0, "type": 2, "id": 4, "slot": 0},
          {"name": "Brokerage", "amount": 80000.0, "rate": 6.5, "type": 2, "id": 7, "slot": 1},
          {"name": "ira", "amount": 150000.0, "rate": 7.0, "type": 3, "id": 2, "slot": 2},
          {"name": "Cabin", "amount": 90000.0, "rate": 2.5, "type": 0, "id": 9, "slot": 3},
          {"name": "annuity", "amount": 40000.0, "rate": 5.0, "type": 4, "id": 12, "slot": 4}
        ],
        "nextAccountId": 13
      },
      "accountExtras": {"aaSelected": [0, 0, 1, 0, 0]},
      "events": )" +
           eventsJson + "}";
}

MessageBox stopBox(const std::string& text, const std::string& caption) {
    return MessageBox{text, caption, MessageIcon::Stop, MessageButtons::Ok, true};
}

void typeAll(HeadlessDialog& dialog, const FieldTexts& texts) {
    for (const auto& [field, text] : texts)
        dialog.type(field, text);
}

void runFieldCases(Opener open, const FieldTexts& valid, const std::vector<FieldCase>& cases) {
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << "field " << c.field << " text \"" << c.text << '"');
        TestSession t;
        // A fresh session for each case, so no event stored by an earlier case is counted.
        ASSERT_TRUE(loadJsonScenario(t.session, scenarioWithAccounts()));
        bool endedOnOk = false;
        t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            typeAll(d, valid);
            d.type(c.field, c.text);
            d.click(kIdOk);
            endedOnOk = d.ended();
            // A refused OK leaves the dialog open, so Cancel closes it and the opener returns
            // kIdCancel.
            if (!d.ended())
                d.click(kIdCancel);
        });
        const int result = open(t.session);
        if (c.accepted) {
            EXPECT_TRUE(endedOnOk);
            EXPECT_EQ(result, kIdOk);
            EXPECT_TRUE(t.ui.boxes.empty());
            EXPECT_EQ(t.session.eventCountLive, 1);
        } else {
            EXPECT_FALSE(endedOnOk);
            EXPECT_EQ(result, kIdCancel);
            EXPECT_EQ(t.ui.boxes, std::vector<MessageBox>{stopBox(c.message, c.caption)});
            EXPECT_EQ(t.session.eventCountLive, 0);
        }
    }
}

void runCheckOrder(Opener open, const FieldTexts& valid, const std::vector<CheckStep>& steps) {
    TestSession t;
    ASSERT_TRUE(loadJsonScenario(t.session, scenarioWithAccounts()));
    // Taken before the dialog opens, so the script can read what each OK press has stored into the
    // first slot so far.
    const FinancialEvent& event = t.session.scenario.events[0];
    t.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
        typeAll(d, valid);
        // All the bad texts go in first, so each press is refused by the earliest field that is
        // still bad.
        for (const CheckStep& step : steps)
            d.type(step.field, step.bad);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "step " << i << " " << steps[i].caption);
            d.click(kIdOk);
            ASSERT_FALSE(d.ended());
            ASSERT_EQ(t.ui.boxes.size(), i + 1);
            EXPECT_EQ(t.ui.boxes.back().caption, steps[i].caption);
            if (steps[i].storedSoFar)
                steps[i].storedSoFar(event);
            d.type(steps[i].field, steps[i].good);
        }
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(open(t.session), kIdOk);
    EXPECT_EQ(t.ui.boxes.size(), steps.size());
}

} // namespace velmora::testing
