#pragma once
// The Monte Carlo tool window: the scenario run many times with random account or group
// rates on a worker thread, with a progress bar and Cancel, then the fan chart and the
// success rate, median depletion age and final net worth percentiles.

#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include <QWidget>

#include "statistics/monte_carlo.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QThread;

namespace velmora {
class Session;
}

namespace velmora::qt {

class FanChartView;

class MonteCarloWindow final : public QWidget {
public:
    // Marks the session's Monte Carlo tool window open until the window is destroyed.
    explicit MonteCarloWindow(Session& session, QWidget* parent = nullptr);
    // Cancels a run and waits for its worker.
    ~MonteCarloWindow() override;
    MonteCarloWindow(const MonteCarloWindow&) = delete;
    MonteCarloWindow& operator=(const MonteCarloWindow&) = delete;

    // Starts the runs with the fields' values, as the Run button does; a copy of the
    // scenario is run, so the session is not touched while they go on.
    void run();
    // Stops the runs, as the Cancel button does.
    void cancel();
    bool running() const { return worker_ != nullptr; }
    // The last finished analysis, none after a cancel or a refusal.
    const std::optional<MonteCarloResult>& result() const { return result_; }

    QSpinBox& runsField() { return *runs_; }
    QComboBox& ratesField() { return *rates_; }
    QComboBox& seriesField() { return *series_; }
    QLineEdit& seedField() { return *seed_; }
    QPushButton& runButton() { return *runButton_; }
    QPushButton& cancelButton() { return *cancelButton_; }
    QProgressBar& progressBar() { return *progress_; }
    // The numbers, or what stopped them.
    QString summaryText() const;

private:
    struct Job;

    void finished();
    void setRunning(bool running);
    void showChart();
    void showMessage(const QString& text);

    Session& session_;
    QSpinBox* runs_ = nullptr;
    QComboBox* rates_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QComboBox* series_ = nullptr;
    QPushButton* runButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    FanChartView* chart_ = nullptr;
    QLabel* summary_ = nullptr;

    std::unique_ptr<Job> job_;
    QThread* worker_ = nullptr;
    std::atomic<bool> cancelled_{false};
    std::optional<MonteCarloResult> result_;
    std::string caption_; // what the shown result ran
};

} // namespace velmora::qt
