#pragma once

#include "picture.h"

#include <deque>

namespace crumblet {

// What the 73 x 73 scratch surface holds when a bread is drawn: white, then the item picture, then
// the bread picture over it. It depends only on the two pictures, so it is built once per pair.
class BreadScratch {
public:
    static constexpr int kSize = 73;
    // The frame draws only these corners of the scratch: the item's region and the bread's, whose
    // all-black bottom row stays out.
    static constexpr int kItemWidth = 20;
    static constexpr int kItemHeight = 20;
    static constexpr int kBreadWidth = 28;
    static constexpr int kBreadHeight = 19;

    // Only the drawn corners are kept, so a stamp holds no run a draw would clip away.
    struct Stamps {
        Picture withItem;  // white scratch with the item drawn at (0, 0)
        Picture withBread; // the same with the bread drawn over it
    };

    // The scratch states for this item picture (none: nullptr) under the current bread picture. They
    // stay in place until the bread picture changes, so a frame may hold on to them while it draws.
    const Stamps& stamps(const Picture* item);
    void setBread(const Picture* bread);

private:
    struct Entry {
        const Picture* item;
        Stamps stamps;
    };
    const Picture* bread_ = nullptr;
    std::deque<Entry> entries_;
    const Entry* last_ = nullptr;
};

} // namespace crumblet
