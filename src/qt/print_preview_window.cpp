/*
 * A modal dialog that shows the print file of the last run one page at a time. The constructor
 * checks the printer, sets its orientation and opens the PrintPreview over the session. Previous
 * and Next move that preview, then refresh the status label and the buttons. paintEvent fits the
 * printer's page into the space above the buttons and has the preview draw onto a scaled QtCanvas,
 * while resizeEvent centres the status and the three buttons along the bottom.
 * showPrintPreviewWindow runs the dialog only when opening succeeded.
 */
#include "qt/print_preview_window.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QResizeEvent>

#include "engine/run.h"
#include "platform/printer.h"
#include "qt/qt_canvas.h"
#include "session/session.h"

namespace velmora::qt {

namespace {

// Sizes in pixels shared by pageArea and resizeEvent: the page leaves room for one row of buttons,
// the status above it and the gaps between them.
constexpr int kButtonWidth = 84;
constexpr int kButtonHeight = 28;
constexpr int kStatusWidth = 292;
constexpr int kStatusHeight = 40;
constexpr int kGap = 8;

} // namespace

PrintPreviewWindow::PrintPreviewWindow(MainWindow& window, QWidget* parent)
    : QDialog(parent), window_(window) {
    Session& session = window_.session;
    setWindowTitle("Print Preview");
    const Size size = PrintPreview::dialogSize(session.printing.orientation);
    resize(size.width, size.height);
    ok_ = new QPushButton("OK", this);
    previous_ = new QPushButton("Previous", this);
    next_ = new QPushButton("Next", this);
    status_ = new QLabel(this);
    status_->setAlignment(Qt::AlignCenter);
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    connect(previous_, &QPushButton::clicked, this, [this] { previous(); });
    connect(next_, &QPushButton::clicked, this, [this] { next(); });

    Printer& printer = window_.view.printer();
    // Without a device the error is shown and opened_ stays false, so showPrintPreviewWindow never
    // runs the dialog.
    if (!printer.hasDevice()) {
        showError(session.ui, "Invalid Printer", "Print Error");
        return;
    }
    // The page area has the shape of the paper as the pages are laid out on it.
    printer.setOrientation(session.printing.orientation);
    // The result of open alone decides whether the dialog is run and whether paintEvent draws
    // anything.
    opened_ = preview_.open(session, kPrintFileName);
    showStatus();
}

PrintPreviewWindow::~PrintPreviewWindow() = default;

void PrintPreviewWindow::next() {
    preview_.next();
    showStatus();
    update();
}

void PrintPreviewWindow::previous() {
    preview_.previous();
    showStatus();
    update();
}

void PrintPreviewWindow::showStatus() {
    status_->setText(QString("Page %1 of %2").arg(preview_.page()).arg(preview_.lastPage()));
    // Previous is enabled above page 0 and Next below lastPage, so neither can step past the ends.
    previous_->setEnabled(preview_.page() > 0);
    next_->setEnabled(preview_.page() < preview_.lastPage());
}

QRect PrintPreviewWindow::pageArea() const {
    // With a 600 by 800 window the room is 584 wide and 800 - 28 - 40 - 24 = 708 high, starting at
    // (8, 8).
    const QRect room(kGap, kGap, width() - 2 * kGap,
                     height() - kButtonHeight - kStatusHeight - 3 * kGap);
    const Size page = window_.view.printer().pageSize();
    // An empty rectangle for any zero size also keeps paintEvent from dividing by a zero page
    // size.
    if (room.width() <= 0 || room.height() <= 0 || page.width <= 0 || page.height <= 0)
        return {};
    // The paper's proportions are kept: an 8500 by 11000 page in a 584 by 708 room becomes about
    // 547 by 708, centred with about 18 pixels to each side.
    const QSize fitted = QSize(page.width, page.height).scaled(room.size(), Qt::KeepAspectRatio);
    return QRect(room.left() + (room.width() - fitted.width()) / 2,
                 room.top() + (room.height() - fitted.height()) / 2, fitted.width(),
                 fitted.height());
}

void PrintPreviewWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const QRect area = pageArea();
    Printer& printer = window_.view.printer();
    if (!opened_ || area.isEmpty() || !printer.hasDevice())
        return;
    QPainter painter(this);
    painter.fillRect(area, Qt::white);
    painter.setPen(Qt::gray);
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    // The clip keeps anything drawn beyond the page from spilling onto the rest of the dialog.
    painter.setClipRect(area);
    // The page is laid out in the printer's units and scaled down to the area.
    const Size page = printer.pageSize();
    painter.translate(area.topLeft());
    // After the translate and scale, one printer unit is area.width() / page.width pixels, so the
    // preview draws in the same coordinates as the printed page.
    painter.scale(static_cast<qreal>(area.width()) / page.width,
                  static_cast<qreal>(area.height()) / page.height);
    QtCanvas canvas(painter);
    preview_.draw(window_.session, printer, canvas);
}

void PrintPreviewWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    const int bottom = height() - kGap;
    const int buttonsTop = bottom - kButtonHeight;
    const int centre = width() / 2;
    status_->setGeometry(centre - kStatusWidth / 2, buttonsTop - kGap - kStatusHeight, kStatusWidth,
                         kStatusHeight);
    // Three buttons of 84 and two gaps of 8 make 268 pixels, so the row starts 134 pixels left of
    // the centre.
    const int left = centre - (3 * kButtonWidth + 2 * kGap) / 2;
    ok_->setGeometry(left, buttonsTop, kButtonWidth, kButtonHeight);
    previous_->setGeometry(left + kButtonWidth + kGap, buttonsTop, kButtonWidth, kButtonHeight);
    next_->setGeometry(left + 2 * (kButtonWidth + kGap), buttonsTop, kButtonWidth, kButtonHeight);
}

void showPrintPreviewWindow(MainWindow& window, QWidget* parent) {
    // The dialog lives on the stack and exec blocks until OK, so it is gone when the call returns.
    PrintPreviewWindow preview(window, parent);
    if (preview.opened())
        preview.exec();
}

} // namespace velmora::qt
