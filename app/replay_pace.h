#pragma once

#include <QElapsedTimer>
#include <QObject>

#include <chrono>
#include <cstdint>
#include <optional>

class QEventLoop;
class QWidget;

namespace crumblet {

// Keeps a replay at the recorded pace, and holds it where it stops, in ordinary event loops with
// the windows alive, until the main window is closed: its close event, watched here, ends the wait.
class ReplayPace final : public QObject {
public:
    ReplayPace(std::int64_t startClock, QWidget& mainWindow);
    ~ReplayPace() override;
    ReplayPace(const ReplayPace&) = delete;
    ReplayPace& operator=(const ReplayPace&) = delete;

    // Waits until the real time since the replay began reaches the recorded time since the
    // recording began; false once the main window is closed: the replay stops.
    bool waitUntil(std::int64_t time);
    // Where the replay stops: nothing moves its clock any more, so no timer of the game runs. Waits,
    // the windows shown as they stand, until the main window is closed.
    void waitForClose();
    bool closed() const { return closed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // An event loop until the main window closes, or the time given has passed.
    void wait(std::optional<std::chrono::milliseconds> at_most);

    QWidget& mainWindow_;
    std::int64_t start_;
    QElapsedTimer elapsed_;
    QEventLoop* waiting_ = nullptr;
    bool closed_ = false;
};

} // namespace crumblet
