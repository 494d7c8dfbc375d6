/*
 * Provides the colour arithmetic, noise and image conversion that the drawing code builds on.
 * Colours are blended as doubles on a 0 to 255 scale and become whole channel values in toQRgb.
 * The noise functions stack: hashNoise gives lattice values, smoothNoise interpolates them and
 * fractalNoise sums several layers. A picture with alpha starts from clearCanvas and passes
 * through flatten once drawing is finished, while writeBmp24 stores an image without its alpha. No
 * function keeps state, so equal arguments give equal results.
 */
#include "art.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace crumblet::art {

Rgb operator*(Rgb c, double f) { return {c.r * f, c.g * f, c.b * f}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
// t is not clamped: 0 gives a, 1 gives b, and values outside that range extrapolate past them.
Rgb mix(Rgb a, Rgb b, double t) { return a * (1.0 - t) + b * t; }
Rgb fromQRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

QRgb toQRgb(Rgb c, double alpha)
{
    // Rounds before clamping, so overshoot from brightening or extrapolation saturates instead of
    // wrapping into another channel. An alpha of 0.5 becomes 127.5 and then 128.
    const auto channel = [](double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); };
    return qRgba(channel(c.r), channel(c.g), channel(c.b), channel(alpha * 255.0));
}

double hashNoise(int x, int y, unsigned seed)
{
    // Unsigned arithmetic wraps by definition, so negative coordinates are valid too. Changing a
    // constant here alters every texture.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u
        + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    // Keeps 24 bits and divides by 2^24, so the largest result stays just below 1.
    return (h & 0xffffffu) / double(0x1000000);
}

double smoothNoise(double x, double y, unsigned seed)
{
    // floor, not truncation, keeps cells continuous across zero: -0.3 lies in cell -1 at fraction
    // 0.7.
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    // The curve is flat at both ends, so neighbouring cells join without a visible crease.
    const auto ease = [](double t) { return t * t * (3.0 - 2.0 * t); };
    const double tx = ease(x - fx);
    const double ty = ease(y - fy);
    const double top = hashNoise(ix, iy, seed) * (1 - tx) + hashNoise(ix + 1, iy, seed) * tx;
    const double bottom = hashNoise(ix, iy + 1, seed) * (1 - tx) + hashNoise(ix + 1, iy + 1, seed) * tx;
    return top * (1 - ty) + bottom * ty;
}

double fractalNoise(double x, double y, unsigned seed, int octaves)
{
    double sum = 0;
    double weight = 0;
    double amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        // Each octave takes its own seed, halves the amplitude and doubles the frequency. Dividing
        // by the total weight, 1.75 for three octaves, brings the sum back to [0, 1); octaves must
        // be at least 1.
        sum += smoothNoise(x, y, seed + static_cast<unsigned>(o)) * amplitude;
        weight += amplitude;
        amplitude *= 0.5;
        x *= 2;
        y *= 2;
    }
    return sum / weight;
}

QImage clearCanvas(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // A new QImage has uninitialised pixels, so the fill has to come before any drawing.
    image.fill(Qt::transparent);
    return image;
}

QImage flatten(const QImage& argb, int alphaThreshold)
{
    const QImage source = argb.convertToFormat(QImage::Format_ARGB32);
    QImage out(source.size(), QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb c = source.pixel(x, y);
            // With the default threshold, alpha 127 turns black and 128 stays, its colour kept at
            // full strength rather than darkened by the alpha.
            if (qAlpha(c) < alphaThreshold)
                out.setPixel(x, y, qRgb(0, 0, 0));
            else if ((c & 0xffffffu) == 0)
                out.setPixel(x, y, kNearBlack);
            else
                out.setPixel(x, y, c | 0xff000000u);
        }
    }
    return out;
}

bool writeBmp24(const QImage& image, const QString& path)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const auto width = static_cast<std::uint32_t>(rgb.width());
    const auto height = static_cast<std::uint32_t>(rgb.height());
    // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16.
    const std::uint32_t rowBytes = (width * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = rowBytes * height;
    QByteArray data;
    // Writes the low byte first whatever the host's byte order, as the format requires.
    const auto put16 = [&data](std::uint32_t v) {
        data.append(static_cast<char>(v & 0xff));
        data.append(static_cast<char>((v >> 8) & 0xff));
    };
    const auto put32 = [&put16](std::uint32_t v) {
        put16(v & 0xffff);
        put16(v >> 16);
    };
    data.append("BM");
    // The pixels start after a 14-byte file header and a 40-byte info header, hence 54.
    put32(54 + pixelBytes);
    put32(0);
    put32(54);
    put32(40);
    put32(width);
    put32(height);
    put16(1);
    put16(24);
    put32(0); // BI_RGB
    put32(pixelBytes);
    put32(2835); // 72 dpi
    put32(2835);
    put32(0);
    put32(0);
    // The positive height in the header means bottom-up rows, so the last row goes first, each
    // pixel in blue, green, red order.
    for (int y = rgb.height() - 1; y >= 0; --y) {
        for (int x = 0; x < rgb.width(); ++x) {
            const QRgb c = rgb.pixel(x, y);
            data.append(static_cast<char>(qBlue(c)));
            data.append(static_cast<char>(qGreen(c)));
            data.append(static_cast<char>(qRed(c)));
        }
        for (std::uint32_t pad = width * 3; pad < rowBytes; ++pad)
            data.append('\0');
    }
    QFile file(path);
    // False if the file cannot be opened or fewer bytes are accepted than were built.
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

} // namespace crumblet::art
