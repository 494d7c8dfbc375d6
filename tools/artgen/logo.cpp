// Our maker's logo for the splash: a sliced loaf on a navy badge beside the wordmark "KOMUGI", with
// a rule along the bottom that leaves the lower right corner to the splash's caption.
#include "art.h"

#include <QPainter>
#include <QPainterPath>

namespace crumblet::art {
namespace {

constexpr int kWidth = 247;
constexpr int kHeight = 66;
const QColor kNavy(22, 38, 112);
const QColor kCrust(176, 98, 34);
const QColor kCrumb(252, 236, 198);
const QColor kHole(226, 196, 146);

// A loaf of shokupan seen in slices: three domes over a straight-sided tin.
QPainterPath loaf()
{
    QPainterPath tin;
    tin.addRoundedRect(QRectF(13.0, 27.0, 36.0, 24.0), 3.0, 3.0);
    QPainterPath domes;
    domes.addEllipse(QPointF(20.0, 28.0), 7.5, 7.0);
    domes.addEllipse(QPointF(31.0, 25.0), 8.5, 8.5);
    domes.addEllipse(QPointF(42.0, 28.0), 7.5, 7.0);
    return tin.united(domes);
}

void drawMark(QPainter& painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(kNavy);
    painter.drawRoundedRect(QRectF(3.0, 5.0, 56.0, 56.0), 12.0, 12.0);
    painter.setPen(QPen(kCrust, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(kCrumb);
    painter.drawPath(loaf());
    painter.setPen(Qt::NoPen);
    painter.setBrush(kHole);
    for (const QPointF hole : {QPointF(22.0, 36.0), QPointF(30.0, 31.0), QPointF(37.0, 40.0), QPointF(26.0, 45.0),
                               QPointF(42.0, 33.0), QPointF(33.0, 46.0)})
        painter.drawEllipse(hole, 1.3, 1.1);
}

// The wordmark's letters as strokes in a 26 px tall box, so the logo needs no installed font.
QPainterPath letter(char c, double x)
{
    constexpr double h = 26.0;
    QPainterPath p;
    switch (c) {
    case 'K':
        p.moveTo(x, 0);
        p.lineTo(x, h);
        p.moveTo(x + 17, 0);
        p.lineTo(x + 2, 14);
        p.moveTo(x + 7, 10);
        p.lineTo(x + 18, h);
        break;
    case 'O':
        p.addEllipse(QRectF(x, 0, 19, h));
        break;
    case 'M':
        p.moveTo(x, h);
        p.lineTo(x, 0);
        p.lineTo(x + 11, 17);
        p.lineTo(x + 22, 0);
        p.lineTo(x + 22, h);
        break;
    case 'U':
        p.moveTo(x, 0);
        p.lineTo(x, 16);
        p.arcTo(QRectF(x, 6, 18, 20), 180, 180);
        p.lineTo(x + 18, 0);
        break;
    case 'G':
        p.arcMoveTo(QRectF(x, 0, 19, h), 45);
        p.arcTo(QRectF(x, 0, 19, h), 45, 315);
        p.lineTo(x + 10, h / 2);
        break;
    default: // 'I'
        p.moveTo(x, 0);
        p.lineTo(x, h);
        break;
    }
    return p;
}

void drawWordmark(QPainter& painter)
{
    struct Placed {
        char c;
        double x;
    };
    const Placed word[] = {{'K', 72}, {'O', 98}, {'M', 126}, {'U', 157}, {'G', 184}, {'I', 212}};
    QPainterPath strokes;
    for (const Placed& p : word)
        strokes.addPath(letter(p.c, p.x));
    painter.save();
    painter.translate(0, 9);
    painter.setPen(QPen(kNavy, 4.5, Qt::SolidLine, Qt::FlatCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(strokes);
    painter.restore();
    // The rule under the wordmark stops short of the caption.
    painter.fillRect(QRectF(72, 48, 144, 2), kCrust);
}

QImage logo()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white); // the splash is white, and no pixel is transparent black
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    drawMark(painter);
    drawWordmark(painter);
    return image;
}

} // namespace

std::vector<NamedPicture> logoPictures()
{
    return {{QStringLiteral("logo"), logo()}};
}

} // namespace crumblet::art
