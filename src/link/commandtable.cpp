/*
 * Describes, for each frame kind, how the link waits for a reply and what it reports. An entry
 * holds the reply address source, whether a missing answer or a port error gives a message, the
 * timeout, and whether the reply carries parameters. of builds every row through one lambda, so
 * the timeout and the data-block flag always follow the kind. probe is set by hand, with both
 * reports silenced.
 */
#include "link/commandtable.h"

#include "link/linkmessages.h"

namespace lumetra {

namespace {

// Timeouts in milliseconds; a value outside the listed kinds gets 1000.
int timeoutOf(FrameKind kind)
{
    switch (kind) {
    case FrameKind::ProgramIndex:
    case FrameKind::CommunicationTest:
        return 1000;
    case FrameKind::ProgramData:
        return 600;
    case FrameKind::TransferLoad:
    case FrameKind::Timer:
    case FrameKind::Power:
    case FrameKind::Pause:
        return 300;
    case FrameKind::Brightness:
        return 2000;
    case FrameKind::Border:
    case FrameKind::ScreenSet:
    case FrameKind::UnitBoardTest:
    case FrameKind::ReadParameters:
        return 1200;
    }
    return 1000;
}

} // namespace

CommandEntry CommandEntry::of(FrameKind kind)
{
    using NA = NoAnswerPolicy;
    using PE = PortErrorPolicy;
    // Only ProgramData rows become data blocks, whose timeout timeoutMs picks per block number.
    auto row = [kind](int source, NA noAnswer, PE portError, bool parameters = false) {
        CommandEntry s;
        s.ReplyAddressSource = source;
        s.NoAnswer = noAnswer;
        s.PortError = portError;
        s.ParameterReply = parameters;
        s.TimeoutMs = timeoutOf(kind);
        s.DataBlock = kind == FrameKind::ProgramData;
        return s;
    };
    switch (kind) {
    case FrameKind::ProgramIndex:
    case FrameKind::ProgramData:
        return row(ReplyToTargetSelector, NA::Silent, PE::PassToCaller);
    case FrameKind::TransferLoad:
        return row(ReplyToTargetSelector, NA::Message, PE::PassToCaller);
    case FrameKind::Brightness:
    case FrameKind::Border:
    case FrameKind::Timer:
    case FrameKind::Power:
    case FrameKind::Pause:
        return row(ReplyToTargetSelector, NA::Message, PE::Message);
    case FrameKind::ScreenSet:
        return row(ReplyToCardAddress, NA::Message, PE::Message);
    case FrameKind::UnitBoardTest:
        return row(ReplyToTestAddress, NA::MessageUnlessAllCards, PE::Message);
    case FrameKind::CommunicationTest:
        return row(ReplyToTestAddress, NA::MessageUnlessAllCards, PE::Silent);
    case FrameKind::ReadParameters:
        return row(ReplyToCardAddress, NA::Message, PE::Message, true);
    }
    // Reached only for a value outside the enum's cases.
    return row(ReplyToTargetSelector, NA::Message, PE::Message);
}

QString CommandEntry::noAnswerText(bool testAddressIsAllCards) const
{
    // Silent never shows a message; MessageUnlessAllCards stays quiet only when the test address
    // is the all-cards address.
    const bool show = NoAnswer == NoAnswerPolicy::Message ||
                      (NoAnswer == NoAnswerPolicy::MessageUnlessAllCards && !testAddressIsAllCards);
    return show ? noAnswerMessage() : QString();
}

QString CommandEntry::portErrorText() const
{
    return PortError == PortErrorPolicy::Message ? sendFailedMessage() : QString();
}

int CommandEntry::timeoutMs(int blockNumber) const
{
    // Every eighth block waits longer: block 7 gets 600 ms, blocks 0, 8 and 16 get 1500; -8 also
    // gives 1500, since its remainder is 0.
    if (DataBlock)
        return blockNumber % 8 == 0 ? 1500 : 600;
    return TimeoutMs;
}

CommandEntry CommandEntry::probe()
{
    // Fixed at 1000 ms without timeoutOf, with both no-answer and port-error reports silent.
    CommandEntry s;
    s.ReplyAddressSource = ReplyToTargetSelector;
    s.NoAnswer = NoAnswerPolicy::Silent;
    s.PortError = PortErrorPolicy::Silent;
    s.TimeoutMs = 1000;
    return s;
}

} // namespace lumetra
