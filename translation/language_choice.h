#pragma once

#include <string>
#include <vector>

namespace crumblet {

// The language the game is shown in: the first of the `wanted` languages, most wanted first, that
// the game speaks: Japanese ("ja"), its own, or one of the `translated` ones ("en"); Japanese where
// none of them is one. A language is its tag's first part whatever follows: "en-GB", "en_GB.UTF-8"
// and "EN" are English. Every front end chooses by this, from the languages its system lists.
std::string chooseLanguage(const std::vector<std::string>& wanted, const std::vector<std::string>& translated);

} // namespace crumblet
