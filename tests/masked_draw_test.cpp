// The fast masked draw against the literal mask-AND-then-OR construction.
#include "case_names.h"
#include "picture.h"
#include "reference_draw.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace crumblet {
namespace {

// Darkest grey that must still be drawn. It is close to kBlack but not equal to it, so a draw that
// tests for transparency with a threshold instead of exact equality fails on it.
constexpr Pixel kNearBlack = rgb(8, 8, 8);
// One step of blue away from pure black, so even a single set bit must count as opaque.
constexpr Pixel kBlue1 = rgb(0, 0, 1);

// Every pixel its own colour, so a stray or missing write shows.
Surface patterned(int w, int h)
{
    // Red never falls below 30 nor green below 40, so no background pixel can be mistaken for
    // black or for the sprite's two darkest colours. Pixel (2, 3), for instance, is rgb(40, 61,
    // 77).
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = rgb(30 + x * 5 % 220, 40 + y * 7 % 210, (x * 13 + y * 17) % 256);
    return s;
}

// A 6 x 5 sprite with transparent holes, the two darkest opaque colours and an all-black last row.
Surface sprite()
{
    // K marks the holes. The three bright colours differ in their strongest channel, so a sprite
    // pixel that lands in the wrong place or loses a channel shows up.
    const Pixel K = kBlack, A = rgb(200, 40, 40), B = rgb(40, 200, 40), C = rgb(40, 40, 200);
    const Pixel rows[5][6] = {
        {K, A, A, A, A, kNearBlack},
        {A, K, B, B, kBlue1, A},
        {A, A, K, K, A, A},
        {C, C, C, C, C, K},
        {K, K, K, K, K, K},
    };
    Surface s(6, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x)
            s.at(x, y) = rows[y][x];
    return s;
}

using Draw = std::function<void(Surface&, int, int, int, int, const Surface&, int, int)>;

// Gives DrawMasked the signature of reference::drawMasked by wrapping the surface in a Picture, so
// both fit the Draw type and can run through the same checks.
void fastDraw(Surface& d, int x, int y, int w, int h, const Surface& s, int sx, int sy)
{
    DrawMasked(d, x, y, w, h, Picture(s), sx, sy);
}

// The rule itself, held against both draws: near-black shows, pure black and the region beyond the
// source leave the destination alone.
TEST(MaskedDrawRule, NearBlackIsDrawnPureBlackAndBeyondTheSourceAreNot)
{
    // Checking the reference here as well matters because the later tests only compare the two
    // draws: a mistake common to both would pass there unnoticed.
    for (const auto& [name, draw] : {std::pair<const char*, Draw>{"fast", fastDraw},
                                     std::pair<const char*, Draw>{"reference", reference::drawMasked}}) {
        SCOPED_TRACE(name);
        const Surface before = patterned(12, 10);
        Surface d = before;
        // The region covers x 2 to 9 and y 3 to 9, while the sprite reaches only x 7 and y 7.
        // Sprite pixel (c, r) lands at (2 + c, 3 + r), which is how the expectations below spell
        // their coordinates.
        draw(d, 2, 3, 8, 7, sprite(), 0, 0); // two columns and two rows beyond the sprite
        EXPECT_EQ(d.at(2 + 5, 3 + 0), kNearBlack);
        EXPECT_EQ(d.at(2 + 4, 3 + 1), kBlue1);
        EXPECT_EQ(d.at(2 + 1, 3 + 0), rgb(200, 40, 40));
        EXPECT_EQ(d.at(2 + 0, 3 + 0), before.at(2, 3));
        EXPECT_EQ(d.at(2 + 2, 3 + 2), before.at(4, 5));
        // Sprite row 4 is all black and falls on y 7. The loop runs on to x 9, so it also takes in
        // the two columns beyond the sprite.
        for (int x = 2; x < 10; ++x)
            EXPECT_EQ(d.at(x, 3 + 4), before.at(x, 7)) << "black row, x " << x;
        for (int y = 3; y < 10; ++y)
            EXPECT_EQ(d.at(8, y), before.at(8, y)) << "beyond the source, y " << y;
        EXPECT_EQ(d.at(2, 9), before.at(2, 9)) << "below the source";
    }
}

// One call's arguments: x and y place the region on the destination, w and h give its size, and sx
// and sy name the source pixel that belongs at its top-left corner. Any of them may be negative or
// reach outside its surface.
struct Placement {
    const char* name;
    int x, y, w, h, sx, sy;
};

// Found by GoogleTest through argument-dependent lookup, so it has to stay in the same namespace
// as Placement.
void PrintTo(const Placement& p, std::ostream* os) { *os << p.name; }

class MaskedDrawPlacement : public ::testing::TestWithParam<Placement> {};

// Compares whole surfaces, so writes outside the region are caught too. With cutLeft, x is -2, so
// sprite columns 0 and 1 are lost and columns 2 to 5 land on x 0 to 3.
TEST_P(MaskedDrawPlacement, MatchesTheReference)
{
    const Placement& p = GetParam();
    const Surface source = sprite();
    Surface fast = patterned(12, 10);
    // Copied before either draw, so both start from identical pixels.
    Surface expected = fast;
    DrawMasked(fast, p.x, p.y, p.w, p.h, Picture(source), p.sx, p.sy);
    reference::drawMasked(expected, p.x, p.y, p.w, p.h, source, p.sx, p.sy);
    EXPECT_EQ(reference::differences(expected, fast), "");
}

// The destination is 12 x 10, the sprite 6 x 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, MaskedDrawPlacement,
    ::testing::Values(Placement{"inside", 3, 2, 6, 5, 0, 0}, Placement{"cutLeft", -2, 2, 6, 5, 0, 0},
                      Placement{"cutRight", 9, 2, 6, 5, 0, 0}, Placement{"cutTop", 3, -3, 6, 5, 0, 0},
                      Placement{"cutBottom", 3, 7, 6, 5, 0, 0}, Placement{"cutTopLeft", -4, -2, 6, 5, 0, 0},
                      Placement{"cutTopRight", 10, -1, 6, 5, 0, 0}, Placement{"cutBottomLeft", -1, 8, 6, 5, 0, 0},
                      Placement{"cutBottomRight", 7, 6, 6, 5, 0, 0}, Placement{"onlyTheLastColumn", -5, 0, 6, 5, 0, 0},
                      Placement{"outsideLeft", -6, 2, 6, 5, 0, 0}, Placement{"outsideRight", 12, 2, 6, 5, 0, 0},
                      Placement{"outsideTop", 3, -5, 6, 5, 0, 0}, Placement{"outsideBottom", 3, 10, 6, 5, 0, 0},
                      Placement{"farAway", -4000, 9000, 6, 5, 0, 0},
                      Placement{"regionNarrowerThanSource", 1, 1, 4, 3, 0, 0},
                      Placement{"regionPastSource", 2, 2, 9, 8, 0, 0},
                      Placement{"fenceLike", 0, 7, 13, 7, 0, 0}, Placement{"fenceLikeCutLeft", -1, 6, 14, 9, 0, 0},
                      Placement{"regionCoversEverything", -3, -3, 20, 20, 0, 0},
                      Placement{"sourceOffset", 2, 2, 4, 3, 1, 1}, Placement{"sourceOffsetPastSource", 2, 2, 6, 5, 3, 2},
                      Placement{"sourceOffsetCut", -1, -1, 5, 4, 2, 1},
                      Placement{"negativeSourceOffset", 4, 4, 6, 5, -2, -1},
                      Placement{"sourceOffsetOutsideSource", 1, 1, 3, 3, 6, 0},
                      Placement{"emptyWidth", 2, 2, 0, 5, 0, 0}, Placement{"negativeHeight", 2, 2, 6, -3, 0, 0}),
    test::PrintedName());

// Random pictures with holes and near-black pixels, drawn a few times over one destination at random
// places, regions and source offsets: the whole destination must match the reference every time.
TEST(MaskedDraw, MatchesTheReferenceOnRandomPicturesAndPlaces)
{
    // The fixed seed repeats the same cases on every run of a build, so a reported round can be
    // reproduced.
    std::mt19937 gen(7091);
    // Both ends are inclusive, and lo must not exceed hi.
    const auto pick = [&gen](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(gen); };
    for (int round = 0; round < 1500; ++round) {
        Surface fast = patterned(pick(1, 48), pick(1, 40));
        Surface expected = fast;
        // The destination is not reset between draws, so later pictures also land on earlier ones.
        // The assertion ends the test at the first difference, since the surfaces would no longer
        // match before the next draw.
        for (int draw = 0; draw < 3; ++draw) {
            Surface image(pick(1, 36), pick(1, 30));
            // The share of transparent pixels in tenths, from none to six.
            const int holes = pick(0, 6);
            for (Pixel& px : image.pixels) {
                const int kind = pick(0, 9);
                // With holes at 3, kinds 0 to 2 give black, 3 to 8 a random colour and 9 one of
                // two near-blacks. Kind 9 can never be a hole because holes stops at 6.
                px = kind < holes ? kBlack : kind == 9 ? rgb(0, pick(0, 1), 1) : rgb(pick(0, 255), pick(0, 255), pick(0, 255));
            }
            // Starts at -1 so that negative and empty regions occur, and goes 10 past the picture
            // so that regions larger than the source do.
            const int w = pick(-1, image.width + 10);
            const int h = pick(-1, image.height + 10);
            // Ranges from a region wholly off the left edge to one wholly off the right. With w at
            // 10 the smallest x is -13, which covers -13 to -4.
            const int x = pick(-w - 3, fast.width + 3);
            const int y = pick(-h - 3, fast.height + 3);
            // Goes from before the first source column to past the last, as image.width is already
            // the first column outside.
            const int sx = pick(-3, image.width + 1);
            const int sy = pick(-3, image.height + 1);
            DrawMasked(fast, x, y, w, h, Picture(image), sx, sy);
            reference::drawMasked(expected, x, y, w, h, image, sx, sy);
            ASSERT_EQ(reference::differences(expected, fast), "")
                << "round " << round << ", draw " << draw << ": " << image.width << "x" << image.height << " region "
                << w << "x" << h << " at (" << x << ", " << y << ") from (" << sx << ", " << sy << ") onto "
                << fast.width << "x" << fast.height;
        }
    }
}

} // namespace
} // namespace crumblet
