#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace crumblet::art {

// Pure black is the game's transparent colour; dark details that must show use this instead.
inline constexpr QRgb kNearBlack = 0xff080808u;

struct Rgb {
    double r, g, b;
};
Rgb operator*(Rgb c, double f);
Rgb operator+(Rgb a, Rgb b);
Rgb mix(Rgb a, Rgb b, double t);
Rgb fromQRgb(QRgb c);
QRgb toQRgb(Rgb c, double alpha = 1.0);

// Deterministic texture noise in [0, 1).
double hashNoise(int x, int y, unsigned seed);
double smoothNoise(double x, double y, unsigned seed);
double fractalNoise(double x, double y, unsigned seed, int octaves);

// Fraction of a pixel's 4 × 4 sample points for which inside(x, y) holds.
template <class Inside>
double coverage(int x, int y, Inside inside)
{
    int hits = 0;
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            if (inside(x + (i + 0.5) / 4.0, y + (j + 0.5) / 4.0))
                ++hits;
    return hits / 16.0;
}

// A fully transparent ARGB32 canvas for antialiased drawing.
QImage clearCanvas(int width, int height);

// The game knows no alpha: pixels under the threshold become pure black, all others opaque and never
// pure black.
QImage flatten(const QImage& argb, int alphaThreshold = 128);

struct NamedPicture {
    QString name;
    QImage image;
};

std::vector<NamedPicture> facePictures();
std::vector<NamedPicture> itemPictures();
std::vector<NamedPicture> sceneryPictures();
std::vector<NamedPicture> logoPictures();

// The desktop icon sizes, the usual hicolor ones.
inline constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};
// Named by size ("32x32"), with alpha.
std::vector<NamedPicture> iconPictures();

QImage backgroundImage();
// Windows bitmap, 24 bits per pixel, uncompressed, bottom-up.
bool writeBmp24(const QImage& image, const QString& path);

} // namespace crumblet::art
