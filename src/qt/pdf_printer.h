#pragma once
// A printer that prints into a PDF file: US Letter at 600 dots per inch unless told
// otherwise, pages drawn with QPainter on a QPdfWriter. It has no windows: its Print and
// Page Setup dialogs accept what they are preset with, and nobody presses Abort. The file is
// replaced only when a document ends; an aborted job leaves it as it was.

#include <memory>
#include <string>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include "qt/file_printer.h"
#include "qt/qt_canvas.h"

namespace velmora::qt {

class QtPdfPrinter final : public FilePrinter {
public:
    // `paper` in thousandths of an inch, portrait.
    explicit QtPdfPrinter(std::string path, int resolution = 600, Size paper = {8500, 11000});
    ~QtPdfPrinter() override;

    bool startDocument(const std::string& name) override;
    bool startPage() override;
    Canvas& pageCanvas() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;

    int pagesPrinted() const { return pagesPrinted_; }

private:
    void close();

    std::string path_;
    std::unique_ptr<QBuffer> buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    int pagesPrinted_ = 0;
};

} // namespace velmora::qt
