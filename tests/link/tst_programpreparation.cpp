/*
 * Tests that ProgramPreparation turns a one-zone program into LED planes and sendable bytes.
 * render draws one program into the workspace's planes, and snapshot freezes every program's index
 * frame and data stream ahead of a send. Each test builds a Rig: a temporary project folder and a
 * workspace with a single 64 × 16 zone of one kind. The test then adjusts the zone, renders, and
 * inspects the planes, the zone record and the disk. Rendering is checked to leave the zone text
 * and the editor's bitmap file untouched.
 */
#include "layout/clocklayout.h"
#include "link/programpreparation.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/savefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace lumetra;

namespace {

// True as soon as any cell within the first rows × columns has its red or green plane set;
// scanning stops at the first lit cell, so false comes only after every cell has been checked.
bool anyLit(const FramePlanes &planes, int rows, int columns)
{
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            if (planes.red(r, c) || planes.green(r, c))
                return true;
    return false;
}

// One program, one 64 × 16 zone of the given kind, on a 64 × 16 sign.
struct Rig
{
    QTemporaryDir dir;
    Workspace ws;
    ProgramPreparation preparation;

    explicit Rig(int kind)
    {
        // The project path fixes ProjectFolder, which giveFile and the bitmap checks resolve names
        // against.
        setProjectPath(ws, dir.filePath(QStringLiteral("Project.zvp")));
        DisplayRecord &d = ws.display();
        d.ScreenWidth = 64;
        d.ScreenHeight = 16;
        d.ColorType = 1;
        d.ColorThreshold = 127;
        d.ProgramCount = 1;
        // Copies the display record's fields into the working settings through the base type, so
        // the settings match the sign just set up.
        static_cast<DisplaySettings &>(ws.WorkingSettings) = d;
        // Programs and zones are numbered from 1, while render takes the program as index 0.
        ProgramRecord &p = d.Programs[1];
        p.ZoneCount = 1;
        ZoneRecord &z = p.Zones[1];
        z.InUse = 1;
        z.ZoneType = kind;
        z.Width = 64;
        z.Height = 16;
        z.ContentHeight = 16;
        z.Text = "HELLO";
    }
    ZoneRecord &zone() { return ws.display().Programs[1].Zones[1]; }
    void giveFile(const QString &name, bool create)
    {
        // The stored path names a foreign folder, so only its bare name can lead to the file,
        // looked up again in the project folder.
        zone().ContentFile = toGbk(QStringLiteral("C:\\old\\") + name);
        if (create)
            writeFileAtomically(ws.ProjectFolder + name, "HELLO\r\n");
    }
};

} // namespace

class TestProgramPreparation : public QObject
{
    Q_OBJECT

private slots:
    // The text the zone shows is sent, whether or not its file was saved.
    void textZoneSendsItsShownText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("lit");
        QTest::newRow("saved") << "Project0-0-1.txt" << true << true;
        QTest::newRow("not saved yet") << "Project0-0-1.txt" << false << true;
        QTest::newRow("upper-case extension") << "PROJECT0-0-1.TXT" << false << true;
        QTest::newRow("another extension") << "Project0-0-1.doc" << true << true;
    }
    void textZoneSendsItsShownText()
    {
        QFETCH(QString, name);
        QFETCH(bool, saved);
        QFETCH(bool, lit);
        Rig rig(TextZone);
        rig.giveFile(name, saved);
        // Every row still expects lit planes because HELLO itself is drawn, so this stale LED
        // alone does not decide the check.
        rig.ws.planes().redRow(0)[0] = 1; // stale, from an earlier program
        const PreparedProgram prepared = rig.preparation.render(rig.ws, 0);
        QCOMPARE(prepared.rows, 16);
        QCOMPARE(anyLit(rig.ws.planes(), 16, 64), lit);
        QCOMPARE(rig.zone().Text, QByteArray("HELLO"));
        // The send draws into the planes only: the editor's bitmap is left as it was.
        QVERIFY(!QFile::exists(zoneBitmapPath(rig.ws, 1, 1)));
    }

    void clockZoneIsSentAsATemplate()
    {
        Rig rig(ClockZone);
        rig.zone().ContentFile = "0-0-1.bmp"; // a clock names its bitmap, which need not exist
        rig.zone().ClockText = "AB";
        rig.zone().ClockOptions = ClockHour | ClockMinute;
        rig.preparation.render(rig.ws, 0);
        QVERIFY(anyLit(rig.ws.planes(), 16, 64)); // the separator, not the digits
        QVERIFY(!QFile::exists(zoneBitmapPath(rig.ws, 1, 1)));
        // Rendering program index 0 leaves the workspace's current program and zone at 1, the
        // 1-based numbers of what was drawn.
        QCOMPARE(rig.ws.CurrentProgram, 1);
        QCOMPARE(rig.ws.CurrentZone, 1);
    }

    void pictureZoneNeedsItsDocument_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("document there") << true;
        QTest::newRow("document missing") << false;
    }
    void pictureZoneNeedsItsDocument()
    {
        QFETCH(bool, exists);
        Rig rig(PictureZone);
        rig.giveFile(QStringLiteral("Program1.rtf"), false);
        if (exists)
            writeFileAtomically(rig.ws.ProjectFolder + QStringLiteral("Program1.rtf"), "{\\rtf1 HELLO}");
        const PreparedProgram prepared = rig.preparation.render(rig.ws, 0);
        // The planes light only when the document exists, yet neither case adds a message to the
        // prepared program.
        QCOMPARE(anyLit(rig.ws.planes(), 16, 64), exists);
        QVERIFY(prepared.messages.isEmpty());
    }

    // The snapshot holds every program's index frame and bytes before any is
    // sent: what the model does afterwards cannot reach them.
    void snapshotIsFrozen()
    {
        Rig rig(TextZone);
        rig.giveFile(QStringLiteral("Project0-0-1.txt"), false);
        rig.ws.display().ProgramCount = 2;
        // A second program copied from the first and differing only in its text, so its stream
        // must differ.
        rig.ws.display().Programs[2] = rig.ws.display().Programs[1];
        rig.ws.display().Programs[2].Zones[1].Text = "WORLD";
        const std::vector<PreparedProgram> programs = rig.preparation.snapshot(rig.ws, AddressSelectors{});
        QCOMPARE(programs.size(), std::size_t(2));
        QCOMPARE(programs[0].number, 1);
        QCOMPARE(programs[1].number, 2);
        // 64 × 16 LEDs at one bit each fill 128 bytes per colour, and colour type 1 carries two
        // colours: 256 bytes.
        QCOMPARE(programs[0].stream.bytes().size(), 16 * 16);
        QVERIFY(programs[0].stream.bytes() != programs[1].stream.bytes());
        QCOMPARE(programs[0].indexFrame.size(), 252);

        // Keep a copy, then disturb the planes and the model; the snapshot's bytes must stay equal
        // to it.
        const QByteArray first = programs[0].stream.bytes();
        rig.ws.planes().clear();
        rig.ws.display().Programs[1].Zones[1].Text = "CHANGED";
        QCOMPARE(programs[0].stream.bytes(), first);
    }
};

QTEST_MAIN(TestProgramPreparation)
#include "tst_programpreparation.moc"
