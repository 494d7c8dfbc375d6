#pragma once

#include "bread_scratch.h"
#include "game_state.h"
#include "geometry.h"
#include "picture.h"

#include <vector>

namespace crumblet {

// Composes the main window's picture from the state as it stands: the background (white wherever
// it does not reach), every live bread with its item above it, the rival, the player, the net while
// it is out, and the fence over them all. Reads the state only; the scratch is a cache of what the
// bread's scratch surface would hold.
//
// The back buffer keeps the last frame, so only what changed since is drawn again: the places of
// the stamps that moved, changed picture, came or went. Every other pixel is covered by the same
// stamps in the same order as before, and so is already right.
class Composition {
public:
    // Composes the frame into the back buffer and returns the rectangles in which it may differ from
    // the last one; pixels outside them are unchanged.
    const std::vector<Rect>& compose(const GameState& state, const Surface* background, BreadScratch& scratch,
                                     Surface& backBuffer);
    // The next frame is drawn whole: the background or the back buffer changed behind its back.
    void invalidate() { whole_ = true; }

private:
    // One masked draw of the frame: the region asked for, what decides its pixels, the pixels it can
    // touch (the region within its picture and the frame) and what draws it. The last frame's
    // pictures may be gone with the scratch; only this frame's are drawn.
    struct Stamp {
        Rect region;
        const void* look[2];
        Rect reach;
        const Picture* picture;
        bool sameAs(const Stamp& o) const { return region == o.region && look[0] == o.look[0] && look[1] == o.look[1]; }
    };

    void listStamps(const GameState& state, BreadScratch& scratch, const Rect& frame);
    void findChanges();

    std::vector<Stamp> drawn_;   // the last frame's, in drawing order
    std::vector<Stamp> drawing_; // this frame's
    std::vector<Rect> changed_;
    const Surface* background_ = nullptr;
    bool whole_ = true;
};

} // namespace crumblet
