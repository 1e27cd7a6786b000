#pragma once
// The toolbar's 16 x 16 images, by their index in the toolbar table: the desktop theme's
// icon where a standard name fits, else (and on a desktop without a theme) one drawn here.

#include <QByteArray>
#include <QIcon>

namespace velmora::qt {

inline constexpr int kToolbarImageCount = 23;

QIcon toolbarIcon(int image);
// The drawn image alone, without the theme.
QPixmap drawnToolbarImage(int image);
// The program's own icon: the SVG installed for the desktop entry, and drawn as an icon.
QByteArray applicationIconSvg();
// The program's own icon (the SVG installed for the desktop entry).
QIcon applicationIcon();

} // namespace velmora::qt
