#pragma once

#include "scheduler.h"

#include <array>

namespace crumblet {

// The main window's twelve timers, created on the one scheduler with their intervals and with the
// four that run from the window's creation already running.
struct Timers {
    explicit Timers(Scheduler& scheduler);
    Timers(const Timers&) = delete;
    Timers& operator=(const Timers&) = delete;

    std::array<Timer*, 12> all() const { return {&Timer1, &lrctl, &Timer2, &Timer3, &Timer4, &stopt, &ami, &Timer5, &slow, &Timer6, &rctr, &Timer7}; }

    Timer& Timer1; // gravity
    Timer& lrctl;  // walk step while a walk control is held
    Timer& Timer2; // frame; 700 ms in slow mode
    Timer& Timer3; // jump charge while the jump control is held
    Timer& Timer4; // logic tick: item display, catching, level clear
    Timer& stopt;  // end of the stun
    Timer& ami;    // end of the net
    Timer& Timer5; // level clock
    Timer& slow;   // end of slow mode
    Timer& Timer6; // the net follows the mouse cursor
    Timer& rctr;   // rival step
    Timer& Timer7; // rival contact drains stamina
};

} // namespace crumblet
