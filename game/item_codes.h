#pragma once

namespace crumblet {

// Item codes: what a bread carries and the index of its count in the inventory.
namespace item {
constexpr int None = -1; // a bread with nothing; 0 also means nothing
constexpr int Net = 1;
constexpr int Communicator = 2;
constexpr int PowerUp = 3;
constexpr int PowerUp2 = 4;
constexpr int Stone = 48;
constexpr int Coin = 49;
constexpr int Diamond = 50;
constexpr int Slow = 200;
} // namespace item

} // namespace crumblet
