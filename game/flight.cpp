#include "flight.h"

#include "item_codes.h"

#include <cstdlib>

namespace crumblet {

namespace {

// A bread that has left at the left edge comes back from the right with a new speed and item, at
// the height where it left.
void reenter(GameState& s, int i, RandomSource& random, const Pictures& pictures, int W)
{
    if (s.breadX[at(i)] >= -21)
        return;
    s.breadSpeed[at(i)] = random.random(10) + 10;
    s.breadX[at(i)] = W;
    const int code = random.random(2 * s.level) + 2;
    const Picture* picture = itemPicture(pictures, code);
    s.breadItem[at(i)] = picture ? code : item::None;
    s.breadItemPicture[at(i)] = picture ? picture : &pictures.nili;
}

// Both tests read the height before the step; the step turns away from the top and bottom bands.
void wobble(GameState& s, int i, RandomSource& random)
{
    const int y = s.breadY[at(i)];
    int dy = random.random(10) - 5;
    if (y >= 250)
        dy = -std::abs(dy);
    if (y <= 12)
        dy = std::abs(dy);
    s.breadDY[at(i)] = dy;
    s.breadY[at(i)] = y + dy;
}

} // namespace

const Picture* itemPicture(const Pictures& pictures, int code)
{
    switch (code) {
    case item::Communicator: return &pictures.it3;
    case item::PowerUp: return &pictures.it4;
    case item::PowerUp2: return &pictures.it6;
    case item::Stone: return &pictures.it2;
    case item::Coin: return &pictures.it5;
    case item::Diamond: return &pictures.it7;
    case item::Slow: return &pictures.it8;
    default: return nullptr;
    }
}

void flyBreads(GameState& s, RandomSource& random, const Pictures& pictures, int W)
{
    for (int i = 1; i <= s.level; ++i) {
        if (s.breadLive[at(i)] != 1)
            continue;
        reenter(s, i, random, pictures, W);
        wobble(s, i, random);
        s.breadX[at(i)] -= s.breadSpeed[at(i)];
    }
}

} // namespace crumblet
