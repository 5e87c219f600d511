/*
 * Tests that ProgramSender.transdata sends each program as an index frame, its data blocks and a
 * transfer-load frame over a ControllerLink. The link runs against a fake transport that records
 * every written frame and plays back queued answers. The Rig builds blank one-zone programs,
 * points the link at a pseudo-terminal name, and collects progress reports and messages through
 * the sender's callbacks. Tests vary the content height to change the block count, then check
 * frame order, block numbering, the transfer-load's final value and progress positions. Others
 * cover per-program reporting of a missing answer, tolerance of noise ahead of an answer, and a
 * write failure that aborts the send with the port closed.
 */
#include "faketransport.h"
#include "support/blankprograms.h"

#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/linkmessages.h"
#include "link/programsender.h"
#include "model/gbk.h"

#include <QTest>

using namespace lumetra;

namespace {

// The acknowledgement that Rig queues as the default answer to every frame.
const QByteArray Ack1("\x60\x01\x00", 3);

// Answers every frame except the transfer-load when told to stay silent there.
class PickyTransport : public FakeTransport
{
public:
    bool answerTransferLoad = true;
    // Saves the answer queue, empties it for a frame of transfer-load length when silence is asked
    // for, writes, then restores it, so only that frame goes unanswered.
    void write(QByteArrayView frame) override
    {
        const QList<Piece> saved = answer;
        if (!answerTransferLoad && frame.size() == TransferLoadLength)
            answer.clear();
        FakeTransport::write(frame);
        answer = saved;
    }
};

struct Rig
{
    Workspace ws;
    PickyTransport transport;
    ControllerLink link{ws, transport};
    ProgramPreparation preparation;
    ProgramSender sender{ws, link, preparation};
    QList<TransferProgress> progress;
    QStringList messages;

    // programs of one zone of one screen without a file.
    Rig(int width, int height, int colorType, int programs)
    {
        lumetra::test::fillBlankPrograms(ws, width, height, colorType, programs);
        ws.ComPort.PortName = "/dev/pts/77";
        ws.ComPort.BaudRate = 19200;
        transport.answer = {{0, Ack1}};
        sender.progress = [this](const TransferProgress &p) { progress << p; };
        sender.message = [this](int, const QString &text) { messages << text; };
    }

    // Picks written frames by length, which is how the tests tell index, data and transfer-load
    // frames apart.
    QList<QByteArray> framesOfLength(int length) const
    {
        QList<QByteArray> out;
        for (const QByteArray &f : transport.written)
            if (f.size() == length)
                out << f;
        return out;
    }
};

} // namespace

class TestProgramSender : public QObject
{
    Q_OBJECT

private slots:
    void blocksAndFinalValue_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("colorType");
        QTest::addColumn<int>("contentScreens");
        QTest::addColumn<QList<int>>("blocks");
        QTest::addColumn<int>("finalValue");
        // Block numbers start at 2 and the final value is one past the last block: 128 × 32 in two
        // colours is 2 × 512 bytes, so blocks 2 and 3 and final 4; 64 × 16 single colour is 128
        // bytes, so block 2 and final 3.
        QTest::newRow("128x32 dual, one screen") << 128 << 32 << 1 << 1 << QList<int>{2, 3} << 4;
        QTest::newRow("64x16 single") << 64 << 16 << 0 << 1 << QList<int>{2} << 3;
        // 4096 bytes: eight full blocks 2 … 9; 9 is no multiple of 8.
        QTest::newRow("4096 bytes") << 128 << 32 << 1 << 4 << QList<int>{2, 3, 4, 5, 6, 7, 8, 9} << 10;
        // With no content there are no data blocks, and the final value stays at 2, the first
        // block number that would have been used.
        QTest::newRow("no rows") << 64 << 16 << 0 << 0 << QList<int>{} << 2;
    }
    void blocksAndFinalValue()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, colorType);
        QFETCH(int, contentScreens);
        QFETCH(QList<int>, blocks);
        QFETCH(int, finalValue);
        Rig rig(width, height, colorType, 1);
        // Content height is a whole number of screens, so it sets how many bytes the zone
        // produces.
        rig.ws.display().Programs[1].Zones[1].ContentHeight = contentScreens * height;
        rig.sender.transdata();

        // Index, the blocks, the transfer-load: nothing else, in that order.
        const QList<QByteArray> &w = rig.transport.written;
        // The index frame plus the transfer-load frame plus one frame per block.
        QCOMPARE(w.size(), 2 + blocks.size());
        QCOMPARE(w.first(), programIndexFrame(rig.ws.display(), 0, rig.link.selectors()));
        const QList<QByteArray> data = rig.framesOfLength(ProgramDataLength);
        QCOMPARE(data.size(), blocks.size());
        for (int i = 0; i < data.size(); ++i) {
            // Byte 8 of each data frame carries the program number and byte 9 the block number.
            QCOMPARE(int(uint8_t(data[i][8])), 1);
            QCOMPARE(int(uint8_t(data[i][9])), blocks[i]);
            // The planes hold no lit LED: every data byte is zero.
            QCOMPARE(data[i].mid(10, 512), QByteArray(512, '\0'));
        }
        // The transfer-load frame names program 1 and carries the final value from the table.
        QCOMPARE(w.last(), transferLoadFrame(rig.link.selectors(), 1, uint8_t(finalValue)));
        QVERIFY(rig.messages.isEmpty());
    }

    void noProgramsSendsNothing()
    {
        Rig rig(64, 16, 0, 0);
        rig.sender.transdata();
        QVERIFY(rig.transport.written.isEmpty());
        QVERIFY(rig.progress.isEmpty());
    }

    void progressIsRightAtEveryBlockAndAtTheEnd()
    {
        // 64 × 16 dual, three screens: 768 bytes, a full and a partial block.
        Rig rig(64, 16, 1, 2);
        for (int p = 1; p <= 2; ++p)
            rig.ws.display().Programs[p].Zones[1].ContentHeight = 48;
        rig.sender.transdata();
        // Three reports per program: at position 0, after the full 512-byte block, and at the end.
        QCOMPARE(rig.progress.size(), 6);
        // Percent is the position over 768, rounded down: 512 / 768 is 66.7, reported as 66.
        const int expected[3][2] = {{0, 0}, {512, 66}, {768, 100}};
        for (int i = 0; i < 6; ++i) {
            const TransferProgress &p = rig.progress[i];
            // Reports 0 to 2 belong to program 1 and reports 3 to 5 to program 2.
            QCOMPARE(p.program, i / 3 + 1);
            QCOMPARE(p.maximum, 768);
            QCOMPARE(p.position, expected[i % 3][0]);
            QCOMPARE(p.percent(), expected[i % 3][1]);
        }
    }

    void missingTransferLoadAnswerIsReportedPerProgram()
    {
        Rig rig(64, 16, 0, 2);
        rig.transport.answerTransferLoad = false;
        rig.sender.transdata();
        // One no-answer message per program, not one for the whole send.
        QCOMPARE(rig.messages, QStringList(2, noAnswerMessage()));
        // The second program was still sent.
        QCOMPARE(rig.framesOfLength(TransferLoadLength).size(), 2);
        // Byte 8 of the last transfer-load frame is 2, so the send went on to the second program.
        QCOMPARE(int(uint8_t(rig.framesOfLength(TransferLoadLength).last()[8])), 2);
    }

    // Noise and another card's answer ahead of every acknowledgement, in
    // pieces of their own or with it: every frame still counts as answered.
    void noiseBeforeTheAnswersIsIgnored_data()
    {
        QTest::addColumn<QList<QByteArray>>("pieces");
        using L = QList<QByteArray>;
        const QByteArray noise("\x13\x99\x00\x7f\xfe", 5);
        const QByteArray otherCard("\x60\x02\x00", 3);
        QTest::newRow("separate pieces") << L{noise, otherCard, Ack1};
        QTest::newRow("one piece") << L{noise + otherCard + Ack1};
        QTest::newRow("long burst first") << L{QByteArray(40, '\x55'), QByteArray(2, '\x01'), Ack1};
    }
    void noiseBeforeTheAnswersIsIgnored()
    {
        QFETCH(QList<QByteArray>, pieces);
        Rig rig(128, 32, 1, 2);
        // The queued pieces replace the default single acknowledgement for this test.
        rig.transport.answer.clear();
        for (int i = 0; i < pieces.size(); ++i)
            rig.transport.answer << FakeTransport::Piece{i, pieces[i]};
        rig.sender.transdata();
        QCOMPARE(rig.framesOfLength(TransferLoadLength).size(), 2);
        QCOMPARE(rig.messages, QStringList());
    }

    void portErrorStopsTheSend()
    {
        Rig rig(64, 16, 0, 2);
        rig.transport.failWrite = true;
        bool thrown = false;
        try {
            rig.sender.transdata();
        } catch (const Error &e) {
            thrown = true;
            QCOMPARE(e.text(), sendFailedMessage());
        }
        QVERIFY(thrown);
        QVERIFY(!rig.transport.isOpen());
        // Only the first write was attempted: a failed write throws at once and no later frame is
        // tried.
        QCOMPARE(rig.transport.calls.count(QStringLiteral("write")), 1);
    }

    void planesAreClearedAndLastProgramStays()
    {
        Rig rig(64, 16, 0, 2);
        // A stale LED set before sending; byte 10 of the first data frame, its first data byte,
        // must still come out zero.
        rig.ws.planes().redRow(0)[0] = 1;
        rig.sender.transdata();
        // The stale LED never reached the card.
        const QList<QByteArray> data = rig.framesOfLength(ProgramDataLength);
        QCOMPARE(int(uint8_t(data.first()[10])), 0);
        // The workspace is left on the last program sent, zone 1.
        QCOMPARE(rig.ws.CurrentProgram, 2);
        QCOMPARE(rig.ws.CurrentZone, 1);
    }
};

QTEST_GUILESS_MAIN(TestProgramSender)
#include "tst_programsender.moc"
