#pragma once

#include <QElapsedTimer>

namespace lumetra::sign {

// Lets a repeated warning through a few times a second and counts the rest,
// so that a flood of noise on the line cannot fill the disk with messages.
class WarningLimiter
{
public:
    explicit WarningLimiter(int perSecond = 5);

    // True when this occurrence may be told in full.
    bool allow();
    // How many were held back since the last call; the count starts again.
    qint64 takeSuppressed();

private:
    int m_perSecond;
    QElapsedTimer m_clock;
    qint64 m_windowStart = 0;
    int m_inWindow = 0;
    qint64 m_suppressed = 0;
};

} // namespace lumetra::sign
