#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <cstdint>

namespace lumetra {

// The frames of the controller protocol, as the editor sends them and the
// virtual card tells them apart.
enum class FrameKind {
    ProgramIndex,
    ProgramData,
    TransferLoad,
    Brightness,
    Border,
    Timer,
    Power,
    Pause,
    ScreenSet,
    UnitBoardTest,
    CommunicationTest,
    ReadParameters,
};

// The markers around a command frame's payload.
inline const QByteArray FrameStartMarker = QByteArrayLiteral("SNDDAT");
inline const QByteArray FrameEndMarker = QByteArrayLiteral("SNDDEN");

// Byte i of a frame or an answer; 0 outside it.
inline int byteAt(QByteArrayView bytes, qsizetype i)
{
    return i >= 0 && i < bytes.size() ? uint8_t(bytes[i]) : 0;
}

} // namespace lumetra
