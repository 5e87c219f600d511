/*
 * Runs the command-line program on malformed, oversized or misplaced inputs and checks exit codes,
 * messages and side effects. init gives each case a fresh copy of the bundled sample project in p.
 * cli prepends a --home folder inside the shared temporary directory, and each CliRun's exit code,
 * standard output and standard error are inspected. Helpers edit project files by byte replacement
 * and build a PNG row by row with zlib, so huge pictures never sit decoded in the test. Another
 * helper reads the peak memory of finished child processes, which checkMemory caps at one gigabyte
 * unless AddressSanitizer is on.
 */
#include "model/gbk.h"
#include "support/clirun.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>
#include <unistd.h>

#include <zlib.h>

using namespace lumetra::test;

namespace {

bool copyProject(const QString &to)
{
    // Only plain files are copied, from the project folder and its ExtFile subfolder. Any other
    // subfolder is left behind.
    const QString from = QStringLiteral(LUMETRA_SOURCE_DIR "/resources/Project");
    QDir().mkpath(to + "/ExtFile");
    const QDir source(from);
    for (const QFileInfo &entry : source.entryInfoList(QDir::Files))
        if (!QFile::copy(entry.filePath(), to + '/' + entry.fileName()))
            return false;
    for (const QFileInfo &entry : QDir(from + "/ExtFile").entryInfoList(QDir::Files))
        if (!QFile::copy(entry.filePath(), to + "/ExtFile/" + entry.fileName()))
            return false;
    return true;
}

bool replaceInFile(const QString &path, const QByteArray &from, const QByteArray &to)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = f.readAll();
    f.close();
    // Returning false when the text is absent makes a case fail at the edit if the sample project
    // changes, instead of running against an untouched file. Every occurrence is replaced.
    if (!bytes.contains(from))
        return false;
    bytes.replace(from, to);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// A red picture of the given size as PNG, built row by row so the test
// never holds it decoded.
QByteArray solidPng(quint32 width, quint32 height)
{
    // A PNG chunk is the data length as a big-endian 32-bit value, the four-letter type, the data,
    // then a CRC-32 computed over type and data together.
    auto chunk = [](const char *type, const QByteArray &data) {
        QByteArray c;
        const quint32 n = quint32(data.size());
        c.append(char(n >> 24)).append(char(n >> 16)).append(char(n >> 8)).append(char(n));
        const QByteArray body = QByteArray(type, 4) + data;
        c += body;
        const quint32 crc = quint32(crc32(0, reinterpret_cast<const Bytef *>(body.constData()), uInt(body.size())));
        c.append(char(crc >> 24)).append(char(crc >> 16)).append(char(crc >> 8)).append(char(crc));
        return c;
    };
    QByteArray header;
    for (quint32 v : {width, height})
        header.append(char(v >> 24)).append(char(v >> 16)).append(char(v >> 8)).append(char(v));
    header.append("\x08\x02\x00\x00\x00", 5);

    // A scan line is a filter byte of zero followed by three bytes per pixel, of which only the
    // first is set to 0xFF. For 20000 pixels that is 60001 bytes.
    QByteArray row(1 + 3 * int(width), '\0');
    for (quint32 x = 0; x < width; ++x)
        row[1 + 3 * int(x)] = char(0xFF);
    z_stream z{};
    deflateInit(&z, 9);
    QByteArray packed;
    char out[1 << 16];
    // The same row is compressed once per image line, with Z_FINISH only on the last. The inner
    // loop keeps draining while the 64 KB buffer comes back completely full, since that means more
    // output may be pending.
    for (quint32 y = 0; y < height; ++y) {
        z.next_in = reinterpret_cast<Bytef *>(row.data());
        z.avail_in = uInt(row.size());
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        do {
            z.next_out = reinterpret_cast<Bytef *>(out);
            z.avail_out = sizeof out;
            deflate(&z, flush);
            packed.append(out, int(sizeof out - z.avail_out));
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", QByteArray());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

QByteArray g(const char16_t *text)
{
    // Project files hold GBK text, so keys to search for must be encoded the same way before
    // replaceInFile can find them.
    return lumetra::toGbk(QStringView(text));
}

// The hidden files a save leaves when it is cut short.
QStringList temporaries(const QString &folder)
{
    // Matches hidden names ending in a dot and six characters, such as the stale files planted in
    // fileSizeLimitDuringResave.
    return QDir(folder).entryList({".*.??????"}, QDir::Files | QDir::Hidden);
}

// Read only where no sanitizer changes what memory a run takes.
[[maybe_unused]] long peakChildKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // With RUSAGE_CHILDREN, ru_maxrss is the largest peak among waited-for children (in kilobytes
    // on Linux), not their sum. Every cli run so far therefore counts.
    return usage.ru_maxrss;
}

} // namespace

// Inputs far outside what the editor writes: each one gives a clear error
// or a sound cut-off, quickly, with memory bounded, and never a crash.
class TestBadInputs : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString project() const { return m_dir.filePath(QStringLiteral("p/Project.zvp")); }
    // Every run gets the same --home inside the temporary folder, so settings a run writes stay
    // there.
    CliRun cli(const QStringList &args) { return runCli(QStringList{"--home", m_dir.filePath("home")} + args); }

    void checkMemory()
    {
#if !defined(__SANITIZE_ADDRESS__)
        // Every run so far stayed well below what the inputs would take
        // if they were held whole several times over.
        QVERIFY2(peakChildKilobytes() < 1024 * 1024, qPrintable(QString::number(peakChildKilobytes())));
#endif
    }

private slots:
    void init()
    {
        // Earlier cases edit or relink files in p, and QFile::copy will not overwrite, so the
        // whole folder goes first.
        QDir(m_dir.filePath("p")).removeRecursively();
        QVERIFY(copyProject(m_dir.filePath("p")));
    }

    void projectFileOfGarbage()
    {
        QFile f(project());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // A fixed seed makes the 200000 random bytes the same on every run.
        QRandomGenerator random(5);
        QByteArray bytes(200000, '\0');
        for (char &b : bytes)
            b = char(random.bounded(256));
        f.write(bytes);
        f.close();
        // Missing keys take their defaults: an empty display, no crash.
        const CliRun run = cli({"info", project()});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("programs=0"), qPrintable(run.out));
        checkMemory();
    }

    void projectFileOf50MB()
    {
        QFile f(project());
        QVERIFY(f.open(QIODevice::Append));
        const QByteArray line = "junk" + QByteArray(90, 'x') + "=value\r\n";
        // A line is 4 + 90 + 8 = 102 bytes, so a block of 16384 lines is 1671168 bytes. Thirty-two
        // blocks (53477376 bytes) pass 50 MiB, appended after the real keys, so the three programs
        // are still read.
        const QByteArray block = line.repeated(1 << 14);
        for (qint64 written = 0; written < 50ll << 20; written += block.size())
            QCOMPARE(f.write(block), block.size());
        f.close();
        const CliRun run = cli({"info", project()});
        QCOMPARE(run.code, 0);
        QVERIFY2(run.out.contains("programs=3"), qPrintable(run.out));
        checkMemory();
    }

    void textZoneFileOf20MB()
    {
        QFile f(m_dir.filePath("p/Project0-0-1.txt"));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // The repeated unit is 9 bytes and 65536 repeats make a 589824-byte chunk. Thirty-six
        // chunks, 21233664 bytes, pass 20 MiB.
        const QByteArray chunk = QByteArray("\xd6\xd0\xce\xc4 LED ").repeated(1 << 16);
        for (qint64 written = 0; written < 20ll << 20; written += chunk.size())
            f.write(chunk);
        f.close();

        const CliRun render = cli({"render", project(), "--program", "1", "--zone", "1"});
        // Rendering the zone must fail with exit code 1 and the too-large-image message, not run
        // out of memory.
        QCOMPARE(render.code, 1);
        QVERIFY2(render.err.contains("分区图像太大"), qPrintable(render.err));

        // The export stops with the cause and leaves no file behind.
        const QString disk = m_dir.filePath("disk");
        const CliRun usb = cli({"export-usb", project(), "--to", disk});
        QCOMPARE(usb.code, 1);
        QVERIFY2(usb.err.contains("分区图像太大") && usb.err.contains("数据没有导入成功。"), qPrintable(usb.err));
        QVERIFY(!QFile::exists(disk + "/qelto/qelto.zv"));
        checkMemory();
    }

    void pictureOf20000Squared()
    {
        // Raw, the picture would be 20000 rows of 60001 bytes, about 1.2 GB. Compressed from
        // identical rows, it stays small enough to write as hex.
        const QByteArray png = solidPng(20000, 20000);
        QFile rtf(m_dir.filePath("p/huge.rtf"));
        QVERIFY(rtf.open(QIODevice::WriteOnly));
        rtf.write("{\\rtf1\\ansi\\ansicpg936 before {\\pict\\pngblip\\picw20000\\pich20000 ");
        rtf.write(png.toHex());
        rtf.write("} after}");
        rtf.close();
        // Program 3's zone now names the huge document in place of its own content file.
        QVERIFY(replaceInFile(project(), "Program3.zvf", "huge.rtf"));

        // Too large to decode: the import says so, the picture is a frame of
        // its size, the pages stop at the rich-text row limit.
        const CliRun render = cli({"render", project(), "--program", "3", "--zone", "3"});
        QCOMPARE(render.code, 0);
        QVERIFY2(render.err.contains("文件读错误。"), qPrintable(render.err));
        const QString planes = m_dir.filePath("planes.png");
        QCOMPARE(cli({"planes", project(), "--program", "3", "--out", planes}).code, 0);
        QCOMPARE(QImage(planes).height(), 4096);
        checkMemory();
    }

    // A file-size limit stops the save with the file's name instead of
    // killing the process; what earlier killed saves left is cleared.
    void fileSizeLimitDuringResave()
    {
        const QString folder = m_dir.filePath("p");
        const QByteArray before = readAll(project());
        QCOMPARE(cli({"info", project()}).code, 0); // the home is made before the limit
        for (const char *stale : {".Project.zvp.Ab12Cd", ".Project0-0-1.txt.x9Y8z7"}) {
            QVERIFY(writeAll(folder + '/' + stale, "left by a kill"));
            QFile file(folder + '/' + stale);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Each stale file is backdated one day. The limited run below must leave none of them,
            // nor any new temporary, in the folder.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
        const CliRun limited = runCli({"--home", m_dir.filePath("home"), "resave", project()}, [] {
            // The limit is set in the child before it runs, so any write past 1024 bytes fails; by
            // default the process would also get SIGXFSZ. The save must instead exit 1 naming
            // Project.zvp and leave the project's bytes as they were.
            const rlimit limit{1024, 1024};
            setrlimit(RLIMIT_FSIZE, &limit);
        });
        QCOMPARE(limited.code, 1);
        QVERIFY2(limited.err.contains("无法写入文件") && limited.err.contains("Project.zvp"), qPrintable(limited.err));
        QCOMPARE(readAll(project()), before);
        QCOMPARE(temporaries(folder), QStringList());
    }

    // Links in an unpacked project never lead a write (or a read) outside.
    void symbolicLinksStayInside_data()
    {
        QTest::addColumn<QString>("link"); // in the project folder
        QTest::addColumn<bool>("folder");  // the link names a folder
        QTest::newRow("text file of an unused slot") << "Project0-0-3.txt" << false;
        QTest::newRow("text file of a zone") << "Project0-0-1.txt" << false;
        QTest::newRow("zone bitmap") << "ExtFile/0-0-1.bmp" << false;
        QTest::newRow("ExtFile folder") << "ExtFile" << true;
    }
    void symbolicLinksStayInside()
    {
        QFETCH(QString, link);
        QFETCH(bool, folder);
        const QString outside = m_dir.filePath(folder ? "outside-folder" : "outside.txt");
        const QString inside = m_dir.filePath("p/") + link;
        // The slot may hold a file or a folder from the copied project, so both removals are tried
        // before the link is made.
        QFile::remove(inside);
        QDir(inside).removeRecursively();
        if (folder)
            QVERIFY(QDir().mkpath(outside));
        else
            QVERIFY(writeAll(outside, "not the project's"));
        QVERIFY(QFile::link(outside, inside));

        const CliRun render = cli({"render", project()});
        const CliRun resave = cli({"resave", project()});
        QCOMPARE(resave.code, 0);
        if (folder) {
            // When ExtFile itself is a link out, render refuses and names ExtFile. Nothing, hidden
            // temporaries included, may appear in the outside folder after render or resave.
            QCOMPARE(render.code, 1);
            QVERIFY2(render.err.contains("ExtFile"), qPrintable(render.err));
            QCOMPARE(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList());
        } else {
            QCOMPARE(render.code, 0);
            // A linked file may be followed for neither writing nor reading into the project, so
            // the outside file keeps its own bytes after both runs.
            QCOMPARE(readAll(outside), QByteArray("not the project's"));
        }
        QFile::remove(outside);
    }

    // Sizes the planes cannot hold are refused before any work.
    void impossibleScreens_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("30000 x 30000") << 30000 << 30000;
        QTest::newRow("65536 x 65536") << 65536 << 65536;
        QTest::newRow("1473 wide") << 1473 << 32;
        QTest::newRow("6145 high") << 128 << 6145;
        QTest::newRow("width 0") << 0 << 32;
        QTest::newRow("width -128") << -128 << 32;
        QTest::newRow("width 7") << 7 << 32;
        QTest::newRow("height 0") << 128 << 0;
        QTest::newRow("height -32") << 128 << -32;
    }
    void impossibleScreens()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        // The sample project stores a 128 by 32 screen. replaceInFile fails if those keys ever
        // change, so the sizes surely take effect.
        QVERIFY(replaceInFile(project(), g(u"显示屏宽度=128"), g(u"显示屏宽度=") + QByteArray::number(width)));
        QVERIFY(replaceInFile(project(), g(u"显示屏高度=32"), g(u"显示屏高度=") + QByteArray::number(height)));
        const QString disk = m_dir.filePath("disk");
        const QList<QStringList> commands = {
            {"export-usb", project(), "--to", disk},
            {"send", project(), "--port", m_dir.filePath("no-port")},
            {"planes", project(), "--program", "1", "--out", m_dir.filePath("planes.png")},
        };
        // Each of the three commands must exit 1 with the out-of-range message naming the width
        // given, and the export must write no file.
        for (const QStringList &command : commands) {
            const CliRun run = cli(command);
            QCOMPARE(run.code, 1);
            QVERIFY2(run.err.contains("超出了控制卡的范围") && run.err.contains(QString::number(width)),
                     qPrintable(command.first() + ": " + run.err));
        }
        QVERIFY(!QFile::exists(disk + "/qelto/qelto.zv"));
        checkMemory();
    }

    void blankPortIsBadUsage_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("send, empty") << QStringList{"send", "PROJECT", "--port", ""};
        QTest::newRow("send, blank") << QStringList{"send", "PROJECT", "--port", "  "};
        QTest::newRow("power on, empty") << QStringList{"power", "on", "--port", ""};
    }
    void blankPortIsBadUsage()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings("PROJECT", project());
        const CliRun run = cli(args);
        // Exit code 2 marks bad usage, apart from the 1 given for failures in the other cases.
        QCOMPARE(run.code, 2);
        QVERIFY2(run.err.contains("--port"), qPrintable(run.err));
    }

    // A port that fails names itself and the system's reason on the next line.
    void portFailureSaysWhy_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("send") << QStringList{"send", "PROJECT"};
        QTest::newRow("power on") << QStringList{"power", "on"};
    }
    void portFailureSaysWhy()
    {
        QFETCH(QStringList, args);
        args.replaceInStrings("PROJECT", project());
        const QString port = m_dir.filePath("no-such-port");
        const CliRun run = cli(args + QStringList{"--port", port});
        QCOMPARE(run.code, 1);
        // Empty lines are dropped, then the line after the send-failure message must be the port
        // path followed by the system's text for a missing file.
        const QStringList lines = run.err.split('\n', Qt::SkipEmptyParts);
        const qsizetype at = lines.indexOf("串口数据发送失败。");
        QVERIFY2(at >= 0 && at + 1 < lines.size(), qPrintable(run.err));
        QCOMPARE(lines.at(at + 1), port + ": No such file or directory");
    }

    // What is not a project file is said to be what it is.
    void notAProjectFile_data()
    {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("said");
        QTest::newRow("info on a folder") << QStringList{"info", "FOLDER"} << "是文件夹";
        // /dev/zero exists but is a device, so it is neither a folder nor a regular file.
        QTest::newRow("info on /dev/zero") << QStringList{"info", "/dev/zero"} << "不是普通文件";
        QTest::newRow("resave --as a folder") << QStringList{"resave", "PROJECT", "--as", "FOLDER"} << "是文件夹";
    }
    void notAProjectFile()
    {
        QFETCH(QStringList, args);
        QFETCH(QString, said);
        args.replaceInStrings("PROJECT", project());
        args.replaceInStrings("FOLDER", m_dir.filePath("p/ExtFile"));
        const CliRun run = cli(args);
        QCOMPARE(run.code, 1);
        // The message names what the path is and never falls back to an unknown error.
        QVERIFY2(run.err.contains(said) && !run.err.contains("Unknown error"), qPrintable(run.err));
    }

    // Stored names go to a terminal with their control characters escaped;
    // a count read as the nearest possible is said.
    void infoIsSafeToPrint()
    {
        // The program name gets escape and bell control sequences. The info output must print them
        // as \x1b and \x07 text, never the raw bytes.
        QVERIFY(replaceInFile(project(), g(u"节目名=节目1"), g(u"节目名=\x1b]0;owned\x07\x1b[31mred")));
        QVERIFY(replaceInFile(project(), g(u"当前节目数=3"), g(u"当前节目数=99")));
        const CliRun run = cli({"info", project()});
        QCOMPARE(run.code, 0);
        QVERIFY(!run.out.contains(QChar(0x1b)) && !run.out.contains(QChar(0x07)));
        QVERIFY2(run.out.contains("name=\\x1b]0;owned\\x07\\x1b[31mred"), qPrintable(run.out));
        // A stored count of 99 is printed as 16 programs, and the error output names the 99 that
        // was read.
        QVERIFY2(run.out.contains("programs=16") && run.err.contains("99"), qPrintable(run.err));
    }
};

QTEST_GUILESS_MAIN(TestBadInputs)
#include "tst_badinputs_e2e.moc"
