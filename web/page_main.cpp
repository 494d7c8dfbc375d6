// Crumblet in the browser: the same rules and start-up as the desktop, through the page's ports.
// The page has decoded the pictures and fetched the files beside it before this runs.
#include "assembled_game.h"
#include "page_boxes.h"
#include "page_calls.h"
#include "page_loop.h"
#include "page_pictures.h"
#include "page_recording.h"
#include "page_replay.h"
#include "page_texts.h"
#include "page_windows.h"

#include <emscripten.h>

#include <filesystem>

namespace crumblet {
namespace {

// Time from the page's performance.now(), counted from the start.
class PageClock final : public Clock {
public:
    std::int64_t nowMs() const override { return static_cast<std::int64_t>(emscripten_get_now() - start_); }

private:
    double start_ = emscripten_get_now();
};

// A recording the player opened, which the page puts in this folder, by its own name, before the
// program starts; none when there is nothing there.
std::string openedRecording()
{
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator("/opened", ignored))
        return entry.path().string();
    return {};
}

void play(const PageTexts& texts)
{
    PageClock clock;
    const Pictures pictures = pagePictures();
    PageBoxes* boxes = nullptr; // the game owns them; their loop is the program's
    PageRecording recording;
    LiveGame assembled({clock, [&boxes, &texts](Scheduler& scheduler) -> std::unique_ptr<Dialogs> {
                            auto made = std::make_unique<PageBoxes>(scheduler, texts);
                            boxes = made.get();
                            return made;
                        },
                        clockSeed, readPageFile, crumblet_page_file_state(kMarkerFile) == 1, recording.writer()},
                       pictures);
    Game& game = assembled.game();
    PageLoop* loop = &boxes->loop();
    loop->attach(game.runInput());
    loop->beforeSleep([&recording] { recording.flush(); });
    PageField field;
    PageMainWindow mainWindow(game.state);
    PageCursor cursor(*loop);
    PageStatus status(assembled.status(), texts);
    PageShop shop(game.shop.window, game.runInput());
    const AttachedPorts windows(game.ports, assembled.ports({&field, &cursor, &shop}));
    PageStartupWindows startup;
    assembled.start(startup);
    for (;;)
        loop->turn();
}

} // namespace
} // namespace crumblet

int main()
{
    const crumblet::PageTexts texts;
    const std::string opened = crumblet::openedRecording();
    if (opened.empty() || !crumblet::replayInPage(opened, texts))
        crumblet::play(texts);
}
