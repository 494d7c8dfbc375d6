#pragma once

#include "game.h"

#include <QObject>

#include <array>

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
