// Groups, Asset Allocation Withdrawal Options, the MRD options and life expectancy tables,
// Reports Options and Preferences with the font choice, used through the dialog host.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "accounts_test_support.h"
#include "common/text_format.h"
#include "editing/asset_allocation_dialog.h"
#include "editing/groups_dialog.h"
#include "editing/mrd_dialog.h"
#include "editing/preferences_dialog.h"
#include "editing/reports_options_dialog.h"
#include "model/scenario.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::stopBox;
using testing::TestSession;
using testing::warningBox;

struct SettingsTest : ::testing::Test {
    TestSession t;
    Scenario& s = t.session.scenario;
    void script(std::function<void(HeadlessDialog&)> user) {
        t.ui.dialogScripts.push_back(std::move(user));
    }
};

// ---- Groups

using GroupsTest = SettingsTest;

TEST_F(GroupsTest, OpeningShowsTheNamedRows) {
    setBufferText(s.groups.groupNames[0], "Retirement");
    s.groups.groupRandomMinRate[0] = -2.5f;
    s.groups.groupRandomMaxRate[0] = 12.0f;
    s.groups.groupRandomMaxRate[1] = 7.0f; // unnamed: not shown
    script([](HeadlessDialog& d) {
        using namespace groups_dialog;
        EXPECT_EQ(d.dialogTemplate().title, "Groups");
        EXPECT_EQ(d.text(kName), "Retirement");
        EXPECT_EQ(d.text(kMinRate), "-2.500   ");
        EXPECT_EQ(d.text(kMaxRate), "12.000   ");
        EXPECT_EQ(d.text(kMaxRate + 1), "");
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(openGroupsDialog(t.session), kIdCancel);
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1541});
}

TEST_F(GroupsTest, RowCases) {
    const MessageBox range =
        warningBox("The rate must be between -200.00% and 200.00%.", "Rate Error");
    const MessageBox order =
        warningBox("The minimum rate must be less than the maximum rate.", "Rate Error");
    struct Case {
        const char *name, *min, *max;
        bool accepted;
        float storedMin, storedMax; // what the row holds afterwards
        const MessageBox* box;
    };
    const Case cases[] = {
        {"Retirement", "-200", "200", true, -200, 200, nullptr},
        {"Equal", "5", "5", true, 5, 5, nullptr},
        // A name shorter than two characters gets no rates, whatever was typed.
        {"X", "999", "abc", true, 0, 0, nullptr},
        {"", "3", "4", true, 0, 0, nullptr},
        {"Bonds", "-250", "10", false, 1, 2, &range},
        // The minimum passed and is stored before the maximum fails.
        {"Bonds", "-5", "-250", false, -5, 2, &range},
        {"Bonds", "6", "5", false, 6, 5, &order},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.name << " " << c.min << " " << c.max);
        TestSession f;
        f.session.scenarioModified = false;
        f.session.scenario.groups.groupRandomMinRate[1] = 1;
        f.session.scenario.groups.groupRandomMaxRate[1] = 2;
        bool ended = false;
        f.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            using namespace groups_dialog;
            d.type(kName, "First");
            d.type(kMinRate, "1.5");
            d.type(kMaxRate, "2.5");
            d.type(kName + 1, c.name);
            d.type(kMinRate + 1, c.min);
            d.type(kMaxRate + 1, c.max);
            d.type(kName + 2, "Third");
            d.type(kMinRate + 2, "3");
            d.type(kMaxRate + 2, "4");
            d.click(kIdOk);
            ended = d.ended();
        });
        openGroupsDialog(f.session);
        const GroupTable& g = f.session.scenario.groups;
        EXPECT_EQ(ended, c.accepted);
        EXPECT_EQ(bufferText(g.groupNames[0]), "First");
        EXPECT_FLOAT_EQ(g.groupRandomMinRate[0], 1.5f);
        EXPECT_EQ(bufferText(g.groupNames[1]), c.name);
        EXPECT_FLOAT_EQ(g.groupRandomMinRate[1], c.storedMin);
        EXPECT_FLOAT_EQ(g.groupRandomMaxRate[1], c.storedMax);
        if (c.accepted) {
            EXPECT_TRUE(f.ui.boxes.empty());
            EXPECT_EQ(bufferText(g.groupNames[2]), "Third");
            EXPECT_TRUE(f.session.scenarioModified);
            EXPECT_EQ(f.session.currentFolder, 1);
        } else {
            ASSERT_EQ(f.ui.boxes.size(), 1u);
            EXPECT_EQ(f.ui.boxes[0], *c.box);
            // Rows after the failing one are untouched.
            EXPECT_EQ(bufferText(g.groupNames[2]), "");
            EXPECT_FALSE(f.session.scenarioModified);
        }
    }
}

TEST_F(GroupsTest, NamesAreCutAtNineteenCharacters) {
    script([](HeadlessDialog& d) {
        d.type(groups_dialog::kName, "A very long group name indeed");
        d.click(kIdOk);
    });
    openGroupsDialog(t.session);
    EXPECT_EQ(bufferText(s.groups.groupNames[0]), "A very long group n");
}

// ---- Asset Allocation Withdrawal Options

struct AssetAllocationTest : SettingsTest {
    void SetUp() override {
        t.session.eventCountLive = 1;
        s.events[0].kind = kDeposit;
        setBufferText(s.events[0].description, "Salary");
    }
};

TEST_F(AssetAllocationTest, OkStoresTheEventAndTheTable) {
    s.accounts.aaStartAge = 62;
    s.accounts.aaMinimumWithdrawal = 500;
    s.events[1].accountId = 33; // whatever the free slot held is cleared
    script([](HeadlessDialog& d) {
        using namespace asset_allocation_dialog;
        EXPECT_EQ(d.dialogTemplate().name, "AA");
        EXPECT_EQ(d.text(kStartAge), "62.0");
        EXPECT_EQ(d.text(kMinimum), "500.00      ");
        EXPECT_FALSE(d.checked(kProportionalBox));
        d.click(kEqualBox);
        d.type(kStartAge, "65.7");
        d.type(kMinimum, "1234.56");
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(openAssetAllocationDialog(t.session), kIdOk);
    const FinancialEvent& e = s.events[1];
    EXPECT_EQ(t.session.eventCountLive, 2);
    EXPECT_EQ(e.kind, kAssetAllocation);
    EXPECT_EQ(bufferText(e.description), "Asset allocation withdrawal option in effect.");
    EXPECT_FLOAT_EQ(e.startAge, 65.0f);
    EXPECT_FLOAT_EQ(e.endAge, 120.0f);
    EXPECT_FLOAT_EQ(e.amount, 1234.56f);
    EXPECT_EQ(e.accountId, 0);
    EXPECT_FLOAT_EQ(s.accounts.aaMinimumWithdrawal, 1234.0f);
    EXPECT_FLOAT_EQ(s.accounts.aaStartAge, 65.0f);
    EXPECT_EQ(s.accounts.aaMode, 2);
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_TRUE(t.session.scenarioModified);
}

TEST_F(AssetAllocationTest, TheTwoBoxesArePairWithAnOffState) {
    script([&](HeadlessDialog& d) {
        using namespace asset_allocation_dialog;
        d.click(kProportionalBox);
        EXPECT_EQ(s.accounts.aaMode, 1);
        d.click(kEqualBox);
        EXPECT_EQ(s.accounts.aaMode, 2);
        EXPECT_FALSE(d.checked(kProportionalBox));
        d.click(kEqualBox);
        EXPECT_EQ(s.accounts.aaMode, 0);
        EXPECT_FALSE(d.checked(kEqualBox));
        d.click(kProportionalBox);
        d.click(kIdCancel);
    });
    EXPECT_EQ(openAssetAllocationDialog(t.session), kIdCancel);
    // The boxes act at once; Cancel does not take that back.
    EXPECT_EQ(s.accounts.aaMode, 1);
    EXPECT_TRUE(t.session.eventDialogCancelled);
    EXPECT_EQ(t.session.eventCountLive, 1);
}

TEST_F(AssetAllocationTest, ChecksInOrder) {
    struct Case {
        const char *age, *minimum;
        const MessageBox box;
    };
    const Case cases[] = {
        {"0", "100", stopBox("This age must be between 1.0 and 120.0.", "START AGE ERROR")},
        {"121", "100", stopBox("This age must be between 1.0 and 120.0.", "START AGE ERROR")},
        {"70", "100000000.5",
         stopBox("This amount must be greater than -100000000.00 and less than 100000000.00.",
                 "AMOUNT ERROR")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        TestSession f;
        f.session.eventCountLive = 0;
        f.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            using namespace asset_allocation_dialog;
            d.type(kStartAge, c.age);
            d.type(kMinimum, c.minimum);
            d.click(kIdOk);
            EXPECT_FALSE(d.ended());
            d.click(kIdCancel);
        });
        openAssetAllocationDialog(f.session);
        ASSERT_EQ(f.ui.boxes.size(), 1u);
        EXPECT_EQ(f.ui.boxes[0], c.box);
        EXPECT_EQ(f.session.eventCountLive, 0);
    }
}

TEST_F(AssetAllocationTest, OpenedTwiceFromTheMenuAppendsTwoEvents) {
    for (int i = 0; i < 2; ++i)
        script([](HeadlessDialog& d) {
            d.type(asset_allocation_dialog::kStartAge, "66");
            d.click(kIdOk);
        });
    openAssetAllocationDialog(t.session);
    openAssetAllocationDialog(t.session);
    EXPECT_EQ(t.session.eventCountLive, 3);
    EXPECT_EQ(s.events[1].kind, kAssetAllocation);
    EXPECT_EQ(s.events[2].kind, kAssetAllocation);
}

TEST_F(AssetAllocationTest, ChangeModeReplacesTheEditedEvent) {
    s.events[0].kind = kAssetAllocation;
    s.events[0].amount = 10;
    t.session.eventCountLive = 0; // the event list points the dialog at slot 0
    t.session.editInPlace = true;
    script([](HeadlessDialog& d) {
        d.type(asset_allocation_dialog::kStartAge, "70");
        d.type(asset_allocation_dialog::kMinimum, "2000");
        d.click(kIdOk);
    });
    EXPECT_EQ(openAssetAllocationDialog(t.session), kIdOk);
    EXPECT_FLOAT_EQ(s.events[0].amount, 2000.0f);
    // The description of the replaced event is rewritten, nothing was appended after it.
    EXPECT_EQ(bufferText(s.events[0].description), kAssetAllocationDescription);
}

TEST_F(AssetAllocationTest, AFullEventTableIsRefused) {
    t.session.eventCountLive = kMaxEvents;
    EXPECT_EQ(openAssetAllocationDialog(t.session), kIdCancel);
    EXPECT_TRUE(t.ui.dialogsRun.empty());
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0].caption, "EVENT LIMIT");
    EXPECT_EQ(t.session.eventCountLive, kMaxEvents);
}

// ---- Minimum Required Distribution Options

constexpr const char* kMrdScenario = R"({
  "accounts": {
    "accounts": [
      {"name": "savings", "id": 10, "type": 2, "slot": 0},
      {"name": "IRA", "id": 11, "type": 3, "slot": 1},
      {"name": "brokerage", "id": 12, "type": 2, "slot": 2},
      {"name": "Roth", "id": 13, "type": 4, "slot": 3}
    ],
    "nextAccountId": 14,
    "mrdTransferMode": 2
  },
  "accountExtras": {
    "mrdCode": [0, 20, 0, 10],
    "mrdTargetAccountId": 10,
    "mrdTable1StartAge": 70,
    "mrdTable2StartAge": 72,
    "mrdTable3StartAge": 70,
    "mrdTableNames": ["Joint", "Single", "IRA 3"]
  }
})";

struct MrdTest : SettingsTest {
    void SetUp() override {
        ASSERT_TRUE(testing::loadJsonScenario(t.session, kMrdScenario));
        t.session.resultsStale = false;
    }
};

TEST_F(MrdTest, OpeningSortsThePickerAndSelectsTheTarget) {
    script([&](HeadlessDialog& d) {
        using namespace mrd_options_dialog;
        EXPECT_EQ(d.dialogTemplate().name, "MRW");
        EXPECT_FALSE(d.checked(kProportionalBox));
        EXPECT_TRUE(d.checked(kEqualBox));
        EXPECT_FALSE(d.checked(kAccountOrderBox));
        EXPECT_EQ(d.text(kPenaltyRate), "");
        ASSERT_EQ(d.itemCount(kTargetAccount), 4);
        EXPECT_EQ(d.itemText(kTargetAccount, 0), "brokerage");
        EXPECT_EQ(d.itemText(kTargetAccount, 1), "IRA");
        EXPECT_EQ(d.itemText(kTargetAccount, 2), "Roth");
        EXPECT_EQ(d.itemText(kTargetAccount, 3), "savings");
        EXPECT_EQ(d.selection(kTargetAccount), 3);
        d.closeBox();
    });
    EXPECT_EQ(openMrdOptionsDialog(t.session), kIdCancel);
    // The picker leaves the table sorted by name.
    EXPECT_EQ(bufferText(s.accounts.accounts[0].name), "brokerage");
    EXPECT_FALSE(t.session.scenarioModified);
}

TEST_F(MrdTest, OkStoresModePenaltyAndTargetAndAddsTheMarkers) {
    t.session.eventCountLive = 0;
    script([](HeadlessDialog& d) {
        using namespace mrd_options_dialog;
        d.click(kAccountOrderBox);
        EXPECT_FALSE(d.checked(kEqualBox));
        d.type(kPenaltyRate, "50");
        d.select(kTargetAccount, 0); // brokerage
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(openMrdOptionsDialog(t.session), kIdOk);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(s.accounts.mrdTransferMode, 3);
    EXPECT_FLOAT_EQ(s.extras.mrdPenaltyRate, 50.0f);
    EXPECT_EQ(s.extras.mrdTargetAccountId, 12);
    EXPECT_TRUE(t.session.scenarioModified);
    EXPECT_TRUE(t.session.resultsStale);
    // Tables 1 (Roth) and 2 (IRA) are in use.
    ASSERT_EQ(t.session.eventCountLive, 2);
    EXPECT_EQ(s.events[0].kind, kMrdMarker);
    EXPECT_EQ(s.events[0].auxA, 1);
    EXPECT_EQ(bufferText(s.events[0].description),
              "Joint -- MRD withdrawal option in effect using Table 1.");
    EXPECT_EQ(s.events[1].auxA, 2);
    EXPECT_FLOAT_EQ(s.events[1].startAge, 72.0f);

    // Again: no second marker for a table.
    script([](HeadlessDialog& d) { d.click(kIdOk); });
    openMrdOptionsDialog(t.session);
    EXPECT_EQ(t.session.eventCountLive, 2);
}

TEST_F(MrdTest, NoBoxCheckedMeansAccountOrder) {
    script([](HeadlessDialog& d) {
        d.click(mrd_options_dialog::kEqualBox);
        d.click(kIdOk);
    });
    openMrdOptionsDialog(t.session);
    EXPECT_EQ(s.accounts.mrdTransferMode, 3);
}

TEST_F(MrdTest, PenaltyRateOutOfRange) {
    script([](HeadlessDialog& d) {
        d.type(mrd_options_dialog::kPenaltyRate, "100.5");
        d.select(mrd_options_dialog::kTargetAccount, 0);
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        d.closeBox();
    });
    openMrdOptionsDialog(t.session);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0],
              stopBox("This rate must be greater than 0.000000.2 and less than 100.000000.2",
                      "RATE ERROR"));
    EXPECT_EQ(s.extras.mrdTargetAccountId, 10);
    EXPECT_FLOAT_EQ(s.extras.mrdPenaltyRate, 0.0f);
}

TEST_F(MrdTest, ARetirementTargetWarnsAndIsKept) {
    s.extras.mrdPenaltyRate = 25;
    script([](HeadlessDialog& d) {
        EXPECT_EQ(d.text(mrd_options_dialog::kPenaltyRate), "25.00 ");
        d.select(mrd_options_dialog::kTargetAccount, 1); // IRA
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    openMrdOptionsDialog(t.session);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(t.ui.boxes[0], stopBox("You probably cannot transfer MRD funds to another Tax Free "
                                     "or Retirement account.\nPlease check the MRD regulations.",
                                     "Probable MRD Account Error"));
    EXPECT_EQ(s.extras.mrdTargetAccountId, 11);
}

TEST_F(MrdTest, MarkersWhileTheMarkerIsEditedInPlace) {
    // Slot 0 holds a marker and is being edited; the table's true length is 3.
    t.session.editInPlace = true;
    t.session.savedEventCount = 3;
    t.session.eventCountLive = 0;
    s.events[0].kind = kMrdMarker;
    s.events[0].auxA = 2;
    s.events[1].kind = kDeposit;
    s.events[2].kind = kWithdrawal;
    script([](HeadlessDialog& d) { d.click(kIdOk); });
    openMrdOptionsDialog(t.session);
    // Table 1's marker goes after the last event; nothing is written over slot 0.
    EXPECT_EQ(t.session.savedEventCount, 4);
    EXPECT_EQ(s.events[0].auxA, 2);
    EXPECT_EQ(s.events[3].kind, kMrdMarker);
    EXPECT_EQ(s.events[3].auxA, 1);
}

TEST_F(MrdTest, EditTableButtonsOpenTheTable) {
    script([](HeadlessDialog& d) {
        d.click(mrd_options_dialog::kEditTable1 + 1);
        d.closeBox();
    });
    script([](HeadlessDialog& d) {
        using namespace mrd_table_dialog;
        EXPECT_EQ(d.dialogTemplate().name, "mrdtable");
        EXPECT_EQ(d.text(kCaption), "Table  2");
        EXPECT_EQ(d.text(kDescription), "Single");
        d.click(kIdCancel);
    });
    openMrdOptionsDialog(t.session);
    EXPECT_EQ(t.ui.dialogsRun, (std::vector<std::string>{"MRW", "mrdtable"}));
}

// ---- Life expectancy tables

const float kIrsValues[kMrdTableLength] = {26.2f, 25.3f, 24.4f, 23.5f, 22.7f, 21.8f, 20.9f, 20.1f,
                                           19.2f, 18.4f, 17.6f, 16.8f, 16.0f, 15.3f, 14.5f, 13.8f,
                                           13.1f, 12.4f, 11.8f, 11.1f, 10.5f, 9.9f,  9.4f,  8.8f,
                                           8.3f,  7.8f,  7.3f,  6.9f,  6.5f,  6.1f};

TEST_F(MrdTest, AnEmptyTableShowsTheTemplateDefaultsAndStoresThem) {
    setBufferText(s.extras.mrdTableNames[2], "");
    script([](HeadlessDialog& d) {
        using namespace mrd_table_dialog;
        EXPECT_EQ(d.dialogTemplate().title, "Life Expectancy Values From IRS Tables");
        EXPECT_EQ(d.text(kDescription), "IRA");
        EXPECT_EQ(d.text(kStartAge), "70 ");
        EXPECT_EQ(d.text(kAgeLabel), "70");
        EXPECT_EQ(d.text(kAgeLabel + 29), "99");
        EXPECT_EQ(d.text(kValue), "26.2");
        EXPECT_EQ(d.text(kValue + 29), "6.1");
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    EXPECT_EQ(openMrdTableDialog(t.session, 3), kIdOk);
    EXPECT_TRUE(t.ui.boxes.empty());
    EXPECT_EQ(bufferText(s.extras.mrdTableNames[2]), "IRA");
    EXPECT_EQ(s.extras.mrdTable3StartAge, 70);
    for (int i = 0; i < kMrdTableLength; ++i)
        EXPECT_FLOAT_EQ(s.extras.mrdTableValues[2][static_cast<std::size_t>(i)], kIrsValues[i]);
    EXPECT_TRUE(t.session.scenarioModified);
}

TEST_F(MrdTest, StoredValuesAndAgeLabels) {
    s.extras.mrdTable1StartAge = 95;
    s.extras.mrdTableValues[0][0] = 27.5f;
    script([](HeadlessDialog& d) {
        using namespace mrd_table_dialog;
        EXPECT_EQ(d.text(kDescription), "Joint");
        EXPECT_EQ(d.text(kStartAge), "95 ");
        EXPECT_EQ(d.text(kAgeLabel + 4), "99");
        EXPECT_EQ(d.text(kAgeLabel + 5), "100");
        EXPECT_EQ(d.text(kValue), "27.5");
        // Zero values leave the template's text.
        EXPECT_EQ(d.text(kValue + 1), "25.3");
        d.click(kIdCancel);
    });
    EXPECT_EQ(openMrdTableDialog(t.session, 1), kIdCancel);
    EXPECT_FLOAT_EQ(s.extras.mrdTableValues[0][1], 0.0f);
    EXPECT_FALSE(t.session.scenarioModified);
}

TEST_F(MrdTest, PlausibilityWarnings) {
    struct Case {
        int table;
        int swapAt;  // -1: no swap
        int equalAt; // -1: none
        std::vector<MessageBox> boxes;
    };
    const auto warning = [](const char* value, int age) {
        return stopBox(strprintf("Possible incorrect value %s at age %2d.\nPlease check the IRS "
                                 "MRD Life Expectancy Tables.",
                                 value, age),
                       "Probable MRD Value Error");
    };
    const Case cases[] = {
        {1, -1, -1, {}},
        // Swapping ages 74 and 75 puts 21.8 before 22.7: one warning, for the first value.
        {1, 4, -1, {warning("21.8", 74)}},
        {3, 4, -1, {warning("21.8", 74)}},
        // Equal neighbours only matter in table 2.
        {1, -1, 10, {}},
        {2, -1, 10, {warning("17.6", 80)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "table " << c.table << " swap " << c.swapAt << " equal " << c.equalAt);
        TestSession f;
        resetForNewByHand(f.session.scenario); // tables starting at 70
        f.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            using namespace mrd_table_dialog;
            if (c.swapAt >= 0) {
                const std::string first = d.text(kValue + c.swapAt);
                d.type(kValue + c.swapAt, d.text(kValue + c.swapAt + 1));
                d.type(kValue + c.swapAt + 1, first);
            }
            if (c.equalAt >= 0)
                d.type(kValue + c.equalAt + 1, d.text(kValue + c.equalAt));
            d.click(kIdOk);
            EXPECT_TRUE(d.ended());
        });
        openMrdTableDialog(f.session, c.table);
        EXPECT_EQ(f.ui.boxes, c.boxes);
    }
}

TEST_F(MrdTest, ValuesOutOfRangeWarnAndAreStored) {
    script([](HeadlessDialog& d) {
        using namespace mrd_table_dialog;
        d.type(kValue + 5, "55");
        d.type(kValue + 6, "-1");
        d.click(kIdOk);
        EXPECT_TRUE(d.ended());
    });
    openMrdTableDialog(t.session, 1);
    const auto range = [](const char* value, int age) {
        return stopBox(strprintf("The value %s for age %2d seems out of range. Please check your "
                                 "Life Expectancy Tables.",
                                 value, age),
                       "Probable MRD Value Error");
    };
    const auto order = [](const char* value, int age) {
        return stopBox(strprintf("Possible incorrect value %s at age %2d.\nPlease check the IRS "
                                 "MRD Life Expectancy Tables.",
                                 value, age),
                       "Probable MRD Value Error");
    };
    // 21.8 < 55 at age 74; -1 < 20.1 at age 76 (printed without blanks).
    EXPECT_EQ(t.ui.boxes, (std::vector<MessageBox>{range("55.0", 75), range("-1.0", 76),
                                                   order("22.7", 74), order("-1.0", 76)}));
    EXPECT_FLOAT_EQ(s.extras.mrdTableValues[0][5], 55.0f);
    EXPECT_FLOAT_EQ(s.extras.mrdTableValues[0][6], -1.0f);
}

TEST_F(MrdTest, StartAgeOutOfRangeKeepsTheDialogOpen) {
    script([](HeadlessDialog& d) {
        using namespace mrd_table_dialog;
        d.type(kDescription, "A description that is far too long to keep");
        d.type(kStartAge, "0");
        d.click(kIdOk);
        EXPECT_FALSE(d.ended());
        d.click(kIdCancel);
    });
    openMrdTableDialog(t.session, 2);
    ASSERT_EQ(t.ui.boxes.size(), 1u);
    EXPECT_EQ(
        t.ui.boxes[0],
        stopBox("This rate must be greater than     1.000 and less than   120.000.", "AGE ERROR"));
    // The description is stored before the check, cut to 29 characters.
    EXPECT_EQ(bufferText(s.extras.mrdTableNames[1]), "A description that is far too");
    EXPECT_EQ(s.extras.mrdTable2StartAge, 72);
    EXPECT_TRUE(t.session.scenarioModified);
}

TEST_F(MrdTest, TableNumbersOutsideOneToThreeOpenNothing) {
    EXPECT_EQ(openMrdTableDialog(t.session, 0), kIdCancel);
    EXPECT_EQ(openMrdTableDialog(t.session, 4), kIdCancel);
    EXPECT_TRUE(t.ui.dialogsRun.empty());
}

// ---- Reports Options

TEST_F(SettingsTest, ReportsOptions) {
    setBufferText(s.reportTitles.title1, "Plan for Pat");
    setBufferText(s.reportTitles.title2, "Old second title");
    s.reportTitles.useTitle2 = 1;
    t.session.live.reportBoxing = 1;
    LogFont courier;
    setBufferText(courier.faceName, "Courier New");
    courier.height = -13;
    t.ui.fonts.push_back(courier);
    script([](HeadlessDialog& d) {
        using namespace reports_options_dialog;
        EXPECT_EQ(d.dialogTemplate().title, "Reports Options");
        EXPECT_EQ(d.text(kTitle1), "Plan for Pat");
        EXPECT_FALSE(d.checked(kUseTitle1));
        EXPECT_TRUE(d.checked(kUseTitle1 + 1));
        EXPECT_TRUE(d.checked(kBoxing));
        EXPECT_FALSE(d.checked(kColorBanding));
        d.click(kUseTitle1);
        d.type(kTitle1, "A title longer than thirty-nine characters, cut");
        d.click(kUseTitle1 + 1);
        d.type(kTitle1 + 1, "Not stored");
        d.click(kUseTitle1 + 2);
        d.type(kTitle1 + 2, "Retire at 62");
        d.click(kColorBanding);
        d.click(kBoxing);
        d.click(kColumns);
        d.click(kFonts);
        EXPECT_FALSE(d.ended());
        d.click(kIdOk);
    });
    EXPECT_EQ(openReportOptionsDialog(t.session), kIdOk);
    const ReportTitles& r = s.reportTitles;
    EXPECT_EQ(bufferText(r.title1), "A title longer than thirty-nine charact");
    EXPECT_EQ(r.useTitle1, 1);
    EXPECT_EQ(bufferText(r.title2), "Old second title");
    EXPECT_EQ(r.useTitle2, 0);
    EXPECT_EQ(bufferText(r.title3), "Retire at 62");
    EXPECT_EQ(r.useTitle3, 1);
    EXPECT_EQ(t.session.live.reportColorBanding, 1);
    EXPECT_EQ(t.session.live.reportBoxing, 0);
    EXPECT_EQ(t.session.live.reportUseColumns, 1);
    EXPECT_EQ(bufferText(s.fonts[0].faceName), "Courier New");
    EXPECT_EQ(t.ui.fontChoices, (std::vector<FontChoice>{{6, 78, true}}));
    EXPECT_TRUE(t.session.scenarioModified);
}

TEST_F(SettingsTest, ReportsOptionsCancel) {
    script([](HeadlessDialog& d) {
        using namespace reports_options_dialog;
        d.click(kUseTitle1);
        d.type(kTitle1, "Typed");
        d.click(kColumns);
        d.click(kIdHelp);
        d.click(kIdCancel);
    });
    EXPECT_EQ(openReportOptionsDialog(t.session), kIdCancel);
    EXPECT_EQ(bufferText(s.reportTitles.title1), "");
    EXPECT_EQ(s.reportTitles.useTitle1, 0);
    EXPECT_EQ(t.session.live.reportUseColumns, 0);
    EXPECT_EQ(t.ui.helpContexts, std::vector<int>{1559});
}

// ---- Preferences and fonts

LogFont fontOfPoints(int points) {
    LogFont font;
    setBufferText(font.faceName, "DejaVu Sans");
    font.height = -(points * 96 + 36) / 72; // pixels at 96 dots per inch
    return font;
}

TEST_F(SettingsTest, PreferencesOk) {
    t.session.live.colorBanding = 1;
    script([](HeadlessDialog& d) {
        using namespace preferences_dialog;
        EXPECT_TRUE(d.checked(kColorBanding));
        EXPECT_FALSE(d.checked(kHideStartFolder));
        EXPECT_TRUE(d.checked(kUseDefaultFonts));
        EXPECT_FALSE(d.enabled(kFolderFonts));
        EXPECT_FALSE(d.enabled(kValueFonts));
        d.click(kUseDefaultFonts);
        EXPECT_TRUE(d.enabled(kFolderFonts));
        EXPECT_TRUE(d.enabled(kValueFonts));
        d.click(kColorBanding);
        d.click(kHideStartFolder);
        d.click(kIdOk);
    });
    EXPECT_EQ(openPreferencesDialog(t.session), kIdOk);
    EXPECT_EQ(t.session.live.colorBanding, 0);
    EXPECT_EQ(t.session.live.hideStartFolder, 1);
    EXPECT_EQ(s.preferences.useDefaultFonts, 0);
    EXPECT_FLOAT_EQ(s.preferences.fontScale, 0.5f);
    EXPECT_TRUE(t.session.scenarioModified);

    script([](HeadlessDialog& d) {
        d.click(preferences_dialog::kUseDefaultFonts);
        d.click(kIdOk);
    });
    openPreferencesDialog(t.session);
    EXPECT_EQ(s.preferences.useDefaultFonts, 1);
    EXPECT_FLOAT_EQ(s.preferences.fontScale, 0.0f);
}

TEST_F(SettingsTest, PreferencesFontButtonsCloseAndChooseTheFont) {
    s.preferences.useDefaultFonts = 0;
    t.ui.fonts.push_back(fontOfPoints(14));
    t.ui.fonts.push_back(fontOfPoints(10));
    script([](HeadlessDialog& d) {
        d.click(preferences_dialog::kHideStartFolder);
        d.click(preferences_dialog::kFolderFonts);
        EXPECT_TRUE(d.ended());
    });
    script([](HeadlessDialog& d) { d.click(preferences_dialog::kValueFonts); });
    openPreferencesDialog(t.session);
    EXPECT_EQ(fontPointSize(s.fonts[2]), 14);
    EXPECT_FLOAT_EQ(s.preferences.fontScale, 2.0f);
    // The dialog was closed by the font button: its boxes were not stored.
    EXPECT_EQ(t.session.live.hideStartFolder, 0);

    t.session.resultsStale = false;
    openPreferencesDialog(t.session);
    EXPECT_EQ(fontPointSize(s.fonts[1]), 10);
    EXPECT_TRUE(t.session.resultsStale);
    EXPECT_EQ(t.ui.fontChoices, (std::vector<FontChoice>{{8, 14, false}, {8, 12, false}}));
}

TEST_F(SettingsTest, FolderFontSpacing) {
    struct Case {
        int points;
        float scale; // starting from 0.5
    };
    for (const Case c :
         {Case{10, 0.5f}, Case{12, 0.5f}, Case{13, 0.5f}, Case{14, 2.0f}, Case{20, 2.0f}}) {
        SCOPED_TRACE(c.points);
        TestSession f;
        f.ui.fonts.push_back(fontOfPoints(c.points));
        EXPECT_TRUE(chooseDisplayFont(f.session, DisplayFont::Folder));
        EXPECT_EQ(fontPointSize(f.session.scenario.fonts[2]), c.points);
        EXPECT_FLOAT_EQ(f.session.scenario.preferences.fontScale, c.scale);
        EXPECT_TRUE(f.session.scenarioModified);
    }
}

TEST_F(SettingsTest, ACancelledFontChoiceChangesNothing) {
    const LogFont before = s.fonts[0];
    t.ui.fonts.push_back(std::nullopt);
    EXPECT_FALSE(chooseDisplayFont(t.session, DisplayFont::Report));
    EXPECT_EQ(bufferText(s.fonts[0].faceName), bufferText(before.faceName));
    EXPECT_FALSE(t.session.scenarioModified);
}

} // namespace
} // namespace velmora
