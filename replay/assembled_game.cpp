/*
 * Builds a game around one Outside object, which supplies its boxes, seed, window ports,
 * background and marker. Played passes on the live readings, Recorded sends them through a
 * Recorder as well, and Replayed takes them from a Replayer. The LiveGame and ReplayedGame
 * constructors choose among these through a factory that the base calls once its scheduler exists.
 * After that, start, ports and finish run the same code for every kind of game.
 */
#include "assembled_game.h"

#include "recorder.h"

namespace crumblet {

class AssembledGame::Outside {
public:
    virtual ~Outside() = default;
    virtual Dialogs& boxes() = 0;
    virtual std::uint32_t seed() = 0;
    virtual void attach(Game& game) = 0;
    virtual Ports ports(Ports shown) = 0;
    virtual PictureReader background() = 0;
    virtual bool marker() = 0;
    virtual void finish() = 0;
};

namespace {

// Played live: the machine's own readings.
class Played : public AssembledGame::Outside {
public:
    // Reads live_, not the moved-from parameter; live_ is declared before boxes_ and so is ready
    // here.
    Played(LiveGame::Live live, Scheduler& scheduler) : live_(std::move(live)), boxes_(live_.boxes(scheduler)) {}
    Dialogs& boxes() override { return *boxes_; }
    std::uint32_t seed() override { return live_.seed(); }
    void attach(Game&) override {}
    Ports ports(Ports shown) override { return shown; }
    PictureReader background() override { return live_.background; }
    bool marker() override { return live_.demonstrationMarker; }
    void finish() override {}

protected:
    LiveGame::Live live_;

private:
    std::unique_ptr<Dialogs> boxes_;
};

// Played live, every reading written down.
class Recorded final : public Played {
public:
    // Needs a non-null recording, which played() checks before choosing this class.
    Recorded(LiveGame::Live live, Scheduler& scheduler)
        : Played(std::move(live), scheduler), recorder_(*live_.recording, scheduler)
    {
    }
    std::uint32_t seed() override { return recorder_.seed(live_.seed); }
    void attach(Game& game) override { recorder_.attach(game); }
    Ports ports(Ports shown) override { return recorder_.recorded(shown); }
    PictureReader background() override { return recorder_.background(live_.background); }
    bool marker() override { return recorder_.marker(live_.demonstrationMarker); }
    void finish() override { recorder_.finish(); }

private:
    Recorder recorder_;
};

// Played back: every reading taken from the recording.
class Replayed final : public AssembledGame::Outside {
public:
    Replayed(RecordingReader& recording, VirtualClock& clock, Scheduler& scheduler, PictureReader shown)
        : replayer_(recording, clock, scheduler), shown_(std::move(shown))
    {
    }
    Replayer& replayer() { return replayer_; }
    Dialogs& boxes() override { return replayer_.dialogs(); }
    std::uint32_t seed() override { return replayer_.seed(); }
    void attach(Game& game) override { replayer_.attach(game); }
    Ports ports(Ports shown) override { return replayer_.replayed(shown); }
    PictureReader background() override { return replayer_.background(shown_); }
    bool marker() override { return replayer_.marker(); }
    void finish() override {}

private:
    Replayer replayer_;
    PictureReader shown_;
};

std::unique_ptr<AssembledGame::Outside> played(LiveGame::Live live, Scheduler& scheduler)
{
    if (live.recording)
        return std::make_unique<Recorded>(std::move(live), scheduler);
    return std::make_unique<Played>(std::move(live), scheduler);
}

} // namespace

// Members are made in the order the class declares them, so the factory gets a finished scheduler,
// and outside_ is set before random_ can ask it for a seed or game_ takes its boxes.
AssembledGame::AssembledGame(Clock& clock, const std::function<std::unique_ptr<Outside>(Scheduler&)>& outside,
                             const Pictures& pictures)
    : scheduler_(clock),
      outside_(outside(scheduler_)),
      random_([this] { return outside_->seed(); }),
      game_(scheduler_, random_, outside_->boxes(), status_, pictures)
{
    outside_->attach(game_);
}

// The lambda moves live only when the base calls it, after live.clock has gone to the scheduler.
LiveGame::LiveGame(Live live, const Pictures& pictures)
    : AssembledGame(
          live.clock, [&live](Scheduler& scheduler) { return played(std::move(live), scheduler); }, pictures)
{
}

namespace {

// Sets the clock on its way into the base constructor, so the scheduler is made on a clock that
// already shows the recording's start.
VirtualClock& startedAt(VirtualClock& clock, std::int64_t ms)
{
    clock.set(ms);
    return clock;
}

} // namespace

// Playback is the first base, so its clock and replayer pointer exist before AssembledGame's
// constructor uses them.
ReplayedGame::ReplayedGame(RecordingReader& recording, const Pictures& pictures, PictureReader shown)
    : AssembledGame(
          startedAt(Playback::clock, recording.startClock()),
          [&](Scheduler& scheduler) {
              auto replayed = std::make_unique<Replayed>(recording, Playback::clock, scheduler, std::move(shown));
              // The pointer stays good after the return: ownership moves to outside_, but the
              // object itself stays where it is on the heap.
              Playback::replayer = &replayed->replayer();
              return replayed;
          },
          pictures)
{
}

// The recorder lets go of the game while it still exists.
AssembledGame::~AssembledGame() { outside_.reset(); }

Ports AssembledGame::ports(Ports shown) { return outside_->ports(shown); }

void AssembledGame::start(StartupWindows& windows)
{
    // The marker is asked for only once FormCreate is done. Recorded and replayed games both come
    // through here, so they meet the two readings in the same order.
    game_.FormCreate(outside_->background());
    startGame(game_, windows, outside_->marker());
}

void AssembledGame::finish() { outside_->finish(); }

} // namespace crumblet
