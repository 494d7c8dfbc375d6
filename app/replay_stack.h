#pragma once

#include <ucontext.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>

namespace crumblet {

// Runs a visual replay on a stack of its own. Where the replay stops, even inside a handler that
// waits for a box's answer, leave() goes back to where run() was called: the program shows the
// last state in its ordinary event loop while the handler stands where it stopped, never run on.
// Once the windows are closed, finish() lets it run out (it reads nothing more) so that every
// object on that stack is destroyed.
class ReplayStack {
public:
    explicit ReplayStack(std::function<void()> replay);
    ~ReplayStack();
    ReplayStack(const ReplayStack&) = delete;
    ReplayStack& operator=(const ReplayStack&) = delete;

    // Until the replay ends or leaves.
    void run();
    // From inside the replay: back to run()'s caller. Nothing outside it.
    void leave();
    // Runs the rest of a replay that left.
    void finish();

private:
    static void enter();
    void toReplay();

    std::function<void()> replay_;
    std::unique_ptr<char[]> stack_;
    ucontext_t caller_{};
    ucontext_t replaying_{};
    bool inside_ = false;
    bool started_ = false;
    bool done_ = false;
    std::exception_ptr failure_;
    const void* callerBottom_ = nullptr; // the caller's stack, for the address sanitizer
    std::size_t callerSize_ = 0;
};

} // namespace crumblet
