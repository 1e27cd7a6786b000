// The program's own dialogs as real windows: every one builds cleanly and ends on OK, Cancel
// and its close box; a few are used end to end through their widgets.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include "calculators/mortgage_calculator.h"
#include "desktop/dialog_catalog.h"
#include "editing_test_support.h"
#include "model/scenario.h"
#include "qt/qt_ui.h"
#include "qt/record_text.h"
#include "qt_test_ui.h"

namespace velmora::testing {
namespace {

// Qt's warnings while it lives.
class WarningCatcher {
public:
    // Installing the handler returns whichever one was active before; it is kept so the destructor
    // can put it back, which keeps catching limited to this object's lifetime.
    WarningCatcher() { previous_ = qInstallMessageHandler(&WarningCatcher::handle); }
    ~WarningCatcher() { qInstallMessageHandler(previous_); }
    // The list is static because Qt calls the handler as a plain function with no object, so each
    // catcher shares one list and a test must clear it before use.
    static std::vector<std::string>& warnings() {
        static std::vector<std::string> all;
        return all;
    }

private:
    // Keeps every message other than debug and info, so warnings, criticals and fatals all count
    // as failures.
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            warnings().push_back(message.toStdString());
    }
    QtMessageHandler previous_ = nullptr;
};

// Does nothing once the dialog has ended or when the control is missing, disabled or hidden, so
// the endings below can be tried in turn without clicking a dead window.
void clickIfUsable(qt::QtDialogHost& host, int id) {
    QWidget* w = host.widget(id);
    if (!host.ended() && w && w->isEnabled() && w->isVisible())
        QTest::mouseClick(w, Qt::LeftButton);
}

enum class Ending { Ok, Cancel, CloseBox };

// Checks the window, then ends it the way asked (and by the other ways when a dialog
// refuses, as a user would).
QtTestUi::Script endBy(Ending ending) {
    // Each control's geometry must sit inside the window's own rectangle before any ending is
    // tried.
    return [ending](qt::QtDialogHost& host) {
        SCOPED_TRACE(host.dialogTemplate().name);
        const QRect inside = host.window().rect();
        for (QWidget* w : host.widgets())
            EXPECT_TRUE(inside.contains(w->geometry()))
                << "a control of " << host.dialogTemplate().name << " lies outside its window";
        // Endings fall through in order: OK, then the close box if asked, then Cancel, then the
        // close box, then a forced end with Cancel. For example, a dialog that refuses OK on bad
        // input still ends by Cancel.
        if (ending == Ending::Ok)
            clickIfUsable(host, kIdOk);
        if (ending == Ending::CloseBox && !host.ended())
            host.window().close();
        clickIfUsable(host, kIdCancel);
        if (!host.ended())
            host.window().close();
        if (!host.ended())
            host.end(kIdCancel);
    };
}

// Runs every catalog dialog three times, once for each ending, each in its own folder, session and
// fresh test UI.
TEST(QtDialogs, EveryDialogBuildsCleanlyAndEndsOnOkCancelAndCloseBox) {
    for (Ending ending : {Ending::Ok, Ending::Cancel, Ending::CloseBox}) {
        for (const desktop::DialogEntry& entry : desktop::dialogCatalog()) {
            SCOPED_TRACE(std::string(entry.name) + " ending " +
                         std::to_string(static_cast<int>(ending)));
            TempDir folder;
            QtTestUi ui;
            ui.unscripted = endBy(ending);
            // A fixed clock keeps dates shown in the dialogs the same on every run.
            FixedClock clock{Date{2026, 12, 12}, TimeOfDay{14, 5, 9}, 1'797'000'000};
            Session session(ui, clock);
            ASSERT_TRUE(loadJsonScenario(
                session, scenarioWithAccounts(
                             R"([{"kind": 4, "description": "House", "startAge": 60, "endAge": 90,
                     "amount": 200000, "rate": 6.0, "years": 30}])")));
            // The catcher is installed only after loading, and the shared list is cleared because
            // it still holds the last iteration's messages, so only warnings raised while this
            // dialog opens are counted.
            WarningCatcher catcher;
            WarningCatcher::warnings().clear();
            entry.open(session);
            EXPECT_TRUE(WarningCatcher::warnings().empty())
                << "first warning: " << WarningCatcher::warnings().front();
            // The first dialog run must be the catalog entry's own, not one it opened on the way.
            ASSERT_FALSE(ui.dialogsRun.empty());
            EXPECT_EQ(ui.dialogsRun.front(), entry.name);
            // Once the dialog has ended, no tool window may be left blocking the session.
            EXPECT_FALSE(toolWindowBlocks(session));
        }
    }
}

class QtWithdrawalTest : public EditingTest {
protected:
    // The tool UI is declared before the session, so it is built first and is ready when the
    // session takes it.
    QtWithdrawalTest() : session2(qtUi, t.clock) {}
    void SetUp() override {
        ASSERT_TRUE(loadJsonScenario(session2, scenarioWithAccounts("[]")));
        // Cleared so the tests start from results that are not marked stale.
        session2.resultsStale = false;
    }

    // Select-all then Backspace empties the field, so the typed text replaces any default rather
    // than joining it.
    static void type(qt::QtDialogHost& host, int id, const std::string& text) {
        auto* edit = qobject_cast<QLineEdit*>(host.widget(id));
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        // Letters beyond ASCII come as a keyboard layout sends them: a key with its text.
        for (QChar c : qt::fromRecordText(text)) {
            // For ASCII the key code is the upper-case character, since Qt's letter keys use those
            // codes ('a' gives Qt::Key_A, 0x41); other characters go as an unknown key carrying
            // only their text.
            QKeyEvent press(QEvent::KeyPress,
                            c.unicode() < 128 ? int(c.toUpper().unicode()) : int(Qt::Key_unknown),
                            Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &press);
        }
    }

    QtTestUi qtUi;
    Session session2;
};

TEST_F(QtWithdrawalTest, TypingAndOkStoreTheEventAsTheHeadlessDialogDoes) {
    // A pushed script runs on the next dialog that opens, here the one openWithdrawalDialog shows.
    qtUi.scripts.push_back([](qt::QtDialogHost& host) {
        type(host, kDescriptionField, "Living expenses");
        type(host, kStartAgeField, "65.9");
        type(host, kEndAgeField, "80.5");
        type(host, kAmountField, "52000");
        type(host, kApplyRateField, "2.5");
        type(host, kMinimumSmartField, "40000");
        auto* picker = qobject_cast<QListWidget*>(host.widget(kAccountPicker));
        ASSERT_NE(picker, nullptr);
        // Clicks the centre of the savings row in the list's viewport, where item clicks are
        // received.
        QTest::mouseClick(picker->viewport(), Qt::LeftButton, {},
                          picker->visualItemRect(picker->item(kSavingsEntry)).center());
        QTest::mouseClick(host.widget(kInflationBox), Qt::LeftButton);
        QTest::mouseClick(host.widget(kSmartWithdrawalBox), Qt::LeftButton);
        QTest::mouseClick(host.widget(kIdOk), Qt::LeftButton);
    });
    EXPECT_EQ(openWithdrawalDialog(session2), kIdOk);
    const FinancialEvent& e = session2.scenario.events[0];
    EXPECT_EQ(e.kind, kWithdrawal);
    EXPECT_EQ(std::string(bufferText(e.description)), "Living expenses");
    // Typed as 65.9 but expected as 65, while the end age keeps its 80.5.
    EXPECT_EQ(e.startAge, 65.0f);
    EXPECT_EQ(e.endAge, 80.5f);
    EXPECT_EQ(e.amount, 52000.0f);
    EXPECT_EQ(e.adjustRate, 2.5f);
    // The minimum typed in the smart withdrawal field is expected in the propertyTaxes field.
    EXPECT_EQ(e.propertyTaxes, 40000.0f);
    EXPECT_EQ(e.accountId, 4);
    EXPECT_EQ(e.inflationAdjust, 1);
    EXPECT_EQ(e.auxA, 1);
    EXPECT_EQ(session2.eventCountLive, 1);
    // No message box was shown on the way to OK.
    EXPECT_TRUE(qtUi.recorder.boxes.empty());
}

TEST_F(QtWithdrawalTest, ARefusedFieldShowsItsBoxAndKeepsTheTypedText) {
    qtUi.scripts.push_back([](qt::QtDialogHost& host) {
        type(host, kDescriptionField, "Caf\xE9");
        type(host, kStartAgeField, "0");
        type(host, kEndAgeField, "80");
        type(host, kAmountField, "100");
        QTest::mouseClick(host.widget(kIdOk), Qt::LeftButton);
        // A refused OK leaves the dialog running and on screen, with the typed text untouched.
        EXPECT_FALSE(host.ended());
        EXPECT_TRUE(host.window().isVisible());
        EXPECT_EQ(qobject_cast<QLineEdit*>(host.widget(kStartAgeField))->text(),
                  QStringLiteral("0"));
        EXPECT_EQ(qobject_cast<QLineEdit*>(host.widget(kDescriptionField))->text(),
                  QStringLiteral(u"Café"));
        QTest::mouseClick(host.widget(kIdCancel), Qt::LeftButton);
    });
    EXPECT_EQ(openWithdrawalDialog(session2), kIdCancel);
    // Exactly one stop box, for the start age of 0.
    ASSERT_EQ(qtUi.recorder.boxes.size(), 1u);
    EXPECT_EQ(qtUi.recorder.boxes[0], stopBox(kAgeMessage, "START AGE ERROR"));
}

TEST(QtToolWindows, TheMortgageCalculatorStaysOpenBesideOtherWindows) {
    TempDir folder;
    // The program's real Qt UI, not the scripted test UI, so the calculator opens as it would for
    // a user.
    qt::QtUi ui;
    FixedClock clock{Date{2026, 12, 12}, TimeOfDay{14, 5, 9}, 1'797'000'000};
    Session session(ui, clock);
    QWidget other;
    other.show();
    bool checked = false;
    // A zero-delay timer runs once the calculator's window is up and events are being processed,
    // so the checks see it open; the flag proves that they ran.
    QTimer::singleShot(0, [&] {
        checked = true;
        auto* host = dynamic_cast<qt::QtDialogHost*>(
            session.toolWindows[static_cast<std::size_t>(ToolWindow::MortgageCalculator)]);
        ASSERT_NE(host, nullptr) << "the calculator did not register its window";
        EXPECT_TRUE(host->window().isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the calculator blocks";
        EXPECT_TRUE(other.isEnabled());
        // A guarded command gives way and raises it.
        EXPECT_TRUE(bringToolWindowToFront(session));
        QTest::mouseClick(host->widget(kIdCancel), Qt::LeftButton);
    });
    // The call returns only after the window has ended, giving the button that ended it.
    EXPECT_EQ(openMortgageCalculator(session), kIdCancel);
    EXPECT_TRUE(checked);
    // Closing clears the registered window, leaving the slot null.
    EXPECT_FALSE(isToolWindowOpen(session, ToolWindow::MortgageCalculator));
    EXPECT_EQ(session.toolWindows[static_cast<std::size_t>(ToolWindow::MortgageCalculator)],
              nullptr);
}

} // namespace
} // namespace velmora::testing
