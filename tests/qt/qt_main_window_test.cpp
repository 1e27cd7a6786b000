// The main window on the offscreen platform: started on the sample scenario, every folder
// chosen by its tab, a withdrawal added through the menu and its dialog, saved and found
// again after reopening; every command reachable; closing with and without Cancel.

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolBar>
#include <QTreeView>

#include <gtest/gtest.h>

#include "desktop/folder_snapshots.h"
#include "editing/accounts_list.h"
#include "editing/event_dialogs.h"
#include "model/scenario.h"
#include "model/scenario_file.h"
#include "model/scenario_json.h"
#include "model/state_file.h"
#include "qt/accounts_page.h"
#include "qt/folder_tab_bar.h"
#include "qt/monte_carlo_window.h"
#include "qt/qt_main_window.h"
#include "qt/record_text.h"
#include "qt/scenario_page.h"
#include "qt_test_ui.h"
#include "shell/menus.h"
#include "shell/preferences.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

namespace fs = std::filesystem;

// The sample scenario as "sample.ret" in the working folder.
void writeSample() {
    // Reads the sample JSON, checks that it parses into a scenario, and writes it out in the
    // program's own file format.
    std::ifstream in(testDataPath("sample.json"));
    std::stringstream text;
    text << in.rdbuf();
    Scenario scenario;
    int events = 0;
    std::string error;
    // On a parse failure the error text from scenarioFromJson is printed and the function returns
    // before writing.
    ASSERT_TRUE(scenarioFromJson(Json::parse(text.str()), scenario, events, error)) << error;
    writeBytes("sample.ret", encodeScenarioFile(scenario, events));
}

// Unlike the dialogs test's helper, this one sends plain key clicks, which suits the ASCII text
// used here.
void typeInto(qt::QtDialogHost& host, int id, const QString& text) {
    auto* edit = qobject_cast<QLineEdit*>(host.widget(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

// A program on one session, in a fresh working folder unless one is given.
struct Program {
    // Members are built in this order, so the UI and clock exist before the session that uses
    // them, and the session before the window.
    QtTestUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{14, 5, 9}, 1'797'000'000};
    Session session{ui, clock};
    qt::QtMainWindow window{session};

    explicit Program(const std::string& scenario, std::string_view commandLine = "") {
        // The window is started with the scenario and command line, then shown and made active,
        // and pending events are processed so the first page is laid out before the test looks at
        // it.
        window.start(commandLine, scenario);
        window.show();
        QApplication::setActiveWindow(&window);
        QApplication::processEvents();
    }
    ~Program() {
        // Nothing is asked when the test lets the program go.
        session.scenarioModified = false;
    }
    void clickTab(int index) {
        qt::FolderTabBar& tabs = window.folderTabs();
        QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(index).center());
        QApplication::processEvents();
    }
    // A command may have several actions, from a menu, an accelerator or a button; only one
    // parented by a menu counts here, and nullptr is returned when there is none.
    QAction* menuAction(int command) {
        for (QAction* a : window.actionsFor(command)) {
            if (qobject_cast<QMenu*>(a->parent()))
                return a;
        }
        return nullptr;
    }
    // Gives an empty list when no scenario page exists yet.
    std::vector<std::string> scenarioLines() {
        std::vector<std::string> lines;
        if (qt::ScenarioPage* page = window.scenarioPage()) {
            for (int i = 0; i < page->list().count(); ++i)
                lines.push_back(qt::toRecordText(page->list().item(i)->text()));
        }
        return lines;
    }
};

bool contains(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find(text) != std::string::npos)
            return true;
    }
    return false;
}

// Where the test leaves its pictures of the folders, for the record.
std::string snapshotFolder() {
    // The folder is created on each call, and nothing is removed, so earlier pictures are
    // overwritten by name.
    const fs::path folder = fs::path(VELMORA_TEST_OUTPUT_DIR) / "main_window_folders";
    fs::create_directories(folder);
    return folder.string();
}

TEST(QtMainWindow, StartsOnTheSampleAndShowsEveryFolderByItsTab) {
    TempDir dir;
    writeSample();
    Program p("sample.ret");
    EXPECT_EQ(p.window.windowTitle().toStdString(),
              "Retirement and Financial Planner - sample.ret");
    qt::FolderTabBar& tabs = p.window.folderTabs();
    // The number of tabs is expected to follow from the account count in the sample.
    const std::vector<std::string> labels =
        folderTabLabels(p.session.scenario.accounts.accountCount, false);
    ASSERT_EQ(tabs.count(), static_cast<int>(labels.size()));
    // Before any tab is clicked, the first tab carries this label; after the other folders are
    // visited it reads Summary.
    EXPECT_EQ(tabs.label(0).toStdString(), "Velmora Software");
    // Every tab is in sight at the default width: inside the bar, none on top of another.
    for (int i = 0; i < tabs.count(); ++i) {
        EXPECT_TRUE(tabs.rect().contains(tabs.tabRect(i))) << i;
        for (int j = 0; j < i; ++j)
            EXPECT_FALSE(tabs.tabRect(i).intersects(tabs.tabRect(j))) << i << " " << j;
    }

    const std::string record = snapshotFolder();
    // Starts at 1, so each other tab is clicked; each must become the shown folder, show its page
    // and give a non-empty picture.
    for (int i = 1; i < tabs.count(); ++i) {
        SCOPED_TRACE(i);
        p.clickTab(i);
        EXPECT_EQ(p.window.logic().state.shownFolder, i);
        EXPECT_EQ(tabs.current(), i);
        ASSERT_NE(p.window.currentPage(), nullptr);
        EXPECT_TRUE(p.window.currentPage()->isVisible());
        const QImage image = p.window.grab().toImage();
        EXPECT_FALSE(image.isNull());
        image.save(QString::fromStdString(record + "/" + std::to_string(i) + ".png"));
    }
    EXPECT_EQ(tabs.label(0).toStdString(), "Summary");

    p.clickTab(kAccountsFolder);
    qt::AccountsPage* accounts = p.window.accountsPage();
    ASSERT_NE(accounts, nullptr);
    EXPECT_EQ(accounts->list().model()->rowCount(), p.session.scenario.accounts.accountCount);
    EXPECT_EQ(qt::toRecordText(accounts->countText()),
              accountCountText(p.session.scenario.accounts));
    EXPECT_EQ(qt::toRecordText(accounts->totalText()),
              accountTotalText(p.session.scenario.accounts));
    // Every control of the page lies inside it, at the smallest width too.
    for (QSize size : {QSize(600, 500), QSize(1600, 1000)}) {
        p.window.resize(size);
        QApplication::processEvents();
        for (QWidget* w : accounts->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            EXPECT_TRUE(accounts->rect().contains(w->geometry()))
                << w->metaObject()->className() << " at " << size.width();
        // No cell loses its sign or a digit to a narrow column (the sample has a rate of -15).
        QTreeView& list = accounts->list();
        const QFontMetrics metrics(list.font());
        for (int c = 0; c < list.model()->columnCount(); ++c) {
            for (int r = 0; r < list.model()->rowCount(); ++r) {
                const QString text = list.model()->index(r, c).data().toString().trimmed();
                // Each column must be at least 6 pixels wider than its widest trimmed cell text.
                EXPECT_GE(list.header()->sectionSize(c), metrics.horizontalAdvance(text) + 6)
                    << text.toStdString() << " at " << size.width();
            }
        }
    }

    p.clickTab(kScenarioFolder);
    ASSERT_NE(p.window.scenarioPage(), nullptr);
    EXPECT_TRUE(contains(p.scenarioLines(), "Initial Rates"));
}

TEST(QtMainWindow, AWithdrawalAddedThroughTheMenuIsSavedAndFoundAgain) {
    TempDir dir;
    writeSample();
    {
        Program p("sample.ret");
        p.clickTab(kScenarioFolder);
        ASSERT_FALSE(contains(p.scenarioLines(), "Garden club"));
        p.ui.scripts.push_back([](qt::QtDialogHost& host) {
            typeInto(host, kDescriptionField, QStringLiteral("Garden club"));
            typeInto(host, kStartAgeField, QStringLiteral("66"));
            typeInto(host, kEndAgeField, QStringLiteral("80"));
            typeInto(host, kAmountField, QStringLiteral("1234"));
            QTest::mouseClick(host.widget(kIdOk), Qt::LeftButton);
        });
        // The test checks that command 101 is the Withdrawal item by its text.
        QAction* add = p.menuAction(101);
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(add->text().toStdString(), "&Withdrawal\tAlt+w");
        add->trigger();
        ASSERT_EQ(p.ui.dialogsRun, std::vector<std::string>{"withdrawal"});
        EXPECT_EQ(p.window.logic().state.shownFolder, kScenarioFolder);
        // The new event shows on the scenario page, with 1234 written as $1,234.00/yr.
        EXPECT_TRUE(contains(p.scenarioLines(), "Garden club - Withdraw $1,234.00/yr."));
        EXPECT_TRUE(p.session.scenarioModified);

        // Save by its accelerator.
        QTest::keyClick(&p.window, Qt::Key_S, Qt::AltModifier);
        EXPECT_FALSE(p.session.scenarioModified);
    }
    Program again("sample.ret");
    again.clickTab(kScenarioFolder);
    EXPECT_TRUE(contains(again.scenarioLines(), "Garden club - Withdraw $1,234.00/yr."));
}

TEST(QtMainWindow, EveryCommandIsReachableByAMenuItemAcceleratorOrButton) {
    TempDir dir;
    writeSample();
    // The state file names the sample first, then six more scenario files, which fill the menu's
    // recent entries.
    writeText(kStateFileName, "sample.ret\n0 0 0 0 0 0 0 0 0\na.ret\nb.ret\nc.ret\nd.ret\ne.ret\n"
                              "f.ret\n");
    // No scenario is given; the LOXQ word on the command line adds Print Preview.
    Program p("", "LOXQ");
    std::set<int> commands;
    // A generic lambda cannot name itself, so it takes itself as a parameter to walk submenus;
    // only items with an id and text are counted.
    const auto collect = [&](const std::vector<MenuItem>& items, auto& self) -> void {
        for (const MenuItem& item : items) {
            if (item.id != 0 && !item.text.empty())
                commands.insert(item.id);
            self(item.submenu, self);
        }
    };
    for (const Menu& menu : mainMenu(p.session))
        collect(menu.items, collect);
    // With six recent files listed, these commands and Print Preview must appear in the menus.
    for (int recent : {602, 603, 604, 605, 606, 609, kPrintPreviewCommand})
        EXPECT_TRUE(commands.contains(recent)) << recent;
    for (const Accelerator& a : acceleratorTable())
        commands.insert(a.command);
    for (const ToolbarButton& b : toolbarButtons()) {
        if (b.command != 0)
            commands.insert(b.command);
    }
    // Every command gathered from menus, accelerators and toolbar buttons needs at least one
    // action in the window.
    for (int command : commands) {
        SCOPED_TRACE(command);
        EXPECT_FALSE(p.window.actionsFor(command).empty());
    }
    // Each accelerator's key is bound to its command.
    for (const Accelerator& a : acceleratorTable()) {
        bool bound = false;
        for (QAction* action : p.window.actionsFor(a.command))
            bound = bound || !action->shortcut().isEmpty();
        EXPECT_TRUE(bound) << a.command;
    }
    // Each toolbar button carries its tooltip.
    int buttons = 0;
    for (QAction* action : p.window.toolbar().actions()) {
        if (action->isSeparator())
            continue;
        ++buttons;
        EXPECT_EQ(qt::toRecordText(action->toolTip()), toolbarTooltip(action->data().toInt()));
        EXPECT_FALSE(action->icon().isNull());
    }
    // Separators are skipped, leaving 23 buttons.
    EXPECT_EQ(buttons, 23);

    // Keys and buttons work: Alt+w opens the Withdrawal dialog (the menu titles carry no
    // mnemonics, so Alt+letter is free), Shift+F1 a quick tip, F1 the contents, the toolbar's
    // help button the contents again.
    p.ui.unscripted = [](qt::QtDialogHost& host) { host.end(kIdCancel); };
    QTest::keyClick(&p.window, Qt::Key_W, Qt::AltModifier);
    EXPECT_EQ(p.ui.dialogsRun, std::vector<std::string>{"withdrawal"});
    QTest::keyClick(&p.window, Qt::Key_F1, Qt::ShiftModifier);
    QTest::keyClick(&p.window, Qt::Key_F1);
    QToolBar& toolbar = p.window.toolbar();
    for (QAction* action : toolbar.actions()) {
        if (action->data().toInt() == 104)
            QTest::mouseClick(toolbar.widgetForAction(action), Qt::LeftButton);
    }
    // Help requests are recorded in order: 1542 for Shift+F1, then 0 for F1 and 0 for the toolbar
    // button with command 104.
    EXPECT_EQ(p.ui.recorder.helpContexts, (std::vector<int>{1542, 0, 0}));
}

TEST(QtMainWindow, MenusFollowTheScenarioAndTheFolder) {
    TempDir dir;
    {
        // With no scenario loaded, command 3 (Save) is off in every action, while command 1 stays
        // on.
        Program none("");
        // No scenario yet: Save is off in the menu, its key and its button alike.
        for (QAction* a : none.window.actionsFor(3))
            EXPECT_FALSE(a->isEnabled());
        EXPECT_TRUE(none.menuAction(1)->isEnabled());
    }
    writeSample();
    Program p("sample.ret");
    for (QAction* a : p.window.actionsFor(3))
        EXPECT_TRUE(a->isEnabled());
    // Print Current Graph only on the graph folders.
    p.clickTab(kAccountsFolder);
    EXPECT_FALSE(p.menuAction(404)->isEnabled());
    // Folder 4 is a graph folder, where command 404 turns on.
    p.clickTab(4);
    EXPECT_TRUE(p.menuAction(404)->isEnabled());
    // Print Preview only with the "LOXQ" word.
    EXPECT_EQ(p.menuAction(kPrintPreviewCommand), nullptr);
}

TEST(QtMainWindow, MonteCarloAnalysisOpensOneToolWindow) {
    TempDir dir;
    {
        Program none("");
        EXPECT_FALSE(none.menuAction(kMonteCarloCommand)->isEnabled());
    }
    writeSample();
    Program p("sample.ret");
    QAction* item = p.menuAction(kMonteCarloCommand);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    // A QPointer becomes null once the window is deleted, which the end of the test relies on.
    QPointer<qt::MonteCarloWindow> first = p.window.monteCarloWindow();
    ASSERT_FALSE(first.isNull());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(isToolWindowOpen(p.session, ToolWindow::MonteCarloAnalysis));
    // A second time only raises it.
    item->trigger();
    // A second trigger must not make a new window, so the pointer and the count of child windows
    // stay the same.
    EXPECT_EQ(p.window.monteCarloWindow(), first.data());
    int windows = 0;
    for (QWidget* child : p.window.findChildren<QWidget*>())
        windows += dynamic_cast<qt::MonteCarloWindow*>(child) ? 1 : 0;
    EXPECT_EQ(windows, 1);
    first->close();
    // Deletion happens after events are processed, so the check keeps processing them until the
    // pointer clears.
    QTRY_VERIFY(first.isNull());
    EXPECT_FALSE(isToolWindowOpen(p.session, ToolWindow::MonteCarloAnalysis));
}

TEST(QtMainWindow, AccountsPageSortsByItsHeadersAndTheWithdrawalOrderBox) {
    TempDir dir;
    writeSample();
    Program p("sample.ret");
    p.clickTab(kAccountsFolder);
    qt::AccountsPage* page = p.window.accountsPage();
    ASSERT_NE(page, nullptr);
    // Reads amounts from the scenario, not from the view, so the checks show that a header click
    // reorders the accounts themselves.
    const auto amounts = [&] {
        std::vector<float> out;
        for (const Account& a : usedAccounts(p.session.scenario.accounts))
            out.push_back(a.amount);
        return out;
    };
    const auto column = [&](int c) {
        std::vector<std::string> out;
        QAbstractItemModel& model = *page->list().model();
        for (int r = 0; r < model.rowCount(); ++r)
            out.push_back(qt::toRecordText(model.index(r, c).data().toString()));
        return out;
    };
    QHeaderView& header = *page->list().header();
    // Clicks 5 pixels into the section at half the header's height, inside that column's header.
    const auto clickHeader = [&](int c) {
        QTest::mouseClick(header.viewport(), Qt::LeftButton, {},
                          QPoint(header.sectionViewportPosition(c) + 5, header.height() / 2));
    };
    clickHeader(7);
    std::vector<float> sorted = amounts();
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end())) << "ascending first";
    clickHeader(7);
    sorted = amounts();
    EXPECT_TRUE(std::is_sorted(sorted.rbegin(), sorted.rend())) << "then descending";
    // The list shows the table as it now stands.
    std::vector<std::string> shown = column(7);
    for (std::size_t i = 0; i < shown.size(); ++i)
        EXPECT_EQ(shown[i], accountCellText(p.session.scenario, static_cast<int>(i), 7));

    // Checking the withdrawal-order box sorts column 8 as text, and a header click afterwards
    // unchecks it.
    QTest::mouseClick(&page->sortBox(), Qt::LeftButton);
    EXPECT_TRUE(page->sortBox().isChecked());
    shown = column(8);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    clickHeader(0);
    EXPECT_FALSE(page->sortBox().isChecked());
}

TEST(QtMainWindow, CancelOnCloseKeepsTheProgramAndExitWritesTheStateFile) {
    TempDir dir;
    writeSample();
    Program p("sample.ret");
    bool closed = false;
    p.window.onClosed = [&] { closed = true; };
    // A modified scenario makes closing ask first; answering Cancel keeps the window open, skips
    // onClosed and writes no preferences.
    p.session.scenarioModified = true;
    p.ui.recorder.answers = {MessageAnswer::Cancel};
    EXPECT_FALSE(p.window.close());
    EXPECT_FALSE(closed);
    EXPECT_TRUE(p.window.isVisible());
    EXPECT_FALSE(fs::exists(kPreferencesFile));

    // The state file is removed so its presence after exit shows that exit wrote it.
    fs::remove(kStateFileName);
    p.ui.recorder.answers = {MessageAnswer::No};
    p.window.move(40, 60);
    p.window.resize(720, 540);
    QApplication::processEvents();
    // Command 5 exits; the No answer closes without saving, and onClosed runs.
    p.menuAction(5)->trigger();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(fs::exists(kStateFileName));
    // The preferences file is expected to be exactly 152 bytes.
    ASSERT_EQ(fs::file_size(kPreferencesFile), 152u);

    // The next start opens where and as large as this one closed.
    Program next("");
    EXPECT_EQ(next.window.size(), QSize(720, 540));
    EXPECT_EQ(next.session.scenarioPath, "sample.ret");
}

TEST(FolderSnapshots, WritesEveryFolderWithoutTouchingTheWorkingFolder) {
    struct Name {
        int index;
        const char* label;
        const char* file;
    };
    // The index is written with two digits and spaces and slashes in the label become hyphens, so
    // "Incoming/Outgoing" at 5 gives "05-Incoming-Outgoing.png".
    for (const Name& n : {Name{0, "Velmora Software", "00-Velmora-Software.png"},
                          Name{5, "Incoming/Outgoing", "05-Incoming-Outgoing.png"},
                          Name{13, "Accounts 41-50", "13-Accounts-41-50.png"}})
        EXPECT_EQ(desktop::folderSnapshotName(n.index, n.label), n.file);

    TempDir dir;
    writeSample();
    // The files go to the shots folder at 700 by 500, and 0 is returned on success.
    EXPECT_EQ(desktop::writeFolderSnapshots({"shots", "sample.ret", 700, 500}), 0);
    const std::vector<std::string> files = folderEntries("shots");
    // The expected names are sorted; both first-folder labels appear, so the first folder is
    // written under both.
    const std::vector<std::string> expected{
        "00-Summary.png",  "00-Velmora-Software.png", "01-Accounts.png",          "02-Scenario.png",
        "03-Results.png",  "04-Net-Worth.png",        "05-Incoming-Outgoing.png", "06-Incoming.png",
        "07-Outgoing.png", "08-Groups.png",           "09-Accounts-1-8.png"};
    EXPECT_EQ(files, expected);
    const QImage image(QString::fromStdString("shots/02-Scenario.png"));
    EXPECT_EQ(image.size(), QSize(700, 500));
    // The run's and the program's own files stayed in the scratch folder.
    EXPECT_EQ(folderEntries("."), (std::vector<std::string>{"sample.ret", "shots"}));

    // A scenario file that does not exist gives 1.
    EXPECT_EQ(desktop::writeFolderSnapshots({"shots", "missing.ret"}), 1);
}

} // namespace
} // namespace velmora::testing
