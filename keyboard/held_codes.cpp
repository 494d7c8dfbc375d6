/*
 * Turns presses and releases from several holders into key-down and key-up handler runs. One list
 * keeps who holds which code, the other which codes were sent down and not yet up; a release needs
 * both to decide on a key-up.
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
        own->silenced = false;
        // Sends the code stored at the first press and ignores the argument, so the later release
        // matches it.
        down(own->code);
        return;
    }
    if (code == 0)
        return;
    // Asked before the new hold is added, which would otherwise count itself. Silenced holds do
    // not count, so a new holder sends the key-down again.
    const bool first = !holds(code);
    held_.push_back({holder, code});
    if (first)
        down(code);
}

bool HeldCodes::release(Holder holder)
{
    const auto own = std::find_if(held_.begin(), held_.end(), [&](const Hold& h) { return h.holder == holder; });
    if (own == held_.end())
        return false;
    const int code = own->code;
    held_.erase(own);
    if (!holds(code) && std::find(down_.begin(), down_.end(), code) != down_.end())
        up(code);
    return true;
}

void HeldCodes::lose(Holder holder)
{
    std::erase_if(held_, [&](const Hold& h) { return h.holder == holder; });
}

void HeldCodes::releaseUnheld(int code)
{
    if (!holds(code))
        up(code);
}

bool HeldCodes::holds(int code) const
{
    return std::any_of(held_.begin(), held_.end(), [code](const Hold& h) { return h.code == code && !h.silenced; });
}

void HeldCodes::releaseAll()
{
    // Silenced first: a key-up may open a box, whose focus change lands here again.
    std::vector<int> codes;
    for (Hold& h : held_) {
        if (!h.silenced && std::find(codes.begin(), codes.end(), h.code) == codes.end())
            codes.push_back(h.code);
        h.silenced = true;
    }
    // Runs over a copy, because a handler that comes back here may change the holds.
    for (const int code : codes)
        up(code);
}

void HeldCodes::silenceAll()
{
    for (Hold& h : held_)
        h.silenced = true;
}

void HeldCodes::resume()
{
    std::vector<int> codes;
    for (Hold& h : held_) {
        if (h.silenced && h.holder.releaseAlwaysSeen()) {
            h.silenced = false;
            codes.push_back(h.code);
        }
    }
    for (const int code : codes)
        down(code);
}

void HeldCodes::down(int code)
{
    // A repeat still runs the handler but is listed once.
    if (std::find(down_.begin(), down_.end(), code) == down_.end())
        down_.push_back(code);
    run_({Handler::FormKeyDown, code});
}

void HeldCodes::up(int code)
{
    // Removed before the handler runs, so a nested call already finds the code up.
    std::erase(down_, code);
    run_({Handler::FormKeyUp, code});
}

} // namespace crumblet
