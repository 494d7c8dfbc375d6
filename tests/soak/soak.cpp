/*
 * Plays one seeded game on the fixture's own clock and checks the game's rules after every action.
 * The constructor starts the game, then the loop takes a snapshot, lets the player act once and
 * compares the new state with the snapshot. The player acts at random, or climbs by aiming the net
 * when a target level is set. Both draw on one generator and pass their key, mouse and shop
 * actions through a single helper, so an observer sees the state after each of them as well as
 * after each timer run, and can end the game.
 */
#include "soak.h"

#include "game_fixture.h"
#include "tick_watch.h"
#include "item_codes.h"
#include "net_aim.h"
#include "player.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <random>

namespace crumblet::test {

namespace {

// Snapshot::counts follows this order, and check() pairs the two by index.
constexpr int kItemCodes[] = {item::Net, item::Communicator, item::PowerUp, item::PowerUp2,
                              item::Coin, item::Diamond, item::Slow};

// One object is one game. Its callbacks capture `this`, so it must stay where it was built.
class Soak {
public:
    explicit Soak(const SoakOptions& o) : options_(o), input_(o.seed)
    {
        f_.random.recordRanges = false;
        if (o.everyTick)
            runEveryTick(f_.game);
        // Set up before create(), so that timer runs during start-up reach the observer too.
        if (o.afterEach)
            afterEach_.emplace(f_.game, [this](const Timer& t) { seen(t.name()); });
        f_.create();
        TempFolder folder;
        // The stream is a temporary, so the file is written and closed before start() is given the
        // folder.
        if (o.demonstration)
            std::ofstream(folder.path() / "admin.key") << "";
        // Each open box takes two draws from the player's generator: the reading time, then the
        // answer, which is OK nine times in ten.
        f_.dialogs.whileOpen = [this] {
            // The player reads the box for a while; the game runs on meanwhile.
            f_.time.advance(pick(0, 3000));
            f_.dialogs.messageClosedWithOk = pick(0, 9) != 0;
        };
        f_.start(std::to_string(o.startLevel), folder.path());
        unusedCount_ = f_.state.inventory[7];
        // Every stun's end lowers every count by one: the pad comes back then.
        stunWatch_ = f_.state.SpeedButtonEnabled[0].watch([this](const bool& enabled) {
            // started_ is still false while the watch is being installed, so a call made then
            // would not count as a stun's end.
            if (enabled && started_)
                ++stunEnds_;
        });
        started_ = true;
        levelAtStart_ = f_.state.level;
    }

    SoakReport run()
    {
        SoakReport r;
        // Start-up has already used some game time, so the end is counted from now. The limits are
        // tested between actions only, and a long last wait may run past them.
        const std::int64_t end = f_.time.now() + options_.gameMs;
        while (f_.time.now() < end && r.failures.size() < 10 && !stopped_ &&
               (options_.untilLevel == 0 || f_.state.level < options_.untilLevel)) {
            const auto before = snapshot();
            act();
            ++r.events;
            check(before, r);
        }
        r.gameMs = f_.time.now();
        r.finalLevel = f_.state.level;
        r.levelsCleared = f_.state.level - levelAtStart_;
        r.breadTables = f_.state.breadX.size();
        // With a target level, falling short is a failure whatever ended the loop: time, ten
        // failures or the observer.
        if (options_.untilLevel != 0 && f_.state.level < options_.untilLevel)
            fail(r, "still at level " + std::to_string(f_.state.level));
        return r;
    }

private:
    struct Snapshot {
        std::vector<std::int32_t> counts;
        int stunEnds;
        int level;
        int caught;
    };

    // Both ends are included. Every draw moves the generator on, so adding, dropping or reordering
    // one changes the rest of the game for that seed.
    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(input_); }

    Snapshot snapshot() const
    {
        Snapshot s{{}, stunEnds_, f_.state.level, f_.state.caughtCount};
        for (int code : kItemCodes)
            s.counts.push_back(f_.state.inventory[static_cast<std::size_t>(code)]);
        return s;
    }

    void act() { options_.untilLevel != 0 ? climb() : playAtRandom(); }

    void playAtRandom()
    {
        // Of twenty choices, 0 to 12 are input, 13 moves the cursor and 14 to 19 let time pass,
        // one wait in fifty being a long one.
        const int choice = pick(0, 19);
        if (choice == 13)
            f_.cursor.at = {pick(0, 1200), pick(0, 900)};
        else if (choice > 13)
            f_.time.advance(pick(0, 49) == 0 ? pick(5'000, 120'000) : pick(1, 300));
        else
            input([this, choice] { press(choice); });
    }

    // The player's input reaches the rules as the windows hand it on.
    template <class Handler>
    void input(Handler handler)
    {
        // The observer is told after the handler has finished, so it sees the state the input
        // left.
        f_.game.handle(handler);
        seen("input");
    }

    void seen(const std::string& handler)
    {
        // Once the observer has answered false it is not asked again, though the action under way
        // still runs to its end.
        if (options_.afterEach && !stopped_)
            stopped_ = !options_.afterEach(f_.game, handler, f_.time.now());
    }

    void press(int choice)
    {
        Player& p = f_.game.player;
        GameState& s = f_.state;
        // Only presses and clicks depend on the pad being enabled. Releases go through regardless,
        // since a stun can disable the pad while a button is held.
        const bool padEnabled = s.SpeedButtonEnabled[0].get();
        switch (choice) {
        case 0: if (padEnabled) p.SpeedButton1MouseDown(); break;
        case 1: p.SpeedButton1MouseUp(); break;
        case 2: if (padEnabled) p.SpeedButton3MouseDown(); break;
        case 3: p.SpeedButton3MouseUp(); break;
        case 4: if (padEnabled) p.SpeedButton4MouseDown(); break;
        case 5: p.SpeedButton4MouseUp(); break;
        case 6: if (padEnabled) p.SpeedButton2MouseDown(); break;
        case 7: p.SpeedButton2MouseUp(); break;
        case 8: if (padEnabled) p.SpeedButton4Click(); break;
        case 9: {
            constexpr int keys[] = {key::Numpad2, key::Numpad4, key::Numpad5, key::Numpad6, key::Numpad8, 37};
            const int k = keys[pick(0, 5)];
            pick(0, 1) ? p.FormKeyDown(k) : p.FormKeyUp(k);
            break;
        }
        case 10: pick(0, 1) ? p.FormMouseWheelUp() : p.FormMouseWheelDown(); break;
        case 11: clickPicture(); break;
        default: shop(); break;
        }
    }

    void clickPicture()
    {
        StatusWindowState& st = f_.status;
        StatusRules& rules = f_.game.statusRules;
        switch (pick(0, 6)) {
        case 0: if (st.it1.enabled.get()) rules.it1Click(); break;
        case 1: if (st.it3.enabled.get()) rules.it3Click(); break;
        case 2: if (st.it4.enabled.get()) rules.it4Click(); break;
        case 3: if (st.it6.enabled.get()) rules.it6Click(); break;
        case 4: if (st.it8.enabled.get()) rules.it8Click(); break;
        case 5: rules.it7Click(); break;
        default: rules.it5Click(); break;
        }
    }

    void shop()
    {
        // A hidden shop takes no draw. In an open one, five choices in eight try to buy, spread
        // evenly over the five goods.
        if (!f_.shopWindow.visible)
            return;
        Shop& shop = f_.game.shop;
        const ShopState& w = shop.window;
        switch (pick(0, 7)) {
        case 0: if (w.goldEnabled.get()) shop.select(Payment::gold); break;
        case 1: if (w.diaEnabled.get()) shop.select(Payment::dia); break;
        case 2: f_.shopWindow.hide(); break;
        default: {
            if (!w.goodsEnabled.get())
                break;
            void (Shop::*buy[])() = {&Shop::amiClick, &Shop::comClick, &Shop::pwClick, &Shop::pw2Click, &Shop::slowClick};
            (shop.*buy[pick(0, 4)])();
        }
        }
    }

    // Keeps a net out and holds it where it will eat the most breads, one move of the net an event.
    void climb()
    {
        GameState& s = f_.state;
        Timer& follow = f_.game.timers.Timer6;
        // Without a net out, a click on an enabled picture ends the event with no time passed. If
        // there is none to click, the code falls through and waits, so the climb cannot stand
        // still.
        if (s.netMode != 10) {
            if (s.inventory[item::Net] <= 0)
                buyNet();
            if (f_.status.it1.enabled.get()) {
                const std::int64_t now = f_.time.now();
                // The cursor must be in place before the click. The net stays there until the
                // follow timer is next due, or for one full interval if that timer is off.
                aim(now, follow.enabled() ? follow.due() : now + follow.interval());
                input([this] { f_.game.statusRules.it1Click(); });
                return;
            }
        }
        // Just before the net follows the cursor again, where the breads are known.
        const std::int64_t moves = follow.enabled() ? follow.due() : f_.time.now() + 1000;
        // With the timer due at 1,200 and the clock at 1,000, this waits 199 ms, the cursor is set
        // at 1,199, and the last millisecond lets the timer run.
        if (moves - 1 > f_.time.now())
            f_.time.advance(moves - 1 - f_.time.now());
        // Asked again because the handlers run during the wait may have stopped the timer or ended
        // the net.
        if (follow.enabled() && s.netMode == 10)
            aim(follow.due(), follow.due() + follow.interval());
        f_.time.advance(1);
    }

    // One net from the shop, with a coin or else a diamond.
    void buyNet()
    {
        StatusRules& rules = f_.game.statusRules;
        if (f_.state.inventory[item::Coin] > 0)
            input([&rules] { rules.it5Click(); });
        else if (f_.state.inventory[item::Diamond] > 0)
            input([&rules] { rules.it7Click(); });
        if (f_.shopWindow.visible && f_.game.shop.window.goodsEnabled.get())
            input([this] { f_.game.shop.amiClick(); });
        // Sent whether or not anything was bought, so the climber does not leave the shop open.
        input([this] { f_.shopWindow.hide(); });
    }

    void aim(std::int64_t placed, std::int64_t moved)
    {
        const Timer& frame = f_.game.timers.Timer2;
        // Only the cursor moves here; the net goes there when the rules next read it. The forecast
        // starts from the breads as they stand now, so call this just before the placing.
        const NetPlace place = aim_.best(f_.state, {frame.due(), frame.interval()}, placed, moved);
        f_.cursor.at = netCursor(place, f_.window.position);
    }

    void fail(SoakReport& r, const std::string& what)
    {
        // Recording a failure does not stop the check, so one check can add several.
        r.failures.push_back("at " + std::to_string(f_.time.now()) + " ms: " + what);
    }

    void check(const Snapshot& before, SoakReport& r)
    {
        ++r.checks;
        const GameState& s = f_.state;
        const int stamina = f_.status.tai.position();
        if (stamina < 0 || stamina > 50)
            fail(r, "stamina " + std::to_string(stamina));
        if (s.caughtCount < 0 || s.caughtCount > s.level)
            fail(r, "caughtCount " + std::to_string(s.caughtCount) + " of " + std::to_string(s.level));
        // Breads are numbered from 1, so entry 0 is left out. At level 3 with one caught, entries
        // 1 to 3 must hold two live ones.
        const auto live = std::count(s.breadLive.begin() + 1, s.breadLive.begin() + s.level + 1, 1);
        if (live != s.level - s.caughtCount)
            fail(r, std::to_string(live) + " live breads at " + std::to_string(s.caughtCount) + "/" + std::to_string(s.level));
        if (s.c.top > s.ground())
            fail(r, "the player below the fence at " + std::to_string(s.c.top));
        // Codes no rule credits move only with the stuns' ends.
        const int unused = unusedCount_ - stunEnds_;
        for (int code : {0, 5, 47, 48, 51, 199, 201, 9999})
            if (s.inventory[static_cast<std::size_t>(code)] != unused)
                fail(r, "count of code " + std::to_string(code) + " moved");
        // A count rises by the breads eaten, ten bought with a diamond, the bonus coins; it falls by
        // one a use or a payment, and one a stun's end.
        const int ends = stunEnds_ - before.stunEnds;
        const int cleared = s.level - before.level;
        // A clear starts caughtCount afresh. From level 5 with 3 caught to level 6 with 1 caught,
        // 2 + 1 = 3 were eaten.
        const int eaten = cleared > 0 ? before.level - before.caught + s.caughtCount
                                      : s.caughtCount - before.caught;
        for (std::size_t i = 0; i < std::size(kItemCodes); ++i) {
            const int delta = s.inventory[static_cast<std::size_t>(kItemCodes[i])] - before.counts[i];
            // The division drops the remainder: reaching level 49 allows one bonus coin, reaching
            // level 50 two.
            const int bonus = kItemCodes[i] == item::Coin ? cleared * (s.level / 50 + 1) : 0;
            // These are bounds, not exact sums, as the kind of each bread eaten is not tracked.
            // Two eaten and one stun's end allow -2 to +12.
            if (delta > eaten + 10 + bonus || delta < -(ends + 1))
                fail(r, "count of item " + std::to_string(kItemCodes[i]) + " moved by " + std::to_string(delta));
        }
        // No timer's next tick is further away than its interval: none ticks slower or faster.
        for (Timer* t : f_.game.timers.all())
            if (t->enabled() && (t->due() < f_.time.now() || t->due() > f_.time.now() + t->interval()))
                fail(r, t->name() + " due at " + std::to_string(t->due()));
        // The fence is drawn last: its rail always shows exactly.
        if (f_.window.frames == 0)
            return;
        // Samples every seventh row and thirteenth column. Black fence pixels are skipped, as the
        // scene may show through there.
        const Surface& frame = f_.game.frame.backBuffer();
        const Picture& fence = *s.saku.picture;
        for (int y = 0; y < 29; y += 7)
            for (int x = 0; x < kClientWidth; x += 13)
                if (fence.image().at(x, y) != kBlack && frame.at(x, s.saku.top + y) != fence.image().at(x, y))
                    fail(r, "the fence covered at " + std::to_string(x) + "," + std::to_string(y));
    }

    SoakOptions options_;
    std::mt19937 input_;
    // Declared before the watchers, so they are destroyed first, while the game they observe still
    // exists.
    GameFixture f_;
    std::optional<AfterEachRun> afterEach_;
    Watch stunWatch_;
    bool started_ = false;
    bool stopped_ = false;
    int stunEnds_ = 0;
    int unusedCount_ = 0;
    int levelAtStart_ = 0;
    NetAim aim_;
};

} // namespace

SoakReport soak(const SoakOptions& options)
{
    // Each call builds a fresh game from the options alone, which lets compareSchedules() replay
    // the same one.
    return Soak(options).run();
}

} // namespace crumblet::test
