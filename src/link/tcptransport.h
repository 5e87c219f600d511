#pragma once

#include "link/transport.h"

#include <QString>
#include <QTcpSocket>

namespace lumetra {

// A serial device server: the card's line as raw bytes over one TCP
// connection. Connecting and writing wait on the event loop, each for at
// most its time-out, so a host that never answers or a peer that never reads
// ends in an Error instead of a hang.
class TcpTransport : public Transport
{
    Q_OBJECT

public:
    static constexpr int ConnectTimeoutMs = 3000;
    static constexpr int WriteTimeoutMs = 3000;

    explicit TcpTransport(QObject *parent = nullptr);
    ~TcpTransport() override;

    // portName: tcp://HOST:PORT. The baud rate is the device server's own
    // setting and is not sent.
    void open(const QByteArray &portName, int baudRate) override;
    void write(QByteArrayView frame) override;
    void close() override;
    bool isOpen() const override;
    bool keepsConnection() const override { return true; }

private:
    void readAvailable();
    void lost();
    [[noreturn]] void fail(const QString &reason);
    // Runs the event loop until done() holds, the socket leaves the connected
    // state or timeoutMs pass; false on the time-out.
    template <typename Done> bool waitFor(Done done, int timeoutMs);

    QTcpSocket m_socket;
    QString m_name;
    bool m_open = false;
};

} // namespace lumetra
