/*
 * Runs LaunchOptions::parse over a table of argument lists and checks each resulting option set. A
 * row expects either seven fields joined by '|' (home, port, file, splash, help, version, lang) or
 * an "error: " text. A field is empty when unset, and a flag's field holds its own name when set.
 * Error rows pass when the parser's error starts with the text after the prefix.
 */
#include "ui/app/launchoptions.h"

#include <QTest>

using namespace lumetra;

class TestLaunchOptions : public QObject
{
    Q_OBJECT
private slots:
    void parse_data();
    void parse();
};

void TestLaunchOptions::parse_data()
{
    QTest::addColumn<QStringList>("args");
    // home|port|file|splash|help|version|lang, or the start of the error
    QTest::addColumn<QString>("result");
    // With no arguments, splash is the only thing on.
    QTest::newRow("none") << QStringList{} << "|||splash|||";
    // Options and the file may come in any order, and --no-splash clears the splash flag.
    QTest::newRow("all") << QStringList{"--no-splash", "--home", "/h", "/p/Shop.zvp", "--port", "COM2"}
                         << "/h|COM2|/p/Shop.zvp||||";
    // A bare argument is the project file, kept with its case as given.
    QTest::newRow("file only") << QStringList{"Shop.Zvp"} << "||Shop.Zvp|splash|||";
    // After "--", an argument starting with a dash is still taken as the file.
    QTest::newRow("file after --") << QStringList{"--", "-Shop.zvp"} << "||-Shop.zvp|splash|||";
    // --help still records options given before it.
    QTest::newRow("help") << QStringList{"--home", "/h", "--help"} << "/h|||splash|help||";
    QTest::newRow("-h") << QStringList{"-h"} << "|||splash|help||";
    QTest::newRow("version") << QStringList{"--version"} << "|||splash||version|";
    QTest::newRow("english") << QStringList{"--lang", "en", "Shop.zvp"} << "||Shop.zvp|splash|||en";
    QTest::newRow("chinese") << QStringList{"--lang", "zh"} << "|||splash|||zh";
    QTest::newRow("language unknown") << QStringList{"--lang", "fr"} << "error: --lang needs en or zh";
    QTest::newRow("language missing") << QStringList{"--lang"} << "error: --lang needs en or zh";
    QTest::newRow("value missing") << QStringList{"--port"} << "error: --port needs a value";
    QTest::newRow("unknown option") << QStringList{"--fast", "Shop.zvp"} << "error: unknown option --fast";
    QTest::newRow("two files") << QStringList{"a.zvp", "b.zvp"} << "error: one project file at most";
}

void TestLaunchOptions::parse()
{
    QFETCH(QStringList, args);
    QFETCH(QString, result);
    const LaunchOptions o = LaunchOptions::parse(args);
    // mid(7) drops the seven characters of "error: ", so only the start of the parser's message
    // has to match.
    if (result.startsWith(QStringLiteral("error: "))) {
        QVERIFY2(o.error.startsWith(result.mid(7)), qPrintable(o.error));
        return;
    }
    // A row that expects success also requires an empty error.
    QCOMPARE(o.error, QString());
    // Each flag becomes a word or nothing, so the join always gives seven fields; the language
    // counts only when languageGiven is set.
    const QString got = QStringList{o.home,
                                    o.port,
                                    o.file,
                                    o.splash ? QStringLiteral("splash") : QString(),
                                    o.help ? QStringLiteral("help") : QString(),
                                    o.version ? QStringLiteral("version") : QString(),
                                    o.languageGiven ? UiLanguage::code(o.language) : QString()}
                            .join(QLatin1Char('|'));
    QCOMPARE(got, result);
}

QTEST_GUILESS_MAIN(TestLaunchOptions)
#include "tst_launchoptions.moc"
