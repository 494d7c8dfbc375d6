#include "error_report.h"

#include <exception>
#include <iostream>

namespace crumblet {

void ErrorReport::run(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& e) {
        report(e.what());
    } catch (...) {
        report("不明なエラーが発生しました。");
    }
}

void ErrorReport::report(const std::string& message)
{
    if (open_) {
        std::cerr << "crumblet: " << message << '\n';
        return;
    }
    struct Open {
        bool& flag;
        explicit Open(bool& f) : flag(f) { flag = true; }
        ~Open() { flag = false; }
    } open(open_);
    try {
        dialogs_.errorReport(message);
    } catch (...) {
        // Nothing is left to show a failed report with.
        std::cerr << "crumblet: " << message << '\n';
    }
}

} // namespace crumblet
