#pragma once

#include <QByteArray>
#include <QObject>

namespace lumetra::sign {

// The line the card listens on: bytes from whoever sends, answers back.
class CardLine : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void write(const QByteArray &bytes) = 0;

signals:
    void received(const QByteArray &bytes);
};

} // namespace lumetra::sign
