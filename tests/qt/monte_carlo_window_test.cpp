// The Monte Carlo tool window on the sample scenario: its numbers are the analysis's, Cancel
// stops a long analysis, and the session only marks the window open.

#include <cstdlib>
#include <memory>
#include <string>

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include "model/scenario.h"
#include "qt/monte_carlo_window.h"
#include "session/session.h"
#include "statistics/monte_carlo_summary.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::TestSession;

// Each test starts with sample.json loaded into a test session and a shown MonteCarloWindow built
// on that same session.
struct MonteCarloWindowTest : ::testing::Test {
    // Declared before the session, so it is built first and destroyed last.
    testing::TempDir dir;
    TestSession t;
    // An alias for the test session's Session; the window and the checks share this one object.
    Session& session = t.session;
    std::unique_ptr<qt::MonteCarloWindow> window;

    void SetUp() override {
        ASSERT_TRUE(testing::loadJsonFixture(session, "sample.json"));
        window = std::make_unique<qt::MonteCarloWindow>(session);
        window->show();
        // Waiting until the window is exposed lets the tests' mouse clicks reach a mapped window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Runs with the given fields and waits for the end.
    void runAndWait(int runs, int ratesIndex, const char* seed) {
        window->runsField().setValue(runs);
        window->ratesField().setCurrentIndex(ratesIndex);
        window->seedField().setText(seed);
        QTest::mouseClick(&window->runButton(), Qt::LeftButton);
        // The click returns with the analysis under way; QTRY_VERIFY_WITH_TIMEOUT then processes
        // events for up to 60 seconds until running() turns false.
        ASSERT_TRUE(window->running());
        QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 60'000);
    }

    // What the analysis gives on the session's scenario, run directly.
    MonteCarloResult expected(int runs, RandomRates rates, std::uint32_t seed) {
        // A separate TestSession holds a copy of the scenario, so the direct run works on its own
        // session rather than the one the window uses.
        TestSession copy;
        copy.session.scenario = session.scenario;
        // The copy gets syncInitialValues, and eventCountLive is carried over as well, before
        // runMonteCarlo is called.
        syncInitialValues(copy.session.scenario);
        copy.session.eventCountLive = session.eventCountLive;
        MonteCarloOptions options;
        options.runs = runs;
        options.rates = rates;
        options.seed = seed;
        MonteCarloResult result;
        // runMonteCarlo fills result and must report Done; any other outcome fails the test,
        // though the result is still returned.
        EXPECT_EQ(runMonteCarlo(copy.session, options, result), MonteCarloOutcome::Done);
        return result;
    }
};

// Saves a picture for a person to look at when VELMORA_GRAPH_PNG_DIR names a folder.
void keepForLooking(QWidget& widget, const std::string& name) {
    if (const char* folder = std::getenv("VELMORA_GRAPH_PNG_DIR"))
        widget.grab().save(QString::fromStdString(std::string(folder) + "/" + name + ".png"));
}

TEST_F(MonteCarloWindowTest, OpensWithTheDefaultsAndMarksTheToolWindowOpen) {
    // Building the window alone sets the open mark, and the reset below clears it, so the mark
    // follows the window's lifetime.
    EXPECT_TRUE(isToolWindowOpen(session, ToolWindow::MonteCarloAnalysis));
    EXPECT_EQ(window->runsField().value(), 1000);
    EXPECT_EQ(window->runsField().minimum(), 1);
    EXPECT_EQ(window->runsField().maximum(), kMaxMonteCarloRuns);
    // Two rate choices, indexes 0 and 1, which ShowsTheAnalysisOfTheSameSeed pairs with Accounts
    // and Groups.
    EXPECT_EQ(window->ratesField().count(), 2);
    // While idle, Cancel and the progress bar are hidden.
    EXPECT_FALSE(window->cancelButton().isVisible());
    EXPECT_FALSE(window->progressBar().isVisible());
    window.reset();
    EXPECT_FALSE(isToolWindowOpen(session, ToolWindow::MonteCarloAnalysis));
}

TEST_F(MonteCarloWindowTest, ShowsTheAnalysisOfTheSameSeed) {
    struct Case {
        int ratesIndex;
        RandomRates rates;
        const char* seed;
        std::uint32_t seedValue;
    };
    // The second seed, 4000000000, is above the largest signed 32-bit int, so this case passes
    // only if the seed field is read as an unsigned 32-bit value.
    const Case cases[] = {{0, RandomRates::Accounts, "7", 7},
                          {1, RandomRates::Groups, "4000000000", 4'000'000'000u}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seed);
        runAndWait(200, c.ratesIndex, c.seed);
        const MonteCarloResult direct = expected(200, c.rates, c.seedValue);
        ASSERT_TRUE(window->result().has_value()) << window->summaryText().toStdString();
        // The window's result must equal what runMonteCarlo gives directly with the same runs,
        // rates and seed.
        EXPECT_EQ(*window->result(), direct);
        const MonteCarloSummary summary = monteCarloSummary(direct);
        const std::string text = window->summaryText().toStdString();
        // The summary text is the three summary lines joined by newlines, in this order: success
        // rate, depletion, final net worth.
        EXPECT_EQ(text, summary.successRate + "\n" + summary.depletion + "\n" +
                            summary.finalNetWorth);
        // After a finished run the window is idle again: Run is enabled and Cancel is hidden.
        EXPECT_TRUE(window->runButton().isEnabled());
        EXPECT_FALSE(window->cancelButton().isVisible());
    }
    keepForLooking(*window, "monte_carlo_default");
    // Index 1 of the series field changes the shown series before the second snapshot.
    window->seriesField().setCurrentIndex(1);
    keepForLooking(*window, "monte_carlo_liquid");
    for (const QSize size : {QSize(560, 400), QSize(1400, 1000)}) {
        window->resize(size);
        // The short wait lets the resized window lay out and repaint before it is grabbed.
        QTest::qWait(50);
        keepForLooking(*window, "monte_carlo_" + std::to_string(size.width()));
    }
}

TEST_F(MonteCarloWindowTest, CancelStopsALongAnalysis) {
    // The largest run count keeps the analysis going long enough to be cancelled part way.
    window->runsField().setValue(kMaxMonteCarloRuns);
    QTest::mouseClick(&window->runButton(), Qt::LeftButton);
    ASSERT_TRUE(window->running());
    // While running, Cancel is shown and Run is disabled, so a second run cannot be started.
    EXPECT_TRUE(window->cancelButton().isVisible());
    EXPECT_FALSE(window->runButton().isEnabled());
    // Cancel is pressed only after progress has moved, so it stops a run in progress rather than
    // one not yet begun.
    QTRY_VERIFY_WITH_TIMEOUT(window->progressBar().value() > 0, 30'000);
    keepForLooking(*window, "monte_carlo_running");
    QTest::mouseClick(&window->cancelButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!window->running(), 30'000);
    // A progress value below the run count shows the runs stopped early, and a cancelled run keeps
    // no result.
    EXPECT_LT(window->progressBar().value(), kMaxMonteCarloRuns);
    EXPECT_FALSE(window->result().has_value());
    EXPECT_EQ(window->summaryText(), "The runs were cancelled.");
    // A new analysis after the cancelled one runs to its end.
    runAndWait(20, 0, "1");
    EXPECT_TRUE(window->result().has_value());
}

TEST_F(MonteCarloWindowTest, ClosingDuringARunStopsIt) {
    window->runsField().setValue(kMaxMonteCarloRuns);
    QTest::mouseClick(&window->runButton(), Qt::LeftButton);
    ASSERT_TRUE(window->running());
    // Destroying the window while it runs must return and clear the open mark, just as after an
    // idle close.
    window.reset();
    EXPECT_FALSE(isToolWindowOpen(session, ToolWindow::MonteCarloAnalysis));
}

TEST_F(MonteCarloWindowTest, WithoutARandomRangeSaysEveryRunWouldBeTheSame) {
    // Setting each used account's maximum rate to its minimum leaves no random range anywhere.
    for (Account& a : usedAccounts(session.scenario.accounts))
        a.randomMaxRate = a.randomMinRate;
    // runAndWait still sees the run start; the window reports the missing range when it ends, with
    // no result.
    runAndWait(200, 0, "7");
    EXPECT_FALSE(window->result().has_value());
    EXPECT_EQ(window->summaryText().toStdString(),
              "No account has a random rate range; every run would be the same.");
    keepForLooking(*window, "monte_carlo_no_range");
}

TEST_F(MonteCarloWindowTest, RefusesASeedBeyondThirtyTwoBits) {
    // 4294967296 is one more than 4294967295, the largest 32-bit unsigned value.
    window->seedField().setText("4294967296");
    QTest::mouseClick(&window->runButton(), Qt::LeftButton);
    // The bad seed is refused before any run starts, and the message names the allowed range.
    EXPECT_FALSE(window->running());
    EXPECT_FALSE(window->result().has_value());
    EXPECT_EQ(window->summaryText(), "The seed must be a whole number from 0 to 4294967295.");
}

} // namespace
} // namespace velmora
