/*
 * Draws the toolbar's 16-by-16 images in code, each chosen by its image number in draw; any other
 * number gives a blank image. toolbarIcon uses the desktop theme's icon where themeName has a name
 * for the image, with the drawn image as fallback. The application icon is rendered from the
 * embedded SVG at six sizes.
 */
#include "qt/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QSvgRenderer>

#include "qt/velmora_icon.h"

namespace velmora::qt {

namespace {

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kFolder(232, 188, 64);
const QColor kDisk(52, 92, 168);
const QColor kGreen(40, 150, 60);
const QColor kRed(196, 48, 40);
const QColor kBlue(40, 96, 200);
const QColor kHouse(170, 80, 50);

// A sheet with its top-right corner cut 3 pixels, by default 10 by 14 at (3, 1); the two extra
// lines draw the fold.
void page(QPainter& p, int x = 3, int y = 1, int w = 10, int h = 14) {
    QPainterPath path;
    path.moveTo(x, y);
    path.lineTo(x + w - 3, y);
    path.lineTo(x + w, y + 3);
    path.lineTo(x + w, y + h);
    path.lineTo(x, y + h);
    path.closeSubpath();
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawPath(path);
    p.drawLine(x + w - 3, y, x + w - 3, y + 3);
    p.drawLine(x + w - 3, y + 3, x + w, y + 3);
}

// Four grey lines at y 6, 8, 10 and 12, from x 5 to 10, inside the default sheet.
void ruledPage(QPainter& p) {
    page(p);
    p.setPen(QColor(120, 120, 120));
    for (int y = 6; y <= 12; y += 2)
        p.drawLine(5, y, 10, y);
}

// Draws a disk body with a label near the top and a grey slot near the bottom. At the default size
// 14 the body starts at (1, 1), the label at (4, 2) is 7 by 5, and the slot at (5, 10) is 5 by 3.
void disk(QPainter& p, int x = 1, int y = 1, int s = 14) {
    p.setPen(kInk);
    p.setBrush(kDisk);
    p.drawRect(x, y, s - 1, s - 1);
    p.setBrush(kPaper);
    p.drawRect(x + 3, y + 1, s - 7, s / 2 - 2);
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(x + 4, y + s - 5, s - 9, 3);
}

// An arrow pointing down (into) or up (out of) at column x.
void arrow(QPainter& p, int x, int top, int bottom, bool down, const QColor& color) {
    // A 2-pixel shaft with a triangular head 8 wide and 4 deep. Pointing down to bottom 9, the tip
    // is at 10 and the back of the head at 6.
    p.setPen(QPen(color, 2));
    p.drawLine(x, top, x, bottom);
    const int tip = down ? bottom + 1 : top - 1;
    const int back = down ? tip - 4 : tip + 4;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const QPoint head[] = {{x - 4, back}, {x + 4, back}, {x, tip}};
    p.drawPolygon(head, 3);
}

// A sheet going in at the top, a grey body, and a sheet coming out below.
void printer(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kPaper);
    p.drawRect(4, 1, 8, 6);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(1, 7, 14, 6);
    p.setBrush(kPaper);
    p.drawRect(4, 11, 8, 4);
}

// Three bars 3 wide, 4 apart, standing on y + h at half, full and three-quarter height; h = 10
// gives 5, 10 and 7.
void bars(QPainter& p, int x, int y, int h) {
    p.setPen(kInk);
    const int heights[] = {h / 2, h, h * 3 / 4};
    const QColor colors[] = {kRed, kBlue, kGreen};
    for (int i = 0; i < 3; ++i) {
        p.setBrush(colors[i]);
        p.drawRect(x + i * 4, y + h - heights[i], 3, heights[i]);
    }
}

// A roof triangle over a wall with a door.
void house(QPainter& p) {
    p.setPen(kInk);
    p.setBrush(kHouse);
    const QPoint roof[] = {{1, 8}, {8, 1}, {15, 8}};
    p.drawPolygon(roof, 3);
    p.setBrush(kPaper);
    p.drawRect(3, 8, 10, 7);
    p.setBrush(kHouse);
    p.drawRect(7, 11, 3, 4);
}

// Leaves the bold font and pen on the painter, so later drawing in the same image uses them.
void glyph(QPainter& p, const QString& text, const QColor& color, const QRect& box, int size) {
    QFont font = p.font();
    font.setPixelSize(size);
    font.setBold(true);
    p.setFont(font);
    p.setPen(color);
    p.drawText(box, Qt::AlignCenter, text);
}

// A filled circle with its text in white, centred in the full 16-by-16 box.
void badge(QPainter& p, const QString& text, const QColor& color) {
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(0, 0, 15, 15);
    glyph(p, text, kPaper, QRect(0, 0, 16, 16), 12);
}

void draw(QPainter& p, int image) {
    switch (image) {
    case 0: // new scenario
        page(p);
        glyph(p, QStringLiteral("*"), kGreen, QRect(5, 5, 8, 10), 11);
        break;
    case 1: { // open
        p.setPen(kInk);
        p.setBrush(kFolder.darker(115));
        p.drawRect(1, 3, 6, 3);
        p.setBrush(kFolder);
        p.drawRect(1, 5, 14, 9);
        break;
    }
    case 2: // save
        disk(p);
        break;
    case 3: // save under another name
        disk(p, 0, 0, 12);
        p.setPen(QPen(kRed, 2));
        p.drawLine(8, 15, 15, 8);
        break;
    case 4: // import accounts
        ruledPage(p);
        arrow(p, 12, 1, 9, true, kGreen);
        break;
    case 5: // export accounts
        ruledPage(p);
        arrow(p, 12, 6, 14, false, kRed);
        break;
    case 6: // write accounts to a file
        disk(p, 4, 4, 12);
        glyph(p, QStringLiteral("$"), kGreen, QRect(0, 0, 8, 11), 11);
        break;
    case 7: // read accounts from a file
        disk(p, 0, 4, 12);
        glyph(p, QStringLiteral("$"), kGreen, QRect(9, 0, 7, 11), 11);
        break;
    case 8: // print the results
        printer(p);
        break;
    case 9: // save graphs
        disk(p, 6, 6, 10);
        bars(p, 0, 1, 10);
        break;
    case 10: // print the current graph
        printer(p);
        bars(p, 3, 0, 7);
        break;
    case 11: { // a graph window
        p.setPen(kInk);
        p.setBrush(kPaper);
        p.drawRect(0, 1, 15, 13);
        p.fillRect(1, 2, 14, 3, kBlue);
        p.setPen(QPen(kRed, 1.5));
        const QPoint line[] = {{2, 12}, {6, 8}, {9, 10}, {14, 5}};
        p.drawPolyline(line, 4);
        break;
    }
    case 12: // help
        badge(p, QStringLiteral("?"), kBlue);
        break;
    case 13: // mortgage calculator
        house(p);
        break;
    case 14: // refinance
        house(p);
        glyph(p, QStringLiteral("R"), kBlue, QRect(8, 0, 8, 9), 9);
        break;
    case 15: // accelerated payments
        house(p);
        glyph(p, QStringLiteral("\u00bb"), kGreen, QRect(8, 0, 8, 9), 11);
        break;
    case 16: // inflation
        arrow(p, 5, 3, 14, false, kRed);
        glyph(p, QStringLiteral("%"), kInk, QRect(7, 2, 9, 13), 10);
        break;
    case 17: // taxes, inflation, investment
        glyph(p, QStringLiteral("$"), kGreen, QRect(0, 0, 8, 16), 13);
        glyph(p, QStringLiteral("%"), kRed, QRect(7, 0, 9, 16), 10);
        break;
    case 18: { // trade-off: a balance
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(8, 2, 8, 14);
        p.drawLine(4, 14, 12, 14);
        p.drawLine(1, 4, 15, 4);
        p.setPen(kInk);
        p.setBrush(kFolder);
        // Angles are in sixteenths of a degree, so each chord starts at 180° and spans 180°,
        // drawing a half circle for a pan.
        p.drawChord(QRect(0, 3, 6, 6), 180 * 16, 180 * 16);
        p.drawChord(QRect(10, 3, 6, 6), 180 * 16, 180 * 16);
        break;
    }
    case 19: { // compare scenarios
        p.setPen(QPen(kBlue, 1.5));
        const QPoint a[] = {{1, 13}, {5, 8}, {9, 9}, {15, 2}};
        p.drawPolyline(a, 4);
        p.setPen(QPen(kRed, 1.5));
        const QPoint b[] = {{1, 14}, {5, 12}, {9, 13}, {15, 8}};
        p.drawPolyline(b, 4);
        p.setPen(kInk);
        p.drawLine(0, 15, 15, 15);
        p.drawLine(0, 0, 0, 15);
        break;
    }
    case 20: { // the desktop's calculator
        p.setPen(kInk);
        p.setBrush(QColor(90, 90, 90));
        p.drawRect(2, 0, 11, 15);
        p.fillRect(4, 2, 8, 3, QColor(190, 230, 190));
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c)
                p.fillRect(4 + c * 3, 7 + r * 3, 2, 2, kPaper);
        break;
    }
    case 21: // about
        badge(p, QStringLiteral("i"), kGreen);
        break;
    case 22: // effective interest rate
        glyph(p, QStringLiteral("%"), kBlue, QRect(0, 0, 16, 16), 14);
        break;
    default:
        break;
    }
}

// The theme names that mean the same as an image, where there is one.
const char* themeName(int image) {
    // Only images 0, 1, 2, 3, 8, 12, 20 and 21 have a theme name; the rest return null.
    switch (image) {
    case 0:
        return "document-new";
    case 1:
        return "document-open";
    case 2:
        return "document-save";
    case 3:
        return "document-save-as";
    case 8:
        return "document-print";
    case 12:
        return "help-contents";
    case 20:
        return "accessories-calculator";
    case 21:
        return "help-about";
    default:
        return nullptr;
    }
}

} // namespace

QPixmap drawnToolbarImage(int image) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // Antialiasing is off, so the integer shapes above land on whole pixels.
    painter.setRenderHint(QPainter::Antialiasing, false);
    draw(painter, image);
    return pixmap;
}

QIcon toolbarIcon(int image) {
    const QIcon drawn(drawnToolbarImage(image));
    const char* name = themeName(image);
    // Images without a theme name always get the drawn icon.
    return name ? QIcon::fromTheme(QString::fromLatin1(name), drawn) : drawn;
}

QByteArray applicationIconSvg() {
    return QByteArray(kVelmoraIconSvg);
}

QIcon applicationIcon() {
    QSvgRenderer svg(applicationIconSvg());
    QIcon icon;
    // The same SVG is rendered at each size to fill the whole pixmap; the painter ends before the
    // pixmap is added to the icon.
    for (int side : {16, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace velmora::qt
