/*
 * Checks that FrameSplitter cuts a byte stream into frames, whatever the size of the pieces it is
 * fed. Each frame is tagged with its kind or left unparsed, and the bytes it hands back must join
 * to exactly the input. A data-driven test runs each stream in one piece, byte by byte, or in
 * 7-byte chunks. A second test checks that flush gives back held bytes as one unparsed frame and
 * leaves nothing pending.
 */
#include "link/frames.h"
#include "model/gbk.h"
#include "sign/framesplitter.h"

#include <QTest>

using namespace lumetra;
using namespace lumetra::sign;

// Bytes that start no frame, in the tables of kinds.
constexpr int Unparsed = -1;

// Registers QList<int> so the kinds column can carry an expected sequence of kinds.
Q_DECLARE_METATYPE(QList<int>)

class TestFrameSplitter : public QObject
{
    Q_OBJECT

private slots:
    void splits_data()
    {
        QTest::addColumn<QByteArray>("stream");
        QTest::addColumn<int>("chunk"); // fed in pieces of this size; 0 = at once
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("pending");

        const QByteArray b = toGbk(u"B类卡");
        const AddressSelectors sel;
        DisplayRecord d;
        d.ProgramCount = 1;
        const QByteArray index = programIndexFrame(d, 0, sel);
        const QByteArray data = programDataFrame(sel, 1, 2, QByteArray(512, 'S'));
        const QByteArray load = transferLoadFrame(sel, 1, 3);
        const QByteArray all = index + data + load + brightnessFrame(sel, b, {}) + borderFrame(sel, b, true) +
                               timerFrame(sel, b, QDateTime::currentDateTime(), {}) + powerFrame(sel, b, true) +
                               pauseFrame(sel, b, false) + screenSetFrame(screenParameterBlock(d, d, {})) +
                               unitBoardTestFrame(0, b) + communicationTestFrame(128, b) + readParametersFrame(0) +
                               probeFrame();
        // The probe at the end of the stream is expected back as a communication test, so the last
        // entry repeats that kind.
        const QList<int> allKinds{int(FrameKind::ProgramIndex),
                                  int(FrameKind::ProgramData),
                                  int(FrameKind::TransferLoad),
                                  int(FrameKind::Brightness),
                                  int(FrameKind::Border),
                                  int(FrameKind::Timer),
                                  int(FrameKind::Power),
                                  int(FrameKind::Pause),
                                  int(FrameKind::ScreenSet),
                                  int(FrameKind::UnitBoardTest),
                                  int(FrameKind::CommunicationTest),
                                  int(FrameKind::ReadParameters),
                                  int(FrameKind::CommunicationTest)};
        QTest::newRow("every frame at once") << all << 0 << allKinds << false;
        // Byte-by-byte and 7-byte pieces make frames straddle feed calls, so the splitter must
        // hold partial frames between calls.
        QTest::newRow("every frame byte by byte") << all << 1 << allKinds << false;
        QTest::newRow("every frame in 7s") << all << 7 << allKinds << false;
        // The three stray bytes come back as one unparsed piece ahead of the load frame, not one
        // piece per byte.
        QTest::newRow("garbage before") << QByteArray("xx\x01") + load << 0
                                        << QList<int>{Unparsed, int(FrameKind::TransferLoad)} << false;
        // The first 100 bytes of an index frame emit nothing and stay held, so the join is not
        // compared.
        QTest::newRow("half a frame") << index.left(100) << 0 << QList<int>{} << true;
        // Overwriting six bytes at offset 244 spoils the index frame's ending, and the whole frame
        // comes back as a single unparsed piece.
        QTest::newRow("bad index end") << QByteArray(index).replace(244, 6, "XXXXXX") << 0 << QList<int>{Unparsed}
                                       << false;
        // A known prefix followed by a kind the splitter does not know gives unparsed bytes, and
        // the load frame after them still parses.
        QTest::newRow("unknown kind") << QByteArray("SNDDAT\x42\x01") + load << 0
                                      << QList<int>{Unparsed, int(FrameKind::TransferLoad)} << false;
        // A control-frame start followed by 60 zero bytes never finds an end, yet it is reported
        // rather than held, since pending is expected false.
        QTest::newRow("control frame without end")
            << QByteArray("SNDDAT\xFF\x01") + QByteArray(60, '\0') << 0 << QList<int>{Unparsed} << false;
        QTest::newRow("short frames") << QByteArray("TesTCONESNDR\xFF") << 0
                                      << QList<int>{int(FrameKind::UnitBoardTest), int(FrameKind::CommunicationTest),
                                                    int(FrameKind::ReadParameters)}
                                      << false;
    }
    void splits()
    {
        QFETCH(QByteArray, stream);
        QFETCH(int, chunk);
        QFETCH(QList<int>, kinds);
        QFETCH(bool, pending);
        FrameSplitter splitter;
        QList<SignFrame> frames;
        // A chunk of 0 feeds the whole stream at once; otherwise the last piece may be shorter
        // than step.
        const int step = chunk > 0 ? chunk : int(stream.size());
        for (qsizetype i = 0; i < stream.size(); i += step)
            frames += splitter.feed(stream.mid(i, step));
        QList<int> got;
        QByteArray joined;
        for (const SignFrame &f : std::as_const(frames)) {
            // A frame without a kind counts as Unparsed, so it can sit in the same list as the
            // kinds.
            got << (f.kind ? int(*f.kind) : Unparsed);
            joined += f.bytes;
        }
        QCOMPARE(got, kinds);
        QCOMPARE(splitter.hasPending(), pending);
        // Held bytes are in no frame, so the join can only equal the stream when nothing is
        // pending.
        if (!pending)
            QCOMPARE(joined, stream); // nothing lost, nothing made up
    }

    void flushReportsTheRest()
    {
        FrameSplitter splitter;
        QVERIFY(splitter.feed(QByteArray("SNDDAT\xFE", 7)).isEmpty());
        // flush hands the seven held bytes back as one unparsed frame and empties the buffer, so a
        // second flush returns nothing.
        const QList<SignFrame> rest = splitter.flush();
        QCOMPARE(rest.size(), 1);
        QVERIFY(!rest.first().parsed());
        QVERIFY(!splitter.hasPending());
        QVERIFY(splitter.flush().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFrameSplitter)
#include "tst_framesplitter.moc"
