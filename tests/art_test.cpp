// The drawn pictures: sizes, where the transparent black lies, and the colours the game relies on.
#include "picture_resources.h"

#include <QFile>
#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace crumblet::test {
namespace {

// The mask drops the alpha byte, so opaque black 0xff000000 and fully clear 0x00000000 both count.
// A near-black such as 0x080808 does not.
bool isBlack(QRgb c) { return (c & 0xffffffu) == 0; }

// One common format for all the pictures, so that whole images and single pixels compare equal
// whatever format the resource was stored in.
QImage picture(const char* name)
{
    return resourceImage(QString::fromLatin1(name)).convertToFormat(QImage::Format_RGB32);
}

// Channel averages on the 0 to 255 scale, kept as fractions.
struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages only the pixels that are not black, so the clear area around a drawing does not darken
// the result: (200, 100, 0) and (100, 200, 0) beside any number of black pixels give (150, 150,
// 0).
Mean meanOfOpaque(const QImage& image)
{
    Mean m;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (isBlack(c))
                continue;
            m.r += qRed(c);
            m.g += qGreen(c);
            m.b += qBlue(c);
            ++count;
        }
    }
    // An all-black picture has nothing to divide by and keeps the mean at zero.
    if (count > 0) {
        m.r /= count;
        m.g /= count;
        m.b /= count;
    }
    return m;
}

struct SizeCase {
    const char* name;
    int width, height;
};

// A picture that cannot be loaded ends the test at once, while a wrong size is reported and the
// remaining pictures are still checked.
TEST(ArtTest, EveryPictureHasItsBitmapSize)
{
    const std::vector<SizeCase> cases{
        {"p1", 32, 32},   {"p2", 32, 32},    {"p3", 32, 32},    {"p4", 32, 32},   {"p1r", 32, 32},
        {"p2r", 32, 32},  {"p3r", 32, 32},   {"bread", 28, 20}, {"pan2", 28, 20}, {"it1", 20, 20},
        {"it2", 20, 20},  {"it3", 20, 20},   {"it4", 20, 20},   {"it5", 20, 20},  {"it6", 20, 20},
        {"it7", 20, 20},  {"it8", 20, 20},   {"status_it6", 20, 20}, {"nili", 58, 50},
        {"bigami", 79, 48}, {"saku", 640, 99}, {"logo", 247, 66},
    };
    for (const SizeCase& c : cases) {
        const QImage image = resourceImage(QString::fromLatin1(c.name));
        ASSERT_FALSE(image.isNull()) << c.name;
        EXPECT_EQ(image.width(), c.width) << c.name;
        EXPECT_EQ(image.height(), c.height) << c.name;
    }
}

struct MeanCase {
    const char* name;
    Mean target;
};

// Each channel may be off by 20 either way: the red of p1, aimed at 225, passes from 205 to 245.
// That leaves room for shading to be redrawn, but not for another hue.
TEST(ArtTest, AverageColoursMatchTheirDescriptions)
{
    const std::vector<MeanCase> cases{
        {"p1", {225, 230, 76}},
        {"p1r", {232, 77, 117}},
        {"bread", {221, 138, 82}},
        {"saku", {105, 103, 93}},
    };
    for (const MeanCase& c : cases) {
        const Mean m = meanOfOpaque(picture(c.name));
        EXPECT_NEAR(m.r, c.target.r, 20) << c.name;
        EXPECT_NEAR(m.g, c.target.g, 20) << c.name;
        EXPECT_NEAR(m.b, c.target.b, 20) << c.name;
    }
}

// ---- faces -----------------------------------------------------------------------------------------

struct FaceCase {
    const char* name;
    // The mouth opens to the left, so insideFace mirrors the column before testing it.
    bool turnedLeft;
};

// Inside the ball, away from its rim and from where an open mouth may be cut.
bool insideFace(int x, int y, bool turnedLeft)
{
    // Distances run from the middle of the 32 by 32 picture to the pixel's centre. Column 31 lies
    // at 15.5; for a face turned left, column 0 becomes 31 first and gives the same 15.5.
    const double fx = (turnedLeft ? 31 - x : x) + 0.5 - 16.0;
    const double fy = y + 0.5 - 16.0;
    // The radius is 1.5 less than the picture's half width of 16, which leaves the uneven pixels
    // of the rim out.
    const bool inBall = fx * fx + fy * fy <= 14.5 * 14.5;
    // A wedge widening to the right, roomier than the mouth itself. At column 29 fx is 13.5, so
    // the half height is 8.25 and rows 8 to 24 are left out: 17 rows, where the open mouth test
    // accepts at most 14.
    const bool inMouthSector = fx > -1.0 && std::abs(fy - 0.5) < (fx + 1.0) * 0.5 + 1.0;
    return inBall && !inMouthSector;
}

// A black pixel inside the ball would count as transparent and let the background through. The
// wedge is skipped for closed mouths too; their row 16 is covered by the open mouth test below,
// which wants it solid in p1 and p1r.
TEST(ArtTest, FacesHaveNoTransparentHolesInsideTheBall)
{
    const std::vector<FaceCase> cases{
        {"p1", false}, {"p2", false}, {"p3", true}, {"p4", false}, {"p1r", false}, {"p2r", false}, {"p3r", true},
    };
    for (const FaceCase& c : cases) {
        const QImage image = picture(c.name);
        for (int y = 0; y < 32; ++y) {
            for (int x = 0; x < 32; ++x) {
                if (insideFace(x, y, c.turnedLeft)) {
                    EXPECT_FALSE(isBlack(image.pixel(x, y))) << c.name << " at " << x << "," << y;
                }
            }
        }
        // The corners are outside the ball.
        for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}})
            EXPECT_TRUE(isBlack(image.pixel(x, y))) << c.name << " corner " << x << "," << y;
    }
}

// The cut is measured by comparing each open face with the closed one of the same colour. Only
// pixels solid in the closed face and black in the open one count, so the clear area beyond the
// ball's rim is not taken for mouth.
TEST(ArtTest, OpenMouthIsATransparentWedgeAboutTwelveRowsTallAtTheRim)
{
    for (const auto& [closedName, openName] : {std::pair{"p1", "p2"}, {"p1r", "p2r"}}) {
        const QImage closed = picture(closedName);
        const QImage open = picture(openName);
        int cut = 0;
        // Column 29 is close to the right rim, where the wedge is tallest; 9 to 14 rows pass.
        for (int y = 0; y < 32; ++y)
            if (!isBlack(closed.pixel(29, y)) && isBlack(open.pixel(29, y)))
                ++cut;
        EXPECT_GE(cut, 9) << openName;
        EXPECT_LE(cut, 14) << openName;
        // The wedge runs from the centre: the row just below mid-height is open from near the centre on.
        for (int x = 19; x < 32; ++x)
            EXPECT_TRUE(isBlack(open.pixel(x, 16))) << openName << " at " << x;
        // The closed face is solid along the whole of row 16, so the black found there in the open
        // face can come only from the mouth.
        for (int x = 0; x < 32; ++x)
            EXPECT_FALSE(isBlack(closed.pixel(x, 16))) << closedName << " at " << x;
    }
}

// The line is judged against its neighbours rather than a fixed colour, because the face around it
// may be shaded. Row 16 must be darker than two thirds of both row 15 and row 17, which also keeps
// the mouth to a single row.
TEST(ArtTest, ClosedMouthIsOneDarkRowFromRightOfCentreToTheEdge)
{
    struct Case {
        const char* name;
        bool crimson;
    };
    for (const Case c : {Case{"p1", false}, Case{"p1r", true}}) {
        const QImage image = picture(c.name);
        for (int x = 18; x < 31; ++x) {
            const QRgb line = image.pixel(x, 16);
            const QRgb above = image.pixel(x, 15);
            const QRgb below = image.pixel(x, 17);
            // The sums stand for brightness: over a pixel of (225, 230, 76), which adds up to 531,
            // the line must stay below 354.
            EXPECT_LT(qRed(line) + qGreen(line) + qBlue(line), (qRed(above) + qGreen(above) + qBlue(above)) * 2 / 3)
                << c.name << " at " << x;
            EXPECT_LT(qRed(line) + qGreen(line) + qBlue(line), (qRed(below) + qGreen(below) + qBlue(below)) * 2 / 3)
                << c.name << " at " << x;
            // Dark, but not pure black, or the mouth would turn transparent.
            EXPECT_FALSE(isBlack(line)) << c.name << " at " << x;
            // The dark line keeps the hue of its face: clearly red on the crimson one, and on the
            // other far more green than blue.
            if (c.crimson) {
                EXPECT_GT(qRed(line), 2 * qGreen(line)) << c.name << " at " << x;
            } else {
                EXPECT_GT(qGreen(line), 2 * qBlue(line)) << c.name << " at " << x; // olive, not grey
            }
        }
        // Left of the centre there is no mouth.
        const QRgb cheek = image.pixel(8, 16);
        // More than 300 in all means over 100 a channel on average, too bright for a mouth line
        // reaching this far left.
        EXPECT_GT(qRed(cheek) + qGreen(cheek) + qBlue(cheek), 300) << c.name;
    }
}

// The eye is drawn in 0x080808 because pure black would be a hole in the face. One matching pixel
// is enough for the eye and one for the glint.
TEST(ArtTest, EyeIsNearBlackWithAGreyGlintInTheUpperRightQuarter)
{
    for (const char* name : {"p1", "p2", "p1r"}) {
        const QImage image = picture(name);
        bool eye = false;
        bool glint = false;
        for (int y = 0; y < 16; ++y) {
            for (int x = 16; x < 32; ++x) {
                const QRgb c = image.pixel(x, y);
                eye = eye || (c & 0xffffffu) == 0x080808u;
                // Equal channels make a grey; the lower bound of 120 keeps the eye's own 0x080808,
                // also a grey, from passing as the glint.
                glint = glint || (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) >= 120 && qRed(c) <= 230);
            }
        }
        EXPECT_TRUE(eye) << name;
        EXPECT_TRUE(glint) << name;
        // Only one eye, on the side the face is turned to.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 16; ++x)
                EXPECT_NE(image.pixel(x, y) & 0xffffffu, 0x080808u) << name << " at " << x << "," << y;
    }
}

// With an exact mirror, what the other tests find in p1 and p1r holds for p3 and p3r with left and
// right swapped. The last check makes sure that the two colours are not one picture stored twice.
TEST(ArtTest, TurnedLeftIsTheExactMirrorOfTurnedRight)
{
    EXPECT_EQ(picture("p3"), picture("p1").mirrored(true, false));
    EXPECT_EQ(picture("p3r"), picture("p1r").mirrored(true, false));
    EXPECT_NE(picture("p1"), picture("p1r"));
}

TEST(ArtTest, FlatFaceHasNoShading)
{
    const QImage image = picture("p4");
    // The same colour at the centre, near the rim and low on the ball.
    EXPECT_EQ(image.pixel(10, 16), image.pixel(3, 16));
    // Row 27 is low on the ball, where shading from above would show as a darker colour.
    EXPECT_EQ(image.pixel(10, 16), image.pixel(14, 27));
    // The other open-mouthed face differs at the same spot, so p4 is not simply a copy of p2.
    EXPECT_NE(image.pixel(10, 16), picture("p2").pixel(10, 16));
    EXPECT_TRUE(isBlack(image.pixel(30, 16))); // its mouth is open
}

// ---- bread and items --------------------------------------------------------------------------------

TEST(ArtTest, BreadStandsOnABlackBottomRowOnly)
{
    // Row 19 must be clear while each of rows 0 to 18 holds something, so the drawing is exactly
    // 19 rows high in a picture of 20.
    const QImage bread = picture("bread");
    for (int x = 0; x < bread.width(); ++x)
        EXPECT_TRUE(isBlack(bread.pixel(x, 19))) << "bottom row at " << x;
    for (int y = 0; y < 19; ++y) {
        bool opaque = false;
        for (int x = 0; x < bread.width(); ++x)
            opaque = opaque || !isBlack(bread.pixel(x, y));
        EXPECT_TRUE(opaque) << "row " << y;
    }
    // A loaf, not a box: the corners are clear and the middle is solid.
    for (int y = 3; y < 16; ++y)
        for (int x = 4; x < 24; ++x)
            EXPECT_FALSE(isBlack(bread.pixel(x, y))) << x << "," << y;
    EXPECT_TRUE(isBlack(bread.pixel(0, 0)));
    EXPECT_TRUE(isBlack(bread.pixel(27, 0)));
    EXPECT_TRUE(isBlack(bread.pixel(0, 18)));
}

// Every stroke pixel must have more red than green and more green than blue, which is what makes
// it brown; a grey or black outline pixel would fail or vanish.
TEST(ArtTest, HandwrittenPanIsThinBrownStrokesOnBlack)
{
    const QImage pan = picture("pan2");
    int strokes = 0;
    for (int y = 0; y < pan.height(); ++y) {
        for (int x = 0; x < pan.width(); ++x) {
            const QRgb c = pan.pixel(x, y);
            if (isBlack(c))
                continue;
            ++strokes;
            EXPECT_GT(qRed(c), qGreen(c)) << x << "," << y;
            EXPECT_GT(qGreen(c), qBlue(c)) << x << "," << y;
        }
    }
    // Thin: strokes cover a small part of the picture, yet both characters are there.
    EXPECT_GT(strokes, 30);
    // A fifth of the 560 pixels is 112, so 31 to 111 stroke pixels pass.
    EXPECT_LT(strokes, 28 * 20 / 5);
    // Split at column 16, so that one heavy character cannot make up for a missing one: each side
    // needs at least 13 pixels of its own.
    int left = 0, right = 0;
    for (int y = 0; y < pan.height(); ++y)
        for (int x = 0; x < pan.width(); ++x)
            if (!isBlack(pan.pixel(x, y)))
                ++(x < 16 ? left : right);
    EXPECT_GT(left, 12);
    EXPECT_GT(right, 12);
}

// Black counts as transparent, so this picture shows nothing at all. ASSERT stops at the first
// stray pixel instead of reporting up to 58 * 50 = 2900 of them.
TEST(ArtTest, EmptyItemPictureIsAllBlack)
{
    const QImage nili = picture("nili");
    for (int y = 0; y < nili.height(); ++y)
        for (int x = 0; x < nili.width(); ++x)
            ASSERT_TRUE(isBlack(nili.pixel(x, y))) << x << "," << y;
}

// Green has to lead both other channels by more than 50. The face's yellow, about (225, 230, 76),
// leads red by only 5 and so is not counted as green.
bool isGreen(QRgb c) { return qGreen(c) > qRed(c) + 50 && qGreen(c) > qBlue(c) + 50; }
// Red and green both bright, with blue more than 80 below green: (225, 230, 76) passes, while a
// light grey fails on its blue.
bool isYellow(QRgb c) { return qRed(c) > 150 && qGreen(c) > 150 && qBlue(c) < qGreen(c) - 80; }

// The plus must lie wholly in the lower right quarter, columns and rows 10 to 19: a single green
// pixel elsewhere fails.
TEST(ArtTest, PowerUpTwoPicturesShowAYellowFaceWithAGreenPlusAtTheLowerRight)
{
    for (const char* name : {"it6", "status_it6"}) {
        const QImage image = picture(name);
        int greenLowerRight = 0, greenElsewhere = 0, yellow = 0;
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                const QRgb c = image.pixel(x, y);
                if (isGreen(c))
                    ++(x >= 10 && y >= 10 ? greenLowerRight : greenElsewhere);
                if (isYellow(c))
                    ++yellow;
            }
        }
        EXPECT_GT(greenLowerRight, 12) << name;
        EXPECT_EQ(greenElsewhere, 0) << name;
        EXPECT_GT(yellow, 60) << name;
    }
    // The status window's drawing fills its whole square: it reaches every edge.
    const QImage large = picture("status_it6");
    // `index` is a column when `column` is true and a row otherwise; one pixel that is not black
    // is enough.
    const auto edgeHasInk = [&large](bool column, int index) {
        for (int k = 0; k < 20; ++k)
            if (!isBlack(column ? large.pixel(index, k) : large.pixel(k, index)))
                return true;
        return false;
    };
    for (const auto& [column, index] : {std::pair{true, 0}, {true, 19}, {false, 0}, {false, 19}})
        EXPECT_TRUE(edgeHasInk(column, index)) << (column ? "column " : "row ") << index;
}

// Rows 3 to 11 must be at least 16 of 20 pixels wide and rows 15 to 19 empty. The rows between and
// above are not checked, which leaves the outline free to taper there.
TEST(ArtTest, StoneFillsOnlyTheUpperTwoThirds)
{
    const QImage stone = picture("it2");
    for (int y = 0; y < 20; ++y) {
        int opaque = 0;
        for (int x = 0; x < 20; ++x)
            opaque += isBlack(stone.pixel(x, y)) ? 0 : 1;
        if (y >= 3 && y <= 11) {
            EXPECT_GE(opaque, 16) << "row " << y;
        }
        if (y >= 15) {
            EXPECT_EQ(opaque, 0) << "row " << y;
        }
    }
}

// ---- the net and the fence -------------------------------------------------------------------------

TEST(ArtTest, NetIsAGreyMeshEndingInAFullHeightNavyBar)
{
    // The bar is the last 12 columns, 67 to 78, over all 48 rows. A blue of at least 98 also rules
    // out black, so the bar has no gaps.
    const QImage net = picture("bigami");
    for (int y = 0; y < 48; ++y) {
        for (int x = 67; x < 79; ++x) {
            const QRgb c = net.pixel(x, y);
            EXPECT_LE(qRed(c), 40) << x << "," << y;
            EXPECT_LE(qGreen(c), 40) << x << "," << y;
            EXPECT_NEAR(qBlue(c), 128, 30) << x << "," << y;
        }
    }
    int holes = 0, mesh = 0;
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 67; ++x) {
            const QRgb c = net.pixel(x, y);
            if (isBlack(c)) {
                ++holes;
                continue;
            }
            ++mesh;
            // Comparing red with blue is enough to tell the grey mesh from the navy bar, where
            // blue is far ahead.
            EXPECT_LE(std::abs(qRed(c) - qBlue(c)), 20) << "not grey at " << x << "," << y;
        }
    }
    EXPECT_GT(holes, mesh) << "a mesh is mostly holes";
    // Of the 67 * 48 = 3216 pixels left of the bar, 401 to 1607 may be mesh: enough to be seen,
    // yet fewer than the holes.
    EXPECT_GT(mesh, 400);
    // Half an ellipse: the far corners are clear, the tip at the left is on the middle rows.
    EXPECT_TRUE(isBlack(net.pixel(0, 0)));
    EXPECT_TRUE(isBlack(net.pixel(0, 47)));
    // Fails only if both of the first two columns are clear on this row, so the tip may start in
    // either.
    EXPECT_FALSE(isBlack(net.pixel(0, 23)) && isBlack(net.pixel(1, 23)));
}

// The rail fills rows 0 to 28 without a gap. Below it the check works both ways: a post must be
// solid, and everything between posts must be clear.
TEST(ArtTest, FenceRailIsSolidAndOnlyThePostsHangBelowIt)
{
    const QImage fence = picture("saku");
    // The left column of each post; a post is 15 wide. The last one would run to column 642, so
    // the picture's edge cuts it to 628 to 639, 12 columns.
    const std::vector<int> postLefts{72, 186, 301, 415, 522, 628};
    const auto inPost = [&postLefts](int x) {
        for (const int left : postLefts)
            if (x >= left && x < left + 15)
                return true;
        return false;
    };
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_FALSE(isBlack(fence.pixel(x, y))) << "rail at " << x << "," << y;
    for (int y = 29; y < 99; ++y)
        for (int x = 0; x < 640; ++x)
            ASSERT_EQ(isBlack(fence.pixel(x, y)), !inPost(x)) << x << "," << y;
}

// ---- the background ---------------------------------------------------------------------------------

std::uint32_t littleEndian(const QByteArray& data, qsizetype at, int bytes)
{
    // Starts at the highest byte and shifts down to the lowest: 78 02 00 00 in hexadecimal gives
    // 0x278, or 632. The caller must have checked that the bytes are there, and no more than four
    // fit the result.
    std::uint32_t v = 0;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise be widened
    // with ones and spoil the higher bits.
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(data[at + i]);
    return v;
}

// The header is read byte by byte, since an image loaded through Qt no longer tells how the file
// was stored.
TEST(ArtTest, BackgroundIsAnUncompressed24BitBitmapWithoutPureBlack)
{
    const QString path = QStringLiteral(CRUMBLET_ASSETS_DIR "/bimg.bmp");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    const QByteArray data = file.readAll();
    // The file header and the smallest common info header take 14 + 40 bytes; a shorter file would
    // make the reads below run past its end.
    ASSERT_GE(data.size(), 54);
    EXPECT_EQ(data.left(2), QByteArray("BM"));
    EXPECT_EQ(littleEndian(data, 18, 4), 632u);
    EXPECT_EQ(littleEndian(data, 22, 4), 453u);
    EXPECT_EQ(littleEndian(data, 28, 2), 24u);
    EXPECT_EQ(littleEndian(data, 30, 4), 0u); // BI_RGB
    // The size must be the pixel data's offset plus the pixels, with nothing after them. A row
    // takes 632 * 3 = 1896 bytes, already a multiple of four, so bitmap rows need no padding here
    // and the pixels come to 858888 bytes.
    EXPECT_EQ(static_cast<std::uint32_t>(data.size()), littleEndian(data, 10, 4) + 632u * 3u * 453u);

    const QImage image(path);
    ASSERT_EQ(image.size(), QSize(632, 453));
    // Black stands for transparent in the drawn pictures, so the background may not contain any.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_FALSE(isBlack(image.pixel(x, y))) << x << "," << y;
}

// ---- the desktop icon ------------------------------------------------------------------------------

QImage icon(int size)
{
    // A single arg() fills both places of %1, giving 32x32 for 32. The alpha channel is kept here,
    // unlike in picture(), because the soft edge is what the icon tests look at.
    return QImage(QStringLiteral(CRUMBLET_ASSETS_DIR "/icons/hicolor/%1x%1/apps/org.crumblet.Crumblet.png").arg(size))
        .convertToFormat(QImage::Format_ARGB32);
}

// Ties the icon to the game's picture: a change to one without the other fails here.
TEST(ArtTest, IconAtThirtyTwoPixelsIsThePlayerPictureWithItsSoftEdge)
{
    const QImage soft = icon(32);
    const QImage p1 = picture("p1");
    ASSERT_EQ(soft.size(), p1.size());
    int translucent = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const QRgb c = soft.pixel(x, y);
            const int alpha = qAlpha(c);
            // Counts the partly covered pixels; a hard-edged icon would match the picture too, but
            // leaves this at zero.
            translucent += alpha > 0 && alpha < 255 ? 1 : 0;
            // The game's picture is this drawing with every half-covered pixel decided.
            if (alpha < 128) {
                EXPECT_TRUE(isBlack(p1.pixel(x, y))) << x << "," << y;
            } else {
                // Alpha is masked off on both sides: a rim pixel with alpha 200 must have the very
                // colour that the picture shows fully opaque, while one with alpha 127 must be
                // black there.
                EXPECT_EQ(c & 0xffffffu, p1.pixel(x, y) & 0xffffffu) << x << "," << y;
            }
        }
    }
    EXPECT_GT(translucent, 40) << "an antialiased rim";
}

// Positions are fractions of the size, so one set of checks fits each icon: the cheek is at (8,
// 12) for 32 pixels and at (4, 6) for 16.
TEST(ArtTest, IconsAreTheYellowFaceAtEveryHicolorSize)
{
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage image = icon(size);
        ASSERT_EQ(image.size(), QSize(size, size)) << size;
        ASSERT_TRUE(image.hasAlphaChannel()) << size;
        const int last = size - 1;
        for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}})
            EXPECT_EQ(qAlpha(image.pixel(x, y)), 0) << size << " corner " << x << "," << y;
        // A quarter in from the left, just above the mouth's line: the bare cheek.
        const QRgb cheek = image.pixel(size / 4, size / 2 - size / 8);
        EXPECT_EQ(qAlpha(cheek), 255) << size;
        EXPECT_TRUE(isYellow(cheek)) << size;
        // The eye sits in the upper right quarter, the mouth runs from the centre to the right rim.
        int eye = 0;
        for (int y = 0; y < size / 2; ++y)
            for (int x = size / 2; x < size; ++x)
                eye += (image.pixel(x, y) & 0xffffffu) == 0x080808u ? 1 : 0;
        // Even the 16 pixel icon needs at least one pixel of the exact eye colour, not just a
        // blend of eye and face.
        EXPECT_GT(eye, 0) << size;
        // On the middle row, seven eighths across: (28, 16) at 32 pixels, on the mouth line that
        // the closed mouth test checks in p1.
        const QRgb mouth = image.pixel(size * 7 / 8, size / 2);
        EXPECT_LT(qRed(mouth) + qGreen(mouth) + qBlue(mouth), 300) << size;
    }
}

} // namespace
} // namespace crumblet::test
