#pragma once

#include "game.h"

#include <QObject>
#include <QTimer>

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

// The keypad keys as the game wants them: a held key is one key-down, repeated, and one key-up.
// On X11 a held key repeats as release-press pairs that carry one timestamp; Qt flags only some of
// them as auto-repeat, and when the real release falls in the same millisecond as a repeat, Qt
// loses it. So a release waits a moment: a press of the same key with the same timestamp makes it a
// repeat (dropped; the press is a repeated key-down), otherwise it is delivered. And while a key is
// held, the keyboard is asked now and then whether it still is: a lost release is delivered then.
class KeypadKeys final {
public:
    using Deliver = std::function<void(int virtualKey, bool down)>;
    // Whether the key with this native scan code is down on the keyboard now.
    using IsDown = std::function<bool(quint32 scanCode)>;
    KeypadKeys(Deliver deliver, IsDown isDown);

    void press(int virtualKey, quint64 timestamp, quint32 scanCode);
    void release(int virtualKey, quint64 timestamp, bool flaggedAsRepeat);
    static constexpr int kPairWaitMs = 30;
    static constexpr int kHeldCheckMs = 150;

private:
    void flush();
    void up(int virtualKey);
    void checkHeld();

    Deliver deliver_;
    IsDown isDown_;
    int pendingKey_ = 0;
    quint64 pendingTime_ = 0;
    QTimer wait_;
    std::map<int, quint32> held_; // virtual key -> scan code
    QTimer check_;
};

// Whether a key is down on the X11 keyboard now; true where that cannot be asked.
bool keyIsDownOnKeyboard(quint32 scanCode);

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
