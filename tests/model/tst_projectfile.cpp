/*
 * Tests how the model loads and saves a project file. A Workspace is filled, written with
 * SaveProject or saveProjectAs, read back with LoadProject or openProjectFile, and the records and
 * file bytes are compared. Each test works in its own QTemporaryDir. Where order, foreign content
 * or stored text-file paths matter, the written file is read back through IniDocument. Failure
 * cases check that the thrown Error names the file, section, key or value, and that neither the
 * workspace nor the files on disk changed.
 */
#include "model/contentfiles.h"
#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectfile.h"
#include "model/savefile.h"
#include "model/workspace.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace lumetra;

namespace {

// Turns a UTF-16 literal into the GBK bytes the project file stores, so keys and values can be
// written readably in the tests.
QByteArray g(const char16_t *text)
{
    return toGbk(QStringView(text));
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array, so a missing file and an empty one
    // compare equal.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY in a void helper returns only from the helper on failure. QTest has already recorded
    // the failure, so the calling test still fails.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A project that sets every field to something other than its default.
void fillEverything(Workspace &ws)
{
    // Each value differs from the load defaults checked in missingFileGivesEmptyDisplay (width 256
    // against 128, baud 115200 against 4800). A field dropped by the round trip therefore reads
    // back as its default and fails the comparison.
    DisplayRecord &d = ws.display();
    d.DisplayName = g(u"测试屏");
    d.ScreenWidth = 256;
    d.ScreenHeight = 64;
    d.ColorType = 2;
    d.GrayLevel = 3;
    d.CardModel = g(u"C类卡");
    d.CardAddress = 129;
    d.PowerOnHour = 6;
    d.PowerOnMinute = 30;
    d.PowerOffHour = 23;
    d.PowerOffMinute = 45;
    d.DayBrightness = 250;
    d.NightBrightness = 20;
    d.DayBrightnessHour = 8;
    d.DayBrightnessMinute = 15;
    d.NightBrightnessHour = 18;
    d.NightBrightnessMinute = 5;
    d.UsbCarriesSettings = 1;
    d.ColorThreshold = 200;
    d.RefreshRate = 60;
    d.DataLogic = 0;
    d.OeLogic = 0;
    d.SerialPort = "COM4";
    d.BaudRate = 115200;
    d.StorageSize = 1024;
    d.StorageUsed = 512;
    d.PowerOnText = g(u"欢迎 Welcome");
    d.UserName = g(u"管理员");
    d.Password = "secret";
    d.LinkType = 3;
    d.ProgramCount = 3;
    d.MaxProgramCount = 16;
    d.UnitBoardType = 3;
    // Program slots are indexed from 1. Exactly the three slots counted by ProgramCount are
    // filled.
    for (int n = 1; n <= 3; ++n) {
        ProgramRecord &p = d.Programs[n];
        p.ProgramId = uint8_t(200 + n);
        p.ProgramName = g(u"节目") + QByteArray::number(n);
        p.ZoneCount = n;
        p.Template = n + 1;
        p.PlayDuration = 600;
        p.TimedPlay = 1;
        // The start date ends with the program number, so each slot holds a different value.
        p.StartDate = "2026-01-0" + QByteArray::number(n);
        p.StopDate = "2026-12-31";
        // The last weekday is n % 2, so programs 1 and 3 get 1 and program 2 gets 0.
        p.Weekdays = {1, 0, 1, 0, 1, 0, n % 2};
        p.StartTimes = {"01:00:00", "02:00:00", "03:00:00", "04:00:00", "05:00:00"};
        p.StopTimes = {"01:30:00", "02:30:00", "03:30:00", "04:30:00", "05:30:00"};
        p.Volumes = {1, 2, 3, 4, 10};
        p.VoiceGender = 1;
        for (int s = 1; s <= 4; ++s) {
            ZoneRecord &z = p.Zones[s];
            // v encodes program and slot: program 2, slot 1 gives 21.
            // otherProjectKeepsDisplaySettings reads that value back as X.
            const int v = n * 10 + s;
            // Only the first n zones are in use: one in program 1, three in program 3.
            z.InUse = s <= n ? 1 : 0;
            // The type cycles with s + n. Program 1, slot 2 gives (2 + 1) % 3 = 0, which
            // saveOnFullDiskLeavesOldFiles uses as a text zone.
            z.ZoneType = (s + n) % 3;
            z.X = v;
            z.Y = v + 1;
            z.Height = v + 2;
            z.Width = v + 3;
            z.ContentHeight = v + 4;
            z.SingleLine = 1;
            // Only picture zones name a content file, for example doc21.zvf when v is 21. Other
            // zones leave it empty.
            z.ContentFile = z.ZoneType == PictureZone ? QByteArray("doc") + QByteArray::number(v) + ".zvf" : "";
            z.PlayMode = 14;
            z.Speed = 40;
            z.StayTime = 255;
            z.ClearBeforePlay = 0;
            // Text zones get multi-line CRLF text ending in v, so each zone's text file is
            // distinct. Other zones get empty text.
            z.Text = z.ZoneType == TextZone ? g(u"第一行\r\nline two\r\n") + QByteArray::number(v) : QByteArray();
            z.ClockText = g(u"北京时间");
            z.FontIndex = 1;
            z.FontSizeIndex = 2;
            z.BackColor = 3;
            z.ForeColor = 2;
            z.ClockStyle = 2;
            z.InfoX = 1;
            z.InfoY = 2;
            z.InfoSpacing = 3;
            z.YearX = v + 100;
            z.YearY = v + 101;
            z.MonthX = v + 102;
            z.MonthY = v + 103;
            z.DayX = v + 104;
            z.DayY = v + 105;
            z.HourX = 300;
            z.HourY = v + 107;
            z.MinuteX = v + 108;
            z.MinuteY = v + 109;
            z.SecondX = v + 110;
            z.SecondY = v + 111;
            z.WeekX = v + 112;
            z.WeekY = v + 113;
            z.WeekRowY = 8;
            z.TimeRowY = 24;
            z.ClockOptions = 254;
            z.YearFormat = 1;
            z.MultiLine = 1;
        }
    }
}

// Compares the DisplaySettings base part and the fields outside it, then only programs 1 to
// ProgramCount. Slots past the count are reset on load (see removedProgramSectionsStay), so they
// would not match the source.
void compareUsedPrograms(const DisplayRecord &a, const DisplayRecord &b)
{
    QCOMPARE(static_cast<const DisplaySettings &>(a), static_cast<const DisplaySettings &>(b));
    QCOMPARE(a.DisplayName, b.DisplayName);
    QCOMPARE(a.ProgramCount, b.ProgramCount);
    QCOMPARE(a.SerialPort, b.SerialPort);
    QCOMPARE(a.BaudRate, b.BaudRate);
    QCOMPARE(a.StorageSize, b.StorageSize);
    QCOMPARE(a.StorageUsed, b.StorageUsed);
    // Zones are compared one at a time first, so a failure names the differing zone before the
    // whole-program check below.
    for (int n = 1; n <= a.ProgramCount; ++n)
        for (int s = 1; s <= 4; ++s)
            QCOMPARE(a.Programs[n].Zones[s], b.Programs[n].Zones[s]);
    for (int n = 1; n <= a.ProgramCount; ++n)
        QVERIFY(a.Programs[n] == b.Programs[n]);
}

// A missing key gives -1, which is never greater than the running previous index, so an absent
// anchor fails the ordering check.
int indexOfKey(const QList<QByteArray> &keys, const QByteArray &key)
{
    const qsizetype i = keys.indexOf(key);
    return int(i);
}

} // namespace

// Each private slot is one test. A slot ending in _data supplies the rows for the test of the same
// name.
class TestProjectFile : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryField();
    void sectionKeyOrder();
    void windowsProjectLoadsAndSavesBack();
    void missingFileGivesEmptyDisplay_data();
    void missingFileGivesEmptyDisplay();
    void perSlotDefaults();
    void programCountEdges_data();
    void programCountEdges();
    void otherProjectKeepsDisplaySettings();
    void removedProgramSectionsStay();
    void badNumberLeavesProjectOpen_data();
    void badNumberLeavesProjectOpen();
    void saveUnderPlainFileFails();
    void saveOnFullDiskLeavesOldFiles();
    void textDoesNotGrow();
    void saveAsWritesTextFilesBesideNewFile();
    void newThenSaveOverwritesOpenProject();
    void networkAddressOnlyWhereOneIsSet();
    void unreadTextFileIsKept_data();
    void unreadTextFileIsKept();
    void staleTemporariesAreRemoved();
    void foreignEncodings_data();
    void foreignEncodings();
    void saveOverFolderSaysSo();
};

void TestProjectFile::roundTripKeepsEveryField()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);
    // SaveProject is expected to leave UiReady at 200.
    QCOMPARE(ws.UiReady, 200);
    const QByteArray first = readAll(ws.ProjectPath);

    Workspace loaded;
    setProjectPath(loaded, ws.ProjectPath);
    LoadProject(loaded, loaded.ProjectPath);
    // A fresh workspace is loaded, so nothing can carry over from the one that was saved.
    compareUsedPrograms(loaded.display(), ws.display());

    // Saving what was loaded writes the same bytes again.
    SaveProject(loaded, loaded.ProjectPath);
    // A byte-identical second save shows that load and save are inverse for every field written.
    QCOMPARE(readAll(loaded.ProjectPath), first);
    QVERIFY(first.endsWith("\r\n"));
    // Once every CRLF pair is removed no bare LF remains, so every line ends in CRLF.
    QVERIFY(!QByteArray(first).replace("\r\n", "").contains('\n'));
}

void TestProjectFile::sectionKeyOrder()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    // A foreign section and key must survive and keep their places.
    writeAll(ws.ProjectPath, "[" + g(u"节目1") + "]\r\nforeign=1\r\n[other]\r\nk=v\r\n");
    SaveProject(ws, ws.ProjectPath);

    const IniDocument doc = IniDocument::load(ws.ProjectPath);
    const QList<QByteArray> sections = doc.sections();
    // Existing sections keep their places at the front, and the save adds its display sections
    // after them in a fixed order.
    QCOMPARE(sections.first(), g(u"节目1"));
    QCOMPARE(sections.at(1), QByteArray("other"));
    // mid(2, 7) takes the seven display sections that follow the two sections already present.
    QCOMPARE(sections.mid(2, 7),
             (QList<QByteArray>{g(u"显示屏参数"), g(u"显示屏串口"), g(u"显示屏信息存储"), g(u"已占用信息存储"),
                                g(u"上电显示"), g(u"用户信息"), g(u"通讯方式")}));
    QCOMPARE(doc.value("other", "k", {}), QByteArray("v"));

    const QList<QByteArray> display = doc.keys(g(u"显示屏参数"));
    QCOMPARE(display.first(), g(u"显示屏"));
    QCOMPARE(display.mid(display.size() - 3),
             (QList<QByteArray>{g(u"当前节目数"), g(u"最大节目数"), g(u"单元板接口类型")}));

    const QList<QByteArray> keys = doc.keys(g(u"节目1"));
    // The foreign key stays first in the program section, and the program's own keys follow it.
    QCOMPARE(keys.first(), QByteArray("foreign"));
    QCOMPARE(keys.mid(1, 6), (QList<QByteArray>{g(u"节目ID"), g(u"节目名"), g(u"分区数量"), g(u"节目分区模板"),
                                                g(u"上分区标志"), g(u"上分区类型")}));
    // Slot 1 zone block, clock blocks 1 and 2, positions 1..4, clock blocks 3
    // and 4, zone blocks 2..4, schedule.
    const QList<QByteArray> anchors = {
        g(u"上分区停留时间"), g(u"时钟固定文本1"),  g(u"多行1"),          g(u"时钟固定文本2"), g(u"多行2"),
        g(u"时钟年X坐标1"),   g(u"时钟星期Y坐标4"), g(u"时钟固定文本3"),  g(u"多行4"),         g(u"左分区标志"),
        g(u"左分区停留时间"), g(u"右分区标志"),     g(u"下分区停留时间"), g(u"定时播放"),      g(u"播放模式"),
        g(u"播放时间1"),      g(u"停放时间5"),      g(u"播放音量5"),      g(u"播放性别"),      g(u"起播时间"),
        g(u"停播时间"),       g(u"星期一"),
    };
    // Starting at -1 means the first anchor only has to be present. Each later anchor must come
    // after the one before it.
    int previous = -1;
    for (const QByteArray &anchor : anchors) {
        const int at = indexOfKey(keys, anchor);
        QVERIFY2(at > previous, qPrintable(fromGbk(anchor)));
        previous = at;
    }
    QCOMPARE(keys.last(), g(u"星期日"));
    // 1 foreign key, 4 header keys, four zone blocks of 13, four clock blocks of 14, four position
    // blocks of 14 and 27 schedule keys: 1 + 4 + 52 + 56 + 56 + 27 = 196.
    QCOMPARE(keys.size(), 1 + 4 + 4 * 13 + 4 * 14 + 4 * 14 + 27);
}

void TestProjectFile::windowsProjectLoadsAndSavesBack()
{
    QTemporaryDir dir;
    // The project and its text file are copied into the temporary folder, so the save below never
    // touches the test data.
    for (const char *name : {"Project.zvp", "Project0-0-1.txt"})
        QVERIFY(QFile::copy(QStringLiteral(LUMETRA_TEST_DATA "/windows/") + name, dir.filePath(name)));

    Workspace ws;
    // openProjectFile also fills WorkingSettings, ComPort, StatusPanels, WorkingProgramCount and
    // CurrentZone, which are checked below alongside the display record.
    openProjectFile(ws, dir.filePath("Project.zvp"));
    const DisplayRecord &d = ws.display();
    QCOMPARE(d.DisplayName, g(u"门店屏"));
    QCOMPARE(d.ScreenWidth, 192);
    QCOMPARE(ws.WorkingSettings.ScreenWidth, 192);
    QCOMPARE(ws.WorkingSettings.UserName, g(u"店长"));
    QCOMPARE(d.CardModel, g(u"B类卡"));
    QCOMPARE(ws.ComPort.PortName, QByteArray("COM2"));
    // The size panel shows height before width: 48*192 for a screen 192 wide.
    QCOMPARE(ws.StatusPanels[0], QStringLiteral("显示屏大小:48*192"));
    QCOMPARE(ws.StatusPanels[1], QStringLiteral("双色"));
    QCOMPARE(ws.StatusPanels[2], QStringLiteral("P10单元板"));
    QCOMPARE(ws.StatusPanels[5], QStringLiteral("9600"));
    QCOMPARE(ws.StatusPanels[9], QStringLiteral("注册用户:店长"));
    QCOMPARE(d.ProgramCount, 1);
    QCOMPARE(ws.WorkingProgramCount, 1);

    const ProgramRecord &p = d.Programs[1];
    QCOMPARE(p.Template, 3);
    QCOMPARE(p.PlayDuration, 600);
    QCOMPARE(p.Weekdays[6], 0);
    QCOMPARE(p.Zones[1].Text, g(u"欢迎\r\n光临"));
    QCOMPARE(ws.CurrentZone, 1);
    QCOMPARE(p.Zones[1].ContentHeight, 96);
    QCOMPARE(p.Zones[2].ClockText, g(u"北京时间"));
    QCOMPARE(p.Zones[2].ClockOptions, 254);

    SaveProject(ws, ws.ProjectPath);
    const QString textFile = dir.filePath("Project0-0-1.txt");
    // The text file is rewritten from the zone text with one CRLF added at the end; the zone text
    // itself has none.
    QCOMPARE(readAll(textFile), g(u"欢迎\r\n光临\r\n"));
    const IniDocument doc = IniDocument::load(ws.ProjectPath);
    // After the save the key holds the text file's absolute path in GBK, not the path that was
    // stored before.
    QCOMPARE(doc.value(g(u"节目1"), g(u"上分区文件"), {}), toGbk(textFile));
    // The clock zone's stored path is kept as it was; foreign keys survive.
    QCOMPARE(doc.value(g(u"节目1"), g(u"左分区文件"), {}), QByteArray("C:\\LED\\Project\\ExtFile\\0-0-2.bmp"));
    QCOMPARE(doc.value(g(u"节目1"), g(u"备注"), {}), g(u"门店自用"));
    QCOMPARE(doc.value(g(u"其他软件"), g(u"设置"), {}), g(u"保留"));
}

void TestProjectFile::missingFileGivesEmptyDisplay_data()
{
    QTest::addColumn<QByteArray>("content");
    // The marker row writes no file at all.
    QTest::newRow("missing") << QByteArray("<none>");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("foreign only") << QByteArray("[x]\r\ny=1\r\n");
}

void TestProjectFile::missingFileGivesEmptyDisplay()
{
    QFETCH(QByteArray, content);
    QTemporaryDir dir;
    const QString path = dir.filePath("project.ZVP"); // the name is matched in any case
    if (content != "<none>")
        writeAll(path, content);
    Workspace ws;
    setProjectPath(ws, path);
    LoadProject(ws, path);
    const DisplayRecord &d = ws.display();
    // All three rows give the same defaults: a file without a display section loads like no file.
    QCOMPARE(d.ScreenWidth, 128);
    QCOMPARE(d.ScreenHeight, 32);
    QCOMPARE(d.ProgramCount, 0);
    QCOMPARE(d.CardModel, g(u"A类卡"));
    QCOMPARE(d.PowerOnText, g(u"QELTO LED显示屏"));
    QCOMPARE(int(d.DayBrightness), 150);
    QCOMPARE(int(d.NightBrightnessHour), 19);
    QCOMPARE(d.BaudRate, 4800);
    QCOMPARE(d.ColorThreshold, 127);
    QCOMPARE(ws.WorkingSettings.ScreenWidth, 128);
}

void TestProjectFile::perSlotDefaults()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.zvp");
    // Only the width and program count are set. Every per-slot value below must come from the
    // defaults.
    writeAll(path, "[" + g(u"显示屏参数") + "]\r\n" + g(u"显示屏宽度") + "=200\r\n" + g(u"当前节目数") + "=1\r\n");
    Workspace ws;
    setProjectPath(ws, path);
    LoadProject(ws, path);
    const ProgramRecord &p = ws.display().Programs[1];
    QCOMPARE(p.ProgramName, g(u"节目1"));
    QCOMPARE(int(p.ProgramId), 0);
    QCOMPARE(p.ZoneCount, 1);
    // The default layout follows the 200-pixel width. Zones 1 and 4 span the full width at y 0 and
    // 32. Zones 2 and 3 are 64 wide at x 0 and 64, both at y 16. The array is named ws_ to keep
    // clear of the workspace ws.
    const int xs[] = {0, 0, 64, 0}, ys[] = {0, 16, 16, 32}, ws_[] = {200, 64, 64, 200};
    for (int s = 1; s <= 4; ++s) {
        const ZoneRecord &z = p.Zones[s];
        QCOMPARE(z.X, xs[s - 1]);
        QCOMPARE(z.Y, ys[s - 1]);
        QCOMPARE(z.Width, ws_[s - 1]);
        QCOMPARE(z.Height, 16);
        QCOMPARE(z.ContentHeight, 16);
        // The default content file is Test.zvf in the project's folder, stored as GBK.
        QCOMPARE(z.ContentFile, toGbk(dir.path() + "/Test.zvf"));
        QCOMPARE(z.YearFormat, 1);
        QCOMPARE(z.MultiLine, 1);
        QCOMPARE(z.BackColor, 4);
    }
    QCOMPARE(p.StartTimes[3], QByteArray("17:30:00"));
    QCOMPARE(p.StartDate, QByteArray("2009-05-05"));
}

void TestProjectFile::programCountEdges_data()
{
    QTest::addColumn<QByteArray>("count");
    QTest::addColumn<QByteArray>("zones");
    QTest::addColumn<int>("loaded");
    QTest::addColumn<QString>("warning"); // what the clamp names; empty: no warning
    QTest::newRow("0") << QByteArray("0") << QByteArray("1") << 0 << QString();
    QTest::newRow("16") << QByteArray("16") << QByteArray("3") << 16 << QString();
    // 17 and 99 clamp to 16, the number of slots. -3 clamps to 0. +2 is read as 2 with no warning.
    QTest::newRow("17 is more than there are slots")
        << QByteArray("17") << QByteArray("1") << 16 << "当前节目数 的值 17";
    QTest::newRow("99") << QByteArray("99") << QByteArray("1") << 16 << "当前节目数 的值 99";
    QTest::newRow("negative") << QByteArray("-3") << QByteArray("1") << 0 << "当前节目数 的值 -3";
    QTest::newRow("plus sign") << QByteArray("+2") << QByteArray("1") << 2 << QString();
    // An out-of-range zone count warns, naming its own key, but leaves the program count at 1.
    QTest::newRow("zone count 7") << QByteArray("1") << QByteArray("7") << 1 << "分区数量 的值 7";
}

void TestProjectFile::programCountEdges()
{
    QFETCH(QByteArray, count);
    QFETCH(QByteArray, zones);
    QFETCH(int, loaded);
    QFETCH(QString, warning);
    QTemporaryDir dir;
    const QString path = dir.filePath("Other.zvp");
    writeAll(path, "[" + g(u"显示屏参数") + "]\r\n" + g(u"当前节目数") + "=" + count + "\r\n[" + g(u"节目1") + "]\r\n" +
                       g(u"分区数量") + "=" + zones + "\r\n");
    Workspace ws;
    setProjectPath(ws, path);
    const QStringList warnings = LoadProject(ws, path);
    QCOMPARE(ws.display().ProgramCount, loaded);
    QCOMPARE(ws.WorkingProgramCount, loaded);
    // A clamped count is said, with the file and what was read.
    QCOMPARE(warnings.size(), warning.isEmpty() ? 0 : 1);
    if (!warning.isEmpty())
        QVERIFY2(warnings.first().contains(warning) && warnings.first().contains(path), qPrintable(warnings.first()));
}

void TestProjectFile::otherProjectKeepsDisplaySettings()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Shop.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath); // writes 256 x 64 and C类卡 into Shop.zvp

    Workspace other;
    // These working settings stand for the screen already configured before the project is opened.
    other.WorkingSettings.ScreenWidth = 96;
    other.WorkingSettings.ScreenHeight = 16;
    other.WorkingSettings.CardModel = g(u"A类卡");
    // Opening keeps width, height and card model from WorkingSettings rather than from the file.
    // The programs still come from the file: program 2, zone 1 X reads 2 * 10 + 1 = 21.
    openProjectFile(other, ws.ProjectPath);
    QCOMPARE(other.display().ScreenWidth, 96);
    QCOMPARE(other.display().ScreenHeight, 16);
    QCOMPARE(other.display().CardModel, g(u"A类卡"));
    QCOMPARE(other.display().ProgramCount, 3);
    QCOMPARE(other.display().Programs[2].Zones[1].X, 21);
}

void TestProjectFile::removedProgramSectionsStay()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);
    // Lowering the count to 1 leaves programs 2 and 3 filled in memory, and their sections already
    // exist in the file.
    ws.display().ProgramCount = 1;
    SaveProject(ws, ws.ProjectPath);

    const IniDocument doc = IniDocument::load(ws.ProjectPath);
    // The save does not delete the section for program 3.
    QVERIFY(doc.hasSection(g(u"节目3")));
    Workspace loaded;
    setProjectPath(loaded, ws.ProjectPath);
    LoadProject(loaded, loaded.ProjectPath);
    QCOMPARE(loaded.display().ProgramCount, 1);
    // Slot 3 holds reset values, not the stale section.
    QCOMPARE(loaded.display().Programs[3].PlayDuration, 0);
}

void TestProjectFile::badNumberLeavesProjectOpen_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");
    // Each row writes one unparsable value: a letter O among digits, letters, empty, beyond the
    // int range, a hex prefix, and a non-numeric port.
    QTest::newRow("display width") << g(u"显示屏参数") << g(u"显示屏宽度") << QByteArray("12O");
    QTest::newRow("zone height") << g(u"节目1") << g(u"左分区高度") << QByteArray("abc");
    QTest::newRow("empty value") << g(u"节目1") << g(u"星期日") << QByteArray("");
    QTest::newRow("too big") << g(u"节目1") << g(u"播放模式") << QByteArray("99999999999");
    QTest::newRow("hex") << g(u"节目1") << g(u"字体1") << QByteArray("0x10");
    QTest::newRow("network port") << g(u"网络通讯") << g(u"端口") << QByteArray("40o1");
}

void TestProjectFile::badNumberLeavesProjectOpen()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);

    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Good.zvp"));
    fillEverything(ws);
    // A plane pixel is set so the test can see that a failed open leaves the planes alone.
    ws.planes().redRow(5)[5] = 1;
    const WorkspaceState before = ws;

    const QString bad = dir.filePath("Project.zvp");
    IniDocument doc;
    // The count of 1 makes the loader read the program 1 section, so it reaches the bad key there.
    doc.setValue(g(u"显示屏参数"), g(u"当前节目数"), "1");
    doc.setValue(section, key, value);
    doc.save(bad);

    QString message;
    try {
        // If nothing is thrown, message stays empty and the checks below fail.
        openProjectFile(ws, bad);
    } catch (const Error &e) {
        message = e.text();
    }
    QVERIFY(message.contains(bad));
    QVERIFY(message.contains(fromGbk(section)));
    QVERIFY(message.contains(fromGbk(key)));
    // The value appears in double quotes in the message, so an empty value shows as "".
    QVERIFY(message.contains(QLatin1Char('"') + fromGbk(value) + QLatin1Char('"')));
    // A failed open changes neither the path, the used programs, the working settings nor the
    // planes.
    QCOMPARE(ws.ProjectPath, before.ProjectPath);
    compareUsedPrograms(ws.display(), before.display());
    QCOMPARE(ws.WorkingSettings, before.WorkingSettings);
    QCOMPARE(int(ws.planes().red(5, 5)), 1);
}

void TestProjectFile::saveUnderPlainFileFails()
{
    QTemporaryDir dir;
    // plain is a regular file, so plain/New.zvp cannot be created below it.
    writeAll(dir.filePath("plain"), "x");
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);
    const QByteArray old = readAll(ws.ProjectPath);
    const WorkspaceState before = ws;

    const QString target = dir.filePath("plain/New.zvp");
    QString subject;
    try {
        saveProjectAs(ws, target);
    } catch (const Error &e) {
        // subject is the path that failed, and the message text must include it.
        subject = e.subject();
        QVERIFY(e.text().contains(subject));
    }
    QVERIFY(subject.startsWith(dir.filePath("plain/")));
    QCOMPARE(ws.ProjectPath, before.ProjectPath);
    // The failed save does not repoint content files into the new folder.
    QCOMPARE(ws.display().Programs[1].Zones[1].ContentFile, before.display().Programs[1].Zones[1].ContentFile);
    QCOMPARE(readAll(before.ProjectPath), old);
}

void TestProjectFile::saveOnFullDiskLeavesOldFiles()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);
    const QByteArray oldProject = readAll(ws.ProjectPath);
    const QString textFile = textFilePath(ws, 1, 2); // slot 2 of program 1 is a text zone
    const QByteArray oldText = readAll(textFile);
    QVERIFY(!oldText.isEmpty());

    // Grow the text so the next text file exceeds a 64-byte file-size limit,
    // and save in a child process that has the limit.
    ws.display().Programs[1].Zones[2].Text = QByteArray(4096, 'x');
    // The size limit is set only in the forked child, so the parent keeps writing normally and can
    // inspect the files afterwards.
    const pid_t child = fork();
    if (child == 0) {
        // With SIGXFSZ ignored, going over the limit makes the write return an error instead of
        // killing the child.
        signal(SIGXFSZ, SIG_IGN);
        // A soft and hard limit of 64 bytes; the project file written earlier is already larger,
        // and the 4096-byte text exceeds it too.
        rlimit limit{64, 64};
        setrlimit(RLIMIT_FSIZE, &limit);
        // Exit codes: 0 means an Error naming the text file, 1 means the save succeeded, 2 means
        // an Error naming another path.
        int code = 3;
        try {
            SaveProject(ws, ws.ProjectPath);
            code = 1;
        } catch (const Error &e) {
            code = e.subject() == textFile ? 0 : 2;
        }
        // _exit ends the forked copy without running the test process's exit handlers.
        _exit(code);
    }
    int status = 0;
    QCOMPARE(waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status));
    QCOMPARE(WEXITSTATUS(status), 0);

    // After the failed save both the project and its text file are still byte for byte as before.
    QCOMPARE(readAll(ws.ProjectPath), oldProject);
    QCOMPARE(readAll(textFile), oldText);
    // No temporary files are left behind.
    for (const QString &name : QDir(dir.path()).entryList(QDir::Files))
        QVERIFY2(name.endsWith(".zvp") || name.endsWith(".txt"), qPrintable(name));
}

void TestProjectFile::textDoesNotGrow()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    ws.display().ProgramCount = 1;
    // An empty middle line and a trailing CRLF test that no line end is gained or lost over
    // several rounds.
    const QByteArray text = g(u"第一行\r\n\r\n第三行\r\n");
    ws.display().Programs[1].Zones[1].Text = text;
    for (int round = 0; round < 3; ++round) {
        SaveProject(ws, ws.ProjectPath);
        LoadProject(ws, ws.ProjectPath);
        QCOMPARE(ws.display().Programs[1].Zones[1].Text, text);
    }
    // The file holds the text plus one CRLF, which loading removes again, so three rounds leave
    // the text unchanged.
    QCOMPARE(readAll(dir.filePath("Project0-0-1.txt")), text + "\r\n");
}

void TestProjectFile::saveAsWritesTextFilesBesideNewFile()
{
    QTemporaryDir dir;
    QDir().mkpath(dir.filePath("a"));
    QDir().mkpath(dir.filePath("b"));
    Workspace ws;
    setProjectPath(ws, dir.filePath("a/Project.zvp"));
    ws.display().ProgramCount = 3;
    ws.display().Programs[3].Zones[1].Text = "hello";
    SaveProject(ws, ws.ProjectPath);
    // Text files are named base name, 0, program minus one, slot: program 3, slot 1 gives
    // Project0-2-1.txt.
    QVERIFY(QFile::exists(dir.filePath("a/Project0-2-1.txt")));
    QCOMPARE(IniDocument::load(ws.ProjectPath).value(g(u"节目3"), g(u"上分区文件"), {}),
             toGbk(dir.filePath("a/Project0-2-1.txt")));

    saveProjectAs(ws, dir.filePath("b/Copy.zvp"));
    // Save As moves the folder and base name to the new file; the folder keeps a trailing slash.
    QCOMPARE(ws.ProjectFolder, dir.filePath("b") + "/");
    QCOMPARE(ws.ProjectBaseName, QStringLiteral("Copy"));
    QCOMPARE(readAll(dir.filePath("b/Copy0-2-1.txt")), QByteArray("hello\r\n"));
    // After Save As the zone's ContentFile points at the copy in the new folder, not the old one.
    QCOMPARE(ws.display().Programs[3].Zones[1].ContentFile, toGbk(dir.filePath("b/Copy0-2-1.txt")));
}

void TestProjectFile::newThenSaveOverwritesOpenProject()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Shop.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);

    // newProject clears the display to zero programs but keeps ProjectPath.
    newProject(ws);
    QCOMPARE(ws.display().ProgramCount, 0);
    QCOMPARE(ws.ProjectPath, dir.filePath("Shop.zvp"));
    // saveOpenProject writes to the kept path, replacing the filled project with the empty one.
    saveOpenProject(ws);
    const IniDocument doc = IniDocument::load(dir.filePath("Shop.zvp"));
    QCOMPARE(doc.value(g(u"显示屏参数"), g(u"当前节目数"), {}), QByteArray("0"));
}

// A project of one text zone whose 上分区文件 names `stored`, beside a
// Project0-0-1.txt that holds a line of text.
void writeOneTextZone(const QTemporaryDir &dir, const QByteArray &stored)
{
    // Only the program count, the zone type and the stored path are written; everything else loads
    // as default.
    writeAll(dir.filePath("Project.zvp"), "[" + g(u"显示屏参数") + "]\r\n" + g(u"当前节目数") + "=1\r\n[" +
                                              g(u"节目1") + "]\r\n" + g(u"上分区类型") + "=0\r\n" + g(u"上分区文件") +
                                              "=" + stored + "\r\n");
    writeAll(dir.filePath("Project0-0-1.txt"), g(u"今日特价 Special 12元") + "\r\n");
}

void TestProjectFile::unreadTextFileIsKept_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("read"); // found without regard to case
    QTest::newRow("other case") << QByteArray("PROJECT0-0-1.TXT") << true;
    QTest::newRow("windows path, other case") << QByteArray("C:\\LED\\Project\\project0-0-1.Txt") << true;
    // The explicit length of 18 keeps the embedded NUL and the byte after it.
    QTest::newRow("NUL byte") << QByteArray("Project0-0-1.txt\0x", 18) << false;
    // This row's path climbs out of the project folder and must not be followed.
    QTest::newRow("outside") << QByteArray("..\\..\\x.txt") << false;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("5000 characters") << QByteArray(5000, 'a') + ".txt" << false;
    QTest::newRow("a folder") << QByteArray("ExtFile") << false;
    QTest::newRow("trailing backslash") << QByteArray("Project0-0-1.txt\\") << false;
}

void TestProjectFile::unreadTextFileIsKept()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, read);
    QTemporaryDir dir;
    // ExtFile is created so the "a folder" row names something that exists but is not a file.
    QVERIFY(QDir(dir.path()).mkdir("ExtFile"));
    writeOneTextZone(dir, stored);
    const QByteArray text = readAll(dir.filePath("Project0-0-1.txt"));
    QVERIFY(!text.isEmpty());

    Workspace ws;
    openProjectFile(ws, dir.filePath("Project.zvp"));
    const ZoneRecord &zone = ws.display().Programs[1].Zones[1];
    // A zone whose file could not be read loads with empty text.
    QCOMPARE(zone.Text, read ? textFromFileBytes(text) : QByteArray());
    SaveProject(ws, ws.ProjectPath);

    // The file is never replaced by the text of a zone that could not read it.
    QCOMPARE(readAll(dir.filePath("Project0-0-1.txt")), text);
    const QByteArray key = IniDocument::load(ws.ProjectPath).value(g(u"节目1"), g(u"上分区文件"), {});
    // A read zone stores its file's absolute path; an unread zone keeps the stored string exactly
    // as it was.
    QCOMPARE(key, read ? toGbk(dir.filePath("Project0-0-1.txt")) : stored);

    // Once the text is changed, the save writes it.
    ws.display().Programs[1].Zones[1].Text = "new";
    // TextUnread must be cleared as well as Text set. Without that, the save still leaves the old
    // file untouched.
    ws.display().Programs[1].Zones[1].TextUnread = false;
    SaveProject(ws, ws.ProjectPath);
    QCOMPARE(readAll(dir.filePath("Project0-0-1.txt")), QByteArray("new\r\n"));
}

void TestProjectFile::staleTemporariesAreRemoved()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    ws.display().ProgramCount = 1;
    // Stale names are a dot, the name of a file the save writes, a dot, then six letters or
    // digits.
    const QStringList stale = {".Project.zvp.Ab12Cd", ".Project0-0-1.txt.x9Y8z7", ".Project0-15-3.txt.QQQQQQ"};
    // Foreign names, and a temporary young enough to be another process's save in progress.
    const QStringList foreign = {".Other.zvp.Ab12Cd",  ".Project.zvp.toolong", ".Project.zvp.ab-12c",
                                 "Project.zvp.Ab12Cd", ".Notes.txt.Ab12Cd",    ".Project.zvp.Young1"};
    // The modification time is set 60 seconds beyond StaleTemporaryAge, so these files count as
    // stale.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-StaleTemporaryAge - 60);
    for (const QString &name : stale + foreign) {
        writeAll(dir.filePath(name), "x");
        // The file is reopened so its modification time can be set. Young1 keeps the current time.
        QFile file(dir.filePath(name));
        QVERIFY(file.open(QIODevice::ReadWrite));
        if (!name.endsWith("Young1"))
            QVERIFY(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    SaveProject(ws, ws.ProjectPath);
    for (const QString &name : stale)
        QVERIFY2(!QFile::exists(dir.filePath(name)), qPrintable(name));
    for (const QString &name : foreign)
        QVERIFY2(QFile::exists(dir.filePath(name)), qPrintable(name));
}

void TestProjectFile::foreignEncodings_data()
{
    const QString program =
        QStringLiteral("[显示屏参数]\r\n显示屏宽度=256\r\n当前节目数=1\r\n[节目1]\r\n节目名=特价\r\n");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("found"); // in the warning, or in the error when nothing is read
    QTest::addColumn<bool>("loads");
    // A UTF-8 file with a BOM still loads, and a warning names UTF-8.
    QTest::newRow("UTF-8 with BOM") << "\xEF\xBB\xBF" + program.toUtf8() << "UTF-8" << true;
    QByteArray le("\xFF\xFE");
    QByteArray be("\xFE\xFF");
    QByteArray bare;
    // Each UTF-16 code unit is written low byte first for LE and high byte first for BE. The bare
    // copy is LE without a BOM.
    for (const QChar c : program) {
        le.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
        be.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        bare.append(char(c.unicode() & 0xFF)).append(char(c.unicode() >> 8));
    }
    QTest::newRow("UTF-16 LE") << le << "UTF-16" << false;
    QTest::newRow("UTF-16 BE") << be << "UTF-16" << false;
    // Even without a BOM the content must be recognised as UTF-16 and refused.
    QTest::newRow("UTF-16 without BOM") << bare << "UTF-16" << false;
    QByteArray crOnly = toGbk(program);
    crOnly.replace("\r\n", "\r");
    // A GBK file with CR-only line ends loads with no warning.
    QTest::newRow("CR line ends") << crOnly << QString() << true;
}

void TestProjectFile::foreignEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, found);
    QFETCH(bool, loads);
    QTemporaryDir dir;
    const QString path = dir.filePath("Project.zvp");
    writeAll(path, bytes);
    Workspace ws;
    setProjectPath(ws, path);
    QStringList warnings;
    QString error;
    try {
        warnings = LoadProject(ws, path);
    } catch (const Error &e) {
        error = e.text();
    }
    if (!loads) {
        // A refused encoding throws an Error that names both the encoding and the path.
        QVERIFY2(error.contains(found) && error.contains(path), qPrintable(error));
        return;
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(ws.display().ScreenWidth, 256);
    QCOMPARE(ws.display().ProgramCount, 1);
    QCOMPARE(ws.display().Programs[1].ProgramName, g(u"特价"));
    // A warning appears exactly when the row names an encoding.
    QCOMPARE(warnings.isEmpty(), found.isEmpty());
    if (!found.isEmpty())
        QVERIFY2(warnings.first().contains(found), qPrintable(warnings.first()));
}

void TestProjectFile::saveOverFolderSaysSo()
{
    QTemporaryDir dir;
    // A folder carries the project's extension, so Save As targets a folder rather than a file.
    QVERIFY(QDir(dir.path()).mkdir("Folder.zvp"));
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    QString message;
    try {
        saveProjectAs(ws, dir.filePath("Folder.zvp"));
    } catch (const Error &e) {
        message = e.text();
    }
    // The message must say in its own words that the target is a folder.
    QVERIFY2(message.contains(QStringLiteral("是文件夹")), qPrintable(message));
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application. The moc include is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_GUILESS_MAIN(TestProjectFile)
#include "tst_projectfile.moc"

// The address of a serial device server lives in a section of its own,
// read from the default project only; a project that never had one is
// written without it.
void TestProjectFile::networkAddressOnlyWhereOneIsSet()
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.filePath("Project.zvp"));
    fillEverything(ws);
    SaveProject(ws, ws.ProjectPath);
    // fillEverything sets a link type but no host, so no network section is written.
    QVERIFY(!IniDocument::load(ws.ProjectPath).hasSection(g(u"网络通讯")));

    ws.display().LinkType = 1;
    ws.display().NetworkHost = "fe80::1";
    ws.display().NetworkPort = 10001;
    SaveProject(ws, ws.ProjectPath);
    const IniDocument doc = IniDocument::load(ws.ProjectPath);
    QCOMPARE(doc.value(g(u"网络通讯"), g(u"地址"), {}), QByteArray("fe80::1"));
    QCOMPARE(doc.value(g(u"网络通讯"), g(u"端口"), {}), QByteArray("10001"));

    Workspace loaded;
    setProjectPath(loaded, ws.ProjectPath);
    LoadProject(loaded, loaded.ProjectPath);
    QCOMPARE(loaded.display().LinkType, 1);
    QCOMPARE(loaded.display().NetworkHost, QByteArray("fe80::1"));
    QCOMPARE(loaded.display().NetworkPort, 10001);

    // Cleared, the address is written empty rather than left as it was.
    loaded.display().NetworkHost.clear();
    SaveProject(loaded, loaded.ProjectPath);
    // The default "x" tells a missing key from one written empty; the key must be present and
    // empty.
    QCOMPARE(IniDocument::load(loaded.ProjectPath).value(g(u"网络通讯"), g(u"地址"), "x"), QByteArray());

    // Another project takes the address from the default project, not its own.
    const QString other = dir.filePath("Other.zvp");
    IniDocument foreign;
    // Other.zvp holds only a network address, which opening it must ignore.
    foreign.setValue(g(u"网络通讯"), g(u"地址"), "10.9.9.9");
    foreign.save(other);
    ws.display().NetworkHost = "10.0.0.5";
    openProjectFile(ws, other);
    // Opening a project other than the default one keeps the host already in the workspace and
    // does not take the file's value.
    QCOMPARE(ws.display().NetworkHost, QByteArray("10.0.0.5"));
}
