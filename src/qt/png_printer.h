#pragma once
// A printer that prints each page into a PNG file, named from a pattern with the page's
// number in print order ("page-%d.png" gives page-1.png, page-2.png, ...). Like the PDF
// printer it has no windows. A pattern without "%d" gets "-<number>" before its extension.

#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <QPainter>

#include "qt/file_printer.h"
#include "qt/qt_canvas.h"

namespace velmora::qt {

class QtPngPrinter final : public FilePrinter {
public:
    // `paper` in thousandths of an inch, portrait.
    explicit QtPngPrinter(std::string pattern, int resolution = 100, Size paper = {8500, 11000});
    ~QtPngPrinter() override;

    bool startDocument(const std::string& name) override;
    bool startPage() override;
    Canvas& pageCanvas() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;

    // The files written by the last document.
    const std::vector<std::string>& files() const { return files_; }

private:
    std::string pattern_;
    QImage image_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    std::vector<std::string> files_;
};

} // namespace velmora::qt
