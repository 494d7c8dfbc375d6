#pragma once

#include "input.h"

#include <QObject>

#include <array>
#include <map>

class QKeyEvent;
class QToolButton;
class QWheelEvent;
class QWidget;

namespace crumblet {

// The virtual-key code of a keypad digit the game listens to, or 0. With NumLock on, X11 reports
// the keypad digits as digit keys with the keypad modifier; with NumLock off they arrive as arrows.
int virtualKeyOf(const QKeyEvent& event);

// Whether the game takes input from its windows now: never while one of its modal boxes is open.
bool noBoxOpen();

// Asks the X server to send a held key as repeated presses and a single release when it is really
// let go (the keyboard extension's detectable auto-repeat, for this program's connection). False
// where that cannot be had: not on X11, or the server refused.
bool useDetectableAutoRepeat();

// The player's controls on the main window: the pad, the keypad and the wheel, each handed to the
// player's handler at once, under the error report. Nothing reaches the player while a box is open,
// and keys only while the window is the active one.
//
// Keys: every press is a key-down (a held key repeats as presses only, see useDetectableAutoRepeat)
// and each release a key-up. A release belongs to the key that went down: a keypad digit still
// counts as that digit when it comes up after NumLock changed meanwhile. Where the server repeats a
// held key as release-press pairs after all, the releases Qt flags as auto-repeat are dropped.
//
// The pad is tracked by itself rather than by the buttons: any mouse button presses a pad button, no
// new press is taken while the pad is disabled, and the release of a press made before the pad was
// disabled still reaches its handler, once, at the real mouse-up.
class PlayerInput final : public QObject {
public:
    // The pad's buttons in their designed order: SpeedButton1 to SpeedButton5.
    PlayerInput(RunInput run, QWidget& window, std::array<QToolButton*, 5> pad);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void key(const QKeyEvent& event, bool down);
    void wheel(const QWheelEvent& event);
    bool mouse(QObject* watched, QEvent* event);
    int padIndexOf(QObject* watched) const;
    void padPress(int index);
    void padRelease(int index, bool overButtonWithPrimary);

    RunInput run_;
    QWidget& window_;
    std::array<QToolButton*, 5> pad_;
    std::map<quint32, int> keysDown_; // scan code -> the keypad digit it pressed
    int wheelPending_ = 0;            // a fine-grained wheel's angle short of a whole notch
    int padHeld_ = -1;
    Qt::MouseButton padHeldWith_ = Qt::NoButton;
};

} // namespace crumblet
