#pragma once

#include "picture.h"

#include <array>
#include <cstdint>
#include <vector>

namespace crumblet {

constexpr int BREAD_CAPACITY = 10000;

// A picture holder of the main window: where a sprite stands, its size and what it shows.
struct Sprite {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    const Picture* picture = nullptr;
    bool visible = true;
};

// The main window's game state. Every handler reads and writes it directly.
struct GameState {
    std::int32_t jumpSpeed = 0;
    std::int32_t walkStep = 0;
    std::int32_t mouthOpen = 0;
    std::int32_t caughtCount = 0;
    std::int32_t level = 0;
    std::int32_t jumpCharge = 0;
    std::int32_t elapsedSeconds = 0;
    std::int32_t netMode = 0;

    // Per-bread tables, indexed by bread number 1..level; entry 0 is unused.
    std::vector<std::int32_t> breadX = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadY = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadDY = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadSpeed = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadLive = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<std::int32_t> breadItem = std::vector<std::int32_t>(BREAD_CAPACITY);
    std::vector<const Picture*> breadItemPicture = std::vector<const Picture*>(BREAD_CAPACITY);

    // Item counts by item code; they may fall below 0.
    std::vector<std::int32_t> inventory = std::vector<std::int32_t>(BREAD_CAPACITY);

    std::int32_t netInUse = 0;
    std::int32_t slowInUse = 0;

    Sprite c{146, 318, 32, 32};
    Sprite cr{380, 324, 32, 32};
    Sprite bigami{182, 62, 79, 48};
    Sprite saku{0, 356, 633, 111};
    Sprite Image1{0, 0, 28, 20}; // the bread picture's holder; start-up may swap in pan2's drawing
};

} // namespace crumblet
