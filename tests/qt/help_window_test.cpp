/*
 * Checks the help system against the program's sources and against the help pages it ships.
 * helpContextsInCode scans every .h and .cpp file under the source tree's src folder for
 * help-context constants, then adds the Quick Tip contexts and Help On Help. The page tests
 * require each of those contexts to map to a "<context>.html" page that exists under help/, and
 * each listed topic to be linked from the built-in index.html. The HelpWindow tests drive
 * showContext, the browser's back and forward history, search, and rendering at three window
 * sizes.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QTextBrowser>

#include <gtest/gtest.h>

#include "qt/help_window.h"
#include "shell/command_dispatch.h"

namespace velmora {
namespace {

// Every help context the program's code names: the named constants of the dialogs, pages and
// calculators, read from the sources so that a new one cannot be missed, and the Quick Tips.
std::set<int> helpContextsInCode() {
    std::set<int> contexts;
    // Control ids (kIdHelp) name a button, not a page.
    const std::regex constant(R"(constexpr\s+int\s+(?!kId)k\w*Help\w*\s*=\s*(\d+))");
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VELMORA_SOURCE_DIR) + "/src")) {
        // Only headers and sources are read; every other file in the tree is skipped.
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        // The whole file is read into one string, so a declaration split across lines still
        // matches, since \s also matches a newline.
        text << in.rdbuf();
        const std::string source = text.str();
        // The set drops duplicates, so a context named by several constants is checked once.
        for (std::sregex_iterator m(source.begin(), source.end(), constant), end; m != end; ++m)
            contexts.insert(std::stoi((*m)[1].str()));
    }
    // Each of the eleven commands from 776 to 786 adds the context that quickTipHelpContext gives
    // it.
    for (int command = 776; command <= 786; ++command)
        contexts.insert(quickTipHelpContext(command));
    contexts.insert(105); // Help On Help
    return contexts;
}

TEST(HelpPages, EveryContextTheCodeUsesHasAPage) {
    const std::set<int> contexts = helpContextsInCode();
    // The dialogs, pages, calculators and tips: far more than a broken scan would find.
    EXPECT_GE(contexts.size(), 35u);
    for (int context : contexts) {
        SCOPED_TRACE(context);
        const QUrl page = qt::helpPageUrl(context);
        // The page is named after the number alone: context 514 gives 514.html.
        EXPECT_EQ(page.fileName(), QStringLiteral("%1.html").arg(context));
        // Installed from help/ as well as built in.
        EXPECT_TRUE(std::filesystem::exists(std::string(VELMORA_SOURCE_DIR) + "/help/" +
                                            std::to_string(context) + ".html"));
    }
}

TEST(HelpPages, EveryPageIsInTheContents) {
    QFile index(QStringLiteral(":/velmora/help/index.html"));
    ASSERT_TRUE(qt::helpPageUrl(0).isValid());
    ASSERT_TRUE(index.open(QIODevice::ReadOnly));
    const QString contents = QString::fromUtf8(index.readAll());
    const QList<qt::HelpTopic> topics = qt::helpTopics();
    EXPECT_GE(topics.size(), 35);
    for (const qt::HelpTopic& topic : topics) {
        SCOPED_TRACE(topic.url.toString().toStdString());
        EXPECT_FALSE(topic.title.isEmpty());
        // A topic counts as listed only if index.html holds an href with exactly its file name,
        // such as href="514.html".
        EXPECT_TRUE(contents.contains(QStringLiteral("href=\"%1\"").arg(topic.url.fileName())));
    }
}

TEST(HelpWindow, OpensAtTheContextAndUnknownContextsAtTheContents) {
    qt::HelpWindow window;
    struct Case {
        int context;
        const char* page;
    };
    // 514 and 1557 open their own pages; 0, 9999 and -3 all open the contents page instead.
    const Case cases[] = {{514, "514.html"},
                          {1557, "1557.html"},
                          {0, "index.html"},
                          {9999, "index.html"},
                          {-3, "index.html"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        window.showContext(c.context);
        EXPECT_EQ(window.currentPage().fileName().toStdString(), c.page);
    }
    // Back and forward walk the pages seen.
    auto* browser = window.findChild<QTextBrowser*>();
    ASSERT_NE(browser, nullptr);
    window.showContext(517);
    window.showContext(518);
    // backward and forward act on the QTextBrowser history that showContext fills, and currentPage
    // follows them: after 517 then 518, back gives 517 and forward gives 518 again.
    browser->backward();
    EXPECT_EQ(window.currentPage().fileName(), QStringLiteral("517.html"));
    browser->forward();
    EXPECT_EQ(window.currentPage().fileName(), QStringLiteral("518.html"));
    // The Summary page says how the panel's section is chosen.
    window.showContext(1557);
    EXPECT_TRUE(browser->toPlainText().contains(
        QStringLiteral("click (or double click) in one of the three graphs")));
}

TEST(HelpWindow, SearchListsThePagesWithEveryWord) {
    qt::HelpWindow window;
    // The unfiltered list is counted before any search, so later results can be compared with it.
    const qsizetype all = window.listedTitles().size();
    window.search(QStringLiteral("life expectancy"));
    const QStringList found = window.listedTitles();
    EXPECT_TRUE(found.contains(QStringLiteral("Life Expectancy Values From IRS Tables")));
    EXPECT_LT(found.size(), all);
    // Words match regardless of case, and a page must hold each of them, so "pie SUMMARY" still
    // finds Summary Folder.
    window.search(QStringLiteral("pie SUMMARY"));
    EXPECT_TRUE(window.listedTitles().contains(QStringLiteral("Summary Folder")));
    window.search(QStringLiteral("nowhere-to-be-found"));
    EXPECT_TRUE(window.listedTitles().isEmpty());
    // An empty query restores the full list rather than listing nothing.
    window.search(QString());
    EXPECT_EQ(window.listedTitles().size(), all);
}

TEST(HelpWindow, RendersAtItsSizes) {
    for (const QSize size : {QSize(760, 520), QSize(480, 320), QSize(1400, 900)}) {
        qt::HelpWindow window;
        window.resize(size);
        window.showContext(1557);
        // grab paints the window at its current size, so the image must match each size asked for,
        // down to 480 by 320.
        const QImage image = window.grab().toImage();
        EXPECT_EQ(image.size(), size);
        // With VELMORA_SNAPSHOT_DIR set, each size is saved as help_<width>.png.
        if (const char* dir = std::getenv("VELMORA_SNAPSHOT_DIR"))
            image.save(
                QStringLiteral("%1/help_%2.png").arg(QString::fromUtf8(dir)).arg(size.width()));
    }
}

} // namespace
} // namespace velmora
