#include "picture_file.h"

#include "picture_failure.h"
#include "picture_resources.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <optional>

namespace crumblet {

namespace {

// The largest picture taken, counted as 32-bit pixels: a photo of some 30 megapixels still loads,
// a header that claims more is refused before any pixel memory is taken.
constexpr int kLargestPictureMegabytes = 128;

// What a bitmap's headers promise, read before any pixel so that a false promise costs nothing.
struct Header {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows stored top down when negative
    std::int64_t bitCount = 0;
    std::uint32_t compression = 0;
    std::int64_t pixelOffset = 0;
    std::int64_t compressedSize = 0;
};

constexpr std::uint32_t kRgb = 0;
constexpr std::uint32_t kRle8 = 1;
constexpr std::uint32_t kRle4 = 2;
constexpr std::uint32_t kBitFields = 3;

std::uint32_t littleEndian(const QByteArray& bytes, int at, int count)
{
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

std::optional<Header> readHeader(QFile& file)
{
    const QByteArray head = file.peek(54);
    if (head.size() < 26 || !head.startsWith("BM"))
        return std::nullopt;
    Header h;
    h.pixelOffset = littleEndian(head, 10, 4);
    const std::uint32_t infoSize = littleEndian(head, 14, 4);
    if (infoSize == 12) { // the old core header: 16-bit sizes, never compressed
        h.width = littleEndian(head, 18, 2);
        h.height = littleEndian(head, 20, 2);
        h.bitCount = littleEndian(head, 24, 2);
        return h;
    }
    if (infoSize < 40 || head.size() < 54)
        return std::nullopt;
    h.width = static_cast<std::int32_t>(littleEndian(head, 18, 4));
    h.height = static_cast<std::int32_t>(littleEndian(head, 22, 4));
    h.bitCount = littleEndian(head, 28, 2);
    h.compression = littleEndian(head, 30, 4);
    h.compressedSize = littleEndian(head, 34, 4);
    return h;
}

// Sizes are at most 32 bits each, so their product stays inside 64 bits.
bool tooLarge(const Header& h)
{
    return h.width * std::abs(h.height) > std::int64_t{kLargestPictureMegabytes} * 1024 * 1024 / 4;
}

// The decoder stops quietly where the data ends and leaves the rest of the picture unset.
// Asked only of sizes that are not too large, and of bit counts that can be decoded.
bool truncated(const Header& h, std::int64_t fileSize)
{
    if (h.bitCount > 32)
        return false;
    if (h.compression == kRgb || h.compression == kBitFields) {
        const std::int64_t rowBytes = (h.width * h.bitCount + 31) / 32 * 4;
        return h.pixelOffset + rowBytes * std::abs(h.height) > fileSize;
    }
    if (h.compression == kRle8 || h.compression == kRle4)
        return h.pixelOffset + h.compressedSize > fileSize;
    return false;
}

Text whyNotOpened(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return pictureFileMissing();
    case ELOOP:
        return Text(gameText("GameText", "シンボリックリンクが循環しています。"));
    case EACCES:
    case EPERM:
        return Text(gameText("GameText", "読み取りが許可されていません。"));
    default:
        return Text(gameText("GameText", "開けません (エラー番号 %1)。"), {Text::number(error)});
    }
}

} // namespace

PictureLoad readBitmapFile(const std::string& fileName)
{
    const QString name = QString::fromStdString(fileName);
    const auto failure = [&fileName](Text why) {
        return PictureLoad{std::nullopt, pictureNotOpened(fileName, std::move(why))};
    };

    // Not blocking: a named pipe would otherwise wait for a writer for ever.
    const QByteArray path = QFile::encodeName(name);
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return failure(whyNotOpened(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        const bool folder = S_ISDIR(status.st_mode);
        ::close(fd);
        return failure(folder ? Text(gameText("GameText", "フォルダです。"))
                              : Text(gameText("GameText", "通常のファイルではありません。")));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return failure(Text(gameText("GameText", "読み込めません。")));
    }

    const std::optional<Header> header = readHeader(file);
    const bool hasSize = header && header->width > 0 && header->height != 0;
    const std::int64_t width = hasSize ? header->width : 0;
    const std::int64_t height = hasSize ? std::abs(header->height) : 0;
    if (hasSize && tooLarge(*header))
        return failure(
            Text(gameText("GameText", "大きすぎます (%1 × %2 ピクセル)。"), {Text::number(width), Text::number(height)}));
    if (hasSize && truncated(*header, status.st_size))
        return failure(Text(gameText("GameText", "途中で切れています。")));

    // The same bound for the decoder itself, for headers it reads differently from ours.
    QImageReader::setAllocationLimit(kLargestPictureMegabytes);
    QImageReader reader(&file, "bmp");
    reader.setDecideFormatFromContent(false);
    QImage image;
    if (hasSize && reader.imageFormat() != QImage::Format_Invalid) {
        // The decoder fills a picture of the right size and format in place: pixels that the
        // file skips (run-length jumps) then come out as colour 0, not as what the memory held.
        image = QImage(static_cast<int>(width), static_cast<int>(height), reader.imageFormat());
        image.fill(0);
    }
    if (!reader.read(&image) || image.isNull())
        return failure(pictureNotABitmap());
    return {toSurface(image), {}};
}

} // namespace crumblet
