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

// The one place a game is put together, for every way to run it: played live (LiveGame), live and
// recorded, or played back from a recording (ReplayedGame: verified, or shown in windows). The
// recorder or the replayer comes first: the random source and the game read the outside while they
// are made.
class AssembledGame {
public:
    ~AssembledGame();
    AssembledGame(const AssembledGame&) = delete;
    AssembledGame& operator=(const AssembledGame&) = delete;

    // The windows as the game reads them (any may be missing): written down when recorded, read
    // from the recording when played back.
    Ports ports(Ports shown);
    // Creation and start-up.
    void start(StartupWindows& windows);
    // The recording's last digest and its end: the game closed normally.
    void finish();

    Game& game() { return game_; }
    Scheduler& scheduler() { return scheduler_; }
    StatusWindowState& status() { return status_; }

    // What differs between a game played, played and recorded, and played back: where its readings
    // of the outside come from and where they go. Chosen once, when the game is put together.
    class Outside;

protected:
    AssembledGame(Clock& clock, const std::function<std::unique_ptr<Outside>(Scheduler&)>& outside,
                  const Pictures& pictures);

private:
    Scheduler scheduler_;
    std::unique_ptr<Outside> outside_;
    LcgRandom random_;
    StatusWindowState status_;
    Game game_;
};

// A game played on the machine it runs on, recorded when asked.
class LiveGame final : public AssembledGame {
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
    LiveGame(Live live, const Pictures& pictures);
};

// What a played-back game is made around, made before it: its clock, and where its replayer is.
struct Playback {
    VirtualClock clock;
    Replayer* replayer = nullptr; // set as the game's outside is made
};

// Everything from outside taken from the recording, on a virtual clock that the replay moves.
// `shown` loads the background for the eyes of one watching; without it a recorded load that
// succeeded gives a plain picture.
class ReplayedGame final : private Playback, public AssembledGame {
public:
    ReplayedGame(RecordingReader& recording, const Pictures& pictures, PictureReader shown = {});
    Replayer& replayer() { return *Playback::replayer; }
};

} // namespace crumblet
