#pragma once

#include <QObject>
#include <QTimer>

namespace lumetra::test {

// Set when the event loop reaches the given time; tells whether a wait ended
// before it or ran past it.
struct Marker
{
    bool reached = false;
    QTimer timer;
    explicit Marker(int ms)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, [this] { reached = true; });
        timer.start(ms);
    }
};

} // namespace lumetra::test
