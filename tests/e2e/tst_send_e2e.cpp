/*
 * End-to-end sends of the bundled project to a lumetra-sign process acting as a card over a
 * pseudo-terminal link, driven through lumetra-cli on a temporary home. Each test starts from a
 * fresh copy of the project made by init, and cleanup stops any card still running. A test starts
 * the card with startSign before running a send, reads back the frames.jsonl log the card writes
 * into outDir, and checks each program's frame sequence. It then compares the card's program
 * pictures with what the cli's planes command renders. Other cases drive ProgramSender in-process,
 * export and read back a USB file, or cut that file short.
 */
#include "link/controllerlink.h"
#include "link/programsender.h"
#include "link/serialtransport.h"
#include "model/gbk.h"
#include "support/marker.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace lumetra;
using lumetra::test::Marker;

namespace {

// Copies recursively and stops at the first entry that fails; QFile::copy will not overwrite an
// existing target, which is why init clears the home folder first.
bool copyTree(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// One JSON object per non-blank line; a missing file gives an empty list, and a line that is not
// valid JSON becomes an empty object, which no program filter matches.
QList<QJsonObject> readLog(const QString &path)
{
    QList<QJsonObject> entries;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (!line.isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    }
    return entries;
}

// The frames of one program as the card logged them: "index", block
// numbers, then "load:<final>".
QStringList programFrames(const QList<QJsonObject> &log, int program)
{
    // Entries of other programs and of other frame kinds are skipped, so a program sent as index,
    // blocks 2 and 3 and a load with final 4 reads {"index", "2", "3", "load:4"}.
    QStringList out;
    for (const QJsonObject &e : log) {
        if (e.value("program").toInt() != program)
            continue;
        const QString kind = e.value("frame").toString();
        if (kind == QLatin1String("program-index"))
            out << QStringLiteral("index");
        else if (kind == QLatin1String("program-data"))
            out << QString::number(e.value("block").toInt());
        else if (kind == QLatin1String("transfer-load"))
            out << QStringLiteral("load:%1").arg(e.value("final").toInt());
    }
    return out;
}

} // namespace

// Whole sends to lumetra-sign over a pseudo-terminal.
class TestSendEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QProcess m_sign;

    QString home() const { return m_dir.filePath(QStringLiteral("home")); }
    QString project() const { return home() + QStringLiteral("/Project/Project.zvp"); }
    QString linkPath() const
    {
        // The process id in the name gives each running test binary its own link path.
        return m_dir.filePath(QStringLiteral("sign-%1").arg(QCoreApplication::applicationPid()));
    }
    QString outDir() const { return m_dir.filePath(QStringLiteral("out")); }

    bool startSign(const QString &cardClass, const QStringList &extra = {})
    {
        m_sign.setProgram(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"));
        m_sign.setArguments(QStringList{"--link", linkPath(), "--class", cardClass, "--out", outDir()} + extra);
        // Only the card's standard output is read here; its diagnostics go straight to the test's
        // stderr.
        m_sign.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sign.start();
        if (!m_sign.waitForStarted(5000))
            return false;
        // Blocks until a whole line is buffered; each wait allows 5 s with no data before giving
        // up.
        while (!m_sign.canReadLine())
            if (!m_sign.waitForReadyRead(5000))
                return false;
        // The card's first line starting with "card " is what shows it is ready to be sent to.
        return m_sign.readLine().startsWith("card ");
    }

    // lumetra-cli on the test's home; returns the exit code.
    int cli(const QStringList &args, QByteArray *err = nullptr)
    {
        QProcess p;
        p.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-cli"), QStringList{"--home", home()} + args);
        // A run longer than 30 s or a crash both yield -1, which never matches the exit codes 0, 1
        // or 2 the tests expect.
        if (!p.waitForFinished(30000))
            return -1;
        if (err)
            *err = p.readAllStandardError();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    }

    // The expected picture for program k is rendered by the cli's planes command from the same
    // project.
    void comparePictures(const QString &cardOut, int programs)
    {
        for (int k = 1; k <= programs; ++k) {
            const QString planes = m_dir.filePath(QStringLiteral("planes-%1.png").arg(k));
            QCOMPARE(cli({"planes", project(), "--program", QString::number(k), "--out", planes}), 0);
            // Both images go to RGB32 so that a difference in pixel format alone cannot fail the
            // comparison.
            const QImage expected = QImage(planes).convertToFormat(QImage::Format_RGB32);
            const QImage received =
                QImage(cardOut + QStringLiteral("/program-%1.png").arg(k)).convertToFormat(QImage::Format_RGB32);
            QVERIFY(!expected.isNull());
            QCOMPARE(received.size(), expected.size());
            QCOMPARE(received, expected);
        }
    }

private slots:
    void init()
    {
        // Clearing both folders keeps a previous test's project edits and frames.jsonl entries out
        // of this one's log.
        QDir(home()).removeRecursively();
        QDir(outDir()).removeRecursively();
        QVERIFY(copyTree(QStringLiteral(LUMETRA_SOURCE_DIR "/resources/Project"), home() + "/Project"));
    }
    void cleanup()
    {
        // A polite terminate first, then a kill if the card has not ended within 5 s.
        if (m_sign.state() != QProcess::NotRunning) {
            m_sign.terminate();
            if (!m_sign.waitForFinished(5000))
                m_sign.kill();
            m_sign.waitForFinished(5000);
        }
    }

    void bundledProjectArrivesAsItsPlanes()
    {
        QVERIFY(startSign(QStringLiteral("B")));
        QByteArray err;
        QCOMPARE(cli({"send", project(), "--port", linkPath()}, &err), 0);
        QVERIFY2(!err.contains("可能没有连接到控制卡"), err.constData());
        QVERIFY(err.contains("正在下载节目3 100%"));

        // 128 × 32, two colours: one screen is blocks 2 and 3, final 4; the
        // picture zone that ends program 3 holds two pages.
        const QList<QJsonObject> log = readLog(outDir() + "/frames.jsonl");
        for (int k = 1; k <= 2; ++k)
            QCOMPARE(programFrames(log, k), (QStringList{"index", "2", "3", "load:4"}));
        QCOMPARE(programFrames(log, 3), (QStringList{"index", "2", "3", "4", "5", "load:6"}));
        comparePictures(outDir(), 3);
    }

    // The card follows each answer with random bytes or another card's
    // answer: nothing is lost and no wait runs out.
    void sendCompletesThroughLineNoise_data()
    {
        QTest::addColumn<QString>("seed");
        // Each seed gives the card a different run of noise.
        QTest::newRow("seed 7") << QStringLiteral("7");
        QTest::newRow("seed 1234") << QStringLiteral("1234");
    }
    void sendCompletesThroughLineNoise()
    {
        QFETCH(QString, seed);
        QVERIFY(startSign(QStringLiteral("B"), {"--noise", seed}));
        QByteArray err;
        QCOMPARE(cli({"send", project(), "--port", linkPath()}, &err), 0);
        QVERIFY2(!err.contains("可能没有连接到控制卡"), err.constData());
        const QList<QJsonObject> log = readLog(outDir() + "/frames.jsonl");
        for (int k = 1; k <= 2; ++k)
            QCOMPARE(programFrames(log, k), (QStringList{"index", "2", "3", "load:4"}));
        QCOMPARE(programFrames(log, 3), (QStringList{"index", "2", "3", "4", "5", "load:6"}));
        comparePictures(outDir(), 3);
    }

    void usbFileGivesTheSamePictures()
    {
        QVERIFY(startSign(QStringLiteral("B")));
        QCOMPARE(cli({"send", project(), "--port", linkPath()}), 0);
        const QString disk = m_dir.filePath(QStringLiteral("disk"));
        QCOMPARE(cli({"export-usb", project(), "--to", disk}), 0);
        const QString usbOut = m_dir.filePath(QStringLiteral("usb-out"));
        QProcess read;
        read.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"),
                   {"--read-usb", disk + "/qelto/qelto.zv", "--out", usbOut});
        QVERIFY(read.waitForFinished(10000));
        QCOMPARE(read.exitCode(), 0);
        for (int k = 1; k <= 3; ++k) {
            const QImage serial(outDir() + QStringLiteral("/program-%1.png").arg(k));
            const QImage usb(usbOut + QStringLiteral("/program-%1.png").arg(k));
            QVERIFY(!serial.isNull());
            QCOMPARE(usb.convertToFormat(QImage::Format_RGB32), serial.convertToFormat(QImage::Format_RGB32));
        }
    }

    void classACardGetsTheSameFramesWithFullWaits()
    {
        QVERIFY(startSign(QStringLiteral("A")));
        // A small display: one block, so the full waits stay short.
        Workspace ws;
        DisplayRecord &d = ws.display();
        d.CardModel = toGbk(u"A类卡");
        d.ScreenWidth = 64;
        d.ScreenHeight = 16;
        d.ProgramCount = 1;
        d.Programs[1].ZoneCount = 1;
        ZoneRecord &z = d.Programs[1].Zones[1];
        z.InUse = 1;
        z.Width = 64;
        z.Height = 16;
        z.ContentHeight = 16;
        // The display is also copied into the DisplaySettings part of WorkingSettings, so both
        // copies describe the same card.
        static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
        // The sender opens the card's pseudo-terminal link by path at 4800 baud.
        ws.ComPort.PortName = linkPath().toLocal8Bit();
        ws.ComPort.BaudRate = 4800;
        SerialTransport transport;
        ControllerLink link(ws, transport);
        ProgramPreparation preparation;
        ProgramSender sender(ws, link, preparation);
        QStringList messages;
        // Any message from the sender is collected; an A-class send that goes well produces none.
        sender.message = [&messages](int, const QString &text) { messages << text; };

        // Index 1000 ms, the block 600 ms, the load 300 ms; the pause before
        // the load counts as answered at once.
        Marker marker(1850);
        sender.transdata();
        QVERIFY(marker.reached);
        QVERIFY(messages.isEmpty());
        // QTRY because the card may log the final frame a little after transdata returns.
        QTRY_COMPARE(programFrames(readLog(outDir() + "/frames.jsonl"), 1), (QStringList{"index", "2", "load:3"}));
    }

    void portErrorExitsWithOne()
    {
        QByteArray err;
        QCOMPARE(cli({"send", project(), "--port", m_dir.filePath("nothing-here")}, &err), 1);
        QVERIFY(err.contains("串口数据发送失败。"));
    }

    // "sent" is not success when a card that answers left a transfer-load
    // unanswered; an A-class card never answers and is not waited for.
    void unansweredLoadsExitWithOne_data()
    {
        QTest::addColumn<QString>("cardClass");
        QTest::addColumn<QStringList>("signOptions");
        QTest::addColumn<int>("code");
        // Card at address 5 does not answer the frames sent to the project's address, so its loads
        // stay unanswered and the send exits with 1.
        QTest::newRow("B card listening at another address") << "B" << QStringList{"--address", "5"} << 1;
        QTest::newRow("A card") << "A" << QStringList{} << 0;
    }
    void unansweredLoadsExitWithOne()
    {
        QFETCH(QString, cardClass);
        QFETCH(QStringList, signOptions);
        QFETCH(int, code);
        // One program, so the unanswered waits stay short.
        QFile file(project());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // Both replacements work on the GBK bytes of the project file; they assume it states three
        // programs and an A-class card, otherwise the file is left as it was.
        bytes.replace(toGbk(u"当前节目数=3"), toGbk(u"当前节目数=1"));
        bytes.replace(toGbk(u"控制卡型号=A类卡"), toGbk(u"控制卡型号=") + toGbk(cardClass) + toGbk(u"类卡"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        QVERIFY(startSign(cardClass, signOptions));
        QByteArray err;
        QCOMPARE(cli({"send", project(), "--port", linkPath()}, &err), code);
        // The unanswered-load message must appear exactly when the expected code is 1.
        QCOMPARE(err.contains("1 个节目中有 1 个的装载帧没有得到控制卡的应答。"), code == 1);
    }

    // A USB file cut short reads up to the cut and says what is missing.
    void cutUsbFileIsReported_data()
    {
        QTest::addColumn<int>("keep");         // bytes kept after the cut (-1: all)
        QTest::addColumn<QByteArray>("count"); // the header's program count, as hex
        QTest::addColumn<int>("pictures");     // programs still written out
        QTest::newRow("cut after program 2") << -2 << QByteArray("03") << 2;
        QTest::newRow("header claims 255 programs") << -1 << QByteArray("FF") << 3;
    }
    void cutUsbFileIsReported()
    {
        QFETCH(int, keep);
        QFETCH(QByteArray, count);
        QFETCH(int, pictures);
        const QString disk = m_dir.filePath(QStringLiteral("disk"));
        QCOMPARE(cli({"export-usb", project(), "--to", disk}), 0);
        QFile file(disk + "/qelto/qelto.zv");
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        // -1 leaves the file whole, so only the changed header tests the reader.
        if (keep == -2) {
            // Just after program 2's transfer-load record, a frame boundary;
            // a record's bytes 10 … 264 are 0xFC.
            const QByteArray fill(255, char(0xFC));
            // first is the start of the first record holding the run of 0xFC; the second search
            // begins one 530-byte record later, so with the run at offset 1010, first is 1000 and
            // the search starts at 1530.
            const qsizetype first = bytes.indexOf(fill) - 10;
            const qsizetype second = bytes.indexOf(fill, first + 530) - 10;
            QVERIFY(first > 0 && second > first);
            // Keeps everything up to the end of the second record found.
            bytes.truncate(second + 530);
        }
        // Header bytes 2 and 3 hold the program count as two hex characters, here "03" or "FF".
        bytes.replace(2, 2, count);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();

        const QString usbOut = m_dir.filePath(QStringLiteral("cut-out"));
        QDir(usbOut).removeRecursively();
        QProcess read;
        read.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"), {"--read-usb", file.fileName(), "--out", usbOut});
        QVERIFY(read.waitForFinished(10000));
        QCOMPARE(read.exitCode(), 1);
        const QByteArray err = read.readAllStandardError();
        // "03" reads as 3 and "FF" as 255, matching the count the reader reports.
        QVERIFY2(err.contains("announces " + QByteArray::number(count.toInt(nullptr, 16)) + " programs"),
                 err.constData());
        for (int k = 1; k <= 3; ++k)
            QCOMPARE(QFile::exists(usbOut + QStringLiteral("/program-%1.png").arg(k)), k <= pictures);
    }

    // The card makes the folder its link goes into.
    void linkFolderIsMade()
    {
        // None of the folders on this path exist before the card starts.
        const QString link = m_dir.filePath(QStringLiteral("new/folder/sign"));
        QProcess sign;
        sign.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"), {"--link", link});
        QVERIFY(sign.waitForStarted(5000));
        // The link appears once the card is running, so the check is retried until it does.
        QTRY_VERIFY(QFileInfo(link).isSymLink());
        sign.terminate();
        QVERIFY(sign.waitForFinished(5000));
        // A terminated card still reports exit code 0.
        QCOMPARE(sign.exitCode(), 0);
        QDir(m_dir.filePath(QStringLiteral("new"))).removeRecursively();
    }
};

QTEST_GUILESS_MAIN(TestSendEndToEnd)
#include "tst_send_e2e.moc"
