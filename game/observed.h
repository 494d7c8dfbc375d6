#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace crumblet {

// A view's hold on a value it shows. When the view goes, the watch ends with it, so a later write
// to the value reaches nothing.
class [[nodiscard]] Watch {
public:
    Watch() = default;
    explicit Watch(std::function<void()> end) : end_(std::move(end)) {}
    Watch(Watch&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Watch& operator=(Watch&& other) noexcept
    {
        if (this != &other) {
            release();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch() { release(); }

private:
    void release()
    {
        if (end_)
            std::exchange(end_, nullptr)();
    }
    std::function<void()> end_;
};

// A value that a view can watch. Writing the value it already holds does nothing, so the 1 ms
// logic tick can rewrite its texts without costing a redraw.
template <class T>
class Observed {
public:
    using Watcher = std::function<void(const T&)>;

    Observed() = default;
    explicit Observed(T value) : value_(std::move(value)) {}
    Observed(Observed&&) noexcept = default;
    Observed& operator=(Observed&&) noexcept = default;
    Observed(const Observed&) = delete;
    Observed& operator=(const Observed&) = delete;

    const T& get() const { return value_; }

    void set(T value)
    {
        if (value == value_)
            return;
        value_ = std::move(value);
        if (watcher_ && *watcher_)
            (*watcher_)(value_);
    }

    // One watcher per value: the view that shows it. It is told the current value at once, and
    // hears nothing more once the returned watch has ended.
    Watch watch(Watcher watcher)
    {
        watcher_ = std::make_shared<Watcher>(std::move(watcher));
        if (*watcher_)
            (*watcher_)(value_);
        return Watch([held = std::weak_ptr<Watcher>(watcher_)] {
            if (const auto w = held.lock())
                *w = nullptr;
        });
    }

private:
    T value_{};
    std::shared_ptr<Watcher> watcher_;
};

} // namespace crumblet
