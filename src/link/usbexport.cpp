/*
 * Builds the USB export file in memory, then writes it to the volume. compose starts with the hex
 * header and, when UsbCarriesSettings is above zero, adds the hex screen settings frame. Then, for
 * each program, it adds the hex index frame (with the clock stamped in when asked), the hex data
 * frames and a raw transfer-load record. transdata_usb composes the whole file before it touches
 * the disk.
 */
#include "link/usbexport.h"

#include "link/frames.h"
#include "link/programstream.h"
#include "model/error.h"
#include "model/savefile.h"

#include <QDir>

#include <algorithm>

namespace lumetra {

namespace {

// Two halves of 265 bytes each; unlike the other parts of the file, this record is appended
// without hex encoding.
constexpr int TransferLoadRecordLength = 530;

QByteArray hex(const QByteArray &bytes)
{
    // Each byte becomes two upper-case hex digits, so 0x0A becomes "0A" and the text is twice the
    // byte count.
    return bytes.toHex().toUpper();
}

} // namespace

UsbExport::UsbExport(Workspace &workspace, ProgramPreparation &preparation, const AddressSelectors &selectors)
    : m_workspace(workspace), m_preparation(preparation), m_selectors(selectors)
{
}

QString UsbExport::exportPath(const QString &volume)
{
    return QDir(volume).filePath(QStringLiteral("qelto/qelto.zv"));
}

// Four bytes become eight hex characters. For example, three programs with border only and
// settings 0 give the addressRuleB byte, then 0x03, '1' and '0', so the text ends in "033130".
QByteArray UsbExport::header(const DisplayRecord &display, const AddressSelectors &selectors, bool border, bool clock)
{
    QByteArray h(4, '\0');
    h[0] = char(addressRuleB(selectors));
    h[1] = char(uint8_t(display.ProgramCount));
    h[2] = border && clock ? '6' : border ? '1' : clock ? '5' : '0';
    h[3] = char('0' + display.UsbCarriesSettings);
    return hex(h);
}

QByteArray UsbExport::withClock(QByteArray indexFrame, const QDate &date, const QTime &time)
{
    // Qt numbers weekdays from Monday 1 to Sunday 7, so % 7 turns Sunday into 0 and leaves the
    // others as they are. The year 2024 is stored as 24. Each value is stored as one byte.
    const int values[7] = {date.year() % 100, date.month(),  date.day(),   date.dayOfWeek() % 7,
                           time.hour(),       time.minute(), time.second()};
    // indexFrame is taken by value, so the program's stored frame stays unstamped; the frame must
    // hold at least 251 bytes.
    for (int i = 0; i < 7; ++i)
        indexFrame[244 + i] = char(uint8_t(values[i]));
    return indexFrame;
}

QByteArray UsbExport::transferLoadRecord(int programNumber, uint8_t finalBlock)
{
    QByteArray record =
        QByteArray(TransferLoadRecordLength / 2, char(0xFC)) + QByteArray(TransferLoadRecordLength / 2, char(0x97));
    // Only the low byte of the program number is kept; bytes 8 and 9 lie inside the 0xFC half.
    record[8] = char(uint8_t(programNumber));
    record[9] = char(finalBlock);
    return record;
}

QByteArray UsbExport::compose(const UsbExportOptions &options)
{
    Workspace &ws = m_workspace;
    const DisplayRecord &display = ws.display();
    QByteArray file = header(display, m_selectors, options.border, options.clock);
    if (display.UsbCarriesSettings > 0)
        file += hex(screenSetFrame(screenParameterBlock(display, display, ParameterBlockVariant::Usb)));

    // The disk's data frames always carry address 1.
    const AddressSelectors dataAddress{};
    const std::vector<PreparedProgram> programs = m_preparation.snapshot(ws, m_selectors);
    // All preparation messages go out, grouped by program in snapshot order, before the first
    // frame is added.
    if (message)
        for (const PreparedProgram &program : programs)
            for (const QString &text : program.messages)
                message(program.number, text);
    for (const PreparedProgram &program : programs) {
        const int n = program.number;
        file += hex(options.clock ? withClock(program.indexFrame, options.clockDate, options.clockTime)
                                  : program.indexFrame);

        const ProgramStream &stream = program.stream;
        // Progress counts stream bytes from zero and is capped at the stream size, so a short last
        // block reports the exact total rather than blocks × DataBlockSize.
        TransferProgress p{n, 0, stream.bytes().size()};
        if (progress)
            progress(p);
        const int blocks = stream.blockCount();
        // Each hexed data frame takes twice ProgramDataLength characters; reserving once per
        // program keeps the buffer from regrowing frame by frame.
        file.reserve(file.size() + qsizetype(blocks) * 2 * ProgramDataLength + TransferLoadRecordLength);
        for (int i = 0; i < blocks; ++i) {
            file += hex(programDataFrame(dataAddress, n, ProgramStream::blockNumber(i), stream.block(i)));
            p.position = std::min<qint64>(qint64(i + 1) * DataBlockSize, p.maximum);
            if (progress)
                progress(p);
        }
        // The record is appended as raw bytes, not hex.
        file += transferLoadRecord(n, stream.finalBlockValue());
    }
    return file;
}

QString UsbExport::transdata_usb(const UsbExportOptions &options)
{
    const QString path = exportPath(options.volume);
    // The bytes are composed before the folder is made, so a failure while building leaves the
    // volume untouched.
    const QByteArray bytes = compose(options);
    ensureFolder(QDir(options.volume).filePath(QStringLiteral("qelto")));
    writeFileAtomically(path, bytes);
    return path;
}

} // namespace lumetra
