/*
 * Keeps one entry per holder and turns changes in that list into key-down and key-up handlers,
 * asking holds() whether a code is still shared.
 */
#include "held_codes.h"

#include <algorithm>
#include <utility>

namespace crumblet {

HeldCodes::HeldCodes(RunInput run) : run_(std::move(run)) {}

void HeldCodes::press(Holder holder, int code)
{
    const auto own = std::find_if(held_.begin(), held_.end(), [&](const Hold& h) { return h.holder == holder; });
    if (own != held_.end()) {
        run_({Handler::FormKeyDown, own->code});
        return;
    }
    if (code == 0)
        return;
    // Asked before the push: afterwards the new entry would count itself and no key-down would
    // run.
    const bool first = !holds(code);
    held_.push_back({holder, code});
    if (first)
        run_({Handler::FormKeyDown, code});
}

bool HeldCodes::release(Holder holder)
{
    const auto own = std::find_if(held_.begin(), held_.end(), [&](const Hold& h) { return h.holder == holder; });
    if (own == held_.end())
        return false;
    const int code = own->code;
    held_.erase(own);
    // Asked after the erase, so only the others count: of two holders on one code, the first to
    // let go runs nothing, the second the key-up.
    if (!holds(code))
        run_({Handler::FormKeyUp, code});
    return true;
}

bool HeldCodes::holds(int code) const
{
    return std::any_of(held_.begin(), held_.end(), [code](const Hold& h) { return h.code == code; });
}

void HeldCodes::releaseAll()
{
    // Taken first: a key-up may open a box, whose focus change lands here again.
    const std::vector<Hold> held = std::exchange(held_, {});
    // Codes already sent up, so that a code with two holders gets one key-up.
    std::vector<int> released;
    for (const Hold& h : held) {
        if (std::find(released.begin(), released.end(), h.code) != released.end())
            continue;
        released.push_back(h.code);
        run_({Handler::FormKeyUp, h.code});
    }
}

void HeldCodes::forgetAll()
{
    held_.clear();
}

} // namespace crumblet
