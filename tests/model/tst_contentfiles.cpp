/*
 * Tests the helpers that name, find and encode a project's content files. bareFileName strips any
 * stored folder path, honouring both separators and keeping GBK double-byte characters whole.
 * contentFilePath joins that name to the workspace's ProjectFolder, matching names
 * case-insensitively and refusing symbolic links that lead outside the folder. Table-driven rows
 * also check the naming rule for text files and zone bitmaps, ExtFile folder creation, the CRLF
 * line convention of text files, and the GBK conversion and counting helpers.
 */
#include "model/contentfiles.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/workspace.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

class TestContentFiles : public QObject
{
    Q_OBJECT

private slots:
    void bareNames_data();
    void bareNames();
    void namingRule();
    void extFileFolderIsCreated();
    void textFileBytes_data();
    void textFileBytes();
    void gbkOnTheWayIn();
    void lookupInTheProjectFolder_data();
    void lookupInTheProjectFolder();
    void linkedExtFileIsRefused();
};

void TestContentFiles::bareNames_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("bare");
    QTest::newRow("windows path") << QByteArray("C:\\LED\\Project\\Project0-0-1.txt") << "Project0-0-1.txt";
    QTest::newRow("unix path") << QByteArray("/home/a/Project/x.zvf") << "x.zvf";
    QTest::newRow("bare") << QByteArray("ZVUntitled.zvf") << "ZVUntitled.zvf";
    // Both separator kinds count, so the relative steps are stripped and only the last component
    // stays.
    QTest::newRow("escape attempt") << QByteArray("..\\..\\etc/passwd") << "passwd";
    // A last component of ".." or nothing, an empty name, or an embedded NUL all give an empty
    // name.
    QTest::newRow("dot dot") << QByteArray("C:\\..") << QString();
    QTest::newRow("folder only") << QByteArray("C:\\LED\\") << QString();
    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("NUL inside") << QByteArray("a\0b.txt", 7) << QString();
    // 0x81 0x5C is one GBK character whose second byte looks like "\".
    QTest::newRow("GBK trail byte 0x5C") << QByteArray("C:\\\x81\x5C.txt") << QString::fromUtf8("乗.txt");
    QTest::newRow("chinese") << toGbk(u"D:\\节目\\文字.txt") << QString::fromUtf8("文字.txt");
}

void TestContentFiles::bareNames()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, bare);
    QCOMPARE(bareFileName(stored), bare);

    WorkspaceState state;
    state.ProjectFolder = QStringLiteral("/proj/");
    // An empty bare name gives an empty path, not the folder itself; "/proj/" need not exist,
    // because a missing file keeps its stored name.
    QCOMPARE(contentFilePath(state, stored), bare.isEmpty() ? QString() : QStringLiteral("/proj/") + bare);
}

void TestContentFiles::namingRule()
{
    WorkspaceState state;
    setProjectPath(state, QStringLiteral("/data/shop/Project.zvp"));
    QCOMPARE(state.ProjectFolder, QStringLiteral("/data/shop/"));
    QCOMPARE(state.ProjectBaseName, QStringLiteral("Project"));
    // The middle number is the program number minus one: program 3 zone 1 gives 0-2-1, and program
    // 16 zone 3 gives 0-15-3 below.
    QCOMPARE(textFilePath(state, 3, 1), QStringLiteral("/data/shop/Project0-2-1.txt"));
    QCOMPARE(zoneBitmapPath(state, 1, 1), QStringLiteral("/data/shop/ExtFile/0-0-1.bmp"));
    QCOMPARE(zoneBitmapPath(state, 16, 3), QStringLiteral("/data/shop/ExtFile/0-15-3.bmp"));
}

void TestContentFiles::extFileFolderIsCreated()
{
    QTemporaryDir dir;
    WorkspaceState state;
    setProjectPath(state, dir.filePath("New.zvp"));
    QVERIFY(!QDir(dir.filePath("ExtFile")).exists());
    ensureExtFileFolder(state);
    QVERIFY(QDir(dir.filePath("ExtFile")).exists());
    // A second call on an existing folder must not throw.
    ensureExtFileFolder(state); // already there: no error
}

void TestContentFiles::textFileBytes_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    // Writing appends CRLF after the last line unless the text is empty; reading strips exactly
    // that one CRLF, so a text ending in CRLF keeps it.
    QTest::newRow("one line") << QByteArray("a") << QByteArray("a\r\n");
    QTest::newRow("two lines") << QByteArray("a\r\nb") << QByteArray("a\r\nb\r\n");
    QTest::newRow("ends in empty line") << QByteArray("a\r\n") << QByteArray("a\r\n\r\n");
    QTest::newRow("only line breaks") << QByteArray("\r\n\r\n") << QByteArray("\r\n\r\n\r\n");
}

void TestContentFiles::textFileBytes()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, file);
    QCOMPARE(lumetra::textFileBytes(text), file);
    // Reading gives the text back, and again after another round.
    QCOMPARE(textFromFileBytes(file), text);
    QCOMPARE(textFromFileBytes(lumetra::textFileBytes(textFromFileBytes(file))), text);
}

void TestContentFiles::gbkOnTheWayIn()
{
    QCOMPARE(toGbk(u"显示"), QByteArray("\xcf\xd4\xca\xbe"));
    // A character with no GBK code becomes a single "?".
    QCOMPARE(toGbk(u"a😀b"), QByteArray("a?b"));
    QCOMPARE(toGbk(u"㎡"), QByteArray("\xa9\x4f"));
    QCOMPARE(fromGbk("\xbd\xda\xc4\xbf"), QStringLiteral("节目"));
    // A double-byte GBK pair counts as one character: three for this input.
    QCOMPARE(gbkCharCount("A\xd6\xd0"
                          "B"),
             qsizetype(3));
    // Half cells count a double-byte character as two: 1 + 2 + 1 = 4.
    QCOMPARE(gbkHalfCells("A\xd6\xd0"
                          "B"),
             qsizetype(4));
    // Only one byte is given, so no trail byte follows and the length is 1.
    QCOMPARE(gbkCharLength("A\xd6", 1), 1); // a lead byte at the end stands alone
}

void TestContentFiles::lookupInTheProjectFolder_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<QString>("found"); // the name in the folder; empty: no path
    QTest::newRow("exact") << QByteArray("Shop0-0-1.txt") << "Shop0-0-1.txt";
    // A case-insensitive match returns the name as spelled in the folder.
    QTest::newRow("other case") << QByteArray("C:\\LED\\SHOP0-0-1.TXT") << "Shop0-0-1.txt";
    // A file that does not exist keeps its stored name, so it can still be created there.
    QTest::newRow("missing keeps its name") << QByteArray("Gone.txt") << "Gone.txt";
    QTest::newRow("link inside") << QByteArray("inner.txt") << "inner.txt";
    // Links that point outside the project folder or to nothing give no path, whatever the case of
    // the name.
    QTest::newRow("link outside") << QByteArray("outer.txt") << QString();
    QTest::newRow("link outside, other case") << QByteArray("OUTER.TXT") << QString();
    QTest::newRow("dangling link") << QByteArray("dangling.txt") << QString();
}

void TestContentFiles::lookupInTheProjectFolder()
{
    QFETCH(QByteArray, stored);
    QFETCH(QString, found);
    QTemporaryDir dir;
    const QString project = dir.filePath("p");
    QVERIFY(QDir().mkpath(project));
    // Opening for writing creates an empty file; the temporary QFile closes it when it is
    // destroyed at the end of the statement.
    QFile(project + "/Shop0-0-1.txt").open(QIODevice::WriteOnly);
    QFile(dir.filePath("secret")).open(QIODevice::WriteOnly);
    QVERIFY(QFile::link(project + "/Shop0-0-1.txt", project + "/inner.txt"));
    QVERIFY(QFile::link(dir.filePath("secret"), project + "/outer.txt"));
    QVERIFY(QFile::link(dir.filePath("none"), project + "/dangling.txt"));

    WorkspaceState state;
    setProjectPath(state, project + "/Shop.zvp");
    QCOMPARE(contentFilePath(state, stored), found.isEmpty() ? QString() : project + '/' + found);
}

void TestContentFiles::linkedExtFileIsRefused()
{
    QTemporaryDir dir;
    QVERIFY(QDir().mkpath(dir.filePath("p")));
    QVERIFY(QDir().mkpath(dir.filePath("elsewhere")));
    // An ExtFile that is a link to another folder must be refused, not reused.
    QVERIFY(QFile::link(dir.filePath("elsewhere"), dir.filePath("p/ExtFile")));
    WorkspaceState state;
    setProjectPath(state, dir.filePath("p/New.zvp"));
    QVERIFY_THROWS_EXCEPTION(Error, ensureExtFileFolder(state));
}

QTEST_GUILESS_MAIN(TestContentFiles)
#include "tst_contentfiles.moc"
