/*
 * Gives each frame kind the name it carries in the log, with "unparsed" for bytes that start no
 * frame.
 */
#include "sign/signframe.h"

namespace lumetra::sign {

const char *frameKindName(const std::optional<FrameKind> &kind)
{
    // An empty optional is a piece that started no frame.
    if (!kind)
        return "unparsed";
    switch (*kind) {
    case FrameKind::ProgramIndex:
        return "program-index";
    case FrameKind::ProgramData:
        return "program-data";
    case FrameKind::TransferLoad:
        return "transfer-load";
    case FrameKind::Brightness:
        return "brightness";
    case FrameKind::Border:
        return "border";
    case FrameKind::Timer:
        return "timer";
    case FrameKind::Power:
        return "power";
    case FrameKind::Pause:
        return "pause";
    case FrameKind::ScreenSet:
        return "screen-set";
    case FrameKind::UnitBoardTest:
        return "unit-board-test";
    case FrameKind::CommunicationTest:
        return "communication-test";
    case FrameKind::ReadParameters:
        return "read-parameters";
    }
    // Reached only by a value outside the listed kinds, which is then logged like unparsed bytes.
    return "unparsed";
}

} // namespace lumetra::sign
