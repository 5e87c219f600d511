#pragma once

#include <QString>

namespace lumetra {

// The fixed texts of the controller link, shown as they are.
inline QString noAnswerMessage()
{
    return QStringLiteral("可能没有连接到控制卡或通讯线接触不好，请检查一下后重新操作。");
}

inline QString noSerialPortMessage()
{
    return QStringLiteral("电脑可能没有串口请检查后再操作。");
}

// The closing line of a send whose transfer-loads a B- or C-class card
// left unanswered.
inline QString unansweredSummary(int unanswered, int programs)
{
    return QStringLiteral("%1 个节目中有 %2 个的装载帧没有得到控制卡的应答。").arg(programs).arg(unanswered);
}

inline QString sendFailedMessage()
{
    return QStringLiteral("串口数据发送失败。");
}

// What the status bar says when a command went through: A-class cards never
// answer, so for them it was sent.
inline QString commandDoneMessage(const QString &command, bool classA)
{
    return command + (classA ? QStringLiteral("：已发送") : QStringLiteral("：控制卡已应答"));
}

} // namespace lumetra
