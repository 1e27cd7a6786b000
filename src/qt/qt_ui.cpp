/*
 * Turns the platform's Ui requests into Qt dialogs, boxes and processes. Message boxes, file
 * filters, fonts and command lines are translated by free functions, which QtUi's methods call and
 * which can also be used on their own. Every dialog and box is parented to parent_, the window set
 * by setParentWindow. Modal dialog templates run in a QtDialogHost made on the stack. Modeless
 * ones are kept in modeless_ together with their procedure until the host reports that it has
 * ended, and a queued call then removes them.
 */
#include "qt/qt_ui.h"

#include <algorithm>
#include <cmath>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "platform/dialog.h"
#include "qt/font_mapping.h"
#include "qt/help_window.h"
#include "qt/qt_dialog_host.h"
#include "qt/record_text.h"

namespace velmora::qt {

std::unique_ptr<QMessageBox> buildMessageBox(const MessageBox& box, QWidget* parent) {
    auto out = std::make_unique<QMessageBox>(parent);
    out->setWindowTitle(fromRecordText(box.caption));
    out->setText(fromRecordText(box.text));
    // Plain text keeps the core's message from being read as rich-text markup.
    out->setTextFormat(Qt::PlainText);
    switch (box.icon) {
    case MessageIcon::None:
        out->setIcon(QMessageBox::NoIcon);
        break;
    case MessageIcon::Stop:
        out->setIcon(QMessageBox::Critical);
        break;
    case MessageIcon::Exclamation:
        out->setIcon(QMessageBox::Warning);
        break;
    case MessageIcon::Information:
        out->setIcon(QMessageBox::Information);
        break;
    case MessageIcon::Question:
        out->setIcon(QMessageBox::Question);
        break;
    }
    switch (box.buttons) {
    case MessageButtons::Ok:
        out->setStandardButtons(QMessageBox::Ok);
        // A lone OK button also answers Escape, so closing the box gives Ok.
        out->setEscapeButton(QMessageBox::Ok);
        break;
    case MessageButtons::OkCancel:
        out->setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        out->setDefaultButton(QMessageBox::Ok);
        break;
    case MessageButtons::YesNo:
        out->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        out->setDefaultButton(QMessageBox::Yes);
        break;
    case MessageButtons::YesNoCancel:
        out->setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        out->setDefaultButton(QMessageBox::Yes);
        break;
    }
    // A system-modal box on Windows stays above every window; here it blocks the program.
    out->setWindowModality(Qt::ApplicationModal);
    return out;
}

// Every other button value, Ok among them, is answered Ok.
MessageAnswer messageAnswer(int standardButton) {
    switch (standardButton) {
    case QMessageBox::Yes:
        return MessageAnswer::Yes;
    case QMessageBox::No:
        return MessageAnswer::No;
    case QMessageBox::Cancel:
        return MessageAnswer::Cancel;
    default:
        return MessageAnswer::Ok;
    }
}

// Each filter pair becomes one line, "label (patterns)", and the lines are joined by ";;". For
// example, the label "Scenarios (*.RET)" with the pattern "*.RET" gives "Scenarios (*.ret *.RET)".
QString fileDialogFilter(const std::vector<FileFilter>& filters) {
    QStringList lines;
    for (const FileFilter& filter : filters) {
        QString label = fromRecordText(filter.label).trimmed();
        // The label's own "(*.RET)" is replaced by the patterns Qt matches.
        if (const qsizetype open = label.lastIndexOf(u'('); open > 0 && label.endsWith(u')'))
            label = label.left(open).trimmed();
        QStringList patterns;
        for (const QString& pattern :
             fromRecordText(filter.pattern).split(u';', Qt::SkipEmptyParts)) {
            const QString p = pattern.trimmed();
            // All-files patterns become a single "*", which needs no case forms.
            if (p == u"*.*" || p == u"*") {
                patterns << QStringLiteral("*");
                continue;
            }
            patterns << p.toLower();
            // The upper-case form is added only when the pattern has letters whose case can
            // change.
            if (p.toUpper() != p.toLower())
                patterns << p.toUpper();
        }
        // Repeats, such as two "*" from "*.*;*", are listed once.
        patterns.removeDuplicates();
        lines << label + QStringLiteral(" (") + patterns.join(u' ') + u')';
    }
    return lines.join(QStringLiteral(";;"));
}

namespace {

// Splits a Windows command line into words; double quotes group a word with spaces.
QStringList commandWords(const QString& line) {
    // For example, calc.exe "my file" x gives three words: calc.exe, my file and x. The quotes
    // themselves are dropped, and an empty pair of quotes still makes an empty word.
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (QChar c : line) {
        if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c.isSpace() && !quoted) {
            if (inWord)
                words << word;
            word.clear();
            inWord = false;
        } else {
            word.append(c);
            inWord = true;
        }
    }
    if (inWord)
        words << word;
    return words;
}

QString executableNamed(const QString& name) {
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(name);
    // A copy beside this program wins over one on the PATH, but only if it is a regular file that
    // can be run.
    if (QFileInfo(beside).isExecutable() && QFileInfo(beside).isFile())
        return beside;
    return QStandardPaths::findExecutable(name);
}

} // namespace

ProgramStart findProgram(const std::string& commandLine) {
    QStringList words = commandWords(fromRecordText(commandLine));
    ProgramStart start;
    if (words.isEmpty())
        return start;
    // Any folder part of the first word is dropped, and a trailing .exe in any case is cut, so
    // "CALC.EXE" becomes "CALC".
    QString name = QFileInfo(words.takeFirst()).fileName();
    if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
        name.chop(4);
    start.arguments = words;
    // The calculator name, in any case, maps to the first of these desktop calculators found on
    // the PATH. If none is found, program stays empty, which startProgram treats as failure.
    if (name.compare(QStringLiteral("calc"), Qt::CaseInsensitive) == 0) {
        for (const char* calculator :
             {"gnome-calculator", "kcalc", "galculator", "qalculate-gtk", "xcalc"}) {
            start.program = QStandardPaths::findExecutable(QString::fromLatin1(calculator));
            if (!start.program.isEmpty())
                return start;
        }
        return start;
    }
    start.program = executableNamed(name);
    // A name with capitals that was not found is retried in lower case, so "Notepad" then looks
    // for "notepad".
    if (start.program.isEmpty() && name != name.toLower())
        start.program = executableNamed(name.toLower());
    return start;
}

// The host is given only a reference to the procedure, so each entry owns both and keeps the
// procedure alive for as long as its host lives.
struct QtUi::Modeless {
    std::unique_ptr<DialogProc> proc;
    std::unique_ptr<QtDialogHost> host;
};

QtUi::QtUi() = default;
QtUi::~QtUi() = default;

MessageAnswer QtUi::messageBox(const MessageBox& box) {
    // The box lives until exec returns a standard button, which messageAnswer turns into the
    // core's answer.
    const std::unique_ptr<QMessageBox> shown = buildMessageBox(box, parent_);
    return messageAnswer(shown->exec());
}

std::optional<std::string> QtUi::fileName(const FileDialog& dialog, bool save) {
    // The dialog starts in the process's current folder, with the filter lines built from the
    // dialog's pairs.
    QFileDialog chooser(parent_, fromRecordText(dialog.title), QDir::currentPath(),
                        fileDialogFilter(dialog.filters));
    chooser.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Only an open dialog with mustExist limits the choice to files that already exist.
    chooser.setFileMode(save || !dialog.mustExist ? QFileDialog::AnyFile
                                                  : QFileDialog::ExistingFile);
    if (!dialog.defaultExtension.empty())
        chooser.setDefaultSuffix(fromRecordText(dialog.defaultExtension));
    // Cancelling, or accepting with no file selected, gives no name.
    if (chooser.exec() != QDialog::Accepted || chooser.selectedFiles().isEmpty())
        return std::nullopt;
    return toRecordText(chooser.selectedFiles().front());
}

std::optional<std::string> QtUi::openFileName(const FileDialog& dialog) {
    return fileName(dialog, false);
}

std::optional<std::string> QtUi::saveFileName(const FileDialog& dialog) {
    return fileName(dialog, true);
}

QFont qtFontOf(const LogFont& font) {
    // The face name ends at its first NUL, or fills the whole array when it has none.
    const std::string face(font.faceName.data(),
                           std::find(font.faceName.begin(), font.faceName.end(), '\0'));
    QFont out(installedFontFamily(Font{.face = face}));
    // Heights are pixels at 96 dots per inch, as the stored descriptions have them.
    if (font.height != 0)
        out.setPointSizeF(std::abs(font.height) * 72.0 / 96.0);
    out.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? 400 : font.weight, 100, 900)));
    out.setItalic(font.italic != 0);
    return out;
}

void storeChosenFont(const QFont& chosen, const FontChoice& choice, LogFont& font) {
    // The size is rounded to whole points inside the choice's range, then stored as a negative
    // pixel height at 96 dpi: 12 points gives -16.
    const int points = std::clamp(static_cast<int>(std::lround(chosen.pointSizeF())),
                                  choice.minPoints, choice.maxPoints);
    font.height = -static_cast<int>(std::lround(points * 96.0 / 72.0));
    font.width = 0;
    font.weight = chosen.weight();
    font.italic = chosen.italic() ? 1 : 0;
    // Clearing the array first, and copying at most one byte less than its size, leaves every
    // stored family ended by a NUL.
    font.faceName.fill('\0');
    const std::string family = toRecordText(chosen.family());
    std::copy_n(family.begin(), std::min(family.size(), font.faceName.size() - 1),
                font.faceName.begin());
}

bool QtUi::chooseFont(LogFont& font, const FontChoice& choice) {
    QFont current = qtFontOf(font);
    // The dialog opens at a size inside the range: 4 points with a range of 8 to 72 opens at 8.
    current.setPointSizeF(
        std::clamp<qreal>(current.pointSizeF(), choice.minPoints, choice.maxPoints));
    bool accepted = false;
    // Any scalable face prints; the screen choice offers every face.
    const QFontDialog::FontDialogOptions options =
        choice.printerFonts ? QFontDialog::ScalableFonts : QFontDialog::FontDialogOptions();
    const QFont chosen =
        QFontDialog::getFont(&accepted, current, parent_, QStringLiteral("Font"), options);
    // Cancelling leaves the font untouched.
    if (!accepted)
        return false;
    storeChosenFont(chosen, choice, font);
    return true;
}

void QtUi::showHelp(int context) {
    showHelpWindow(parent_, context);
}

bool QtUi::startProgram(const std::string& commandLine) {
    const ProgramStart start = findProgram(commandLine);
    // Nothing is started when no program was found; otherwise the program runs on its own in the
    // current folder.
    return !start.program.isEmpty() &&
           QProcess::startDetached(start.program, start.arguments, QDir::currentPath());
}

bool QtUi::openUrl(const std::string& url) {
    return QDesktopServices::openUrl(QUrl(fromRecordText(url)));
}

int QtUi::runDialog(const DialogTemplate& dialog, DialogProc& proc) {
    QtDialogHost host(dialog, proc, parent_);
    return host.exec();
}

int QtUi::runToolDialog(const DialogTemplate& dialog, DialogProc& proc) {
    // Both modal forms build a host on the stack for one run; this one differs only in running it
    // through runBeside.
    QtDialogHost host(dialog, proc, parent_);
    return host.runBeside();
}

void QtUi::showModeless(const DialogTemplate& dialog, std::unique_ptr<DialogProc> proc) {
    // The entry takes ownership of the procedure before the host is built, so the reference the
    // host gets stays valid.
    auto window = std::make_unique<Modeless>();
    window->proc = std::move(proc);
    window->host = std::make_unique<QtDialogHost>(dialog, *window->proc, parent_);
    Modeless* raw = window.get();
    modeless_.push_back(std::move(window));
    // The window goes once its procedure has returned from the call that ended it.
    raw->host->setOnEnded([this, raw] {
        // The erase is queued to the application object, so it runs after the current event rather
        // than inside the ending call. The entry is found by its address, because other windows
        // may come and go before then; if nothing matches, nothing is erased.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [this, raw] {
                std::erase_if(modeless_, [raw](const auto& w) { return w.get() == raw; });
            },
            Qt::QueuedConnection);
    });
    // Tool windows open at the main window's top-left corner, clear of its pages' middle.
    if (parent_ != nullptr)
        raw->host->window().move(parent_->frameGeometry().topLeft());
    raw->host->show();
}

void QtUi::closeModelessWindows() {
    // Each host and its procedure are destroyed now; any erase still queued from an ended window
    // then finds no entry and does nothing.
    modeless_.clear();
}

std::vector<QtDialogHost*> QtUi::modelessWindows() const {
    std::vector<QtDialogHost*> out;
    for (const auto& w : modeless_) {
        // A window that has ended is left out, even while its entry still waits for the queued
        // removal.
        if (!w->host->ended())
            out.push_back(w->host.get());
    }
    return out;
}

} // namespace velmora::qt
