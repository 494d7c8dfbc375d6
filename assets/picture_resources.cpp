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
        for (int x = 0; x < rgb.width(); ++x)
            surface.at(x, y) = line[x] | 0xff000000u;
    }
    return surface;
}

QImage asImage(const Surface& surface)
{
    return QImage(reinterpret_cast<const uchar*>(surface.pixels.data()), surface.width, surface.height,
                  static_cast<qsizetype>(surface.width) * static_cast<qsizetype>(sizeof(Pixel)),
                  QImage::Format_RGB32);
}

Pictures loadPictures()
{
    const auto load = [](const char* name) { return Picture(toSurface(resourceImage(QString::fromLatin1(name)))); };
    Pictures p;
    p.p1 = load("p1");
    p.p2 = load("p2");
    p.p3 = load("p3");
    p.p4 = load("p4");
    p.p1r = load("p1r");
    p.p2r = load("p2r");
    p.p3r = load("p3r");
    p.bread = load("bread");
    p.pan2 = load("pan2");
    p.it1 = load("it1");
    p.it2 = load("it2");
    p.it3 = load("it3");
    p.it4 = load("it4");
    p.it5 = load("it5");
    p.it6 = load("it6");
    p.it7 = load("it7");
    p.it8 = load("it8");
    p.nili = load("nili");
    p.bigami = load("bigami");
    p.saku = load("saku");
    return p;
}

} // namespace crumblet
