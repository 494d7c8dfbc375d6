/*
 * Paints the asked-for glyph in black on a small transparent pixmap and hands it back as an icon.
 */
#include "pad_glyphs.h"

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

namespace crumblet {

QIcon padGlyph(PadGlyph glyph)
{
    QPixmap pixmap(11, 11);
    // A new QPixmap starts with undefined pixels.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    switch (glyph) {
    case PadGlyph::Left: painter.drawPolygon(QPolygon({{8, 1}, {8, 9}, {3, 5}})); break;
    case PadGlyph::Up: painter.drawPolygon(QPolygon({{1, 7}, {9, 7}, {5, 2}})); break;
    case PadGlyph::Right: painter.drawPolygon(QPolygon({{2, 1}, {2, 9}, {7, 5}})); break;
    case PadGlyph::Down: painter.drawPolygon(QPolygon({{1, 3}, {9, 3}, {5, 8}})); break;
    case PadGlyph::Dot:
        // Only the dot is smoothed; its box runs from 2.5 to 8.5, centred on 5.5, the middle of 11
        // pixels.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(QRectF(2.5, 2.5, 6, 6));
        break;
    }
    return QIcon(pixmap);
}

} // namespace crumblet
