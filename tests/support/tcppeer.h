#pragma once

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace lumetra::test {

// A misbehaving serial device server on a loopback port, served by the
// test's own event loop.
class TcpPeer : public QObject
{
    Q_OBJECT

public:
    enum Behaviour {
        Refuse,      // nobody listens on the port
        Unreachable, // the port takes no new connection: connecting never ends
        Stall,       // connections are taken and never read or answered
        Hangup,      // reads a frame and closes without an answer
        CloseMidway, // answers each piece like card 1, closes after closeAfter bytes
        Flood,       // answers every piece with a stream of bytes that is no answer
    };

    explicit TcpPeer(Behaviour behaviour, qint64 closeAfter = 600) : m_behaviour(behaviour), m_closeAfter(closeAfter)
    {
        if (behaviour == Stall || behaviour == Unreachable) {
            listenRaw(behaviour == Stall ? 16 : 0);
            return;
        }
        m_server.listen(QHostAddress::LocalHost, 0);
        m_port = m_server.serverPort();
        if (behaviour == Refuse)
            m_server.close();
        connect(&m_server, &QTcpServer::newConnection, this, &TcpPeer::take);
        connect(&m_flood, &QTimer::timeout, this, &TcpPeer::floodAll);
    }
    ~TcpPeer() override
    {
        for (int fd : std::as_const(m_fds))
            ::close(fd);
    }

    quint16 port() const { return m_port; }
    QString portName() const { return QStringLiteral("tcp://127.0.0.1:%1").arg(m_port); }
    int connections() const { return m_connections; }

private:
    // The kernel takes connections into the queue of a socket nobody
    // accepts from; with a queue of 0 already full, it drops further ones.
    void listenRaw(int backlog)
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        m_fds << fd;
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof a;
        if (::bind(fd, reinterpret_cast<sockaddr *>(&a), size) != 0 || ::listen(fd, backlog) != 0 ||
            ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &size) != 0)
            qFatal("cannot listen on loopback");
        m_port = ntohs(a.sin_port);
        if (backlog > 0)
            return;
        for (int i = 0; i < 3; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM, 0);
            m_fds << filler;
            ::fcntl(filler, F_SETFL, O_NONBLOCK);
            ::connect(filler, reinterpret_cast<sockaddr *>(&a), size);
        }
    }

    void take()
    {
        while (QTcpSocket *socket = m_server.nextPendingConnection()) {
            ++m_connections;
            m_clients << socket;
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            if (m_behaviour == Flood && !m_flood.isActive())
                m_flood.start(5);
        }
    }

    void serve(QTcpSocket *socket)
    {
        m_received += socket->readAll().size();
        if (m_behaviour == Flood)
            return;
        if (m_behaviour == CloseMidway)
            socket->write(QByteArray("\x60\x01\x00", 3));
        if (m_behaviour == Hangup || m_received >= m_closeAfter)
            socket->close();
    }

    void floodAll()
    {
        // 0x55 never starts an acknowledgement.
        const QByteArray junk(16 * 1024, '\x55');
        for (const QPointer<QTcpSocket> &socket : std::as_const(m_clients))
            if (socket && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < (1 << 20))
                socket->write(junk);
    }

    Behaviour m_behaviour;
    qint64 m_closeAfter;
    QTcpServer m_server;
    quint16 m_port = 0;
    QList<int> m_fds;
    QList<QPointer<QTcpSocket>> m_clients;
    QTimer m_flood;
    int m_connections = 0;
    qint64 m_received = 0;
};

} // namespace lumetra::test
