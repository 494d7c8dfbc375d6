/*
 * Registers each timer with the scheduler by name, interval and whether it starts running, and
 * keeps the references. Registration follows the members' declaration order, not this list's.
 */
#include "timers.h"

namespace crumblet {

Timers::Timers(Scheduler& s)
    : Timer1(s.add("Timer1", 100, true)),
      lrctl(s.add("lrctl", 100, false)),
      Timer2(s.add("Timer2", 100, true)),
      Timer3(s.add("Timer3", 100, false)),
      Timer4(s.add("Timer4", 1, true)),
      stopt(s.add("stopt", 5000, false)),
      ami(s.add("ami", 5000, false)),
      Timer5(s.add("Timer5", 1000, false)),
      slow(s.add("slow", 10000, false)),
      Timer6(s.add("Timer6", 300, false)),
      rctr(s.add("rctr", 50, true)),
      Timer7(s.add("Timer7", 250, false))
{
}

} // namespace crumblet
