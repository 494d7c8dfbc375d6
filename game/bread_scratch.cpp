/*
 * Builds and caches, for the current bread picture, the two stamps of each item picture; a lookup
 * tries the last entry used, then all, then draws a new one.
 */
#include "bread_scratch.h"

namespace crumblet {

namespace {

Surface corner(const Surface& scratch, int width, int height)
{
    Surface part(width, height);
    drawOpaque(part, 0, 0, scratch);
    return part;
}

} // namespace

void BreadScratch::setBread(const Picture* bread)
{
    if (bread == bread_)
        return;
    bread_ = bread;
    entries_.clear();
    last_ = nullptr;
}

const BreadScratch::Stamps& BreadScratch::stamps(const Picture* item)
{
    if (last_ && last_->item == item)
        return last_->stamps;
    for (const Entry& e : entries_)
        if (e.item == item)
            return (last_ = &e)->stamps;

    Surface scratch(kSize, kSize, kWhite);
    if (item)
        drawOpaque(scratch, 0, 0, item->image());
    // Copied out now, before the bread is drawn over the item.
    Picture withItem(corner(scratch, kItemWidth, kItemHeight));
    if (bread_)
        drawOpaque(scratch, 0, 0, bread_->image());
    // A deque's push_back moves no entry, so stamps already handed out stay valid.
    entries_.push_back({item, {std::move(withItem), Picture(corner(scratch, kBreadWidth, kBreadHeight))}});
    return (last_ = &entries_.back())->stamps;
}

} // namespace crumblet
