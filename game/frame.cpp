// The frame: moves the breads, composes the picture in the back buffer and shows it.
#include "game.h"

#include "items.h"

#include <cstdlib>

namespace crumblet {

namespace {
constexpr std::size_t at(int i) { return static_cast<std::size_t>(i); }
} // namespace

void Game::wrapAtEdges(Sprite& sprite) const
{
    const int W = outerWidth();
    if (sprite.left + sprite.width < 0)
        sprite.left = W - sprite.width;
    if (sprite.left > W)
        sprite.left = 0;
}

const Picture* Game::itemPicture(int code) const
{
    switch (code) {
    case item::Communicator: return &pictures_.it3;
    case item::PowerUp: return &pictures_.it4;
    case item::PowerUp2: return &pictures_.it6;
    case item::Stone: return &pictures_.it2;
    case item::Coin: return &pictures_.it5;
    case item::Diamond: return &pictures_.it7;
    case item::Slow: return &pictures_.it8;
    default: return nullptr;
    }
}

void Game::reenterBread(int i)
{
    if (state.breadX[at(i)] >= -21)
        return;
    state.breadSpeed[at(i)] = random_.random(10) + 10;
    state.breadX[at(i)] = outerWidth();
    const int code = random_.random(2 * state.level) + 2;
    const Picture* picture = itemPicture(code);
    state.breadItem[at(i)] = picture ? code : item::None;
    state.breadItemPicture[at(i)] = picture ? picture : &pictures_.nili;
}

void Game::wobbleBread(int i)
{
    const int y = state.breadY[at(i)];
    int dy = random_.random(10) - 5;
    if (y >= 250)
        dy = -std::abs(dy);
    if (y <= 12)
        dy = std::abs(dy);
    state.breadDY[at(i)] = dy;
    state.breadY[at(i)] = y + dy;
}

void Game::drawBread(int i)
{
    const BreadScratch::Stamps& s = scratch_.stamps(state.breadItemPicture[at(i)]);
    const int x = state.breadX[at(i)];
    const int y = state.breadY[at(i)];
    DrawMasked(pani2, x + 10, y - 12, BreadScratch::kItemWidth, BreadScratch::kItemHeight, s.withItem, 0, 0);
    DrawMasked(pani2, x, y, BreadScratch::kBreadWidth, BreadScratch::kBreadHeight, s.withBread, 0, 0);
}

void Game::drawBackground()
{
    // Whatever the background leaves uncovered is cleared to white, so sprites leave no trails.
    if (!Image4) {
        fillRect(pani2, 0, 0, pani2.width, pani2.height, kWhite);
        return;
    }
    drawOpaque(pani2, 0, 0, *Image4);
    fillRect(pani2, Image4->width, 0, pani2.width - Image4->width, pani2.height, kWhite);
    fillRect(pani2, 0, Image4->height, Image4->width, pani2.height - Image4->height, kWhite);
}

void Game::Timer2Timer()
{
    wrapAtEdges(state.c);
    drawBackground();
    status.lebel.set("レベル：" + std::to_string(state.level));

    // Start-up may have swapped the bread picture; the cached scratch follows it.
    scratch_.setBread(state.Image1.picture);
    const int breads = std::min(state.level, BREAD_CAPACITY - 1);
    for (int i = 1; i <= breads; ++i) {
        if (state.breadLive[at(i)] != 1)
            continue;
        state.c.visible = false;
        reenterBread(i);
        wobbleBread(i);
        state.breadX[at(i)] -= state.breadSpeed[at(i)];
        drawBread(i);
    }

    const auto drawSprite = [this](const Sprite& s) {
        if (s.picture)
            DrawMasked(pani2, s.left, s.top, s.width, s.height, *s.picture, 0, 0);
    };
    drawSprite(state.cr);
    drawSprite(state.c);
    if (state.netMode == 10)
        drawSprite(state.bigami);
    DrawMasked(pani2, 0, state.saku.top, state.saku.width, state.saku.height, *state.saku.picture, 0, 0);

    status.Label10.set(std::to_string(state.caughtCount) + "/" + std::to_string(state.level));
    status.pansp.setPosition(state.caughtCount);
    status.Label11.set(std::to_string(2 * status.tai.position()));
    Label6.set(std::to_string(state.c.left) + "," + std::to_string(state.c.top));

    if (window_)
        window_->present(pani2);
}

void Game::FormResize()
{
    Timer2.stop();
    Timer2.start();
}

} // namespace crumblet
