#pragma once

#include "controller_mapping.h"
#include "held_codes.h"
#include "input.h"

#include <QObject>

#include <array>

class QKeyEvent;
class QToolButton;
class QWheelEvent;
class QWidget;
class QWindow;

namespace crumblet {

// Whether the game takes input from its windows now: never while one of its modal boxes is open.
bool noBoxOpen();

// The player's controls on the main window: the pad, the keys, the wheel and the controllers, each
// handed to the player's handler at once, under the error report. Nothing reaches the player while a
// box is open; keys only while the window is the active one, controllers while one of the game's
// windows is.
//
// Keys and controllers play as keypad keys (keypadCodeOf, ControllerMapping): every press is a
// key-down (a held key repeats as presses only, see useDetectableAutoRepeat in window_system.h) and
// each release a key-up. A release belongs to the key that went down (keyIdentity): a key still
// counts as the binding it pressed when it comes up after NumLock changed meanwhile. Where the server
// repeats a held key as release-press pairs after all, the releases Qt flags as auto-repeat are
// dropped. When the main window stops being the active one, every key and controller it holds is let
// go at that moment, unless a box of the game took the focus: then, as the rules have it, whatever is
// let go inside the box is lost to them, and what is let go after it comes up then. A controller
// still held when the main window is active again plays on at once, as a held key does with its next
// repeat.
//
// The pad is tracked by itself rather than by the buttons: any mouse button presses a pad button, no
// new press is taken while the pad is disabled, and the release of a press made before the pad was
// disabled still reaches its handler, once, at the real mouse-up.
class PlayerInput final : public QObject, public ControllerSink {
public:
    // The pad's buttons in their designed order: SpeedButton1 to SpeedButton5.
    PlayerInput(RunInput run, QWidget& window, std::array<QToolButton*, 5> pad);

    void controlDown(int device, std::uint32_t control, int code) override;
    void controlUp(int device, std::uint32_t control) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void key(const QKeyEvent& event, bool down);
    void focusMoved(QWindow* now);
    void wheel(const QWheelEvent& event);
    bool mouse(QObject* watched, QEvent* event);
    int padIndexOf(QObject* watched) const;
    void padPress(int index);
    void padRelease(int index, bool overButtonWithPrimary);

    RunInput run_;
    QWidget& window_;
    std::array<QToolButton*, 5> pad_;
    HeldCodes held_;
    int wheelPending_ = 0; // a fine-grained wheel's angle short of a whole notch
    int padHeld_ = -1;
    Qt::MouseButton padHeldWith_ = Qt::NoButton;
};

} // namespace crumblet
