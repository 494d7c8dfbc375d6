#pragma once

#include "game.h"
#include "recording.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace crumblet {

// Plays a recording back into a game on a virtual clock: every input, late pump and box's answer at
// its time and place among the ticks (the ticks due before it run on time first), every reading of
// the outside as it read, and each digest compared with the game's own. It stops at the first place
// where the game parts from the recording, or when the recording ends.
//
// Made before the random source and the game, which read the outside while they are made; the game
// takes its boxes from dialogs(), its windows from replayed(), and is attached once made.
template <class Kind, class Value>
class ReplayedReadings;

class Replayer final : Scheduler::PumpListener {
public:
    Replayer(RecordingReader& reader, VirtualClock& clock, Scheduler& scheduler);
    ~Replayer() override;
    Replayer(const Replayer&) = delete;
    Replayer& operator=(const Replayer&) = delete;

    void attach(Game& game);
    Dialogs& dialogs();
    // The windows as the game reads them: readings from the recording; what the game shows goes to
    // the windows given, if any.
    Ports replayed(Ports shown);
    std::uint32_t seed();
    bool marker();
    // The recorded outcome of the background's load: the picture from `shown` (or a plain one when
    // it has none) if it loaded, the recorded failure if not.
    PictureReader background(PictureReader shown);

    // Told before the clock moves to each time: answering false stops the replay (the program uses
    // it to keep the recorded pace).
    using Pace = std::function<bool(std::int64_t time)>;
    void setPace(Pace pace) { pace_ = std::move(pace); }
    // Told where the recording ends or the game parts from it, perhaps inside a handler waiting for
    // a box's answer: that handler must not run on while the windows show the game (the program
    // leaves it standing). Whatever runs after this call reads nothing more from the recording.
    void whenStopped(std::function<void()> stopped) { stopped_ = std::move(stopped); }

    // Where the replay is watched: the boxes shown while the recording has them open.
    class BoxesShown {
    public:
        virtual ~BoxesShown() = default;
        // A box as the game opened it: its kind (input, message or error), its icon, caption and text.
        virtual void open(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text) = 0;
        virtual void close() = 0; // the last one opened
    };
    void showBoxes(BoxesShown& boxes) { boxesShown_ = &boxes; }

    // Runs the rest of the recording.
    void run();

    // Where the game parted from the recording, or empty.
    const std::string& divergence() const { return divergence_; }
    bool reachedEnd() const { return reachedEnd_; } // the recording's end line was replayed
    bool closed() const { return state_ == State::closed; } // stopped by the pace before its end
    int digestsCompared() const { return digests_; }

private:
    template <class Kind, class Value>
    friend class ReplayedReadings;
    class Cursor;
    class Window;
    class Shop;
    class Boxes;

    // Where the replay is: it goes on only while playing.
    enum class State {
        playing,
        late,    // running a pump the recording has late
        ended,   // the recording ends (with its end line, or cut off)
        parted,  // the game parts from the recording
        closed,  // the one watching closed the windows
    };

    const Event* peek();
    void consume();
    bool playing() const { return state_ == State::playing || state_ == State::late; }
    void diverge(const std::string& what);
    void stop(State why);
    // The event the game reads now, taken, if the recording has it here; else the replay stops.
    template <class Kind>
    std::optional<Kind> expect(const std::string& what);
    bool advanceTo(std::int64_t time);
    // Before a pump on time at `due`: true, the replay parted, where the recording owes a digest
    // for too long there.
    bool digestOwedAt(std::int64_t due);
    // The ticks due before the event's place run on time, then the clock moves to its time.
    bool place(const Event& e);
    // Replays the next event that comes from outside; false where the replay stops.
    bool step();
    std::string box(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text);
    void pumping(bool late) override;
    void pumped() override {}
    void deliverShopShow();

    RecordingReader& reader_;
    VirtualClock& clock_;
    Scheduler& scheduler_;
    Game* game_ = nullptr;
    Pace pace_;
    std::function<void()> stopped_;
    std::optional<Event> peeked_;
    int peekedLine_ = 0;
    State state_ = State::playing;
    bool reachedEnd_ = false;
    int digests_ = 0;
    DigestSeconds digestSeconds_;
    std::string divergence_;
    std::unique_ptr<Cursor> cursor_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Shop> shop_;
    std::unique_ptr<Boxes> boxes_;
    BoxesShown* boxesShown_ = nullptr;
};

} // namespace crumblet
