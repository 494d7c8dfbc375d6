/*
 * Holds a clamped position in two watchable values, so a view can follow maximum and position
 * separately. The constructor needs minimum <= maximum, as std::clamp does.
 */
#pragma once

#include "observed.h"

#include <algorithm>

namespace crumblet {

// A progress gauge: its position is clamped to its range on every write.
class Gauge {
public:
    Gauge(int minimum, int maximum, int position)
        : min_(minimum), max_(maximum), position_(std::clamp(position, minimum, maximum))
    {
    }

    int position() const { return position_.get(); }
    int maximum() const { return max_.get(); }

    void setPosition(int value) { position_.set(std::clamp(value, min_, max_.get())); }
    void setMaximum(int value)
    {
        // Watchers of the maximum run before the position is clamped again: cutting 100 to 50 at
        // position 80 shows them 80 first.
        max_.set(std::max(value, min_));
        setPosition(position());
    }

    Watch watchPosition(std::function<void(const int&)> w) { return position_.watch(std::move(w)); }
    Watch watchMaximum(std::function<void(const int&)> w) { return max_.watch(std::move(w)); }

private:
    int min_;
    Observed<int> max_;
    Observed<int> position_;
};

} // namespace crumblet
