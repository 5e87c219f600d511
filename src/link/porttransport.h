#pragma once

#include "link/transport.h"

#include <memory>

namespace lumetra {

// The transport behind a port name, chosen at every open: a serial device
// (a path or COMn) or a serial device server (tcp://HOST:PORT). The window,
// lumetra-cli, the search and the hardware commands all open ports through
// it, so any of them takes either kind of name.
class PortTransport : public Transport
{
    Q_OBJECT

public:
    explicit PortTransport(QObject *parent = nullptr);
    ~PortTransport() override;

    // The one place a port name decides the kind of transport.
    static std::unique_ptr<Transport> forPort(const QByteArray &portName);

    void open(const QByteArray &portName, int baudRate) override;
    void write(QByteArrayView frame) override;
    void close() override;
    bool isOpen() const override;
    bool keepsConnection() const override;

private:
    std::unique_ptr<Transport> m_current;
    bool m_network = false;
};

} // namespace lumetra
