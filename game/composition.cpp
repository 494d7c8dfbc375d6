#include "composition.h"

namespace crumblet {

namespace {

void drawBackground(const Surface* background, Surface& pani2)
{
    // Whatever the background leaves uncovered is cleared to white, so sprites leave no trails.
    if (!background) {
        fillRect(pani2, 0, 0, pani2.width, pani2.height, kWhite);
        return;
    }
    drawOpaque(pani2, 0, 0, *background);
    fillRect(pani2, background->width, 0, pani2.width - background->width, pani2.height, kWhite);
    fillRect(pani2, 0, background->height, background->width, pani2.height - background->height, kWhite);
}

void drawSprite(const Sprite& s, Surface& pani2)
{
    if (s.picture)
        DrawMasked(pani2, s.left, s.top, s.width, s.height, *s.picture, 0, 0);
}

} // namespace

void composeFrame(const GameState& s, const Surface* background, BreadScratch& scratch, Surface& pani2)
{
    drawBackground(background, pani2);

    // Start-up may have swapped the bread picture; the cached scratch follows it.
    scratch.setBread(s.Image1.picture);
    for (int i = 1; i <= s.level; ++i) {
        if (s.breadLive[at(i)] != 1)
            continue;
        const BreadScratch::Stamps& stamps = scratch.stamps(s.breadItemPicture[at(i)]);
        const int x = s.breadX[at(i)];
        const int y = s.breadY[at(i)];
        DrawMasked(pani2, x + 10, y - 12, BreadScratch::kItemWidth, BreadScratch::kItemHeight, stamps.withItem, 0, 0);
        DrawMasked(pani2, x, y, BreadScratch::kBreadWidth, BreadScratch::kBreadHeight, stamps.withBread, 0, 0);
    }

    drawSprite(s.cr, pani2);
    drawSprite(s.c, pani2);
    if (s.netMode == 10)
        drawSprite(s.bigami, pani2);
    // At x 0 whatever the holder's left; the fence covers everything above wherever it is not black.
    DrawMasked(pani2, 0, s.saku.top, s.saku.width, s.saku.height, *s.saku.picture, 0, 0);
}

} // namespace crumblet
