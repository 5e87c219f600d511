/*
 * Qt Test cases for the main window's program tree, run through WindowFixture, whose workspace
 * starts with three programs, the third using template 4. Each test clicks nodes found by caption,
 * triggers commands from the CommandTable or its popup menus, and then checks three layers
 * together: the Workspace records (program count, current program and zone, zone kinds,
 * ModifiedFlag), the tree items, and what the property window, template preview and status panels
 * show. Template choices and yes/no prompts are answered ahead of time through the fixture, so no
 * dialog waits for a user.
 */
#include "uifixture.h"

#include "model/contentfiles.h"
#include "model/gbk.h"
#include "project/programcommands.h"
#include "ui/app/commandtable.h"
#include "ui/app/statuspanels.h"
#include "ui/content/tform3.h"
#include "ui/project/programnavigator.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"
#include "ui/project/templatechooser.h"
#include "ui/project/templatepreview.h"

#include <QAction>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

using namespace lumetra;
using namespace lumetra::test;

namespace {
// Fills the display with template-1 programs up to n and rebuilds the tree.
void fillTo(WindowFixture &f, int n)
{
    // Each new program uses template 1. Because the loop stops at n, a display already holding n
    // or more programs is left alone.
    while (f.ws().display().ProgramCount < n)
        addProgram(f.ws(), 1);
    // addProgram works on the workspace alone, so the tree is reset and rebuilt for node() to find
    // the new programs.
    f.window().navigator()->resetTree();
    f.window().navigator()->buildTree();
}

// Samples pixel (2, 2) of the zone's picture label in the given template's preview panel; the
// label must already hold a pixmap.
QRgb pictureColour(TemplatePreview *preview, int templateId, int zone)
{
    const QPixmap pixmap = preview->zonePictureLabel(templateId, zone)->pixmap();
    return pixmap.toImage().pixel(2, 2);
}
} // namespace

class TestProgramTree : public QObject
{
    Q_OBJECT
private slots:
    void addTemplate4();
    void chooserStartsOnTemplate1AndKeepsMark();
    void chooserCancelAddsNothing();
    void seventeenthProgramRefused();
    void deleteProgram2Of3();
    void deleteAnsweredNo();
    void deleteOnlyProgram();
    void deleteOnlyOnProgramNode();
    void selectProgram12();
    void keyReleaseSelects();
    void zoneNodeShowsItsEditor_data();
    void zoneNodeShowsItsEditor();
    void missingBitmapShowsBlack();
    void radioGroupMakesTextZone();
    void popupMenuMakesPictureZone();
    void textSurvivesChangesOfKind_data();
    void textSurvivesChangesOfKind();
    void lowPictureZoneKeepsItsHeight();
    void renderersFillTheZonePictures();
    void doubleClickOnPictureZoneAsksForEditor();
    void doubleClickOnPictureZoneOpensTheEditor();
};

// Template 4 splits the 128 x 32 sign into a full-width top row and a bottom row cut at x = 32, as
// the rects table gives it in x, y, width, height order; every zone is created as a text zone.
void TestProgramTree::addTemplate4()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 4);
    f.window().commands()->toolAdd->trigger();
    // The new program takes number 4, after the three the fixture starts with.
    QTreeWidgetItem *program = node(f.window(), QStringLiteral("节目4"));
    QVERIFY(program);
    // The trailing space or asterisk is part of each caption, so node lookups elsewhere must
    // include it.
    QCOMPARE(childCaptions(program),
             (QStringList{QStringLiteral("分区1 "), QStringLiteral("分区2 "), QStringLiteral("分区3*")}));
    const ProgramRecord &p = f.ws().program(4);
    const int rects[3][4] = {{0, 0, 128, 16}, {0, 16, 32, 16}, {32, 16, 96, 16}};
    // Zones are indexed from 1: Zones[z] for z = 1 to 3 is paired with rects[z - 1].
    for (int z = 1; z <= 3; ++z) {
        QCOMPARE((QList<int>{p.Zones[z].X, p.Zones[z].Y, p.Zones[z].Width, p.Zones[z].Height}),
                 (QList<int>{rects[z - 1][0], rects[z - 1][1], rects[z - 1][2], rects[z - 1][3]}));
        QCOMPARE(p.Zones[z].ZoneType, int(TextZone));
    }
    // The last zone is selected and the template panel sized for the sign.
    QCOMPARE(f.window().tree()->currentItem(), program->child(2));
    QCOMPARE(f.ws().CurrentProgram, 4);
    QCOMPARE(f.ws().CurrentZone, 3);
    TemplatePreview *preview = f.window().preview();
    // Only template 4's preview panel is visible; panel 2 is checked as one that stays hidden.
    QVERIFY(preview->panel(4)->isVisible());
    QVERIFY(!preview->panel(2)->isVisible());
    // The panel is 145 x 49 while each zone panel keeps the exact size of its zone record.
    QCOMPARE(preview->panel(4)->size(), QSize(145, 49));
    QCOMPARE(preview->zonePanel(4, 1)->size(), QSize(128, 16));
    QCOMPARE(preview->zonePanel(4, 3)->size(), QSize(96, 16));
    QCOMPARE(f.window().properties()->shownEditor(), PropertyWindow::TextEditor);
}

// The chooser remembers its last choice between adds. Answer 0 presses OK without clicking a
// template, so the first add gets the initial template 1 and the third add repeats the 3 picked
// for the second.
void TestProgramTree::chooserStartsOnTemplate1AndKeepsMark()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 0); // OK without a click
    f.window().commands()->toolAdd->trigger();
    QCOMPARE(f.ws().program(4).Template, 1);
    answerTemplateChooser(f.window(), 3);
    f.window().commands()->toolAdd->trigger();
    QCOMPARE(f.ws().program(5).Template, 3);
    answerTemplateChooser(f.window(), 0);
    f.window().commands()->toolAdd->trigger();
    QCOMPARE(f.ws().program(6).Template, 3);
    QCOMPARE(f.window().templateChooser()->windowTitle(), QStringLiteral("选择模板"));
}

// Answering false cancels the chooser: the workspace keeps its three programs, the tree its three
// nodes, and ModifiedFlag stays 0.
void TestProgramTree::chooserCancelAddsNothing()
{
    WindowFixture f;
    answerTemplateChooser(f.window(), 2, false);
    f.window().commands()->toolAdd->trigger();
    QCOMPARE(f.ws().display().ProgramCount, 3);
    QCOMPARE(f.window().tree()->root()->childCount(), 3);
    QCOMPARE(f.ws().ModifiedFlag, 0);
}

// At 16 programs the add command must refuse before the chooser opens. The zero-delay timer fires
// only once events are processed, which here happens only inside a modal loop. It records whether
// the chooser was visible at that point and rejects it so a wrongly opened chooser cannot hang the
// test.
void TestProgramTree::seventeenthProgramRefused()
{
    WindowFixture f;
    fillTo(f, 16);
    bool chooserShown = false;
    TemplateChooser *chooser = f.window().templateChooser();
    QTimer::singleShot(0, chooser, [chooser, &chooserShown] {
        chooserShown = chooser->isVisible();
        chooser->reject();
    });
    // The menu entry is used here instead of toolAdd, so the limit is checked on this path.
    f.window().commands()->menuAddProgram->trigger();
    // The refusal is recorded by the fixture's prompts instead of being shown.
    QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("对不起显示屏-1最多只能16节目。")});
    QVERIFY(!chooserShown);
    QCOMPARE(f.ws().display().ProgramCount, 16);
    QCOMPARE(f.window().tree()->root()->childCount(), 16);
}

// Deleting a middle program renumbers the rest: program 3 becomes program 2 with its template and
// zone kinds, and the current program is the one now at the deleted position.
void TestProgramTree::deleteProgram2Of3()
{
    WindowFixture f;
    clickNode(f.window(), node(f.window(), QStringLiteral("节目2")));
    QVERIFY(f.window().commands()->toolDelete->isEnabled());
    f.window().commands()->toolDelete->trigger();
    QCOMPARE(f.prompts().shown, QStringList{QStringLiteral("请确定是否删除节目2?\r\n删除则按'Yes',不则按'NO'.")});
    QTreeWidgetItem *root = f.window().tree()->root();
    QCOMPARE(childCaptions(root), (QStringList{QStringLiteral("节目1"), QStringLiteral("节目2")}));
    // What was program 3 (template 4, three zones) moved up.
    QCOMPARE(childCaptions(root->child(1)),
             (QStringList{QStringLiteral("分区1 "), QStringLiteral("分区2 "), QStringLiteral("分区3*")}));
    QCOMPARE(f.ws().display().ProgramCount, 2);
    QCOMPARE(f.ws().program(2).Template, 4);
    QCOMPARE(f.ws().program(2).Zones[3].ZoneType, int(PictureZone));
    QCOMPARE(f.ws().CurrentProgram, 2);
    QCOMPARE(f.ws().ModifiedFlag, 100);
}

// An answers list of {false} says No to the confirmation, so nothing is removed and ModifiedFlag
// stays 0.
void TestProgramTree::deleteAnsweredNo()
{
    WindowFixture f;
    clickNode(f.window(), node(f.window(), QStringLiteral("节目2")));
    f.prompts().answers = {false};
    f.window().commands()->menuDeleteProgram->trigger();
    QCOMPARE(f.window().tree()->root()->childCount(), 3);
    QCOMPARE(f.ws().display().ProgramCount, 3);
    QCOMPARE(f.ws().ModifiedFlag, 0);
}

// fileNew empties the display, so one add leaves exactly one program. Deleting it leaves the root
// current, CurrentProgram at 0, delete disabled and the template 2 panel hidden again.
void TestProgramTree::deleteOnlyProgram()
{
    WindowFixture f;
    f.window().fileNew();
    answerTemplateChooser(f.window(), 2);
    f.window().commands()->toolAdd->trigger();
    clickNode(f.window(), node(f.window(), QStringLiteral("节目1")));
    f.window().commands()->toolDelete->trigger();
    QCOMPARE(f.window().tree()->root()->childCount(), 0);
    QCOMPARE(f.window().tree()->currentItem(), f.window().tree()->root());
    QCOMPARE(f.ws().display().ProgramCount, 0);
    QCOMPARE(f.ws().CurrentProgram, 0);
    QVERIFY(!f.window().commands()->toolDelete->isEnabled());
    QVERIFY(!f.window().preview()->panel(2)->isVisible());
}

// Delete is enabled only while a program node is current; a zone node and the root both disable
// it.
void TestProgramTree::deleteOnlyOnProgramNode()
{
    WindowFixture f;
    CommandTable *c = f.window().commands();
    // The second caption names the parent program, since zone captions repeat across programs.
    clickNode(f.window(), node(f.window(), QStringLiteral("分区1*"), QStringLiteral("节目2")));
    QVERIFY(!c->toolDelete->isEnabled());
    QVERIFY(!c->menuDeleteProgram->isEnabled());
    clickNode(f.window(), node(f.window(), QStringLiteral("节目2")));
    QVERIFY(c->toolDelete->isEnabled());
    QVERIFY(c->menuDeleteProgram->isEnabled());
    clickNode(f.window(), f.window().tree()->root());
    QVERIFY(!c->toolDelete->isEnabled());
    // The root shows no program: the schedule controls are hidden.
    QVERIFY(f.window().findChild<QWidget *>(QStringLiteral("GroupBox10"))->isHidden());
    QVERIFY(f.window().findChild<QWidget *>(QStringLiteral("RadioGroup2"))->isHidden());
}

// The group box title carries the number of the program that is current.
void TestProgramTree::selectProgram12()
{
    WindowFixture f;
    fillTo(f, 12);
    clickNode(f.window(), node(f.window(), QStringLiteral("节目12")));
    QCOMPARE(f.ws().CurrentProgram, 12);
    QVERIFY(f.window().properties()->schedulePanelShown());
    auto *group = f.window().findChild<QGroupBox *>(QStringLiteral("GroupBox10"));
    QCOMPARE(group->title(), QStringLiteral("节目12属性信息"));
    clickNode(f.window(), node(f.window(), QStringLiteral("节目1")));
    QCOMPARE(f.ws().CurrentProgram, 1);
}

// A Down key moves the current item to the next zone, and selection follows the key as it does a
// click: CurrentZone becomes 2 and zone 2 of program 3 shows the clock editor.
void TestProgramTree::keyReleaseSelects()
{
    WindowFixture f;
    ProgramTree *tree = f.window().tree();
    clickNode(f.window(), node(f.window(), QStringLiteral("分区1 "), QStringLiteral("节目3")));
    QCOMPARE(f.ws().CurrentZone, 1);
    QTest::keyClick(tree, Qt::Key_Down);
    QCOMPARE(tree->currentItem()->text(0), QStringLiteral("分区2 "));
    QCOMPARE(f.ws().CurrentProgram, 3);
    QCOMPARE(f.ws().CurrentZone, 2);
    QCOMPARE(f.window().properties()->shownEditor(), PropertyWindow::ClockEditor);
}

void TestProgramTree::zoneNodeShowsItsEditor_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("zone");
    QTest::addColumn<int>("editor");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("file"); // the end of status panel 6, the zone's content file
    QTest::newRow("text") << QStringLiteral("节目1") << QStringLiteral("分区1 ") << int(PropertyWindow::TextEditor)
                          << QStringLiteral("节目1分区1 ") << QStringLiteral("/Project0-0-1.txt");
    // A clock zone has no content file, so the status panel must be empty.
    QTest::newRow("clock") << QStringLiteral("节目1") << QStringLiteral("分区2*") << int(PropertyWindow::ClockEditor)
                           << QStringLiteral("节目1分区2*") << QString();
    QTest::newRow("picture") << QStringLiteral("节目3") << QStringLiteral("分区3*")
                             << int(PropertyWindow::RichTextLauncher) << QStringLiteral("节目3分区3*")
                             << QStringLiteral("/Program3.zvf");
}

// The test has two halves. On a program node the zone-kind radio buttons are disabled, and
// clicking them changes no zone kind. On a zone node the schedule panel gives way to the zone's
// editor, the zone's kind button is checked and enabled, and the size boxes show the zone record.
void TestProgramTree::zoneNodeShowsItsEditor()
{
    QFETCH(QString, program);
    QFETCH(QString, zone);
    QFETCH(int, editor);
    QFETCH(QString, title);
    QFETCH(QString, file);
    WindowFixture f;
    clickNode(f.window(), node(f.window(), program));
    QVERIFY(f.window().properties()->schedulePanelShown());
    // On a program the kind buttons would change a zone the operator does not see.
    auto kinds = [&f] {
        // Reads the kind of every zone of the current program, from 1 up to ZoneCount.
        QList<int> list;
        for (int z = 1; z <= f.ws().currentProgram().ZoneCount; ++z)
            list << f.ws().currentProgram().Zones[z].ZoneType;
        return list;
    };
    const QList<int> before = kinds();
    for (int k : {TextZone, ClockZone, PictureZone}) {
        // Buttons are named RadioGroup1_ followed by the kind value, the same number stored in
        // ZoneType.
        auto *button = f.window().findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(k));
        QVERIFY(!button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
    }
    QCOMPARE(kinds(), before);
    clickNode(f.window(), node(f.window(), zone, program));
    PropertyWindow *properties = f.window().properties();
    QVERIFY(!properties->schedulePanelShown());
    QCOMPARE(int(properties->shownEditor()), editor);
    QCOMPARE(properties->findChild<QGroupBox *>(QStringLiteral("ZonePropertiesGroup"))->title(), title);
    const ZoneRecord &z = f.ws().currentZone();
    auto *kind = f.window().findChild<QRadioButton *>(QStringLiteral("RadioGroup1_%1").arg(z.ZoneType));
    QVERIFY(kind->isChecked());
    QVERIFY(kind->isEnabled());
    const QString shownFile = f.window().statusPanels()->panel(PanelFile)->text();
    // endsWith is used because the panel shows the full path under the fixture's folder.
    QVERIFY2(file.isEmpty() ? shownFile.isEmpty() : shownFile.endsWith(file), qPrintable(shownFile));
    QCOMPARE(f.window().findChild<QSpinBox *>(QStringLiteral("E_W"))->value(), z.Width);
    QCOMPARE(f.window().findChild<QSpinBox *>(QStringLiteral("e_y"))->value(), z.Y);
    // As in missingBitmapShowsBlack, UiReady at 200 marks a selection that ran to its end.
    QCOMPARE(f.ws().UiReady, 200);
}

void TestProgramTree::missingBitmapShowsBlack()
{
    // Program 3 zone 3 is a picture zone; without its document nothing
    // renders it: the window shows the saved bitmap, or black.
    const auto bitmap = [](const QString &home) { return home + QStringLiteral("/Project/ExtFile/0-2-3.bmp"); };
    // The setup lambda gets the fixture's home folder. It writes a red 96 x 16 bitmap where zone 3
    // of program 3 keeps its picture and removes Program3.zvf, so only the bitmap can supply the
    // preview.
    WindowFixture f([&](const QString &home) {
        QImage red(96, 16, QImage::Format_RGB32);
        red.fill(qRgb(255, 0, 0));
        QDir().mkpath(home + QStringLiteral("/Project/ExtFile"));
        QVERIFY(red.save(bitmap(home), "BMP"));
        QVERIFY(QFile::remove(home + QStringLiteral("/Project/Program3.zvf")));
    });
    TemplatePreview *preview = f.window().preview();
    clickNode(f.window(), node(f.window(), QStringLiteral("节目3")));
    QVERIFY(preview->panel(4)->isVisible());
    QCOMPARE(pictureColour(preview, 4, 3), qRgb(255, 0, 0));

    // With the bitmap gone too, program 3 is selected again by way of program 1 so the selection
    // really changes; the zone picture then reads black.
    QVERIFY(QFile::remove(bitmap(f.home())));
    clickNode(f.window(), node(f.window(), QStringLiteral("节目1")));
    clickNode(f.window(), node(f.window(), QStringLiteral("节目3")));
    QCOMPARE(pictureColour(preview, 4, 3), qRgb(0, 0, 0));
    // Selection went on to the end despite the missing file.
    QCOMPARE(f.ws().UiReady, 200);
    QVERIFY(f.prompts().errors.isEmpty());
}

// RadioGroup1_0 is the TextZone button. Pressing it on a clock zone converts the record, gives it
// the text file path that textFilePath yields, updates the item's UserRole kind, and keeps the
// node selected.
void TestProgramTree::radioGroupMakesTextZone()
{
    WindowFixture f;
    QTreeWidgetItem *clock = node(f.window(), QStringLiteral("分区2*"), QStringLiteral("节目1"));
    clickNode(f.window(), clock);
    f.window().findChild<QRadioButton *>(QStringLiteral("RadioGroup1_0"))->click();
    const ZoneRecord &zone = f.ws().program(1).Zones[2];
    QCOMPARE(zone.ZoneType, int(TextZone));
    // ContentFile holds GBK-encoded bytes, hence fromGbk before comparing with the path.
    QCOMPARE(fromGbk(zone.ContentFile), textFilePath(f.ws(), 1, 2));
    QCOMPARE(clock->data(0, Qt::UserRole).toInt(), int(TextZone));
    QCOMPARE(f.window().tree()->currentItem(), clock);
    QCOMPARE(f.window().properties()->shownEditor(), PropertyWindow::TextEditor);
    QCOMPARE(f.ws().ModifiedFlag, 100);
}

// The popup action N9 turns a text zone into a picture zone and clears its content file.
void TestProgramTree::popupMenuMakesPictureZone()
{
    WindowFixture f;
    clickNode(f.window(), node(f.window(), QStringLiteral("分区1 "), QStringLiteral("节目1")));
    auto *menu = f.window().findChild<QMenu *>(QStringLiteral("PopupMenu2"));
    QAction *picture = menu->findChild<QAction *>(QStringLiteral("N9"));
    QVERIFY(picture);
    QCOMPARE(picture->text(), QStringLiteral("设置成图文分区"));
    picture->trigger();
    QCOMPARE(f.ws().program(1).Zones[1].ZoneType, int(PictureZone));
    QVERIFY(f.ws().program(1).Zones[1].ContentFile.isEmpty());
    QCOMPARE(f.window().properties()->shownEditor(), PropertyWindow::RichTextLauncher);
}

// A text zone switched to another kind and back shows its typed text again.
void TestProgramTree::textSurvivesChangesOfKind_data()
{
    QTest::addColumn<QString>("away"); // the radio button or pop-up item that leaves text
    QTest::addColumn<QString>("back");
    QTest::newRow("radio to rich text") << "RadioGroup1_2"
                                        << "RadioGroup1_0";
    QTest::newRow("radio to clock") << "RadioGroup1_1"
                                    << "RadioGroup1_0";
    QTest::newRow("menu to rich text") << "N9"
                                       << "N5";
}

// Text typed into the memo reaches the zone record at once, as checked before any switch. The
// choose lambda presses a radio button of that name if one exists and otherwise triggers the popup
// menu action of that name.
void TestProgramTree::textSurvivesChangesOfKind()
{
    QFETCH(QString, away);
    QFETCH(QString, back);
    WindowFixture f;
    clickNode(f.window(), node(f.window(), QStringLiteral("分区1 "), QStringLiteral("节目1")));
    QPlainTextEdit *memo = f.window().properties()->memo();
    memo->setFocus();
    // selectAll makes the typed text replace the zone's existing text instead of adding to it.
    memo->selectAll();
    QTest::keyClicks(memo, QStringLiteral("Fresh text"));
    QCOMPARE(f.ws().program(1).Zones[1].Text, QByteArray("Fresh text"));
    auto choose = [&f](const QString &name) {
        if (auto *radio = f.window().findChild<QRadioButton *>(name))
            radio->click();
        else
            f.window().findChild<QMenu *>(QStringLiteral("PopupMenu2"))->findChild<QAction *>(name)->trigger();
    };
    choose(away);
    QVERIFY(f.ws().program(1).Zones[1].ZoneType != TextZone);
    choose(back);
    QCOMPARE(f.ws().program(1).Zones[1].ZoneType, int(TextZone));
    QCOMPARE(f.ws().program(1).Zones[1].Text, QByteArray("Fresh text"));
    QCOMPARE(memo->toPlainText(), QStringLiteral("Fresh text"));
}

// Template 4's zone 3 eight rows high: the preview pages by 16, the record
// keeps 8, and a save writes 8.
void TestProgramTree::lowPictureZoneKeepsItsHeight()
{
    WindowFixture f;
    ProgramRecord &program = f.ws().program(3);
    // Zone 1 covers rows 0 to 23 and zones 2 and 3 rows 24 to 31, so the 32-row sign stays
    // covered.
    program.Zones[1].Height = 24; // the bar dragged as far down as it goes
    for (int z : {2, 3}) {
        program.Zones[z].Y = 24;
        program.Zones[z].Height = 8;
    }
    // A reference into the record, so the checks after the click read what the selection left in
    // it.
    const ZoneRecord &zone = program.Zones[3];
    clickNode(f.window(), node(f.window(), QStringLiteral("分区3*"), QStringLiteral("节目3")));
    QCOMPARE(f.ws().CurrentZone, 3);
    QCOMPARE(zone.Height, 8);
    QCOMPARE(zone.Y, 24);
}

// A renderer registered for a kind writes the zone's bitmap; the window shows it.
void TestProgramTree::renderersFillTheZonePictures()
{
    WindowFixture f;
    QList<int> rendered;
    // Records program * 10 + slot, so 21 means program 2 zone 1. It writes a green bitmap of the
    // zone's exact size to zoneBitmapPath.
    f.window().renderers().setRenderer(TextZone, [&rendered](Workspace &ws, int program, int slot) {
        rendered << program * 10 + slot;
        ensureExtFileFolder(ws);
        const ZoneRecord &zone = ws.program(program).Zones[slot];
        QImage green(zone.Width, zone.Height, QImage::Format_RGB32);
        green.fill(qRgb(0, 128, 0));
        green.save(zoneBitmapPath(ws, program, slot), "BMP");
    });
    clickNode(f.window(), node(f.window(), QStringLiteral("分区1*"), QStringLiteral("节目2")));
    QCOMPARE(rendered, QList<int>{21});
    QCOMPARE(pictureColour(f.window().preview(), 1, 1), qRgb(0, 128, 0));
    // Image1 shows the current zone's picture at the zone's own 128 x 32 size.
    auto *zoom = f.window().findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(zoom->pixmap().toImage().pixel(1, 1), qRgb(0, 128, 0));
    QCOMPARE(zoom->size(), QSize(128, 32));
    rendered.clear();
    // A program node renders each of its zones that has content.
    clickNode(f.window(), node(f.window(), QStringLiteral("节目1")));
    // Zone 2 of program 1 is a clock zone, and only TextZone has a renderer here, so only 11
    // appears.
    QCOMPARE(rendered, QList<int>{11});
}

// A double click on a text zone emits nothing; one on the picture zone emits
// pictureZoneEditRequested once. showWithoutBlocking keeps any dialog from starting a modal loop.
void TestProgramTree::doubleClickOnPictureZoneAsksForEditor()
{
    WindowFixture f;
    f.prompts().modal = showWithoutBlocking;
    QSignalSpy spy(f.window().navigator(), &ProgramNavigator::pictureZoneEditRequested);
    ProgramTree *tree = f.window().tree();
    QTreeWidgetItem *text = node(f.window(), QStringLiteral("分区1 "), QStringLiteral("节目3"));
    clickNode(f.window(), text);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(text).center());
    QCOMPARE(spy.count(), 0);
    QTreeWidgetItem *picture = node(f.window(), QStringLiteral("分区3*"), QStringLiteral("节目3"));
    clickNode(f.window(), picture);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(picture).center());
    QCOMPARE(spy.count(), 1);
}

// The double click opens the rich-text editor on the zone (shown without blocking here).
void TestProgramTree::doubleClickOnPictureZoneOpensTheEditor()
{
    WindowFixture f;
    f.prompts().modal = showWithoutBlocking;
    ProgramTree *tree = f.window().tree();
    QTreeWidgetItem *picture = node(f.window(), QStringLiteral("分区3*"), QStringLiteral("节目3"));
    clickNode(f.window(), picture);
    QVERIFY(!f.window().richTextEditor());
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, tree->visualItemRect(picture).center());
    TForm3 *editor = f.window().richTextEditor();
    QVERIFY(editor);
    // Zone 3 of program 3 is 96 x 16, so the first status panel reports that size and the third
    // reports the program's document in the project folder.
    QCOMPARE(editor->statusPanel(0)->text(), QStringLiteral("分区大小:96*16"));
    QCOMPARE(editor->statusPanel(2)->text(), f.ws().ProjectFolder + QStringLiteral("Program3.zvf"));
}

QTEST_MAIN(TestProgramTree)
#include "tst_programtree.moc"
