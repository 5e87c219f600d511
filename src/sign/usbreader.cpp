/*
 * Decodes a USB export file, written mostly as hexadecimal text, into its header and its frames in
 * file order. After the header and the optional screen-set frame, each record is either a raw
 * transfer-load record, told apart by its first byte, or a hex-written frame that must start with
 * the frame start marker. At the first record it cannot read, parsing stops and keeps the header
 * and the frames already decoded.
 */
#include "sign/usbreader.h"

#include "link/frames.h"

#include <algorithm>

namespace lumetra::sign {

namespace {

constexpr int LoadRecordLength = 530;

// True for empty text; the size check in hexAt keeps that case out.
bool isHex(const QByteArray &text)
{
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f')))
            return false;
    return true;
}

// n bytes written as 2n hexadecimal characters at pos, or empty.
QByteArray hexAt(const QByteArray &file, qsizetype pos, int n)
{
    // Example: n = 4 at pos 0 takes "0A1B2C3D" and returns the four bytes 0x0A 0x1B 0x2C 0x3D;
    // seven characters, or a 'G' among them, give empty.
    const QByteArray text = file.mid(pos, 2 * n);
    if (text.size() != 2 * n || !isHex(text))
        return {};
    return QByteArray::fromHex(text);
}

} // namespace

UsbReader::Result UsbReader::parse(const QByteArray &file)
{
    Result result;
    result.header = hexAt(file, 0, 4);
    if (result.header.isEmpty()) {
        result.error = QStringLiteral("no header");
        return result;
    }
    // Past the eight hex characters of the four header bytes.
    qsizetype pos = 8;
    if (result.header.at(3) == '1') {
        const QByteArray screenSet = hexAt(file, pos, ScreenSetLength);
        if (screenSet.isEmpty()) {
            result.error = QStringLiteral("screen-set frame cut short at %1").arg(pos);
            return result;
        }
        result.frames.append({FrameKind::ScreenSet, screenSet});
        pos += 2 * ScreenSetLength;
    }
    const QByteArray startHex = FrameStartMarker.toHex().toUpper();
    while (pos < file.size()) {
        // Compares a raw byte, not hex text: 0xFC is no hex character, so this test cannot be met
        // by the first character of a hex-written frame.
        if (uint8_t(file.at(pos)) == 0xFC) {
            const QByteArray record = file.mid(pos, LoadRecordLength);
            if (record.size() != LoadRecordLength) {
                result.error = QStringLiteral("transfer-load record cut short at %1").arg(pos);
                return result;
            }
            // As the serial transfer-load frame: program and final block value.
            QByteArray load = QByteArray::fromHex("fffefdfcfbfaff01");
            // Bytes 8 and 9 of the raw record are copied as they stand, without hex decoding.
            load += record.at(8);
            load += record.at(9);
            result.frames.append({FrameKind::TransferLoad, load});
            pos += LoadRecordLength;
            continue;
        }
        // The file's characters are uppercased too, so the marker matches in either case.
        if (file.mid(pos, startHex.size()).toUpper() != startHex) {
            result.error = QStringLiteral("unknown record at %1").arg(pos);
            return result;
        }
        // Characters 12 and 13 hold the frame's seventh byte, which picks the index length or the
        // data length.
        const QByteArray kind = hexAt(file, pos + 12, 1);
        const bool index = !kind.isEmpty() && uint8_t(kind.at(0)) == IndexKind;
        const int length = index ? ProgramIndexLength : ProgramDataLength;
        const QByteArray frame = hexAt(file, pos, length);
        if (frame.isEmpty()) {
            result.error = QStringLiteral("frame cut short at %1").arg(pos);
            return result;
        }
        result.frames.append({index ? FrameKind::ProgramIndex : FrameKind::ProgramData, frame});
        pos += 2 * length;
    }
    // A file cut at a frame boundary reads cleanly up to the cut: the header
    // says how many programs must have come.
    const int announced = uint8_t(result.header.at(1));
    const auto loaded = std::count_if(result.frames.cbegin(), result.frames.cend(),
                                      [](const SignFrame &f) { return f.kind == FrameKind::TransferLoad; });
    if (loaded < announced)
        result.error = QStringLiteral("the header announces %1 programs, the file holds %2 (cut short?)")
                           .arg(announced)
                           .arg(loaded);
    return result;
}

} // namespace lumetra::sign
