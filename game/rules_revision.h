#pragma once

namespace crumblet {

// The revision of the rules: raised by every change to what the rules do, in the same commit that
// writes the golden recordings again. A recording names the revision it was made with, and one
// made with other rules is not taken for a broken game.
inline constexpr int kRulesRevision = 1;

} // namespace crumblet
