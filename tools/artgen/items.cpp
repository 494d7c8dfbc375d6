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
    double cx = 13.8, cy = 9.4, halfLength = 13.6, halfHeight = 9.2;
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
            const double light = std::clamp(0.62 - 0.55 * v - 0.22 * u - 0.35 * u * u, 0.0, 1.0);
            Rgb c = mix(Rgb{168, 94, 46}, Rgb{244, 160, 90}, light);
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
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(150, 84, 34), 1.35, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        QPainterPath pa;
        // パ: a falling left stroke, a right stroke that kicks out, and the small circle.
        pa.moveTo(6.6, 5.0);
        pa.quadTo(6.2, 11.5, 2.0, 16.2);
        pa.moveTo(9.8, 5.4);
        pa.quadTo(12.2, 10.0, 13.6, 15.6);
        pa.addEllipse(QPointF(14.4, 3.6), 1.7, 1.6);
        // ン: a short tick, then a long stroke sweeping up to the right.
        pa.moveTo(17.0, 5.2);
        pa.lineTo(19.6, 7.6);
        pa.moveTo(17.2, 16.6);
        pa.quadTo(23.0, 14.6, 26.2, 5.8);
        p.drawPath(pa);
    }
    return flatten(canvas, 96);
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
    const double cx = 9.8, cy = 7.0;
    const auto inside = [&](double x, double y) {
        const double dx = (x - cx) / 9.6;
        const double dy = (y - cy) / 6.8;
        const double angle = std::atan2(dy, dx);
        const double wobble = 1.0 + 0.07 * std::sin(3 * angle + 1.0) + 0.05 * std::sin(5 * angle + 2.3);
        return std::sqrt(dx * dx + dy * dy) <= wobble;
    };
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double alpha = coverage(x, y, inside);
            if (alpha == 0)
                continue;
            const double dx = (x + 0.5 - cx) / 9.6;
            const double dy = (y + 0.5 - cy) / 6.8;
            const double light = std::clamp(0.75 - 0.45 * dx - 0.65 * dy - 0.25 * (dx * dx + dy * dy), 0.0, 1.0);
            Rgb c = mix(Rgb{78, 78, 80}, Rgb{196, 196, 192}, light);
            const double speck = hashNoise(x, y, 7u);
            if (speck < 0.16)
                c = c * 0.62;
            else if (speck > 0.90)
                c = mix(c, Rgb{236, 236, 232}, 0.55);
            // A darker rim so the rock reads against a pale sky.
            if (!inside(x + 0.5 + 1.1, y + 0.5) || !inside(x + 0.5, y + 0.5 + 1.1)
                || !inside(x + 0.5 - 1.1, y + 0.5) || !inside(x + 0.5, y + 0.5 - 1.1))
                c = c * 0.7;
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
    // Loops on each side, behind the badge.
    p.setBrush(Qt::NoBrush);
    for (const double x : {2.6, 17.4}) {
        p.setPen(QPen(darkGold, 2.4));
        p.drawEllipse(QPointF(x, 11.0), 1.9, 2.4);
        p.setPen(QPen(gold, 1.2));
        p.drawEllipse(QPointF(x, 11.0), 1.9, 2.4);
    }
    QPolygonF arrow;
    arrow << QPointF(10.0, 1.0) << QPointF(16.4, 17.4) << QPointF(10.0, 13.0) << QPointF(3.6, 17.4);
    QLinearGradient silver(QPointF(4, 2), QPointF(16, 16));
    silver.setColorAt(0.0, QColor(250, 252, 255));
    silver.setColorAt(0.45, QColor(196, 202, 212));
    silver.setColorAt(1.0, QColor(120, 126, 138));
    p.setPen(QPen(darkGold, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(silver);
    p.drawPolygon(arrow);
    p.setPen(QPen(gold, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(arrow);
    // A crease down the middle gives the badge its bevel.
    p.setPen(QPen(QColor(140, 146, 158), 0.9));
    p.drawLine(QPointF(10.0, 4.0), QPointF(10.0, 11.6));
    p.end();
    return flatten(canvas);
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
    for (const double x : {5.0, 14.6}) {
        QPolygonF arrow;
        arrow << QPointF(x, 1.2) << QPointF(x + 4.4, 8.0) << QPointF(x + 1.9, 8.0) << QPointF(x + 1.9, 18.4)
              << QPointF(x - 1.9, 18.4) << QPointF(x - 1.9, 8.0) << QPointF(x - 4.4, 8.0);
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
            double light = 0.62 - 0.32 * (dx + dy);
            if (d > 0.86)
                light = 0.30 + 0.25 * (-(dx + dy)); // the milled edge
            else if (d > 0.66)
                light = 0.75 - 0.30 * (dx + dy);   // the raised rim
            else if (d < 0.30)
                light = 0.52 + 0.34 * (dx + dy);   // a sunken centre
            Rgb c = mix(Rgb{92, 96, 104}, Rgb{236, 238, 242}, std::clamp(light, 0.0, 1.0));
            const double tarnish = fractalNoise(x * 0.33, y * 0.33, 31u, 3);
            if (tarnish > 0.52)
                c = mix(c, Rgb{150, 200, 160}, std::min(0.7, (tarnish - 0.52) * 4.0));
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
