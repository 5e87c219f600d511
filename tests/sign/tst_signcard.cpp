/*
 * Drives SignCard as a simulated controller card. The tests cover which frames each card class and
 * address answers and with what bytes, and which settings the card keeps. They also cover how a
 * program sent over the line or read from a USB file becomes a stored picture and a frames.jsonl
 * log, and how the card's reports stay small under a flood of noise. A Program fixture builds a 64
 * × 16 two-colour display whose one zone holds twice the screen height. It produces both the
 * serial bytes for that program and the picture expected back. Parameter blocks loaded from a
 * project file or from a raw block are checked byte by byte.
 */
#include "link/frames.h"
#include "link/programstream.h"
#include "model/gbk.h"
#include "sign/signcard.h"
#include "sign/signparameters.h"
#include "sign/usbreader.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace lumetra;
using namespace lumetra::sign;

namespace {

// A 64 × 16 two-colour display, one program of one zone with two screens.
struct Program
{
    DisplayRecord display;
    std::unique_ptr<FramePlanes> planes = std::make_unique<FramePlanes>();

    Program()
    {
        display.ScreenWidth = 64;
        display.ScreenHeight = 16;
        display.ColorType = 1;
        display.CardAddress = 1;
        display.BaudRate = 19200;
        display.ProgramCount = 1;
        ZoneRecord &z = display.Programs[1].Zones[1];
        z.Width = 64;
        z.Height = 16;
        // A content height of 32 on a 16-row zone gives the zone two screens of content.
        z.ContentHeight = 32;
        // A red diagonal, a green column, one yellow LED.
        for (int r = 0; r < 32; ++r)
            planes->redRow(r)[r] = 1;
        for (int r = 0; r < 32; ++r)
            planes->greenRow(r)[63] = 1;
        // Row 5, column 5 is already red from the diagonal, so adding green makes that one LED
        // yellow.
        planes->greenRow(5)[5] = 1;
    }

    ProgramStream stream() const
    {
        return ProgramStream(*planes, StreamGeometry::fromSettings(display), display.Programs[1]);
    }

    // What a serial send puts on the line for program 1.
    QByteArray lineBytes() const
    {
        const AddressSelectors sel;
        const ProgramStream s = stream();
        QByteArray bytes = programIndexFrame(display, 0, sel);
        // Each block goes in its own data frame under the number blockNumber gives for its index,
        // and the load frame closes the transfer with the final block value.
        for (int i = 0; i < s.blockCount(); ++i)
            bytes += programDataFrame(sel, 1, ProgramStream::blockNumber(i), s.block(i));
        return bytes + transferLoadFrame(sel, 1, s.finalBlockValue());
    }

    QByteArray screenSet() const
    {
        return screenSetFrame(screenParameterBlock(display, display, ParameterBlockVariant::Serial));
    }

    void checkPicture(const QImage &image) const
    {
        QCOMPARE(image.size(), QSize(64, 32));
        for (int r = 0; r < 32; ++r)
            for (int x = 0; x < 64; ++x) {
                // A lit red or green LED gives 255 in that channel, so a lit pair reads as yellow
                // and an unlit one as black; the image spans all 32 content rows, not just the
                // 16-row screen.
                const QRgb expected = qRgb(planes->red(r, x) ? 255 : 0, planes->green(r, x) ? 255 : 0, 0);
                if (image.pixel(x, r) != expected)
                    QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(r)));
            }
    }
};

} // namespace

class TestSignCard : public QObject
{
    Q_OBJECT

private slots:
    void answers_data()
    {
        QTest::addColumn<int>("cardClass");
        QTest::addColumn<int>("address");
        QTest::addColumn<QByteArray>("frame");
        QTest::addColumn<QByteArray>("answer"); // hex; "reply" for a parameter reply

        const QByteArray b = toGbk(u"B类卡");
        AddressSelectors to3;
        to3.TargetIndex = 2;
        AddressSelectors all;
        all.TargetIndex = 128;
        // Acknowledgements here are 0x60, the card's address, 0x00. Class A cards answer none of
        // the frames in these rows, and a probe is answered only by the card at address 1.
        QTest::newRow("B probe") << 2 << 1 << probeFrame() << QByteArray("600100");
        QTest::newRow("A probe") << 1 << 1 << probeFrame() << QByteArray();
        QTest::newRow("B probe other card") << 2 << 2 << probeFrame() << QByteArray();
        // As the rows use it, the selector argument is the address less one (1 reaches card 2, 4
        // misses card 1), and 128 reaches every card.
        QTest::newRow("link test own") << 2 << 2 << communicationTestFrame(1, b) << QByteArray("600200");
        QTest::newRow("link test all") << 3 << 2 << communicationTestFrame(128, b) << QByteArray("600200");
        QTest::newRow("unit test all") << 2 << 9 << unitBoardTestFrame(128, b) << QByteArray("600900");
        QTest::newRow("power to me") << 2 << 1 << powerFrame({}, b, true) << QByteArray("600100");
        QTest::newRow("power to 3") << 2 << 1 << powerFrame(to3, b, true) << QByteArray();
        QTest::newRow("power to all") << 2 << 1 << powerFrame(all, b, true) << QByteArray("600100");
        QTest::newRow("A power") << 1 << 1 << powerFrame({}, b, true) << QByteArray();
        QTest::newRow("load to me") << 3 << 3 << transferLoadFrame(to3, 1, 2) << QByteArray("600300");
        QTest::newRow("read B") << 2 << 1 << readParametersFrame(0) << QByteArray("reply");
        QTest::newRow("read C all") << 3 << 1 << readParametersFrame(128) << QByteArray("reply");
        QTest::newRow("read other card") << 2 << 1 << readParametersFrame(4) << QByteArray();
        QTest::newRow("A read") << 1 << 1 << readParametersFrame(0) << QByteArray();
        QTest::newRow("garbage") << 2 << 1 << QByteArray("hello") << QByteArray();
    }
    void answers()
    {
        QFETCH(int, cardClass);
        QFETCH(int, address);
        QFETCH(QByteArray, frame);
        QFETCH(QByteArray, answer);
        SignCard card(SignCard::Class(cardClass), address, QString());
        const QByteArray got = card.receive(frame);
        if (answer != "reply") {
            QCOMPARE(got.toHex(), answer);
            return;
        }
        QCOMPARE(got.size(), ParameterReplyLength);
        // The reply's first byte is 0xFF when the request frame ends in 0xFF, and the card's
        // address otherwise.
        QCOMPARE(int(uint8_t(got[0])), frame.endsWith('\xFF') ? 0xFF : address);
        // Byte 7 holds the card class; outside bytes 0 and 7, the reply mirrors the stored
        // parameter block.
        QCOMPARE(int(got[7]), cardClass);
        QCOMPARE(got.mid(1, 6), card.parameters().mid(1, 6));
        QCOMPARE(got.mid(8, 23), card.parameters().mid(8, 23));
    }

    void keepsWhatItReceives()
    {
        const QByteArray b = toGbk(u"B类卡");
        SignCard card(SignCard::ClassB, 1, QString());
        card.receive(brightnessFrame({}, b, {7, 0, 19, 30, 150, 20}));
        card.receive(borderFrame({}, b, true) + powerFrame({}, b, false) + pauseFrame({}, b, true));
        card.receive(timerFrame({}, b, QDateTime(QDate(2009, 5, 7), QTime(16, 0)), {6, 0, 23, 0}));
        // The brightness frame's six values are kept as given: 7, 0, 19, 30, 150, 20 are 07 00 13
        // 1e 96 14.
        QCOMPARE(card.brightness(), QByteArray::fromHex("0700131e9614"));
        QCOMPARE(card.border(), 1);
        QCOMPARE(card.power(), 0);
        QCOMPARE(card.pause(), 1);
        // The date and time are kept one binary byte each, so 2009 gives 09 and 16 o'clock gives
        // 0x10. The 04 between day and hour matches Qt's day of the week for that Thursday, and
        // the last four bytes are 6, 0, 23, 0 as passed.
        QCOMPARE(card.timer(), QByteArray::fromHex("09050704100000"
                                                   "06001700"));
    }

    void screenSetIsStoredAndAnswered()
    {
        Program p;
        p.display.CardAddress = 7;
        p.display.ScreenWidth = 192;
        SignCard card(SignCard::ClassC, 1, QString());
        // A screen set is acknowledged under the address it carries, 7, and the card takes that
        // address over.
        QCOMPARE(card.receive(p.screenSet()).toHex(), QByteArray("600700"));
        QCOMPARE(card.address(), 7);
        // Byte 5 holds the width in groups of eight columns: 192 / 8 = 24.
        QCOMPARE(int(uint8_t(card.parameters()[5])), 24);
        // Index 6 reaches address 7, so the card answers a read under its new address, and byte 7
        // reports class C as 3.
        const QByteArray reply = card.receive(readParametersFrame(6));
        QCOMPARE(reply.mid(1, 6), card.parameters().mid(1, 6));
        QCOMPARE(int(reply[7]), 3);
    }

    void loadWritesThePictureAndTheLog()
    {
        QTemporaryDir dir;
        Program p;
        SignCard card(SignCard::ClassB, 1, dir.path());
        card.receive(p.screenSet());
        const QByteArray answers = card.receive(p.lineBytes());
        // The index frame, one data frame per block and the load frame are each acknowledged with
        // 60 01 00.
        const int frames = 1 + p.stream().blockCount() + 1;
        QCOMPARE(answers, QByteArray::fromHex("600100").repeated(frames));
        QCOMPARE(card.program(1).blocks.size(), p.stream().blockCount());
        p.checkPicture(QImage(card.picturePath(1)));

        QFile log(dir.filePath(QStringLiteral("frames.jsonl")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = log.readAll().split('\n');
        QCOMPARE(lines.size(), 1 + frames + 1); // with the screen set, and the empty tail
        // The load frame is the last one logged, and its entry names the picture file it wrote.
        QVERIFY(lines.at(frames).contains("\"frame\":\"transfer-load\""));
        QVERIFY(lines.at(frames).contains("program-1.png"));
        QCOMPARE(card.unparsedCount(), 0);
    }

    void readsAUsbFile()
    {
        QTemporaryDir dir;
        Program p;
        const ProgramStream s = p.stream();
        AddressSelectors sel;
        // The file opens with a four-byte header written as hex text, then frames as upper-case
        // hex.
        QByteArray file = QByteArray("01013131");
        file += p.screenSet().toHex().toUpper();
        QByteArray index = programIndexFrame(p.display, 0, sel);
        // This index frame carries a fixed clock at offset 244, in the same seven-byte layout the
        // timer test checks.
        index.replace(244, 7, QByteArray::fromHex("09050704100000")); // the disk's clock
        file += index.toHex().toUpper();
        for (int i = 0; i < s.blockCount(); ++i)
            file += programDataFrame(sel, 1, ProgramStream::blockNumber(i), s.block(i)).toHex().toUpper();
        // The load frame goes in as raw bytes rather than hex: 265 bytes of 0xFC and 265 of 0x97,
        // 530 in all, with program 1 at byte 8 and the final block value at byte 9.
        QByteArray load = QByteArray(265, '\xFC') + QByteArray(265, '\x97');
        load[8] = 1;
        load[9] = char(s.finalBlockValue());
        file += load;

        const UsbReader::Result r = UsbReader::parse(file);
        QVERIFY2(r.error.isEmpty(), qPrintable(r.error));
        QCOMPARE(r.header, QByteArray::fromHex("01013131"));
        // The frames are the screen set, the index, one per block and the load.
        QCOMPARE(r.frames.size(), 1 + 1 + s.blockCount() + 1);
        QCOMPARE(r.frames.last().kind, FrameKind::TransferLoad);

        SignCard card(SignCard::ClassB, 5, dir.path()); // address does not matter for a disk
        // Frames read from a file get no answer, and the batch holds back the picture and the log
        // until endBatch.
        card.beginBatch();
        for (const SignFrame &f : r.frames)
            QVERIFY(card.handle(f, SignCard::Source::UsbFile).isEmpty());
        // A batch writes the picture and the log at its end, all of it.
        QVERIFY(!QFile::exists(card.picturePath(1)));
        card.endBatch();
        p.checkPicture(QImage(card.picturePath(1)));
        QFile log(dir.filePath(QStringLiteral("frames.jsonl")));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // There is one log line per frame, the screen set included.
        QCOMPARE(log.readAll().count('\n'), r.frames.size());

        // Cutting ten bytes breaks the load frame partway, and a bare header is too short; both
        // give an error.
        QVERIFY(!UsbReader::parse(file.left(file.size() - 10)).error.isEmpty());
        QVERIFY(!UsbReader::parse("0101").error.isEmpty());
        // Cut at a frame boundary: the header still says what is missing.
        const UsbReader::Result cut = UsbReader::parse(file.left(file.size() - 530));
        // Dropping exactly the 530-byte load frame leaves every other frame intact, and the error
        // weighs the one program the index announced against none loaded.
        QCOMPARE(cut.frames.size(), r.frames.size() - 1);
        QVERIFY2(cut.error.contains("announces 1 programs, the file holds 0"), qPrintable(cut.error));
    }

    void parametersFromAFile()
    {
        QTemporaryDir dir;
        const QString project = dir.filePath(QStringLiteral("card.zvp"));
        QFile f(project);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The project is a GBK text file with CRLF line ends, giving a 192 × 48 screen, colour
        // type 0, address 3 and a baud rate of 4800.
        f.write(toGbk(u"[显示屏参数]\r\n显示屏宽度=192\r\n显示屏高度=48\r\n显示屏颜色类型=0\r\n控制卡地址=3\r\n"
                      u"单元板接口类型=2\r\n[显示屏串口]\r\n波特率=4800\r\n"));
        f.close();
        QString error;
        const QByteArray block = SignParameters::load(project, error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QCOMPARE(block.size(), ScreenParameterBlockLength);
        // Byte 0 is address 3, byte 5 is 192 / 8 = 24, byte 6 is the height 48 and byte 9 is
        // colour type 0.
        QCOMPARE(int(uint8_t(block[0])), 3);
        QCOMPARE(int(uint8_t(block[2])), 4);
        QCOMPARE(int(uint8_t(block[5])), 24);
        QCOMPARE(int(uint8_t(block[6])), 48);
        QCOMPARE(int(uint8_t(block[9])), 0);
        QCOMPARE(int(uint8_t(block[16])), 4);

        const QString raw = dir.filePath(QStringLiteral("block.bin"));
        QFile r(raw);
        QVERIFY(r.open(QIODevice::WriteOnly));
        r.write(block);
        r.close();
        // A file holding a raw block is read back unchanged.
        QCOMPARE(SignParameters::load(raw, error), block);

        // A missing file gives an empty block and fills in error.
        QVERIFY(SignParameters::load(dir.filePath(QStringLiteral("missing")), error).isEmpty());
        QVERIFY(!error.isEmpty());
    }

    // Noise on the line is told and logged a few times a second, with a
    // count of what was held back, not byte by byte.
    void noiseFloodIsRateLimited()
    {
        QTemporaryDir dir;
        SignCard card(SignCard::ClassB, 1, dir.path());
        QTemporaryFile told;
        QVERIFY(told.open());
        // Flushing before the redirect keeps earlier buffered output out of the captured file, and
        // dup keeps the real stderr so it can be restored afterwards.
        std::fflush(stderr);
        const int saved = ::dup(2);
        ::dup2(told.handle(), 2);
        // A fixed seed makes the noise the same on every run.
        QRandomGenerator random(17);
        QByteArray noise(4096, '\0');
        for (int i = 0; i < 1024; ++i) { // 4 MB
            for (char &b : noise)
                b = char(random.bounded(256));
            card.receive(noise);
        }
        // flushPending lets out whatever the card still holds, before stderr is restored and the
        // text is read.
        card.flushPending();
        std::fflush(stderr);
        ::dup2(saved, 2);
        ::close(saved);

        // More than a thousand unparsed pieces are counted, yet the text and the log each stay
        // under 32 KiB for 4 MB of input.
        QVERIFY(card.unparsedCount() > 1000);
        QVERIFY(told.seek(0));
        const QByteArray text = told.readAll();
        QVERIFY2(text.size() < 32 * 1024, qPrintable(QString::number(text.size())));
        QVERIFY2(text.contains("more unparsed pieces"), text.right(300).constData());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("frames.jsonl"))).size() < 32 * 1024);
    }

    void picturesNeverReadPastTheBlocks()
    {
        Program p;
        // 255 × 8 = 2040 content rows are claimed, while only one 100-byte data block follows the
        // index.
        p.display.Programs[1].Zones[1].ContentHeight = 255 * 8; // claims far more than is sent
        SignCard card(SignCard::ClassB, 1, QString());
        card.receive(p.screenSet());
        QByteArray bytes = programIndexFrame(p.display, 0, {});
        bytes += programDataFrame({}, 1, 2, QByteArray(100, '\xFF'));
        card.receive(bytes);
        const QImage image = card.programPicture(1);
        // The picture stops at 512 / 16 = 32 rows rather than at the 2040 rows the zone claims.
        QCOMPARE(image.size(), QSize(64, 512 / 16));
    }
};

QTEST_GUILESS_MAIN(TestSignCard)
#include "tst_signcard.moc"
