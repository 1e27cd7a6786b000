/*
 * Renders each page into an in-memory white RGB image through a QPainter and a QtCanvas, then
 * saves it as a PNG named from the pattern with a running page number. The calls go startDocument,
 * then startPage, pageCanvas and endPage for each page, then endDocument. The canvas and painter
 * exist only between startPage and endPage. The list of saved names both numbers the pages and
 * reports them afterwards.
 */
#include "qt/png_printer.h"

#include <cassert>

namespace velmora::qt {

namespace {

// The pattern with its first "%d" replaced by the number, or the number put before the
// extension when there is none; the pattern is never used as a printf format.
std::string numbered(const std::string& pattern, int number) {
    std::string name = pattern;
    const std::string digits = std::to_string(number);
    const std::size_t mark = name.find("%d");
    if (mark != std::string::npos)
        return name.replace(mark, 2, digits);
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // A dot before the last slash belongs to a directory, not an extension: "out.d/page" with 3
    // gives "out.d/page-3".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return name + "-" + digits;
    // "chart.png" with 2 gives "chart-2.png".
    return name.insert(dot, "-" + digits);
}

} // namespace

QtPngPrinter::QtPngPrinter(std::string pattern, int resolution, Size paper)
    : FilePrinter(resolution, paper), pattern_(std::move(pattern)) {}

QtPngPrinter::~QtPngPrinter() {
    abortDocument();
}

bool QtPngPrinter::startDocument(const std::string&) {
    files_.clear();
    return true;
}

bool QtPngPrinter::startPage() {
    const Size size = pageSize();
    image_ = QImage(size.width, size.height, QImage::Format_RGB32);
    if (image_.isNull())
        return false;
    // Resolution is in dots per inch; 100 gives 100 / 0.0254 ≈ 3937.0, rounded to 3937 dots per
    // metre, so the PNG records its print size.
    const int dotsPerMeter = static_cast<int>(resolution() / 0.0254 + 0.5);
    image_.setDotsPerMeterX(dotsPerMeter);
    image_.setDotsPerMeterY(dotsPerMeter);
    image_.fill(Qt::white);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&image_))
        return false;
    canvas_ = std::make_unique<QtCanvas>(*painter_);
    return true;
}

Canvas& QtPngPrinter::pageCanvas() {
    assert(canvas_ != nullptr);
    return *canvas_;
}

bool QtPngPrinter::endPage() {
    // The canvas refers to the painter and the painter to the image, so they are released in that
    // order before the image is saved.
    canvas_.reset();
    painter_->end();
    painter_.reset();
    // The number is one more than the files already saved, so a page whose save fails leaves its
    // number to the next page.
    const std::string name = numbered(pattern_, static_cast<int>(files_.size()) + 1);
    if (!image_.save(QString::fromStdString(name), "PNG"))
        return false;
    files_.push_back(name);
    return true;
}

bool QtPngPrinter::endDocument() {
    return true;
}

void QtPngPrinter::abortDocument() {
    canvas_.reset();
    // Only an active painter is ended, so destroying the printer between pages or before any page
    // does nothing more.
    if (painter_ != nullptr && painter_->isActive())
        painter_->end();
    painter_.reset();
}

} // namespace velmora::qt
