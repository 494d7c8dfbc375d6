#include "startup.h"

#include "start_level.h"

#include <algorithm>
#include <system_error>

namespace crumblet {

bool demonstrationMarkerPresent(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_regular_file(folder / kMarkerFile, error);
}

void startGame(Game& game, StartupWindows& windows, const std::filesystem::path& folder)
{
    windows.showSplash();
    if (demonstrationMarkerPresent(folder)) {
        game.state.Panel4Visible.set(true);
        windows.showDemonstrationLine();
        std::fill(game.state.inventory.begin(), game.state.inventory.end(), 5);
    }
    const std::string text = game.dialogs.inputBox("開始レベル設定", "開始レベルを入力してください(1-2500)：", 255);
    const StartLevel start = keepInRange(readInteger(text));
    windows.hideSplash();
    windows.showStatus();
    if (start.corrected)
        game.state.Image1.picture = &game.pictures.pan2;
    placeFirstFlight(game, start.level);
}

void placeFirstFlight(Game& game, int startLevel)
{
    GameState& s = game.state;
    s.jumpCharge = 0;
    game.random.reseed();
    s.level = startLevel;
    s.makeRoomForBreads(s.level);
    game.status.pansp.setMaximum(s.level);
    s.mouthOpen = 0;
    s.caughtCount = 0;
    for (int i = 1; i <= s.level; ++i) {
        const auto b = static_cast<std::size_t>(i);
        s.breadItemPicture[b] = nullptr;
        s.breadSpeed[b] = 10;
        s.breadY[b] = game.random.random(180);
        s.breadDY[b] = 0;
        s.breadLive[b] = 1;
    }
    s.jumpSpeed = -1;
    game.timers.Timer7.start();
    game.timers.Timer5.start();
    s.c.top = s.ground();
}

} // namespace crumblet
