#include "picture.h"

#include <algorithm>
#include <cstring>

namespace crumblet {

Surface::Surface(int w, int h, Pixel fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), fill)
{
}

Picture::Picture(Surface image) : image_(std::move(image))
{
    rowStart_.reserve(static_cast<std::size_t>(image_.height) + 1);
    for (int y = 0; y < image_.height; ++y) {
        const Pixel* row = image_.row(y);
        int x = 0;
        while (x < image_.width) {
            while (x < image_.width && isTransparent(row[x]))
                ++x;
            const int start = x;
            while (x < image_.width && !isTransparent(row[x]))
                ++x;
            if (x > start)
                runs_.push_back({start, x - start});
        }
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    }
}

void DrawMasked(Surface& dest, int x, int y, int width, int height, const Picture& source, int sx, int sy)
{
    // Source columns and rows that are both inside the region, inside the source and land inside dest.
    const int colFrom = std::max({sx, 0, sx - x});
    const int colTo = std::min({sx + width, source.width(), sx + dest.width - x});
    const int rowFrom = std::max({sy, 0, sy - y});
    const int rowTo = std::min({sy + height, source.height(), sy + dest.height - y});
    // An empty region, or one whose rows hold no opaque pixel (an item that is all black).
    if (colFrom >= colTo || rowFrom >= rowTo || source.runsBegin(rowFrom) == source.runsEnd(rowTo - 1))
        return;
    const int dx = x - sx;
    for (int r = rowFrom; r < rowTo; ++r) {
        const Pixel* src = source.image().row(r);
        Pixel* dst = dest.row(r + y - sy) + dx;
        for (const Picture::Run* run = source.runsBegin(r); run != source.runsEnd(r); ++run) {
            const int from = std::max(run->x, colFrom);
            const int to = std::min(run->x + run->length, colTo);
            if (from < to)
                std::memcpy(dst + from, src + from, static_cast<std::size_t>(to - from) * sizeof(Pixel));
        }
    }
}

void drawOpaque(Surface& dest, int x, int y, const Surface& source)
{
    const int colFrom = std::max(0, -x);
    const int colTo = std::min(source.width, dest.width - x);
    const int rowFrom = std::max(0, -y);
    const int rowTo = std::min(source.height, dest.height - y);
    if (colFrom >= colTo)
        return;
    for (int r = rowFrom; r < rowTo; ++r)
        std::memcpy(dest.row(r + y) + x + colFrom, source.row(r) + colFrom,
                    static_cast<std::size_t>(colTo - colFrom) * sizeof(Pixel));
}

void fillRect(Surface& dest, int x, int y, int width, int height, Pixel colour)
{
    const int x0 = std::max(x, 0);
    const int x1 = std::min(x + width, dest.width);
    const int y0 = std::max(y, 0);
    const int y1 = std::min(y + height, dest.height);
    if (x0 >= x1)
        return;
    for (int r = y0; r < y1; ++r)
        std::fill(dest.row(r) + x0, dest.row(r) + x1, colour);
}

} // namespace crumblet
