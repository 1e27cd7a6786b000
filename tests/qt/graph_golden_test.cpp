// Every graph kind of the sample scenario in every style, drawn on a Qt image and compared
// with a reference picture, so that any change in the drawing shows up. Set
// VELMORA_UPDATE_GOLDENS=1 to write the pictures afresh (and look at them before committing).

#include <cstdlib>
#include <string>

#include <QImage>
#include <gtest/gtest.h>

#include "engine/run.h"
#include "graph_page_fixture.h"

namespace velmora::testing {
namespace {

// Font rasterizers differ a little between machines: a few pixels of the text may differ by
// more than this, nothing else.
constexpr int kChannelTolerance = 40;
constexpr double kDifferingShare = 0.004;
const QSize kGoldenSize{760, 420};

struct Kind {
    GraphKind kind;
    const char* name;
};
const Kind kKinds[] = {
    {kGraphNetWorth, "networth"}, {kGraphIncomingOutgoing, "incoming-outgoing"},
    {kGraphIncoming, "incoming"}, {kGraphOutgoing, "outgoing"},
    {kGraphAccounts, "accounts"}, {kGraphGroups, "groups"},
};
struct Style {
    GraphStyle style;
    const char* name;
};
const Style kStyles[] = {{kGraphLines, "lines"}, {kGraphBars, "bars"}, {kGraphBars3d, "3d"}};

TEST(GraphGolden, EveryKindAndStyleOfTheSampleMatchesItsPicture) {
    TempDir dir;
    TestSession t;
    ASSERT_TRUE(loadJsonFixture(t.session, "sample.json"));
    syncInitialValues(t.session.scenario);
    ASSERT_EQ(RunScenario(t.session, 0), 1);
    const RunResults& results = t.session.results;
    const bool update = std::getenv("VELMORA_UPDATE_GOLDENS") != nullptr;
    for (const Kind& kind : kKinds) {
        const GraphSeries series = graphSeries(results, t.session.scenario, kind.kind, 0,
                                               std::min(10, results.accountCount));
        for (const Style& style : kStyles) {
            const std::string name = std::string(kind.name) + "-" + style.name;
            SCOPED_TRACE(name);
            GraphState state;
            state.style = style.style;
            const QImage image = coreGraphImage(results, series, state, kGoldenSize);
            const QString path = QString::fromStdString(testDataPath("graphs/" + name + ".png"));
            if (update) {
                ASSERT_TRUE(image.save(path));
                continue;
            }
            const QImage golden = QImage(path).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(golden.isNull()) << path.toStdString();
            ASSERT_EQ(golden.size(), image.size());
            const int allowed = static_cast<int>(kDifferingShare * image.width() * image.height());
            EXPECT_LE(differingPixels(image, golden, kChannelTolerance), allowed);
        }
    }
}

} // namespace
} // namespace velmora::testing
