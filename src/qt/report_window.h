#pragma once
// The `reportschedule` window: the prepared report's screen page as a list with one column
// per report column, "OK", "Print" and, for the Accounts/Incoming/Outgoing report, "Print
// Selected Age".

#include <QDialog>

#include "results/report_view.h"
#include "shell/main_window.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace velmora::qt {

class ReportWindow final : public QDialog {
public:
    // The report the main window prepared (its reportCommand); `loaded()` is false when its
    // screen page could not be read (the user has been told).
    ReportWindow(MainWindow& window, QWidget* parent = nullptr);
    ~ReportWindow() override;

    bool loaded() const { return loaded_; }
    const ReportView& view() const { return view_; }
    QTableView& list() { return *list_; }

    // The buttons, as a click on them does.
    void print();
    void printSelectedAge();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showSelectedAge();

    MainWindow& window_;
    ReportView view_;
    bool loaded_ = false;
    QTableView* list_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* print_ = nullptr;
    QLabel* ageLabel_ = nullptr;
    QLineEdit* ageEdit_ = nullptr;
    QPushButton* printSelectedAge_ = nullptr;
};

// Opens the report window modal over `parent`, as the Reports menu does once the report is
// prepared.
void showReportWindow(MainWindow& window, QWidget* parent);

} // namespace velmora::qt
