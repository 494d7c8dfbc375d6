#pragma once

#include "text.h"

#include <string>

namespace crumblet {

enum class BoxIcon { Information, Error };

// The modal boxes and the prompt. Each runs a nested loop in which every running timer keeps
// firing, re-entering handlers, while the program's windows take no input.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A text prompt with OK and cancel; cancelling or closing it gives the empty text.
    virtual std::string inputBox(const Text& caption, const Text& prompt, int maxLength) = 0;
    // A box with a single OK button; true when it was closed with OK.
    virtual bool messageBox(const Text& text, const Text& caption, BoxIcon icon) = 0;
    // The program's own report of a failure: stop icon, the application's title as caption.
    virtual void errorReport(const Text& message) = 0;
};

} // namespace crumblet
