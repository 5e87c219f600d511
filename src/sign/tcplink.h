#pragma once

#include "sign/cardline.h"

#include <QHostAddress>
#include <QString>
#include <QTcpServer>

class QTcpSocket;

namespace lumetra::sign {

// The card behind a serial device server: a listening TCP port whose one
// client at a time is the card's line. A client that connects while another
// is served waits, as its bytes do, until the one before has gone.
class TcpLink : public CardLine
{
    Q_OBJECT

public:
    explicit TcpLink(QObject *parent = nullptr);
    ~TcpLink() override;

    // "HOST:PORT", ":PORT" or "PORT"; HOST an IP address (an IPv6 one in
    // brackets) or localhost, 127.0.0.1 when left out. Port 0 takes a free
    // one. Returns false with error() set.
    static bool parseAddress(const QString &text, QHostAddress &host, quint16 &port, QString &error);
    bool listen(const QString &address);
    void close();

    // The address listened on, with the port taken: 127.0.0.1:4001.
    QString address() const;
    QString error() const { return m_error; }
    bool hasClient() const { return m_client != nullptr; }

    // To the client being served; nothing when none is.
    void write(const QByteArray &bytes) override;

private:
    void serveNext();
    void readClient();
    void clientGone();

    QTcpServer m_server;
    QTcpSocket *m_client = nullptr;
    QString m_error;
};

} // namespace lumetra::sign
