/*
 * Runs a Monte Carlo analysis on a worker thread and shows its fan chart and summary. run() checks
 * the seed and the ages, builds a Job that only the thread then uses, and starts a QThread that
 * calls runMonteCarlo. The progress callback posts bar updates back to the window's thread and
 * returns false once cancelled_ is set. When the thread ends, finished() joins it, takes the Job,
 * and either keeps the result for FanChartView or shows why there is none. The window marks the
 * Monte Carlo tool window open on the session for its lifetime, and its destructor cancels and
 * waits for any running thread.
 */
#include "qt/monte_carlo_window.h"

#include <algorithm>
#include <limits>

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QThread>
#include <QVBoxLayout>

#include "common/money_text.h"
#include "common/text_format.h"
#include "engine/run.h"
#include "model/scenario.h"
#include "platform/clock.h"
#include "platform/scripted_ui.h"
#include "qt/qt_canvas.h"
#include "results/fan_chart.h"
#include "session/session.h"
#include "statistics/monte_carlo_summary.h"

namespace velmora::qt {

// The fan chart of the last analysis, drawn by the core on the widget.
class FanChartView final : public QWidget {
public:
    explicit FanChartView(QWidget* parent) : QWidget(parent) {
        // The chart's captions need about 80 letters across.
        setMinimumSize(560, 240);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }

    // Only a pointer is kept. The window owns the result in result_ and resets the pointer here
    // before replacing the result, and a null pointer draws a plain white area.
    void show(const MonteCarloResult* result, FanSeries series, std::string caption) {
        result_ = result;
        options_.series = series;
        options_.captions = {std::move(caption), kFanChartNote};
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (!result_)
            return;
        // The font follows the widget's height: 900 pixels give 18, and anything under 650 gets
        // the minimum 12.
        options_.font = Font{"Courier", std::max(12, height() / 50), 0, 400, FontPitch::Fixed};
        QtCanvas canvas(painter);
        drawFanChart(canvas, {0, 0, width(), height()}, *result_, options_);
    }

private:
    const MonteCarloResult* result_ = nullptr;
    FanChartOptions options_;
};

// What the worker thread owns: a session of its own with the scenario as it was when Run
// was pressed. The runs ask the Ui nothing; a scripted Ui stands in for a screen.
struct MonteCarloWindow::Job {
    // The clock is built from the source clock's readings at this moment. syncInitialValues is
    // applied to the job's own session, not to the main window's.
    Job(const Session& source, const MonteCarloOptions& runOptions)
        : clock(source.clock.today(), source.clock.now(), source.clock.seconds()),
          session(ui, clock), options(runOptions) {
        session.scenario = source.scenario;
        syncInitialValues(session.scenario);
        session.eventCountLive = source.eventCountLive;
    }

    // ui and clock are declared before session because the session is built from them in the
    // initialiser list, and members are built in declaration order.
    ScriptedUi ui;
    FixedClock clock;
    Session session;
    MonteCarloOptions options;
    MonteCarloResult result;
    MonteCarloOutcome outcome = MonteCarloOutcome::NotRun;
};

namespace {

// Index 1 of the rates box is group rates; any other index means account rates.
RandomRates ratesAt(int index) {
    return index == 1 ? RandomRates::Groups : RandomRates::Accounts;
}

} // namespace

MonteCarloWindow::MonteCarloWindow(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Window), session_(session) {
    setWindowTitle("Monte Carlo Analysis");
    setToolWindowOpen(session_, ToolWindow::MonteCarloAnalysis, true);

    runs_ = new QSpinBox(this);
    runs_->setRange(1, kMaxMonteCarloRuns);
    runs_->setValue(MonteCarloOptions{}.runs);
    runs_->setGroupSeparatorShown(true);
    rates_ = new QComboBox(this);
    rates_->addItems({"Random account rates", "Random group rates"});
    seed_ = new QLineEdit(QString::number(session_.randomSeed), this);
    // The validator accepts one to ten digits, so values above the 32-bit maximum can still be
    // typed; run() checks that range.
    seed_->setValidator(
        new QRegularExpressionValidator(QRegularExpression("[0-9]{1,10}"), seed_));
    seed_->setMinimumWidth(seed_->fontMetrics().horizontalAdvance("4294967295") + 12);
    seed_->setMaximumWidth(seed_->minimumWidth() + 20);
    runButton_ = new QPushButton("Run", this);
    runButton_->setDefault(true);

    auto* fields = new QHBoxLayout;
    fields->addWidget(new QLabel("Runs:", this));
    fields->addWidget(runs_);
    fields->addWidget(rates_);
    fields->addWidget(new QLabel("Seed:", this));
    fields->addWidget(seed_);
    fields->addStretch();
    fields->addWidget(runButton_);

    series_ = new QComboBox(this);
    series_->addItems({"Net worth", "Liquid savings"});
    progress_ = new QProgressBar(this);
    cancelButton_ = new QPushButton("Cancel", this);
    auto* status = new QHBoxLayout;
    status->addWidget(new QLabel("Show:", this));
    status->addWidget(series_);
    status->addWidget(progress_, 1);
    status->addWidget(cancelButton_);
    // Keeps the series box narrow while the progress bar is hidden.
    status->addStretch(0);

    chart_ = new FanChartView(this);
    summary_ = new QLabel(this);
    summary_->setWordWrap(true);
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(status);
    layout->addWidget(chart_, 1);
    layout->addWidget(summary_);

    connect(runButton_, &QPushButton::clicked, this, &MonteCarloWindow::run);
    connect(cancelButton_, &QPushButton::clicked, this, &MonteCarloWindow::cancel);
    connect(series_, &QComboBox::currentIndexChanged, this, &MonteCarloWindow::showChart);
    setRunning(false);
    resize(760, 560);
}

MonteCarloWindow::~MonteCarloWindow() {
    cancelled_ = true;
    if (worker_) {
        worker_->wait();
        delete worker_;
    }
    setToolWindowOpen(session_, ToolWindow::MonteCarloAnalysis, false);
}

QString MonteCarloWindow::summaryText() const {
    return summary_->text();
}

void MonteCarloWindow::run() {
    if (running())
        return;
    // toULongLong gives 0 for empty text, so emptiness is checked on its own. "4294967296" passes
    // the validator and is refused here.
    const unsigned long long seed = seed_->text().toULongLong();
    if (seed_->text().isEmpty() || seed > std::numeric_limits<std::uint32_t>::max()) {
        showMessage(QString("The seed must be a whole number from 0 to %1.")
                        .arg(std::numeric_limits<std::uint32_t>::max()));
        return;
    }
    // A scenario whose ages cannot be run says why, through the program's own message.
    if (!runAgesFit(session_))
        return;
    MonteCarloOptions options;
    options.runs = runs_->value();
    options.rates = ratesAt(rates_->currentIndex());
    options.seed = static_cast<std::uint32_t>(seed);
    // This is called on the worker thread. The bar is changed through a queued call on the
    // window's thread, and the return value is !cancelled_ at that moment.
    options.progress = [this](int done, int total) {
        QMetaObject::invokeMethod(
            this,
            [this, done, total] {
                progress_->setMaximum(total);
                progress_->setValue(done);
            },
            Qt::QueuedConnection);
        return !cancelled_;
    };
    // The old result is dropped and the chart shown empty while the runs go on; cancelled_ is
    // cleared before the thread starts.
    job_ = std::make_unique<Job>(session_, options);
    result_.reset();
    showChart();
    cancelled_ = false;
    progress_->setRange(0, options.runs);
    progress_->setValue(0);
    summary_->setText(QString("Running %1 runs...")
                          .arg(QString::fromStdString(
                              moneyText("%.0f", options.runs).substr(1))));
    // The thread gets a raw pointer; job_ owns the Job until finished() takes it, after the thread
    // has ended.
    Job* job = job_.get();
    worker_ = QThread::create(
        [job] { job->outcome = runMonteCarlo(job->session, job->options, job->result); });
    // finished is emitted from the worker thread, so the slot runs queued on this window's thread.
    connect(worker_, &QThread::finished, this, &MonteCarloWindow::finished);
    setRunning(true);
    worker_->start();
}

void MonteCarloWindow::cancel() {
    cancelled_ = true;
}

void MonteCarloWindow::finished() {
    // wait() makes sure the thread has fully returned before it is deleted.
    worker_->wait();
    delete worker_;
    worker_ = nullptr;
    // Moving job_ into a local releases the Job when this returns, whatever the outcome.
    const std::unique_ptr<Job> job = std::move(job_);
    setRunning(false);
    switch (job->outcome) {
    case MonteCarloOutcome::Done: {
        result_ = std::move(job->result);
        const MonteCarloSummary summary = monteCarloSummary(*result_);
        summary_->setText(QString::fromStdString(summary.successRate + "\n" + summary.depletion +
                                                 "\n" + summary.finalNetWorth));
        // The caption takes the run count, rate kind and seed from the job's options, the values
        // the runs actually used.
        caption_ = strprintf(
            "%s runs with random %s rates, seed %u",
            moneyText("%.0f", result_->runs).substr(1).c_str(),
            job->options.rates == RandomRates::Accounts ? "account" : "group", job->options.seed);
        showChart();
        break;
    }
    case MonteCarloOutcome::NoRandomRange:
        showMessage(QString::fromStdString(std::string(noRandomRangeMessage(job->options.rates))));
        break;
    case MonteCarloOutcome::NotRun:
        showMessage("The scenario could not be run.");
        break;
    case MonteCarloOutcome::Cancelled:
        showMessage("The runs were cancelled.");
        break;
    }
}

// The fields are locked during a run so they keep showing the job's settings; progress and Cancel
// appear only then.
void MonteCarloWindow::setRunning(bool running) {
    runButton_->setEnabled(!running);
    runs_->setEnabled(!running);
    rates_->setEnabled(!running);
    seed_->setEnabled(!running);
    progress_->setVisible(running);
    cancelButton_->setVisible(running);
}

void MonteCarloWindow::showChart() {
    // Index 1 of the series box is liquid savings. The caption is passed even when there is no
    // result.
    chart_->show(result_ ? &*result_ : nullptr,
                 series_->currentIndex() == 1 ? FanSeries::Liquid : FanSeries::NetWorth,
                 caption_);
}

void MonteCarloWindow::showMessage(const QString& text) {
    // Any message drops the result, so the chart goes blank under it.
    result_.reset();
    showChart();
    summary_->setText(text);
}

} // namespace velmora::qt
