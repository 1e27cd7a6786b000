#pragma once
// The help window: the program's own help pages (built in from help/) in a browser with the
// contents, back, forward and a search over every page. Help buttons and the Help menu open
// it at the page of their context number.

#include <QStringList>
#include <QUrl>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace velmora::qt {

// The page of a help context; the contents (context 0, or a number without a page).
QUrl helpPageUrl(int context);
// Every help page with its title, in the contents' order.
struct HelpTopic {
    QUrl url;
    QString title;
};
QList<HelpTopic> helpTopics();
// The topics whose text holds every word of `words` (any case); all of them for no words.
QList<HelpTopic> searchHelp(const QString& words);

class HelpWindow final : public QWidget {
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showContext(int context);
    QUrl currentPage() const;
    // The search field's text, applied to the topic list beside the page.
    void search(const QString& words);
    QStringList listedTitles() const;

private:
    void showTopics(const QList<HelpTopic>& topics);
    void updateButtons();

    QTextBrowser* browser_ = nullptr;
    QLineEdit* searchField_ = nullptr;
    QListWidget* topics_ = nullptr;
    QToolButton* back_ = nullptr;
    QToolButton* forward_ = nullptr;
};

// The program's one help window, made on first use and brought to the front at the page.
void showHelpWindow(QWidget* parent, int context);

} // namespace velmora::qt
