/*
 * Copies pictures and plain colour into a Surface, cutting each draw to the target first so that
 * the row loops need no bounds checks. A Picture is scanned once for its opaque runs, which masked
 * draws then copy whole; opaque draws copy full row spans.
 */
#include "picture.h"

#include <algorithm>
#include <cstring>

namespace crumblet {

// A negative size gives no pixels, but width and height keep the value passed in.
Surface::Surface(int w, int h, Pixel fill)
    : width(w), height(h), pixels(static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)), fill)
{
}

Picture::Picture(Surface image) : image_(std::move(image))
{
    // rowStart_ already holds a 0, and each row appends its end, so row y owns the runs from
    // rowStart_[y] up to rowStart_[y + 1]. Pixels black, white, white, black, white give the runs
    // {1, 2} and {4, 1}.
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
            // Trailing black pixels bring x to the width with nothing opaque after them, so no run
            // is stored.
            if (x > start)
                runs_.push_back({start, x - start});
        }
        rowStart_.push_back(static_cast<std::uint32_t>(runs_.size()));
    }
}

void DrawMasked(Surface& dest, int x, int y, int width, int height, const Picture& source, int sx, int sy)
{
    drawMaskedWithin(dest.rect(), dest, x, y, width, height, source, sx, sy);
}

void drawMaskedWithin(const Rect& clip, Surface& dest, int x, int y, int width, int height, const Picture& source,
                      int sx, int sy)
{
    const Rect within = intersected(clip, dest.rect());
    // Source columns and rows that are both inside the region, inside the source and land inside the clip.
    const int colFrom = std::max({sx, 0, sx - x + within.x});
    // Source column c lands on c - sx + x. With x = -5 and sx = 0, columns start at 5, which lands
    // on 0.
    const int colTo = std::min({sx + width, source.width(), sx + within.right() - x});
    const int rowFrom = std::max({sy, 0, sy - y + within.y});
    const int rowTo = std::min({sy + height, source.height(), sy + within.bottom() - y});
    // An empty region, or one whose rows hold no opaque pixel (an item that is all black).
    if (colFrom >= colTo || rowFrom >= rowTo || source.runsBegin(rowFrom) == source.runsEnd(rowTo - 1))
        return;
    // Shifts the row pointer so that a source column indexes both src and dst.
    const int dx = x - sx;
    for (int r = rowFrom; r < rowTo; ++r) {
        const Pixel* src = source.image().row(r);
        Pixel* dst = dest.row(r + y - sy) + dx;
        for (const Picture::Run* run = source.runsBegin(r); run != source.runsEnd(r); ++run) {
            // A run {3, 10} under columns 5 to 8 is cut to 5, 6 and 7.
            const int from = std::max(run->x, colFrom);
            const int to = std::min(run->x + run->length, colTo);
            if (from < to)
                std::memcpy(dst + from, src + from, static_cast<std::size_t>(to - from) * sizeof(Pixel));
        }
    }
}

void drawOpaque(Surface& dest, int x, int y, const Surface& source)
{
    drawOpaqueWithin(dest.rect(), dest, x, y, source);
}

void drawOpaqueWithin(const Rect& clip, Surface& dest, int x, int y, const Surface& source)
{
    const Rect within = intersected(clip, dest.rect());
    const int colFrom = std::max(0, within.x - x);
    const int colTo = std::min(source.width, within.right() - x);
    const int rowFrom = std::max(0, within.y - y);
    const int rowTo = std::min(source.height, within.bottom() - y);
    // Only columns need this test: an empty row range skips the loop, but a negative width would
    // become a huge size_t in memcpy.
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
    // std::fill must not get a reversed range; reversed rows simply end the loop below.
    if (x0 >= x1)
        return;
    for (int r = y0; r < y1; ++r)
        std::fill(dest.row(r) + x0, dest.row(r) + x1, colour);
}

} // namespace crumblet
