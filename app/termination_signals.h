#pragma once

#include <array>
#include <csignal>
#include <functional>
#include <memory>
#include <optional>

class QSocketNotifier;

namespace crumblet {

// SIGHUP, SIGINT and SIGTERM end the game through its event loop, as closing the main window does,
// so that its recording gets its end: the handler only writes the signal's number to a socket, and
// the loop, woken by it, calls `taken`. A signal the program was started with ignored (nohup) stays
// ignored. The first signal is the game's; from then on, and once this is gone, the signals are the
// system's again. One at a time.
class TerminationSignals final {
public:
    static constexpr std::array kSignals{SIGHUP, SIGINT, SIGTERM};

    explicit TerminationSignals(std::function<void(int signal)> taken);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // The first signal taken, if one was: a loop that was not running yet when it came (a box of the
    // start-up) is not to start.
    std::optional<int> received() const { return received_; }

private:
    void readSignals();
    void restore();

    std::function<void(int)> taken_;
    std::optional<int> received_;
    int sockets_[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier_;
    struct sigaction previous_[kSignals.size()] = {};
};

} // namespace crumblet
