#include "link/networkaddress.h"

#include <QHostAddress>
#include <QRegularExpression>

namespace lumetra {

namespace {

const QLatin1String Scheme("tcp://");

// A host name of letters, digits, dots, hyphens and underscores; nothing
// that could carry a path, a user or a second port.
bool validHostName(const QString &host)
{
    // The first and last characters may not be a dot or a hyphen: "my-host.lan" and "x" pass, "-x"
    // and "a/b" fail. Dotted IPv4 addresses pass this pattern as well.
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_]([A-Za-z0-9_.-]*[A-Za-z0-9_])?$"));
    return host.size() <= 253 && name.match(host).hasMatch();
}

} // namespace

bool NetworkAddress::isNetworkName(const QString &portName)
{
    return portName.trimmed().startsWith(Scheme, Qt::CaseInsensitive);
}

std::optional<NetworkAddress> NetworkAddress::fromParts(const QString &host, int port)
{
    QString h = host.trimmed();
    // Strips brackets, so a stored "[::1]" is treated the same as the "::1" that parse extracts.
    if (h.startsWith(QLatin1Char('[')) && h.endsWith(QLatin1Char(']')))
        h = h.mid(1, h.size() - 2);
    if (h.isEmpty() || port < 1 || port > 65535)
        return std::nullopt;
    QHostAddress ip;
    if (h.contains(QLatin1Char(':'))) {
        // Only an IPv6 address has colons.
        if (!ip.setAddress(h) || ip.protocol() != QAbstractSocket::IPv6Protocol)
            return std::nullopt;
    } else if (!validHostName(h)) {
        return std::nullopt;
    }
    return NetworkAddress{h, quint16(port)};
}

std::optional<NetworkAddress> NetworkAddress::parse(const QString &portName)
{
    const QString name = portName.trimmed();
    if (!name.startsWith(Scheme, Qt::CaseInsensitive))
        return std::nullopt;
    // rest is everything after the six scheme characters, e.g. "[::1]:502" or "host:80".
    const QString rest = name.mid(Scheme.size());
    QString host;
    QString port;
    if (rest.startsWith(QLatin1Char('['))) {
        const qsizetype close = rest.indexOf(QLatin1Char(']'));
        // The closing bracket must be followed directly by a colon. For "[::1]:502", close is 4,
        // the host is "::1" and the port is "502".
        if (close < 0 || rest.mid(close + 1, 1) != QLatin1String(":"))
            return std::nullopt;
        host = rest.mid(1, close - 1);
        port = rest.mid(close + 2);
    } else {
        // "host:80" splits into "host" and "80". A name with no colon has no port and is rejected.
        const qsizetype colon = rest.lastIndexOf(QLatin1Char(':'));
        if (colon < 0)
            return std::nullopt;
        host = rest.left(colon);
        port = rest.mid(colon + 1);
        // An IPv6 address without brackets cannot be told from its port.
        if (host.contains(QLatin1Char(':')))
            return std::nullopt;
    }
    // "99999" passes this check and is then refused by the range test in fromParts; an empty port
    // fails here.
    static const QRegularExpression digits(QStringLiteral("^[0-9]{1,5}$"));
    if (!digits.match(port).hasMatch())
        return std::nullopt;
    return fromParts(host, port.toInt());
}

QString NetworkAddress::portName() const
{
    const QString host = Host.contains(QLatin1Char(':')) ? QLatin1Char('[') + Host + QLatin1Char(']') : Host;
    return Scheme + host + QLatin1Char(':') + QString::number(Port);
}

} // namespace lumetra
