#pragma once
// The main window on Qt: menus, accelerators and toolbar built from the core's tables, the
// folder tabs in wrapping rows, and the folder pages, all forwarding to the core's
// MainWindow, which decides what each click and command does.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <QMainWindow>
#include <QPointer>

#include "shell/main_window.h"
#include "shell/menus.h"

class QLabel;
class QMenu;
class QToolBar;

namespace velmora::qt {

class AccountsPage;
class FolderTabBar;
class MonteCarloWindow;
class QtPrinter;
class ScenarioPage;

class QtMainWindow final : public QMainWindow, public MainWindowView {
public:
    explicit QtMainWindow(Session& session, QWidget* parent = nullptr);
    ~QtMainWindow() override;

    // Start-up with the command line's words, then the scenario it names (if any); the
    // window takes the stored placement. The window is not shown yet.
    void start(std::string_view commandLine, const std::string& scenario = {}, int dpi = 96);

    // Called when the window has closed (the save prompt was not cancelled).
    std::function<void()> onClosed;

    MainWindow& logic() { return window_; }
    FolderTabBar& folderTabs() { return *tabBar_; }
    QToolBar& toolbar() { return *toolbar_; }
    // A click on folder tab `index`.
    void clickTab(int index);
    // The page shown now (null while none).
    QWidget* currentPage() const { return currentPage_; }
    AccountsPage* accountsPage() const;
    ScenarioPage* scenarioPage() const;
    // Every action that sends `command`: menu items, accelerators, toolbar buttons.
    std::vector<QAction*> actionsFor(int command) const;
    // The window's frame as the preferences store it.
    WindowFrame windowFrame() const;

    // MainWindowView
    void setFolderTabs(const std::vector<std::string>& labels) override;
    void showFolder(int folder, FolderPage page, bool rebuild) override;
    void discardFolderPages() override;
    void rereadResults() override;
    void refresh() override;
    void relayout() override;
    void showAbout() override;
    void showHelpOnHelp() override;
    void showReportDialog() override;
    void showPrintPreview() override;
    Printer& printer() override;
    void requestClose() override;
    void showRandomOverlay() override;
    void showMonteCarloAnalysis() override;
    // The Monte Carlo tool window while it is open, else null.
    MonteCarloWindow* monteCarloWindow() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    class FolderFrame;

    // The one place a folder's page is made; the Graph and Results folders get theirs here
    // once their pages exist.
    QWidget* createFolderPage(FolderPage page);
    // Lets a page go; a page can be replaced from inside one of its own buttons, so it is
    // deleted once the event is over.
    void dropPage(QWidget* page);
    void layoutPages();
    void buildMenus();
    void buildToolbar();
    void buildAccelerators();
    QAction* commandAction(const QString& text, int command, QObject* owner);
    void updateEnabling();

    Session& session_;
    MainWindow window_;
    FolderFrame* frame_ = nullptr;
    FolderTabBar* tabBar_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    QWidget* currentPage_ = nullptr;
    FolderPage currentKind_ = FolderPage::StartFolder;
    int currentFolder_ = -1;
    QWidget* resultsPage_ = nullptr;
    bool pageBuiltSinceRefresh_ = false;
    std::vector<Menu> shownMenus_;
    std::vector<QMenu*> menus_;
    std::multimap<int, QAction*> actions_;
    std::unique_ptr<QtPrinter> printer_;
    QPointer<MonteCarloWindow> monteCarlo_;
};

// "Velmora Retirement and Financial Planner" and the version, as the About box shows them.
QString aboutText();

} // namespace velmora::qt
