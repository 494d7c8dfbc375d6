/*
 * Turns the program's built-in PNGs into the game's surfaces, and lends a surface back to Qt as an
 * image that shares its pixels.
 */
#include "picture_resources.h"

#include <cstring>

namespace crumblet {

QImage resourceImage(const QString& name)
{
    return QImage(QStringLiteral(":/pictures/%1.png").arg(name));
}

Surface toSurface(const QImage& image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Surface surface(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* line = reinterpret_cast<const Pixel*>(rgb.constScanLine(y));
        // The top byte is forced to ff whatever Qt left there: 0x00123456 becomes 0xff123456.
        for (int x = 0; x < rgb.width(); ++x)
            surface.at(x, y) = line[x] | 0xff000000u;
    }
    return surface;
}

QImage asImage(const Surface& surface)
{
    // Rows lie packed, so the stride is width times pixel size; the surface must outlive the
    // image.
    return QImage(reinterpret_cast<const uchar*>(surface.pixels.data()), surface.width, surface.height,
                  static_cast<qsizetype>(surface.width) * static_cast<qsizetype>(sizeof(Pixel)),
                  QImage::Format_RGB32);
}

Pictures loadPictures()
{
    return loadPictures([](const char* name) { return Picture(toSurface(resourceImage(QString::fromLatin1(name)))); });
}

} // namespace crumblet
