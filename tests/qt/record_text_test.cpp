// Stored single-byte text shown by Qt and read back.

#include <gtest/gtest.h>

#include "qt/record_text.h"

namespace velmora::qt {
namespace {

TEST(RecordText, NamesWithAccentsAndSignsRoundTrip) {
    struct Case {
        std::string stored;
        QString shown;
    };
    // Each case pairs stored single-byte text with the text Qt is expected to show, and is checked
    // in both directions.
    const Case cases[] = {
        {"Caf\xE9 Ren\xE9", QStringLiteral(u"Café René")},
        {"\xA3"
         "100 bond",
         QStringLiteral(u"£100 bond")},
        {"\x80 fund", QStringLiteral(u"€ fund")},
        {"Joe\x92s", QStringLiteral(u"Joe’s")},
        {"plain", QStringLiteral(u"plain")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        EXPECT_EQ(fromRecordText(c.stored), c.shown);
        EXPECT_EQ(toRecordText(c.shown), c.stored);
    }
}

TEST(RecordText, EveryByteRoundTrips) {
    std::string all;
    // Byte zero is left out, so the string holds every non-zero byte once; an exact round trip
    // shows that no two bytes become the same character.
    for (int b = 1; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(toRecordText(fromRecordText(all)), all);
}

TEST(RecordText, CharactersWithoutAByteBecomeQuestionMarks) {
    // Each character with no single byte becomes one '?', so the three such characters give three
    // marks.
    EXPECT_EQ(toRecordText(QStringLiteral(u"Ωmega 日本")), "?mega ??");
}

} // namespace
} // namespace velmora::qt
