// The three choice dialogs of the File menu: texts, the preselected first choice, the
// exclusive radio buttons, OK and Cancel with their marks, Help.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editing/account_choice_dialogs.h"
#include "platform/headless_dialog.h"
#include "test_support.h"

namespace velmora {
namespace {

using account_choice_dialog::kFirstChoice;
using testing::TestSession;

// Each entry lists what one dialog should show: the template name and title, the radio texts in
// order from kFirstChoice, the help context, and whether OK marks the scenario modified and the
// results stale.
struct Choices {
    AccountChoiceDialog which;
    const char *name, *title;
    std::vector<std::string> choices;
    int help;
    bool marks;
};

const Choices kDialogs[] = {
    {AccountChoiceDialog::CreateNew,
     "newtab",
     "Create New Accounts",
     {"Create New Accounts From a Tab-delimited File (*.VMI)",
      "Create New Accounts From a Comma-delimited File (*.CSV)", "Create New Accounts By Hand"},
     1568,
     true},
    {AccountChoiceDialog::Update,
     "updatetab",
     "Update Accounts From a File",
     {"Update Accounts From a Tab-delimited File (*.VMI)",
      "Update Accounts From a Comma-delimited File (*.CSV)"},
     1569,
     true},
    {AccountChoiceDialog::Export,
     "export",
     "Export Accounts to a File",
     {"Export Accounts To a Tab-delimited File (*.VME)",
      "Export Accounts To a Comma-delimited File (*.CSV)"},
     1570,
     false},
};

// The radio ids run on from kFirstChoice, and the id after the last one is absent, so the number
// of choices is exact. In the running dialog the first radio starts checked. Help records its
// context without closing the dialog, and OK then returns choice 0.
TEST(AccountChoiceDialogs, TemplatesAndTheFirstChoice) {
    for (const Choices& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        const DialogTemplate t = accountChoiceTemplate(dialog.which);
        EXPECT_EQ(t.name, dialog.name);
        EXPECT_EQ(t.title, dialog.title);
        for (std::size_t i = 0; i < dialog.choices.size(); ++i) {
            const ControlTemplate* radio = t.control(kFirstChoice + static_cast<int>(i));
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->kind, ControlKind::RadioButton);
            EXPECT_EQ(radio->text, dialog.choices[i]);
        }
        EXPECT_EQ(t.control(kFirstChoice + static_cast<int>(dialog.choices.size())), nullptr);

        TestSession f;
        // Each pushed script drives the next dialog the session shows, in order.
        f.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
            EXPECT_TRUE(d.checked(kFirstChoice));
            for (std::size_t i = 1; i < dialog.choices.size(); ++i)
                EXPECT_FALSE(d.checked(kFirstChoice + static_cast<int>(i)));
            d.click(kIdHelp);
            d.click(kIdOk);
        });
        EXPECT_EQ(chooseAccountOperation(f.session, dialog.which), 0);
        EXPECT_EQ(f.ui.helpContexts, std::vector<int>{dialog.help});
        // Only the two import dialogs mark the session; Export leaves both flags clear.
        EXPECT_EQ(f.session.scenarioModified, dialog.marks);
        EXPECT_EQ(f.session.resultsStale, dialog.marks);
    }
}

// Clicking the last radio and then the chosen one must leave a single radio checked. The value
// returned is the 0-based index of that radio.
TEST(AccountChoiceDialogs, EachChoiceIsExclusive) {
    for (const Choices& dialog : kDialogs) {
        for (int chosen = 0; chosen < static_cast<int>(dialog.choices.size()); ++chosen) {
            SCOPED_TRACE(::testing::Message() << dialog.name << " " << chosen);
            TestSession f;
            f.ui.dialogScripts.push_back([&](HeadlessDialog& d) {
                d.click(kFirstChoice + static_cast<int>(dialog.choices.size()) - 1);
                d.click(kFirstChoice + chosen);
                int checked = 0;
                for (std::size_t i = 0; i < dialog.choices.size(); ++i)
                    checked += d.checked(kFirstChoice + static_cast<int>(i)) ? 1 : 0;
                EXPECT_EQ(checked, 1);
                d.click(kIdOk);
            });
            EXPECT_EQ(chooseAccountOperation(f.session, dialog.which), chosen);
        }
    }
}

// Cancel comes after a different choice was clicked, yet it still returns -1 and leaves both
// session flags clear.
TEST(AccountChoiceDialogs, CancelAndTheCloseBoxChooseNothing) {
    for (const Choices& dialog : kDialogs) {
        SCOPED_TRACE(dialog.name);
        TestSession f;
        f.ui.dialogScripts.push_back([](HeadlessDialog& d) {
            d.click(kFirstChoice + 1);
            d.click(kIdCancel);
        });
        EXPECT_EQ(chooseAccountOperation(f.session, dialog.which), -1);
        // No script: the window is closed.
        EXPECT_EQ(chooseAccountOperation(f.session, dialog.which), -1);
        EXPECT_FALSE(f.session.scenarioModified);
        EXPECT_FALSE(f.session.resultsStale);
    }
}

} // namespace
} // namespace velmora
