/*
 * Carries out the core's Printer calls on Qt. The Print and Page Setup dialogs read and write the
 * one shared QPrinter. A job then goes either to that printer through a QPainter or, when the
 * output is a PDF file, whole to a QtPdfPrinter. A job is startDocument, then startPage,
 * pageCanvas and endPage for each page, then endDocument or abortDocument; whether file_ is set
 * decides which path each of these calls takes. The abort window's button and close box only set
 * aborted_, and abortRequested pumps events so those clicks arrive while a long job runs.
 */
#include "qt/qt_printer.h"

#include <algorithm>
#include <cassert>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "qt/pdf_printer.h"
#include "qt/record_text.h"

namespace velmora::qt {

namespace {

constexpr int kAbortButton = 101;

QPageLayout::Orientation qtOrientation(Orientation orientation) {
    return orientation == Orientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// Thousandths of an inch.
int mils(qreal inches) {
    // Rounds to the nearest thousandth for the non-negative sizes passed here: 8.5 inches gives
    // 8500.5, cut to 8500.
    return static_cast<int>(inches * 1000 + 0.5);
}

} // namespace

QtPrinter::QtPrinter(QWidget* owner) : owner_(owner) {
    // The page layout draws its own margins on the whole sheet.
    printer_.setFullPage(true);
}

QtPrinter::~QtPrinter() {
    closeAbortDialog();
    endPainting();
}

void QtPrinter::setOutputFile(const QString& path) {
    // An empty path sends the next jobs back to the system printer; any other path makes them PDF
    // files.
    printer_.setOutputFormat(path.isEmpty() ? QPrinter::NativeFormat : QPrinter::PdfFormat);
    printer_.setOutputFileName(path);
}

bool QtPrinter::toFile() const {
    // A job goes to a file only when the format is PDF and a name is set; startDocument and
    // hasDevice both choose their path by this test.
    return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

bool QtPrinter::printDialog(PrintRequest& request) {
    printer_.setPageOrientation(qtOrientation(request.orientation));
    // A copy count of zero or less becomes one.
    printer_.setCopyCount(std::max(1, request.copies));
    printer_.setCollateCopies(request.collate);
    // Qt counts pages from 1; page 0 here is the title page.
    printer_.setFromTo(0, 0);
    if (dialogsShown_) {
        QPrintDialog dialog(&printer_, owner_);
        // The core numbers pages from 0 and the dialog from 1, so core pages 0 to 4 show as 1 to
        // 5.
        dialog.setMinMax(request.minPage + 1, request.maxPage + 1);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    // The request is written back even when no dialog showed, so without dialogs it keeps its
    // preset orientation and collation, with copies raised to at least one.
    request.orientation = printer_.pageLayout().orientation() == QPageLayout::Landscape
                              ? Orientation::Landscape
                              : Orientation::Portrait;
    request.copies = std::max(1, printer_.copyCount());
    request.collate = printer_.collateCopies();
    // Only a range the user typed counts, because the preset 0 means none: dialog pages 2 to 4
    // give core pages 1 to 3, and a To below From is raised to From. Otherwise the whole span from
    // minPage to maxPage is printed.
    if (printer_.printRange() == QPrinter::PageRange && printer_.fromPage() > 0) {
        request.fromPage = printer_.fromPage() - 1;
        request.toPage = std::max(printer_.fromPage(), printer_.toPage()) - 1;
    } else {
        request.fromPage = request.minPage;
        request.toPage = request.maxPage;
    }
    // The print job makes the copies itself, in the order the collate box asks for.
    printer_.setCopyCount(1);
    return true;
}

bool QtPrinter::pageSetupDialog(PageSetup& setup) {
    printer_.setPageOrientation(qtOrientation(setup.orientation));
    // Margins are stored in thousandths of an inch, so 1000 becomes 1.0 inch.
    const QMarginsF margins(setup.marginLeft / 1000.0, setup.marginTop / 1000.0,
                            setup.marginRight / 1000.0, setup.marginBottom / 1000.0);
    // Qt applies page margins only outside full-page mode, so the dialog works with full-page off.
    printer_.setFullPage(false);
    printer_.setPageMargins(margins, QPageLayout::Inch);
    bool accepted = true;
    if (dialogsShown_) {
        QPageSetupDialog dialog(&printer_, owner_);
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (accepted) {
        const QPageLayout layout = printer_.pageLayout();
        // A cancelled dialog leaves setup exactly as it came in.
        const QMarginsF chosen = layout.margins(QPageLayout::Inch);
        setup.marginLeft = mils(chosen.left());
        setup.marginTop = mils(chosen.top());
        setup.marginRight = mils(chosen.right());
        setup.marginBottom = mils(chosen.bottom());
        // The paper follows the chosen orientation: Letter in landscape gives 11000 by 8500.
        const QSizeF paper = layout.fullRect(QPageLayout::Inch).size();
        setup.paper = {mils(paper.width()), mils(paper.height())};
        setup.orientation = layout.orientation() == QPageLayout::Landscape ? Orientation::Landscape
                                                                           : Orientation::Portrait;
    }
    // Accepted or not, the printer goes back to zero margins in full-page mode for the jobs; the
    // chosen margins are kept only in setup.
    printer_.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Inch);
    printer_.setFullPage(true);
    return accepted;
}

bool QtPrinter::hasDevice() const {
    // A PDF job needs no printer; otherwise the QPrinter must name a valid one.
    return toFile() || printer_.isValid();
}

void QtPrinter::setOrientation(Orientation orientation) {
    printer_.setPageOrientation(qtOrientation(orientation));
}

// Both axes report the single resolution QPrinter has.
int QtPrinter::dpiX() const {
    return printer_.resolution();
}

int QtPrinter::dpiY() const {
    return printer_.resolution();
}

Size QtPrinter::pageSize() const {
    // The whole sheet in device pixels at that resolution, matching the full-page mode the jobs
    // print in.
    const QRect page = printer_.pageLayout().fullRectPixels(printer_.resolution());
    return {page.width(), page.height()};
}

bool QtPrinter::startDocument(const std::string& name) {
    // A job must not already be running; calling startDocument again before endDocument or
    // abortDocument trips this in debug builds.
    assert(!painter_ && !file_);
    aborted_ = false;
    if (toFile()) {
        const QSizeF paper = printer_.pageLayout().pageSize().size(QPageSize::Inch); // as portrait
        // The PDF writer gets the printer's resolution, so page coordinates agree with the printer
        // path, and the portrait paper in thousandths of an inch with the orientation set apart.
        file_ = std::make_unique<QtPdfPrinter>(toRecordText(printer_.outputFileName()),
                                               printer_.resolution(),
                                               Size{mils(paper.width()), mils(paper.height())});
        file_->setOrientation(printer_.pageLayout().orientation() == QPageLayout::Landscape
                                  ? Orientation::Landscape
                                  : Orientation::Portrait);
        return file_->startDocument(name);
    }
    printer_.setDocName(fromRecordText(name));
    // The painter is made here but begun only at the first startPage, so a job ended before any
    // page never opens the printer.
    painter_ = std::make_unique<QPainter>();
    return true;
}

bool QtPrinter::startPage() {
    if (file_)
        return file_->startPage();
    assert(painter_);
    // The first page begins painting, which starts the first sheet; each later page asks for a new
    // sheet instead.
    if (!painter_->isActive()) {
        if (!painter_->begin(&printer_))
            return false;
    } else if (!printer_.newPage()) {
        return false;
    }
    // Each page gets a fresh canvas over the same painter; endPage drops it.
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    return true;
}

Canvas& QtPrinter::pageCanvas() {
    if (file_)
        return file_->pageCanvas();
    assert(canvas_);
    return *canvas_;
}

bool QtPrinter::endPage() {
    if (file_)
        return file_->endPage();
    canvas_.reset();
    return true;
}

bool QtPrinter::endDocument() {
    if (file_) {
        const bool written = file_->endDocument();
        file_.reset();
        return written;
    }
    // Succeeds only if painting began, meaning at least one page started, and the painter then
    // ended cleanly.
    const bool printed = painter_ && painter_->isActive() && painter_->end();
    endPainting();
    return printed;
}

void QtPrinter::abortDocument() {
    if (file_) {
        file_->abortDocument();
        file_.reset();
        return;
    }
    // The printer is told to abort only while a job is open on it; endPainting ends and drops the
    // painter either way.
    if (painter_ && painter_->isActive())
        printer_.abort();
    endPainting();
}

// The destructor also runs this, so a job left open has its painter ended; each step checks its
// state first, so a second call does nothing more.
void QtPrinter::endPainting() {
    canvas_.reset();
    if (painter_ && painter_->isActive())
        painter_->end();
    painter_.reset();
}

bool QtPrinter::showAbortDialog(const std::string& text) {
    // The window is built once and reused by later jobs until closeAbortDialog deletes it.
    if (!abortWindow_) {
        // Not a child of the owner, which is disabled while the window shows.
        auto* window = new QDialog(nullptr);
        window->setObjectName("PrCancel");
        window->setWindowTitle("Print Schedule");
        // Deletion is left to closeAbortDialog, and the QPointer reads null once it happens.
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        auto* layout = new QVBoxLayout(window);
        abortText_ = new QLineEdit(window);
        abortText_->setReadOnly(true);
        abortText_->setMinimumWidth(260);
        auto* abort = new QPushButton("Abort", window);
        abort->setProperty("controlId", kAbortButton);
        layout->addWidget(abortText_);
        layout->addWidget(abort, 0, Qt::AlignHCenter);
        // Clicks only set the flag; the job sees it at its next abortRequested call.
        QObject::connect(abort, &QPushButton::clicked, window, [this] { aborted_ = true; });
        // The close box stops the job as Abort does.
        QObject::connect(window, &QDialog::rejected, window, [this] { aborted_ = true; });
        abortWindow_ = window;
    }
    abortText_->setText(fromRecordText(text));
    if (owner_)
        owner_->setEnabled(false);
    abortWindow_->show();
    // One pass of events lets the window and its text appear before the job's drawing holds the
    // thread.
    QApplication::processEvents();
    return true;
}

bool QtPrinter::abortRequested() {
    // Pumping events here is what lets Abort clicks and the close box reach aborted_ during a job.
    QApplication::processEvents();
    return aborted_;
}

void QtPrinter::closeAbortDialog() {
    if (owner_)
        owner_->setEnabled(true);
    // After the delete the QPointer reads null, so the next showAbortDialog builds a new window;
    // abortText_ went with it.
    if (abortWindow_)
        delete abortWindow_.data();
    abortText_ = nullptr;
}

} // namespace velmora::qt
