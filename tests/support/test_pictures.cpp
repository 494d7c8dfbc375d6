/*
 * Paints a full set of pictures in memory, so a test game can draw without loading any art. Each
 * helper fills a Surface, marks pixels in it and moves it into a Picture, and makeTestPictures
 * gathers the results. Black pixels are transparent, so the all-black nili draws nothing.
 */
#include "test_pictures.h"

namespace crumblet::test {

namespace {

// Needs w of at least 2, or the dark pixel would overwrite the transparent one.
Picture solid(int w, int h, Pixel colour)
{
    Surface s(w, h, colour);
    s.at(0, 0) = kBlack;            // transparent
    s.at(w - 1, 0) = rgb(8, 8, 8);  // dark but drawn
    return Picture(std::move(s));
}

Picture withBlackBottomRow(int w, int h, Pixel colour)
{
    Surface s(w, h, colour);
    for (int x = 0; x < w; ++x)
        s.at(x, h - 1) = kBlack;
    return Picture(std::move(s));
}

Picture fence()
{
    Surface s(640, 99, kBlack);
    for (int y = 0; y < 29; ++y)
        for (int x = 0; x < 640; ++x)
            s.at(x, y) = rgb(105, 103, 93);
    // The last post would span 628 to 642, so the bound at 640 cuts it to 12 columns.
    for (int post : {72, 186, 301, 415, 522, 628})
        for (int y = 29; y < 99; ++y)
            for (int x = post; x < post + 15 && x < 640; ++x)
                s.at(x, y) = rgb(100, 90, 80);
    return Picture(std::move(s));
}

} // namespace

Pictures makeTestPictures()
{
    Pictures p;
    p.p1 = solid(32, 32, rgb(225, 230, 76));
    p.p2 = solid(32, 32, rgb(225, 230, 77));
    p.p3 = solid(32, 32, rgb(225, 230, 78));
    p.p4 = solid(32, 32, rgb(250, 250, 0));
    p.p1r = solid(32, 32, rgb(232, 77, 117));
    p.p2r = solid(32, 32, rgb(232, 77, 118));
    p.p3r = solid(32, 32, rgb(232, 77, 119));
    p.bread = withBlackBottomRow(28, 20, rgb(221, 138, 82));
    p.pan2 = withBlackBottomRow(28, 20, rgb(120, 60, 20));
    p.it1 = solid(20, 20, rgb(1, 1, 1));
    p.it2 = solid(20, 20, rgb(2, 2, 2));
    p.it3 = solid(20, 20, rgb(3, 3, 3));
    p.it4 = solid(20, 20, rgb(4, 4, 4));
    p.it5 = solid(20, 20, rgb(5, 5, 5));
    p.it6 = solid(20, 20, rgb(6, 6, 6));
    p.it7 = solid(20, 20, rgb(7, 7, 7));
    // Skips 8, since rgb(8, 8, 8) is the dark pixel that solid puts in the corner.
    p.it8 = solid(20, 20, rgb(9, 9, 9));
    p.nili = Picture(Surface(58, 50, kBlack));
    p.bigami = solid(79, 48, rgb(0, 0, 128));
    p.saku = fence();
    return p;
}

} // namespace crumblet::test
