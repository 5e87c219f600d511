/*
 * Builds a small project for each row, changes it to produce one case from the Case list, and runs
 * PreSendCheck::run against a fixed Today. Each row expects either no findings or exactly one,
 * whose line starts with the given Chinese text. The check takes the workspace as const, and the
 * test also compares the display record before and after the run. The Project struct gives a 128 ×
 * 32 sign with two stacked 128 × 16 text zones of one page each, so the single change a row makes
 * is the only fault.
 */
#include "layout/clocklayout.h"
#include "link/presendcheck.h"
#include "model/savefile.h"
#include "model/workspace.h"

#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

namespace {

// One value per data row, picked up by the switch in findings.
enum class Case {
    Clean,
    LastZoneHasMostPages,
    PagesBeyondScreens,
    CellTallerThanZone,
    ClockTooWide,
    TextCutAtRowLimit,
    PictureCutAtRowLimit,
    StopBeforeToday,
    StopBeforeStart,
    NoWeekday,
    EveryBandEmpty,
    DocumentMissing,
};

// Fixed so the date checks never depend on the clock.
const QDate Today(2026, 12, 12);

// A 128 × 32 sign with one program of two 128 × 16 text zones, one page each.
struct Project
{
    QTemporaryDir dir;
    Workspace ws;

    Project()
    {
        // The project file sits in the temporary folder, and content files such as the RTF are
        // written to the same place.
        setProjectPath(ws, dir.filePath(QStringLiteral("Project.zvp")));
        DisplayRecord &d = ws.display();
        d.ScreenWidth = 128;
        d.ScreenHeight = 32;
        d.ColorType = 1;
        d.ProgramCount = 1;
        // The working settings take the display part of the record, so both describe the same
        // sign.
        static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
        // Programs and zones are numbered from 1.
        ProgramRecord &p = d.Programs[1];
        p.Template = 2;
        p.ZoneCount = 2;
        for (int z = 1; z <= 2; ++z) {
            ZoneRecord &zone = p.Zones[z];
            zone.ZoneType = TextZone;
            zone.Width = 128;
            zone.Height = 16;
            zone.Y = (z - 1) * 16;
            zone.FontSizeIndex = 1; // 16 LEDs
            zone.ContentFile = QByteArray("Project0-0-") + QByteArray::number(z) + ".txt";
            zone.Text = "AB";
        }
        resetSchedule(p);
    }
    ProgramRecord &program() { return ws.display().Programs[1]; }
    ZoneRecord &zone(int z) { return program().Zones[z]; }
    void writeRtf(const QString &name, int paragraphs)
    {
        // The RTF holds the given number of "Line i" paragraphs, each ended by \par.
        QByteArray rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Sans;}}\\f0\\fs24 ";
        for (int i = 0; i < paragraphs; ++i)
            rtf += "Line " + QByteArray::number(i) + "\\par ";
        writeFileAtomically(ws.ProjectFolder + name, rtf + "}");
    }
};

} // namespace

class TestPreSendCheck : public QObject
{
    Q_OBJECT

private slots:
    void findings_data();
    void findings();
};

void TestPreSendCheck::findings_data()
{
    QTest::addColumn<Case>("what");
    QTest::addColumn<QString>("expected"); // the start of the one line found; empty: nothing

    QTest::newRow("clean") << Case::Clean << QString();
    QTest::newRow("the last zone has the most pages") << Case::LastZoneHasMostPages << QString();
    // Zone 1 needs 3 pages but zone 2 has only 1, and the screens sent follow the last zone, so
    // zone 1's extra pages are reported.
    QTest::newRow("pages beyond the screens sent")
        << Case::PagesBeyondScreens << QStringLiteral("节目1 分区1：有3页，但节目只发送1屏");
    QTest::newRow("cell taller than its zone") << Case::CellTallerThanZone << QStringLiteral("节目1 分区2：字高24点");
    QTest::newRow("clock wider than its zone")
        << Case::ClockTooWide << QStringLiteral("节目1 分区2：时钟的文字要64×16点");
    QTest::newRow("text cut at the card's rows")
        << Case::TextCutAtRowLimit << QStringLiteral("节目1 分区2：内容超出控制卡能接收的6144行");
    QTest::newRow("rich text cut at the card's rows")
        << Case::PictureCutAtRowLimit << QStringLiteral("节目1 分区2：内容超出控制卡能接收的4096行");
    QTest::newRow("stop date passed") << Case::StopBeforeToday
                                      << QStringLiteral("节目1：定时播放的停播日期2009-05-05已经过去");
    // Only the start of the line is compared, so the text after the stop date may vary.
    QTest::newRow("stop before start") << Case::StopBeforeStart
                                       << QStringLiteral("节目1：定时播放的停播日期2027-01-01早于");
    QTest::newRow("no weekday") << Case::NoWeekday << QStringLiteral("节目1：定时播放一个星期几也没有选");
    QTest::newRow("every band empty") << Case::EveryBandEmpty
                                      << QStringLiteral("节目1：定时播放的五个播放时间段都是空的");
    QTest::newRow("document missing") << Case::DocumentMissing
                                      << QStringLiteral("节目1 分区2：图文文件“Program1.zvf”不存在");
}

void TestPreSendCheck::findings()
{
    QFETCH(Case, what);
    QFETCH(QString, expected);
    Project project;
    ProgramRecord &program = project.program();
    // Turns timed play on with the given start and stop dates, leaving the weekdays and bands as
    // resetSchedule set them.
    auto timed = [&program](const char *start, const char *stop) {
        program.TimedPlay = 1;
        program.StartDate = start;
        program.StopDate = stop;
    };
    switch (what) {
    case Case::Clean:
        // A window around Today with the default schedule must raise nothing.
        timed("2026-01-01", "2027-12-31");
        break;
    case Case::LastZoneHasMostPages:
        // Bytes go 16 to a line, so 40 bytes need three lines, rounded up from 40 ÷ 16 = 2.5.
        project.zone(2).Text = QByteArray(40, 'A'); // 3 lines of 16 bytes: 3 screens sent
        project.zone(1).Text = QByteArray(40, 'B');
        break;
    case Case::PagesBeyondScreens:
        project.zone(1).Text = QByteArray(40, 'A');
        break;
    case Case::CellTallerThanZone:
        project.zone(2).FontSizeIndex = 2; // 24 LEDs
        break;
    case Case::ClockTooWide:
        project.zone(2).ZoneType = ClockZone;
        project.zone(2).Width = 32;
        project.zone(2).ClockOptions = ClockHour | ClockMinute | ClockSecond; // "08:06:01", 8 half cells of 8
        break;
    case Case::TextCutAtRowLimit:
        // 16 of 32 rows a screen: the card takes 16 × 6144 ÷ 32 rows of the zone, 192 pages.
        project.zone(2).Text = QByteArray(200 * 16, 'A');
        break;
    case Case::PictureCutAtRowLimit:
        project.zone(2).ZoneType = PictureZone;
        project.zone(2).ContentFile = "Program1.rtf";
        // 400 paragraphs are expected to run past the 4096 rows named in the finding.
        project.writeRtf(QStringLiteral("Program1.rtf"), 400);
        break;
    case Case::StopBeforeToday:
        timed("2009-05-05", "2009-05-05");
        break;
    case Case::StopBeforeStart:
        // The start comes after the stop and both lie after Today, so only their order is at
        // fault.
        timed("2027-01-10", "2027-01-01");
        break;
    case Case::NoWeekday:
        timed("2026-01-01", "2027-12-31");
        program.Weekdays.fill(0);
        break;
    case Case::EveryBandEmpty:
        timed("2026-01-01", "2027-12-31");
        // Each band is made empty by stopping where it starts.
        for (std::size_t i = 0; i < 5; ++i)
            program.StopTimes[i] = program.StartTimes[i];
        program.StopTimes[4] = "00:00:30"; // seconds never reach the card
        program.StartTimes[4] = "00:00:00";
        break;
    case Case::DocumentMissing:
        project.zone(2).ZoneType = PictureZone;
        // Only the file-name part of this Windows path appears in the finding.
        project.zone(2).ContentFile = "C:\\old\\Program1.zvf";
        project.zone(2).ContentHeight = 16; // from an earlier send: the screen count stays
        break;
    }

    const Workspace &ws = project.ws;
    const DisplayRecord before = ws.display();
    const QList<SendFinding> findings = PreSendCheck::run(ws, Today);
    // The check only looks: the records stay as they were.
    QVERIFY(ws.display() == before);
    QStringList lines;
    for (const SendFinding &f : findings)
        lines << f.line();
    // An empty expectation means no finding at all; any lines found are printed if this fails.
    if (expected.isEmpty()) {
        QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
        return;
    }
    // Exactly one finding per case, so one fault must not set off another.
    QCOMPARE(lines.size(), 1);
    QVERIFY2(lines.first().startsWith(expected), qPrintable(lines.first()));
    // Every line says what to do about it.
    QVERIFY(lines.first().contains(QStringLiteral("请")));
}

QTEST_MAIN(TestPreSendCheck)
#include "tst_presendcheck.moc"
