#include "picture_file.h"

#include "picture_resources.h"

#include <QFileInfo>
#include <QImageReader>

namespace crumblet {

PictureLoad readBitmapFile(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    QImageReader reader(name, "bmp");
    reader.setDecideFormatFromContent(false);
    const QImage image = reader.read();
    if (!image.isNull())
        return {toSurface(image), {}};
    const QFileInfo info(name);
    const QString why = !info.exists()  ? QStringLiteral("ファイルが見つかりません。")
                        : info.isDir()  ? QStringLiteral("フォルダです。")
                                        : QStringLiteral("ビットマップとして読み込めません。");
    return {std::nullopt, QStringLiteral("画像ファイル \"%1\" を開けません: %2").arg(name, why).toStdString()};
}

} // namespace crumblet
