#pragma once

#include "link/protocol.h"

#include <QByteArray>

#include <optional>

namespace lumetra::sign {

// A piece of the line as the card reads it: one of the protocol's frames
// (told apart by their shapes, with the card's own byte offsets: the card is
// the test oracle of the editor's encoder and must not share them), or bytes
// that start no frame.
struct SignFrame
{
    std::optional<FrameKind> kind; // none: unparsed
    QByteArray bytes;

    bool parsed() const { return kind.has_value(); }
};

// The name a frame carries in the log, e.g. "program-index"; "unparsed".
const char *frameKindName(const std::optional<FrameKind> &kind);

} // namespace lumetra::sign
