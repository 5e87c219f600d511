/*
 * Serves the card's line over TCP to one client at a time. Further connections wait in the
 * server's queue, and the next one is taken when the current client goes. Client bytes are passed
 * on through received(), and write() sends the card's answers back.
 */
#include "sign/tcplink.h"

#include <QRegularExpression>
#include <QTcpSocket>

namespace lumetra::sign {

TcpLink::TcpLink(QObject *parent) : CardLine(parent)
{
    connect(&m_server, &QTcpServer::newConnection, this, &TcpLink::serveNext);
}

TcpLink::~TcpLink()
{
    close();
}

bool TcpLink::parseAddress(const QString &text, QHostAddress &host, quint16 &port, QString &error)
{
    // An optional host comes before the colon, either in brackets or without colons and brackets,
    // followed by 1 to 5 port digits. Examples are "[::1]:9000", "localhost:9000" or just "9000".
    static const QRegularExpression form(QStringLiteral("^(?:(\\[[^\\]]+\\]|[^:\\[\\]]*):)?([0-9]{1,5})$"));
    const QRegularExpressionMatch m = form.match(text.trimmed());
    const int number = m.hasMatch() ? m.captured(2).toInt() : -1;
    // Five digits pass the pattern, so a value such as 99999 is refused here.
    if (number < 0 || number > 65535) {
        error = QStringLiteral("--listen takes HOST:PORT (port 0 … 65535)");
        return false;
    }
    QString name = m.captured(1);
    if (name.startsWith(QLatin1Char('[')))
        name = name.mid(1, name.size() - 2);
    if (name.isEmpty())
        host = QHostAddress(QHostAddress::LocalHost);
    else if (name.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        host = QHostAddress(QHostAddress::LocalHost);
    else if (!host.setAddress(name)) {
        error = QStringLiteral("--listen takes an IP address or localhost as HOST, not %1").arg(name);
        return false;
    }
    port = quint16(number);
    return true;
}

bool TcpLink::listen(const QString &address)
{
    QHostAddress host;
    quint16 port = 0;
    if (!parseAddress(address, host, port, m_error))
        return false;
    if (!m_server.listen(host, port)) {
        m_error = QStringLiteral("cannot listen on %1: %2").arg(address, m_server.errorString());
        return false;
    }
    return true;
}

void TcpLink::close()
{
    m_server.close();
    if (m_client) {
        // Signals are cut before abort, so clientGone does not run and take the next waiting
        // connection.
        m_client->disconnect(this);
        m_client->abort();
        m_client->deleteLater();
        m_client = nullptr;
    }
}

QString TcpLink::address() const
{
    const QHostAddress host = m_server.serverAddress();
    const QString text = host.protocol() == QAbstractSocket::IPv6Protocol ? QStringLiteral("[%1]").arg(host.toString())
                                                                          : host.toString();
    // With port 0 the server picks a free port, and serverPort reports that one.
    return QStringLiteral("%1:%2").arg(text).arg(m_server.serverPort());
}

void TcpLink::serveNext()
{
    while (!m_client && m_server.hasPendingConnections()) {
        QTcpSocket *next = m_server.nextPendingConnection();
        // A client that gave up while waiting is passed over.
        if (next->state() != QAbstractSocket::ConnectedState && next->bytesAvailable() == 0) {
            next->deleteLater();
            continue;
        }
        m_client = next;
        m_client->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(m_client, &QTcpSocket::readyRead, this, &TcpLink::readClient);
        connect(m_client, &QTcpSocket::disconnected, this, &TcpLink::clientGone);
        // Bytes that came before readyRead was connected are read now. A client that is already
        // gone is handed to clientGone.
        readClient();
        if (m_client && m_client->state() != QAbstractSocket::ConnectedState)
            clientGone();
    }
}

void TcpLink::readClient()
{
    if (!m_client)
        return;
    const QByteArray bytes = m_client->readAll();
    if (!bytes.isEmpty())
        emit received(bytes);
}

void TcpLink::clientGone()
{
    if (!m_client)
        return;
    // Bytes still buffered are passed on before the socket is dropped.
    readClient();
    m_client->disconnect(this);
    m_client->deleteLater();
    m_client = nullptr;
    serveNext();
}

void TcpLink::write(const QByteArray &bytes)
{
    // With no connected client the bytes are dropped.
    if (m_client && m_client->state() == QAbstractSocket::ConnectedState)
        m_client->write(bytes);
}

} // namespace lumetra::sign
