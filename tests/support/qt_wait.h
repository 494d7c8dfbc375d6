#pragma once

#include <QApplication>
#include <QDialog>
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace crumblet::test {

// The modal box or dialog that is open now, if any.
inline QWidget* openBox()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && qobject_cast<QDialog*>(w))
            return w;
    return nullptr;
}

// Runs an event loop as the program's own does (QTest's waits nap between rounds), until the
// condition holds or the time is up.
inline bool runLoopUntil(const std::function<bool()>& condition, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.callOnTimeout([&] {
        if (condition())
            loop.quit();
    });
    poll.start(10);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

} // namespace crumblet::test
