#pragma once
// The printer of the desktop program: the system's printers through Qt's Print and Page
// Setup dialogs, and the abort window while a job runs. A job the user sends to a PDF file
// in the Print dialog is written by QtPdfPrinter, so that the file is replaced only when the
// document is complete.

#include <memory>

#include <QPointer>
#include <QPrinter>

#include "platform/printer.h"
#include "qt/qt_canvas.h"

class QDialog;
class QLineEdit;
class QWidget;

namespace velmora::qt {

class QtPdfPrinter;

class QtPrinter final : public Printer {
public:
    // `owner` is disabled while the abort window shows; it may be null.
    explicit QtPrinter(QWidget* owner = nullptr);
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    // Without dialogs the Print and Page Setup dialogs accept what they are preset with
    // (scripts and tests).
    void setDialogsShown(bool shown) { dialogsShown_ = shown; }
    // Sends the next jobs to a PDF file, as choosing "Print to File" in the Print dialog does.
    void setOutputFile(const QString& path);
    QPrinter& device() { return printer_; }
    // The abort window while it shows, or null.
    QDialog* abortWindow() const { return abortWindow_; }

    bool printDialog(PrintRequest& request) override;
    bool pageSetupDialog(PageSetup& setup) override;
    bool hasDevice() const override;

    void setOrientation(Orientation orientation) override;
    int dpiX() const override;
    int dpiY() const override;
    Size pageSize() const override;

    bool startDocument(const std::string& name) override;
    bool startPage() override;
    Canvas& pageCanvas() override;
    bool endPage() override;
    bool endDocument() override;
    void abortDocument() override;

    bool showAbortDialog(const std::string& text) override;
    bool abortRequested() override;
    void closeAbortDialog() override;

private:
    bool toFile() const;
    void endPainting();

    QWidget* owner_;
    QPrinter printer_{QPrinter::HighResolution};
    bool dialogsShown_ = true;
    // The job in a PDF file, while one runs.
    std::unique_ptr<QtPdfPrinter> file_;
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<QtCanvas> canvas_;
    QPointer<QDialog> abortWindow_;
    QLineEdit* abortText_ = nullptr;
    bool aborted_ = false;
};

} // namespace velmora::qt
