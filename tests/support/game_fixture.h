#pragma once

#include "fake_dialogs.h"
#include "game.h"
#include "simulated_time.h"
#include "scripted_random.h"
#include "startup.h"
#include "temp_folder.h"
#include "test_pictures.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace crumblet::test {

// The main window as a test sees it: a fixed outer width and place, a count of presented frames
// and the rectangles the last one changed.
class FakeWindow final : public MainWindowPort {
public:
    int width = 638;
    Point position{293, 144};
    int frames = 0;
    std::vector<Rect> changed; // the last frame's
    int broughtToFront = 0;
    int outerWidth() const override { return width; }
    Point outerPosition() const override { return position; }
    void present(const Surface&, const std::vector<Rect>& changedRects) override
    {
        ++frames;
        changed = changedRects;
    }
    void bringToFront() override { ++broughtToFront; }
};

// The mouse cursor as a test moves it; every move the game makes is recorded.
class FakeCursor final : public CursorPort {
public:
    Point at{600, 400};
    std::vector<Point> moves;
    Point position() const override { return at; }
    void moveTo(Point p) override
    {
        at = p;
        moves.push_back(p);
    }
};

// The shop window: hidden until shown, and its show handler runs only when it was hidden.
class FakeShopWindow final : public ShopPort {
public:
    explicit FakeShopWindow(Shop& shop) : shop_(shop) {}
    bool visible = false;
    int broughtToFront = 0;
    void open() override
    {
        if (!visible) {
            visible = true;
            shop_.FormShow();
        }
        ++broughtToFront;
    }
    void hide()
    {
        if (visible) {
            visible = false;
            shop_.FormHide();
        }
    }

private:
    Shop& shop_;
};

// Records what start-up asked of the windows, in order.
class RecordingStartupWindows final : public StartupWindows {
public:
    std::vector<std::string> calls;
    void showSplash() override { calls.emplace_back("showSplash"); }
    void showDemonstrationLine() override { calls.emplace_back("showDemonstrationLine"); }
    void hideSplash() override { calls.emplace_back("hideSplash"); }
    void showStatus() override { calls.emplace_back("showStatus"); }
};

// A whole game on the virtual clock, with scripted chance and boxes.
struct GameFixture {
    SimulatedTime time;
    ScriptedRandom random;
    FakeDialogs dialogs;
    FakeWindow window;
    StatusWindowState status;
    Pictures pictures = makeTestPictures();
    Game game{time.scheduler(), random, dialogs, status, pictures};
    GameState& state = game.state;

    FakeCursor cursor;
    FakeShopWindow shopWindow{game.shop};

    GameFixture() { attach(); }
    // The same game with other pictures, the real art for instance.
    explicit GameFixture(Pictures art) : pictures(std::move(art)) { attach(); }
    void attach()
    {
        game.ports.mainWindow = &window;
        game.ports.cursor = &cursor;
        game.ports.shop = &shopWindow;
    }
    RecordingStartupWindows startupWindows;

    // Creation with a background of the window's size (or none), then start-up with this answer.
    void create(bool withBackground = true)
    {
        game.FormCreate([withBackground](const std::string&) {
            return withBackground ? PictureLoad{Surface(kClientWidth, kClientHeight, rgb(90, 160, 220)), {}}
                                  : PictureLoad{std::nullopt, "cannot open \"bimg.bmp\""};
        });
    }
    // A test that writes the state itself, as only handlers do in the game, tells the settled
    // logic tick to look again.
    void written() { time.scheduler().stateMayHaveChanged(); }

    void start(const std::string& answer) { start(answer, TempFolder().path()); }
    void start(const std::string& answer, const std::filesystem::path& folder)
    {
        dialogs.promptAnswer = answer;
        startGame(game, startupWindows, demonstrationMarkerPresent(folder));
    }
};

} // namespace crumblet::test
