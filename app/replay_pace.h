#pragma once

#include <QElapsedTimer>

#include <cstdint>

namespace crumblet {

// Keeps a replay at the recorded pace: waits, with the windows alive, until the real time since
// the replay began reaches the recorded time since the recording began.
class ReplayPace {
public:
    explicit ReplayPace(std::int64_t startClock) : start_(startClock) { elapsed_.start(); }
    // False once the program is closing: the replay stops.
    bool waitUntil(std::int64_t time);
    bool closed() const { return closed_; }

private:
    std::int64_t start_;
    QElapsedTimer elapsed_;
    bool closed_ = false;
};

} // namespace crumblet
