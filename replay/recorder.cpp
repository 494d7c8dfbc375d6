#include "recorder.h"

#include "state_digest.h"

namespace crumblet {

// A reading written down only when it changed: with the number of readings since the last one
// written, which is how a replay knows at which reading it changed.
template <class Value>
class Readings {
public:
    template <class Write>
    void read(const Value& value, Write write)
    {
        ++reads_;
        if (last_ && *last_ == value)
            return;
        write(reads_);
        last_ = value;
        reads_ = 0;
    }

private:
    std::optional<Value> last_;
    std::int64_t reads_ = 0;
};

class Recorder::Cursor final : public CursorPort {
public:
    Cursor(Recorder& recorder, CursorPort& cursor) : recorder_(recorder), cursor_(cursor) {}
    Point position() const override
    {
        const Point p = cursor_.position();
        readings_.read(p, [this, p](std::int64_t reads) { recorder_.write(event::Cursor{{{reads}, p}}); });
        return p;
    }
    void moveTo(Point p) override { cursor_.moveTo(p); }

private:
    Recorder& recorder_;
    CursorPort& cursor_;
    mutable Readings<Point> readings_;
};

class Recorder::Window final : public MainWindowPort {
public:
    Window(Recorder& recorder, MainWindowPort& window) : recorder_(recorder), window_(window) {}
    int outerWidth() const override
    {
        const int w = window_.outerWidth();
        widths_.read(w, [this, w](std::int64_t reads) { recorder_.write(event::Width{{reads}, w}); });
        return w;
    }
    Point outerPosition() const override
    {
        const Point p = window_.outerPosition();
        positions_.read(p, [this, p](std::int64_t reads) { recorder_.write(event::Window{{{reads}, p}}); });
        return p;
    }
    void present(const Surface& backBuffer, const std::vector<Rect>& changed) override
    {
        window_.present(backBuffer, changed);
    }
    void bringToFront() override { window_.bringToFront(); }

private:
    Recorder& recorder_;
    MainWindowPort& window_;
    mutable Readings<int> widths_;
    mutable Readings<Point> positions_;
};

Recorder::Recorder(RecordingWriter& writer, Scheduler& scheduler)
    : writer_(writer), scheduler_(scheduler), digestSeconds_(scheduler.now())
{
    writer_.start(scheduler.now());
    scheduler_.setPumpListener(this);
}

Recorder::~Recorder()
{
    scheduler_.setPumpListener(nullptr);
    if (game_)
        game_->listener = nullptr;
}

void Recorder::attach(Game& game)
{
    game_ = &game;
    game.listener = this;
}

Ports Recorder::recorded(Ports windows)
{
    if (windows.cursor) {
        cursor_ = std::make_unique<Cursor>(*this, *windows.cursor);
        windows.cursor = cursor_.get();
    }
    if (windows.mainWindow) {
        window_ = std::make_unique<Window>(*this, *windows.mainWindow);
        windows.mainWindow = window_.get();
    }
    return windows;
}

// Each event at the time it came and its place among the ticks.
void Recorder::write(EventData what)
{
    Event e{scheduler_.now(), std::nullopt, std::move(what)};
    if (const auto due = scheduler_.nextDue(); due && *due <= e.time)
        e.waited = e.time - *due;
    writer_.write(e);
}

std::uint32_t Recorder::seed(const std::function<std::uint32_t()>& read)
{
    const std::uint32_t value = read();
    write(event::Seed{value});
    return value;
}

bool Recorder::marker(bool present)
{
    write(event::Marker{present});
    return present;
}

PictureReader Recorder::background(PictureReader read)
{
    return [this, read = std::move(read)](const std::string& name) {
        PictureLoad load = read(name);
        write(event::Background{load.image ? std::nullopt : std::optional(load.error.japanese())});
        return load;
    };
}

void Recorder::input(const Input& in)
{
    write(event::TakenInput{in});
}

void Recorder::boxOpened(const std::string& kind, const std::string& caption, const std::string& text)
{
    write(event::Open{kind, caption, text});
    // A box may stay open for long; what led to it is on disk meanwhile.
    writer_.flush();
}

void Recorder::boxClosed(const std::string& answer)
{
    write(event::Close{answer});
}

void Recorder::pumping(bool late)
{
    if (late)
        write(event::Late{});
}

// Once a second, after a pump's ticks, where every tick due has had its turn: the digest's place
// among the ticks is its time alone.
void Recorder::pumped()
{
    if (game_ && digestSeconds_.due(scheduler_.now())) {
        digest();
        writer_.flush();
    }
}

void Recorder::digest()
{
    if (!game_)
        return;
    write(event::Digest{stateDigest(*game_), game_->state.level});
}

void Recorder::finish()
{
    scheduler_.sync();
    // Not while a tick waits: which of the waiting ticks a build skips would show in it.
    if (const auto due = scheduler_.nextDue(); !due || *due > scheduler_.now())
        digest();
    write(event::End{});
    writer_.flush();
    // Whatever the windows do as they go is no longer the game's.
    scheduler_.setPumpListener(nullptr);
    if (game_)
        game_->listener = nullptr;
    game_ = nullptr;
}

} // namespace crumblet
