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
    virtual PictureReader background(PictureReader shown) = 0;
    virtual bool marker() = 0;
    virtual void finish() = 0;
};

namespace {

std::unique_ptr<VirtualClock> clockAt(std::int64_t ms)
{
    auto clock = std::make_unique<VirtualClock>();
    clock->set(ms);
    return clock;
}

// Played live: the machine's own readings.
class Played : public AssembledGame::Outside {
public:
    Played(AssembledGame::Live live, Scheduler& scheduler) : live_(std::move(live)), boxes_(live_.boxes(scheduler)) {}
    Dialogs& boxes() override { return *boxes_; }
    std::uint32_t seed() override { return live_.seed(); }
    void attach(Game&) override {}
    Ports ports(Ports shown) override { return shown; }
    PictureReader background(PictureReader) override { return live_.background; }
    bool marker() override { return live_.demonstrationMarker; }
    void finish() override {}

protected:
    AssembledGame::Live live_;

private:
    std::unique_ptr<Dialogs> boxes_;
};

// Played live, every reading written down.
class Recorded final : public Played {
public:
    Recorded(AssembledGame::Live live, Scheduler& scheduler)
        : Played(std::move(live), scheduler), recorder_(*live_.recording, scheduler)
    {
    }
    std::uint32_t seed() override { return recorder_.seed(live_.seed); }
    void attach(Game& game) override { recorder_.attach(game); }
    Ports ports(Ports shown) override { return recorder_.recorded(shown); }
    PictureReader background(PictureReader) override { return recorder_.background(live_.background); }
    bool marker() override { return recorder_.marker(live_.demonstrationMarker); }
    void finish() override { recorder_.finish(); }

private:
    Recorder recorder_;
};

// Played back: every reading taken from the recording.
class Replayed final : public AssembledGame::Outside {
public:
    Replayed(RecordingReader& recording, VirtualClock& clock, Scheduler& scheduler)
        : replayer_(recording, clock, scheduler)
    {
    }
    Replayer& replayer() { return replayer_; }
    Dialogs& boxes() override { return replayer_.dialogs(); }
    std::uint32_t seed() override { return replayer_.seed(); }
    void attach(Game& game) override { replayer_.attach(game); }
    Ports ports(Ports shown) override { return replayer_.replayed(shown); }
    PictureReader background(PictureReader shown) override { return replayer_.background(std::move(shown)); }
    bool marker() override { return replayer_.marker(); }
    void finish() override {}

private:
    Replayer replayer_;
};

std::unique_ptr<AssembledGame::Outside> played(AssembledGame::Live live, Scheduler& scheduler)
{
    if (live.recording)
        return std::make_unique<Recorded>(std::move(live), scheduler);
    return std::make_unique<Played>(std::move(live), scheduler);
}

} // namespace

AssembledGame::AssembledGame(Live live, const Pictures& pictures)
    : scheduler_(live.clock),
      outside_(played(std::move(live), scheduler_)),
      random_([this] { return outside_->seed(); }),
      game_(scheduler_, random_, outside_->boxes(), status_, pictures)
{
    outside_->attach(game_);
}

AssembledGame::AssembledGame(RecordingReader& recording, const Pictures& pictures)
    : playbackClock_(clockAt(recording.startClock())),
      scheduler_(*playbackClock_),
      outside_([&] {
          auto replayed = std::make_unique<Replayed>(recording, *playbackClock_, scheduler_);
          replayer_ = &replayed->replayer();
          return replayed;
      }()),
      random_([this] { return outside_->seed(); }),
      game_(scheduler_, random_, outside_->boxes(), status_, pictures)
{
    outside_->attach(game_);
}

// The recorder lets go of the game while it still exists.
AssembledGame::~AssembledGame() { outside_.reset(); }

Ports AssembledGame::ports(Ports shown) { return outside_->ports(shown); }

void AssembledGame::start(StartupWindows& windows, PictureReader shown)
{
    game_.FormCreate(outside_->background(std::move(shown)));
    startGame(game_, windows, outside_->marker());
}

void AssembledGame::finish() { outside_->finish(); }

} // namespace crumblet
