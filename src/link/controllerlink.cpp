/*
 * Drives each request-and-answer exchange with the card. transact opens the transport unless a
 * session already holds it, resets the reply handler, writes the frame and waits in a nested event
 * loop. The wait ends when the reply handler accepts an answer, the timer fires or the transport
 * drops. The answer is read from the workspace's ReplyCode. Session objects count nested sessions
 * so a transport that keeps its connection stays open between frames, closed when the last session
 * ends. runCommand wraps transact with the command table's time-out, reply address source and
 * failure messages.
 */
#include "link/controllerlink.h"

#include "link/linkmessages.h"
#include "model/error.h"

#include <QEventLoop>
#include <QTimer>

namespace lumetra {

// Incoming bytes go to the reply handler; its acceptance and the transport's drop both end
// whatever wait is running.
ControllerLink::ControllerLink(WorkspaceState &state, Transport &transport, QObject *parent)
    : QObject(parent), m_state(state), m_transport(transport), m_replies(state, m_selectors)
{
    connect(&m_transport, &Transport::received, &m_replies, &ReplyHandler::ComPortRxChar);
    connect(&m_replies, &ReplyHandler::replyAccepted, this, &ControllerLink::answerArrived);
    connect(&m_transport, &Transport::dropped, this, &ControllerLink::connectionDropped);
}

void ControllerLink::connectionDropped(const QString &reason)
{
    m_lostReason = reason;
    // An answer accepted before the drop still counts; only a drop while ReplyCode is still zero
    // makes transact throw.
    m_droppedUnanswered = m_state.ReplyCode == 0;
    // No answer can come any more: the wait ends now.
    if (m_wait)
        m_wait->quit();
}

void ControllerLink::endSession()
{
    // Runs as each Session is destroyed; only the last one closes a held connection, and with
    // nothing held nothing is closed.
    if (--m_sessions > 0 || !m_held)
        return;
    m_held = false;
    m_transport.close();
}

void ControllerLink::answerArrived()
{
    if (m_wait)
        m_wait->quit();
}

void ControllerLink::WaitForReply(int timeoutMs)
{
    // With an answer already in or a time-out of zero or less, no loop is run.
    if (m_state.ReplyCode == 0 && timeoutMs > 0) {
        // Sleeps on the event loop: bytes, painting and clicks are handled
        // as they come, and an accepted answer ends the wait at once.
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        // Waits nest, so the previous loop is restored afterwards; the answer and drop handlers
        // always quit the innermost one.
        QEventLoop *outer = m_wait;
        m_wait = &loop;
        timer.start(timeoutMs);
        loop.exec();
        m_wait = outer;
        // A command run during this wait may have taken the answer an outer
        // wait is waiting for.
        if (outer && m_state.ReplyCode != 0)
            outer->quit();
    }
    // A-class cards never answer: every wait counts as answered.
    if (isClassA(m_state.display().CardModel))
        m_state.ReplyCode = 8;
}

void ControllerLink::transact(QByteArrayView frame, int timeoutMs)
{
    // The reason a held connection was lost on an earlier frame is kept, so the error for a closed
    // connection can name it.
    const QString lostBefore = m_lostReason;
    m_lostReason.clear();
    m_droppedUnanswered = false;
    try {
        if (!m_held)
            m_transport.open(m_state.ComPort.PortName, m_state.ComPort.BaudRate);
        else if (!m_transport.isOpen())
            throw Error(sendFailedMessage(),
                        lostBefore.isEmpty() ? QStringLiteral("the connection was closed") : lostBefore);
        m_replies.reset();
        m_transport.write(frame);
        WaitForReply(timeoutMs);
        if (m_droppedUnanswered)
            throw Error(sendFailedMessage(), m_lostReason);
        // Without an open session, or with a transport that does not keep its connection, each
        // transaction closes the port again.
        m_held = m_sessions > 0 && m_transport.keepsConnection();
        if (!m_held)
            m_transport.close();
    } catch (...) {
        // Any failure drops the held state and closes the port, so the next transaction opens it
        // afresh.
        m_held = false;
        m_transport.close();
        throw;
    }
}

CommandOutcome ControllerLink::runCommand(FrameKind kind, QByteArrayView frame, int blockNumber)
{
    const CommandEntry entry = CommandEntry::of(kind);
    CommandOutcome outcome;
    // Set before transact so it is in place while answers arrive.
    m_state.ReplyAddressSource = entry.ReplyAddressSource;
    m_replies.setAwaitingParameters(entry.ParameterReply);
    try {
        transact(frame, entry.timeoutMs(blockNumber));
    } catch (const Error &e) {
        m_replies.setAwaitingParameters(false);
        // Unless rethrown, a failure returns the table's message with the error's detail, or its
        // subject when the detail is empty; an empty message means the failure stays silent.
        if (entry.PortError == PortErrorPolicy::PassToCaller)
            throw;
        outcome.Message = entry.portErrorText();
        if (!outcome.Message.isEmpty())
            outcome.Detail = e.detail().isEmpty() ? e.subject() : e.detail();
        return outcome;
    }
    // Cleared on both paths, so the next command never starts out awaiting parameters.
    m_replies.setAwaitingParameters(false);
    outcome.Answered = m_state.ReplyCode != 0;
    if (!outcome.Answered)
        outcome.Message = entry.noAnswerText(m_selectors.TestAddressIndex == BroadcastItem);
    return outcome;
}

} // namespace lumetra
