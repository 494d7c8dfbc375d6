/*
 * Runs start-up in order: splash, optional demonstration set-up, level prompt, then the status
 * window and the first flight.
 */
#include "startup.h"

#include "start_level.h"

#include <algorithm>
#include <system_error>

namespace crumblet {

bool demonstrationMarkerPresent(const std::filesystem::path& folder)
{
    std::error_code error;
    // With the error code passed in, a folder that cannot be read counts as having no marker
    // instead of throwing.
    return std::filesystem::is_regular_file(folder / kMarkerFile, error);
}

void startGame(Game& game, StartupWindows& windows, bool demonstration)
{
    windows.showSplash();
    if (demonstration) {
        game.state.Panel4Visible.set(true);
        windows.showDemonstrationLine();
        std::fill(game.state.inventory.begin(), game.state.inventory.end(), 5);
    }
    const std::string text = game.dialogs.inputBox(
        Text(gameText("GameText", "開始レベル設定")),
        Text(gameText("GameText", "開始レベルを入力してください(%1-%2)："), {Text::number(1), Text::number(kHighestStartLevel)}),
        255);
    // Empty or unreadable text reads as 0, so the game starts at level 1 with corrected set.
    const StartLevel start = keepInRange(readInteger(text));
    windows.hideSplash();
    windows.showStatus();
    if (start.corrected)
        game.state.Image1.picture = &game.pictures.pan2;
    game.levels.placeFirstFlight(start.level);
}

} // namespace crumblet
