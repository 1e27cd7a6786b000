// The menu bar, the accelerator table and the toolbar as data, and the enabling rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "shell/main_window.h"
#include "shell/menus.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// Walks the items depth first, so an item's id comes before the ids of its submenu. Items with id
// 0, such as the default MenuItem{} that the File menu uses as a separator, add nothing, but their
// submenus are still walked.
void collectIds(const std::vector<MenuItem>& items, std::vector<int>& ids) {
    for (const MenuItem& i : items) {
        if (i.id != 0)
            ids.push_back(i.id);
        collectIds(i.submenu, ids);
    }
}

// Flattens the whole menu bar built for this session in menu order, then item order. Duplicates
// are kept, so std::count can show a command appearing twice.
std::vector<int> menuIds(const Session& session) {
    std::vector<int> ids;
    for (const Menu& m : mainMenu(session))
        collectIds(m.items, ids);
    return ids;
}

// Linear search. The id lists are short and unsorted, so a set is not needed.
bool contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Titles are checked in order because later tests reach menus by index: 1 is Edit, 3 is Reports
// and 4 is Graphs.
TEST(Menus, TitlesAndPrintPreviewOnlyWithLoxq) {
    TestSession t;
    std::vector<std::string> titles;
    for (const Menu& m : mainMenu(t.session))
        titles.push_back(m.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"File", "Edit", "Tools/Aids", "Reports", "Graphs",
                                                "Quick Tips", "Help"}));
    // With previewEnabled left unset, the print preview command must not appear anywhere in the
    // bar, submenus included.
    EXPECT_FALSE(contains(menuIds(t.session), kPrintPreviewCommand));
    t.session.previewEnabled = true;
    const std::vector<Menu> menus = mainMenu(t.session);
    // Index 3 is Reports, by the title order checked above.
    const std::vector<MenuItem>& reports = menus[3].items;
    // With preview on, Reports has 15 items. Preview sits at 12 and Report Options at 14. The
    // "\tCtrl+v" tail is the key label, and it matches the Ctrl+v entry for 890 in the accelerator
    // table.
    ASSERT_EQ(reports.size(), 15u);
    EXPECT_EQ(reports[12], (MenuItem{"Print Pre&view\tCtrl+v", 890, {}}));
    EXPECT_EQ(reports[14], (MenuItem{"Report Option&s\tCtrl+s", 405, {}}));
}

// The random overlay and Monte Carlo items sit second and third in Graphs, between 501 and the ids
// 11, 404 and 406.
TEST(Menus, GraphsMenuOffersTheRandomOverlay) {
    TestSession t;
    const std::vector<Menu> menus = mainMenu(t.session);
    // Checks the title first, so a reordered menu bar fails here rather than comparing the wrong
    // menu's ids.
    ASSERT_EQ(menus[4].title, "Graphs");
    std::vector<int> ids;
    collectIds(menus[4].items, ids);
    EXPECT_EQ(ids, (std::vector<int>{501, kRandomOverlayCommand, kMonteCarloCommand, 11, 404,
                                     406}));
    EXPECT_EQ(menus[4].items[1], (MenuItem{"Random Overlay", kRandomOverlayCommand, {}}));
    EXPECT_EQ(menus[4].items[2], (MenuItem{"Monte Carlo Analysis...", kMonteCarloCommand, {}}));
    // Their ids are no other command's.
    std::vector<int> all = menuIds(t.session);
    // Each of the two commands must appear exactly once in the whole bar and have no accelerator
    // and no toolbar button. The menu is the only way to reach them.
    for (const int id : {kRandomOverlayCommand, kMonteCarloCommand}) {
        EXPECT_EQ(std::count(all.begin(), all.end(), id), 1) << id;
        for (const Accelerator& a : acceleratorTable())
            EXPECT_NE(a.command, id);
        for (const ToolbarButton& b : toolbarButtons())
            EXPECT_NE(b.command, id);
    }
}

// Monte Carlo follows scenarioMenusEnabled alone. A default FolderState is enough to enable it.
TEST(Menus, MonteCarloAnalysisNeedsAScenario) {
    TestSession t;
    FolderState state;
    EXPECT_FALSE(menuItemEnabled(t.session, state, kMonteCarloCommand));
    t.session.scenarioMenusEnabled = true;
    EXPECT_TRUE(menuItemEnabled(t.session, state, kMonteCarloCommand));
}

// Without recent files the File menu has 18 items: the separator at 16 and About at 17. Recent
// files push About down.
TEST(Menus, RecentFilesComeBeforeAboutWithTheirSeparator) {
    TestSession t;
    // Rebuilds the menu on every call, so each change to recentFiles is read fresh.
    const auto fileMenu = [&] { return mainMenu(t.session)[0].items; };
    std::vector<MenuItem> file = fileMenu();
    ASSERT_EQ(file.size(), 18u);
    EXPECT_EQ(file[16], MenuItem{}); // the separator after Exit
    EXPECT_EQ(file[17], (MenuItem{"A&bout..\tAlt+b", 6, {}}));

    // The list stops at the first empty name, so d.ret is not shown. The result is 18 + 2 files +
    // 1 separator = 21 items. The names are numbered from (1), and their ids count up from 602.
    t.session.recentFiles = {"a.ret", "b.ret", "", "d.ret", "", ""};
    file = fileMenu();
    ASSERT_EQ(file.size(), 21u);
    EXPECT_EQ(file[17], (MenuItem{"(1) a.ret", 602, {}}));
    EXPECT_EQ(file[18], (MenuItem{"(2) b.ret", 603, {}}));
    EXPECT_EQ(file[19].id, kRecentFilesSeparator);
    EXPECT_EQ(file[20].id, 6);

    // With all six slots filled, only membership is checked, not positions.
    t.session.recentFiles = {"1", "2", "3", "4", "5", "6"};
    std::vector<int> ids;
    collectIds(fileMenu(), ids);
    for (int id : {602, 603, 604, 605, 606, 609})
        EXPECT_TRUE(contains(ids, id)) << id;
}

// Item 3 of Edit is a popup. Only its submenu's ids are collected, in their order.
TEST(Menus, EditMenuHoldsTheAddEventSubmenu) {
    TestSession t;
    const std::vector<Menu> menus = mainMenu(t.session);
    const MenuItem& add = menus[1].items[3];
    EXPECT_EQ(add.text, "Add Event To Scenario");
    std::vector<int> ids;
    collectIds(add.submenu, ids);
    EXPECT_EQ(ids, (std::vector<int>{101, 106, 107, 108, 109, 110}));
}

// There are 60 accelerators. set::insert returns false on a repeated modifier and key pair, which
// flags any duplicate.
TEST(Accelerators, TableIsUniqueAndEveryCommandIsReachable) {
    const std::vector<Accelerator>& table = acceleratorTable();
    EXPECT_EQ(table.size(), 60u);
    std::set<std::pair<KeyModifier, std::string>> keys;
    for (const Accelerator& a : table)
        EXPECT_TRUE(keys.insert({a.modifier, a.key}).second) << a.key;
    struct Case {
        KeyModifier modifier;
        const char* key;
        int command;
    };
    // The spot checks cover every modifier kind: Alt, Ctrl, None, Shift and AltShift.
    for (const Case& c : {Case{KeyModifier::Alt, "a", 4}, Case{KeyModifier::Alt, "x", 5},
                          Case{KeyModifier::Ctrl, "f", 112}, Case{KeyModifier::Ctrl, "g", 403},
                          Case{KeyModifier::Ctrl, "v", 890}, Case{KeyModifier::Ctrl, "F9", 899},
                          Case{KeyModifier::None, "F2", 501}, Case{KeyModifier::Shift, "F10", 785},
                          Case{KeyModifier::AltShift, "F12", 901}}) {
        const auto found = std::find_if(table.begin(), table.end(), [&](const Accelerator& a) {
            return a.modifier == c.modifier && a.key == c.key;
        });
        // An ASSERT, so the dereference below never touches end().
        ASSERT_NE(found, table.end()) << c.key;
        EXPECT_EQ(found->command, c.command) << c.key;
    }
    // Every accelerator but the font, graph-print and darker-chart keys repeats a menu item.
    TestSession t;
    // Preview is switched on so that 890 (Ctrl+v) is in the menus. Without it, that accelerator
    // would look unreachable.
    t.session.previewEnabled = true;
    const std::vector<int> ids = menuIds(t.session);
    for (const Accelerator& a : table) {
        // Checked both ways: every other accelerator's command is in the menus, and these three
        // are not.
        const bool menuItem = a.command != 112 && a.command != 403 && a.command != 901;
        EXPECT_EQ(contains(ids, a.command), menuItem) << a.command;
    }
}

// There are 31 entries, 8 of them separators. A separator has command 0 and image -1. Every real
// button has its own image index and a non-empty tooltip.
TEST(Toolbar, ThirtyOneEntriesWithTheirTooltips) {
    const std::vector<ToolbarButton>& buttons = toolbarButtons();
    ASSERT_EQ(buttons.size(), 31u);
    int separators = 0;
    std::set<int> images;
    for (const ToolbarButton& b : buttons) {
        if (b.command == 0) {
            ++separators;
            EXPECT_EQ(b.image, -1);
            continue;
        }
        EXPECT_TRUE(images.insert(b.image).second) << b.command;
        EXPECT_FALSE(b.tooltip.empty());
    }
    EXPECT_EQ(separators, 8);
    // These are the exact separator positions. A button moved across one shifts them.
    for (std::size_t i : {4u, 9u, 11u, 15u, 25u, 27u, 28u, 29u})
        EXPECT_EQ(buttons[i].command, 0) << i;
    struct Case {
        int command;
        const char* tooltip;
    };
    // toolbarTooltip looks a tooltip up by command. The last case expects the empty string for
    // command 5.
    for (const Case& c : {Case{1, "Create a New Scenario"}, Case{13, "Import Accounts"},
                          Case{12, "Export Accounts"}, Case{403, "Print Current Graph"},
                          Case{886, "Effective Interest Rate Calculator"},
                          Case{884, "Open Window's Calculator"},
                          Case{6, "About the Retirement and Financial Planner"},
                          Case{104, "Help"}, Case{5, ""}})
        EXPECT_EQ(toolbarTooltip(c.command), c.tooltip) << c.command;
    // Image indexes do not follow button positions: button 23 uses image 22, and button 30 uses
    // image 12.
    EXPECT_EQ(buttons[23].image, 22);
    EXPECT_EQ(buttons[30].image, 12);
}

// With scenario menus off, every id in the off list is disabled and every id in alwaysOn is
// enabled. alwaysOn includes 602, the first recent file.
TEST(MenuEnabling, WithoutAndWithAScenario) {
    TestSession t;
    FolderState state;
    const std::vector<int> off{3,   4,   7,   8,   9,   10,  11,  12,  13,  101, 102, 106,
                               107, 108, 109, 110, 177, 178, 179, 401, 402, 403, 404, 501,
                               776, 777, 778, 782, 783, 784, 881, 882, 888, 889, 891, 892,
                               893, 895, 897, 898, 899};
    const std::vector<int> alwaysOn{1,   2,   5,   6,   14,  104, 105, 111, 112, 180, 200,
                                    405, 406, 779, 780, 781, 785, 786, 883, 884, 886, 887,
                                    890, 894, 901, 602};
    t.session.scenarioMenusEnabled = false;
    for (int id : off)
        EXPECT_FALSE(menuItemEnabled(t.session, state, id)) << id;
    for (int id : alwaysOn)
        EXPECT_TRUE(menuItemEnabled(t.session, state, id)) << id;

    t.session.scenarioMenusEnabled = true;
    for (int id : off)
        EXPECT_EQ(menuItemEnabled(t.session, state, id), id != 403 && id != 404) << id;
    // The random overlay follows the same graph print rule: it is off with a scenario, and on only
    // after graphPrintEnabled.
    EXPECT_FALSE(menuItemEnabled(t.session, state, kRandomOverlayCommand));
    state.graphPrintEnabled = true;
    EXPECT_TRUE(menuItemEnabled(t.session, state, 403));
    EXPECT_TRUE(menuItemEnabled(t.session, state, 404));
    EXPECT_TRUE(menuItemEnabled(t.session, state, kRandomOverlayCommand));
}

} // namespace
} // namespace velmora
