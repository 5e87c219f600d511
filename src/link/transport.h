#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>

namespace lumetra {

// What stands in front of the port: open, write one frame, bytes arriving on
// the owning thread's event loop, close. Failures throw Error.
class Transport : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void open(const QByteArray &portName, int baudRate) = 0;
    virtual void write(QByteArrayView frame) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;
    // A connection worth keeping across the frames of a send (TCP); a serial
    // port opens and closes for every frame.
    virtual bool keepsConnection() const { return false; }

signals:
    void received(const QByteArray &bytes);
    // The other end went away while open; reason says how.
    void dropped(const QString &reason);
};

} // namespace lumetra
