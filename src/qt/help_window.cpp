/*
 * Serves the help pages built into the Qt resource folder and shows them in a window. helpPageUrl
 * maps a context number to its page. helpTopics lists every page except the contents, titled from
 * its title tag and sorted without regard to case, and searchHelp keeps the topics whose plain
 * text holds every typed word. HelpWindow puts the topic list beside a QTextBrowser, refreshes the
 * list on each edit of the search field, and keeps Back and Forward in step with the browser's
 * history. showHelpWindow keeps one window, deleted when closed, and makes a new one on the next
 * call.
 */
#include "qt/help_window.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpression>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

// Outside any namespace, as the resource's initialiser is.
static void initHelpPages() {
    // Called before the help folder is read, so the pages can be reached through their resource
    // paths.
    Q_INIT_RESOURCE(help);
}

namespace velmora::qt {

namespace {

constexpr const char* kHelpFolder = ":/velmora/help/";
constexpr const char* kContentsPage = "index.html";
constexpr int kUrlRole = Qt::UserRole;

QUrl resourceUrl(const QString& name) {
    // The resource path ":/velmora/help/x.html" becomes the URL "qrc:/velmora/help/x.html", which
    // QTextBrowser can load and follow links from.
    return QUrl(QStringLiteral("qrc") + QString::fromLatin1(kHelpFolder) + name);
}

QString pageText(const QString& name) {
    QFile file(QString::fromLatin1(kHelpFolder) + name);
    // An unreadable page gives an empty string; it then has an empty title and matches no search
    // with words in it.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString titleOf(const QString& page) {
    // The pattern does not cross line breaks, so a title split over lines gives an empty title.
    // The captured text is passed through QTextDocument so entities such as &amp; become plain
    // characters.
    static const QRegularExpression title(QStringLiteral("<title>(.*)</title>"));
    const QRegularExpressionMatch match = title.match(page);
    QTextDocument text;
    text.setHtml(match.hasMatch() ? match.captured(1) : QString());
    return text.toPlainText();
}

} // namespace

QUrl helpPageUrl(int context) {
    initHelpPages();
    const QString name = QStringLiteral("%1.html").arg(context);
    // Context 12 gives 12.html when that page exists; zero, negative numbers and missing pages
    // give the contents.
    if (context > 0 && QFile::exists(QString::fromLatin1(kHelpFolder) + name))
        return resourceUrl(name);
    return resourceUrl(QString::fromLatin1(kContentsPage));
}

QList<HelpTopic> helpTopics() {
    initHelpPages();
    QList<HelpTopic> topics;
    const QStringList pages =
        QDir(QString::fromLatin1(kHelpFolder)).entryList({QStringLiteral("*.html")}, QDir::Files);
    for (const QString& name : pages) {
        if (name == QLatin1String(kContentsPage))
            continue;
        topics.push_back({resourceUrl(name), titleOf(pageText(name))});
    }
    std::sort(topics.begin(), topics.end(), [](const HelpTopic& a, const HelpTopic& b) {
        return a.title.compare(b.title, Qt::CaseInsensitive) < 0;
    });
    return topics;
}

QList<HelpTopic> searchHelp(const QString& words) {
    // Words are split on spaces and empties dropped, so "tax   rate" searches for two words. An
    // all-space string searches for none and keeps every topic.
    const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QList<HelpTopic> found;
    // Each search reads and parses every page again; nothing is cached.
    for (const HelpTopic& topic : helpTopics()) {
        QTextDocument document;
        document.setHtml(pageText(topic.url.fileName()));
        const QString text = document.toPlainText();
        const bool all = std::all_of(wanted.begin(), wanted.end(), [&text](const QString& word) {
            return text.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            found.push_back(topic);
    }
    return found;
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Velmora Help"));
    resize(760, 520);

    auto* contents = new QToolButton(this);
    contents->setText(QStringLiteral("Contents"));
    back_ = new QToolButton(this);
    back_->setText(QStringLiteral("Back"));
    forward_ = new QToolButton(this);
    forward_->setText(QStringLiteral("Forward"));
    searchField_ = new QLineEdit(this);
    searchField_->setPlaceholderText(QStringLiteral("Search the help"));
    searchField_->setClearButtonEnabled(true);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back_);
    buttons->addWidget(forward_);
    buttons->addSpacing(12);
    buttons->addWidget(searchField_, 1);

    topics_ = new QListWidget(this);
    browser_ = new QTextBrowser(this);
    browser_->setOpenLinks(true);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(topics_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 2);
    splitter->setSizes({270, 490});

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(splitter, 1);

    // Contents goes through context 0, which always gives the contents page.
    connect(contents, &QToolButton::clicked, this, [this] { showContext(0); });
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::historyChanged, this, [this] { updateButtons(); });
    connect(searchField_, &QLineEdit::textChanged, this,
            [this](const QString& words) { showTopics(searchHelp(words)); });
    // Activation and a single click both open the URL stored on the item.
    connect(topics_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { browser_->setSource(item->data(kUrlRole).toUrl()); });
    connect(topics_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { browser_->setSource(item->data(kUrlRole).toUrl()); });

    // The list starts with every topic, the same as an empty search.
    showTopics(helpTopics());
    updateButtons();
}

void HelpWindow::showContext(int context) {
    browser_->setSource(helpPageUrl(context));
}

QUrl HelpWindow::currentPage() const {
    return browser_->source();
}

void HelpWindow::search(const QString& words) {
    searchField_->setText(words);
}

QStringList HelpWindow::listedTitles() const {
    QStringList titles;
    for (int i = 0; i < topics_->count(); ++i)
        titles.push_back(topics_->item(i)->text());
    return titles;
}

void HelpWindow::showTopics(const QList<HelpTopic>& topics) {
    topics_->clear();
    for (const HelpTopic& topic : topics) {
        auto* item = new QListWidgetItem(topic.title, topics_);
        item->setData(kUrlRole, topic.url);
    }
}

void HelpWindow::updateButtons() {
    back_->setEnabled(browser_->isBackwardAvailable());
    forward_->setEnabled(browser_->isForwardAvailable());
}

void showHelpWindow(QWidget* parent, int context) {
    // The QPointer becomes null once the window, deleted on close, is gone, so the next call
    // builds a fresh one with the new parent.
    static QPointer<HelpWindow> window;
    if (window == nullptr) {
        window = new HelpWindow(parent);
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    window->showContext(context);
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace velmora::qt
