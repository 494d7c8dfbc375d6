#include "assembled_game.h"

namespace crumblet {
namespace {

std::unique_ptr<VirtualClock> clockAt(std::int64_t ms)
{
    auto clock = std::make_unique<VirtualClock>();
    clock->set(ms);
    return clock;
}

} // namespace

AssembledGame::AssembledGame(Live live, const Pictures& pictures)
    : live_(std::move(live)),
      scheduler_(live_.clock),
      recorder_(live_.recording ? std::make_unique<Recorder>(*live_.recording, scheduler_) : nullptr),
      boxes_(live_.boxes(scheduler_)),
      random_([this] { return seed(); }),
      game_(scheduler_, random_, *boxes_, status_, pictures)
{
    if (recorder_)
        recorder_->attach(game_);
}

AssembledGame::AssembledGame(RecordingReader& recording, const Pictures& pictures)
    : playbackClock_(clockAt(recording.startClock())),
      live_{*playbackClock_, {}, {}, {}, false, nullptr},
      scheduler_(live_.clock),
      replayer_(std::make_unique<Replayer>(recording, *playbackClock_, scheduler_)),
      random_([this] { return seed(); }),
      game_(scheduler_, random_, replayer_->dialogs(), status_, pictures)
{
    replayer_->attach(game_);
}

// The recorder lets go of the game while it still exists.
AssembledGame::~AssembledGame() { recorder_.reset(); }

std::uint32_t AssembledGame::seed()
{
    if (replayer_)
        return replayer_->seed();
    return recorder_ ? recorder_->seed(live_.seed) : live_.seed();
}

Ports AssembledGame::ports(Ports shown)
{
    if (replayer_)
        return replayer_->replayed(shown);
    return recorder_ ? recorder_->recorded(shown) : shown;
}

void AssembledGame::start(StartupWindows& windows, PictureReader shown)
{
    if (replayer_) {
        game_.FormCreate(replayer_->background(std::move(shown)));
        startGame(game_, windows, replayer_->marker());
    } else if (recorder_) {
        game_.FormCreate(recorder_->background(live_.background));
        startGame(game_, windows, recorder_->marker(live_.demonstrationMarker));
    } else {
        game_.FormCreate(live_.background);
        startGame(game_, windows, live_.demonstrationMarker);
    }
}

void AssembledGame::finish()
{
    if (recorder_)
        recorder_->finish();
}

} // namespace crumblet
