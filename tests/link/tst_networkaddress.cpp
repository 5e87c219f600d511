#include "link/networkaddress.h"

#include <QTest>

using namespace lumetra;

// Port names of serial device servers.
class TestNetworkAddress : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("network"); // meant as an address at all
        QTest::addColumn<QString>("host"); // empty: not a usable address
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("canonical");
        // Rows with an empty host expect parse to fail; their port and canonical columns are then
        // unused.
        QTest::newRow("IPv4") << "tcp://192.168.1.200:4001" << true << "192.168.1.200" << 4001
                              << "tcp://192.168.1.200:4001";
        // Surrounding spaces and an upper-case scheme are accepted, and both disappear from the
        // canonical form.
        QTest::newRow("host name, scheme in capitals")
            << " TCP://sign-07.shop.example:10001 " << true << "sign-07.shop.example" << 10001
            << "tcp://sign-07.shop.example:10001";
        // The stored host drops the brackets, and portName adds them back.
        QTest::newRow("IPv6 in brackets")
            << "tcp://[fe80::1]:4001" << true << "fe80::1" << 4001 << "tcp://[fe80::1]:4001";
        QTest::newRow("IPv6 loopback") << "tcp://[::1]:1" << true << "::1" << 1 << "tcp://[::1]:1";
        QTest::newRow("highest port") << "tcp://h:65535" << true << "h" << 65535 << "tcp://h:65535";
        // Without brackets the colons of the host cannot be told apart from the port separator, so
        // the name is refused.
        QTest::newRow("IPv6 without brackets") << "tcp://fe80::1:4001" << true << "" << 0 << "";
        QTest::newRow("no port") << "tcp://192.168.1.200" << true << "" << 0 << "";
        QTest::newRow("empty port") << "tcp://192.168.1.200:" << true << "" << 0 << "";
        // Ports must lie in 1 … 65535: 0 and 65536 both fail, as does a port with non-digits.
        QTest::newRow("port 0") << "tcp://h:0" << true << "" << 0 << "";
        QTest::newRow("port too high") << "tcp://h:65536" << true << "" << 0 << "";
        QTest::newRow("port not a number") << "tcp://h:40a" << true << "" << 0 << "";
        QTest::newRow("no host") << "tcp://:4001" << true << "" << 0 << "";
        // Anything beyond host and port, such as a path or a user part, makes the name unusable,
        // yet it still counts as a network name.
        QTest::newRow("a path after it") << "tcp://h:4001/x" << true << "" << 0 << "";
        QTest::newRow("a user before it") << "tcp://me@h:4001" << true << "" << 0 << "";
        QTest::newRow("bad IPv6") << "tcp://[fe80::zz]:4001" << true << "" << 0 << "";
        QTest::newRow("serial device") << "/dev/ttyUSB0" << false << "" << 0 << "";
        QTest::newRow("COM name") << "COM3" << false << "" << 0 << "";
        // Only the tcp scheme marks a network name.
        QTest::newRow("another scheme") << "udp://h:4001" << false << "" << 0 << "";
    }
    void parse()
    {
        QFETCH(QString, name);
        QFETCH(bool, network);
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, canonical);
        QCOMPARE(NetworkAddress::isNetworkName(name), network);
        const std::optional<NetworkAddress> address = NetworkAddress::parse(name);
        QCOMPARE(address.has_value(), !host.isEmpty());
        if (!address)
            return;
        QCOMPARE(address->Host, host);
        // The port is cast so both sides of the comparison are int.
        QCOMPARE(int(address->Port), port);
        QCOMPARE(address->portName(), canonical);
        // Round trip: the canonical text must parse back to an equal address.
        QCOMPARE(NetworkAddress::parse(address->portName()), address);
    }

    // The stored host and port: an IPv6 host may come with or without brackets.
    void fromParts_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<int>("port");
        QTest::addColumn<QString>("name"); // empty: unusable
        QTest::newRow("IPv4") << "10.0.0.5" << 4001 << "tcp://10.0.0.5:4001";
        // A bare IPv6 host gains brackets in the port name, and an already bracketed one is not
        // bracketed twice.
        QTest::newRow("IPv6 bare") << "2001:db8::7" << 23 << "tcp://[2001:db8::7]:23";
        QTest::newRow("IPv6 bracketed") << "[2001:db8::7]" << 23 << "tcp://[2001:db8::7]:23";
        // An empty host, port 0 or a host with a space gives no address, which the comparison
        // below sees as an empty string.
        QTest::newRow("empty host") << "" << 4001 << "";
        QTest::newRow("port 0") << "10.0.0.5" << 0 << "";
        QTest::newRow("space in host") << "a b" << 4001 << "";
    }
    void fromParts()
    {
        QFETCH(QString, host);
        QFETCH(int, port);
        QFETCH(QString, name);
        const std::optional<NetworkAddress> address = NetworkAddress::fromParts(host, port);
        QCOMPARE(address ? address->portName() : QString(), name);
    }
};

QTEST_GUILESS_MAIN(TestNetworkAddress)
#include "tst_networkaddress.moc"
