#pragma once

#include "game.h"
#include "recording.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace crumblet {

// Writes down everything the game takes from outside, as it takes it: the pumps that came late,
// each input and box, the readings of the cursor, the main window and the clock, and once a second
// of game time a digest of the whole state. Created before the random source and the game (both
// read the outside while they are made), attached to the game once it exists.
class Recorder final : public OutsideListener, Scheduler::PumpListener {
public:
    Recorder(RecordingWriter& writer, Scheduler& scheduler);
    ~Recorder() override;
    Recorder(const Recorder&) = delete;
    Recorder& operator=(const Recorder&) = delete;

    void attach(Game& game);
    // The windows as the game reads them, each reading written down.
    Ports recorded(Ports windows);
    // A random source's seed, read from the clock and written down.
    std::uint32_t seed(const std::function<std::uint32_t()>& read);
    bool marker(bool present);
    PictureReader background(PictureReader read);
    // The last digest and the end: the game closes normally.
    void finish();

    void input(const Input& input) override;
    void boxOpened(const std::string& kind, const std::string& caption, const std::string& text) override;
    void boxClosed(const std::string& answer) override;

private:
    class Cursor;
    class Window;

    void write(EventData what);
    void pumping(bool late) override;
    void pumped() override;
    void digest();

    RecordingWriter& writer_;
    Scheduler& scheduler_;
    Game* game_ = nullptr;
    DigestSeconds digestSeconds_;
    std::unique_ptr<Cursor> cursor_;
    std::unique_ptr<Window> window_;
};

} // namespace crumblet
