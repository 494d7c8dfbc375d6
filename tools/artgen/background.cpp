// The daytime scene behind everything: sky, clouds, hills and grass, with no pure black anywhere.
#include "art.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace crumblet::art {
namespace {

constexpr int kWidth = 632;
constexpr int kHeight = 453;

// Offsets and radius in pixels at scale 1, relative to the cloud's own centre; cloudDensity
// multiplies all three by the cloud's scale.
struct Puff {
    double x, y, r;
};

struct Cloud {
    double x, y, scale;
};

// One cloud shape, reused at several places and sizes.
constexpr std::array<Puff, 7> kCloudShape{{
    {-30, 6, 16}, {-14, -4, 20}, {6, -10, 24}, {26, -2, 19}, {42, 7, 14}, {0, 8, 18}, {22, 9, 15},
}};
constexpr std::array<Cloud, 5> kClouds{{
    {96, 74, 1.0}, {338, 46, 1.25}, {532, 118, 0.9}, {228, 176, 0.6}, {452, 214, 0.5},
}};

// The edges may be given in falling order: the sign cancels in the division, so smoothstep(1.0,
// 0.7, d) is 0 at d = 1, 0.5 at 0.85 and 1 from 0.7 inwards. They must differ, or the division is
// by zero.
double smoothstep(double edge0, double edge1, double x)
{
    const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

double cloudDensity(double x, double y)
{
    double density = 0;
    for (const Cloud& cloud : kClouds) {
        for (const Puff& puff : kCloudShape) {
            const double dx = x - (cloud.x + puff.x * cloud.scale);
            const double dy = (y - (cloud.y + puff.y * cloud.scale)) * 1.15;
            const double d = std::sqrt(dx * dx + dy * dy) / (puff.r * cloud.scale);
            // Taking the maximum instead of a sum merges overlapping puffs into one body and keeps
            // the density within 0 to 1.
            density = std::max(density, smoothstep(1.0, 0.7, d));
        }
    }
    return density;
}

// Where each ridge begins, top to bottom.
double farRidge(double x)
{
    // y grows downwards, so a smaller value is a higher ridge. The noise only adds, which keeps
    // this ridge between 237 and 295.
    return 262 + 16 * std::sin(x * 0.010 + 1.2) + 9 * std::sin(x * 0.027 + 0.4)
        + 8 * fractalNoise(x * 0.03, 0.5, 71u, 3);
}
double nearRidge(double x)
{
    return 306 + 13 * std::sin(x * 0.016 + 2.4) + 7 * std::sin(x * 0.043 + 1.1)
        + 5 * fractalNoise(x * 0.05, 1.5, 83u, 3);
}
double meadow(double x) { return 346 + 3 * std::sin(x * 0.021 + 0.6); }

} // namespace

// Each pixel is painted back to front, sky, clouds, far hills, near hills, meadow, and each layer
// covers what came before, so the order of the blocks matters.
QImage backgroundImage()
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const double px = x + 0.5;
            const double py = y + 0.5;
            const double t = std::clamp(py / 300.0, 0.0, 1.0);
            Rgb c = mix(Rgb{112, 168, 226}, Rgb{200, 226, 244}, t * t * 0.4 + t * 0.6);
            const double cloud = cloudDensity(px, py);
            if (cloud > 0) {
                // Brighter on top, faintly blue-grey along the underside.
                const double below = cloudDensity(px, py + 7.0);
                // Density seven pixels further down drops near a cloud's lower edge, which moves
                // the mix towards blue-grey; deep inside, it is 1 and the white stays.
                const Rgb white = mix(Rgb{252, 253, 255}, Rgb{212, 222, 238}, smoothstep(0.3, 1.0, 1.0 - below));
                c = mix(c, white, cloud * 0.92);
            }
            const double haze = fractalNoise(px * 0.04, py * 0.04, 5u, 3);
            // The clamp makes a one-pixel soft edge: a pixel centre 0.4 below the ridge gets 40%
            // hill, and from 1.0 on the hill covers fully.
            const double far = std::clamp(py - farRidge(px), 0.0, 1.0);
            if (far > 0) {
                const Rgb hill = mix(Rgb{150, 192, 196}, Rgb{128, 178, 170}, (py - 250) / 120.0);
                c = mix(c, hill * (0.96 + 0.08 * haze), far);
            }
            const double near = std::clamp(py - nearRidge(px), 0.0, 1.0);
            if (near > 0) {
                const Rgb hill = mix(Rgb{124, 184, 104}, Rgb{100, 160, 84}, (py - 290) / 70.0);
                c = mix(c, hill * (0.94 + 0.12 * haze), near);
            }
            const double grass = std::clamp(py - meadow(px), 0.0, 1.0);
            if (grass > 0) {
                const double depth = std::clamp((py - 346) / 107.0, 0.0, 1.0);
                Rgb green = mix(Rgb{112, 182, 78}, Rgb{72, 136, 54}, depth);
                // Blades: short vertical streaks, denser toward the front.
                const double blade = hashNoise(x, static_cast<int>(py / (3.0 + 5.0 * depth)), 17u);
                green = green * (0.90 + 0.18 * blade + 0.08 * (haze - 0.5));
                c = mix(c, green, grass);
            }
            image.setPixel(x, y, toQRgb(c));
        }
    }
    return image;
}

} // namespace crumblet::art
