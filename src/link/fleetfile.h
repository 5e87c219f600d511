#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace lumetra {

// One sign of a fleet: the port it hangs on (a device, COMn or
// tcp://HOST:PORT), its card address and a name for the result lines.
struct FleetSign
{
    QString Port;
    int Address = 1;
    QString Name;
    int Line = 0; // in the fleet file

    friend bool operator==(const FleetSign &, const FleetSign &) = default;
};

// A fleet file: one sign a line, "PORT [ADDRESS] [NAME]", ADDRESS 1 … 128,
// NAME one word (not a bare number unless ADDRESS comes first); "#" starts
// a comment, blank lines are skipped. A sign without a name is called
// sign-N after its place in the fleet.
class FleetFile
{
public:
    // Throws Error naming the file and line of the first line that is not
    // a sign, or when the file cannot be read or lists no sign.
    static QList<FleetSign> load(const QString &path);
    static QList<FleetSign> parse(const QByteArray &text, const QString &fileName);

    // Signs on one port share its line and take turns on it.
    static QString portKey(const QString &port);
};

} // namespace lumetra
