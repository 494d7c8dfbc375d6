// A bare Qt window that wakes and repaints the way the game does at rest, and does nothing else: no
// rule runs and nothing is composed. What it costs is what Qt, the X server's round trips and the
// kernel take on this machine before the game's own work, measured by bench/cpu_share.sh --floor.
//   qt_floor           as at level 1: the frame repaints a small square
//   qt_floor --whole   as at level 2,500 with the mouth open: the frame repaints the whole window,
//                      and the logic tick wakes the program once more 1 ms after each frame
#include <QApplication>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstring>

namespace {

class Window : public QWidget {
public:
    Window()
    {
        setWindowTitle("qt_floor");
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(frame_.size());
        frame_.fill(Qt::darkCyan);
    }
    void nextFrame(bool whole)
    {
        square_ = (square_ + 8) % (width() - 40);
        if (whole)
            update();
        else
            update(square_, 200, 48, 40); // where the square was and is now
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // Shown as the game shows its frame: copied from an image, rectangle by rectangle.
        QPainter painter(this);
        for (const QRect& r : event->region())
            painter.drawImage(r.topLeft(), frame_, r);
    }

private:
    QImage frame_{632, 453, QImage::Format_RGB32};
    int square_ = 0;
};

QTimer* every(int ms, QObject* parent)
{
    auto* t = new QTimer(parent);
    t->setTimerType(Qt::PreciseTimer);
    t->setInterval(ms);
    return t;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const bool whole = argc > 1 && std::strcmp(argv[1], "--whole") == 0;
    Window window;
    window.show();

    // The game's timers that wake it at rest: the frame (with gravity) every 100 ms, the rival's
    // step every 50 ms in another phase, the level clock every second.
    QTimer* frame = every(100, &app);
    QTimer* tick = every(1, &app);
    tick->setSingleShot(true);
    QObject::connect(frame, &QTimer::timeout, [&] {
        window.nextFrame(whole);
        if (whole)
            tick->start();
    });
    QObject::connect(tick, &QTimer::timeout, [] {});
    QTimer* rival = every(50, &app);
    QObject::connect(rival, &QTimer::timeout, [] {});
    QTimer* clock = every(1000, &app);
    QObject::connect(clock, &QTimer::timeout, [] {});
    frame->start();
    clock->start();
    QTimer::singleShot(24, Qt::PreciseTimer, rival, [rival] { rival->start(); });
    return app.exec();
}
