#pragma once

#include "page_loop.h"
#include "page_texts.h"
#include "game_state.h"
#include "ports.h"
#include "shop_rules.h"
#include "startup.h"
#include "status_window_state.h"

#include <cstdint>
#include <vector>

namespace crumblet {

// The field: the composed frame drawn into the page's canvas, only the changed rectangles, each
// turned into the canvas's byte order here. The page has no frame around it: its outer corner is
// the field's.
class PageField final : public MainWindowPort {
public:
    int outerWidth() const override { return kClientWidth; }
    Point outerPosition() const override { return {0, 0}; }
    void present(const Surface& backBuffer, const std::vector<Rect>& changed) override;
    void bringToFront() override {}

private:
    std::vector<std::uint8_t> canvas_; // the canvas's pixels as it takes them: R, G, B, A bytes
};

// The pad's buttons, each clickable or not as the rules say, the jump-charge gauge on it, and the
// demonstration marker beside it.
class PageMainWindow {
public:
    explicit PageMainWindow(GameState& state);

private:
    std::vector<Watch> watches_;
};

// The pointer over the page, in the field's pixels. A page cannot move it: where the rules put it
// stands until it moves again.
class PageCursor final : public CursorPort {
public:
    explicit PageCursor(PageLoop& loop) : loop_(loop) {}
    Point position() const override { return loop_.pointer(); }
    void moveTo(Point p) override { loop_.movePointer(p); }

private:
    PageLoop& loop_;
};

// The shop beside the field: shown by the status window's pictures, its controls as the rules set
// them, hidden by its OK button.
class PageShop final : public ShopPort {
public:
    PageShop(ShopState& state, RunInput run);
    void open() override;

private:
    ShopState& state_;
    RunInput run_;
    std::vector<Watch> watches_;
};

// The status window's texts, gauges and item pictures, shown on the page as the rules write them.
class PageStatus {
public:
    PageStatus(StatusWindowState& state, const PageTexts& texts);

private:
    std::vector<Watch> watches_;
};

// Start-up's windows on the page, placed around the field as the desktop places them on a laptop's
// screen, where the page is meant to fit.
class PageStartupWindows final : public StartupWindows {
public:
    void showSplash() override;
    void showDemonstrationLine() override;
    void hideSplash() override;
    void showStatus() override;
};

} // namespace crumblet
