// The bread, its handwritten stand-in and the small item pictures carried above the breads.
#include "art.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <numbers>

namespace crumblet::art {
namespace {

constexpr double kPi = std::numbers::pi;

// ---- bread ----------------------------------------------------------------------------------------

// A loaf in its own frame: u along its length, v downward; domed top, flatter underside.
struct Loaf {
    double cx = 13.8, cy = 9.5, halfLength = 13.6, halfHeight = 9.0;
    double tilt = -7.0 * kPi / 180.0;

    void toLoaf(double x, double y, double& u, double& v) const
    {
        const double dx = x - cx;
        const double dy = y - cy;
        u = (dx * std::cos(tilt) + dy * std::sin(tilt)) / halfLength;
        v = (-dx * std::sin(tilt) + dy * std::cos(tilt)) / halfHeight;
    }
    bool inside(double x, double y) const
    {
        double u, v;
        toLoaf(x, y, u, v);
        const double power = v > 0 ? 4.0 : 2.4;
        return std::pow(std::abs(u), 2.6) + std::pow(std::abs(v), power) <= 1.0;
    }
};

// Sixteen-colour look: every opaque pixel snaps to one of a few crust tones.
const std::array<Rgb, 9> kCrust{{
    {112, 56, 26}, {150, 80, 38}, {180, 104, 52}, {204, 124, 64}, {224, 142, 78},
    {238, 164, 94}, {246, 188, 118}, {252, 214, 150}, {255, 236, 190},
}};

Rgb nearestCrust(Rgb c)
{
    Rgb best = kCrust[0];
    double bestDistance = 1e18;
    for (const Rgb& tone : kCrust) {
        const double d = (tone.r - c.r) * (tone.r - c.r) * 0.3 + (tone.g - c.g) * (tone.g - c.g) * 0.59
            + (tone.b - c.b) * (tone.b - c.b) * 0.11;
        if (d < bestDistance) {
            bestDistance = d;
            best = tone;
        }
    }
    return best;
}

QImage bread()
{
    const Loaf loaf;
    QImage canvas = clearCanvas(28, 20);
    for (int y = 0; y < 19; ++y) {
        for (int x = 0; x < 28; ++x) {
            const double alpha = coverage(x, y, [&](double sx, double sy) { return loaf.inside(sx, sy); });
            if (alpha == 0)
                continue;
            double u, v;
            loaf.toLoaf(x + 0.5, y + 0.5, u, v);
            // Dome lit from the upper left, browner underneath and at the ends.
            const double light = std::clamp(0.74 - 0.48 * v - 0.20 * u - 0.30 * u * u, 0.0, 1.0);
            Rgb c = mix(Rgb{176, 98, 48}, Rgb{248, 166, 96}, light);
            c = mix(c, Rgb{255, 230, 170}, std::pow(std::max(0.0, light - 0.55), 2.0) * 2.2);
            // Score marks: three slanted cuts across the crust, with a pale lip below each.
            for (const double mark : {-0.52, -0.06, 0.40}) {
                const double along = u - mark - 0.22 * (v + 0.5);
                if (v < -0.05 && v > -0.88) {
                    if (std::abs(along) < 0.045)
                        c = Rgb{150, 80, 38};
                    else if (along > 0.045 && along < 0.11)
                        c = mix(c, Rgb{255, 220, 160}, 0.6);
                }
            }
            canvas.setPixel(x, y, toQRgb(nearestCrust(c), alpha));
        }
    }
    return flatten(canvas);
}

// ---- パン, written by hand -------------------------------------------------------------------------

QImage handwrittenPan()
{
    QImage canvas = clearCanvas(28, 20);
    {
        // One-pixel pen strokes, unsmoothed: smoothing would only fade them into the transparent black.
        QPainter p(&canvas);
        p.setPen(QPen(QColor(140, 78, 30), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath pa;
        // パ: a falling left stroke, a right stroke that kicks out, and the small circle.
        pa.moveTo(6.6, 5.0);
        pa.quadTo(6.2, 11.5, 2.0, 16.2);
        pa.moveTo(9.8, 5.4);
        pa.quadTo(12.2, 10.0, 13.6, 15.6);
        // ン: a short tick, then a long stroke sweeping up to the right.
        pa.moveTo(17.4, 6.4);
        pa.lineTo(19.8, 9.0);
        pa.moveTo(17.2, 16.6);
        pa.quadTo(23.0, 14.6, 26.2, 5.8);
        p.drawPath(pa);
    }
    // The handakuten, set pixel by pixel: a pen circle this small comes out lopsided.
    for (const QPoint dot : {QPoint(13, 1), QPoint(14, 1), QPoint(12, 2), QPoint(15, 2), QPoint(12, 3), QPoint(15, 3),
                             QPoint(13, 4), QPoint(14, 4)})
        canvas.setPixel(dot, qRgb(140, 78, 30));
    return flatten(canvas);
}

// ---- items -----------------------------------------------------------------------------------------

QImage net()
{
    QImage canvas = clearCanvas(20, 20);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // Handle first, so the hoop sits on top of its end.
    p.setPen(QPen(QColor(20, 84, 30), 3.6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(18.2, 18.2));
    p.setPen(QPen(QColor(60, 178, 70), 2.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10.5, 10.5), QPointF(18.0, 18.0));
    p.setPen(QPen(QColor(150, 230, 140), 0.8, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(12.0, 11.4), QPointF(16.6, 16.0));
    // The mesh inside the hoop.
    p.setClipRegion(QRegion(QRect(2, 2, 10, 10), QRegion::Ellipse));
    p.setPen(QPen(QColor(176, 180, 184), 1.0));
    for (double k = -12; k <= 12; k += 3.0) {
        p.drawLine(QPointF(0, 7 + k), QPointF(14, 7 + k + 14));
        p.drawLine(QPointF(0, 7 + k), QPointF(14, 7 + k - 14));
    }
    p.setClipping(false);
    // The hoop: grey, banded white.
    const QRectF hoop(1.2, 1.2, 11.6, 11.6);
    p.setPen(QPen(QColor(70, 72, 78), 3.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hoop);
    for (int i = 0; i < 8; ++i) {
        p.setPen(QPen(i % 2 ? QColor(150, 154, 160) : QColor(250, 250, 252), 1.6, Qt::SolidLine, Qt::FlatCap));
        p.drawArc(hoop, i * 45 * 16 + 8 * 16, 45 * 16);
    }
    p.end();
    return flatten(canvas);
}

QImage stone()
{
    QImage canvas = clearCanvas(20, 20);
    const double cx = 10.0, cy = 7.0, rx = 9.4, ry = 6.9;
    // A lumpy rock, rounder on top and flatter where it rests.
    const auto radius = [&](double x, double y) {
        const double dx = (x - cx) / rx;
        const double dy = (y - cy) / ry;
        const double power = dy > 0 ? 2.8 : 2.2;
        const double angle = std::atan2(dy, dx);
        const double lumps = 1.0 + 0.05 * std::sin(3 * angle + 0.7) + 0.035 * std::sin(5 * angle + 2.0);
        return std::pow(std::pow(std::abs(dx), power) + std::pow(std::abs(dy), power), 1.0 / power) / lumps;
    };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double alpha = coverage(x, y, [&](double sx, double sy) { return radius(sx, sy) <= 1.0; });
            if (alpha == 0)
                continue;
            const double dx = (x + 0.5 - cx) / rx;
            const double dy = (y + 0.5 - cy) / ry;
            const double light = std::clamp(0.78 - 0.40 * dx - 0.60 * dy - 0.22 * (dx * dx + dy * dy), 0.0, 1.0);
            Rgb c = mix(Rgb{84, 84, 88}, Rgb{200, 200, 196}, light);
            c = c * (0.92 + 0.16 * fractalNoise(x * 0.5, y * 0.5, 11u, 2));
            const double speck = hashNoise(x, y, 7u);
            if (speck < 0.11)
                c = c * 0.70;
            else if (speck > 0.94)
                c = mix(c, Rgb{240, 240, 236}, 0.45);
            // A darker rim so the rock reads against a pale sky.
            if (radius(x + 0.5, y + 0.5) > 0.86)
                c = c * 0.74;
            canvas.setPixel(x, y, toQRgb(c, alpha));
        }
    }
    return flatten(canvas);
}

QImage communicator()
{
    QImage canvas = clearCanvas(20, 20);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor gold(226, 176, 40);
    const QColor darkGold(150, 104, 16);
    // Loops on each side, behind the badge, joined to it by a short bar.
    p.setPen(QPen(darkGold, 1.4));
    p.drawLine(QPointF(3.0, 9.5), QPointF(17.0, 9.5));
    QPolygonF arrow;
    arrow << QPointF(10.0, 1.2) << QPointF(15.6, 17.6) << QPointF(10.0, 13.4) << QPointF(4.4, 17.6);
    QLinearGradient silver(QPointF(4, 2), QPointF(16, 16));
    silver.setColorAt(0.0, QColor(250, 252, 255));
    silver.setColorAt(0.45, QColor(196, 202, 212));
    silver.setColorAt(1.0, QColor(120, 126, 138));
    p.setPen(QPen(darkGold, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(silver);
    p.drawPolygon(arrow);
    p.setPen(QPen(gold, 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(arrow);
    // A crease down the middle gives the badge its bevel.
    p.setPen(QPen(QColor(140, 146, 158), 0.9));
    p.drawLine(QPointF(10.0, 4.0), QPointF(10.0, 11.6));
    p.end();
    QImage badge = flatten(canvas);
    // The loops are small enough to set pixel by pixel, lit from above.
    const std::array<const char*, 5> loop{".ab.", "a..c", "b..c", "c..d", ".dd."};
    const std::array<QRgb, 4> shades{qRgb(255, 226, 120), qRgb(232, 184, 52), qRgb(196, 144, 28), qRgb(140, 96, 14)};
    for (const int left : {0, 16}) {
        for (int row = 0; row < 5; ++row) {
            for (int col = 0; col < 4; ++col) {
                const char shade = loop[static_cast<std::size_t>(row)][col];
                if (shade != '.')
                    badge.setPixel(left + col, 7 + row, shades[static_cast<std::size_t>(shade - 'a')]);
            }
        }
    }
    return badge;
}

void drawGreenShape(QImage& canvas, const QPainterPath& shape)
{
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient green(QPointF(0, 0), QPointF(8, 20));
    green.setColorAt(0.0, QColor(120, 232, 110));
    green.setColorAt(1.0, QColor(36, 150, 50));
    p.setPen(QPen(QColor(14, 78, 24), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    p.setBrush(green);
    p.drawPath(shape);
}

QImage powerUp()
{
    QImage canvas = clearCanvas(20, 20);
    QPainterPath arrows;
    for (const double x : {4.6, 15.4}) {
        QPolygonF arrow;
        arrow << QPointF(x, 1.6) << QPointF(x + 3.7, 8.2) << QPointF(x + 1.7, 8.2) << QPointF(x + 1.7, 18.4)
              << QPointF(x - 1.7, 18.4) << QPointF(x - 1.7, 8.2) << QPointF(x - 3.7, 8.2);
        arrows.addPolygon(arrow);
        arrows.closeSubpath();
    }
    drawGreenShape(canvas, arrows);
    return flatten(canvas);
}

QImage coin()
{
    QImage canvas = clearCanvas(20, 20);
    const double cx = 10.0, cy = 10.0, r = 9.4;
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double alpha = coverage(x, y, [&](double sx, double sy) {
                return (sx - cx) * (sx - cx) + (sy - cy) * (sy - cy) <= r * r;
            });
            if (alpha == 0)
                continue;
            const double dx = (x + 0.5 - cx) / r;
            const double dy = (y + 0.5 - cy) / r;
            const double d = std::sqrt(dx * dx + dy * dy);
            double light = 0.64 - 0.26 * (dx + dy);
            if (d > 0.88)
                light = 0.16 - 0.20 * (dx + dy); // the edge, in shadow
            else if (d > 0.72)
                light = 0.80 - 0.30 * (dx + dy); // the raised rim
            Rgb c = mix(Rgb{96, 100, 108}, Rgb{240, 242, 246}, std::clamp(light, 0.0, 1.0));
            const double tarnish = fractalNoise(x * 0.3, y * 0.3, 31u, 3);
            if (tarnish > 0.5)
                c = mix(c, Rgb{164, 212, 176}, std::min(0.65, (tarnish - 0.5) * 4.0));
            canvas.setPixel(x, y, toQRgb(c, alpha));
        }
    }
    return flatten(canvas);
}

QImage diamond()
{
    QImage canvas = clearCanvas(20, 20);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF tableL(6.0, 3.0), tableR(14.0, 3.0), girdleL(1.0, 8.0), girdleR(19.0, 8.0), culet(10.0, 18.6);
    const QPointF crownMid(10.0, 8.0);
    const auto facet = [&p](std::initializer_list<QPointF> points, QColor colour) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawPolygon(QPolygonF(QList<QPointF>(points)));
    };
    facet({tableL, tableR, girdleR, girdleL}, QColor(246, 248, 255));
    facet({tableL, tableR, QPointF(12.0, 8.0), QPointF(8.0, 8.0)}, QColor(255, 255, 255));
    facet({girdleL, crownMid, culet}, QColor(228, 234, 246));
    facet({crownMid, girdleR, culet}, QColor(252, 252, 255));
    facet({QPointF(6.0, 8.0), QPointF(14.0, 8.0), culet}, QColor(238, 242, 252));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 154, 166), 0.8));
    p.drawLine(girdleL, girdleR);
    p.drawLine(tableL, QPointF(4.0, 8.0));
    p.drawLine(tableL, QPointF(8.0, 8.0));
    p.drawLine(tableR, QPointF(12.0, 8.0));
    p.drawLine(tableR, QPointF(16.0, 8.0));
    p.drawLine(QPointF(6.0, 8.0), culet);
    p.drawLine(QPointF(14.0, 8.0), culet);
    p.setPen(QPen(QColor(110, 114, 128), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(QPolygonF({tableL, tableR, girdleR, culet, girdleL}));
    p.end();
    return flatten(canvas);
}

QImage slow()
{
    QImage canvas = clearCanvas(20, 20);
    QPainterPath shape;
    shape.addRect(QRectF(1.6, 3.0, 3.6, 14.0));
    QPolygonF triangle;
    triangle << QPointF(8.0, 2.6) << QPointF(18.6, 10.0) << QPointF(8.0, 17.4);
    shape.addPolygon(triangle);
    shape.closeSubpath();
    drawGreenShape(canvas, shape);
    return flatten(canvas);
}

} // namespace

std::vector<NamedPicture> itemPictures()
{
    return {
        {QStringLiteral("bread"), bread()},
        {QStringLiteral("pan2"), handwrittenPan()},
        {QStringLiteral("it1"), net()},
        {QStringLiteral("it2"), stone()},
        {QStringLiteral("it3"), communicator()},
        {QStringLiteral("it4"), powerUp()},
        {QStringLiteral("it5"), coin()},
        {QStringLiteral("it7"), diamond()},
        {QStringLiteral("it8"), slow()},
    };
}

} // namespace crumblet::art
