/*
 * The main window of the Qt front end turns every menu item, toolbar button and accelerator key
 * into a QAction that hands its command number to the window core. A folder frame shows the tab
 * rows over one page at a time, and it keeps the results page alive across folder switches while
 * other pages are made anew. refresh re-reads the title, the menus, the enabling and the toolbar's
 * visibility from the session after commands. Both the frame's and the window's resizes run
 * layoutPages, and closing goes through closeMainWindow, which may refuse.
 */
#include "qt/qt_main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSessionManager>
#include <QStyleOptionTabWidgetFrame>
#include <QTimer>
#include <QToolBar>

#include "qt/accounts_page.h"
#include "qt/folder_tab_bar.h"
#include "qt/graph_page.h"
#include "qt/monte_carlo_window.h"
#include "qt/print_preview_window.h"
#include "qt/qt_printer.h"
#include "qt/record_text.h"
#include "qt/report_window.h"
#include "qt/results_page.h"
#include "qt/scenario_page.h"
#include "qt/splash_picture.h"
#include "qt/toolbar_icons.h"
#include "session/session.h"

namespace velmora::qt {

namespace {

// The help page that explains the help window.
constexpr int kHelpOnHelpContext = 105;

// Menus count as the same only if they match in count, then title and items in order; any
// difference makes refresh rebuild the menu bar.
bool sameMenus(const std::vector<Menu>& a, const std::vector<Menu>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].title != b[i].title || a[i].items != b[i].items)
            return false;
    }
    return true;
}

// Builds the shortcut from text: Ctrl with key "s" gives "Ctrl+S". None adds no prefix, and the
// key is upper-cased so lower-case names give the same shortcut.
QKeySequence keySequence(const Accelerator& accelerator) {
    QString text;
    switch (accelerator.modifier) {
    case KeyModifier::Alt:
        text = QStringLiteral("Alt+");
        break;
    case KeyModifier::Ctrl:
        text = QStringLiteral("Ctrl+");
        break;
    case KeyModifier::Shift:
        text = QStringLiteral("Shift+");
        break;
    case KeyModifier::AltShift:
        text = QStringLiteral("Alt+Shift+");
        break;
    case KeyModifier::None:
        break;
    }
    return QKeySequence(text + QString::fromStdString(accelerator.key).toUpper());
}

// The start folder: the program's splash picture in the largest centred square.
class SplashPage final : public QWidget {
public:
    // The background is filled white so the margin around the splash picture is white instead of
    // the style's window colour.
    explicit SplashPage(QWidget* parent) : QWidget(parent) {
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Leaves a 10-pixel margin on every side; paintSplash places the picture inside this
        // rectangle.
        paintSplash(painter, rect().adjusted(10, 10, -10, -10));
    }
};

} // namespace

// The window title and the build version on two lines, for the About box.
QString aboutText() {
    return QStringLiteral("%1\nVersion %2")
        .arg(QString::fromLatin1(kMainWindowTitle), QStringLiteral(VELMORA_VERSION));
}

// The central area: the tab rows over the page, in the frame of the tab control.
class QtMainWindow::FolderFrame final : public QWidget {
public:
    FolderFrame(QtMainWindow& owner) : QWidget(&owner), owner_(owner) {}

protected:
    // Whenever the frame changes size, the tab bar and the pages are placed again.
    void resizeEvent(QResizeEvent*) override { owner_.layoutPages(); }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The pane starts below the tab rows, at the same height layoutPages gives the tab bar:
        // with two rows that is 2 * kRowHeight + 2.
        const int rowsBottom = owner_.tabBar_->rows() * FolderTabBar::kRowHeight + 2;
        QStyleOptionTabWidgetFrame pane;
        pane.initFrom(this);
        pane.rect = QRect(0, rowsBottom, width(), height() - rowsBottom);
        pane.shape = QTabBar::RoundedNorth;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &pane, &painter, this);
    }

private:
    QtMainWindow& owner_;
};

QtMainWindow::QtMainWindow(Session& session, QWidget* parent)
    : QMainWindow(parent), session_(session), window_(session, *this),
      printer_(std::make_unique<QtPrinter>(this)) {
    setWindowIcon(applicationIcon());
    setWindowTitle(fromRecordText(session.windowTitle));
    // The frame must exist before the tab bar, which is its child; the toolbar must exist before
    // buildToolbar fills it.
    frame_ = new FolderFrame(*this);
    setCentralWidget(frame_);
    tabBar_ = new FolderTabBar(frame_);
    tabBar_->onTabClicked = [this](int index) { clickTab(index); };
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("toolbar"));
    toolbar_->setMovable(false);
    toolbar_->setIconSize(QSize(16, 16));
    // The 31 entries fit a window of the smallest width.
    toolbar_->setStyleSheet(QStringLiteral("QToolButton { padding: 0px; margin: 0px; }"));
    toolbar_->layout()->setSpacing(0);
    buildToolbar();
    buildAccelerators();
    buildMenus();
    // The cast is null when the application is not a GUI one, and then no session hook is made.
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Log-off and shutdown ask to save; Cancel refuses them.
        connect(app, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
            // Only when the session manager lets the program ask the user; otherwise the session
            // ends without a save prompt.
            if (manager.allowsInteraction() && !queryEndSession(window_))
                manager.cancel();
        });
    }
}

QtMainWindow::~QtMainWindow() {
    // Pages hold dialog hosts and procedures that refer to the session: they go first.
    delete currentPage_;
    // The current page may be the results page itself; this check keeps that widget from being
    // deleted twice.
    if (resultsPage_ != currentPage_)
        delete resultsPage_;
}

void QtMainWindow::start(std::string_view commandLine, const std::string& scenario, int dpi) {
    // startUp fills the window state's geometry, which is read right after it. The height is at
    // least 300 and the width at least minWindowWidth: a saved frame 500 wide with a minimum of
    // 640 opens 640 wide.
    startUp(window_, commandLine, dpi, scenario);
    const StartGeometry& g = window_.state.geometry;
    setMinimumSize(g.minWindowWidth, 300);
    move(g.frame.left, g.frame.top);
    resize(std::max(g.frame.width(), g.minWindowWidth), std::max(g.frame.height(), 300));
    refresh();
}

void QtMainWindow::clickTab(int index) {
    selectFolder(window_, index, FolderRequest::TabClick);
    refresh();
}

// Null whenever the current page is not the accounts page.
AccountsPage* QtMainWindow::accountsPage() const {
    return dynamic_cast<AccountsPage*>(currentPage_);
}

ScenarioPage* QtMainWindow::scenarioPage() const {
    return dynamic_cast<ScenarioPage*>(currentPage_);
}

// actions_ is a multimap, because one command can have a menu item, a toolbar button and an
// accelerator at once.
std::vector<QAction*> QtMainWindow::actionsFor(int command) const {
    std::vector<QAction*> out;
    const auto [first, last] = actions_.equal_range(command);
    for (auto it = first; it != last; ++it)
        out.push_back(it->second);
    return out;
}

WindowFrame QtMainWindow::windowFrame() const {
    // The frame's corner and the inside size, so that the window opens where and as large
    // as it was.
    const QRect outer = frameGeometry();
    return {outer.left(), outer.top(), outer.left() + width(), outer.top() + height()};
}

// Each action carries its command as data and sends it to the window core when triggered;
// recording it in actions_ lets updateEnabling reach it.
QAction* QtMainWindow::commandAction(const QString& text, int command, QObject* owner) {
    auto* action = new QAction(text, owner);
    action->setData(command);
    connect(action, &QAction::triggered, this, [this, command] { window_.command(command); });
    actions_.emplace(command, action);
    return action;
}

void QtMainWindow::buildMenus() {
    // The menus are made again as the recent files change; their old actions go with them.
    for (auto it = actions_.begin(); it != actions_.end();) {
        // Only actions owned by a menu leave the map, since deleting the menus deletes them;
        // toolbar and accelerator actions stay.
        if (qobject_cast<QMenu*>(it->second->parent()) != nullptr)
            it = actions_.erase(it);
        else
            ++it;
    }
    menuBar()->clear();
    for (QMenu* menu : menus_)
        delete menu;
    menus_.clear();
    shownMenus_ = mainMenu(session_);
    // The lambda takes itself as a parameter so it can recurse into submenus; an item with empty
    // text is a separator.
    const auto fill = [this](QMenu* menu, const std::vector<MenuItem>& items, auto& self) -> void {
        for (const MenuItem& item : items) {
            if (!item.submenu.empty()) {
                self(menu->addMenu(fromRecordText(item.text)), item.submenu, self);
            } else if (item.text.empty()) {
                menu->addSeparator();
            } else {
                menu->addAction(commandAction(fromRecordText(item.text), item.id, menu));
            }
        }
    };
    for (const Menu& m : shownMenus_) {
        QMenu* menu = menuBar()->addMenu(fromRecordText(m.title));
        menus_.push_back(menu);
        fill(menu, m.items, fill);
    }
}

void QtMainWindow::buildToolbar() {
    for (const ToolbarButton& button : toolbarButtons()) {
        // Command 0 in the button list marks a separator.
        if (button.command == 0) {
            toolbar_->addSeparator();
            continue;
        }
        QAction* action = commandAction(fromRecordText(button.tooltip), button.command, toolbar_);
        action->setIcon(toolbarIcon(button.image));
        action->setToolTip(fromRecordText(button.tooltip));
        toolbar_->addAction(action);
    }
}

void QtMainWindow::buildAccelerators() {
    for (const Accelerator& accelerator : acceleratorTable()) {
        // Accelerator actions have no text and belong to the window, not a menu, so with
        // WindowShortcut their keys work anywhere in the window.
        QAction* action = commandAction(QString(), accelerator.command, this);
        action->setShortcut(keySequence(accelerator));
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
    }
}

void QtMainWindow::updateEnabling() {
    // Each action follows its command's state, so a menu item, button and key with the same
    // command always agree.
    for (const auto& [command, action] : actions_)
        action->setEnabled(menuItemEnabled(session_, window_.state, command));
}

void QtMainWindow::setFolderTabs(const std::vector<std::string>& labels) {
    // A new set of labels can change the number of tab rows, so the pages are placed again.
    tabBar_->setLabels(labels);
    layoutPages();
}

QWidget* QtMainWindow::createFolderPage(FolderPage page) {
    switch (page) {
    case FolderPage::StartFolder:
        return new SplashPage(frame_);
    case FolderPage::Accounts:
        return new AccountsPage(window_, frame_);
    case FolderPage::Scenario:
        return new ScenarioPage(session_, frame_);
    // The results page is filled and the graph page draws its chart as soon as they are made.
    case FolderPage::Results: {
        auto* results = new ResultsPage(window_, frame_);
        results->rebuild();
        return results;
    }
    case FolderPage::Graph: {
        auto* graph = new GraphPage(window_, frame_);
        graph->showChart();
        return graph;
    }
    }
    return nullptr;
}

void QtMainWindow::dropPage(QWidget* page) {
    if (page == nullptr)
        return;
    // The page is hidden at once, but deleteLater waits for the event loop, so a page whose own
    // handler led here is not destroyed while still running.
    page->hide();
    // An event list that is going must not take the core's refreshes meanwhile.
    if (auto* scenario = dynamic_cast<ScenarioPage*>(page);
        scenario && session_.eventListPage == &scenario->host())
        session_.eventListPage = nullptr;
    page->deleteLater();
}

void QtMainWindow::showFolder(int folder, FolderPage page, bool rebuild) {
    tabBar_->setCurrent(folder);
    // The same page is shown again only if one exists for this folder and kind.
    const bool same = currentPage_ != nullptr && folder == currentFolder_ && page == currentKind_;
    if (page == FolderPage::Results) {
        // The results page is made again on request or when missing. currentPage_ is cleared first
        // when it points at the old one, so it is not dropped twice or left pointing at it.
        if (rebuild || resultsPage_ == nullptr) {
            if (resultsPage_ == currentPage_)
                currentPage_ = nullptr;
            dropPage(resultsPage_);
            resultsPage_ = createFolderPage(page);
        }
        if (currentPage_ != resultsPage_) {
            if (currentPage_ != nullptr && currentPage_ != resultsPage_)
                dropPage(currentPage_);
            currentPage_ = resultsPage_;
        }
    } else if (same) {
        // Showing the same page again keeps it and only refreshes the accounts list.
        if (auto* accounts = accountsPage())
            accounts->refreshList();
    } else {
        // Leaving the results page only hides it, so it survives until the next visit.
        if (currentPage_ == resultsPage_ && currentPage_ != nullptr)
            currentPage_->hide();
        else
            dropPage(currentPage_);
        currentPage_ = createFolderPage(page);
        // Tells the next refresh that this page already shows fresh accounts.
        pageBuiltSinceRefresh_ = true;
    }
    currentFolder_ = folder;
    currentKind_ = page;
    layoutPages();
    currentPage_->show();
    currentPage_->raise();
}

void QtMainWindow::discardFolderPages() {
    if (resultsPage_ == currentPage_)
        currentPage_ = nullptr;
    dropPage(resultsPage_);
    resultsPage_ = nullptr;
    dropPage(currentPage_);
    currentPage_ = nullptr;
    // With -1, the next showFolder never counts as showing the same page.
    currentFolder_ = -1;
}

void QtMainWindow::rereadResults() {
    // Works on the kept results page even while another folder is shown.
    if (auto* results = dynamic_cast<ResultsPage*>(resultsPage_))
        results->rereadResults();
}

void QtMainWindow::showRandomOverlay() {
    if (auto* graph = dynamic_cast<GraphPage*>(currentPage_))
        graph->showRandomOverlay();
}

MonteCarloWindow* QtMainWindow::monteCarloWindow() const {
    return monteCarlo_;
}

void QtMainWindow::showMonteCarloAnalysis() {
    // One analysis window is shown at a time; WA_DeleteOnClose deletes it when the user closes it.
    if (!monteCarlo_) {
        monteCarlo_ = new MonteCarloWindow(session_, this);
        monteCarlo_->setAttribute(Qt::WA_DeleteOnClose);
    }
    monteCarlo_->show();
    monteCarlo_->raise();
    monteCarlo_->activateWindow();
}

void QtMainWindow::layoutPages() {
    const QSize client = frame_->size();
    // The number of tab rows depends on the frame's width; frameLayout then gives the page
    // rectangle below them.
    const int rows = tabBar_->rowsFor(client.width());
    const FrameLayout f = frameLayout({client.width(), client.height()}, rows, false);
    tabBar_->setGeometry(0, 0, client.width(), rows * FolderTabBar::kRowHeight + 2);
    // The kept results page is placed too, so it fits the frame when shown again.
    for (QWidget* page : {currentPage_, resultsPage_}) {
        if (page == nullptr)
            continue;
        page->setGeometry(f.page.left, f.page.top, f.page.width(), f.page.height());
        if (auto* scenario = dynamic_cast<ScenarioPage*>(page))
            scenario->layoutPage(f);
        else if (auto* accounts = dynamic_cast<AccountsPage*>(page))
            accounts->layoutPage(f);
    }
    frame_->update();
}

void QtMainWindow::refresh() {
    setWindowTitle(fromRecordText(session_.windowTitle));
    // The menus are rebuilt only when their contents differ from what is shown.
    if (!sameMenus(mainMenu(session_), shownMenus_))
        buildMenus();
    updateEnabling();
    toolbar_->setVisible(session_.live.toolbarVisible);
    // A command may have changed the accounts; a page built since the last refresh shows them.
    if (auto* accounts = accountsPage(); accounts && !pageBuiltSinceRefresh_)
        accounts->refreshList();
    pageBuiltSinceRefresh_ = false;
}

void QtMainWindow::relayout() {
    // Unlike refresh, this touches only the toolbar and the geometry.
    toolbar_->setVisible(session_.live.toolbarVisible);
    layoutPages();
}

void QtMainWindow::showAbout() {
    QMessageBox::about(this, QStringLiteral("About"), aboutText());
}

void QtMainWindow::showHelpOnHelp() {
    session_.ui.showHelp(kHelpOnHelpContext);
}

void QtMainWindow::showReportDialog() {
    showReportWindow(window_, this);
}

void QtMainWindow::showPrintPreview() {
    showPrintPreviewWindow(window_, this);
}

Printer& QtMainWindow::printer() {
    return *printer_;
}

void QtMainWindow::requestClose() {
    // close() goes through closeEvent, so the core may still refuse.
    close();
}

void QtMainWindow::closeEvent(QCloseEvent* event) {
    // closeMainWindow gets the current frame so it can be kept; when it returns false the event is
    // ignored and the window stays open. onClosed runs only after the close is accepted.
    if (!closeMainWindow(window_, windowFrame())) {
        event->ignore();
        return;
    }
    event->accept();
    if (onClosed)
        onClosed();
}

void QtMainWindow::resizeEvent(QResizeEvent* event) {
    // The base class lays out the toolbar and central widget first; the pages then follow the
    // frame's new size.
    QMainWindow::resizeEvent(event);
    layoutPages();
}

} // namespace velmora::qt
