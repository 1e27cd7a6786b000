// The Qt Ui's boxes, file filters and program starts.

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include "qt/qt_ui.h"
#include "test_support.h"

namespace velmora::qt {
namespace {

TEST(QtUiMessageBox, ShowsTheCaptionTextIconAndButtonsAndReturnsTheAnswer) {
    struct Case {
        MessageIcon icon;
        MessageButtons buttons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    };
    const Case cases[] = {
        {MessageIcon::Stop, MessageButtons::Ok, QMessageBox::Critical, QMessageBox::Ok,
         QMessageBox::Ok, MessageAnswer::Ok},
        {MessageIcon::Exclamation, MessageButtons::YesNo, QMessageBox::Warning,
         QMessageBox::Yes | QMessageBox::No, QMessageBox::No, MessageAnswer::No},
        {MessageIcon::Question, MessageButtons::YesNoCancel, QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel,
         MessageAnswer::Cancel},
        {MessageIcon::Information, MessageButtons::YesNoCancel, QMessageBox::Information,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes,
         MessageAnswer::Yes},
        {MessageIcon::None, MessageButtons::OkCancel, QMessageBox::NoIcon,
         QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, MessageAnswer::Cancel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        // The caption and text hold single-byte accented characters, so each case also checks
        // their conversion to Qt text.
        const MessageBox box{"Save changes to caf\xE9.ret?", "\xA3 Planner", c.icon, c.buttons,
                             true};
        bool seen = false;
        // A zero-delay timer fires only once messageBox below has entered the box's own event
        // loop, when the box is the active modal widget. An ASSERT failing here returns from the
        // lambda only, so the seen flag reports whether the checks were reached.
        QTimer::singleShot(0, [&] {
            auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(shown, nullptr);
            seen = true;
            EXPECT_EQ(shown->windowTitle(), QStringLiteral(u"£ Planner"));
            EXPECT_EQ(shown->text(), QStringLiteral(u"Save changes to café.ret?"));
            EXPECT_EQ(shown->icon(), c.qtIcon);
            EXPECT_EQ(shown->standardButtons(), c.qtButtons);
            shown->button(c.press)->click();
        });
        QtUi ui;
        // Each case maps one icon and button set to Qt's, presses one button, and expects it
        // mapped back to the matching answer.
        EXPECT_EQ(ui.messageBox(box), c.answer);
        EXPECT_TRUE(seen);
    }
}

TEST(QtUiFont, AChosenFontIsStoredWithinTheChoicesSizes) {
    struct Case {
        qreal points;
        FontChoice choice;
        int storedPoints;
    };
    const Case cases[] = {
        {10, {8, 14, false}, 10}, {14, {8, 14, false}, 14}, {20, {8, 14, false}, 14},
        {6, {8, 12, false}, 8},   {72, {6, 78, true}, 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        QFont chosen(QStringLiteral("DejaVu Sans"));
        chosen.setPointSizeF(c.points);
        chosen.setWeight(QFont::Bold);
        chosen.setItalic(true);
        LogFont stored;
        storeChosenFont(chosen, c.choice, stored);
        // height is stored negative, in pixels. The expression turns it into points at 96 per
        // inch, rounding to nearest: a height of -13 gives (13*72+48)/96 = 10. The 20-point case
        // is expected capped to 14 and the 6-point case raised to 8 by the choice's bounds.
        EXPECT_EQ((std::abs(stored.height) * 72 + 48) / 96, c.storedPoints);
        EXPECT_LT(stored.height, 0);
        EXPECT_EQ(stored.weight, 700);
        EXPECT_EQ(stored.italic, 1);
        EXPECT_EQ(std::string(stored.faceName.data()), "DejaVu Sans");
        // Shown again, it is the same font.
        const QFont again = qtFontOf(stored);
        EXPECT_EQ(std::lround(again.pointSizeF()), c.storedPoints);
        EXPECT_EQ(again.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_TRUE(again.italic());
    }
}

TEST(QtUiFileDialog, FiltersMatchEitherCase) {
    // Each pattern gains an upper-case twin, and ';'-separated patterns become space-separated.
    // '*.*' becomes '*', and the label's own parenthesised list is replaced by the built one, or
    // added when the label has none.
    EXPECT_EQ(fileDialogFilter({{"Scenario Files (*.RET)", "*.ret"}, {"All Files (*.*)", "*.*"}}),
              QStringLiteral("Scenario Files (*.ret *.RET);;All Files (*)"));
    EXPECT_EQ(fileDialogFilter({{"Import Files", "*.vmi;*.csv"}}),
              QStringLiteral("Import Files (*.vmi *.VMI *.csv *.CSV)"));
}

TEST(QtUiPrograms, FindsAProgramOnThePathWithItsArguments) {
    testing::TempDir folder;
    const std::string program = folder.file("vmtestplot");
    // A lower-case executable script is written into a temporary folder, which is then placed
    // first on PATH; PATH is set back at the end.
    std::ofstream(program) << "#!/bin/sh\nexit 0\n";
    ::chmod(program.c_str(), 0755);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (folder.path() + ":" + oldPath).c_str(), 1);

    // The upper-case name ending in '.exe' is expected to resolve to the lower-case file found on
    // PATH, and the quoted words to stay one argument without their quotes.
    const ProgramStart found = findProgram("VMTESTPLOT.EXE plotinf01.tmp \"two words\"");
    EXPECT_EQ(found.program, QString::fromStdString(program));
    EXPECT_EQ(found.arguments, (QStringList{"plotinf01.tmp", "two words"}));
    EXPECT_TRUE(findProgram("vmnosuchprogram.exe x").program.isEmpty());
    QtUi ui;
    EXPECT_FALSE(ui.startProgram("vmnosuchprogram.exe x"));
    // The test expects a program named true, found on PATH once '.exe' is dropped, to start.
    EXPECT_TRUE(ui.startProgram("true.exe"));
    ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(QtUiPrograms, TheWindowsCalculatorIsTheDesktopsOne) {
    testing::TempDir folder;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", folder.path().c_str(), 1);
    EXPECT_TRUE(findProgram("calc.exe").program.isEmpty());
    for (const char* name : {"xcalc", "galculator"}) {
        std::ofstream(folder.file(name)) << "#!/bin/sh\n";
        ::chmod(folder.file(name).c_str(), 0755);
    }
    // The earlier of the known calculators wins.
    EXPECT_EQ(findProgram("calc.exe").program, QString::fromStdString(folder.file("galculator")));
    ::setenv("PATH", oldPath.c_str(), 1);
}

} // namespace
} // namespace velmora::qt
