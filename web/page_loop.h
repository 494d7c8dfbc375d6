#pragma once

#include "geometry.h"
#include "held_codes.h"
#include "input.h"
#include "page_gamepads.h"
#include "scheduler.h"

#include <functional>
#include <optional>
#include <string>

namespace crumblet {

// A box's answer as the page gave it.
struct BoxAnswer {
    bool ok = false;
    std::string text;
};

// The program's one loop, run by the main loop and by every open box alike: it sleeps until the
// next due tick or the page's next input, hands on every input queued, then fires each due timer
// once (a late tick simply late). While a box is open the game takes no input: a key or a
// controller's control let go inside it is lost to the rules, as on the desktop. Controllers play
// while the page has the focus, as keys do; a controller's release counts wherever the focus is.
class PageLoop final : private ControllerSink {
public:
    explicit PageLoop(Scheduler& scheduler);
    PageLoop(const PageLoop&) = delete;
    PageLoop& operator=(const PageLoop&) = delete;

    // Where the game's input goes, once the game exists.
    void attach(RunInput run);
    // Told before every sleep: what the program wrote is to be seen by the page then.
    void beforeSleep(std::function<void()> told) { beforeSleep_ = std::move(told); }
    // One turn of the main loop.
    void turn() { turnFor(0); }
    // One turn inside the box of that id: its answer, once the page gave it.
    std::optional<BoxAnswer> turnFor(int box);
    void boxOpened();
    void boxClosed();
    // The pointer in the field's pixels, or where the rules last put it.
    Point pointer() const { return pointer_; }
    void movePointer(Point p) { pointer_ = p; }

private:
    std::optional<BoxAnswer> take(int box);
    void run(Handler handler);
    void pad(int button, bool down, bool over);
    void controlDown(int device, std::uint32_t control, int code) override;
    void controlUp(int device, std::uint32_t control) override;

    Scheduler& scheduler_;
    RunInput run_;
    std::function<void()> beforeSleep_;
    HeldCodes held_;
    PageGamepads gamepads_{*this};
    int boxesOpen_ = 0;
    bool focused_ = true;
    int padHeld_ = -1;
    Point pointer_;
};

} // namespace crumblet
