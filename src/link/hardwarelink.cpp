/*
 * Runs the hardware dialog's card commands through a ControllerLink. Each command points the
 * link's address selectors at the display's card address, builds its frame with the frames.h
 * builders and hands it to runCommand. It then adjusts the outcome for the card class. A card is
 * A-class when the display's CardModel equals the GBK bytes of "A类卡". readParameters listens on
 * the link's reply handler for the length of its one command only, so decoded values land in the
 * caller's optional.
 */
#include "link/hardwarelink.h"

#include "link/frames.h"
#include "model/gbk.h"

#include <algorithm>

namespace lumetra {

namespace {

bool isAClass(const WorkspaceState &state)
{
    return state.display().CardModel == toGbk(u"A类卡");
}

} // namespace

int HardwareLink::addressIndex(int32_t cardAddress)
{
    // Clamps to 1..129, then shifts to a 0-based item index: address 5 gives 4, 0 or a negative
    // address gives 0, and 200 gives 128, the "所有卡" item.
    return std::clamp(cardAddress, 1, 129) - 1;
}

CommandOutcome HardwareLink::SendDispScreenSet(ControllerLink &link, WorkspaceState &state)
{
    // The serial variant takes the power and brightness bytes from WorkingSettings, not from the
    // display record.
    const QByteArray block =
        screenParameterBlock(state.display(), state.WorkingSettings, ParameterBlockVariant::Serial);
    return link.runCommand(FrameKind::ScreenSet, screenSetFrame(block));
}

CommandOutcome HardwareLink::readParameters(ControllerLink &link, WorkspaceState &state,
                                            std::optional<ParameterValues> &values)
{
    // Cleared first, so a value left from an earlier call cannot pass for an answer to this one.
    values.reset();
    const int index = addressIndex(state.display().CardAddress);
    link.selectors().CardAddressIndex = index;
    // The lambda holds a reference to the caller's optional. It must be disconnected on every
    // exit, the throwing one included, so that a later reply cannot write through it after this
    // call returns.
    const QMetaObject::Connection taken =
        QObject::connect(&link.replies(), &ReplyHandler::parametersReceived,
                         [&values](const ParameterValues &received) { values = received; });
    CommandOutcome outcome;
    try {
        outcome = link.runCommand(FrameKind::ReadParameters, readParametersFrame(index));
    } catch (...) {
        QObject::disconnect(taken);
        throw;
    }
    QObject::disconnect(taken);
    // An A-class card counts as answered after the wait, but it sent nothing.
    if (!values)
        outcome.Answered = outcome.Answered && !isAClass(state);
    return outcome;
}

CommandOutcome HardwareLink::SendTest(ControllerLink &link, WorkspaceState &state)
{
    link.selectors().TestAddressIndex = addressIndex(state.display().CardAddress);
    CommandOutcome outcome = link.runCommand(
        FrameKind::UnitBoardTest, unitBoardTestFrame(link.selectors().TestAddressIndex, state.display().CardModel));
    // Only B and C cards get the success text; an A-class outcome keeps whatever message
    // runCommand set.
    if (outcome.Answered && !isAClass(state))
        outcome.Message = QStringLiteral("通讯连接正常。");
    return outcome;
}

CommandOutcome HardwareLink::communicationTest(ControllerLink &link, WorkspaceState &state)
{
    link.selectors().TestAddressIndex = addressIndex(state.display().CardAddress);
    CommandOutcome outcome =
        link.runCommand(FrameKind::CommunicationTest,
                        communicationTestFrame(link.selectors().TestAddressIndex, state.display().CardModel));
    // An A-class card sends no reply, so its message asks the user to check the screen for the
    // test text.
    if (outcome.Answered)
        outcome.Message = isAClass(state) ? QStringLiteral("A类卡请查看显示屏上是不是显示《通讯测试》,如果是通讯正常。")
                                          : QStringLiteral("通讯测试,通讯正常。");
    return outcome;
}

} // namespace lumetra
