/*
 * Emulates the sign card. receive passes the bytes to the FrameSplitter and hands each frame to
 * handle, which logs it, calls dispatch and returns the answers joined together. dispatch updates
 * m_content with programs, data blocks, control values and parameters, and bumps the program or
 * control revision. It answers with an acknowledgement or a parameter reply when the frame is
 * addressed to this card. A program counts as loaded at its TransferLoad frame, which writes its
 * PNG and saves content into the output folder. beginBatch and endBatch hold log lines, pictures
 * and saves until the end, and flushPending turns the splitter's tail into an unparsed piece.
 */
#include "sign/signcard.h"

#include "link/frames.h"
#include "link/programstream.h"
#include "link/protocol.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#include <cstdio>
#include <utility>

namespace lumetra::sign {

namespace {

// Bytes of a noise piece shown in a message or the log.
constexpr int NoiseShown = 32;

// Reads count values starting at index from, one by one through byteAt.
QJsonArray bytesArray(const QByteArray &b, int from, int count)
{
    QJsonArray a;
    for (int i = from; i < from + count; ++i)
        a.append(byteAt(b, i));
    return a;
}

} // namespace

SignCard::SignCard(Class cardClass, int address, const QString &outDir)
    : m_class(cardClass), m_address(address), m_outDir(outDir)
{
    m_content.cardClass = int(cardClass);
    m_content.address = address;
    m_content.parameters = defaultParameters(cardClass, address);
    if (!m_outDir.isEmpty())
        QDir().mkpath(m_outDir);
}

QByteArray SignCard::defaultParameters(Class cardClass, int address)
{
    // The settings of the bundled default project: 128 × 32, two colours.
    QByteArray b = QByteArray::fromHex("01 01 10 64 ff 10 20 02 ff 01 00 ff ff 01 01 01 10"
                                       "07 00 07 00 96 96 ff 07 00 13 00 ff ff ff");
    // Byte 0 carries the address, and byte 2 is 4 for class A and 16 for the other classes.
    b[0] = char(address);
    b[2] = char(cardClass == ClassA ? 4 : 16);
    return b;
}

void SignCard::setParameters(const QByteArray &block)
{
    // The block is cut or zero-padded to exactly ScreenParameterBlockLength bytes.
    m_content.parameters = block.left(ScreenParameterBlockLength);
    m_content.parameters.append(QByteArray(ScreenParameterBlockLength - m_content.parameters.size(), '\0'));
}

QByteArray SignCard::acknowledgement() const
{
    // Three bytes: 0x60, this card's address, then 0.
    return QByteArray::fromRawData("\x60", 1) + char(m_address) + '\0';
}

QByteArray SignCard::parameterReply(uint8_t requested) const
{
    QByteArray reply = m_content.parameters;
    // A read addressed to all cards is answered as all cards.
    reply[0] = char(requested == 0xFF ? 0xFF : m_address);
    // Byte 7 carries the class number, and two zero bytes close the reply.
    reply[7] = char(m_class);
    reply.append(2, '\0');
    return reply;
}

QByteArray SignCard::receive(QByteArrayView bytes)
{
    QByteArray answer;
    // The answers are joined in frame order into one write.
    const QList<SignFrame> frames = m_splitter.feed(bytes);
    for (const SignFrame &frame : frames)
        answer += handle(frame);
    return answer;
}

void SignCard::flushPending()
{
    const QList<SignFrame> frames = m_splitter.flush();
    for (const SignFrame &frame : frames)
        handle(frame);
    reportSuppressed();
}

void SignCard::reportSuppressed()
{
    // Counts the noise pieces that allow() turned away since the last report.
    const qint64 held = m_unparsedWarnings.takeSuppressed();
    if (held == 0)
        return;
    std::fprintf(stderr, "lumetra-sign: %lld more unparsed pieces (%lld bytes) not shown\n",
                 static_cast<long long>(held), static_cast<long long>(std::exchange(m_suppressedBytes, 0)));
    QJsonObject log;
    log.insert(QStringLiteral("frame"), QStringLiteral("unparsed"));
    log.insert(QStringLiteral("suppressed"), held);
    writeLog(log);
}

void SignCard::beginBatch()
{
    m_batch = true;
    // The flags record which programs load during the batch, so each is drawn and saved once, at
    // endBatch.
    m_batchLoaded.fill(false);
}

void SignCard::endBatch()
{
    m_batch = false;
    if (!m_outDir.isEmpty() && !m_batchLog.isEmpty()) {
        QFile file(QDir(m_outDir).filePath(QStringLiteral("frames.jsonl")));
        // The held log lines are appended in one write.
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(m_batchLog) != m_batchLog.size())
            std::fprintf(stderr, "lumetra-sign: cannot write %s\n", qPrintable(file.fileName()));
    }
    m_batchLog.clear();
    // The batch log is already written, so the log entry filled by writePicture is thrown away.
    for (int k = 1; k <= 16; ++k) {
        if (!m_batchLoaded[std::size_t(k - 1)])
            continue;
        QJsonObject ignored;
        writePicture(k, ignored);
        saveContent(k);
    }
    reportSuppressed();
}

QByteArray SignCard::handle(const SignFrame &frame, Source source)
{
    // The source is kept for dispatch, which sets the card's clock only from a USB file.
    m_source = source;
    QJsonObject log;
    // The sequence advances before the noise check, so suppressed pieces leave gaps in seq.
    log.insert(QStringLiteral("seq"), ++m_sequence);
    log.insert(QStringLiteral("frame"), QString::fromLatin1(frameKindName(frame.kind)));
    log.insert(QStringLiteral("length"), int(frame.bytes.size()));
    // Noise is logged by its first bytes only, and only as often as it is
    // told on standard error.
    const bool noise = !frame.parsed();
    if (noise && !m_unparsedWarnings.allow()) {
        ++m_unparsed;
        m_suppressedBytes += frame.bytes.size();
        return {};
    }
    // Program data frames are logged without hex, and noise with only its first 32 bytes; left(-1)
    // keeps the whole frame.
    if (frame.kind != FrameKind::ProgramData)
        log.insert(QStringLiteral("hex"), QString::fromLatin1(frame.bytes.left(noise ? NoiseShown : -1).toHex()));
    QByteArray reply = dispatch(frame, log);
    // dispatch has already changed the card's state; only the reply is dropped for a USB file or a
    // class A card.
    if (source == Source::UsbFile || m_class == ClassA)
        reply.clear();
    log.insert(QStringLiteral("answer"), QString::fromLatin1(reply.toHex()));
    writeLog(log);
    return reply;
}

QByteArray SignCard::dispatch(const SignFrame &frame, QJsonObject &log)
{
    const QByteArray &b = frame.bytes;
    const auto key = [](const char *k) { return QString::fromLatin1(k); };
    const int address = byteAt(b, 7);
    // Noise that allow() let through is counted here as well as printed.
    if (!frame.kind) {
        ++m_unparsed;
        std::fprintf(stderr, "lumetra-sign: cannot parse %d bytes: %s%s\n", int(b.size()),
                     b.left(NoiseShown).toHex(' ').constData(), b.size() > NoiseShown ? " ..." : "");
        return {};
    }
    switch (*frame.kind) {
    case FrameKind::ProgramIndex: {
        const int k = byteAt(b, 155) + 1;
        log.insert(key("address"), address);
        log.insert(key("program"), k);
        log.insert(key("template"), byteAt(b, 8));
        log.insert(key("zones"), byteAt(b, 150));
        log.insert(key("programs"), byteAt(b, 152));
        // A USB file may carry the clock for the moment the disk is plugged in.
        const bool clock = b.mid(244, 6) != FrameEndMarker;
        if (clock)
            log.insert(key("clock"), bytesArray(b, 244, 7));
        if (!addressedToMe(uint8_t(address)))
            return {};
        if (k >= 1 && k <= 16) {
            // A new index resets the program's blocks and loaded flag, so its data starts over.
            m_content.programs[std::size_t(k - 1)] = {b, {}, false};
            m_content.programCount = std::clamp(byteAt(b, 152), 1, 16);
        }
        if (clock && m_source == Source::UsbFile) {
            // The disk's clock sets the card's when the disk is read.
            QByteArray timer = b.mid(244, 7);
            timer += m_content.timer.mid(7, 4).leftJustified(4, '\0');
            m_content.timer = timer;
            m_content.timerSetAt = QDateTime::currentDateTime();
            ++m_controlRevision;
        }
        return acknowledgement();
    }
    case FrameKind::ProgramData: {
        const int k = byteAt(b, 8);
        log.insert(key("address"), address);
        log.insert(key("program"), k);
        log.insert(key("block"), byteAt(b, 9));
        if (!addressedToMe(uint8_t(address)))
            return {};
        // Block numbers wrap at 256; the blocks come in order.
        if (k >= 1 && k <= 16)
            m_content.programs[std::size_t(k - 1)].blocks.append(b.mid(10, DataBlockSize));
        return acknowledgement();
    }
    case FrameKind::TransferLoad: {
        const int k = byteAt(b, 8);
        log.insert(key("address"), address);
        log.insert(key("program"), k);
        log.insert(key("final"), byteAt(b, 9));
        if (!addressedToMe(uint8_t(address)))
            return {};
        // A load for a program number outside 1..16 is still acknowledged, but nothing is loaded.
        if (k >= 1 && k <= 16)
            programLoaded(k, log);
        return acknowledgement();
    }
    case FrameKind::Brightness:
    case FrameKind::Border:
    case FrameKind::Timer:
    case FrameKind::Power:
    case FrameKind::Pause: {
        log.insert(key("address"), address);
        // Drops 8 bytes at each end: a 20-byte frame gives the 4 bytes at 8 to 11.
        const QByteArray payload = b.mid(8, b.size() - 16);
        log.insert(key("values"), bytesArray(payload, 0, int(payload.size())));
        if (!addressedToMe(uint8_t(address)))
            return {};
        if (frame.kind == FrameKind::Brightness) {
            m_content.brightness = payload;
        } else if (frame.kind == FrameKind::Timer) {
            m_content.timer = payload;
            m_content.timerSetAt = QDateTime::currentDateTime();
        } else if (frame.kind == FrameKind::Border) {
            // The border is on only when the payload starts with the character '1'.
            m_content.border = payload.startsWith('1') ? 1 : 0;
        } else if (frame.kind == FrameKind::Power) {
            m_content.power = byteAt(payload, 0);
        } else {
            m_content.pause = byteAt(payload, 0);
        }
        ++m_controlRevision;
        // Called with no program, so the whole content is saved.
        saveContent();
        return acknowledgement();
    }
    case FrameKind::ScreenSet: {
        // ScreenSet has no address check and is applied by any card.
        const QByteArray block = b.mid(8, ScreenParameterBlockLength);
        log.insert(key("card-address"), byteAt(block, 0));
        log.insert(key("width"), byteAt(block, 5) * 8);
        log.insert(key("height"), byteAt(block, 6));
        log.insert(key("color-type"), byteAt(block, 9));
        setParameters(block);
        const int newAddress = byteAt(block, 0);
        // An address outside 1..128, such as 0xFF, keeps the current one.
        if (newAddress >= 1 && newAddress <= 128)
            m_address = newAddress;
        m_content.address = m_address;
        // Counted as a program change, so the window is redrawn in full.
        ++m_programRevision;
        saveContent();
        return acknowledgement();
    }
    case FrameKind::UnitBoardTest:
    case FrameKind::CommunicationTest: {
        const int target = byteAt(b, 3);
        log.insert(key("address"), target);
        const int all = frame.kind == FrameKind::UnitBoardTest ? 'T' : 'E';
        // The target 'T' (board test) or 'E' (communication test) stands for every card; any other
        // target gets no answer.
        return target == m_address || target == all ? acknowledgement() : QByteArray();
    }
    case FrameKind::ReadParameters: {
        const int target = byteAt(b, 4);
        log.insert(key("address"), target);
        return addressedToMe(uint8_t(target)) ? parameterReply(uint8_t(target)) : QByteArray();
    }
    }
    return {};
}

void SignCard::programLoaded(int k, QJsonObject &log)
{
    m_content.programs[std::size_t(k - 1)].loaded = true;
    log.insert(QStringLiteral("blocks"), int(m_content.programs[std::size_t(k - 1)].blocks.size()));
    ++m_programRevision;
    // In a batch, drawing and saving wait for endBatch.
    if (m_batch) {
        m_batchLoaded[std::size_t(k - 1)] = true;
        return;
    }
    writePicture(k, log);
    saveContent(k);
}

QImage SignCard::programPicture(int k) const
{
    return m_content.programPicture(k);
}

QString SignCard::picturePath(int program) const
{
    return QDir(m_outDir).filePath(QStringLiteral("program-%1.png").arg(program));
}

void SignCard::writePicture(int program, QJsonObject &log)
{
    if (m_outDir.isEmpty())
        return;
    const QImage image = programPicture(program);
    // A program with no picture is logged with a null picture and writes no file.
    if (image.isNull()) {
        log.insert(QStringLiteral("picture"), QJsonValue());
        return;
    }
    QSaveFile file(picturePath(program));
    // QSaveFile replaces the PNG only on commit, so a failed write leaves the old file.
    if (file.open(QIODevice::WriteOnly) && image.save(&file, "PNG") && file.commit()) {
        log.insert(QStringLiteral("picture"), picturePath(program));
        log.insert(QStringLiteral("picture-size"), QStringLiteral("%1x%2").arg(image.width()).arg(image.height()));
    } else {
        std::fprintf(stderr, "lumetra-sign: cannot write %s\n", qPrintable(picturePath(program)));
    }
}

void SignCard::saveContent(int program)
{
    if (m_outDir.isEmpty())
        return;
    QString error;
    // A positive program saves only that program; otherwise the whole content is saved.
    const bool ok = program > 0 ? m_content.savePrograms(m_outDir, program, error) : m_content.save(m_outDir, error);
    if (!ok)
        std::fprintf(stderr, "lumetra-sign: %s\n", qPrintable(error));
}

void SignCard::writeLog(const QJsonObject &entry)
{
    if (m_outDir.isEmpty())
        return;
    if (m_batch) {
        // Batch lines wait in memory until endBatch appends them.
        m_batchLog += QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n';
        return;
    }
    // A log grows line by line; each line is written whole.
    QFile file(QDir(m_outDir).filePath(QStringLiteral("frames.jsonl")));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        std::fprintf(stderr, "lumetra-sign: cannot write %s\n", qPrintable(file.fileName()));
        return;
    }
    // The file is reopened for each entry, and each line goes out in one write.
    file.write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
}

} // namespace lumetra::sign
