#include "recorded_play.h"

#include "assembled_game.h"
#include "game.h"
#include "game_fixture.h"
#include "item_codes.h"
#include "net_aim.h"
#include "startup.h"
#include "test_pictures.h"

#include <algorithm>
#include <random>

namespace crumblet::test {
namespace {

class Player;

constexpr std::int64_t kStart = 1234;

// The boxes: read for a while as the game runs on, then closed, now and then without OK.
class HeldBoxes final : public Dialogs {
public:
    explicit HeldBoxes(Player& player) : player_(player) {}
    std::string inputBox(const Text&, const Text&, int) override;
    bool messageBox(const Text&, const Text&, BoxIcon) override;
    void errorReport(const Text&) override;

private:
    Player& player_;
};

// The shop window: its show handler runs inside the click that opens it, when it was hidden.
class Shop final : public ShopPort {
public:
    explicit Shop(Game& game) : game_(game) {}
    void open() override
    {
        if (!visible) {
            visible = true;
            game_.input({Handler::ShopFormShow});
        }
    }
    bool visible = false;

private:
    Game& game_;
};

class Player {
public:
    explicit Player(const std::string& path, const RecordedPlayOptions& o)
        : options_(o), input_(o.seed), writer_(path, "test")
    {
    }

    RecordedPlay play()
    {
        const AttachedPorts windows(game_.ports, assembled_.ports({&window_, &cursor_, &shop_}));
        RecordingStartupWindows startup;
        assembled_.start(startup);
        const std::int64_t end = clock_.nowMs() + options_.gameMs;
        for (const auto& [at, in] : options_.script) {
            advance(kStart + at - clock_.nowMs());
            ++report_.inputs;
            if (in.handler == Handler::ShopFormHide)
                shop_.visible = false; // closed with its close button
            game_.input(in);
        }
        while (clock_.nowMs() < end)
            options_.script.empty() ? (options_.aimNet && pick(0, 1) == 0 ? aimNet() : act())
                                    : advance(end - clock_.nowMs());
        assembled_.finish();
        report_.gameMs = clock_.nowMs() - kStart;
        report_.level = game_.state.level;
        return report_;
    }

    int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(input_); }

    // Runs the clock on, as the program's pump would, with its timer late now and then.
    void advance(std::int64_t ms)
    {
        const std::int64_t target = clock_.nowMs() + ms;
        while (const auto next = scheduler_.nextDue()) {
            if (*next > target)
                break;
            std::int64_t at = std::max(*next, clock_.nowMs());
            if (pick(0, 7) == 0) {
                at = std::min(target, at + pick(1, 3));
                ++report_.lateTicks;
            }
            clock_.set(at);
            scheduler_.runDue();
        }
        clock_.set(std::max(target, clock_.nowMs()));
    }

    std::string answer(bool input)
    {
        ++report_.boxes;
        advance(pick(0, 3000));
        if (input)
            return std::to_string(options_.startLevel);
        return pick(0, 9) != 0 ? "ok" : "closed";
    }

private:
    void input(Input in)
    {
        // Now and then the input comes before a tick that is already due has run.
        if (pick(0, 3) == 0)
            clock_.set(clock_.nowMs() + pick(0, 2));
        ++report_.inputs;
        game_.input(in);
    }

    void act()
    {
        const int choice = pick(0, 24);
        const GameState& s = game_.state;
        const bool pad = s.SpeedButtonEnabled[0].get();
        static constexpr Handler kPad[] = {Handler::SpeedButton1MouseDown, Handler::SpeedButton1MouseUp,
                                          Handler::SpeedButton2MouseDown, Handler::SpeedButton2MouseUp,
                                          Handler::SpeedButton3MouseDown, Handler::SpeedButton3MouseUp,
                                          Handler::SpeedButton4MouseDown, Handler::SpeedButton4MouseUp,
                                          Handler::SpeedButton4Click};
        static constexpr int kKeys[] = {key::Numpad2, key::Numpad4, key::Numpad5, key::Numpad6, key::Numpad8, 37};
        if (choice <= 8) {
            const Handler h = kPad[choice];
            // A disabled pad takes no press; a release of an earlier press still comes.
            if (pad || h == Handler::SpeedButton1MouseUp || h == Handler::SpeedButton2MouseUp ||
                h == Handler::SpeedButton3MouseUp || h == Handler::SpeedButton4MouseUp)
                input({h});
        } else if (choice == 9)
            input({pick(0, 1) ? Handler::FormKeyDown : Handler::FormKeyUp, kKeys[pick(0, 5)]});
        else if (choice == 10)
            input({pick(0, 1) ? Handler::FormMouseWheelUp : Handler::FormMouseWheelDown});
        else if (choice == 11)
            clickPicture();
        else if (choice == 12)
            shop();
        else if (choice == 13)
            cursor_.at = {pick(0, 1200), pick(0, 900)};
        else if (choice == 14 && pick(0, 9) == 0) {
            // The window moved or its frame changed.
            window_.position = {pick(0, 400), pick(0, 300)};
            window_.width = pick(632, 700);
            input({Handler::FormResize});
        } else
            advance(pick(0, 49) == 0 ? pick(3'000, 60'000) : pick(1, 300));
    }

    // Keeps a net out and holds it where it will eat the most breads, one move of the net a turn.
    void aimNet()
    {
        const GameState& s = game_.state;
        const Timer& follow = game_.timers.Timer6;
        // A bread carries an item (a stone now and then) only once it has crossed the window and come
        // back: the net waits for the first flight to pass.
        if (s.elapsedSeconds < 8)
            return act();
        if (s.netMode != 10) {
            if (s.inventory[item::Net] <= 0)
                buyNet();
            if (status_.it1.enabled.get()) {
                const std::int64_t now = clock_.nowMs();
                aim(now, follow.enabled() ? follow.due() : now + follow.interval());
                input({Handler::it1Click});
                return;
            }
        }
        // Just before the net follows the cursor again, where the breads are known.
        const std::int64_t moves = follow.enabled() ? follow.due() : clock_.nowMs() + 1000;
        if (moves - 1 > clock_.nowMs())
            advance(moves - 1 - clock_.nowMs());
        if (follow.enabled() && s.netMode == 10)
            aim(follow.due(), follow.due() + follow.interval());
        advance(1);
    }

    // Nets from the shop, paid with a coin or a diamond.
    void buyNet()
    {
        const GameState& s = game_.state;
        const bool coin = s.inventory[item::Coin] > 0 && status_.it5.enabled.get();
        const bool diamond = s.inventory[item::Diamond] > 0 && status_.it7.enabled.get();
        if (coin && (!diamond || pick(0, 1) == 0))
            input({Handler::it5Click});
        else if (diamond)
            input({Handler::it7Click});
        if (shop_.visible && game_.shop.window.goodsEnabled.get())
            input({Handler::amiClick});
        if (shop_.visible) {
            shop_.visible = false;
            input({Handler::ShopFormHide});
        }
    }

    void aim(std::int64_t placed, std::int64_t moved)
    {
        const Timer& frame = game_.timers.Timer2;
        const NetPlace place = aim_.best(game_.state, {frame.due(), frame.interval()}, placed, moved);
        cursor_.at = netCursor(place, window_.position);
    }

    void clickPicture()
    {
        const StatusWindowState& st = status_;
        const std::pair<const ItemPictureState*, Handler> pictures[] = {
            {&st.it1, Handler::it1Click}, {&st.it3, Handler::it3Click}, {&st.it4, Handler::it4Click},
            {&st.it6, Handler::it6Click}, {&st.it8, Handler::it8Click}, {&st.it7, Handler::it7Click},
            {&st.it5, Handler::it5Click}};
        const auto& [picture, handler] = pictures[pick(0, 6)];
        if (picture->enabled.get())
            input({handler});
    }

    void shop()
    {
        if (!shop_.visible)
            return;
        const ShopState& w = game_.shop.window;
        const int choice = pick(0, 7);
        if (choice == 0 && w.goldEnabled.get())
            input({Handler::goldClick});
        else if (choice == 1 && w.diaEnabled.get())
            input({Handler::diaClick});
        else if (choice == 2) {
            shop_.visible = false;
            input({Handler::ShopFormHide});
        } else if (choice > 2 && w.goodsEnabled.get()) {
            static constexpr Handler kGoods[] = {Handler::amiClick, Handler::comClick, Handler::pwClick,
                                                 Handler::pw2Click, Handler::slowClick};
            input({kGoods[pick(0, 4)]});
        }
    }

    RecordedPlayOptions options_;
    std::mt19937 input_;
    // Not at 0: the recording carries the clock it began at.
    VirtualClock clock_ = [] {
        VirtualClock c;
        c.set(kStart);
        return c;
    }();
    RecordingWriter writer_;
    std::mt19937 clockReadings_{options_.seed * 7919u};
    Pictures pictures_ = options_.pictures ? *options_.pictures : makeTestPictures();
    // Put together as the program puts a recorded game together.
    LiveGame assembled_{{clock_, [this](Scheduler&) { return std::make_unique<HeldBoxes>(*this); },
                              [this] { return static_cast<std::uint32_t>(clockReadings_()); },
                              [](const std::string&) {
                                  return PictureLoad{Surface(kClientWidth, kClientHeight, rgb(90, 160, 220)), {}};
                              },
                              options_.demonstration, &writer_},
                             pictures_};
    Scheduler& scheduler_ = assembled_.scheduler();
    StatusWindowState& status_ = assembled_.status();
    Game& game_ = assembled_.game();
    FakeWindow window_;
    FakeCursor cursor_;
    Shop shop_{game_};
    NetAim aim_;
    RecordedPlay report_;
};

std::string HeldBoxes::inputBox(const Text&, const Text&, int) { return player_.answer(true); }
bool HeldBoxes::messageBox(const Text&, const Text&, BoxIcon) { return player_.answer(false) == "ok"; }
void HeldBoxes::errorReport(const Text&) { player_.answer(false); }

} // namespace

RecordedPlay playRecorded(const std::string& path, const RecordedPlayOptions& options)
{
    return Player(path, options).play();
}

} // namespace crumblet::test
