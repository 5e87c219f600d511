/*
 * Runs the lumetra-sign program as a child process and drives a ControllerLink over a real
 * SerialTransport against the link path it creates inside a temporary directory. Most slots start
 * the program with a card class through startSign, point the workspace at the link path through
 * useCardClass, send frames, and then check the command outcome, the workspace's reply state or
 * the files the program writes under the out directory. cleanup runs after every slot, stopping
 * any running program and deleting the out directory, so no slot sees an earlier slot's process or
 * files. The remaining slots run the binary directly, to check usage errors and the reading of a
 * USB file.
 */
#include "link/controllerlink.h"
#include "link/frames.h"
#include "link/programstream.h"
#include "link/serialtransport.h"
#include "model/error.h"
#include "model/gbk.h"
#include "support/marker.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <ctime>

using namespace lumetra;
using lumetra::test::Marker;

namespace {

// Reads the per-process CPU clock, which counts every thread's processor time, and returns it in
// milliseconds. For example, 2 s plus 500000000 ns gives 2500.0. waitingSleeps subtracts two
// readings to tell a sleeping wait from a busy loop.
double processCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

} // namespace

// lumetra-sign on a pseudo-terminal, driven through the real serial transport.
class TestSignEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // The program under test. startSign starts it, and cleanup or stopsCleanlyOnSigterm ends it.
    QProcess m_sign;
    Workspace m_ws;
    SerialTransport m_transport;
    // Built from m_ws and m_transport, so it must stay declared after them: members are
    // initialised in declaration order.
    ControllerLink m_link{m_ws, m_transport};

    // The serial port locks by the device's base name: keep it our own.
    QString linkPath() const
    {
        // The temporary directory already differs between runs, but the base name alone would not.
        // Adding this process's id to the base name keeps the lock name apart from other runs.
        return m_dir.filePath(QStringLiteral("sign-%1").arg(QCoreApplication::applicationPid()));
    }
    QString outDir() const { return m_dir.filePath(QStringLiteral("out")); }

    // Returns true only if the process starts within 5 s, prints a full first line starting with
    // "card ", and the link path then exists. Any 5 s stretch with no output before that line also
    // fails. readLine consumes the line, so later reads see only later output.
    bool startSign(const QString &cardClass)
    {
        m_sign.setProgram(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"));
        m_sign.setArguments({"--link", linkPath(), "--class", cardClass, "--out", outDir()});
        // Stderr goes straight to the test's own stderr, leaving only stdout for the readLine
        // check.
        m_sign.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_sign.start();
        if (!m_sign.waitForStarted(5000))
            return false;
        // It prints its line once the link is in place.
        while (!m_sign.canReadLine())
            if (!m_sign.waitForReadyRead(5000))
                return false;
        return m_sign.readLine().startsWith("card ") && QFileInfo::exists(linkPath());
    }

    // Must run before any command. The link opens the port named in the workspace at the baud rate
    // stored there, with card address 1 and the model text that matches the class given to
    // startSign.
    void useCardClass(const char16_t *model)
    {
        m_ws.display().CardModel = toGbk(model);
        m_ws.display().CardAddress = 1;
        m_ws.ComPort.PortName = toGbk(linkPath());
        m_ws.ComPort.BaudRate = 19200;
    }

private slots:
    // Qt Test calls this after each slot. It asks the process to stop, kills it if it is still
    // running after 5 s and waits again, then clears the out directory so the image and log checks
    // never read an earlier slot's files.
    void cleanup()
    {
        if (m_sign.state() != QProcess::NotRunning) {
            m_sign.terminate();
            if (!m_sign.waitForFinished(5000))
                m_sign.kill();
            m_sign.waitForFinished(5000);
        }
        QDir(outDir()).removeRecursively();
    }

    // Power on its own waits 300 ms. The following transact may wait up to 5000 ms, so the 2500 ms
    // marker staying unreached shows that the class-B answer ended that wait early.
    void acknowledgementEndsTheWaitEarly()
    {
        QVERIFY(startSign(QStringLiteral("B")));
        useCardClass(u"B类卡");
        Marker marker(2500);
        const CommandOutcome outcome =
            m_link.runCommand(FrameKind::Power, powerFrame({}, m_ws.display().CardModel, true));
        // Power waits 300 ms; run a long wait too, to see the answer end it.
        m_link.transact(probeFrame(), 5000);
        QVERIFY(outcome.Answered);
        QVERIFY(outcome.Message.isEmpty());
        QCOMPARE(m_ws.ReplyCode, 8);
        QVERIFY(!marker.reached);
    }

    // A class-A card never answers. The 150 ms marker is reached because the power wait runs its
    // full length, yet the outcome still counts as answered.
    void classAWaitsTheFullTimeAndCountsAsAnswered()
    {
        QVERIFY(startSign(QStringLiteral("A")));
        useCardClass(u"A类卡");
        Marker marker(150);
        const CommandOutcome outcome =
            m_link.runCommand(FrameKind::Power, powerFrame({}, m_ws.display().CardModel, false));
        QVERIFY(marker.reached); // the 300 ms wait ran on with no answer
        QVERIFY(outcome.Answered);
        QCOMPARE(m_ws.ReplyCode, 8);
        QFile log(outDir() + QStringLiteral("/frames.jsonl"));
        QVERIFY(log.open(QIODevice::ReadOnly));
        // Reads the whole log and uses substring checks, so the slot passes no matter how many
        // frames were logged before the power frame.
        const QByteArray line = log.readAll();
        QVERIFY(line.contains("\"frame\":\"power\""));
        QVERIFY(line.contains("\"answer\":\"\""));
    }

    // Class A sends no answer, so the whole 1000 ms wait runs. Using under 50 ms of CPU in that
    // time shows the wait sleeps rather than polls in a loop.
    void waitingSleeps()
    {
        QVERIFY(startSign(QStringLiteral("A")));
        useCardClass(u"A类卡");
        const double before = processCpuMs();
        m_link.transact(probeFrame(), 1000);
        const double used = processCpuMs() - before;
        QVERIFY2(used < 50.0, qPrintable(QStringLiteral("%1 ms of processor time in a 1000 ms wait").arg(used)));
    }

    // The zone is 64 × 16 on screen but holds 48 content rows. Red is set at x = r and green at x
    // = 63 − r for r from 0 to 47; for example, row 0 has red at 0 and green at 63. Screen
    // settings, the program index, each data block and the final load are sent in that order, and
    // the program must then write all 48 rows as one 64 × 48 picture.
    void programArrivesAsAPicture()
    {
        QVERIFY(startSign(QStringLiteral("B")));
        useCardClass(u"B类卡");
        DisplayRecord &d = m_ws.display();
        d.ScreenWidth = 64;
        d.ScreenHeight = 16;
        d.ColorType = 1;
        d.BaudRate = 19200;
        d.ProgramCount = 1;
        ZoneRecord &z = d.Programs[1].Zones[1];
        z.Width = 64;
        z.Height = 16;
        z.ContentHeight = 48;
        FramePlanes &planes = m_ws.planes();
        planes.clear();
        for (int r = 0; r < 48; ++r) {
            planes.redRow(r)[r] = 1;
            planes.greenRow(r)[63 - r] = 1;
        }
        const AddressSelectors &sel = m_link.selectors();
        QVERIFY(m_link.runCommand(FrameKind::ScreenSet, screenSetFrame(screenParameterBlock(d, d, {}))).Answered);
        QVERIFY(m_link.runCommand(FrameKind::ProgramIndex, programIndexFrame(d, 0, sel)).Answered);
        const ProgramStream stream(planes, StreamGeometry::fromSettings(d), d.Programs[1]);
        for (int i = 0; i < stream.blockCount(); ++i) {
            // Each block is sent with its number from blockNumber rather than its index i. The
            // number is also passed to runCommand, where the command table picks the ProgramData
            // timeout by block number.
            const int n = ProgramStream::blockNumber(i);
            QVERIFY(
                m_link.runCommand(FrameKind::ProgramData, programDataFrame(sel, 1, n, stream.block(i)), n).Answered);
        }
        QVERIFY(
            m_link.runCommand(FrameKind::TransferLoad, transferLoadFrame(sel, 1, stream.finalBlockValue())).Answered);

        const QImage image(outDir() + QStringLiteral("/program-1.png"));
        QCOMPARE(image.size(), QSize(64, 48));
        // Every pixel is checked, so a stray lit LED or a wrong colour plane fails. Green and red
        // share a pixel nowhere, because x == r and x == 63 − r never both hold for whole numbers.
        for (int r = 0; r < 48; ++r)
            for (int x = 0; x < 64; ++x)
                QCOMPARE(image.pixel(x, r), qRgb(x == r ? 255 : 0, x == 63 - r ? 255 : 0, 0));
    }

    // The workspace starts with the class-B model and the program runs as class C. Reading
    // parameters must replace the model and set the size to 128 × 32, and emit parametersReceived
    // exactly once. Registering the metatype lets QSignalSpy store the ParameterValues argument.
    void parametersAreReadBack()
    {
        QVERIFY(startSign(QStringLiteral("C")));
        useCardClass(u"B类卡");
        qRegisterMetaType<ParameterValues>();
        QSignalSpy shown(&m_link.replies(), &ReplyHandler::parametersReceived);
        const CommandOutcome outcome = m_link.runCommand(FrameKind::ReadParameters, readParametersFrame(0));
        QVERIFY(outcome.Answered);
        QCOMPARE(shown.count(), 1);
        QCOMPARE(m_ws.display().CardModel, toGbk(u"C类卡"));
        QCOMPARE(m_ws.display().ScreenWidth, 128);
        QCOMPARE(m_ws.display().ScreenHeight, 32);
    }

    // SIGTERM must give a normal exit with code 0, and the link path must not be left behind as a
    // symbolic link.
    void stopsCleanlyOnSigterm()
    {
        QVERIFY(startSign(QStringLiteral("B")));
        m_sign.terminate();
        QVERIFY(m_sign.waitForFinished(5000));
        QCOMPARE(m_sign.exitStatus(), QProcess::NormalExit);
        QCOMPARE(m_sign.exitCode(), 0);
        QVERIFY(!QFileInfo(linkPath()).isSymLink());
    }

    // Each row must make the program exit with code 2 and print a usage text on stderr.
    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("nothing") << QStringList();
        QTest::newRow("bad class") << QStringList{"--link", "x", "--class", "D"};
        QTest::newRow("bad address") << QStringList{"--link", "x", "--address", "129"};
        QTest::newRow("unknown option") << QStringList{"--link", "x", "--speed", "1"};
        QTest::newRow("usb without out") << QStringList{"--read-usb", "x"};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        QProcess p;
        p.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"), args);
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 2);
        QVERIFY(p.readAllStandardError().contains("usage:"));
    }

    // The file starts with a fixed text prefix, followed by the screen-settings, program-index and
    // data frames written as upper-case hex text, and ends with a raw, non-hex load tail. The only
    // bit set in the 512 data bytes is in the first byte, and it must appear as the one red pixel
    // at 0, 0.
    void readsAUsbFile()
    {
        // A 64 × 16 single-colour program of one screen with one lit LED.
        DisplayRecord d;
        d.ScreenWidth = 64;
        d.ScreenHeight = 16;
        d.ProgramCount = 1;
        d.Programs[1].Zones[1].Width = 64;
        d.Programs[1].Zones[1].Height = 16;
        d.Programs[1].Zones[1].ContentHeight = 16;
        QByteArray data(512, '\0');
        data[0] = char(0x80);
        QByteArray load = QByteArray(265, '\xFC') + QByteArray(265, '\x97');
        load[8] = 1;
        load[9] = 3;
        // The file carries the settings, so the card takes the display's size.
        const QByteArray screenSet = screenSetFrame(screenParameterBlock(d, d, ParameterBlockVariant::Usb));
        const QByteArray file = "01013031" + screenSet.toHex().toUpper() +
                                programIndexFrame(d, 0, {}).toHex().toUpper() +
                                programDataFrame({}, 1, 2, data).toHex().toUpper() + load;
        const QString path = m_dir.filePath(QStringLiteral("qelto.zv"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(file);
        f.close();

        QProcess p;
        p.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"), {"--read-usb", path, "--out", outDir()});
        QVERIFY(p.waitForFinished(5000));
        QCOMPARE(p.exitCode(), 0);
        QImage image(outDir() + QStringLiteral("/program-1.png"));
        QCOMPARE(image.size(), QSize(64, 16));
        QCOMPARE(image.pixel(0, 0), qRgb(255, 0, 0));
        QCOMPARE(image.pixel(1, 0), qRgb(0, 0, 0));
    }

    // No program is started in this slot. The transact must throw an Error whose subject names the
    // link path, and it must leave the transport closed afterwards.
    void aStoppedCardDoesNotAnswer()
    {
        useCardClass(u"B类卡");
        bool failed = false;
        try {
            m_link.transact(probeFrame(), 100);
        } catch (const Error &e) {
            failed = true;
            QCOMPARE(e.text(), QStringLiteral("串口数据发送失败。"));
            QVERIFY(e.subject().contains(linkPath()));
        }
        QVERIFY(failed);
        QVERIFY(!m_transport.isOpen());
    }
};

// Gives the test a core application with an event loop, which the QProcess waits and the link's
// reply wait run on.
QTEST_GUILESS_MAIN(TestSignEndToEnd)
#include "tst_sign_e2e.moc"
