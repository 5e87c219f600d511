/*
 * Checks PortSettings, which picks the port a sign is reached by, keeps the display record and the
 * working state in step, and writes the choice into the project's INI file. It also checks
 * SerialTransport's mapping of COM names to device paths. The project file is stored in GBK, so
 * section and key names are converted before lookup, and a value absent from the file reads as
 * "<missing>". Each test works on one file in a temporary folder that init deletes beforehand, so
 * nothing one row writes can satisfy the next. Status panels 3, 4 and 5 carry the link type, the
 * port or host, and the baud rate or network port.
 */
#include "link/linkmessages.h"
#include "link/portsettings.h"
#include "link/serialtransport.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

namespace {

QByteArray stored(const QString &file, const char16_t *section, const char16_t *key)
{
    // Loads the whole file again on each call, so it sees exactly what was last saved.
    return IniDocument::load(file).value(toGbk(section), toGbk(key)).value_or(QByteArray("<missing>"));
}

} // namespace

class TestPortSettings : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_file;

private slots:
    void init()
    {
        // QtTest calls this before every test function and before each of its data rows.
        m_file = m_dir.filePath(QStringLiteral("Project.zvp"));
        QFile::remove(m_file);
    }

    void appliedBaudRate_data()
    {
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("applied");
        // Each supported rate is kept as it stands.
        for (int rate : {4800, 19200, 38400, 57600, 115200})
            QTest::addRow("%d", rate) << rate << rate;
        QTest::newRow("9600") << 9600 << 9600;
        // Any other value, including 2400, 0 and negative rates, falls back to 9600.
        QTest::newRow("2400") << 2400 << 9600;
        QTest::newRow("0") << 0 << 9600;
        QTest::newRow("negative") << -4800 << 9600;
    }
    void appliedBaudRate()
    {
        QFETCH(int, stored);
        QFETCH(int, applied);
        QCOMPARE(PortSettings::appliedBaudRate(stored), applied);
    }

    void applayComNormalisesAndStores()
    {
        QFile f(m_file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file already holds a width and an older port and rate, so the test can see that only
        // the port keys change and other sections survive.
        f.write(toGbk(u"[显示屏参数]\r\n显示屏宽度=128\r\n[显示屏串口]\r\n串口=COM1\r\n波特率=4800\r\n"));
        f.close();

        WorkspaceState state;
        DisplayRecord &d = state.display();
        d.SerialPort = "COM3";
        d.BaudRate = 2400;
        d.LinkType = 2;
        // The 2400 in the record is not a supported rate, so 9600 replaces it in the record, the
        // live port settings, the file and panel 5 alike.
        const QString shown = PortSettings::ApplayCom(state, m_file);

        QCOMPARE(shown, QStringLiteral("COM3"));
        QCOMPARE(d.BaudRate, 9600);
        QCOMPARE(state.ComPort.PortName, QByteArray("COM3"));
        QCOMPARE(state.ComPort.BaudRate, 9600);
        QCOMPARE(stored(m_file, u"显示屏串口", u"波特率"), QByteArray("9600"));
        QCOMPARE(stored(m_file, u"显示屏串口", u"串口"), QByteArray("COM3"));
        // Link type 2 still goes out over the serial port, and it is saved as its number.
        QCOMPARE(stored(m_file, u"通讯方式", u"通讯类型"), QByteArray("2"));
        QCOMPARE(stored(m_file, u"显示屏参数", u"显示屏宽度"), QByteArray("128"));
        QCOMPARE(state.StatusPanels[4], QStringLiteral("COM3"));
        QCOMPARE(state.StatusPanels[5], QStringLiteral("9600"));
    }

    void combo1Change_data()
    {
        QTest::addColumn<int>("uiReady");
        QTest::addColumn<QStringList>("ports");
        QTest::addColumn<QString>("port");    // SerialPort afterwards
        QTest::addColumn<QByteArray>("file"); // "串口" in the file afterwards
        const QStringList ports{QStringLiteral("/dev/ttyS0"), QStringLiteral("/dev/ttyUSB0")};
        // Before start-up (UiReady 0) the chosen port is ignored, yet the record's current port is
        // still written to the file.
        QTest::newRow("before start-up") << 0 << ports << QStringLiteral("COM1") << QByteArray("COM1");
        QTest::newRow("ready") << 200 << ports << QStringLiteral("/dev/ttyUSB0") << QByteArray("/dev/ttyUSB0");
        // With no port listed nothing is written at all; the file does not exist, so the key reads
        // as "<missing>".
        QTest::newRow("no ports") << 200 << QStringList() << QStringLiteral("COM1") << QByteArray("<missing>");
    }
    void combo1Change()
    {
        QFETCH(int, uiReady);
        QFETCH(QStringList, ports);
        QFETCH(QString, port);
        QFETCH(QByteArray, file);
        WorkspaceState state;
        state.UiReady = uiReady;
        state.display().SerialPort = "COM1";
        state.display().BaudRate = 19200;
        PortSettings::Combo1Change(state, ports, QStringLiteral("/dev/ttyUSB0"), m_file);
        QCOMPARE(fromGbk(state.display().SerialPort), port);
        QCOMPARE(stored(m_file, u"显示屏串口", u"串口"), file);
    }

    // "TCP通讯" with an address: the commands go to the device server, the
    // panels show host and port, the file keeps the address in a section of
    // its own, and the serial port stays the display's.
    void applayComOverTheNetwork_data()
    {
        QTest::addColumn<int>("linkType");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<QString>("used");
        QTest::addColumn<QString>("panel4");
        QTest::addColumn<QString>("panel5");
        QTest::addColumn<QByteArray>("fileHost"); // "<missing>" when the section is not written
        QTest::newRow("TCP") << 1 << QByteArray("10.0.0.5") << "tcp://10.0.0.5:10001"
                             << "10.0.0.5"
                             << "10001" << QByteArray("10.0.0.5");
        // Only the port name used brackets the IPv6 host; the panel and the file hold it bare.
        QTest::newRow("TCP, IPv6") << 1 << QByteArray("fe80::1") << "tcp://[fe80::1]:10001"
                                   << "fe80::1"
                                   << "10001" << QByteArray("fe80::1");
        // A serial link leaves the address unused, but the address is still saved in its section.
        QTest::newRow("serial, an address kept") << 0 << QByteArray("10.0.0.5") << "COM3"
                                                 << "COM3"
                                                 << "19200" << QByteArray("10.0.0.5");
        // TCP without a host falls back to the serial port and writes no network section.
        QTest::newRow("TCP without an address") << 1 << QByteArray() << "COM3"
                                                << "COM3"
                                                << "19200" << QByteArray("<missing>");
    }
    void applayComOverTheNetwork()
    {
        QFETCH(int, linkType);
        QFETCH(QByteArray, host);
        QFETCH(QString, used);
        QFETCH(QString, panel4);
        QFETCH(QString, panel5);
        QFETCH(QByteArray, fileHost);
        WorkspaceState state;
        DisplayRecord &d = state.display();
        d.SerialPort = "COM3";
        d.BaudRate = 19200;
        d.LinkType = linkType;
        d.NetworkHost = host;
        d.NetworkPort = 10001;
        QCOMPARE(PortSettings::ApplayCom(state, m_file), used);
        // The returned name and the live port name agree, the latter as Latin-1 bytes.
        QCOMPARE(state.ComPort.PortName, used.toLatin1());
        // The display's own serial port is not replaced by the network name.
        QCOMPARE(d.SerialPort, QByteArray("COM3"));
        QCOMPARE(state.StatusPanels[4], panel4);
        QCOMPARE(state.StatusPanels[5], panel5);
        QCOMPARE(stored(m_file, u"显示屏串口", u"串口"), QByteArray("COM3"));
        QCOMPARE(stored(m_file, u"通讯方式", u"通讯类型"), QByteArray::number(linkType));
        QCOMPARE(stored(m_file, u"网络通讯", u"地址"), fileHost);
        if (fileHost != "<missing>")
            QCOMPARE(stored(m_file, u"网络通讯", u"端口"), QByteArray("10001"));
    }

    // A port chosen by name sets the link it names.
    void choosePort_data()
    {
        QTest::addColumn<int>("linkTypeBefore");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("linkType");
        QTest::addColumn<QByteArray>("serialPort");
        QTest::addColumn<QByteArray>("host");
        QTest::addColumn<int>("port");
        // A tcp name switches the link to TCP in both the display and the working settings. It
        // takes host and port from the name, storing the IPv6 host without brackets, and leaves
        // the serial port as it was.
        QTest::newRow("tcp name") << 0 << " tcp://[::1]:4002 " << 1 << QByteArray("COM1") << QByteArray("::1") << 4002;
        QTest::newRow("serial after TCP")
            << 1 << "/dev/ttyUSB0" << 0 << QByteArray("/dev/ttyUSB0") << QByteArray("10.0.0.5") << 4001;
        // A serial name leaves a non-TCP link type, here 2, unchanged.
        QTest::newRow("serial keeps GSM") << 2 << "COM4" << 2 << QByteArray("COM4") << QByteArray("10.0.0.5") << 4001;
        // A tcp name that does not parse leaves every record alone, though the live port name
        // below still takes it.
        QTest::newRow("bad tcp name changes nothing")
            << 0 << "tcp://nowhere" << 0 << QByteArray("COM1") << QByteArray("10.0.0.5") << 4001;
    }
    void choosePort()
    {
        QFETCH(int, linkTypeBefore);
        QFETCH(QString, name);
        QFETCH(int, linkType);
        QFETCH(QByteArray, serialPort);
        QFETCH(QByteArray, host);
        QFETCH(int, port);
        WorkspaceState state;
        DisplayRecord &d = state.display();
        d.SerialPort = "COM1";
        d.LinkType = state.WorkingSettings.LinkType = linkTypeBefore;
        d.NetworkHost = "10.0.0.5";
        d.NetworkPort = 4001;
        PortSettings::choosePort(state, name);
        QCOMPARE(d.LinkType, linkType);
        QCOMPARE(state.WorkingSettings.LinkType, linkType);
        QCOMPARE(d.SerialPort, serialPort);
        QCOMPARE(d.NetworkHost, host);
        QCOMPARE(d.NetworkPort, port);
        // In every row the live port name is the trimmed name.
        QCOMPARE(state.ComPort.PortName, name.trimmed().toLatin1());
        QCOMPARE(state.StatusPanels[3], linkTypeName(linkType));
    }

    void searchProbesTheStoredAddressFirst()
    {
        DisplayRecord d;
        const QStringList listed{QStringLiteral("/dev/ttyS0"), QStringLiteral("tcp://10.0.0.5:4001")};
        // With no stored address the listed order is kept.
        QCOMPARE(PortSettings::searchPorts(listed, d), listed);
        d.NetworkHost = "10.0.0.5";
        d.NetworkPort = 4001;
        QCOMPARE(PortSettings::searchPorts(listed, d),
                 (QStringList{QStringLiteral("tcp://10.0.0.5:4001"), QStringLiteral("/dev/ttyS0")}));
    }

    void virtualSignIsListedWhileItRuns()
    {
        const QString home = m_dir.filePath(QStringLiteral("home"));
        QVERIFY(QDir().mkpath(home));
        // The link's path depends on the home folder given, so the test can create it.
        const QString link = PortSettings::virtualSignLink(home);
        QVERIFY(!PortSettings::availablePorts(home).contains(link));
        const QString device = m_dir.filePath(QStringLiteral("device"));
        QVERIFY(QFile::link(device, link));
        // A link whose target does not exist is not listed.
        QVERIFY(!PortSettings::availablePorts(home).contains(link)); // dangling: no card
        QFile f(device);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        // Once the target exists, the link is offered as a port.
        QVERIFY(PortSettings::availablePorts(home).contains(link));
    }

    void noPortsNoSend()
    {
        // A non-empty list passes without throwing.
        PortSettings::requirePorts({QStringLiteral("/dev/ttyS0")});
        try {
            PortSettings::requirePorts({});
            QFAIL("no error for an empty port list");
        } catch (const Error &e) {
            QCOMPARE(e.text(), noSerialPortMessage());
        }
    }

    void devicePath_data()
    {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QString>("path");
        QTest::newRow("COM1") << QByteArray("COM1") << QStringLiteral("/dev/ttyS0");
        // COMn maps to /dev/ttyS(n − 1), so COM12 becomes /dev/ttyS11; the prefix matches in any
        // letter case.
        QTest::newRow("COM12") << QByteArray("COM12") << QStringLiteral("/dev/ttyS11");
        QTest::newRow("lower case") << QByteArray("com2") << QStringLiteral("/dev/ttyS1");
        // A COM name without a number from 1 up is passed on unchanged, as are device paths and
        // bare names.
        QTest::newRow("COM0 as given") << QByteArray("COM0") << QStringLiteral("COM0");
        QTest::newRow("COMX as given") << QByteArray("COMX") << QStringLiteral("COMX");
        QTest::newRow("device path") << QByteArray("/dev/pts/4") << QStringLiteral("/dev/pts/4");
        QTest::newRow("bare name") << QByteArray("ttyUSB0") << QStringLiteral("ttyUSB0");
    }
    void devicePath()
    {
        QFETCH(QByteArray, name);
        QFETCH(QString, path);
        QCOMPARE(SerialTransport::devicePath(name), path);
    }
};

QTEST_GUILESS_MAIN(TestPortSettings)
#include "tst_portsettings.moc"
