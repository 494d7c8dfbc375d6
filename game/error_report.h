#pragma once

#include "dialogs.h"

#include <functional>
#include <string>

namespace crumblet {

// The program's answer to a failure that escapes a handler: the stop-icon box captioned with the
// program's name and the failure's message; then the game goes on. Every timer tick and every input
// handler runs under it.

class ErrorReport {
public:
    explicit ErrorReport(Dialogs& dialogs) : dialogs_(dialogs) {}

    void run(const std::function<void()>& handler);
    void report(const Text& message);

private:
    Dialogs& dialogs_;
    // A failure that repeats every tick must not stack a box per tick: while one report is open,
    // later ones go to the standard error stream only.
    bool open_ = false;
};

} // namespace crumblet
