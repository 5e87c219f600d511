/*
 * Carries controller frames over a TCP connection named by the port name. open connects and write
 * sends a frame and waits for it to leave, both through waitFor, a local event loop that ends when
 * a condition holds, the socket drops, an error occurs or time runs out. Arriving bytes are
 * emitted as received; a connection lost while open is emitted once as dropped; failures in open
 * or write abort the socket and throw Error.
 */
#include "link/tcptransport.h"

#include "link/linkmessages.h"
#include "link/networkaddress.h"
#include "model/error.h"

#include <QEventLoop>
#include <QNetworkProxy>
#include <QTimer>

namespace lumetra {

TcpTransport::TcpTransport(QObject *parent) : Transport(parent)
{
    // Raw bytes straight to the server, never through a proxy.
    m_socket.setProxy(QNetworkProxy::NoProxy);
    connect(&m_socket, &QTcpSocket::readyRead, this, &TcpTransport::readAvailable);
    connect(&m_socket, &QTcpSocket::disconnected, this, &TcpTransport::lost);
    // An error while still connected does not count as a loss here; only one that leaves the
    // socket unconnected does.
    connect(&m_socket, &QTcpSocket::errorOccurred, this, [this](QAbstractSocket::SocketError) {
        if (m_socket.state() != QAbstractSocket::ConnectedState)
            lost();
    });
}

TcpTransport::~TcpTransport()
{
    close();
}

template <typename Done> bool TcpTransport::waitFor(Done done, int timeoutMs)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    bool timedOut = false;
    connect(&timer, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    auto check = [&] {
        if (done() || m_socket.state() == QAbstractSocket::UnconnectedState)
            loop.quit();
    };
    const QMetaObject::Connection c1 = connect(&m_socket, &QTcpSocket::connected, &loop, check);
    const QMetaObject::Connection c2 = connect(&m_socket, &QTcpSocket::bytesWritten, &loop, check);
    const QMetaObject::Connection c3 = connect(&m_socket, &QTcpSocket::stateChanged, &loop, check);
    const QMetaObject::Connection c4 =
        connect(&m_socket, &QTcpSocket::errorOccurred, &loop, [&](QAbstractSocket::SocketError) { loop.quit(); });
    timer.start(timeoutMs);
    loop.exec();
    for (const QMetaObject::Connection &c : {c1, c2, c3, c4})
        disconnect(c);
    // True also when the socket dropped or failed before the condition held, so callers check the
    // socket afterwards; false only when time ran out with the condition still unmet.
    return !timedOut || done();
}

void TcpTransport::fail(const QString &reason)
{
    m_open = false;
    m_socket.abort();
    throw Error(sendFailedMessage(), QStringLiteral("%1: %2").arg(m_name, reason));
}

// The baud rate is ignored; fail throws, so no line after a failed test runs.
void TcpTransport::open(const QByteArray &portName, int)
{
    close();
    m_name = QString::fromLocal8Bit(portName).trimmed();
    const std::optional<NetworkAddress> address = NetworkAddress::parse(m_name);
    if (!address)
        fail(QStringLiteral("not an address of the form tcp://HOST:PORT"));
    m_socket.connectToHost(address->Host, address->Port);
    const bool inTime =
        waitFor([this] { return m_socket.state() == QAbstractSocket::ConnectedState; }, ConnectTimeoutMs);
    // waitFor returning true without a connection means the socket failed, so its error is given;
    // false means the time ran out.
    if (m_socket.state() != QAbstractSocket::ConnectedState)
        fail(inTime ? m_socket.errorString()
                    : QStringLiteral("no connection within %1 s").arg(ConnectTimeoutMs / 1000));
    // One small frame at a time, each answered: never hold it back.
    m_socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    m_open = true;
}

void TcpTransport::write(QByteArrayView frame)
{
    if (!isOpen())
        fail(QStringLiteral("the connection is closed"));
    if (m_socket.write(frame.data(), frame.size()) != frame.size())
        fail(m_socket.errorString());
    // Hand the frame to the system now; a peer that stops reading fills its
    // buffers, and then the frame has a bounded time to leave.
    m_socket.flush();
    if (!waitFor([this] { return m_socket.bytesToWrite() == 0; }, WriteTimeoutMs))
        fail(QStringLiteral("the frame did not leave within %1 s").arg(WriteTimeoutMs / 1000));
    // The wait can also end because the connection failed with bytes still queued.
    if (m_socket.bytesToWrite() > 0)
        fail(m_socket.errorString());
}

void TcpTransport::close()
{
    // Cleared first so the disconnected signal this close may raise does not report a drop.
    m_open = false;
    if (m_socket.state() == QAbstractSocket::UnconnectedState)
        return;
    // Everything written has left (write waits for it): close at once.
    m_socket.disconnectFromHost();
    // A socket still closing is aborted now rather than left to finish later.
    if (m_socket.state() != QAbstractSocket::UnconnectedState)
        m_socket.abort();
}

bool TcpTransport::isOpen() const
{
    return m_open && m_socket.state() == QAbstractSocket::ConnectedState;
}

void TcpTransport::readAvailable()
{
    const QByteArray bytes = m_socket.readAll();
    if (!bytes.isEmpty())
        emit received(bytes);
}

void TcpTransport::lost()
{
    // Reports a loss only once, and not for a close, which clears m_open first.
    if (!m_open)
        return;
    // Bytes that came with the close are still answers.
    readAvailable();
    m_open = false;
    // UnknownSocketError means no particular error was recorded, so a plain closing text is used.
    const QString reason = m_socket.error() == QAbstractSocket::UnknownSocketError
                               ? QStringLiteral("the connection was closed")
                               : m_socket.errorString();
    emit dropped(QStringLiteral("%1: %2").arg(m_name, reason));
}

} // namespace lumetra
