#pragma once

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

class QWidget;
class QWindow;

namespace crumblet {

// Windows that answer only the keys pressed while they have the focus. A key already down when a
// guarded window takes the focus (held on the game as a box opened, or held while the shop came
// up) reaches it neither by its repeats nor by its release: a held space bar does not press a box's
// button, nor does letting it go click it. A key pressed while the window has the focus reaches it
// as usual, its repeats too (Backspace held in the prompt).
//
// The keys down at that moment are the X server's where there is one, since it knows every key,
// also those pressed in another program; elsewhere those the program saw go down and not up.
//
// It watches every key event of the program: one guard serves all its windows.
class KeyFocusGuard final : public QObject {
public:
    // Watches the program's keys from now on.
    KeyFocusGuard();
    ~KeyFocusGuard() override;
    KeyFocusGuard(const KeyFocusGuard&) = delete;
    KeyFocusGuard& operator=(const KeyFocusGuard&) = delete;

    // Guards the window for as long as it lives.
    void guard(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void focusMoved(QWindow* now);
    std::vector<std::uint64_t> keysDownNow() const;

    std::vector<QPointer<QWidget>> guarded_;
    std::vector<std::uint64_t> down_;    // the keys the program saw go down and not come up
    QPointer<QWindow> focused_;          // the guarded window that has the focus, if one has
    std::vector<std::uint64_t> earlier_; // the keys down when it took the focus, not let go since
};

} // namespace crumblet
