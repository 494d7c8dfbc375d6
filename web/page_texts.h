#pragma once

#include "text.h"

#include <string>

namespace crumblet {

// The rules' texts in the player's language: the first of the browser's languages that the game
// speaks, English from the translations the page read.
class PageTexts {
public:
    PageTexts();
    // The pattern in the player's language with its arguments, each shown as it is shown itself.
    std::string shown(const Text& text) const;
    // A text of the windows' own, by its context.
    std::string shown(const char* context, const char* japanese) const;
    const std::string& language() const { return language_; }

private:
    std::string language_;
};

} // namespace crumblet
