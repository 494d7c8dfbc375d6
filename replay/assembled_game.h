#pragma once

#include "clock.h"
#include "game.h"
#include "random.h"
#include "recording.h"
#include "replayer.h"
#include "scheduler.h"
#include "startup.h"
#include "status_window_state.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace crumblet {

// The one place a game is put together, for every way to run it: played live, live and recorded,
// or played back from a recording (verified, or shown in windows). The recorder or the replayer
// comes first: the random source and the game read the outside while they are made.
class AssembledGame {
public:
    // What a live game reads from the machine it runs on.
    struct Live {
        Clock& clock;
        // The boxes, made once the scheduler exists: their loops run the game's timers.
        std::function<std::unique_ptr<Dialogs>(Scheduler&)> boxes;
        std::function<std::uint32_t()> seed;
        PictureReader background;
        bool demonstrationMarker = false;
        RecordingWriter* recording = nullptr; // every reading written down in it, when given
    };
    AssembledGame(Live live, const Pictures& pictures);
    // Everything from outside taken from the recording, on a virtual clock that the replay moves.
    AssembledGame(RecordingReader& recording, const Pictures& pictures);
    ~AssembledGame();
    AssembledGame(const AssembledGame&) = delete;
    AssembledGame& operator=(const AssembledGame&) = delete;

    // The windows as the game reads them (any may be missing): written down when recorded, read
    // from the recording when played back.
    Ports ports(Ports shown);
    // Creation and start-up; `shown` loads the background for the eyes of a played-back game.
    void start(StartupWindows& windows, PictureReader shown = {});
    // The recording's last digest and its end: the game closed normally.
    void finish();

    Game& game() { return game_; }
    Scheduler& scheduler() { return scheduler_; }
    StatusWindowState& status() { return status_; }
    // Played back only.
    Replayer& replayer() { return *replayer_; }

    // What differs between a game played, played and recorded, and played back: where its readings
    // of the outside come from and where they go. Chosen once, when the game is put together.
    class Outside;

private:
    std::unique_ptr<VirtualClock> playbackClock_; // played back only
    Scheduler scheduler_;
    Replayer* replayer_ = nullptr; // played back only; set as outside_ is made
    std::unique_ptr<Outside> outside_;
    LcgRandom random_;
    StatusWindowState status_;
    Game game_;
};

} // namespace crumblet
