/*
 * Builds one project and sends it to a sign by four roads, then checks that each road lights the
 * same LEDs. The roads are the editor's send button, `lumetra-cli send`, a USB export read back by
 * `lumetra-sign`, and `lumetra-cli planes`. `writeParityProject` edits and saves the project once
 * in a seeded fixture home. `copyTree` then gives the editor window and the CLI each their own
 * copy, so neither run sees the other's writes. Each program's PNG from every road is compared
 * pixel by pixel with the editor's using `differingLeds`. Last, the zone bitmaps the editor wrote
 * when its zones were selected are checked against `lumetra-cli render`.
 */
#include "support/clirun.h"
#include "support/virtualsign.h"
#include "uifixture.h"

#include "model/apphome.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/projectfile.h"
#include "model/savefile.h"
#include "ui/app/commandtable.h"
#include "ui/link/sendcommands.h"

#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// The program count the project must have. `writeParityProject` checks it, the loops run
// 1..Programs over it, and each sign must log this many transfer-load frames.
constexpr int Programs = 3;

// A rich-text document in both faces and the three colours.
const QByteArray ParityRtf = "{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}"
                             "{\\f1\\fcharset134 \\'ba\\'da\\'cc\\'e5;}}"
                             "{\\colortbl;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red255\\green255\\blue0;}"
                             "\\f0\\fs18\\cf1 \\'d0\\'c2\\'c6\\'b7\\cf2 \\'c9\\'cf\\'ca\\'d0\\par"
                             "\\f1\\fs18\\cf3 \\'a3\\'a49.9 \\'d3\\'aa\\'d2\\'b5\\par"
                             "\\f1\\fs24\\cf1 \\'bb\\'b6\\'d3\\'ad\\cf2 gjpqy\\par}";

// The bundled project made to hold every zone kind, both faces, the three
// colours and a timed program.
void writeParityProject(const QString &home)
{
    // The project is loaded from the home's default path, changed in memory and saved back to the
    // same path, so every later copy of this home carries the changes.
    const QString path = AppHome::defaultProjectPath(home);
    Workspace ws;
    setProjectPath(ws, path);
    LoadProject(ws, path);
    DisplayRecord &d = ws.display();
    // A failing QCOMPARE only returns from this helper, so the test checks
    // `QTest::currentTestFailed` after calling it.
    QCOMPARE(d.ProgramCount, Programs);

    ZoneRecord &welcome = d.Programs[1].Zones[1]; // text over a clock
    welcome.FontIndex = 0;                        // 宋体
    welcome.ForeColor = ColorRed;
    welcome.Text = toGbk(u"欢迎光临 Lumetra");
    ZoneRecord &clock = d.Programs[1].Zones[2];
    clock.FontIndex = 1; // 黑体
    clock.ForeColor = ColorGreen;

    ProgramRecord &timed = d.Programs[2]; // one text zone, two pages, on a schedule
    timed.Zones[1].FontIndex = 1;
    timed.Zones[1].ForeColor = ColorYellow;
    timed.Zones[1].Text = toGbk(u"今日特价 鲜橙￥9.9 元/斤 营业时间 8:00-22:00 gjpqy");
    timed.TimedPlay = 1;
    timed.StartDate = "2026-01-01";
    timed.StopDate = "2030-12-31";
    timed.Weekdays = {1, 1, 1, 1, 1, 0, 0};

    ProgramRecord &mixed = d.Programs[3]; // text, clock and rich text
    mixed.Zones[1].FontSizeIndex = 0;     // 12 LEDs
    mixed.Zones[1].ForeColor = ColorGreen;
    mixed.Zones[3].ContentFile = "Parity.rtf";
    // The rich-text file is written into the project folder under the name zone 3 now points to,
    // before the save, so the saved project and its content file agree.
    writeFileAtomically(ws.ProjectFolder + QStringLiteral("Parity.rtf"), ParityRtf);
    SaveProject(ws, path);
}

// Copies every file under `from` to the same relative path under `to`, creating folders as needed.
// A failing QVERIFY stops the copy at that file.
void copyTree(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The relative part is what is left after cutting `from`'s length off the iterator's path,
        // so the iterator's paths must begin with `from` exactly as given.
        const QString target = to + file.mid(from.size());
        QDir().mkpath(QFileInfo(target).path());
        // `QFile::copy` will not overwrite an existing file, so any old target is removed first.
        QFile::remove(target);
        QVERIFY(QFile::copy(file, target));
    }
}

QImage rgb(const QString &path)
{
    // Converting to RGB32 lets `differingLeds` compare raw 32-bit words whatever format the PNG
    // was stored in. An unreadable file stays a null image.
    return QImage(path).convertToFormat(QImage::Format_RGB32);
}

// How many LEDs two pictures of one sign differ in (all when sizes differ).
int differingLeds(const QImage &a, const QImage &b)
{
    // A null image or a size mismatch returns one more than the larger pixel count, which can
    // never be 0. For example, 64x32 against a null image gives 2049, so a compare with 0 fails.
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return std::max(a.width() * a.height(), b.width() * b.height()) + 1;
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *p = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *q = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x)
            count += p[x] != q[x];
    }
    return count;
}

// Runs `lumetra-sign` from the build's bin folder with up to 20 s to finish. The result is true
// only if it finished in time, exited normally and returned code 0.
bool runSign(const QStringList &args)
{
    QProcess p;
    p.start(QStringLiteral(LUMETRA_BIN_DIR "/lumetra-sign"), args);
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

// The sign shows what the editor showed, by every road a project takes to it.
class TestSignParity : public QObject
{
    Q_OBJECT

private slots:
    // The editor runs against one virtual sign and the CLI against another. Every program picture
    // from every road must then equal the editor's.
    void everyRoadGivesTheSameLeds()
    {
        QTemporaryDir work;
        const QString fixture = work.filePath(QStringLiteral("fixture"));
        AppHome::seed(fixture);
        writeParityProject(fixture);
        // Stops here if `writeParityProject` failed, because its QCOMPAREs could only leave the
        // helper.
        if (QTest::currentTestFailed())
            return;

        // The editor: every zone as its panel draws it, then "发送".
        VirtualSign editorSign;
        QVERIFY(editorSign.start());
        // The window fixture's setup copies the prepared fixture into the window's home before it
        // opens.
        WindowFixture f([&](const QString &home) { copyTree(fixture, home); });
        std::map<QString, QImage> editorZones;
        for (int p = 1; p <= Programs; ++p) {
            const QString program = QStringLiteral("节目%1").arg(p);
            for (int z = 1; z <= f.ws().program(p).ZoneCount; ++z) {
                QTreeWidgetItem *item = nullptr;
                // A zone's tree caption ends either in a space or in `*`. Both spellings are
                // tried, and the first one found is kept.
                for (const QString &caption : {QStringLiteral("分区%1 ").arg(z), QStringLiteral("分区%1*").arg(z)})
                    item = item ? item : node(f.window(), caption, program);
                QVERIFY(item);
                clickNode(f.window(), item);
                const QString bitmap = zoneBitmapPath(f.ws(), p, z);
                // Selecting the zone makes the editor write its bitmap. Keying by file name lets
                // the same file be found later in the CLI's ExtFile folder.
                editorZones[QFileInfo(bitmap).fileName()] = rgb(bitmap);
            }
        }
        f.window().sendCommands()->selectPort(editorSign.link());
        f.window().commands()->toolSend->trigger();
        // The send is done once the sign has logged one transfer-load frame per program, waiting
        // up to 20 s.
        QTRY_COMPARE_WITH_TIMEOUT(editorSign.log().count("\"frame\":\"transfer-load\""), Programs, 20000);

        // lumetra-cli on its own copy: send, the USB file read back, the planes.
        const QString cliHome = work.filePath(QStringLiteral("cli"));
        // The CLI works on a fresh copy of the fixture, not on the editor's home.
        copyTree(fixture, cliHome);
        const QStringList home{"--home", cliHome};
        const QString project = AppHome::defaultProjectPath(cliHome);
        VirtualSign cliSign;
        QVERIFY(cliSign.start());
        CliRun r = runCli(home + QStringList{"send", project, "--port", cliSign.link()});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString disk = work.filePath(QStringLiteral("disk"));
        r = runCli(home + QStringList{"export-usb", project, "--to", disk});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        const QString usb = work.filePath(QStringLiteral("usb"));
        // The sign reads the exported `.zv` file back and writes its program pictures into the usb
        // folder.
        QVERIFY(runSign({"--read-usb", disk + QStringLiteral("/qelto/qelto.zv"), "--out", usb}));

        for (int k = 1; k <= Programs; ++k) {
            const QString name = QStringLiteral("/program-%1.png").arg(k);
            const QImage editor = rgb(editorSign.out() + name);
            QVERIFY(!editor.isNull());
            QImage dark(editor.size(), QImage::Format_RGB32);
            dark.fill(Qt::black);
            // At least 101 lit LEDs must differ from black. Without this, an empty program would
            // match another empty one.
            QVERIFY(differingLeds(editor, dark) > 100); // the program is there to compare
            const QString planes = work.filePath(QStringLiteral("planes-%1.png").arg(k));
            r = runCli(home + QStringList{"planes", project, "--program", QString::number(k), "--out", planes});
            QVERIFY2(r.code == 0, qPrintable(r.err));
            // The CLI sign, the USB read-back and the planes output must each differ from the
            // editor's picture in no LED.
            QCOMPARE(differingLeds(rgb(cliSign.out() + name), editor), 0);
            QCOMPARE(differingLeds(rgb(usb + name), editor), 0);
            QCOMPARE(differingLeds(rgb(planes), editor), 0);
        }

        // The editor's zone bitmaps are lumetra-cli render's.
        r = runCli(home + QStringList{"render", project});
        QVERIFY2(r.code == 0, qPrintable(r.err));
        // The three programs hold six zones between them, and each one left a bitmap when
        // selected.
        QCOMPARE(int(editorZones.size()), 6);
        for (const auto &[name, picture] : editorZones) {
            // `render` writes into the CLI home's `Project/ExtFile` folder under the same file
            // names the editor used.
            const QImage cli = rgb(cliHome + QStringLiteral("/Project/ExtFile/") + name);
            QVERIFY2(differingLeds(cli, picture) == 0, qPrintable(name));
        }
    }
};

QTEST_MAIN(TestSignParity)
#include "tst_signparity.moc"
