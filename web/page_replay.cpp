#include "page_replay.h"

#include "assembled_game.h"
#include "page_calls.h"
#include "page_pictures.h"
#include "page_windows.h"
#include "verification.h"

#include <emscripten.h>

#include <array>
#include <vector>

namespace crumblet {

namespace {

// Sleeps ms milliseconds (for ever when negative); what the page queues meanwhile is dropped: a
// replay takes no input.
void sleepIgnoringInput(double ms)
{
    crumblet_page_wait(ms);
    std::array<int, 4> numbers{};
    std::array<char, 256> text{};
    while (crumblet_page_next(numbers.data(), text.data(), static_cast<int>(text.size())) != 0) {
    }
}

// The boxes the recording has open, shown as the game showed them and answering nothing.
class PageReplayedBoxes final : public Replayer::BoxesShown {
public:
    explicit PageReplayedBoxes(const PageTexts& texts) : texts_(texts) {}
    void open(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text) override
    {
        const std::string shownCaption = kind == "error" ? std::string("Crumblet") : texts_.shown(caption);
        open_.push_back(crumblet_page_open_box(kind.c_str(), icon == BoxIcon::Error ? 1 : 0, shownCaption.c_str(),
                                               texts_.shown(text).c_str(), -1));
    }
    void close() override
    {
        if (open_.empty())
            return;
        crumblet_page_close_box(open_.back());
        open_.pop_back();
    }

private:
    const PageTexts& texts_;
    std::vector<int> open_;
};

void say(const Verification& verdict)
{
    std::string lines;
    for (const std::string& line : verdict.lines)
        lines += line + "\n";
    crumblet_page_say(lines.c_str());
}

} // namespace

bool replayInPage(const std::string& path, const PageTexts& texts)
{
    Verification verdict = beforeReplay(path, false);
    if (!verdict.replay) {
        say(verdict);
        return false;
    }
    RecordingReader reader(path);
    const Pictures pictures = pagePictures();
    ReplayedGame replayed(reader, pictures, readPageFile);
    Game& game = replayed.game();
    Replayer& replayer = replayed.replayer();
    PageField field;
    PageMainWindow mainWindow(game.state);
    PageStatus status(replayed.status(), texts);
    PageShop shop(game.shop.window, [](const Input&) {});
    const AttachedPorts windows(game.ports, replayed.ports({&field, nullptr, &shop}));
    const std::int64_t start = reader.startClock();
    const double began = emscripten_get_now();
    replayer.setPace([start, began](std::int64_t time) {
        for (double ahead = static_cast<double>(time - start) - (emscripten_get_now() - began); ahead > 0;
             ahead = static_cast<double>(time - start) - (emscripten_get_now() - began))
            sleepIgnoringInput(ahead);
        return true;
    });
    PageReplayedBoxes boxes(texts);
    replayer.showBoxes(boxes);
    const auto judge = [&] {
        judgeReplay(verdict, path,
                    {replayer.divergence(), replayer.reachedEnd(), false, replayer.digestsCompared(),
                     replayed.scheduler().now() - start, game.state.level});
        say(verdict);
        // Where it stops, perhaps inside a handler waiting for a box's answer, the windows show
        // the last state for as long as the page is open.
        for (;;)
            sleepIgnoringInput(-1);
    };
    replayer.whenStopped(judge);
    PageStartupWindows startup;
    replayed.start(startup);
    replayer.run();
    judge();
    return true;
}

} // namespace crumblet
