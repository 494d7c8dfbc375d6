// The player, the rival and the power-up II faces: one ball-shaped face drawn at several sizes.
#include "art.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace crumblet::art {
namespace {

struct FaceLook {
    Rgb base;
    Rgb shine;
    Rgb mouthLine;
    bool shaded;
};

const FaceLook kPlayer{{252, 255, 78}, {255, 255, 226}, {92, 96, 18}, true};
const FaceLook kRival{{255, 78, 124}, {255, 222, 232}, {112, 8, 36}, true};
const FaceLook kFlat{{255, 238, 24}, {255, 238, 24}, {92, 96, 18}, false};

enum class Mouth { Closed, Open };

struct Face {
    double cx, cy, radius;
};

bool inDisc(const Face& f, double x, double y)
{
    const double dx = x - f.cx;
    const double dy = y - f.cy;
    return dx * dx + dy * dy <= f.radius * f.radius;
}

// The open mouth: a wedge from just left of the centre to the rim, about 12 px tall at a 16 px radius.
constexpr double kMouthHalfAngle = 22.0 * std::numbers::pi / 180.0;

double wedgeDepth(const Face& f, double x, double y)
{
    const double ax = f.cx - 0.5;
    const double ay = f.cy + 0.5;
    if (x <= ax)
        return -1e9;
    const double along = x - ax;
    const double across = std::abs(y - ay);
    // Signed distance from the wedge's edges, positive inside.
    return (along * std::sin(kMouthHalfAngle) - across * std::cos(kMouthHalfAngle));
}

Rgb shade(const FaceLook& look, const Face& f, double x, double y)
{
    if (!look.shaded)
        return look.base;
    const double nx = (x - f.cx) / f.radius;
    const double ny = (y - f.cy) / f.radius;
    const double nz = std::sqrt(std::max(0.0, 1.0 - nx * nx - ny * ny));
    // Light mostly from the front, a little from the upper left.
    const double lx = -0.32, ly = -0.40, lz = 0.86;
    const double diffuse = std::max(0.0, nx * lx + ny * ly + nz * lz);
    const double glow = std::pow(diffuse, 24.0) * 0.55;
    return mix(look.base * (0.74 + 0.34 * diffuse), look.shine, glow);
}

QImage drawFace(int size, const Face& f, const FaceLook& look, Mouth mouth)
{
    QImage canvas = clearCanvas(size, size);
    const double eyeX = f.cx + 0.30 * f.radius;
    const double eyeY = f.cy - 0.42 * f.radius;
    const double eyeRx = std::max(0.9, 0.11 * f.radius);
    const double eyeRy = std::max(1.1, 0.15 * f.radius);
    const Rgb eyeColour = fromQRgb(kNearBlack);
    // The one-pixel details of the 32-pixel sprite keep their share of the face at icon sizes.
    const int stroke = std::max(1, size / 32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double alpha = coverage(x, y, [&](double sx, double sy) {
                return inDisc(f, sx, sy) && !(mouth == Mouth::Open && wedgeDepth(f, sx, sy) > 0);
            });
            if (alpha == 0)
                continue;
            const double px = x + 0.5;
            const double py = y + 0.5;
            Rgb c = shade(look, f, px, py);
            if (mouth == Mouth::Open) {
                // A darker lip along the opening gives the mouth depth.
                const double depth = wedgeDepth(f, px, py);
                const double lip = std::clamp(1.0 + depth / 1.6, 0.0, 1.0);
                c = c * (1.0 - lip * (look.shaded ? 0.30 : 0.14));
            }
            const double eye = coverage(x, y, [&](double sx, double sy) {
                const double ex = (sx - eyeX) / eyeRx;
                const double ey = (sy - eyeY) / eyeRy;
                return ex * ex + ey * ey <= 1.0;
            });
            c = mix(c, eyeColour, eye);
            canvas.setPixel(x, y, toQRgb(c, alpha));
        }
    }
    if (f.radius >= 9) {
        // The glint: one grey pixel in the eye's upper part.
        const int gx = static_cast<int>(std::floor(eyeX + 0.2));
        const int gy = static_cast<int>(std::floor(eyeY - 0.4 * eyeRy));
        for (int dy = 0; dy < stroke; ++dy)
            for (int dx = 0; dx < stroke; ++dx)
                canvas.setPixel(gx + dx, gy + dy, qRgb(196, 196, 196));
    }
    if (mouth == Mouth::Closed) {
        const int firstRow = static_cast<int>(std::floor(f.cy)) - (stroke - 1) / 2;
        for (int row = firstRow; row < firstRow + stroke; ++row) {
            for (int x = static_cast<int>(std::floor(f.cx)) + 1; x < size; ++x) {
                const int alpha = qAlpha(canvas.pixel(x, row));
                if (alpha > 0)
                    canvas.setPixel(x, row, toQRgb(look.mouthLine, alpha / 255.0));
            }
        }
    }
    return canvas;
}

QImage player(const FaceLook& look, Mouth mouth)
{
    return flatten(drawFace(32, {16.0, 16.0, 16.0}, look, mouth));
}

// The power-up's plus: green with a dark outline so it reads over the yellow face.
void drawPlus(QImage& canvas, QRectF box)
{
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing);
    const double t = box.width() / 3.0;
    QPainterPath plus;
    plus.setFillRule(Qt::WindingFill);
    plus.addRect(box.left() + t, box.top(), t, box.height());
    plus.addRect(box.left(), box.top() + t, box.width(), t);
    painter.setPen(QPen(QColor(18, 84, 24), 1.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(QColor(64, 200, 72));
    painter.drawPath(plus.simplified());
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(150, 240, 140));
    painter.drawRect(QRectF(box.left() + t + 0.5, box.top() + 0.5, t - 1.0, 1.0));
}

QImage powerUpTwo()
{
    QImage canvas = drawFace(20, {8.0, 8.5, 8.0}, kPlayer, Mouth::Open);
    drawPlus(canvas, QRectF(11.5, 11.5, 8.0, 8.0));
    return flatten(canvas);
}

QImage powerUpTwoLarge()
{
    QImage canvas = drawFace(20, {10.0, 10.0, 10.0}, kPlayer, Mouth::Open);
    drawPlus(canvas, QRectF(11.0, 11.0, 8.5, 8.5));
    return flatten(canvas);
}

} // namespace

std::vector<NamedPicture> facePictures()
{
    const QImage p1 = player(kPlayer, Mouth::Closed);
    const QImage p1r = player(kRival, Mouth::Closed);
    return {
        {QStringLiteral("p1"), p1},
        {QStringLiteral("p2"), player(kPlayer, Mouth::Open)},
        {QStringLiteral("p3"), p1.mirrored(true, false)},
        {QStringLiteral("p4"), player(kFlat, Mouth::Open)},
        {QStringLiteral("p1r"), p1r},
        {QStringLiteral("p2r"), player(kRival, Mouth::Open)},
        {QStringLiteral("p3r"), p1r.mirrored(true, false)},
        {QStringLiteral("it6"), powerUpTwo()},
        {QStringLiteral("status_it6"), powerUpTwoLarge()},
    };
}

std::vector<NamedPicture> iconPictures()
{
    // The player's closed-mouth face drawn afresh at each size; desktops keep the soft edge, so no flattening.
    std::vector<NamedPicture> icons;
    for (const int size : kIconSizes) {
        const double half = size / 2.0;
        icons.push_back({QStringLiteral("%1x%1").arg(size), drawFace(size, {half, half, half}, kPlayer, Mouth::Closed)});
    }
    return icons;
}

} // namespace crumblet::art
