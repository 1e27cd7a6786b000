#pragma once
// The `printpreview` window: the schedule's printed pages one at a time, scaled to fit the
// window, with "OK", "Previous", "Next" and the page shown.

#include <QDialog>

#include "results/print_preview.h"
#include "shell/main_window.h"

class QLabel;
class QPushButton;

namespace velmora::qt {

class PrintPreviewWindow final : public QDialog {
public:
    // Cuts the print file the last run wrote into pages; `opened()` is false when there are
    // none or no printer to lay them out for (the user has been told).
    PrintPreviewWindow(MainWindow& window, QWidget* parent = nullptr);
    ~PrintPreviewWindow() override;

    bool opened() const { return opened_; }
    const PrintPreview& preview() const { return preview_; }
    void next();
    void previous();
    // Where the page is drawn, scaled to fit the window and centred.
    QRect pageArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showStatus();

    MainWindow& window_;
    PrintPreview preview_;
    bool opened_ = false;
    QPushButton* ok_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* status_ = nullptr;
};

// Print Preview (890) once the print file is written: the window, modal over `parent`.
void showPrintPreviewWindow(MainWindow& window, QWidget* parent);

} // namespace velmora::qt
