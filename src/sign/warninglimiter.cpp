/*
 * Counts allowed calls in fixed one-second windows on a clock started by the constructor; a window
 * restarts only when a call comes at least 1000 ms after the last restart.
 */
#include "sign/warninglimiter.h"

#include <utility>

namespace lumetra::sign {

WarningLimiter::WarningLimiter(int perSecond) : m_perSecond(perSecond)
{
    m_clock.start();
}

bool WarningLimiter::allow()
{
    const qint64 now = m_clock.elapsed();
    if (now - m_windowStart >= 1000) {
        m_windowStart = now;
        m_inWindow = 0;
    }
    if (m_inWindow < m_perSecond) {
        ++m_inWindow;
        return true;
    }
    ++m_suppressed;
    return false;
}

qint64 WarningLimiter::takeSuppressed()
{
    return std::exchange(m_suppressed, 0);
}

} // namespace lumetra::sign
