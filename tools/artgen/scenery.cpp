// The big pictures: the fence the player stands on, the net and the empty item picture.
#include "art.h"

#include <array>
#include <cmath>

namespace crumblet::art {
namespace {

// ---- the fence ------------------------------------------------------------------------------------

constexpr int kFenceWidth = 640;
constexpr int kFenceHeight = 99;
constexpr int kRailHeight = 29;
constexpr int kPostWidth = 15;
constexpr std::array<int, 6> kPostLefts{72, 186, 301, 415, 522, 628};

const Rgb kWood{112, 109, 98};

// Weathered grey wood: long streaks along the grain, a little fine fuzz across it.
Rgb weathered(double along, double across, unsigned seed)
{
    const double streak = fractalNoise(along * 0.018, across * 0.45, seed, 4);
    const double fuzz = hashNoise(static_cast<int>(along / 3.0), static_cast<int>(across), seed + 9u);
    Rgb c = kWood * (0.78 + 0.42 * streak + 0.06 * (fuzz - 0.5));
    // Dry cracks: rare dark lines that follow the grain.
    if (fractalNoise(along * 0.03, across * 0.9, seed + 21u, 2) > 0.78)
        c = c * 0.78;
    return c;
}

void nail(QImage& fence, int x, int y)
{
    fence.setPixel(x, y, qRgb(82, 78, 70));
    fence.setPixel(x + 1, y, qRgb(34, 28, 24));
    fence.setPixel(x, y + 1, qRgb(34, 28, 24));
    fence.setPixel(x + 1, y + 1, kNearBlack);
    // A faint rust run below the head.
    for (int k = 2; k < 4; ++k) {
        const Rgb under = fromQRgb(fence.pixel(x + 1, y + k));
        fence.setPixel(x + 1, y + k, toQRgb(mix(under, Rgb{110, 72, 46}, 0.45 / k)));
    }
}

QImage fence()
{
    QImage image(kFenceWidth, kFenceHeight, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    // The rail: two boards, each with its own butt joints.
    const std::array<std::array<int, 2>, 2> joints{{{214, 452}, {96, 338}}};
    for (int y = 0; y < kRailHeight; ++y) {
        const int board = y < 14 ? 0 : 1;
        const int top = board == 0 ? 0 : 15;
        const int bottom = board == 0 ? 13 : 28;
        for (int x = 0; x < kFenceWidth; ++x) {
            int segment = 0;
            for (const int j : joints[static_cast<std::size_t>(board)])
                segment += x >= j ? 1 : 0;
            Rgb c = weathered(x + segment * 517.0, y * 1.0, 3u + static_cast<unsigned>(board * 5 + segment));
            if (y == 14)
                c = Rgb{58, 54, 48}; // the gap between the boards
            else if (y == top)
                c = c * 1.18;
            else if (y == bottom)
                c = c * 0.66;
            for (const int j : joints[static_cast<std::size_t>(board)]) {
                if (x == j && y != 14)
                    c = Rgb{56, 52, 46};
                else if (x == j + 1 && y != 14)
                    c = c * 1.15;
            }
            image.setPixel(x, y, toQRgb(c));
        }
    }
    for (const int left : kPostLefts) {
        for (int y = kRailHeight; y < kFenceHeight; ++y) {
            for (int x = left; x < std::min(left + kPostWidth, kFenceWidth); ++x) {
                const int column = x - left;
                Rgb c = weathered(y * 1.0 + left * 3.0, column * 1.0, 40u + static_cast<unsigned>(left));
                if (column == 0)
                    c = c * 1.16;
                else if (column == kPostWidth - 2)
                    c = c * 0.80;
                else if (column == kPostWidth - 1)
                    c = c * 0.62;
                // The rail's shadow on the top of the post.
                const int below = y - kRailHeight;
                if (below < 4)
                    c = c * (0.62 + 0.095 * below);
                image.setPixel(x, y, toQRgb(c));
            }
        }
        if (left + 9 < kFenceWidth) {
            nail(image, left + 6, 5);
            nail(image, left + 6, 20);
        }
        if (left + 9 < kFenceWidth)
            nail(image, left + 6, 88);
    }
    return image;
}

// ---- the net --------------------------------------------------------------------------------------

constexpr int kNetWidth = 79;
constexpr int kNetHeight = 48;
constexpr int kHandleLeft = 67;

bool inHalfEllipse(double x, double y, double shrink)
{
    const double a = kHandleLeft - shrink;
    const double b = kNetHeight / 2.0 - shrink;
    const double dx = (x - kHandleLeft) / a;
    const double dy = (y - kNetHeight / 2.0) / b;
    return x < kHandleLeft && dx * dx + dy * dy <= 1.0;
}

QImage bigNet()
{
    QImage image(kNetWidth, kNetHeight, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 0));
    for (int y = 0; y < kNetHeight; ++y) {
        for (int x = 0; x < kHandleLeft; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            if (!inHalfEllipse(px, py, 0))
                continue;
            if (!inHalfEllipse(px, py, 1.0)) {
                image.setPixel(x, y, qRgb(92, 94, 100)); // the hoop's outer edge
            } else if (!inHalfEllipse(px, py, 2.6)) {
                image.setPixel(x, y, qRgb(206, 208, 212)); // the hoop
            } else {
                const bool rising = (x + y) % 6 == 0;
                const bool falling = (x - y + 600) % 6 == 0;
                if (rising && falling)
                    image.setPixel(x, y, qRgb(96, 98, 106)); // a knot
                else if (rising || falling)
                    image.setPixel(x, y, qRgb(136, 138, 146));
            }
        }
        // The handle end: navy, lit from the left, with grip bands.
        for (int x = kHandleLeft; x < kNetWidth; ++x) {
            const int column = x - kHandleLeft;
            int blue = 128;
            int grey = 0;
            if (column == 0) {
                blue = 148;
                grey = 20;
            } else if (column == 1) {
                blue = 138;
                grey = 8;
            } else if (column >= 10) {
                blue = 116;
            }
            if (y % 8 == 3)
                blue -= 8;
            image.setPixel(x, y, qRgb(grey, grey, blue));
        }
    }
    return image;
}

QImage emptyItem()
{
    QImage image(58, 50, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(0);
    return image;
}

} // namespace

std::vector<NamedPicture> sceneryPictures()
{
    return {
        {QStringLiteral("nili"), emptyItem()},
        {QStringLiteral("bigami"), bigNet()},
        {QStringLiteral("saku"), fence()},
    };
}

} // namespace crumblet::art
