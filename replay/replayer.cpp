#include "replayer.h"

#include "state_digest.h"

#include <cinttypes>
#include <cstdio>
#include <limits>

namespace crumblet {
namespace {

std::string hex(std::uint64_t v)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIx64, v);
    return text;
}

} // namespace

// A reading of the outside: the value the recording gave at this reading, or the last one. The
// first reading must have its value in the recording.
template <class Value>
class ReplayedReadings {
public:
    ReplayedReadings(Replayer& replayer, EventKind kind, const char* what) : r_(replayer), kind_(kind), what_(what) {}
    template <class Take>
    Value read(Take take)
    {
        ++reads_;
        const Event* next = r_.stopped() ? nullptr : r_.peek();
        if (next && next->kind == kind_ && next->pumps == r_.pumps_ && next->reads == reads_) {
            last_ = take(*next);
            reads_ = 0;
            r_.consume();
        } else if (!last_ && !r_.stopped()) {
            if (!next)
                r_.endHere();
            else
                r_.diverge(std::string("the game read ") + what_ + " where the recording has \"" + lineOf(*next) + "\"");
        }
        return last_.value_or(Value{});
    }

private:
    Replayer& r_;
    EventKind kind_;
    const char* what_;
    std::optional<Value> last_;
    std::int64_t reads_ = 0;
};

class Replayer::Cursor final : public CursorPort {
public:
    explicit Cursor(Replayer& r) : readings_(r, EventKind::cursor, "the cursor") {}
    Point position() const override
    {
        return readings_.read([](const Event& e) { return Point{e.x, e.y}; });
    }
    void moveTo(Point) override {} // the one watching keeps the mouse

private:
    mutable ReplayedReadings<Point> readings_;
};

class Replayer::Window final : public MainWindowPort {
public:
    Window(Replayer& r, MainWindowPort* shown)
        : shown_(shown), widths_(r, EventKind::width, "the main window's width"),
          positions_(r, EventKind::window, "the main window's position")
    {
    }
    int outerWidth() const override
    {
        return widths_.read([](const Event& e) { return e.x; });
    }
    Point outerPosition() const override
    {
        return positions_.read([](const Event& e) { return Point{e.x, e.y}; });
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
    mutable ReplayedReadings<int> widths_;
    mutable ReplayedReadings<Point> positions_;
};

// The shop's show handler runs inside the click that showed it: the recording has it right after.
class Replayer::Shop final : public ShopPort {
public:
    Shop(Replayer& r, ShopPort* shown) : r_(r), shown_(shown) {}
    void open() override
    {
        if (shown_)
            shown_->open();
        r_.deliverShopShow();
    }

private:
    Replayer& r_;
    ShopPort* shown_;
};

class Replayer::Boxes final : public Dialogs {
public:
    explicit Boxes(Replayer& r) : r_(r) {}
    std::string inputBox(const std::string& caption, const std::string& prompt, int) override
    {
        return r_.box("input", caption, prompt);
    }
    bool messageBox(const std::string& text, const std::string& caption, BoxIcon) override
    {
        return r_.box("message", caption, text) == "ok";
    }
    void errorReport(const std::string& message) override { r_.box("error", "", message); }

private:
    Replayer& r_;
};

Replayer::Replayer(RecordingReader& reader, VirtualClock& clock, Scheduler& scheduler)
    : reader_(reader), clock_(clock), scheduler_(scheduler), digestSeconds_(scheduler.now()),
      boxes_(std::make_unique<Boxes>(*this))
{
    scheduler_.setPumpListener([this](bool late) { pumped(late); });
}

Replayer::~Replayer()
{
    scheduler_.setPumpListener(nullptr);
}

void Replayer::attach(Game& game) { game_ = &game; }

Dialogs& Replayer::dialogs() { return *boxes_; }

Ports Replayer::replayed(Ports shown)
{
    cursor_ = std::make_unique<Cursor>(*this);
    window_ = std::make_unique<Window>(*this, shown.mainWindow);
    shop_ = std::make_unique<Shop>(*this, shown.shop);
    return {window_.get(), cursor_.get(), shop_.get()};
}

const Event* Replayer::peek()
{
    if (!peeked_ && !exhausted_) {
        peeked_ = reader_.next();
        peekedLine_ = reader_.line();
        exhausted_ = !peeked_;
    }
    return peeked_ ? &*peeked_ : nullptr;
}

void Replayer::consume()
{
    peeked_.reset();
    pumps_ = 0;
}

void Replayer::diverge(const std::string& what)
{
    if (!divergence_.empty())
        return;
    divergence_ = "at " + std::to_string(scheduler_.now()) + " ms, line " + std::to_string(peekedLine_) + ": " + what;
    halt();
}

void Replayer::endHere()
{
    stopped_ = true;
    halt();
}

// Where the replay stops, the game stands still: no handler runs on, not even the rest of one
// waiting for a box's answer, until the one watching closes the windows.
void Replayer::halt()
{
    if (pace_ && !halted_) {
        halted_ = true;
        pace_(std::numeric_limits<std::int64_t>::max());
    }
}

const Event* Replayer::expect(EventKind kind, const std::string& what)
{
    if (stopped())
        return nullptr;
    const Event* e = peek();
    if (!e) {
        endHere();
        return nullptr;
    }
    if (e->kind != kind || e->pumps != pumps_) {
        diverge("the game " + what + " where the recording has \"" + lineOf(*e) + "\"");
        return nullptr;
    }
    return e;
}

std::uint32_t Replayer::seed()
{
    const Event* e = expect(EventKind::seed, "reseeded its chance");
    const auto value = e ? static_cast<std::uint32_t>(e->value) : 0u;
    if (e)
        consume();
    return value;
}

bool Replayer::marker()
{
    const Event* e = expect(EventKind::marker, "looked for the demonstration marker");
    const bool present = e && e->word == "yes";
    if (e)
        consume();
    return present;
}

PictureReader Replayer::background(PictureReader shown)
{
    return [this, shown = std::move(shown)](const std::string& name) {
        const Event* e = expect(EventKind::background, "loaded its background");
        PictureLoad load{std::nullopt, e ? e->text : std::string("the recording ends before the background")};
        if (e && e->word == "ok") {
            if (shown)
                load = shown(name);
            if (!load.image)
                load = {Surface(kClientWidth, kClientHeight, rgb(255, 255, 255)), {}};
        }
        if (e)
            consume();
        return load;
    };
}

bool Replayer::advanceTo(std::int64_t time)
{
    if (time < scheduler_.now()) {
        diverge("the recording goes back to " + std::to_string(time) + " ms");
        return false;
    }
    if (pace_ && !pace_(time)) {
        stopped_ = true;
        return false;
    }
    clock_.set(time);
    return true;
}

void Replayer::pumped(bool late)
{
    if (late) {
        if (!lateExpected_)
            diverge("a tick came late that the recording has on time");
        lateExpected_ = false;
    } else
        ++pumps_;
    const std::int64_t now = scheduler_.now();
    if (!game_ || !digestSeconds_.due(now))
        return;
    const Event* e = expect(EventKind::digest, "reached a digest's time");
    if (!e)
        return;
    const std::uint64_t digest = stateDigest(*game_);
    if (e->time != now)
        diverge("the digest comes at " + std::to_string(now) + " ms, in the recording at " + std::to_string(e->time) + " ms");
    else if (e->value != digest)
        diverge("the game's state differs from the recording's (digest " + hex(digest) + ", recorded " + hex(e->value) + ")");
    else
        ++digests_;
    consume();
}

void Replayer::deliverShopShow()
{
    const Event* e = stopped() ? nullptr : peek();
    if (!e || e->kind != EventKind::input || e->input.handler != Handler::ShopFormShow || e->pumps != pumps_)
        return;
    const Event show = *e;
    consume();
    if (advanceTo(show.time))
        game_->input(show.input);
}

std::string Replayer::box(const std::string& kind, const std::string& caption, const std::string& text)
{
    const Event* e = expect(EventKind::open, "opened a box (" + kind + ")");
    if (!e)
        return {};
    if (e->word != kind || e->caption != caption || e->text != text) {
        diverge("the game opened the " + kind + " box \"" + caption + "\": \"" + text + "\" where the recording has \"" +
                lineOf(*e) + "\"");
        return {};
    }
    consume();
    if (boxesShown_)
        boxesShown_->open(kind, caption, text);
    closeAnswer_.clear();
    while (step(true)) {
    }
    // Where the replay stops inside, the box stays on screen with the game.
    if (boxesShown_ && !stopped())
        boxesShown_->close();
    return std::exchange(closeAnswer_, {});
}

bool Replayer::step(bool inBox)
{
    if (stopped())
        return false;
    const Event* e = peek();
    if (!e) {
        endHere();
        return false;
    }
    const auto next = scheduler_.nextDue();
    if (pumps_ < e->pumps) {
        if (!next || *next > e->time) {
            diverge("the recording has " + std::to_string(e->pumps - pumps_) + " more ticks before " +
                    std::to_string(e->time) + " ms than the game");
            return false;
        }
        if (!advanceTo(*next))
            return false;
        scheduler_.runDue();
        return true;
    }
    if (pumps_ > e->pumps) {
        diverge("the game ticked more often than the recording");
        return false;
    }
    const Event now = *e;
    switch (now.kind) {
    case EventKind::late:
        if (!next || *next >= now.time) {
            diverge("the recording has a late tick where the game has none due");
            return false;
        }
        consume();
        if (!advanceTo(now.time))
            return false;
        lateExpected_ = true;
        scheduler_.runDue();
        return true;
    case EventKind::input:
        consume();
        if (!advanceTo(now.time))
            return false;
        game_->input(now.input);
        return true;
    case EventKind::close:
        if (!inBox) {
            diverge("the recording closes a box that the game does not have open");
            return false;
        }
        consume();
        if (advanceTo(now.time))
            closeAnswer_ = now.text;
        return false;
    case EventKind::digest:
        consume();
        if (!advanceTo(now.time))
            return false;
        scheduler_.sync();
        if (now.value != stateDigest(*game_)) {
            diverge("the game's state at the end differs from the recording's");
            return false;
        }
        ++digests_;
        return true;
    case EventKind::end:
        consume();
        ended_ = true;
        endHere();
        return false;
    default:
        diverge("the recording has \"" + lineOf(now) + "\" where the game read nothing");
        return false;
    }
}

void Replayer::run()
{
    while (step(false)) {
    }
}

} // namespace crumblet
