#pragma once

#include "game.h"

#include <QObject>

#include <array>
#include <functional>
#include <map>

class QKeyEvent;
class QToolButton;

namespace crumblet {

// The virtual-key code of a keypad digit the game listens to, or 0. With NumLock on, X11 reports
// the keypad digits as digit keys with the keypad modifier; with NumLock off they arrive as arrows.
int virtualKeyOf(const QKeyEvent& event);

// Whole wheel notches from angle deltas: a fine-grained wheel adds up to one notch per 120.
class WheelNotches {
public:
    // The notches away from the user (positive) or toward the user (negative) that this delta completes.
    int add(int angleDelta);

private:
    int pending_ = 0;
};

// Whether the game takes input from its windows now: never while one of its modal boxes is open.
bool noBoxOpen();

// The keypad keys as the rules want them: every press a key-down (a held key repeats as presses
// only, see useDetectableAutoRepeat) and each release a key-up, the moment Qt delivers it. A
// release belongs to the key that went down: a keypad digit still counts as that digit when it
// comes up after NumLock changed meanwhile. Where the server repeats a held key as release-press
// pairs after all, the releases Qt flags as auto-repeat are dropped.
class KeypadKeys final {
public:
    using Deliver = std::function<void(int virtualKey, bool down)>;
    explicit KeypadKeys(Deliver deliver) : deliver_(std::move(deliver)) {}

    // virtualKey is virtualKeyOf() the event: 0 for a key the game does not listen to.
    void press(int virtualKey, quint32 scanCode);
    void release(int virtualKey, quint32 scanCode, bool flaggedAsRepeat);

private:
    Deliver deliver_;
    std::map<quint32, int> down_; // scan code -> the keypad digit it pressed
};

// Asks the X server to send a held key as repeated presses and a single release when it is really
// let go (the keyboard extension's detectable auto-repeat, for this program's connection). False
// where that cannot be had: not on X11, or the server refused.
bool useDetectableAutoRepeat();

// The pad's press and release, tracked by the pad itself rather than by the buttons: any mouse
// button presses a pad button, no new press is taken while the pad is disabled, and the release of
// a press made before the pad was disabled still reaches its handler, once, at the real mouse-up.
class PadInput final : public QObject {
public:
    // The buttons in their designed order: SpeedButton1 to SpeedButton5.
    PadInput(Game& game, std::array<QToolButton*, 5> buttons);
    // Events of this widget (the window around the pad) are watched too, for a release that lands
    // outside the button.
    void watch(QObject* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int indexOf(QObject* watched) const;
    void press(int index);
    void release(int index, bool overButtonWithPrimary);

    Game& game_;
    std::array<QToolButton*, 5> buttons_;
    int held_ = -1;
    Qt::MouseButton heldWith_ = Qt::NoButton;
};

} // namespace crumblet
