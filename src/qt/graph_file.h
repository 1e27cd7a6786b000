#pragma once
// A picture drawn on a canvas written to a file: PNG, SVG or PDF, chosen by the file's
// extension. The command line writes its graphs through it.

#include <functional>
#include <string>

#include "platform/canvas.h"

namespace velmora::qt {

enum class ImageFormat { Png, Svg, Pdf, Unknown };

// From the extension, in any case: ".png", ".svg", ".pdf".
ImageFormat imageFormatOf(const std::string& path);

// Draws `width` by `height` device units on a white background into the file (a PDF page
// of that many points). False when the file cannot be written; an existing file is replaced
// only by a complete picture.
bool writeImageFile(const std::string& path, int width, int height,
                    const std::function<void(Canvas&)>& draw);

} // namespace velmora::qt
