#pragma once
// The program's fonts on the installed ones. Scenarios name Windows faces; this machine has
// the DejaVu and Liberation families (fonts-dejavu-core, fonts-liberation2):
//
//   "Lucida" (the printer font of a new scenario), "Lucida Sans", "Lucida Console"
//                                  -> DejaVu Sans, DejaVu Sans Mono for Lucida Console
//   "Courier", "Courier New"       -> Liberation Mono (metric-compatible with Courier New)
//   "Arial", "Helvetica"           -> Liberation Sans
//   "Times New Roman", "Times"     -> Liberation Serif
//   no face                        -> DejaVu Sans, or Liberation Mono when fixed pitch is asked
//   any other face                 -> as named; fontconfig substitutes when it is missing

#include <QFont>
#include <QString>

#include "platform/canvas.h"

class QPaintDevice;

namespace velmora::qt {

QString installedFontFamily(const Font& font);

// The font for a device: a positive height is the cell height (ascent plus descent) in
// device units, a negative one the character height. A width narrower than the face's own
// average character width condenses it; a wider one is not stretched (the printer font asks
// for 63 characters across the line, far wider than any face's natural shape, and columns
// are laid out by the width asked for, not by the glyphs).
QFont qtFont(const Font& font, const QPaintDevice* device);

} // namespace velmora::qt
