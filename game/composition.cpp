#include "composition.h"

#include <utility>

namespace crumblet {

namespace {

// Whatever the background leaves uncovered is cleared to white, so sprites leave no trails.
void drawBackground(const Rect& clip, const Surface* background, Surface& pani2)
{
    if (!background) {
        fillRect(pani2, clip.x, clip.y, clip.width, clip.height, kWhite);
        return;
    }
    drawOpaqueWithin(clip, pani2, 0, 0, *background);
    const Rect right = intersected(clip, {background->width, 0, pani2.width - background->width, pani2.height});
    const Rect below = intersected(clip, {0, background->height, background->width, pani2.height - background->height});
    for (const Rect& r : {right, below})
        fillRect(pani2, r.x, r.y, r.width, r.height, kWhite);
}

// More changed rectangles than this go as the one that bounds them.
constexpr std::size_t kMostChanges = 8;

} // namespace

void Composition::listStamps(const GameState& s, BreadScratch& scratch, const Rect& frame)
{
    drawing_.clear();
    const auto stamp = [&](const Rect& region, const void* look, const void* under, const Picture& picture) {
        const Rect reach = intersected(frame, intersected(region, {region.x, region.y, picture.width(), picture.height()}));
        drawing_.push_back({region, {look, under}, reach, &picture});
    };
    // Start-up may have swapped the bread picture; the cached scratch follows it.
    const Picture* bread = s.Image1.picture;
    scratch.setBread(bread);
    for (int i = 1; i <= s.level; ++i) {
        if (s.breadLive[at(i)] != 1)
            continue;
        const Picture* item = s.breadItemPicture[at(i)];
        const BreadScratch::Stamps& stamps = scratch.stamps(item);
        const int x = s.breadX[at(i)];
        const int y = s.breadY[at(i)];
        stamp({x + 10, y - 12, BreadScratch::kItemWidth, BreadScratch::kItemHeight}, item, bread, stamps.withItem);
        stamp({x, y, BreadScratch::kBreadWidth, BreadScratch::kBreadHeight}, item, bread, stamps.withBread);
    }
    const auto sprite = [&](const Sprite& sp, int left) {
        if (sp.picture)
            stamp({left, sp.top, sp.width, sp.height}, sp.picture, nullptr, *sp.picture);
    };
    sprite(s.cr, s.cr.left);
    sprite(s.c, s.c.left);
    if (s.netMode == 10)
        sprite(s.bigami, s.bigami.left);
    // At x 0 whatever the holder's left; the fence covers everything above wherever it is not black.
    sprite(s.saku, 0);
}

// The places of the stamps that differ from the last frame's at the same turn in the drawing order.
void Composition::findChanges()
{
    changed_.clear();
    long long area = 0;
    Rect all;
    const auto add = [&](const Rect& r) {
        if (r.empty())
            return;
        all = bounding(all, r);
        // Past the most that go one by one only the bounding rectangle counts.
        if (changed_.size() <= kMostChanges) {
            changed_.push_back(r);
            area += r.area();
        }
    };
    const std::size_t turns = std::max(drawn_.size(), drawing_.size());
    for (std::size_t i = 0; i < turns; ++i) {
        const Stamp* was = i < drawn_.size() ? &drawn_[i] : nullptr;
        const Stamp* is = i < drawing_.size() ? &drawing_[i] : nullptr;
        if (was && is && was->sameAs(*is))
            continue;
        const Rect before = was ? was->reach : Rect{};
        const Rect now = is ? is->reach : Rect{};
        // A stamp that moved a little is one rectangle.
        if (!intersected(before, now).empty()) {
            add(bounding(before, now));
        } else {
            add(before);
            add(now);
        }
    }
    // Many or overlapping rectangles: their bounding one is cheaper to redraw and to repaint.
    if (changed_.size() > kMostChanges || area > all.area())
        changed_.assign(1, all);
}

const std::vector<Rect>& Composition::compose(const GameState& s, const Surface* background, BreadScratch& scratch,
                                              Surface& pani2)
{
    const Rect frame = pani2.rect();
    listStamps(s, scratch, frame);
    if (whole_ || background != background_) {
        drawBackground(frame, background, pani2);
        for (const Stamp& st : drawing_)
            DrawMasked(pani2, st.region.x, st.region.y, st.region.width, st.region.height, *st.picture, 0, 0);
        changed_.assign(1, frame);
    } else {
        findChanges();
        for (const Rect& clip : changed_)
            drawBackground(clip, background, pani2);
        // Stamp by stamp in order, each within every changed rectangle it meets.
        for (const Stamp& st : drawing_) {
            for (const Rect& clip : changed_)
                if (!intersected(st.reach, clip).empty())
                    drawMaskedWithin(clip, pani2, st.region.x, st.region.y, st.region.width, st.region.height,
                                     *st.picture, 0, 0);
        }
    }
    std::swap(drawn_, drawing_);
    background_ = background;
    whole_ = false;
    return changed_;
}

} // namespace crumblet
