/*
 * Builds an expected frame from game state pixel by pixel and describes how another surface
 * departs from it. composeFrame paints back to front onto one surface, so each later layer covers
 * earlier ones. Its sprites go through drawMasked, which gets a mask from makeMask and lets black
 * source pixels show what is beneath; the background and the scratch are filled by copyOpaque,
 * where black overwrites too. Writes that fall outside a destination are skipped, so positions may
 * be negative or past the edge.
 */
#include "reference_draw.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace crumblet::reference {

namespace {

bool inside(const Surface& s, int x, int y)
{
    return x >= 0 && y >= 0 && x < s.width && y < s.height;
}

// The top byte is ignored: 0xff000000 and 0x00000000 both count as black.
bool isBlack(Pixel p)
{
    return (p & 0x00ffffffu) == 0;
}

// A region may reach past its source; what lies outside reads as black.
Pixel sourcePixel(const Surface& source, int x, int y)
{
    return inside(source, x, y) ? source.at(x, y) : kBlack;
}

void copyOpaque(Surface& dest, int x, int y, const Surface& source)
{
    for (int r = 0; r < source.height; ++r)
        for (int col = 0; col < source.width; ++col)
            if (inside(dest, x + col, y + r))
                dest.at(x + col, y + r) = source.at(col, r);
}

// The mask of the source region at (sx, sy), written onto mask at (mx, my): a one-bit bitmap is
// set where the source is black, then turned into colour, set bits white and clear bits black.
void makeMask(Surface& mask, int mx, int my, int width, int height, const Surface& source, int sx, int sy)
{
    // Both sizes must be positive here, since a negative one would turn into a huge unsigned
    // count; drawMasked returns early for such sizes.
    std::vector<std::uint8_t> bits(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col)
            bits[static_cast<std::size_t>(r * width + col)] = isBlack(sourcePixel(source, sx + col, sy + r)) ? 1 : 0;
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col)
            if (inside(mask, mx + col, my + r))
                mask.at(mx + col, my + r) = bits[static_cast<std::size_t>(r * width + col)] ? kWhite : kBlack;
}

} // namespace

void drawMasked(Surface& dest, int x, int y, int width, int height, const Surface& source, int sx, int sy)
{
    if (width <= 0 || height <= 0)
        return;
    Surface mask(width, height);
    makeMask(mask, 0, 0, width, height, source, sx, sy);
    // This pass must come first: it blackens the destination wherever the source has colour, so
    // run after the OR it would wipe out the sprite just drawn.
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col)
            if (inside(dest, x + col, y + r))
                dest.at(x + col, y + r) &= mask.at(col, r);
    // Black adds no colour bits, so those pixels keep the destination's colour, as do pixels of
    // the region beyond the source.
    for (int r = 0; r < height; ++r)
        for (int col = 0; col < width; ++col)
            if (inside(dest, x + col, y + r))
                dest.at(x + col, y + r) |= sourcePixel(source, sx + col, sy + r);
}

Surface composeFrame(const Game& game)
{
    const GameState& s = game.state;
    // Starting from white and drawing the background over it clears whatever it leaves uncovered.
    Surface frame(kClientWidth, kClientHeight, kWhite);
    if (const Surface* background = game.frame.background())
        copyOpaque(frame, 0, 0, *background);

    // Slots count from 1, so level 3 visits breads 1, 2 and 3.
    for (int i = 1; i <= s.level; ++i) {
        const auto n = static_cast<std::size_t>(i);
        if (s.breadLive[n] != 1)
            continue;
        // Without an item picture the scratch stays white, which is not black, so a solid 20 by 20
        // square is drawn.
        Surface scratch(73, 73, kWhite);
        if (const Picture* item = s.breadItemPicture[n])
            copyOpaque(scratch, 0, 0, item->image());
        drawMasked(frame, s.breadX[n] + 10, s.breadY[n] - 12, 20, 20, scratch, 0, 0);
        if (const Picture* bread = s.Image1.picture)
            copyOpaque(scratch, 0, 0, bread->image());
        // Drawn after the item, the bread covers the overlap: with the bread at y = 100 the item
        // fills rows 88 to 107 and the bread starts at 100.
        drawMasked(frame, s.breadX[n], s.breadY[n], 28, 19, scratch, 0, 0);
    }

    const auto drawSprite = [&frame](const Sprite& sprite) {
        if (sprite.picture)
            drawMasked(frame, sprite.left, sprite.top, sprite.width, sprite.height, sprite.picture->image(), 0, 0);
    };
    drawSprite(s.cr);
    drawSprite(s.c);
    if (s.netMode == 10)
        drawSprite(s.bigami);
    drawMasked(frame, 0, s.saku.top, s.saku.width, s.saku.height, s.saku.picture->image(), 0, 0);
    return frame;
}

std::string differences(const Surface& expected, const Surface& actual)
{
    char text[160];
    // Sizes are settled first because the loop below reads both surfaces at the same coordinates.
    if (expected.width != actual.width || expected.height != actual.height) {
        std::snprintf(text, sizeof text, "size %dx%d, expected %dx%d", actual.width, actual.height, expected.width,
                      expected.height);
        return text;
    }
    long count = 0;
    int firstX = 0, firstY = 0;
    // The count rises at each mismatch, but only the first, found while it is still 0, stores its
    // position: the topmost row, then the leftmost pixel.
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x)
            if (expected.at(x, y) != actual.at(x, y) && count++ == 0) {
                firstX = x;
                firstY = y;
            }
    if (count == 0)
        return {};
    std::snprintf(text, sizeof text, "%ld pixels differ, first at (%d, %d): %08x, expected %08x", count, firstX,
                  firstY, actual.at(firstX, firstY), expected.at(firstX, firstY));
    return text;
}

} // namespace crumblet::reference
