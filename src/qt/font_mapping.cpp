/*
 * Turns a logical Font into a QFont. Familiar face names are mapped to installed families. Weight
 * and italic are copied, and the pixel size and stretch are derived from the font's height and
 * width, measured on the given device.
 */
#include "qt/font_mapping.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QFontMetricsF>

namespace velmora::qt {

QString installedFontFamily(const Font& font) {
    const QString face = QString::fromStdString(font.face).trimmed();
    const QString lower = face.toLower();
    // The exact "lucida console" check must come before the "lucida" prefix check, or it would
    // never match.
    if (lower == "lucida console")
        return "DejaVu Sans Mono";
    if (lower.startsWith("lucida"))
        return "DejaVu Sans";
    if (lower == "courier" || lower == "courier new")
        return "Liberation Mono";
    if (lower == "arial" || lower == "helvetica")
        return "Liberation Sans";
    if (lower == "times" || lower == "times new roman")
        return "Liberation Serif";
    // An empty face falls back to a family chosen by pitch.
    if (face.isEmpty())
        return font.pitch == FontPitch::Fixed ? "Liberation Mono" : "DejaVu Sans";
    return face;
}

QFont qtFont(const Font& font, const QPaintDevice* device) {
    QFont result(installedFontFamily(font));
    const bool fixed = font.pitch == FontPitch::Fixed;
    result.setFixedPitch(fixed);
    result.setStyleHint(fixed ? QFont::TypeWriter : QFont::SansSerif);
    result.setWeight(
        static_cast<QFont::Weight>(std::clamp(font.weight > 0 ? font.weight : 400, 100, 900)));
    result.setItalic(font.italic);
    result.setKerning(false);
    // Printed text is searched and copied from PDFs: no ligatures.
    result.setStyleStrategy(QFont::PreferNoShaping);
    // A positive height is the whole cell, ascent plus descent. The font is measured at 1000 px
    // and scaled: if the cell at 1000 px is 1150, a height of 23 gives 20 px.
    if (font.height > 0) {
        constexpr int kProbe = 1000;
        result.setPixelSize(kProbe);
        const QFontMetricsF probe(result, device);
        const qreal cell = probe.ascent() + probe.descent();
        result.setPixelSize(
            std::max(1, static_cast<int>(std::lround(font.height * kProbe / cell))));
    } else if (font.height < 0) {
        result.setPixelSize(std::abs(font.height));
    } else {
        result.setPointSize(10);
    }
    if (font.width > 0) {
        const qreal natural = QFontMetricsF(result, device).averageCharWidth();
        // The font is only ever narrowed: with an average width of 8 and a requested width of 6,
        // the stretch becomes 75.
        if (natural > font.width)
            result.setStretch(std::max(1, static_cast<int>(100 * font.width / natural)));
    }
    return result;
}

} // namespace velmora::qt
