/*
 * Carries the game's state to the page: the frame as bytes with a list of rectangles, the rest as
 * calls that name a page element by a string. The main window, shop and status classes register
 * watches on the state in their constructors and hold the resulting Watch objects in watches_.
 * Their callbacks refer to the state and texts they were given rather than copying them, so those
 * must outlive the watches.
 */
#include "page_windows.h"

#include "page_calls.h"
#include "window_placement.h"

#include <algorithm>
#include <cstdint>

namespace crumblet {

namespace {

// The screen the page's windows are laid out for, then scaled to the page's viewport whatever it is.
constexpr Size kLaptopScreen{1280, 720};

} // namespace

void PageField::present(const Surface& backBuffer, const std::vector<Rect>& changed)
{
    const int width = backBuffer.width;
    // Sized for the whole frame at four bytes a pixel, though only the changed rectangles are
    // written. While the size stays the same, the other bytes keep what earlier calls left there.
    canvas_.resize(backBuffer.pixels.size() * 4);
    std::vector<int> rects;
    rects.reserve(changed.size() * 4);
    for (const Rect& r : changed) {
        // Clips the rectangle to the frame, which keeps the indexing below in bounds. One running
        // from x = -5 to a right edge of 15 becomes left 0, width 15; one wholly outside is
        // dropped.
        const int left = std::max(r.x, 0), top = std::max(r.y, 0);
        const int right = std::min(r.right(), width), bottom = std::min(r.bottom(), backBuffer.height);
        if (left >= right || top >= bottom)
            continue;
        rects.insert(rects.end(), {left, top, right - left, bottom - top});
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                // Rows lie end to end: in a frame 10 pixels wide, x = 3 on row 2 is pixel 23,
                // whose bytes start at 92.
                const auto at = static_cast<std::size_t>(y * width + x);
                const Pixel p = backBuffer.pixels[at];
                std::uint8_t* out = &canvas_[at * 4];
                // Each cast keeps the low eight bits after the shift, so 0x112233 is written as
                // 0x11, 0x22, 0x33.
                out[0] = static_cast<std::uint8_t>(p >> 16);
                out[1] = static_cast<std::uint8_t>(p >> 8);
                out[2] = static_cast<std::uint8_t>(p);
                // The alpha byte is set to fully opaque, whatever the pixel's top bits hold.
                out[3] = 0xff;
            }
    }
    crumblet_page_present(canvas_.data(), width, backBuffer.height, rects.data(), static_cast<int>(rects.size() / 4));
}

PageMainWindow::PageMainWindow(GameState& state)
{
    // The maximum is read from the gauge when the position is reported, not fixed here.
    watches_.push_back(state.cgp.watchPosition([&cgp = state.cgp](int position) {
        crumblet_page_show_gauge("cgp", position, cgp.maximum());
    }));
    watches_.push_back(state.Panel4Visible.watch([](bool v) { crumblet_page_show_window("Panel4", v ? 1 : 0); }));
    // Matched to SpeedButtonEnabled by index, so the names must keep its order and be at least as
    // many.
    static constexpr const char* kButtons[] = {"SpeedButton1", "SpeedButton2", "SpeedButton3", "SpeedButton4",
                                               "SpeedButton5"};
    for (std::size_t i = 0; i < state.SpeedButtonEnabled.size(); ++i)
        watches_.push_back(state.SpeedButtonEnabled[i].watch(
            [id = kButtons[i]](bool enabled) { crumblet_page_enable(id, enabled ? 1 : 0); }));
}

PageShop::PageShop(ShopState& state, RunInput run) : state_(state), run_(std::move(run))
{
    watches_.push_back(state_.visible.watch([](bool v) { crumblet_page_show_window("shop", v ? 1 : 0); }));
    watches_.push_back(state_.goldEnabled.watch([](bool v) { crumblet_page_enable("gold", v ? 1 : 0); }));
    watches_.push_back(state_.diaEnabled.watch([](bool v) { crumblet_page_enable("dia", v ? 1 : 0); }));
    watches_.push_back(state_.goodsEnabled.watch([](bool v) { crumblet_page_enable("ato", v ? 1 : 0); }));
    // The two choices exclude each other, so only the chosen one is sent; a payment other than
    // gold checks "dia".
    watches_.push_back(
        state_.selected.watch([](Payment p) { crumblet_page_check(p == Payment::gold ? "gold" : "dia"); }));
}

// Tells the page nothing directly: the page shows or hides the shop through the watch on
// state_.visible.
void PageShop::open()
{
    // Its show handler runs only when it was hidden.
    if (!state_.visible.get())
        run_({Handler::ShopFormShow});
}

PageStatus::PageStatus(StatusWindowState& state, const PageTexts& texts)
{
    const std::pair<const char*, Observed<Text>*> labels[] = {
        {"lebel", &state.lebel},   {"Label9", &state.Label9}, {"Label10", &state.Label10}, {"Label11", &state.Label11},
        {"Label1", &state.Label1}, {"Label2", &state.Label2}, {"Label3", &state.Label3},   {"Label4", &state.Label4},
        {"Label5", &state.Label5}, {"Label6", &state.Label6}, {"Label7", &state.Label7}};
    // The id is copied into each callback because the loop's own variable is gone by the time the
    // text changes. The translation is looked up anew at every change.
    for (const auto& [id, text] : labels)
        watches_.push_back(text->watch(
            [id = id, &texts](const Text& shown) { crumblet_page_show_text(id, texts.shown(shown).c_str()); }));
    const std::pair<const char*, Gauge*> gauges[] = {{"tai", &state.tai}, {"pansp", &state.pansp}};
    for (const auto& [id, gauge] : gauges) {
        // The page takes position and maximum together, so a change of either sends both, the
        // unchanged one read from the gauge.
        watches_.push_back(gauge->watchMaximum(
            [id = id, gauge = gauge](int maximum) { crumblet_page_show_gauge(id, gauge->position(), maximum); }));
        watches_.push_back(gauge->watchPosition(
            [id = id, gauge = gauge](int position) { crumblet_page_show_gauge(id, position, gauge->maximum()); }));
    }
    const std::pair<const char*, ItemPictureState*> items[] = {{"it7", &state.it7}, {"it5", &state.it5},
                                                               {"it6", &state.it6}, {"it8", &state.it8},
                                                               {"it4", &state.it4}, {"it3", &state.it3},
                                                               {"it1", &state.it1}};
    for (const auto& [id, item] : items) {
        // Translated once and copied into the callback, so each change of enabled sends the same
        // description. An item without one sends an empty string.
        const std::string description = item->description ? texts.shown(*item->description) : std::string();
        watches_.push_back(item->enabled.watch([id = id, description](bool enabled) {
            crumblet_page_show_item(id, enabled ? 1 : 0, description.c_str());
        }));
    }
}

void PageStartupWindows::showSplash()
{
    // The placement is in screen coordinates, while the page is given offsets from the main
    // window's corner. With the main window at x = 400 and the status window at 250, the page
    // would get -150, which is to the left of the field. Both windows are placed before the splash
    // is shown.
    const WindowPlacement p = placeWindows(kLaptopScreen, kSplashSize, {kClientWidth, kClientHeight}, kStatusSize.width);
    crumblet_page_place("status", p.statusLeft - p.main.x, kStatusStart.y - p.main.y);
    crumblet_page_place("splash", p.splash.x - p.main.x, p.splash.y - p.main.y);
    crumblet_page_show_window("splash", 1);
}
void PageStartupWindows::showDemonstrationLine() { crumblet_page_show_window("demonstration", 1); }
void PageStartupWindows::hideSplash() { crumblet_page_show_window("splash", 0); }
void PageStartupWindows::showStatus() { crumblet_page_show_window("status", 1); }

} // namespace crumblet
