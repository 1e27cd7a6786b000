// The templates the event dialogs, the Add Event palette and the event_list page are shown
// from: names, titles and a layout a window builder can show as it stands.

#include <set>

#include <gtest/gtest.h>

#include "editing/event_dialogs.h"
#include "platform/dialog_controls.h"
#include "shell/add_event_palette.h"
#include "shell/event_list_page.h"

namespace velmora {
namespace {

// One row per template: the function that returns it, and the name and title it must carry.
struct Expected {
    const DialogTemplate& (*get)();
    const char* name;
    const char* title;
};

// The event_list page is expected to carry no title.
const Expected kTemplates[] = {
    {withdrawalTemplate, "withdrawal", "Withdrawal"},
    {depositTemplate, "income", "Deposit"},
    {transferTemplate, "transfer", "Transfer"},
    {fundamentalsTemplate, "fundamentals", "Fundamentals"},
    {mortgageTemplate, "mortgage", "Mortgage"},
    {loanTemplate, "loan", "Loan"},
    {initialValuesTemplate, "initial", "Initial Values"},
    {accountRateTemplate, "account", "Account Rate"},
    {addEventPaletteTemplate, "events", "Add Event"},
    {eventListPageTemplate, "event_list", ""},
};

// Open intervals on both axes, so controls that only touch do not overlap; for example, a at x 0
// with width 10 and b at x 10 fail the test b.x < a.x + a.width.
bool overlap(const ControlTemplate& a, const ControlTemplate& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

// For each template: every control has a positive size and fits inside the dialog's width and
// height, no id is reused, and no two controls overlap.
TEST(EventDialogTemplates, HaveTheirNamesAndASoundLayout) {
    for (const Expected& e : kTemplates) {
        const DialogTemplate& t = e.get();
        SCOPED_TRACE(t.name);
        EXPECT_EQ(t.name, e.name);
        EXPECT_EQ(t.title, e.title);
        std::set<int> ids;
        for (const ControlTemplate& c : t.controls) {
            SCOPED_TRACE(c.text);
            EXPECT_GT(c.width, 0);
            EXPECT_GT(c.height, 0);
            EXPECT_GE(c.x, 0);
            EXPECT_GE(c.y, 0);
            EXPECT_LE(c.x + c.width, t.width);
            EXPECT_LE(c.y + c.height, t.height);
            // Static labels all share kStaticId, so only the other ids must be unique.
            if (c.id != kStaticId) {
                EXPECT_TRUE(ids.insert(c.id).second) << "id " << c.id << " twice";
            }
        }
        // Checks every pair once, with j starting after i.
        for (std::size_t i = 0; i < t.controls.size(); ++i) {
            for (std::size_t j = i + 1; j < t.controls.size(); ++j) {
                EXPECT_FALSE(overlap(t.controls[i], t.controls[j]))
                    << t.controls[i].text << " / " << t.controls[j].text;
            }
        }
    }
}

TEST(EventDialogTemplates, DialogsEndWithOkAndCancel) {
    for (const Expected& e : kTemplates) {
        const DialogTemplate& t = e.get();
        if (t.name == "events" || t.name == "event_list")
            continue; // a palette and a page
        SCOPED_TRACE(t.name);
        // ASSERT rather than EXPECT, because the next line dereferences the result.
        ASSERT_NE(t.control(kIdOk), nullptr);
        EXPECT_EQ(t.control(kIdOk)->kind, ControlKind::DefaultButton);
        EXPECT_NE(t.control(kIdCancel), nullptr);
    }
}

} // namespace
} // namespace velmora
