/*
 * Reads a list of signs from a fleet file. Each line that is not blank or a comment becomes a
 * FleetSign with a port, an optional card address and an optional name. A malformed line raises an
 * Error naming the file and line. portKey gives the key under which signs sharing a port are
 * grouped.
 */
#include "link/fleetfile.h"

#include "link/networkaddress.h"
#include "link/serialtransport.h"
#include "model/error.h"

#include <QFile>
#include <QRegularExpression>

namespace lumetra {

namespace {

bool isNumber(const QString &word)
{
    // Only plain ASCII digits count, so "+5" or "5a" is taken as a name rather than an address.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    return digits.match(word).hasMatch();
}

} // namespace

QList<FleetSign> FleetFile::load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("无法读取文件 \"%1\"：%2").arg(path, file.errorString()), path);
    return parse(file.readAll(), path);
}

QList<FleetSign> FleetFile::parse(const QByteArray &text, const QString &fileName)
{
    QList<FleetSign> signs;
    const QList<QByteArray> lines = text.split('\n');
    static const QRegularExpression space(QStringLiteral("\\s+"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // The comment is cut before trimming, so "COM3 2 # hall" leaves the two words COM3 and 2.
        QString line = QString::fromUtf8(lines.at(i));
        const qsizetype hash = line.indexOf(QLatin1Char('#'));
        if (hash >= 0)
            line.truncate(hash);
        line = line.trimmed();
        if (line.isEmpty())
            continue;
        // Every physical line counts from 1, blank and comment lines included, so errors point at
        // the file's own line.
        const int lineNo = int(i + 1);
        auto bad = [&](const QString &why) {
            return Error(QStringLiteral("%1:%2: %3").arg(fileName).arg(lineNo).arg(why), fileName);
        };
        const QStringList words = line.split(space);
        if (words.size() > 3)
            throw bad(QStringLiteral("expected PORT [ADDRESS] [NAME], got \"%1\"").arg(line));
        FleetSign sign;
        sign.Line = lineNo;
        sign.Port = words.at(0);
        if (NetworkAddress::isNetworkName(sign.Port) && !NetworkAddress::parse(sign.Port))
            throw bad(QStringLiteral("%1 is no address of the form tcp://HOST:PORT").arg(sign.Port));
        qsizetype next = 1;
        if (next < words.size() && isNumber(words.at(next))) {
            sign.Address = words.at(next).toInt();
            // More than three digits is refused even for a small value: "0005" reads as 5 but is
            // rejected.
            if (words.at(next).size() > 3 || sign.Address < 1 || sign.Address > 128)
                throw bad(QStringLiteral("the address %1 is not 1 … 128").arg(words.at(next)));
            ++next;
        }
        if (next < words.size())
            sign.Name = words.at(next++);
        if (next < words.size())
            throw bad(QStringLiteral("expected PORT [ADDRESS] [NAME], got \"%1\"").arg(line));
        // Default names follow the place among accepted signs: the third sign listed gets sign-3.
        if (sign.Name.isEmpty())
            sign.Name = QStringLiteral("sign-%1").arg(signs.size() + 1);
        signs << sign;
    }
    if (signs.isEmpty())
        throw Error(QStringLiteral("%1: no sign listed").arg(fileName), fileName);
    return signs;
}

QString FleetFile::portKey(const QString &port)
{
    // Network ports are keyed by their lower-cased port name; any other port goes by
    // SerialTransport's device path for it.
    if (const std::optional<NetworkAddress> address = NetworkAddress::parse(port))
        return address->portName().toLower();
    return SerialTransport::devicePath(port.toLocal8Bit());
}

} // namespace lumetra
