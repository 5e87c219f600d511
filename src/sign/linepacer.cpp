/*
 * Delays each pushed chunk by the time its bytes need to cross the line, then emits it through
 * delivered.
 */
#include "sign/linepacer.h"

#include <QTimer>

#include <algorithm>

namespace lumetra::sign {

LinePacer::LinePacer(int baudRate, QObject *parent) : QObject(parent), m_baudRate(std::max(baudRate, 1))
{
    m_clock.start();
}

void LinePacer::push(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    const qint64 nowUs = m_clock.nsecsElapsed() / 1000;
    // Ten bit times per byte: at 9600 baud, 3 bytes take 3 * 10 * 1000000 / 9600 = 3125 µs.
    const qint64 crossingUs = qint64(bytes.size()) * 10 * 1000000 / m_baudRate;
    m_lineFreeUs = std::max(m_lineFreeUs, nowUs) + crossingUs;
    // Timers with later due times fire later, so the order holds.
    const int delayMs = int((m_lineFreeUs - nowUs + 999) / 1000);
    QTimer::singleShot(delayMs, Qt::PreciseTimer, this, [this, bytes] { emit delivered(bytes); });
}

} // namespace lumetra::sign
