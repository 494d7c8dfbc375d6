#include "replay_stack.h"

#include <cstddef>
#include <stdexcept>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#define CRUMBLET_TELL_ASAN 1
#endif

namespace crumblet {
namespace {

// Deep enough for the game's handlers with the toolkit's painting under the replay's pace.
constexpr std::size_t kStackBytes = 8u << 20;

// makecontext passes only ints: the replay about to start is handed over here.
ReplayStack* starting = nullptr;

void swap(ucontext_t& from, ucontext_t& to)
{
    if (swapcontext(&from, &to) != 0)
        throw std::runtime_error("cannot switch to the replay's stack");
}

// The address sanitizer is told of every switch of stacks, or it takes the new one for an overflow.
class StackSwitch {
public:
#ifdef CRUMBLET_TELL_ASAN
    StackSwitch(const void* bottom, std::size_t size) { __sanitizer_start_switch_fiber(&fake_, bottom, size); }
    // Back on this stack: where it came from.
    void back(const void** bottom, std::size_t* size) { __sanitizer_finish_switch_fiber(fake_, bottom, size); }
    static void entered(const void** bottom, std::size_t* size) { __sanitizer_finish_switch_fiber(nullptr, bottom, size); }
    static void leavingForGood(const void* bottom, std::size_t size) { __sanitizer_start_switch_fiber(nullptr, bottom, size); }

private:
    void* fake_ = nullptr;
#else
    StackSwitch(const void*, std::size_t) {}
    void back(const void**, std::size_t*) {}
    static void entered(const void**, std::size_t*) {}
    static void leavingForGood(const void*, std::size_t) {}
#endif
};

} // namespace

ReplayStack::ReplayStack(std::function<void()> replay)
    : replay_(std::move(replay)), stack_(std::make_unique<char[]>(kStackBytes))
{
}

ReplayStack::~ReplayStack() = default;

void ReplayStack::enter()
{
    ReplayStack* self = starting;
    starting = nullptr;
    StackSwitch::entered(&self->callerBottom_, &self->callerSize_);
    try {
        self->replay_();
    } catch (...) {
        self->failure_ = std::current_exception(); // an exception cannot leave this stack
    }
    self->done_ = true;
    StackSwitch::leavingForGood(self->callerBottom_, self->callerSize_);
    // uc_link goes back to the caller.
}

void ReplayStack::toReplay()
{
    inside_ = true;
    StackSwitch toStack(stack_.get(), kStackBytes);
    swap(caller_, replaying_);
    toStack.back(nullptr, nullptr);
    inside_ = false;
    if (failure_)
        std::rethrow_exception(std::exchange(failure_, nullptr));
}

void ReplayStack::run()
{
    if (started_)
        return;
    started_ = true;
    if (getcontext(&replaying_) != 0)
        throw std::runtime_error("cannot make the replay's stack");
    replaying_.uc_stack.ss_sp = stack_.get();
    replaying_.uc_stack.ss_size = kStackBytes;
    replaying_.uc_link = &caller_;
    makecontext(&replaying_, &ReplayStack::enter, 0);
    starting = this;
    toReplay();
}

void ReplayStack::leave()
{
    if (!inside_)
        return;
    inside_ = false;
    StackSwitch toCaller(callerBottom_, callerSize_);
    swap(replaying_, caller_);
    toCaller.back(&callerBottom_, &callerSize_);
}

void ReplayStack::finish()
{
    if (started_ && !done_ && !inside_)
        toReplay();
}

} // namespace crumblet
