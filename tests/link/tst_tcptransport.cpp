#include "support/tcppeer.h"

#include "link/controllerlink.h"
#include "link/linkmessages.h"
#include "link/porttransport.h"
#include "link/programsender.h"
#include "link/tcptransport.h"
#include "model/error.h"
#include "model/gbk.h"

#include <QElapsedTimer>
#include <QTest>

using namespace lumetra;
using lumetra::test::TcpPeer;

namespace {

// A B-class display of 64 × 16, one colour: a program is one block.
struct Rig
{
    Workspace ws;
    PortTransport transport;
    ControllerLink link{ws, transport};

    explicit Rig(const QString &port, int programs = 0)
    {
        DisplayRecord &d = ws.display();
        d.CardModel = toGbk(u"B类卡");
        d.CardAddress = 1;
        d.ScreenWidth = 64;
        d.ScreenHeight = 16;
        d.ProgramCount = programs;
        for (int p = 1; p <= programs; ++p) {
            d.Programs[p].ZoneCount = 1;
            ZoneRecord &z = d.Programs[p].Zones[1];
            z.InUse = 1;
            z.Width = 64;
            z.Height = 16;
            z.ContentHeight = 16;
        }
        static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
        ws.ComPort.PortName = port.toLocal8Bit();
        ws.ComPort.BaudRate = 19200;
    }

    std::vector<PreparedProgram> prepared()
    {
        ProgramPreparation preparation;
        return preparation.snapshot(ws, link.selectors());
    }
};

QString failureOf(const std::function<void()> &run)
{
    try {
        run();
    } catch (const Error &e) {
        return e.text() + QLatin1Char('|') + e.subject();
    }
    return QString();
}

} // namespace

// The card's line over TCP: one frame, its answer, the same time-outs, and
// every network fault ends in time with the port error.
class TestTcpTransport : public QObject
{
    Q_OBJECT

private slots:
    void connectFailures_data()
    {
        QTest::addColumn<int>("behaviour");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("atLeastMs");
        QTest::newRow("refused") << int(TcpPeer::Refuse) << "Connection refused" << 0;
        QTest::newRow("never answers") << int(TcpPeer::Unreachable) << "no connection within 3 s"
                                       << TcpTransport::ConnectTimeoutMs - 50;
    }
    void connectFailures()
    {
        QFETCH(int, behaviour);
        QFETCH(QString, reason);
        QFETCH(int, atLeastMs);
        TcpPeer peer{TcpPeer::Behaviour(behaviour)};
        Rig rig(peer.portName());
        QElapsedTimer clock;
        clock.start();
        const QString failure = failureOf([&] { rig.link.transact(QByteArray(17, '\0'), 300); });
        QVERIFY2(failure.startsWith(sendFailedMessage() + QLatin1Char('|') + peer.portName() + QStringLiteral(": ")),
                 qPrintable(failure));
        QVERIFY2(failure.contains(reason, Qt::CaseInsensitive), qPrintable(failure));
        QVERIFY(clock.elapsed() >= atLeastMs);
        QVERIFY(clock.elapsed() < TcpTransport::ConnectTimeoutMs + 2000);
        QVERIFY(!rig.transport.isOpen());
    }

    void badNameFailsAsThePortDoes()
    {
        Rig rig(QStringLiteral("tcp://10.0.0.5"));
        const QString failure = failureOf([&] { rig.link.transact(QByteArray(17, '\0'), 300); });
        QCOMPARE(failure, sendFailedMessage() + "|tcp://10.0.0.5: not an address of the form tcp://HOST:PORT");
    }

    // A whole send keeps one connection; each command has its own.
    void connectionsPerSendAndPerCommand()
    {
        TcpPeer peer(TcpPeer::CloseMidway, 1 << 30);
        Rig rig(peer.portName(), 2);
        ProgramSender sender(rig.link);
        QStringList messages;
        sender.message = [&messages](int, const QString &text) { messages << text; };
        QCOMPARE(sender.send(rig.prepared()).programs, 2);
        QVERIFY2(messages.isEmpty(), qPrintable(messages.join('\n')));
        QCOMPARE(peer.connections(), 1);
        QVERIFY(!rig.transport.isOpen());

        for (int i = 0; i < 2; ++i)
            QVERIFY(rig.link.runCommand(FrameKind::Power, QByteArray(17, '\0')).Answered);
        QTRY_COMPARE(peer.connections(), 3);
    }

    // The peer answers a few frames, then closes: the send ends with the
    // port error at once instead of waiting out the frames after it.
    void dropMidSendEndsTheSend()
    {
        TcpPeer peer(TcpPeer::CloseMidway, 300);
        Rig rig(peer.portName(), 3);
        ProgramSender sender(rig.link);
        QList<int> started;
        sender.progress = [&started](const TransferProgress &p) {
            if (p.position == 0)
                started << p.program;
        };
        const std::vector<PreparedProgram> programs = rig.prepared();
        QElapsedTimer clock;
        clock.start();
        const QString failure = failureOf([&] { sender.send(programs); });
        QVERIFY2(failure.startsWith(sendFailedMessage() + QLatin1Char('|') + peer.portName()), qPrintable(failure));
        QVERIFY(clock.elapsed() < 1000);
        QCOMPARE(started, QList<int>{1});
        QVERIFY(!rig.transport.isOpen());
    }

    // A command whose connection drops before the answer fails as a port
    // error, as soon as the connection is gone.
    void hangupBeforeTheAnswer()
    {
        TcpPeer peer(TcpPeer::Hangup);
        Rig rig(peer.portName());
        QElapsedTimer clock;
        clock.start();
        const CommandOutcome outcome = rig.link.runCommand(FrameKind::Brightness, QByteArray(22, '\0'));
        QVERIFY(!outcome.Answered);
        QCOMPARE(outcome.Message, sendFailedMessage());
        QVERIFY2(outcome.Detail.startsWith(peer.portName()), qPrintable(outcome.Detail));
        QVERIFY(clock.elapsed() < CommandEntry::of(FrameKind::Brightness).timeoutMs());
    }

    // A stream of bytes that are no answer: the command ends at its time-out
    // with the no-answer message, and the link is usable afterwards.
    void floodIsNoAnswer()
    {
        TcpPeer peer(TcpPeer::Flood);
        Rig rig(peer.portName());
        QElapsedTimer clock;
        clock.start();
        const CommandOutcome outcome = rig.link.runCommand(FrameKind::Power, QByteArray(17, '\0'));
        QVERIFY(!outcome.Answered);
        QCOMPARE(outcome.Message, noAnswerMessage());
        QVERIFY(clock.elapsed() < 2000);

        TcpPeer card(TcpPeer::CloseMidway, 1 << 30);
        rig.ws.ComPort.PortName = card.portName().toLocal8Bit();
        QVERIFY(rig.link.runCommand(FrameKind::Power, QByteArray(17, '\0')).Answered);
    }

    // A peer that never reads: once its buffers are full the frame has a
    // bounded time to leave, then the write fails.
    void peerThatNeverReads()
    {
        TcpPeer peer(TcpPeer::Stall);
        TcpTransport transport;
        transport.open(peer.portName().toLatin1(), 19200);
        QElapsedTimer clock;
        clock.start();
        const QByteArray huge(64 << 20, '\0');
        const QString failure = failureOf([&] { transport.write(huge); });
        QCOMPARE(failure,
                 sendFailedMessage() + QLatin1Char('|') + peer.portName() + ": the frame did not leave within 3 s");
        QVERIFY(clock.elapsed() >= TcpTransport::WriteTimeoutMs - 50);
        QVERIFY(clock.elapsed() < TcpTransport::WriteTimeoutMs + 2000);
        QVERIFY(!transport.isOpen());
    }
};

QTEST_GUILESS_MAIN(TestTcpTransport)
#include "tst_tcptransport.moc"
