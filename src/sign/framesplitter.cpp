/*
 * Cuts the bytes received from the line into sign frames, keeping an unfinished tail in m_buffer
 * from one call to the next. feed appends new bytes, then asks matchAtStart whether the head of
 * the buffer is a whole frame, could still become one, or cannot be one. A whole frame is cut off
 * the front. Bytes that start no frame are dropped up to the next byte that canStartFrame accepts,
 * and they come back as unparsed pieces with no kind. flush hands back whatever tail is left as
 * one unparsed piece.
 */
#include "sign/framesplitter.h"

#include "link/frames.h"

namespace lumetra::sign {

namespace {

const QByteArray &Start = FrameStartMarker;
const QByteArray &End = FrameEndMarker;
const QByteArray LoadStart = QByteArray::fromHex("fffefdfcfbfaff");

// Compares what is there of prefix; true when the buffer could still become it.
bool couldBe(const QByteArray &buffer, const QByteArray &prefix)
{
    // Only the overlap is compared: buffer "CO" against prefix "CON" gives n = 2 and true, while
    // "CX" gives false; a buffer longer than the prefix must hold the whole prefix.
    const qsizetype n = std::min(buffer.size(), prefix.size());
    return buffer.left(n) == prefix.left(n);
}

bool closesWith(const QByteArray &b, int length, uint8_t c1, uint8_t c2)
{
    // The end marker must sit eight bytes before length, followed by the two closing bytes: for
    // length 20 that is the marker at 8..13 of the last eight, then bytes 18 and 19. The caller
    // must make sure b holds at least length bytes.
    return b.mid(length - 8, 6) == End && uint8_t(b[length - 2]) == c1 && uint8_t(b[length - 1]) == c2;
}

} // namespace

bool FrameSplitter::canStartFrame(char c)
{
    // 'T', 'C' and 'S' are the first letters of the short commands, and 0xFF is the first byte of
    // the load start.
    return c == 'S' || c == 'T' || c == 'C' || uint8_t(c) == 0xFF;
}

FrameSplitter::Match FrameSplitter::matchControl(SignFrame &frame) const
{
    struct Shape
    {
        int length;
        uint8_t close1, close2;
        FrameKind kind;
    };
    // The shapes are tried in order, and the first one whose length is already in the buffer and
    // whose close matches wins.
    static const Shape shapes[] = {
        {PowerLength, 0xFF, 0xFF, FrameKind::Power},           {PauseLength, 0xFF, 0xFF, FrameKind::Pause},
        {BrightnessLength, 0xFF, 0xFF, FrameKind::Brightness}, {BorderLength, 0xFF, 0xFE, FrameKind::Border},
        {TimerLength, 0xFF, 0xFF, FrameKind::Timer},           {ScreenSetLength, 0xFF, 0xFF, FrameKind::ScreenSet},
    };
    bool longerPossible = false;
    for (const Shape &s : shapes) {
        if (m_buffer.size() < s.length) {
            longerPossible = true;
            continue;
        }
        if (closesWith(m_buffer, s.length, s.close1, s.close2)) {
            frame = {s.kind, m_buffer.left(s.length)};
            return Match::Frame;
        }
    }
    // NeedMore comes back only when nothing matched and some shape is still longer than the
    // buffer. When every shape fits and none closes, the head is not a control frame.
    return longerPossible ? Match::NeedMore : Match::NoFrame;
}

FrameSplitter::Match FrameSplitter::matchAtStart(SignFrame &frame) const
{
    const QByteArray &b = m_buffer;
    // This is also true while the buffer is still a prefix of the start marker, so a marker split
    // across reads waits for more bytes.
    if (couldBe(b, Start)) {
        if (b.size() <= Start.size())
            return Match::NeedMore;
        const uint8_t kind = uint8_t(b[6]);
        if (kind == ControlKind)
            return matchControl(frame);
        // Program index and data frames have fixed lengths. Any other kind byte after the marker
        // is treated as no frame.
        const int length = kind == IndexKind ? ProgramIndexLength : kind == DataKind ? ProgramDataLength : 0;
        if (length == 0)
            return Match::NoFrame;
        if (b.size() < length)
            return Match::NeedMore;
        // A program frame must end with the end marker, then its own kind byte, then 0x01.
        if (!closesWith(b, length, kind, 0x01))
            return Match::NoFrame;
        frame = {kind == IndexKind ? FrameKind::ProgramIndex : FrameKind::ProgramData, b.left(length)};
        return Match::Frame;
    }
    if (couldBe(b, LoadStart)) {
        // A load frame is taken on its prefix and length alone; its end is not checked.
        if (b.size() < TransferLoadLength)
            return Match::NeedMore;
        frame = {FrameKind::TransferLoad, b.left(TransferLoadLength)};
        return Match::Frame;
    }
    struct Short
    {
        QByteArray prefix;
        FrameKind kind;
    };
    static const Short shorts[] = {
        {QByteArrayLiteral("Tes"), FrameKind::UnitBoardTest},
        {QByteArrayLiteral("CON"), FrameKind::CommunicationTest},
        {QByteArrayLiteral("SNDR"), FrameKind::ReadParameters},
    };
    for (const Short &s : shorts) {
        if (!couldBe(b, s.prefix))
            continue;
        if (b.size() <= s.prefix.size())
            return Match::NeedMore;
        // A short command is its text plus one more byte, so "CON" followed by one byte makes a
        // four-byte frame.
        frame = {s.kind, b.left(s.prefix.size() + 1)};
        return Match::Frame;
    }
    return Match::NoFrame;
}

QList<SignFrame> FrameSplitter::feed(QByteArrayView bytes)
{
    m_buffer.append(bytes.data(), bytes.size());
    QList<SignFrame> frames;
    QByteArray garbage;
    while (!m_buffer.isEmpty()) {
        SignFrame frame;
        const Match m = matchAtStart(frame);
        // The buffer is left as it is; the next feed completes it.
        if (m == Match::NeedMore)
            break;
        if (m == Match::Frame) {
            if (!garbage.isEmpty())
                frames.append({std::nullopt, std::exchange(garbage, {})});
            frames.append(frame);
            m_buffer.remove(0, frame.bytes.size());
            continue;
        }
        // Not a frame here: skip to the next byte that could start one.
        qsizetype skip = 1;
        while (skip < m_buffer.size() && !canStartFrame(m_buffer[skip]))
            ++skip;
        garbage += m_buffer.left(skip);
        m_buffer.remove(0, skip);
    }
    // A tail still waiting with NeedMore is not part of this garbage; it stays in m_buffer.
    if (!garbage.isEmpty())
        frames.append({std::nullopt, garbage});
    return frames;
}

QList<SignFrame> FrameSplitter::flush()
{
    if (m_buffer.isEmpty())
        return {};
    return {{std::nullopt, std::exchange(m_buffer, {})}};
}

} // namespace lumetra::sign
