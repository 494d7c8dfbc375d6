// Whole frames with the real art, pixel for pixel against the literal composition.
#include "case_names.h"
#include "game_fixture.h"
#include "picture_resources.h"
#include "reference_draw.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string>

namespace crumblet {
namespace {

using test::GameFixture;

const Pictures& realArt()
{
    // The art is loaded on the first call and then shared by every test in the process, so loading
    // costs once however many frames are compared. It is const because no test may alter what the
    // next one draws with.
    static const Pictures art = loadPictures();
    return art;
}

// A background in which every pixel tells where it came from.
Surface scenery(int w, int h)
{
    // Red and green repeat every 256 pixels, and blue shifts by 64 per block across and 128 per
    // block down. Pixel (300, 260) gets red 44, green 4 and blue 64 + 128 + 31 = 223, so a piece
    // copied from a neighbouring place shows up as a difference.
    Surface s(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            s.at(x, y) = rgb(x % 256, y % 256, (x / 256 * 64 + y / 256 * 128 + 31) % 256);
    return s;
}

// Tests call createWith first, then f.start, then change the state and call framesMatch. Changes
// made before f.start may be lost to the start itself.
class FramePixels : public ::testing::Test {
protected:
    GameFixture f{realArt()};
    // Bound to a member of f, so f must stay declared above it.
    GameState& state = f.state;

    void createWith(std::optional<Surface> background)
    {
        // The loader moves the surface out of a parameter it holds by reference, so it serves one
        // call, made before FormCreate returns. Without a surface it reports a failed load.
        f.game.FormCreate([&background](const std::string&) {
            return background ? PictureLoad{std::move(background), {}} : PictureLoad{std::nullopt, "cannot open"};
        });
    }

    // One frame, then its picture held against the reference composed from the state it left.
    void frameMatches(const std::string& what)
    {
        f.game.frame.Timer2Timer();
        // Breads count from 1, and only a live value of exactly 1 is gathered here. A null picture
        // goes into the set too, which lets a test ask whether breads without a picture flew.
        for (int i = 1; i <= state.level; ++i)
            if (state.breadLive[static_cast<std::size_t>(i)] == 1)
                itemsSeen.insert(state.breadItemPicture[static_cast<std::size_t>(i)]);
        // Equal pictures give an empty text. The reference is composed after the frame because the
        // frame itself moves breads and wraps the player.
        ASSERT_EQ(reference::differences(reference::composeFrame(f.game), f.game.frame.backBuffer()), "") << what;
    }

    // An ASSERT leaves only the function it stands in, so each call is wrapped to stop at the
    // first wrong frame instead of repeating the failure for all that follow.
    void framesMatch(int frames, const std::string& what)
    {
        for (int n = 1; n <= frames; ++n)
            ASSERT_NO_FATAL_FAILURE(frameMatches(what + ", frame " + std::to_string(n)));
    }

    // The position is the one before the frame: a bread placed at x 210 with speed 10 is drawn at
    // 200. The item's code is not set, only its picture, which is what gets drawn.
    void place(int i, int x, int y, int speed, const Picture* item, int live = 1)
    {
        const auto n = static_cast<std::size_t>(i);
        state.breadX[n] = x;
        state.breadY[n] = y;
        state.breadSpeed[n] = speed;
        state.breadItemPicture[n] = item;
        state.breadLive[n] = live;
    }

    std::array<const Picture*, 10> everyItemPicture() const
    {
        // The last two differ on screen: nili draws nothing, while a null picture draws a white
        // square.
        const Pictures& p = f.game.pictures;
        return {&p.it1, &p.it2, &p.it3, &p.it4, &p.it5, &p.it6, &p.it7, &p.it8, &p.nili, nullptr};
    }

    std::set<const Picture*> itemsSeen;
};

// Ninety frames are enough for a full crossing: a bread re-entering at the slowest speed, 10,
// stands at 628 in frame 4, reaches -22 in frame 69 and comes back in frame 70.
TEST_F(FramePixels, ManyBreadsFlyInCarryTheirItemsAndLeave)
{
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("300");
    // The first flight leaves at the left, comes back from the right with items and crosses again.
    framesMatch(90, "level 300");
    const Pictures& p = f.game.pictures;
    // The net's picture, it1, is left out because breads never carry it. Each count is 0 or 1, so
    // the sum is the number of different pictures seen; the draws are random, hence a minimum of
    // three.
    int itemPictures = 0;
    for (const Picture* item : {&p.it2, &p.it3, &p.it4, &p.it5, &p.it6, &p.it7, &p.it8})
        itemPictures += static_cast<int>(itemsSeen.count(item));
    EXPECT_GE(itemPictures, 3) << "too few item pictures flew to show anything";
    EXPECT_TRUE(itemsSeen.count(nullptr) && itemsSeen.count(&p.nili));
}

TEST_F(FramePixels, BreadsCutAtEveryEdgeWithEveryItemPicture)
{
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("60");
    struct At {
        int x, y;
    };
    // Where the breads stand before the frame; speed 1 and the wobble keep them at their edge.
    const At places[] = {{-5, 100},   {-20, 140},  {-21, 180},  {-27, 200}, {615, 60},  {625, 90},  {631, 120},
                         {300, -8},   {310, 0},    {320, 5},    {330, 11},  {200, 440}, {220, 447}, {240, 452},
                         {-12, -6},   {626, -6},   {-12, 446},  {626, 446}, {-30, 100}, {700, 100}, {300, 600},
                         {300, -400}, {100, 250},  {110, 253},  {400, 12},  {20, 30},   {40, 30},   {60, 30}};
    const auto items = everyItemPicture();
    // The 28 places fill breads 1 to 28, and i modulo 10 picks the item: bread 1 gets it2, bread 9
    // none, bread 10 it1. Each of the ten choices is used at least twice.
    int i = 1;
    for (const At& at : places) {
        place(i, at.x, at.y, 1, items[static_cast<std::size_t>(i) % items.size()]);
        ++i;
    }
    place(i++, 150, 150, 1, &f.game.pictures.it3, 0); // eaten: neither moved nor drawn
    // Neither 0 nor 1: frameMatches does not gather its item, but its pixels must still agree with
    // the reference.
    place(i++, 160, 150, 1, &f.game.pictures.it4, 2);
    // The other breads of level 60 are switched off so that only the placed ones can cover the
    // edges.
    for (; i <= state.level; ++i)
        state.breadLive[static_cast<std::size_t>(i)] = 0;
    framesMatch(6, "breads at the edges");
}

TEST_F(FramePixels, ThickFlightSpreadOverTheWindow)
{
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("2500");
    const auto items = everyItemPicture();
    // The multipliers scatter the breads the same way in every run, with x from -30 to 649 and y
    // from -10 to 264. Bread 1 stands at (409, 219) with speed 11 and it2. The largest product,
    // 2500 * 104729, still fits an int.
    for (int i = 1; i <= state.level; ++i)
        place(i, (i * 7919) % 680 - 30, (i * 104729) % 275 - 10, 10 + i % 10,
              items[static_cast<std::size_t>(i * 31 % 97) % items.size()]);
    framesMatch(5, "2500 breads");
}

struct SpritePlacement {
    const char* name;
    int cLeft, cTop, crLeft, crTop, netLeft, netTop, netMode;
};

// GoogleTest finds this through the argument's namespace, so it must stay beside the struct.
void PrintTo(const SpritePlacement& p, std::ostream* os) { *os << p.name; }

class SpritePixels : public FramePixels, public ::testing::WithParamInterface<SpritePlacement> {};

TEST_P(SpritePixels, PlayerRivalNetAndFenceMatch)
{
    const SpritePlacement& p = GetParam();
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("5");
    framesMatch(4, "breads re-entered"); // the breads now fly in front of the sprites' places
    state.c.left = p.cLeft;
    state.c.top = p.cTop;
    state.c.picture = &f.game.pictures.p2;
    state.cr.left = p.crLeft;
    state.cr.top = p.crTop;
    state.bigami.left = p.netLeft;
    state.bigami.top = p.netTop;
    state.netMode = p.netMode;
    framesMatch(3, p.name);
}

// The player wraps within the frame: at the fixture's width of 638, left -33 becomes 606 and 639
// becomes 0. The net is drawn only in mode 10, so mode 9 must look like mode 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpritePixels,
    ::testing::Values(SpritePlacement{"netOverTheFence", 146, 318, 380, 324, 160, 330, 10},
                      SpritePlacement{"netDeepInTheFence", 146, 318, 380, 324, 300, 400, 10},
                      SpritePlacement{"netPutAway", 146, 318, 380, 324, 160, 330, 0},
                      SpritePlacement{"netModeNotTen", 146, 318, 380, 324, 160, 330, 9},
                      SpritePlacement{"netCutLeftAndTop", 146, 318, 380, 324, -40, -20, 10},
                      SpritePlacement{"netCutRightAndBottom", 146, 318, 380, 324, 590, 430, 10},
                      SpritePlacement{"netOverPlayerAndRival", 150, 318, 170, 324, 140, 300, 10},
                      SpritePlacement{"cutAtLeft", -20, 200, -10, 324, 182, 62, 10},
                      SpritePlacement{"cutAtRight", 620, 318, 615, 330, 182, 62, 0},
                      SpritePlacement{"cutAtTop", 300, -12, 340, -31, 182, 62, 0},
                      SpritePlacement{"cutAtBottom", 300, 440, 340, 450, 182, 62, 0},
                      SpritePlacement{"wrappedFromTheLeft", -33, 318, 380, 324, 182, 62, 0},
                      SpritePlacement{"wrappedFromTheRight", 639, 318, 380, 324, 182, 62, 0},
                      SpritePlacement{"farOutside", -5000, 9000, 8000, -7000, 4000, 4000, 10}),
    test::PrintedName());

struct BackgroundCase {
    const char* name;
    int width, height; // 0: no background loaded
};

void PrintTo(const BackgroundCase& p, std::ostream* os) { *os << p.name; }

class BackgroundPixels : public FramePixels, public ::testing::WithParamInterface<BackgroundCase> {};

// Breads and sprites move over the background; whatever it leaves uncovered must come out white
// every frame, with no trails of earlier frames.
TEST_P(BackgroundPixels, UncoveredPartsAreWhiteEveryFrame)
{
    const BackgroundCase& p = GetParam();
    createWith(p.width > 0 ? std::optional<Surface>(scenery(p.width, p.height)) : std::nullopt);
    f.start("80");
    for (int i = 1; i <= state.level; ++i)
        place(i, (i * 97) % 660 - 20, (i * 37) % 260, 10 + i % 10, nullptr);
    state.netMode = 10;
    // The player goes from 146 to 350, short of the wrap, and the net's top from 62 to 170. Each
    // step bares places covered a frame earlier, where a trail would show.
    for (int n = 0; n < 12; ++n) {
        state.c.left += 17;
        state.bigami.top += 9;
        ASSERT_NO_FATAL_FAILURE(frameMatches(std::string(p.name) + ", frame " + std::to_string(n)));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BackgroundPixels,
                         ::testing::Values(BackgroundCase{"missing", 0, 0},
                                           BackgroundCase{"windowSized", kClientWidth, kClientHeight},
                                           BackgroundCase{"smaller", 400, 300}, BackgroundCase{"narrower", 300, 453},
                                           BackgroundCase{"shorter", 632, 200}, BackgroundCase{"onePixel", 1, 1},
                                           BackgroundCase{"larger", 700, 500}, BackgroundCase{"widerOnly", 800, 120},
                                           BackgroundCase{"tallerOnly", 100, 900}),
                         test::PrintedName());

TEST_F(FramePixels, CorrectedStartLevelDrawsTheOtherBread)
{
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("3000");
    // Without this check the frames could match while still drawing the ordinary bread.
    ASSERT_EQ(state.Image1.picture, &f.game.pictures.pan2);
    framesMatch(20, "corrected start level");
}

// The frame keeps what it drew last and redraws only where stamps changed; a new background or a
// resize changes what lies under every stamp, so the next frame is drawn whole.
TEST_F(FramePixels, ANewBackgroundOrAResizeRedrawsTheWholeFrame)
{
    createWith(scenery(kClientWidth, kClientHeight));
    f.start("3");
    framesMatch(3, "first background");
    const std::vector<Rect> whole{Rect{0, 0, kClientWidth, kClientHeight}};
    Surface other = scenery(kClientWidth, kClientHeight);
    // Flipping all colour bits makes every pixel differ from the first background, so any part not
    // redrawn is caught.
    for (Pixel& p : other.pixels)
        p ^= 0x00ffffffu;
    f.game.frame.setBackground(other);
    frameMatches("other background");
    // Matching pixels alone would not prove a full redraw, so the rectangles reported to the
    // window are checked as well, before a later frame replaces them.
    EXPECT_EQ(f.window.changed, whole);
    framesMatch(2, "other background, later");
    f.game.frame.setBackground(std::nullopt);
    frameMatches("no background");
    EXPECT_EQ(f.window.changed, whole);
    framesMatch(2, "no background, later");
    f.game.frame.FormResize();
    frameMatches("after a resize");
    EXPECT_EQ(f.window.changed, whole);
}

// The two breads are told apart by colour here, whatever the art shows.
TEST(FrameBreadPicture, ChangedInTheStateIsDrawnFromTheNextFrame)
{
    GameFixture g;
    ASSERT_NE(g.pictures.bread.image(), g.pictures.pan2.image());
    g.create();
    g.start("40");
    // Going back to the first bread also catches a picture kept from before the change.
    for (const Picture* bread : {&g.pictures.bread, &g.pictures.pan2, &g.pictures.bread}) {
        g.state.Image1.picture = bread;
        for (int n = 0; n < 8; ++n) {
            g.game.frame.Timer2Timer();
            ASSERT_EQ(reference::differences(reference::composeFrame(g.game), g.game.frame.backBuffer()), "")
                << (bread == &g.pictures.bread ? "own bread" : "other bread") << ", frame " << n;
        }
    }
}

} // namespace
} // namespace crumblet
