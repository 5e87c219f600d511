#pragma once

#include <QByteArray>
#include <QElapsedTimer>
#include <QObject>

namespace lumetra::sign {

// One direction of a serial line at a baud rate: each byte takes ten bit
// times to cross (start, eight data bits, stop), bytes cross one after
// another, and they come out in the order they went in.
class LinePacer : public QObject
{
    Q_OBJECT

public:
    explicit LinePacer(int baudRate, QObject *parent = nullptr);

    void push(const QByteArray &bytes);

signals:
    void delivered(const QByteArray &bytes);

private:
    int m_baudRate;
    QElapsedTimer m_clock;
    qint64 m_lineFreeUs = 0; // when the last byte pushed has crossed
};

} // namespace lumetra::sign
