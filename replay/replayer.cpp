/*
 * Drives a game from a recording by merging two streams, the recorded events and the scheduler's
 * own ticks. step() looks at the next event, and place() runs the ticks that belong before it and
 * moves the clock; input is then handed to the game and digests are compared. What the game asks
 * for itself (seed, marker, background, boxes, cursor and window readings) is pulled from the same
 * single-event lookahead while its handler runs. A mismatch goes through diverge() to stop(),
 * after which nothing more is taken and the game gets fallback values.
 */
#include "replayer.h"

#include "state_digest.h"

#include <cinttypes>
#include <cstdio>
#include <algorithm>

namespace crumblet {
namespace {

// Sixteen digits and the terminator fill the 17 characters; 255 gives 00000000000000ff.
std::string hex(std::uint64_t v)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

} // namespace

// A reading of the outside: the value the recording gave at this reading, or the last one. The
// first reading must have its value in the recording.
template <class Kind, class Value>
class ReplayedReadings {
public:
    // `what` is kept as a pointer, so it must outlive this object; the ports pass string literals.
    ReplayedReadings(Replayer& replayer, const char* what) : r_(replayer), what_(what) {}
    template <class Take>
    Value read(Take take)
    {
        // Readings are counted since the last value taken. With an event whose count is 3, two
        // readings repeat the old value and the third, if the clock is at the event's time, takes
        // the new one and restarts the count at 0.
        ++reads_;
        const Event* next = r_.playing() ? r_.peek() : nullptr;
        const Kind* reading = next ? next->as<Kind>() : nullptr;
        // An event that does not match yet is left in front. If the game never makes that reading,
        // step() finds the event still there with no tick due by its time, and diverges.
        if (reading && next->time == r_.scheduler_.now() && reading->reads == reads_) {
            last_ = take(*reading);
            reads_ = 0;
            r_.consume();
        } else if (!last_ && r_.playing()) {
            // With no earlier value to repeat, a missing first reading stops the replay: as ended
            // when the recording has run out, as a divergence when something else is in front.
            if (!next)
                r_.stop(Replayer::State::ended);
            else
                r_.diverge(std::string("the game read ") + what_ + " where the recording has \"" + lineOf(*next) + "\"");
        }
        // The caller needs a value even after a stop: the last one, or a default one if none was
        // ever taken.
        return last_.value_or(Value{});
    }

private:
    Replayer& r_;
    const char* what_;
    std::optional<Value> last_;
    std::int64_t reads_ = 0;
};

class Replayer::Cursor final : public CursorPort {
public:
    explicit Cursor(Replayer& r) : readings_(r, "the cursor") {}
    Point position() const override
    {
        return readings_.read([](const event::Cursor& e) { return e.at; });
    }
    void moveTo(Point) override {} // the one watching keeps the mouse

private:
    // Mutable because position() is const while each reading moves the count and may consume an
    // event.
    mutable ReplayedReadings<event::Cursor, Point> readings_;
};

class Replayer::Window final : public MainWindowPort {
public:
    Window(Replayer& r, MainWindowPort* shown)
        : shown_(shown), widths_(r, "the main window's width"), positions_(r, "the main window's position")
    {
    }
    int outerWidth() const override
    {
        return widths_.read([](const event::Width& e) { return e.width; });
    }
    Point outerPosition() const override
    {
        return positions_.read([](const event::Window& e) { return e.at; });
    }
    void present(const Surface& backBuffer, const std::vector<Rect>& changed) override
    {
        if (shown_)
            shown_->present(backBuffer, changed);
    }
    void bringToFront() override
    {
        if (shown_)
            shown_->bringToFront();
    }

private:
    MainWindowPort* shown_;
    mutable ReplayedReadings<event::Width, int> widths_;
    mutable ReplayedReadings<event::Window, Point> positions_;
};

// The shop's show handler runs inside the click that showed it: the recording has it right after.
class Replayer::Shop final : public ShopPort {
public:
    Shop(Replayer& r, ShopPort* shown) : r_(r), shown_(shown) {}
    void open() override
    {
        if (shown_)
            shown_->open();
        // The shown shop opens first, then the recorded show handler runs, still inside this call
        // and so inside the click.
        r_.deliverShopShow();
    }

private:
    Replayer& r_;
    ShopPort* shown_;
};

class Replayer::Boxes final : public Dialogs {
public:
    explicit Boxes(Replayer& r) : r_(r) {}
    std::string inputBox(const Text& caption, const Text& prompt, int) override
    {
        return r_.box("input", BoxIcon::Information, caption, prompt);
    }
    bool messageBox(const Text& text, const Text& caption, BoxIcon icon) override
    {
        // When the replay stops inside the box, box() returns an empty answer, which counts here
        // as not "ok".
        return r_.box("message", icon, caption, text) == "ok";
    }
    void errorReport(const Text& message) override { r_.box("error", BoxIcon::Error, "", message); }

private:
    Replayer& r_;
};

Replayer::Replayer(RecordingReader& reader, VirtualClock& clock, Scheduler& scheduler)
    : reader_(reader), clock_(clock), scheduler_(scheduler), digestSeconds_(reader.startClock()),
      boxes_(std::make_unique<Boxes>(*this))
{
    // The scheduler holds a pointer to this object until the destructor clears it, so the
    // scheduler must outlive the replayer.
    scheduler_.setPumpListener(this);
}

Replayer::~Replayer()
{
    scheduler_.setPumpListener(nullptr);
}

void Replayer::attach(Game& game) { game_ = &game; }

Dialogs& Replayer::dialogs() { return *boxes_; }

// A second call destroys the earlier ports with their reading counts, so pointers from an earlier
// call must not stay in use.
Ports Replayer::replayed(Ports shown)
{
    cursor_ = std::make_unique<Cursor>(*this);
    window_ = std::make_unique<Window>(*this, shown.mainWindow);
    shop_ = std::make_unique<Shop>(*this, shown.shop);
    return {window_.get(), cursor_.get(), shop_.get()};
}

// Reads at most one event ahead. The pointer is good only until consume(), so callers copy what
// they need first. The line number survives consume(), which lets a digest already taken still be
// reported at its own line.
const Event* Replayer::peek()
{
    if (!peeked_) {
        peeked_ = reader_.next();
        peekedLine_ = reader_.line();
    }
    return peeked_ ? &*peeked_ : nullptr;
}

void Replayer::consume() { peeked_.reset(); }

void Replayer::diverge(const std::string& what)
{
    // Only the first parting is kept; later mismatches merely follow from it.
    if (!playing())
        return;
    divergence_ = "at " + std::to_string(scheduler_.now()) + " ms, line " + std::to_string(peekedLine_) + ": " + what;
    stop(State::parted);
}

void Replayer::stop(State why)
{
    // The state changes before the callback, so whatever the callback sets going already finds the
    // replay stopped. A stop by the pace does not call it.
    state_ = why;
    if (stopped_ && why != State::closed)
        stopped_();
}

template <class Kind>
std::optional<Kind> Replayer::expect(const std::string& what)
{
    if (!playing())
        return std::nullopt;
    const Event* e = peek();
    if (!e) {
        stop(State::ended);
        return std::nullopt;
    }
    const Kind* kind = e->as<Kind>();
    // The time must match exactly: the right kind of event a millisecond away is still a
    // divergence.
    if (!kind || e->time != scheduler_.now()) {
        diverge("the game " + what + " where the recording has \"" + lineOf(*e) + "\"");
        return std::nullopt;
    }
    std::optional<Kind> taken = *kind;
    consume();
    return taken;
}

std::uint32_t Replayer::seed()
{
    const auto e = expect<event::Seed>("reseeded its chance");
    // The zero only lets the caller go on once the replay has stopped.
    return e ? e->value : 0u;
}

bool Replayer::marker()
{
    const auto e = expect<event::Marker>("looked for the demonstration marker");
    return e && e->present;
}

PictureReader Replayer::background(PictureReader shown)
{
    // The returned reader uses this replayer when called, so it must not outlive it.
    return [this, shown = std::move(shown)](const std::string& name) {
        const auto e = expect<event::Background>("loaded its background");
        if (!e)
            return PictureLoad{std::nullopt, "the recording ends before the background"};
        if (e->failure)
            return PictureLoad{std::nullopt, *e->failure};
        PictureLoad load = shown ? shown(name) : PictureLoad{};
        // The recording says the load succeeded, so the game must get an image: a white one of
        // client size when `shown` is absent or fails.
        if (!load.image)
            load = {Surface(kClientWidth, kClientHeight, rgb(255, 255, 255)), {}};
        return load;
    };
}

bool Replayer::advanceTo(std::int64_t time)
{
    if (pace_ && !pace_(time)) {
        stop(State::closed);
        return false;
    }
    // A tick may be overdue, with its time behind the clock; the clock then stays where it is
    // instead of going back.
    clock_.set(std::max(time, clock_.nowMs()));
    return true;
}

// The recorder writes a digest after the first pump of every second, and pumps on time come at
// least every 50 ms (the rival steps for ever): a recording without one half a second into its
// second has lost it (or was made to hide a difference). Checking here also bounds what a far time
// makes the replay run unchecked.
bool Replayer::digestOwedAt(std::int64_t due)
{
    constexpr std::int64_t kOwedWithin = 500;
    const std::int64_t owedFrom = digestSeconds_.next();
    // With a digest owed from 3000 ms, a pump due at 3500 may still run; one due at 3501 parts the
    // replay.
    if (due <= owedFrom + kOwedWithin)
        return false;
    diverge("the recording has no digest for the second from " + std::to_string(owedFrom) +
            " ms, where the game would run on to " + std::to_string(due) + " ms");
    return true;
}

bool Replayer::place(const Event& e)
{
    if (e.time < scheduler_.now()) {
        diverge("the recording goes back to " + std::to_string(e.time) + " ms");
        return false;
    }
    // An event at 1000 with no wait gives 1001, so ticks due up to and including 1000 run before
    // it. With a wait of 30 it gives 970: ticks before 970 run, and the one due at 970 must be
    // left waiting.
    const std::int64_t waitingFrom = e.waited ? e.time - *e.waited : e.time + 1;
    // The next due time is asked for again after every pump, because handlers can change the
    // schedule or stop the replay.
    for (auto due = scheduler_.nextDue(); due && *due < waitingFrom && playing(); due = scheduler_.nextDue()) {
        if (digestOwedAt(*due) || !advanceTo(*due))
            return false;
        scheduler_.runDue();
    }
    if (!playing())
        return false;
    // An empty `due` also differs from waitingFrom, so a game with no tick at all parts here too.
    if (const auto due = scheduler_.nextDue(); e.waited && due != waitingFrom) {
        diverge("the recording has a tick waiting since " + std::to_string(waitingFrom) + " ms where the game has " +
                (due ? "its next at " + std::to_string(*due) + " ms" : std::string("none")));
        return false;
    }
    if (!advanceTo(e.time))
        return false;
    scheduler_.sync();
    return true;
}

// step() sets the late state just before running a late pump, and the first late pump clears it. A
// pump whose lateness disagrees with that state is a divergence, in either direction.
void Replayer::pumping(bool late)
{
    if (state_ == State::late && !late)
        diverge("a tick came on time that the recording has late");
    else if (state_ == State::late)
        state_ = State::playing;
    else if (late)
        diverge("a tick came late that the recording has on time");
}

void Replayer::deliverShopShow()
{
    const Event* e = playing() ? peek() : nullptr;
    const auto* show = e ? e->as<event::TakenInput>() : nullptr;
    // No show event here is not a divergence in itself: it stays in front, and step() judges what
    // comes next.
    if (!show || show->input.handler != Handler::ShopFormShow || e->time != scheduler_.now())
        return;
    const Input input = show->input;
    consume();
    game_->input(input);
}

std::string Replayer::box(const std::string& kind, BoxIcon icon, const Text& caption, const Text& text)
{
    // Saved now because expect() consumes the event, and the message below still has to quote it.
    const std::string recorded = peek() ? lineOf(*peek()) : std::string();
    const auto e = expect<event::Open>("opened a box (" + kind + ")");
    if (!e)
        return {};
    // The Japanese texts are compared, whatever else a Text holds.
    if (e->kind != kind || e->caption != caption.japanese() || e->text != text.japanese()) {
        diverge("the game opened the " + kind + " box \"" + caption.japanese() + "\": \"" + text.japanese() +
                "\" where the recording has \"" + recorded + "\"");
        return {};
    }
    if (boxesShown_)
        boxesShown_->open(kind, icon, caption, text);
    // The game runs on while the box is open, until the recording closes it. Where the replay stops
    // inside, the box stays on screen with the game.
    for (const Event* next = peek(); playing(); next = peek()) {
        // step() may itself run a handler that opens another box. That inner call takes the next
        // close, so nested boxes close from the innermost outwards.
        if (!next || !next->as<event::Close>()) {
            step();
            continue;
        }
        const Event close = *next;
        consume();
        if (!place(close))
            break;
        if (boxesShown_)
            boxesShown_->close();
        return close.as<event::Close>()->answer;
    }
    // The replay stopped while the box was open: there is no recorded answer, and the shown box is
    // not told to close.
    return {};
}

bool Replayer::step()
{
    const Event* next = playing() ? peek() : nullptr;
    if (!next) {
        if (playing())
            stop(State::ended);
        return false;
    }
    // A copy, because the branches consume the event and go on using it.
    const Event e = *next;
    if (e.as<event::Late>()) {
        consume();
        if (!place(e))
            return false;
        state_ = State::late;
        scheduler_.runDue();
        // pumping() would have changed the state had a pump begun; still late means none did.
        if (state_ == State::late)
            diverge("the recording has a late tick where the game has none due");
    } else if (const auto* input = e.as<event::TakenInput>()) {
        // Taken before the handler runs, since the handler's own readings and boxes look at the
        // front of the recording.
        consume();
        if (place(e))
            game_->input(input->input);
    } else if (const auto* digest = e.as<event::Digest>()) {
        consume();
        if (!place(e))
            return false;
        // Computed after place(), so the ticks due up to the digest's time are already in the
        // state.
        const std::uint64_t own = stateDigest(*game_);
        if (digest->value != own)
            diverge("the game's state differs from the recording's (digest " + hex(own) + ", recorded " +
                    hex(digest->value) + ")");
        else
            ++digests_;
        digestSeconds_.due(e.time);
    } else if (e.as<event::End>()) {
        // The end is not placed: no further ticks run for it, and the clock stays where the last
        // replayed event left it.
        consume();
        reachedEnd_ = true;
        stop(State::ended);
    } else if (e.as<event::Close>()) {
        // An open box takes its close in its own loop in box(), so one that gets here has no box
        // waiting for it.
        diverge("the recording closes a box that the game does not have open");
    } else {
        // What the game reads itself comes from a tick's handler: the next pump reaches it.
        const auto due = scheduler_.nextDue();
        // The event stays in front while one pump runs, for the handler to take. For a reading at
        // 1200 with a tick due at 1150, that tick runs and the next step looks again; if the next
        // tick is due after 1200, nothing can read it any more.
        if (!due || *due > e.time)
            diverge("the recording has \"" + lineOf(e) + "\" where the game read nothing");
        else if (!digestOwedAt(*due) && advanceTo(*due))
            scheduler_.runDue();
    }
    return playing();
}

void Replayer::run()
{
    while (step()) {
    }
}

} // namespace crumblet
