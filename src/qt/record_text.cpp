#include "qt/record_text.h"

#include <array>

namespace velmora::qt {

namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1. Zero marks the five unused bytes,
// which are kept as the C1 control of the same number so that they still round-trip.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t unicodeOf(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F && kHighControls[byte - 0x80u] != 0)
        return kHighControls[byte - 0x80u];
    return byte;
}

} // namespace

QString fromRecordText(std::string_view text) {
    QString out;
    out.reserve(static_cast<qsizetype>(text.size()));
    for (char c : text)
        out.append(QChar(unicodeOf(static_cast<unsigned char>(c))));
    return out;
}

std::string toRecordText(const QString& text) {
    std::string out;
    out.reserve(static_cast<std::size_t>(text.size()));
    for (QChar qc : text) {
        const char16_t u = qc.unicode();
        char byte = '?';
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            byte = static_cast<char>(u);
        } else {
            for (std::size_t i = 0; i < kHighControls.size(); ++i) {
                const bool unused = kHighControls[i] == 0 && u == 0x80 + i;
                if (kHighControls[i] == u || unused) {
                    byte = static_cast<char>(0x80 + i);
                    break;
                }
            }
        }
        out.push_back(byte);
    }
    return out;
}

} // namespace velmora::qt
