// Controllers played as the keypad: which buttons and axes take which code, the stick's dead zone
// and hysteresis, controllers told apart, and an unplugged controller letting go.
#include "controller_mapping.h"
#include "input.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace crumblet;

namespace {

// What the mapping held and let go, as the main window's input would take it.
class HeldBySink final : public ControllerSink {
public:
    // Keyed by controller and control, not by code, so two buttons that play the same code are two
    // entries and each has to be let go by itself.
    std::map<std::pair<int, std::uint32_t>, int> held;
    // Calls in the order they came, as `down 0 100` or `up 0 100`: direction, controller, code. It
    // also shows a press and release that cancel out and leave `held` empty.
    std::vector<std::string> log;

    void controlDown(int device, std::uint32_t control, int code) override
    {
        // A control that changes its code, such as a stick thrown from right to left, must send
        // controlUp for the old code first.
        EXPECT_FALSE(held.count({device, control})) << "a control took a second code without letting go";
        held[{device, control}] = code;
        log.push_back("down " + std::to_string(device) + " " + std::to_string(code));
    }
    void controlUp(int device, std::uint32_t control) override
    {
        const auto it = held.find({device, control});
        // ASSERT leaves the function here, so the end iterator is not dereferenced or erased
        // below.
        ASSERT_NE(it, held.end()) << "a control let go of nothing";
        log.push_back("up " + std::to_string(device) + " " + std::to_string(it->second));
        held.erase(it);
    }
    // The codes held now, whatever holds them.
    std::vector<int> codes() const
    {
        // Duplicates are kept, and the order is that of the map's keys, not of the presses.
        std::vector<int> all;
        for (const auto& [holder, code] : held)
            all.push_back(code);
        return all;
    }
};

// `sink` must stay declared before `mapping`: members are built in that order, and the mapping is
// constructed from the sink.
struct Mapped {
    HeldBySink sink;
    ControllerMapping mapping{sink};
};

TEST(ControllerMappingTest, eachButtonPlaysAsItsKeypadCode)
{
    const std::pair<PadButton, int> cases[] = {
        {PadButton::DpadLeft, key::Numpad4}, {PadButton::DpadRight, key::Numpad6}, {PadButton::DpadDown, key::Numpad2},
        {PadButton::South, key::Numpad8},    {PadButton::West, key::Numpad5},      {PadButton::East, key::Numpad5},
        {PadButton::DpadUp, 0},              {PadButton::North, 0},                {PadButton::Other, 0},
    };
    // Code 0 marks a button that plays nothing. A mapped button must log exactly one down and one
    // up; an unmapped one must stay silent on release too.
    for (const auto& [button, code] : cases) {
        Mapped m;
        m.mapping.button(0, button, true);
        EXPECT_EQ(m.sink.codes(), code ? std::vector<int>{code} : std::vector<int>{}) << int(button);
        m.mapping.button(0, button, false);
        EXPECT_TRUE(m.sink.held.empty()) << int(button);
        EXPECT_EQ(m.sink.log.size(), code ? 2U : 0U) << int(button);
    }
}

// The left stick's x axis, moved through a run of values: the code it holds after each.
struct StickCase {
    const char* name;
    std::vector<std::pair<double, int>> steps;
};

// The steps place the press line between 0.39 and 0.41 and the let-go line between 0.26 and 0.28.
// In between, the answer depends on the past: 0.35 holds right after 0.41, yet 0.38 gives nothing
// once 0.2 has let go. The band serves the held side alone, so going from -0.8 to 0.3 lets go of
// left without taking right.
TEST(ControllerMappingTest, theStickWalksOnlyBeyondItsDeadZoneAndLetsGoWellInsideIt)
{
    const int none = 0, left = key::Numpad4, right = key::Numpad6;
    const StickCase cases[] = {
        {"at rest", {{0.0, none}}},
        {"drifting inside the dead zone", {{0.2, none}, {-0.3, none}, {0.33, none}, {-0.39, none}, {0.0, none}}},
        {"pushed right and back", {{0.5, right}, {1.0, right}, {0.0, none}}},
        {"pushed left and back", {{-0.45, left}, {-1.0, left}, {-0.1, none}}},
        {"eased back: held to the let-go line", {{0.6, right}, {0.35, right}, {0.28, right}, {0.26, none}}},
        {"fluttering round the edge", {{0.38, none}, {0.41, right}, {0.35, right}, {0.39, right}, {0.2, none}, {0.38, none}}},
        {"straight across", {{0.9, right}, {-0.9, left}, {0.9, right}}},
        {"across into the other side's band", {{-0.8, left}, {0.3, none}, {0.42, right}}},
    };
    for (const StickCase& c : cases) {
        // One mapping lives through all steps of a case, since the held side carries over from
        // step to step; each case starts afresh.
        Mapped m;
        for (const auto& [value, code] : c.steps) {
            m.mapping.axis(0, PadAxis::LeftX, value);
            EXPECT_EQ(m.sink.codes(), code ? std::vector<int>{code} : std::vector<int>{}) << c.name << " at " << value;
        }
    }
}

TEST(ControllerMappingTest, aDpadWithoutAMappingPlaysAsTheDpadAndTheStickUpOrDownDoesNothing)
{
    Mapped m;
    m.mapping.axis(0, PadAxis::LeftY, 1.0);
    m.mapping.axis(0, PadAxis::LeftY, -1.0);
    m.mapping.axis(0, PadAxis::HatY, -1);
    // The log is checked rather than `held`, so even a brief press and release would be noticed.
    EXPECT_TRUE(m.sink.log.empty());
    m.mapping.axis(0, PadAxis::HatX, -1);
    EXPECT_EQ(m.sink.codes(), std::vector<int>{key::Numpad4});
    // The hat jumps from -1 to 1 without passing 0, so left has to be let go within this one call.
    m.mapping.axis(0, PadAxis::HatX, 1);
    EXPECT_EQ(m.sink.codes(), std::vector<int>{key::Numpad6});
    m.mapping.axis(0, PadAxis::HatX, 0);
    m.mapping.axis(0, PadAxis::HatY, 1);
    EXPECT_EQ(m.sink.codes(), std::vector<int>{key::Numpad2});
}

TEST(ControllerMappingTest, anUnpluggedControllerLetsGoOfWhatItHeldAndOnlyThat)
{
    Mapped m;
    m.mapping.button(0, PadButton::South, true);
    m.mapping.axis(0, PadAxis::LeftX, -0.8);
    m.mapping.button(1, PadButton::West, true);
    // Dropping the presses leaves the log with just what unplugging causes.
    m.sink.log.clear();
    m.mapping.unplugged(0);
    // The order in which the controls are let go is not part of the rule, so the log is sorted.
    // 100 is the stick's Numpad4 and 104 the South button's Numpad8.
    std::sort(m.sink.log.begin(), m.sink.log.end());
    EXPECT_EQ(m.sink.log, (std::vector<std::string>{"up 0 100", "up 0 104"}));
    EXPECT_EQ(m.sink.codes(), std::vector<int>{key::Numpad5});
    // Its releases, should any come late, let go of nothing; the other controller plays on.
    m.mapping.button(0, PadButton::South, false);
    m.mapping.button(1, PadButton::West, false);
    EXPECT_TRUE(m.sink.held.empty());
}

// West and East both play Numpad5, so three entries hold the same code. Letting go of West on
// controller 0 must leave its East button and controller 1's West holding it.
TEST(ControllerMappingTest, controllersAndTheirControlsAreToldApart)
{
    Mapped m;
    m.mapping.button(0, PadButton::West, true);
    m.mapping.button(0, PadButton::East, true);
    m.mapping.button(1, PadButton::West, true);
    EXPECT_EQ(m.sink.held.size(), 3U);
    m.mapping.button(0, PadButton::West, false);
    EXPECT_EQ(m.sink.held.size(), 2U);
    EXPECT_EQ(m.sink.log.back(), "up 0 101");
}

} // namespace
