// The plotting viewers, run as the planner starts them but with -o: each draws its data file
// (written by velmora-cli as the planner's commands write it) into a picture, and a file
// that breaks off gets a message and exit code 1.

#include <string>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QMainWindow>
#include <QMouseEvent>
#include <gtest/gtest.h>

#include "cli_runner.h"
#include "qt/plot_viewer.h"
#include "test_support.h"

namespace velmora::testing {
namespace {

class Viewers : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(
            runCli("from-json '" + std::string(VELMORA_SAMPLE_JSON) + "' -o sample.ret").exitCode,
            0);
        // A second scenario to compare: the sample with random account rates.
        const CliRun random =
            runCli("--today 2026-12-12 run sample.ret --random-accounts --seed 7");
        ASSERT_EQ(random.exitCode, 0) << random.err;
        writeText("copy.vmp", readText("plotinf01.tmp"));
        const CliRun run = runCli("--today 2026-12-12 run sample.ret");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_FALSE(readText("plotinf01.tmp").empty());
        const CliRun refinance =
            runCli("calc refinance --start-age 40 --amount 200000 --rate 7 --years 30 "
                   "--refi-age 45 --new-rate 5 --new-years 15 --closing-costs 3000 --tax 25 "
                   "--savings-rate 4 --plot");
        ASSERT_EQ(refinance.exitCode, 0) << refinance.err;
        const CliRun tradeOff = runCli("calc tradeoff --names Buy,Rent,Lease --fixed-cost "
                                       "20000,0,1000 --cost 100,900,300 --periods 24 --plot");
        ASSERT_EQ(tradeOff.exitCode, 0) << tradeOff.err;
    }
    TempDir dir;
};

// How many pixels are not white: a drawn graph has its grid, lines and labels.
int drawnPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) != QColor(255, 255, 255) ? 1 : 0;
    return count;
}

// Pixels of a series colour, which only the lines and the legend use.
int pixelsOf(const QImage& image, QColor color) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == color ? 1 : 0;
    return count;
}

struct ViewerCase {
    const char* program;
    const char* files;
    const char* kind; // "" for the file's own
    const char* cutFile;
};

const ViewerCase kCases[] = {
    {VELMORA_VMPLOT3, "plotinf01.tmp", "", "plotinf01.tmp"},
    {VELMORA_VMPLOT3, "plotinf01.tmp", "groups", "plotinf01.tmp"},
    {VELMORA_VMCOMP, "plotinf01.tmp copy.vmp", "", "copy.vmp"},
    {VELMORA_VMREF, "ref.tmp", "", "ref.tmp"},
    {VELMORA_VMTPLOT, "trade.tmp", "", "trade.tmp"},
};

TEST_F(Viewers, EachDrawsItsFileIntoAPicture) {
    for (const ViewerCase& c : kCases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.files);
        const std::string kind = *c.kind ? std::string(" --kind ") + c.kind : "";
        const CliRun run = runProgram(c.program, std::string(c.files) + " -o v.png" + kind);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        QImage image("v.png");
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(1000, 700));
        EXPECT_GT(drawnPixels(image), 20000);
        // The first two series' colours: lines, not only the legend's swatches.
        EXPECT_GT(pixelsOf(image, QColor(0, 0, 255)), 300);
        EXPECT_GT(pixelsOf(image, QColor(255, 0, 0)), 300);
    }
}

TEST_F(Viewers, StyleAndSizeAreThePictures) {
    ASSERT_EQ(runProgram(VELMORA_VMTPLOT, "trade.tmp -o lines.png").exitCode, 0);
    const CliRun bars =
        runProgram(VELMORA_VMTPLOT, "trade.tmp -o bars.png --style bars --width 800 --height 500");
    ASSERT_EQ(bars.exitCode, 0) << bars.err;
    const QImage lines("lines.png");
    const QImage filled("bars.png");
    EXPECT_EQ(filled.size(), QSize(800, 500));
    // Bars fill with the first option's colour where a line only runs through.
    EXPECT_GT(pixelsOf(filled, QColor(0, 0, 255)), 5 * pixelsOf(lines, QColor(0, 0, 255)));
}

TEST_F(Viewers, ACutOffFileGetsAMessageAndNoPicture) {
    for (const ViewerCase& c : kCases) {
        SCOPED_TRACE(c.program);
        const std::string whole = readText(c.cutFile);
        writeText(c.cutFile, whole.substr(0, whole.size() / 2));
        const CliRun run = runProgram(c.program, std::string(c.files) + " -o cut.png");
        writeText(c.cutFile, whole);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find(std::string(c.cutFile) + ": "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("cut off"), std::string::npos) << run.err;
        EXPECT_TRUE(readBytes("cut.png").empty());
    }
}

TEST_F(Viewers, BadRequestsSayWhatIsWrong) {
    struct Case {
        const char* program;
        const char* arguments;
        int exitCode;
        const char* message;
    };
    const Case cases[] = {
        {VELMORA_VMPLOT3, "nothere.tmp -o v.png", 1, "cannot read nothere.tmp"},
        {VELMORA_VMPLOT3, "sample.ret -o v.png", 1, "not a plot file"},
        {VELMORA_VMPLOT3, "plotinf01.tmp -o v.gif", 2, ".png, .svg or .pdf"},
        {VELMORA_VMPLOT3, "plotinf01.tmp -o v.png --kind pie", 2, "--kind must be one of"},
        {VELMORA_VMPLOT3, "plotinf01.tmp ref.tmp -o v.png", 2, "name one file"},
        {VELMORA_VMREF, "-o v.png", 2, "name one file"},
        {VELMORA_VMTPLOT, "trade.tmp -o v.png --style pies", 2, "--style"},
        {VELMORA_VMREF, "ref.tmp -o v.png --width 5", 2, "--width must be"},
        {VELMORA_VMCOMP, "plotinf01.tmp ref.tmp -o v.png", 1, "ref.tmp: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.program) + " " + c.arguments);
        const CliRun run = runProgram(c.program, c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
    const CliRun help = runProgram(VELMORA_VMCOMP, "--help");
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("usage: vmcomp FILE [MORE.vmp ...]"), std::string::npos);
}

// The window: its chooser holds every graph of the file and shows the file's own first, and
// choosing another draws another picture.
TEST_F(Viewers, TheWindowShowsTheChosenGraph) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "vmplot3";
    char* argv[] = {name, nullptr};
    QApplication app(argc, argv);
    std::string error;
    std::optional<ViewerPicture> picture = plotFilePicture(readText("plotinf01.tmp"), error);
    ASSERT_TRUE(picture) << error;
    const std::size_t charts = picture->charts.size();
    const qt::ViewerProgram program{"vmplot3", "Velmora Graphs", "FILE", "", false, nullptr};
    for (const QSize size : {QSize(1000, 700), QSize(400, 300), QSize(1600, 1100)}) {
        SCOPED_TRACE(size.width());
        const auto window = qt::makeViewerWindow(program, {"plotinf01.tmp"}, *picture, kGraphLines);
        window->resize(size);
        window->show();
        QComboBox* chooser = window->findChild<QComboBox*>();
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(static_cast<std::size_t>(chooser->count()), charts);
        EXPECT_EQ(chooser->currentText(), "Net Worth");
        QWidget* view = window->centralWidget();
        const QImage netWorth = view->grab().toImage();
        EXPECT_GT(drawnPixels(netWorth), size.width() * size.height() / 20);
        // A left double click on the graph shows the pie of the age under it; one outside the
        // pie goes back.
        const auto doubleClick = [view](QPoint at) {
            QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(at),
                              view->mapToGlobal(QPointF(at)), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QApplication::sendEvent(view, &click);
        };
        doubleClick(view->rect().center());
        const QImage pie = view->grab().toImage();
        EXPECT_NE(pie, netWorth);
        doubleClick(QPoint(3, 3));
        EXPECT_EQ(view->grab().toImage(), netWorth);

        chooser->setCurrentIndex(chooser->findText("Groups"));
        const QImage groups = view->grab().toImage();
        EXPECT_NE(netWorth, groups);
    }
}

} // namespace
} // namespace velmora::testing
