#include "support/tcppeer.h"
#include "support/virtualsign.h"

#include "link/frames.h"
#include "model/gbk.h"
#include "model/inidocument.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace lumetra;
using lumetra::test::TcpPeer;
using lumetra::test::VirtualSign;

namespace {

bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (const QFileInfo &entry : QDir(from).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

struct CliRun
{
    int code = -1;
    QString out, err;
    qint64 ms = 0;
};

} // namespace

// Signs behind serial device servers: lumetra-sign --listen, the stored
// network address, and a fleet of signs at once.
class TestNetworkEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString project() const { return home() + QStringLiteral("/Project/Project.zvp"); }

    // The bundled project on a B-class card, whose answers end each wait.
    void setCard(const char16_t *cardClass, const std::function<void(IniDocument &)> &more = {})
    {
        IniDocument ini = IniDocument::load(project());
        ini.setValue(toGbk(u"显示屏参数"), toGbk(u"控制卡型号"), toGbk(QStringView(cardClass)));
        if (more)
            more(ini);
        ini.save(project());
    }

    // lumetra-cli, with the event loop running meanwhile so that the test's
    // own peers are served.
    CliRun cli(const QStringList &args)
    {
        QProcess p;
        QElapsedTimer clock;
        clock.start();
        p.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-cli"), QStringList{"--home", home()} + args);
        if (!p.waitForStarted(5000))
            return {};
        const bool ended = QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 120000);
        CliRun r;
        r.ms = clock.elapsed();
        if (!ended) {
            p.kill();
            p.waitForFinished(5000);
            return r;
        }
        r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(p.readAllStandardError());
        return r;
    }

    static void samePictures(const QString &a, const QString &b, int programs)
    {
        for (int k = 1; k <= programs; ++k) {
            const QImage x(a + QStringLiteral("/program-%1.png").arg(k));
            const QImage y(b + QStringLiteral("/program-%1.png").arg(k));
            QVERIFY2(!x.isNull(), qPrintable(a));
            QCOMPARE(y.convertToFormat(QImage::Format_RGB32), x.convertToFormat(QImage::Format_RGB32));
        }
    }

private slots:
    void init()
    {
        QDir(home()).removeRecursively();
        QVERIFY(copyTree(QStringLiteral(LUMETRA_SOURCE_DIR "/resources/Project"), home() + "/Project"));
        setCard(u"B类卡");
    }

    // The same frames and the same LEDs over a device server as over a
    // pseudo-terminal.
    void networkSendEqualsSerialSend()
    {
        VirtualSign serial, network;
        QVERIFY(serial.start(QStringLiteral("B")));
        QVERIFY(network.startListening(QStringLiteral("B")));
        QVERIFY(network.port().startsWith("tcp://127.0.0.1:"));
        const CliRun a = cli({"send", project(), "--port", serial.port()});
        const CliRun b = cli({"send", project(), "--port", network.port()});
        QCOMPARE(a.code, 0);
        QCOMPARE(b.code, 0);
        QVERIFY2(!b.err.contains(QStringLiteral("可能没有连接到控制卡")), qPrintable(b.err));
        QCOMPARE(b.out, QStringLiteral("sent 3 programs to %1\n").arg(network.port()));
        const QByteArray log = network.log();
        QCOMPARE(log.count('\n'), 14); // index, blocks, load: 4 + 4 + 6
        // The same log but for the folder the pictures went to.
        QCOMPARE(QString::fromUtf8(log).replace(network.out(), "OUT"),
                 QString::fromUtf8(serial.log()).replace(serial.out(), "OUT"));
        samePictures(serial.out(), network.out(), 3);
    }

    // The stored address is probed first and found; the link becomes TCP.
    void searchFindsTheStoredAddress()
    {
        VirtualSign card;
        QVERIFY(card.startListening(QStringLiteral("C")));
        const QString port = card.port().mid(card.port().lastIndexOf(':') + 1);
        setCard(u"C类卡", [&](IniDocument &ini) {
            ini.setValue(toGbk(u"网络通讯"), toGbk(u"地址"), "127.0.0.1");
            ini.setValue(toGbk(u"网络通讯"), toGbk(u"端口"), port.toLatin1());
        });
        const CliRun r = cli({"find"});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QStringLiteral("found %1\n").arg(card.port()));
        QVERIFY(r.err.contains(QStringLiteral("探测%1......").arg(card.port())));
        const IniDocument ini = IniDocument::load(project());
        QCOMPARE(ini.value(toGbk(u"通讯方式"), toGbk(u"通讯类型"), {}), QByteArray("1"));

        // Every command now goes there without --port.
        QCOMPARE(cli({"power", "on"}).code, 0);
        QTRY_VERIFY(card.log().contains("\"frame\":\"power\""));
    }

    // A card behind a device server serves one client at a time: a second
    // one is answered once the first has gone.
    void oneClientAtATime()
    {
        VirtualSign card;
        QVERIFY(card.startListening(QStringLiteral("B")));
        const quint16 port = quint16(card.port().mid(card.port().lastIndexOf(':') + 1).toInt());
        QTcpSocket first, second;
        first.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(first.waitForConnected(3000));
        second.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(second.waitForConnected(3000));
        const QByteArray power = powerFrame(AddressSelectors{}, toGbk(u"B类卡"), true);
        second.write(power);
        QVERIFY(!second.waitForReadyRead(500));
        first.write(power);
        QVERIFY(first.waitForReadyRead(3000));
        QCOMPARE(first.readAll(), QByteArray("\x60\x01\x00", 3));
        first.disconnectFromHost();
        QVERIFY(second.waitForReadyRead(3000));
        QCOMPARE(second.readAll(), QByteArray("\x60\x01\x00", 3));
    }

    // --baud: the card's serial line behind the server carries ten bits a byte.
    void baudPacesTheLine()
    {
        VirtualSign card;
        QVERIFY(card.startListening(QStringLiteral("B"), {"--baud", "19200"}));
        const quint16 port = quint16(card.port().mid(card.port().lastIndexOf(':') + 1).toInt());
        QTcpSocket client;
        client.connectToHost(QHostAddress::LocalHost, port);
        QVERIFY(client.waitForConnected(3000));
        DisplayRecord d;
        d.Programs[1].ZoneCount = 1;
        const QByteArray index = programIndexFrame(d, 0, AddressSelectors{});
        QElapsedTimer clock;
        clock.start();
        client.write(index);
        while (client.bytesAvailable() < 3 && client.waitForReadyRead(3000)) {
        }
        // 252 bytes and the answer's 3 at 19200 baud: 133 ms.
        QVERIFY2(clock.elapsed() >= 130, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(client.readAll(), QByteArray("\x60\x01\x00", 3));
    }

    // Twenty signs, three of them faulty: the healthy ones all get the
    // project, the faulty ones fail with a message each, and the whole takes
    // no longer than the slowest healthy sign and the faulty ones' time-outs.
    void fleetOfTwenty()
    {
        std::vector<std::unique_ptr<VirtualSign>> cards;
        QStringList lines{QStringLiteral("# twenty signs")};
        for (int i = 0; i < 17; ++i) {
            cards.push_back(std::make_unique<VirtualSign>());
            // Each at the B-class line rate, as behind a real device server.
            QVERIFY(cards.back()->startListening(QStringLiteral("B"), {"--baud", "19200"}));
            lines << QStringLiteral("%1 1 shop-%2").arg(cards.back()->port()).arg(i + 1);
        }
        TcpPeer refusing(TcpPeer::Refuse), stalling(TcpPeer::Stall), dropping(TcpPeer::CloseMidway, 600);
        lines.insert(4, refusing.portName() + " refusing");
        lines.insert(9, stalling.portName() + " 1 stalling");
        lines.insert(15, dropping.portName() + " dropping # closes after its first block");
        const QString fleet = m_dir.filePath(QStringLiteral("fleet.txt"));
        QFile file(fleet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(lines.join('\n').toUtf8() + '\n');
        file.close();

        const CliRun r = cli({"send", project(), "--to", fleet});
        QCOMPARE(r.code, 1);
        QStringList out = r.out.split('\n', Qt::SkipEmptyParts);
        QCOMPARE(out.size(), 21);
        const QString summary = out.takeLast();
        QVERIFY2(summary.startsWith(QStringLiteral("fleet: 17 ok, 3 failed, ")), qPrintable(summary));

        static const QRegularExpression ok(QStringLiteral("^(shop-\\d+) (tcp://\\S+) ok 3 programs ([0-9.]+) s$"));
        QMap<QString, QString> failed;
        double slowest = 0;
        for (const QString &line : std::as_const(out)) {
            const QRegularExpressionMatch m = ok.match(line);
            if (m.hasMatch()) {
                slowest = std::max(slowest, m.captured(3).toDouble());
                continue;
            }
            const qsizetype at = line.indexOf(QStringLiteral(" failed: "));
            QVERIFY2(at > 0, qPrintable(line));
            failed.insert(line.section(' ', 0, 0), line.mid(at + 9));
        }
        QCOMPARE(failed.keys(), (QStringList{"dropping", "refusing", "stalling"}));
        QVERIFY2(failed["refusing"].startsWith(QStringLiteral("串口数据发送失败。 (%1: ").arg(refusing.portName())),
                 qPrintable(failed["refusing"]));
        QVERIFY2(failed["refusing"].contains(QStringLiteral("refused"), Qt::CaseInsensitive),
                 qPrintable(failed["refusing"]));
        QVERIFY2(failed["dropping"].startsWith(QStringLiteral("串口数据发送失败。 (%1: ").arg(dropping.portName())),
                 qPrintable(failed["dropping"]));
        QCOMPARE(failed["stalling"],
                 QStringLiteral("节目1: 可能没有连接到控制卡或通讯线接触不好，请检查一下后重新操作。"));

        // The stalled sign waits out one program: index 1 s, two blocks of
        // 0.6 s, the pause before the load 1 s and the load 0.3 s.
        const double stalledWaits = 3.5;
        QVERIFY(slowest > 1.0); // paced at 19200 baud, each healthy card takes seconds
        QVERIFY2(r.ms / 1000.0 <= std::max(slowest, stalledWaits) + 2.5,
                 qPrintable(QStringLiteral("%1 ms, slowest healthy %2 s").arg(r.ms).arg(slowest)));
        QVERIFY(r.err.contains(QStringLiteral("shop-17 %1 正在下载节目3").arg(cards.back()->port())));

        // Every healthy card holds the project as the first one does.
        for (const auto &card : cards)
            samePictures(cards.front()->out(), card->out(), 3);
    }

    // A control command on a fleet: exit 0 only when every sign answered.
    void controlCommandOnAFleet()
    {
        VirtualSign a, b;
        QVERIFY(a.startListening(QStringLiteral("B")));
        QVERIFY(b.startListening(QStringLiteral("B"), {"--address", "2"}));
        const QString fleet = m_dir.filePath(QStringLiteral("two.txt"));
        QFile file(fleet);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write((a.port() + " front\n" + b.port() + " 2 back\n").toUtf8());
        file.close();
        const CliRun r = cli({"border", "on", "--to", fleet});
        QCOMPARE(r.code, 0);
        QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
        lines.sort();
        QCOMPARE(lines.size(), 3);
        QVERIFY2(lines[0].startsWith(QStringLiteral("back %1 ok ").arg(b.port())), qPrintable(lines[0]));
        QVERIFY2(lines[1].startsWith(QStringLiteral("fleet: 2 ok, 0 failed, ")), qPrintable(lines[1]));
        QVERIFY2(lines[2].startsWith(QStringLiteral("front %1 ok ").arg(a.port())), qPrintable(lines[2]));
        QTRY_VERIFY(b.log().contains("\"frame\":\"border\""));

        // Card 2 is not card 3: that sign fails, the other still answers.
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write((a.port() + " front\n" + b.port() + " 3 back\n").toUtf8());
        file.close();
        const CliRun wrong = cli({"pause", "--to", fleet});
        QCOMPARE(wrong.code, 1);
        QVERIFY(wrong.out.contains(QStringLiteral("back %1 failed: 可能没有连接到控制卡").arg(b.port())));
        QVERIFY(wrong.out.contains(QStringLiteral("front %1 ok ").arg(a.port())));

        QCOMPARE(cli({"pause", "--to", fleet, "--port", a.port()}).code, 2);
        QCOMPARE(cli({"pause", "--to", m_dir.filePath("no-such-fleet")}).code, 1);
    }
};

QTEST_GUILESS_MAIN(TestNetworkEndToEnd)
#include "tst_network_e2e.moc"
