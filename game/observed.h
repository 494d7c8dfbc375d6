#pragma once

#include <functional>
#include <utility>

namespace crumblet {

// A value that a view can watch. Writing the value it already holds does nothing, so the 1 ms
// logic tick can rewrite its texts without costing a redraw.
template <class T>
class Observed {
public:
    Observed() = default;
    explicit Observed(T value) : value_(std::move(value)) {}

    const T& get() const { return value_; }

    void set(T value)
    {
        if (value == value_)
            return;
        value_ = std::move(value);
        if (watcher_)
            watcher_(value_);
    }

    // One watcher per value: the view that shows it. It is told the current value at once.
    void watch(std::function<void(const T&)> watcher)
    {
        watcher_ = std::move(watcher);
        if (watcher_)
            watcher_(value_);
    }

private:
    T value_{};
    std::function<void(const T&)> watcher_;
};

} // namespace crumblet
