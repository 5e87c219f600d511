/*
 * Checks the fleet-file reader and its port key with Qt's data-driven tests: each *_data slot
 * fills a table, and the slot of the same name fetches each row and checks it. FleetFile::parse
 * takes raw bytes and a file name. It either returns the signs in file order or throws an Error
 * whose text starts with that name and, for a bad line, the line's number. portKey is checked only
 * for whether two spellings of a port come out equal, never for its text.
 */
#include "link/fleetfile.h"
#include "model/error.h"

#include <QTest>

using namespace lumetra;

// addColumn and QFETCH need the list type known to Qt's meta-type system, and QCOMPARE on the
// lists needs FleetSign values to compare equal.
Q_DECLARE_METATYPE(QList<FleetSign>)

// Fleet files: one sign a line, PORT [ADDRESS] [NAME].
class TestFleetFile : public QObject
{
    Q_OBJECT

private slots:
    void parse_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<FleetSign>>("signs");
        QTest::newRow("every form, comments and blank lines")
            << QByteArray("# the chain's signs\n"
                          "tcp://10.0.0.5:4001 3 shop-3   # behind the counter\n"
                          "\n"
                          "  /dev/ttyUSB0\tentrance\r\n"
                          "COM2 7\n"
                          "tcp://[fe80::1]:10001\n")
            << QList<FleetSign>{{"tcp://10.0.0.5:4001", 3, "shop-3", 2},
                                {"/dev/ttyUSB0", 1, "entrance", 4},
                                {"COM2", 7, "sign-3", 5},
                                {"tcp://[fe80::1]:10001", 1, "sign-4", 6}};
        // Names are read as UTF-8: these six bytes give the two-character name expected.
        QTest::newRow("a Chinese name") << QByteArray("COM1 1 \xe5\x8c\x97\xe9\x97\xa8\n")
                                        << QList<FleetSign>{{"COM1", 1, QStringLiteral("北门"), 1}};
    }
    void parse()
    {
        QFETCH(QByteArray, text);
        QFETCH(QList<FleetSign>, signs);
        QCOMPARE(FleetFile::parse(text, "fleet.txt"), signs);
    }

    void badLines_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("address 0") << QByteArray("COM1\nCOM2 0 x\n") << "fleet.txt:2: the address 0 is not 1 … 128";
        QTest::newRow("address 129") << QByteArray("COM2 129\n") << "fleet.txt:1: the address 129 is not 1 … 128";
        QTest::newRow("four words") << QByteArray("COM2 1 north door\n")
                                    << "fleet.txt:1: expected PORT [ADDRESS] [NAME], got \"COM2 1 north door\"";
        // With three words the second must be the address, so a name in its place is a format
        // error and is not taken as a default address.
        QTest::newRow("name before address")
            << QByteArray("COM2 north 1\n") << "fleet.txt:1: expected PORT [ADDRESS] [NAME], got \"COM2 north 1\"";
        QTest::newRow("bad network name") << QByteArray("# x\ntcp://10.0.0.5\n")
                                          << "fleet.txt:2: tcp://10.0.0.5 is no address of the form tcp://HOST:PORT";
        // A file with no sign at all is an error of the whole file, so the message carries no line
        // number.
        QTest::newRow("only comments") << QByteArray("# nothing yet\n\n") << "fleet.txt: no sign listed";
    }
    void badLines()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        try {
            FleetFile::parse(text, "fleet.txt");
            // Reaching this line means parse returned instead of throwing.
            QFAIL("no error");
        } catch (const Error &e) {
            QCOMPARE(e.text(), message);
        }
    }

    // Signs on one line take turns: the same port however it is written.
    void portKey_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("COM1 is /dev/ttyS0") << "COM1"
                                            << "/dev/ttyS0" << true;
        QTest::newRow("scheme case") << "TCP://10.0.0.5:4001"
                                     << "tcp://10.0.0.5:4001" << true;
        QTest::newRow("other port") << "tcp://10.0.0.5:4001"
                                    << "tcp://10.0.0.5:4002" << false;
    }
    void portKey()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        // Only the equality of the two keys is compared.
        QCOMPARE(FleetFile::portKey(a) == FleetFile::portKey(b), same);
    }
};

QTEST_GUILESS_MAIN(TestFleetFile)
#include "tst_fleetfile.moc"
