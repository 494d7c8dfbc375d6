#pragma once

#include "dialogs.h"
#include "game.h"

#include <filesystem>

namespace crumblet {

// The windows' side of start-up: what the toolkit shows and hides.
class StartupWindows {
public:
    virtual ~StartupWindows() = default;
    virtual void showSplash() = 0;
    virtual void showDemonstrationLine() = 0;
    virtual void hideSplash() = 0;
    virtual void showStatus() = 0;
};

inline constexpr const char* kMarkerFile = "admin.key";

// Demonstration mode is on when a regular file of the marker's name exists in the folder.
bool demonstrationMarkerPresent(const std::filesystem::path& folder);

// Start-up once the windows exist: the splash, demonstration mode (when the marker was found), the
// start-level prompt and the first flight. The event loop follows.
void startGame(Game& game, StartupWindows& windows, bool demonstration);

} // namespace crumblet
