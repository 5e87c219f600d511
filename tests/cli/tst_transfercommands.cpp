/*
 * Checks the commands that turn the bundled project into data for the sign: export-usb writes a
 * transfer file to a folder, planes renders one program to an image, and check lists what will not
 * reach the sign. All tests in the class share one temporary home, seeded with the bundled project
 * on first use; the test that edits the project's text file uses a home of its own so the others
 * keep the original. Usage errors must end with exit code 2 and the usage text, and run-time
 * failures with exit code 1 and no output file.
 */
#include "support/clirun.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Run = lumetra::test::CliRun;

Run cli(const QStringList &args)
{
    return lumetra::test::runCli(args);
}

} // namespace

// export-usb and planes on the bundled project (send is end to end).
class TestTransferCommands : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString project() const { return m_home.filePath("Project/Project.zvp"); }
    QStringList withHome(const QStringList &args) const { return QStringList{"--home", m_home.path()} + args; }

private slots:
    void exportWithBorderAndClock()
    {
        QTemporaryDir disk;
        const Run r =
            cli(withHome({"export-usb", project(), "--to", disk.path(), "--border", "--clock", "2009-05-07 16:00:00"}));
        QCOMPARE(r.code, 0);
        const QString path = disk.filePath("qelto/qelto.zv");
        QCOMPARE(r.out.trimmed(), path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // Address 1, three programs, border and clock, no settings.
        QVERIFY(bytes.startsWith("01033630"));
        // The clock given above is expected as fourteen characters at a fixed offset after the
        // eight-character header checked just before.
        QCOMPARE(bytes.mid(8 + 2 * 244, 14), QByteArray("09050704100000"));
    }

    void exportThatCannotBeWritten()
    {
        QTemporaryDir dir;
        // An ordinary file stands where the export folder should go, so the qelto folder cannot be
        // made under it.
        const QString plain = dir.filePath("plain");
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        const Run r = cli(withHome({"export-usb", project(), "--to", plain}));
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.contains(QStringLiteral("数据没有导入成功。")));
        QVERIFY(!QFileInfo::exists(plain + "/qelto/qelto.zv"));
    }

    void planesPicture()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("p1.png");
        const Run r = cli(withHome({"planes", project(), "--program", "1", "--out", out}));
        QCOMPARE(r.code, 0);
        const QImage image(out);
        QCOMPARE(image.size(), QSize(128, 32));
        // The welcome text of the top zone is lit, in red.
        bool red = false;
        // Only the top sixteen rows are searched, the part of the 128 by 32 picture that the top
        // zone covers.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 128; ++x)
                red = red || image.pixel(x, y) == qRgb(255, 0, 0);
        QVERIFY(red);
    }

    // What will not reach the sign is said before anything is sent; --strict
    // stops there.
    void checkBeforeSending()
    {
        QTemporaryDir home;
        const QStringList at{"--home", home.path()};
        const QString project = home.filePath("Project/Project.zvp");
        // The untouched project has nothing to report: exit code 0 and empty output.
        Run r = cli(at + QStringList{"check", project});
        QCOMPARE(r.code, 0);
        QCOMPARE(r.out, QString());

        // Two pages in the top zone, while the clock below sends one screen.
        QFile text(home.filePath("Project/Project0-0-1.txt"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        // Twenty-four characters in the top zone's text file are enough to fill two pages.
        text.write(QByteArray(24, 'A'));
        text.close();
        const QString finding = QStringLiteral("节目1 分区1：有2页，但节目只发送1屏");
        r = cli(at + QStringList{"check", project});
        QCOMPARE(r.code, 1);
        // Exactly one finding is printed, as one line.
        QCOMPARE(r.out.count('\n'), 1);
        QVERIFY2(r.out.startsWith(finding), qPrintable(r.out));

        QTemporaryDir disk;
        r = cli(at + QStringList{"export-usb", project, "--to", disk.path(), "--strict"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.startsWith(finding));
        QVERIFY(!QFileInfo::exists(disk.filePath("qelto/qelto.zv")));
        // The port path does not exist, and the absence of any serial-port message below shows
        // that --strict stopped before the port was opened.
        r = cli(at + QStringList{"send", project, "--port", home.filePath("no-such-port"), "--strict"});
        QCOMPARE(r.code, 1);
        QVERIFY(r.err.startsWith(finding));
        QVERIFY(!r.err.contains(QStringLiteral("串口")));

        // Without --strict the same finding is printed on standard error but the export still
        // happens and succeeds.
        r = cli(at + QStringList{"export-usb", project, "--to", disk.path()});
        QCOMPARE(r.code, 0);
        QVERIFY(r.err.startsWith(finding));
        QVERIFY(QFileInfo::exists(disk.filePath("qelto/qelto.zv")));
    }

    void badUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        // Arguments are checked before the project is read, so the placeholder project path P
        // never has to exist.
        QTest::newRow("planes without program") << QStringList{"planes", "P", "--out", "x.png"};
        QTest::newRow("planes program 0") << QStringList{"planes", "P", "--program", "0", "--out", "x.png"};
        QTest::newRow("planes without out") << QStringList{"planes", "P", "--program", "1"};
        QTest::newRow("export without to") << QStringList{"export-usb", "P"};
        QTest::newRow("export bad clock") << QStringList{"export-usb", "P", "--to", "d", "--clock", "2009-13-07"};
        QTest::newRow("send unknown option") << QStringList{"send", "P", "--speed", "9"};
    }
    void badUsage()
    {
        QFETCH(QStringList, args);
        const Run r = cli(withHome(args));
        QCOMPARE(r.code, 2);
        QVERIFY(r.err.contains("usage:"));
    }

    void programThatDoesNotExist()
    {
        QTemporaryDir dir;
        // The bundled project has fewer programs than nine, so this is a run-time failure and no
        // picture is written.
        const Run r = cli(withHome({"planes", project(), "--program", "9", "--out", dir.filePath("x.png")}));
        QCOMPARE(r.code, 1);
        QVERIFY(!QFileInfo::exists(dir.filePath("x.png")));
    }
};

QTEST_GUILESS_MAIN(TestTransferCommands)
#include "tst_transfercommands.moc"
