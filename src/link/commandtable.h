#pragma once

#include "link/protocol.h"
#include "model/workspace.h"

#include <QString>

namespace lumetra {

// What happens when no answer comes, or the port fails.
enum class NoAnswerPolicy { Silent, Message, MessageUnlessAllCards };
enum class PortErrorPolicy { PassToCaller, Message, Silent };

// One row of the command table: time-out, whose address the answer must
// carry (ReplyAddressSource), and how failures are reported.
struct CommandEntry
{
    int ReplyAddressSource = ReplyToTargetSelector;
    bool ParameterReply = false;
    NoAnswerPolicy NoAnswer = NoAnswerPolicy::Message;
    PortErrorPolicy PortError = PortErrorPolicy::Message;

    // blockNumber: the program data block's number; other frames ignore it.
    int timeoutMs(int blockNumber = 0) const;

    static CommandEntry of(FrameKind kind);
    // The display search's probe of a port.
    static CommandEntry probe();

    // The message the window shows when no answer came; empty for none.
    // testAddressIsAllCards: the hardware dialog's test address on "所有卡".
    QString noAnswerText(bool testAddressIsAllCards) const;
    // The message for a port error the command catches itself.
    QString portErrorText() const;

    int TimeoutMs = 1000;
    bool DataBlock = false; // a program data frame: every eighth block waits longer
};

} // namespace lumetra
