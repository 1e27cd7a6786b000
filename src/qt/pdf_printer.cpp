/*
 * Prints a document into a PDF file by drawing each page with a QPainter on a QPdfWriter that
 * writes into an in-memory QBuffer. Only endDocument writes the file, passing the buffer's bytes
 * to replaceFile. startDocument builds the buffer, writer and page layout; startPage begins the
 * painter on the first page and asks for a new page after that, with a fresh QtCanvas each time.
 * close tears everything down and is shared by endDocument, abortDocument and the destructor.
 */
#include "qt/pdf_printer.h"

#include <cassert>

#include <QPageLayout>
#include <QPageSize>

#include "common/file_io.h"

namespace velmora::qt {

QtPdfPrinter::QtPdfPrinter(std::string path, int resolution, Size paper)
    : FilePrinter(resolution, paper), path_(std::move(path)) {}

QtPdfPrinter::~QtPdfPrinter() {
    close();
}

bool QtPdfPrinter::startDocument(const std::string& name) {
    assert(writer_ == nullptr);
    buffer_ = std::make_unique<QBuffer>();
    buffer_->open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(buffer_.get());
    writer_->setResolution(resolution());
    writer_->setTitle(QString::fromStdString(name));
    writer_->setCreator("Velmora Retirement and Financial Planner");
    // Paper is in thousandths of an inch, so 8500 by 11000 gives 8.5 by 11 inches; ExactMatch
    // keeps that size instead of snapping it to a named paper.
    const QPageSize size(QSizeF(paper().width / 1000.0, paper().height / 1000.0), QPageSize::Inch,
                         QString(), QPageSize::ExactMatch);
    writer_->setPageLayout(QPageLayout(
        size,
        orientation() == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape,
        QMarginsF(0, 0, 0, 0)));
    painter_ = std::make_unique<QPainter>();
    pagesPrinted_ = 0;
    return true;
}

bool QtPdfPrinter::startPage() {
    assert(writer_ != nullptr);
    if (!painter_->isActive()) {
        if (!painter_->begin(writer_.get()))
            return false;
    } else if (!writer_->newPage()) {
        return false;
    }
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    return true;
}

Canvas& QtPdfPrinter::pageCanvas() {
    assert(canvas_ != nullptr);
    return *canvas_;
}

bool QtPdfPrinter::endPage() {
    canvas_.reset();
    ++pagesPrinted_;
    return true;
}

bool QtPdfPrinter::endDocument() {
    if (painter_ == nullptr)
        return false;
    // end() finishes the PDF into the buffer, and the bytes are copied out before close() destroys
    // the buffer.
    const bool painted = painter_->isActive() && painter_->end();
    const QByteArray bytes = buffer_->data();
    close();
    if (!painted)
        return false;
    return replaceFile(path_,
                       std::string(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void QtPdfPrinter::abortDocument() {
    close();
}

void QtPdfPrinter::close() {
    canvas_.reset();
    if (painter_ != nullptr && painter_->isActive())
        painter_->end();
    painter_.reset();
    writer_.reset();
    buffer_.reset();
}

} // namespace velmora::qt
