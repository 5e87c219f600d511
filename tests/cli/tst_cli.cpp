/*
 * Runs the command-line tool as a separate process against a temporary home folder and checks its
 * exit codes, standard output and standard error. Every test starts with a new empty home, and the
 * first command on a home seeds it with the bundled default project, so tests that need that
 * project run a plain info first. Output is checked in both the line format and the JSON format,
 * and resave is checked by reading the saved INI back in its GBK encoding. A table of bad
 * arguments pins exit code 2 for usage errors and 1 for a project that cannot be read, with
 * nothing on standard output.
 */
#include "model/gbk.h"
#include "model/inidocument.h"

#include "support/clirun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

namespace {

using Run = lumetra::test::CliRun;

Run cli(const QStringList &args)
{
    // Each call starts a new process, so no state carries over between calls apart from what the
    // home folder holds.
    return lumetra::test::runCli(args);
}

} // namespace

class TestCli : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void infoOnBundledProject();
    void infoJson();
    void resaveAs();
    void otherProjectTakesHomeSettings();
    void failuresAndUsage_data();
    void failuresAndUsage();

private:
    std::unique_ptr<QTemporaryDir> m_home;
    QString project() const { return m_home->filePath("Project/Project.zvp"); }
    QStringList withHome(QStringList args) const { return QStringList{"--home", m_home->path()} + args; }
};

void TestCli::init()
{
    // Qt Test calls init before every test function, so each one gets its own empty home, which is
    // removed when the pointer is replaced or the object is destroyed.
    m_home = std::make_unique<QTemporaryDir>();
}

void TestCli::infoOnBundledProject()
{
    // A fresh home is seeded with the bundled default project.
    const Run r = cli(withHome({"info", project()}));
    QCOMPARE(r.code, 0);
    QVERIFY(QFile::exists(m_home->filePath("Project/ExtFile/SP1.BMP")));
    QVERIFY(QFile::exists(m_home->filePath("Project/ExtFile/title.txt")));
    const QStringList lines = r.out.split('\n', Qt::SkipEmptyParts);
    QVERIFY(lines.first().startsWith("display name=显示屏-1 size=128x32 color=1(双色)"));
    QVERIFY(lines.filter(QRegularExpression("^program ")).size() >= 3);
    QVERIFY(r.out.contains(" kind=text "));
    QVERIFY(r.out.contains(" kind=clock "));
    QVERIFY(r.out.contains(" kind=picture "));
    // The zone's file is reported as an absolute path inside the seeded home, so the check is
    // built from the temporary path.
    QVERIFY(r.out.contains("zone 1 1 kind=text rect=0,0,128x16 file=" + m_home->filePath("Project/Project0-0-1.txt")));
}

void TestCli::infoJson()
{
    const Run r = cli(withHome({"info", project(), "--json"}));
    QCOMPARE(r.code, 0);
    const QJsonObject d = QJsonDocument::fromJson(r.out.toUtf8()).object();
    QCOMPARE(d["ScreenWidth"].toInt(), 128);
    QCOMPARE(d["CardModel"].toString(), QStringLiteral("A类卡"));
    const QJsonArray programs = d["Programs"].toArray();
    // The counts in the JSON must match the lengths of the arrays they describe, for programs and
    // for the zones of the first program.
    QCOMPARE(programs.size(), d["ProgramCount"].toInt());
    const QJsonObject first = programs.at(0).toObject();
    QCOMPARE(first["ProgramName"].toString(), QStringLiteral("节目1"));
    const QJsonArray zones = first["Zones"].toArray();
    QCOMPARE(zones.size(), first["ZoneCount"].toInt());
    QVERIFY(zones.at(0).toObject()["Text"].toString().startsWith(QStringLiteral("欢迎光临")));
    QCOMPARE(first["StopTimes"].toArray().at(4).toString(), QStringLiteral("23:59:59"));
}

void TestCli::resaveAs()
{
    QVERIFY(cli(withHome({"info", project()})).code == 0); // seed the home
    // The target folder is made first, so the test does not depend on resave creating folders.
    QDir().mkpath(m_home->filePath("copy"));
    const QString target = m_home->filePath("copy/Shop.zvp");
    const Run r = cli(withHome({"resave", project(), "--as", target}));
    QCOMPARE(r.code, 0);
    QCOMPARE(r.out.trimmed(), "saved " + target);
    // Resaving under another name renames the zone files after the new project's base name, here
    // Shop0-0-1.txt beside Shop.zvp.
    QVERIFY(QFile::exists(m_home->filePath("copy/Shop0-0-1.txt")));
    const IniDocument doc = IniDocument::load(target);
    // The INI keys and values are stored as GBK bytes, so the expected section, key and path are
    // converted before they are compared.
    QCOMPARE(doc.value(toGbk(u"节目1"), toGbk(u"上分区文件"), {}), toGbk(m_home->filePath("copy/Shop0-0-1.txt")));

    // The copy shows the same programs as the original.
    const Run a = cli(withHome({"info", project()}));
    const Run b = cli(withHome({"info", target}));
    QCOMPARE(b.code, 0);
    // Programs are counted by their line starts; the leading newline keeps the first line, the
    // display line, out of the count.
    QCOMPARE(b.out.count("\nprogram "), a.out.count("\nprogram "));
}

void TestCli::otherProjectTakesHomeSettings()
{
    QVERIFY(cli(withHome({"info", project()})).code == 0);
    const QString other = m_home->filePath("Other.zvp");
    IniDocument doc;
    // The width of 999 in this project is not reported below: the display size, colour, card and
    // address come from the home's settings, while the program count of 0 comes from the file
    // itself.
    doc.setValue(toGbk(u"显示屏参数"), toGbk(u"显示屏宽度"), "999");
    doc.setValue(toGbk(u"显示屏参数"), toGbk(u"当前节目数"), "0");
    doc.save(other);
    const Run r = cli(withHome({"info", other}));
    QCOMPARE(r.code, 0);
    QVERIFY2(r.out.startsWith("display name=显示屏-1 size=128x32 color=1(双色) gray=0 card=A类卡 address=1"),
             qPrintable(r.out));
    QVERIFY(r.out.contains("threshold=127"));
    QVERIFY(r.out.contains("programs=0"));
}

void TestCli::failuresAndUsage_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("no command") << QStringList{} << 2 << "usage:";
    QTest::newRow("unknown command") << QStringList{"frobnicate"} << 2 << "unknown command";
    QTest::newRow("info without project") << QStringList{"info"} << 2 << "PROJECT";
    QTest::newRow("unknown option") << QStringList{"info", "x.zvp", "--fast"} << 2 << "--fast";
    QTest::newRow("--as without value") << QStringList{"resave", "x.zvp", "--as"} << 2 << "--as";
    // A missing project is a run-time failure with exit code 1, not a usage error, and its message
    // names the path.
    QTest::newRow("missing project") << QStringList{"info", "/nonexistent/p.zvp"} << 1 << "/nonexistent/p.zvp";
}

void TestCli::failuresAndUsage()
{
    QFETCH(QStringList, args);
    QFETCH(int, code);
    QFETCH(QString, message);
    const Run r = cli(withHome(args));
    QCOMPARE(r.code, code);
    QVERIFY2(r.err.contains(message), qPrintable(r.err));
    // Every failure keeps standard output empty, so scripts that read the output never see partial
    // results.
    QVERIFY(r.out.isEmpty());
}

QTEST_GUILESS_MAIN(TestCli)
#include "tst_cli.moc"
