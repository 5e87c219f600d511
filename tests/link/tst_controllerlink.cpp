/*
 * Unit tests for ControllerLink over a FakeTransport. The transport records the calls made to it,
 * the bytes written and the port settings it was opened with; it can fail on open or on write, and
 * it hands back scripted answers given as pairs of a number and bytes. Rig sets up a workspace
 * with a card model, address 1 and port settings, and wires a link to the transport. The tests
 * cover how the reply wait ends, stale reply state, replies from other addresses, nested
 * transacts, the per-command timeouts and no-answer texts, port failures, and a parameter reply
 * that arrives in two pieces.
 */
#include "faketransport.h"
#include "support/marker.h"

#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/linkmessages.h"
#include "model/gbk.h"

#include <QTest>

using namespace lumetra;
using lumetra::test::Marker;

namespace {

// A row of the command table: a frame kind, or the search's probe.
constexpr int ProbeRow = -1;
// ProbeRow, −1, maps to the search probe entry; any other value is cast to a FrameKind.
CommandEntry entryFor(int kind)
{
    return kind == ProbeRow ? CommandEntry::probe() : CommandEntry::of(FrameKind(kind));
}

// The length is given explicitly because the bytes include a zero, where a plain char-pointer
// constructor would stop.
const QByteArray Ack1("\x60\x01\x00", 3);

// link takes state and transport by reference, so it is declared after both of them and is
// initialised last.
struct Rig
{
    WorkspaceState state;
    FakeTransport transport;
    ControllerLink link{state, transport};

    explicit Rig(const char16_t *cardModel = u"B类卡")
    {
        state.display().CardModel = toGbk(cardModel);
        state.display().CardAddress = 1;
        state.ComPort.PortName = "/dev/pts/77";
        state.ComPort.BaudRate = 19200;
    }
};

} // namespace

class TestControllerLink : public QObject
{
    Q_OBJECT

private slots:
    // One transaction must open the port with the workspace's name and rate, write exactly one
    // Power-length frame, and close again, with nothing else in between.
    void answerEndsTheWaitEarly()
    {
        Rig rig;
        rig.transport.answer = {{0, Ack1}};
        Marker marker(2000);
        rig.link.transact(powerFrame({}, rig.state.display().CardModel, true), 5000);
        QCOMPARE(rig.state.ReplyCode, 8);
        QVERIFY(!marker.reached);
        QCOMPARE(rig.transport.calls, QStringList({"open", "write", "close"}));
        QCOMPARE(rig.transport.openedPort, QByteArray("/dev/pts/77"));
        QCOMPARE(rig.transport.openedRate, 19200);
        QCOMPARE(rig.transport.written.size(), 1);
        QCOMPARE(rig.transport.written.first().size(), PowerLength);
    }

    // No answer is scripted at all, yet after the full 200 ms wait a class-A card gets the same
    // reply code as an answered command.
    void classACountsAsAnsweredAfterTheFullWait()
    {
        Rig rig(u"A类卡");
        Marker marker(50);
        rig.link.transact(powerFrame({}, rig.state.display().CardModel, true), 200);
        QVERIFY(marker.reached); // the wait ran on past 50 ms with no answer
        QCOMPARE(rig.state.ReplyCode, 8);
    }

    // A reply from a different address does not count, so the wait runs past the marker and the
    // reply code stays 0.
    void noAnswerLeavesReplyCodeZero()
    {
        Rig rig;
        rig.transport.answer = {{0, QByteArray("\x60\x02\x00", 3)}}; // another card
        Marker marker(20);
        rig.link.transact(probeFrame(), 100);
        QVERIFY(marker.reached);
        QCOMPARE(rig.state.ReplyCode, 0);
    }

    // The reply buffer, count and code left over from an earlier command must be cleared before
    // sending. Otherwise the two stale bytes plus the new one would make a count of 3 and keep
    // code 8.
    void transactionStartsWithAnEmptyBuffer()
    {
        Rig rig;
        rig.state.ReplyBuffer = QByteArray("\x60\x01", 2); // stale bytes of an earlier command
        rig.state.ReplyCount = 2;
        rig.state.ReplyCode = 8;
        rig.transport.answer = {{0, QByteArray("\x00", 1)}};
        rig.link.transact(probeFrame(), 50);
        QCOMPARE(rig.state.ReplyCode, 0);
        QCOMPARE(rig.state.ReplyCount, 1);
    }

    // If the reply code already marks an answer, WaitForReply must return before even a 0 ms
    // marker can fire.
    void waitReturnsAtOnceWhenAlreadyAnswered()
    {
        Rig rig;
        rig.state.ReplyCode = 8;
        Marker marker(0);
        rig.link.WaitForReply(5000);
        QVERIFY(!marker.reached);
    }

    void commandAnswered()
    {
        Rig rig;
        rig.transport.answer = {{0, Ack1}};
        // Power takes its reply address source from the command table, which gives 2 here.
        const CommandOutcome outcome = rig.link.runCommand(FrameKind::Power, QByteArray("x"));
        QVERIFY(outcome.Answered);
        QVERIFY(outcome.Message.isEmpty());
        QCOMPARE(rig.state.ReplyAddressSource, 2);
    }

    void commandUnanswered()
    {
        Rig rig;
        // With target index 3, the answer from card 1 is not accepted, and the outcome carries the
        // standard no-answer text.
        rig.link.selectors().TargetIndex = 3; // answers for card 1 are not for us
        rig.transport.answer = {{0, Ack1}};
        const CommandOutcome outcome = rig.link.runCommand(FrameKind::Pause, QByteArray("x"));
        QVERIFY(!outcome.Answered);
        QCOMPARE(outcome.Message, noAnswerMessage());
    }

    // The no-answer text is empty for the index, data and probe commands, and for the unit-board
    // and link tests when they are sent to all cards. The all-cards flag changes nothing for
    // Power.
    void noAnswerTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("allCards");
        QTest::addColumn<QString>("message");
        const QString none;
        const QString msg = noAnswerMessage();
        QTest::newRow("power") << int(FrameKind::Power) << false << msg;
        QTest::newRow("brightness") << int(FrameKind::Brightness) << false << msg;
        QTest::newRow("screen set") << int(FrameKind::ScreenSet) << false << msg;
        QTest::newRow("read") << int(FrameKind::ReadParameters) << false << msg;
        QTest::newRow("index") << int(FrameKind::ProgramIndex) << false << none;
        QTest::newRow("data") << int(FrameKind::ProgramData) << false << none;
        QTest::newRow("load") << int(FrameKind::TransferLoad) << false << msg;
        QTest::newRow("probe") << ProbeRow << false << none;
        QTest::newRow("unit test") << int(FrameKind::UnitBoardTest) << false << msg;
        QTest::newRow("unit test all cards") << int(FrameKind::UnitBoardTest) << true << none;
        QTest::newRow("link test") << int(FrameKind::CommunicationTest) << false << msg;
        QTest::newRow("link test all cards") << int(FrameKind::CommunicationTest) << true << none;
        QTest::newRow("power, test on all cards") << int(FrameKind::Power) << true << msg;
    }
    void noAnswerTexts()
    {
        QFETCH(int, kind);
        QFETCH(bool, allCards);
        QFETCH(QString, message);
        QCOMPARE(entryFor(kind).noAnswerText(allCards), message);
    }

    // An open or write failure is thrown on only for the index, data and load commands. The other
    // commands turn it into a message, which is empty for the link test. Either way the port must
    // end closed, with close as the last call.
    void portErrors_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("failOpen");
        QTest::addColumn<bool>("thrown");
        QTest::addColumn<QString>("message");
        QTest::newRow("power, open fails") << int(FrameKind::Power) << true << false << sendFailedMessage();
        QTest::newRow("power, write fails") << int(FrameKind::Power) << false << false << sendFailedMessage();
        QTest::newRow("screen set") << int(FrameKind::ScreenSet) << true << false << sendFailedMessage();
        QTest::newRow("link test") << int(FrameKind::CommunicationTest) << true << false << QString();
        QTest::newRow("index") << int(FrameKind::ProgramIndex) << true << true << QString();
        QTest::newRow("data") << int(FrameKind::ProgramData) << false << true << QString();
        QTest::newRow("load") << int(FrameKind::TransferLoad) << true << true << QString();
    }
    void portErrors()
    {
        QFETCH(int, kind);
        QFETCH(bool, failOpen);
        QFETCH(bool, thrown);
        QFETCH(QString, message);
        Rig rig;
        rig.transport.failOpen = failOpen;
        rig.transport.failWrite = !failOpen;
        bool caught = false;
        CommandOutcome outcome;
        try {
            outcome = rig.link.runCommand(FrameKind(kind), QByteArray("x"));
        } catch (const Error &e) {
            caught = true;
            QCOMPARE(e.text(), sendFailedMessage());
        }
        QCOMPARE(caught, thrown);
        // When the Error is thrown, outcome keeps its default value, so it must read as
        // unanswered.
        QVERIFY(!outcome.Answered);
        QCOMPARE(outcome.Message, message);
        QVERIFY(!rig.transport.isOpen());
        QCOMPARE(rig.transport.calls.last(), QStringLiteral("close"));
    }

    // ProgramData's timeout depends on the block number: block 7 waits 600 ms, while blocks 8 and
    // 16 wait 1500 ms. The other entries ignore the block argument.
    void commandTable_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("block");
        QTest::addColumn<int>("timeout");
        QTest::addColumn<int>("source");
        QTest::newRow("index") << int(FrameKind::ProgramIndex) << 0 << 1000 << 2;
        QTest::newRow("data 7") << int(FrameKind::ProgramData) << 7 << 600 << 2;
        QTest::newRow("data 8") << int(FrameKind::ProgramData) << 8 << 1500 << 2;
        QTest::newRow("data 16") << int(FrameKind::ProgramData) << 16 << 1500 << 2;
        QTest::newRow("load") << int(FrameKind::TransferLoad) << 0 << 300 << 2;
        QTest::newRow("brightness") << int(FrameKind::Brightness) << 0 << 2000 << 2;
        QTest::newRow("border") << int(FrameKind::Border) << 0 << 1200 << 2;
        QTest::newRow("timer") << int(FrameKind::Timer) << 0 << 300 << 2;
        QTest::newRow("power") << int(FrameKind::Power) << 0 << 300 << 2;
        QTest::newRow("pause") << int(FrameKind::Pause) << 0 << 300 << 2;
        QTest::newRow("screen set") << int(FrameKind::ScreenSet) << 0 << 1200 << 0;
        QTest::newRow("unit test") << int(FrameKind::UnitBoardTest) << 0 << 1200 << 1;
        QTest::newRow("link test") << int(FrameKind::CommunicationTest) << 0 << 1000 << 1;
        QTest::newRow("read") << int(FrameKind::ReadParameters) << 0 << 1200 << 0;
        QTest::newRow("probe") << ProbeRow << 0 << 1000 << 2;
    }
    void commandTable()
    {
        QFETCH(int, kind);
        QFETCH(int, block);
        QFETCH(int, timeout);
        QFETCH(int, source);
        const CommandEntry entry = entryFor(kind);
        QCOMPARE(entry.timeoutMs(block), timeout);
        QCOMPARE(entry.ReplyAddressSource, source);
    }

    // The reply comes in two pieces, 3 bytes and then the rest. The parameters must be applied
    // only once it is complete, and afterwards the handler must no longer be waiting for them.
    void readParametersInPieces()
    {
        Rig rig;
        QByteArray reply = QByteArray::fromHex("01 01 10 3c ff 10 20 03 ff 01 00 ff ff 01 00 00 10"
                                               "07 00 07 00 0a 0a ff 07 00 14 00 ff ff ff 00 00");
        rig.transport.answer = {{0, reply.left(3)}, {5, reply.mid(3)}};
        const CommandOutcome outcome = rig.link.runCommand(FrameKind::ReadParameters, readParametersFrame(0));
        QVERIFY(outcome.Answered);
        QCOMPARE(rig.state.display().ScreenWidth, 128);
        QCOMPARE(rig.state.display().ScreenHeight, 32);
        QCOMPARE(rig.state.display().CardModel, toGbk(u"C类卡"));
        QVERIFY(!rig.link.replies().awaitingParameters());
        QCOMPARE(rig.state.ReplyAddressSource, 0);
    }

    // A timer runs a second transact inside the first one's wait. The answer it receives updates
    // the shared reply state, so the outer wait also ends well before the 2500 ms marker.
    void answerTakenByANestedCommandEndsTheOuterWait()
    {
        Rig rig;
        Marker marker(2500);
        bool nestedRan = false;
        QTimer::singleShot(10, &rig.transport, [&] {
            rig.transport.answer = {{0, Ack1}};
            rig.link.transact(probeFrame(), 5000);
            nestedRan = true;
        });
        rig.link.transact(probeFrame(), 5000);
        QVERIFY(nestedRan);
        QCOMPARE(rig.state.ReplyCode, 8);
        QVERIFY(!marker.reached);
    }

    // A 5 ms timer must fire at least once during the 100 ms wait, which shows that the wait keeps
    // processing events.
    void eventsRunDuringTheWait()
    {
        Rig rig;
        int ticks = 0;
        QTimer ticker;
        connect(&ticker, &QTimer::timeout, this, [&ticks] { ++ticks; });
        ticker.start(5);
        rig.link.transact(probeFrame(), 100);
        QVERIFY(ticks > 0);
    }
};

// Gives the test a core application with an event loop, which the timers and the link's wait rely
// on.
QTEST_GUILESS_MAIN(TestControllerLink)
#include "tst_controllerlink.moc"
