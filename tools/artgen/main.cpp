// Draws every picture of the game from code, so the art can be redrawn and reviewed like source.
#include "art.h"

#include <QDir>

#include <cstdio>

using namespace crumblet::art;

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen ASSETS_DIR\n");
        return 2;
    }
    const QDir assets(QString::fromLocal8Bit(argv[1]));
    if (!assets.mkpath(QStringLiteral("pictures"))) {
        std::fprintf(stderr, "artgen: cannot create %s/pictures\n", argv[1]);
        return 1;
    }
    bool ok = true;
    for (const auto& group : {facePictures(), itemPictures(), sceneryPictures(), logoPictures()}) {
        for (const auto& picture : group) {
            const QString path = assets.filePath(QStringLiteral("pictures/%1.png").arg(picture.name));
            if (!picture.image.save(path, "PNG")) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
                ok = false;
            }
        }
    }
    for (const auto& icon : iconPictures()) {
        const QString folder = QStringLiteral("icons/hicolor/%1/apps").arg(icon.name);
        const QString path = assets.filePath(folder + QStringLiteral("/org.crumblet.Crumblet.png"));
        if (!assets.mkpath(folder) || !icon.image.save(path, "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            ok = false;
        }
    }
    const QString bmp = assets.filePath(QStringLiteral("bimg.bmp"));
    if (!writeBmp24(backgroundImage(), bmp)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(bmp));
        ok = false;
    }
    return ok ? 0 : 1;
}
