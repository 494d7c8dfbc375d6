/*
 * Failures caught in run go to report, which shows one box at a time and writes the others to
 * standard error.
 */
#include "error_report.h"

#include <exception>
#include <iostream>

namespace crumblet {

void ErrorReport::run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        report(std::string(e.what()));
    } catch (...) {
        report(Text(gameText("GameText", "不明なエラーが発生しました。")));
    }
}

void ErrorReport::report(const Text& message)
{
    // The box's loop keeps timers firing, so a failing tick can arrive here before the first
    // report returns.
    if (open_) {
        std::cerr << "crumblet: " << message.japanese() << '\n';
        return;
    }
    // The destructor clears the flag even when the box throws; otherwise later failures would
    // never get one.
    struct Open {
        bool& flag;
        explicit Open(bool& f) : flag(f) { flag = true; }
        ~Open() { flag = false; }
    } open(open_);
    try {
        dialogs_.errorReport(message);
    } catch (...) {
        // Nothing is left to show a failed report with.
        std::cerr << "crumblet: " << message.japanese() << '\n';
    }
}

} // namespace crumblet
