#pragma once

#include "geometry.h"
#include "text.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace crumblet {

// 0xffRRGGBB, the layout of a 32-bit RGB image; pure black (RGB 0, 0, 0) is the transparent colour.
using Pixel = std::uint32_t;

constexpr Pixel rgb(int r, int g, int b)
{
    return 0xff000000u | (static_cast<Pixel>(r) << 16) | (static_cast<Pixel>(g) << 8) | static_cast<Pixel>(b);
}
constexpr bool isTransparent(Pixel p) { return (p & 0x00ffffffu) == 0; }
constexpr Pixel kWhite = rgb(255, 255, 255);
constexpr Pixel kBlack = rgb(0, 0, 0);

// A plain colour surface: the back buffer, a loaded picture.
struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Surface() = default;
    Surface(int w, int h, Pixel fill = kWhite);

    Pixel at(int x, int y) const { return pixels[index(x, y)]; }
    Pixel& at(int x, int y) { return pixels[index(x, y)]; }
    Pixel* row(int y) { return pixels.data() + index(0, y); }
    const Pixel* row(int y) const { return pixels.data() + index(0, y); }
    bool empty() const { return width <= 0 || height <= 0; }
    Rect rect() const { return {0, 0, width, height}; }
    bool operator==(const Surface&) const = default;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
};

// A sprite picture. Its opaque runs are found once, so that a masked draw copies whole runs and
// never looks at a transparent pixel.
class Picture {
public:
    struct Run {
        std::int32_t x;
        std::int32_t length;
    };

    Picture() = default;
    explicit Picture(Surface image);

    int width() const { return image_.width; }
    int height() const { return image_.height; }
    const Surface& image() const { return image_; }

    // The opaque runs of row y, left to right.
    const Run* runsBegin(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y)]; }
    const Run* runsEnd(int y) const { return runs_.data() + rowStart_[static_cast<std::size_t>(y) + 1]; }

private:
    Surface image_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_{0};
};

// Draws the width x height region of source at (sx, sy) onto dest at (x, y): a pure black source
// pixel leaves the destination as it is, any other replaces it exactly. Clipped at the destination,
// and the part of the region outside the source is not drawn.
void DrawMasked(Surface& dest, int x, int y, int width, int height, const Picture& source, int sx, int sy);
// The same, touching only the pixels of dest inside clip.
void drawMaskedWithin(const Rect& clip, Surface& dest, int x, int y, int width, int height, const Picture& source,
                      int sx, int sy);

// Copies a surface opaque onto dest at (x, y), at its own size, clipped.
void drawOpaque(Surface& dest, int x, int y, const Surface& source);
// The same, touching only the pixels of dest inside clip.
void drawOpaqueWithin(const Rect& clip, Surface& dest, int x, int y, const Surface& source);

// Fills a rectangle of dest, clipped.
void fillRect(Surface& dest, int x, int y, int width, int height, Pixel colour);

// A picture file read from disk: the image, or why it could not be read.
struct PictureLoad {
    std::optional<Surface> image;
    Text error;
};
using PictureReader = std::function<PictureLoad(const std::string& fileName)>;

} // namespace crumblet
