/*
 * Turns what the page queues into the game's input. Each turn sleeps, drains the queue through
 * take, then runs due timers. Keys and controller controls pass through held_, which calls run_
 * back, while pad, wheel and clicks reach run_ through run; until attach has set it, their input
 * is dropped. The count of open boxes, shared by these paths, decides what gets through.
 */
#include "page_loop.h"

#include "key_table.h"
#include "pad_buttons.h"
#include "page_calls.h"

#include <algorithm>
#include <array>

namespace crumblet {

PageLoop::PageLoop(Scheduler& scheduler)
    : scheduler_(scheduler), held_([this](const Input& input) {
          if (run_)
              run_(input);
      })
{
}

void PageLoop::attach(RunInput run) { run_ = std::move(run); }

std::optional<BoxAnswer> PageLoop::turnFor(int box)
{
    const std::optional<std::int64_t> due = scheduler_.nextDue();
    // A tick 40 ms overdue waits 0, not -40: a negative wait means for ever and is kept for an
    // empty schedule.
    const double wait =
        due ? static_cast<double>(std::max<std::int64_t>(*due - scheduler_.clock().nowMs(), 0)) : -1.0;
    if (beforeSleep_)
        beforeSleep_();
    crumblet_page_wait(wait);
    std::optional<BoxAnswer> answer = take(box);
    if (answer)
        return answer; // the box runs what is due as it closes
    // Asked again, since time has passed and the input just taken may have changed the schedule.
    const std::optional<std::int64_t> next = scheduler_.nextDue();
    if (next && *next <= scheduler_.clock().nowMs())
        scheduler_.runDue();
    return std::nullopt;
}

void PageLoop::boxOpened()
{
    // Only the first box silences the held keys, and only the last one closed resumes them; nested
    // boxes just move the count.
    if (boxesOpen_++ == 0)
        held_.silenceAll();
}

void PageLoop::boxClosed()
{
    if (--boxesOpen_ == 0)
        held_.resume();
}

void PageLoop::run(Handler handler)
{
    if (run_)
        run_({handler});
}

std::optional<BoxAnswer> PageLoop::take(int box)
{
    std::array<int, 4> n{};
    std::array<char, 256> text{};
    for (;;) {
        const auto kind = static_cast<PageEvent>(crumblet_page_next(n.data(), text.data(), static_cast<int>(text.size())));
        const Holder key{Holder::kKeyboard, static_cast<std::uint64_t>(n[0])};
        switch (kind) {
        case PageEvent::None: return std::nullopt;
        case PageEvent::KeyDown:
            if (boxesOpen_ == 0)
                held_.press(key, keypadCodeOfKey(text.data()));
            break;
        case PageEvent::KeyUp:
            if (boxesOpen_ > 0)
                held_.lose(key);
            else if (!held_.release(key) && keypadCodeOfKey(text.data()) != 0)
                // A key pressed while its press was lost (to a box) comes up as what it is.
                held_.releaseUnheld(keypadCodeOfKey(text.data()));
            break;
        case PageEvent::FocusLost:
            focused_ = false;
            if (boxesOpen_ == 0)
                held_.releaseAll();
            break;
        case PageEvent::FocusBack:
            focused_ = true;
            if (boxesOpen_ == 0)
                held_.resume();
            break;
        case PageEvent::PadDown:
        case PageEvent::PadUp: pad(n[0], kind == PageEvent::PadDown, n[1] != 0); break;
        case PageEvent::Wheel:
            // Each notch is one call: -3 runs the wheel-down handler three times, 0 none.
            if (boxesOpen_ == 0)
                for (int i = 0; i < std::abs(n[0]); ++i)
                    run(n[0] > 0 ? Handler::FormMouseWheelUp : Handler::FormMouseWheelDown);
            break;
        case PageEvent::Pointer: pointer_ = {n[0], n[1]}; break;
        case PageEvent::BoxAnswer:
            // The answer ends the drain at once, leaving whatever is queued behind it for the next
            // turn.
            if (n[0] == box)
                return BoxAnswer{n[1] != 0, text.data()};
            break;
        case PageEvent::GamepadButton: gamepads_.button(n[0], n[1], n[3] != 0, n[2] != 0); break;
        // The double divisor keeps the fraction: 500 becomes 0.5, where integer division would
        // give 0.
        case PageEvent::GamepadAxis: gamepads_.axis(n[0], n[1], n[2] / 1000.0); break;
        case PageEvent::GamepadGone: gamepads_.unplugged(n[0]); break;
        case PageEvent::Click:
            if (boxesOpen_ == 0)
                if (const std::optional<Handler> handler = handlerNamed(text.data()))
                    run(*handler);
            break;
        }
    }
}

void PageLoop::controlDown(int device, std::uint32_t control, int code)
{
    // Checked here rather than in take, so the mapping hears of each button and axis change even
    // without focus or behind a box.
    if (focused_ && boxesOpen_ == 0)
        held_.press({device, control}, code);
}

void PageLoop::controlUp(int device, std::uint32_t control)
{
    if (boxesOpen_ == 0)
        held_.release({device, control});
    else
        held_.lose({device, control}); // the box takes the release
}

// The pad as the desktop's: one press at a time, none while a box is open, and the release of a
// press reaches its handler once, the down button acting on a release over it.
void PageLoop::pad(int button, bool down, bool over)
{
    if (button < 0 || button > 4)
        return;
    if (down) {
        // With button 1 held, a press of 2 is ignored, and so is its release, as it does not match
        // padHeld_.
        if (padHeld_ >= 0 || boxesOpen_ > 0)
            return;
        // Set before the handler runs: if that opens a box, the box's loop comes back into pad and
        // must find the button held.
        padHeld_ = button;
        if (const std::optional<Handler> handler = padPressHandler(button))
            run(*handler);
        return;
    }
    if (padHeld_ != button)
        return;
    // Cleared even while a box is open, though the release handler is then skipped; otherwise
    // later presses would be refused.
    padHeld_ = -1;
    if (boxesOpen_ > 0)
        return;
    if (const std::optional<Handler> handler = padReleaseHandler(button, over))
        run(*handler);
}

} // namespace crumblet
