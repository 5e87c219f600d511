#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace lumetra {

// The address of a serial device server as a port name: tcp://HOST:PORT,
// HOST an IPv4 address, an IPv6 address in brackets or a host name.
struct NetworkAddress
{
    QString Host;
    quint16 Port = 0;

    // Whether a port name is meant as a network address at all (it starts
    // with "tcp://"), whether or not the rest is valid.
    static bool isNetworkName(const QString &portName);
    static bool isNetworkName(const QByteArray &portName) { return isNetworkName(QString::fromLocal8Bit(portName)); }

    // The address of a tcp:// name; empty for any other name or a bad one.
    static std::optional<NetworkAddress> parse(const QString &portName);
    // Host and port as the default project stores them; empty when either
    // is unusable.
    static std::optional<NetworkAddress> fromParts(const QString &host, int port);

    // tcp://HOST:PORT, an IPv6 host in brackets.
    QString portName() const;

    friend bool operator==(const NetworkAddress &, const NetworkAddress &) = default;
};

} // namespace lumetra
