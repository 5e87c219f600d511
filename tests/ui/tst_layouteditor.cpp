/*
 * Drives the main window of a WindowFixture with mouse, key and action events, and checks the zone
 * records in the workspace, the X/Y/W/H spin boxes, the template preview's panels, bars and
 * pictures, and the zoom view. The helpers select a zone through its tree node and read the four
 * boxes in the same "x,y wxh" form as a zone record. They also drag a splitter bar in small steps
 * and build a test image with a different colour for each LED. The tests depend on the fixture's
 * project: a 128 x 32 sign, with program 1 on template 2, program 2 on template 1 and program 3 on
 * template 4.
 */
#include "uifixture.h"

#include "model/contentfiles.h"
#include "project/treecaptions.h"
#include "ui/layout/zoomview.h"
#include "ui/project/programnavigator.h"
#include "ui/project/programtree.h"
#include "ui/project/propertywindow.h"
#include "ui/project/templatepreview.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>

using namespace lumetra;
using namespace lumetra::test;

namespace {
// Uses the same format as boxes(), so a record and the spin boxes can be compared as strings.
QString rect(const ZoneRecord &z)
{
    return QStringLiteral("%1,%2 %3x%4").arg(z.X).arg(z.Y).arg(z.Width).arg(z.Height);
}

// Returns null when no spin box has that object name; the callers assume it exists.
QSpinBox *box(WindowFixture &f, const char *name)
{
    return f.window().findChild<QSpinBox *>(QString::fromLatin1(name));
}

// Reads X, Y, width and height in the order rect() writes them.
QString boxes(WindowFixture &f)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(box(f, "e_x")->value())
        .arg(box(f, "e_y")->value())
        .arg(box(f, "E_W")->value())
        .arg(box(f, "E_H")->value());
}

void selectZone(WindowFixture &f, int program, int zone)
{
    // Zone captions depend on the template id, so the program's Template is read before the node
    // is looked up under the program's caption.
    const int templateId = f.ws().program(program).Template;
    clickNode(f.window(), node(f.window(), zoneCaption(templateId, zone), programCaption(program)));
}

// Drags a bar with the mouse by the offset, in steps; the bar follows the
// pointer, so each position is taken relative to where the bar is now.
void dragBar(QWidget *bar, QPoint by)
{
    const QPoint grab(2, 2);
    const QPoint start = bar->pos();
    QTest::mousePress(bar, Qt::LeftButton, {}, grab);
    for (int step = 1; step <= 4; ++step)
        QTest::mouseMove(bar, start + grab + by * step / 4 - bar->pos());
    // The release lands on the full offset whatever the last move left.
    QTest::mouseRelease(bar, Qt::LeftButton, {}, start + grab + by - bar->pos());
}

// Each LED its own colour, so that any smoothing or misplacement shows.
QImage pattern(int w, int h)
{
    // RGB32 has no alpha, so grabbed pixels compare directly with these.
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 255, (y * 61) & 255, ((x ^ y) & 1) ? 255 : 0));
    return image;
}
} // namespace

class TestLayoutEditor : public QObject
{
    Q_OBJECT
private slots:
    void dragBarOfTemplate2();
    void dragBarsOfTemplate4();
    void zone3WidthOfTemplate4();
    void startPointForcedToZero();
    void dragPanelPastTheCorner();
    void zonePictureSelectsZone();
    void zoomByThree();
    void zoomEnlargesTheStrip();
    void signPaneZoomsByThree();
    void clockMenuOnTextZone();
    void typingAfterALayoutEditLandsInTheSelectedZone_data();
    void typingAfterALayoutEditLandsInTheSelectedZone();
    void tabLeavesTheZonePanel();
};

void TestLayoutEditor::dragBarOfTemplate2()
{
    WindowFixture f;
    selectZone(f, 1, 2);
    // The flag is cleared first, so the later check of 100 proves the drag set it.
    f.ws().ModifiedFlag = 0;
    TemplatePreview *preview = f.window().preview();
    auto *bar = preview->findChild<QFrame *>(QStringLiteral("Splitter2"));
    QVERIFY(bar && bar->isVisible());

    // As far down as it goes: the drag stops 8 above the bottom, the snap keeps 24.
    dragBar(bar, QPoint(0, 200));
    const ProgramRecord &p = f.ws().program(1);
    // Zone 1 takes 24 rows and zone 2 keeps the remaining 8 of the 32.
    QCOMPARE(rect(p.Zones[1]), QStringLiteral("0,0 128x24"));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,24 128x8"));
    QCOMPARE(boxes(f), QStringLiteral("0,24 128x8"));
    QCOMPARE(f.ws().ModifiedFlag, 100);
    // The pictures line up with the bar to the pixel.
    QCOMPARE(bar->geometry(), QRect(6, 6 + 24, 128, 5));
    QCOMPARE(preview->zonePictureLabel(2, 1)->mapTo(preview->panel(2), QPoint(0, 0)), QPoint(6, 6));
    QCOMPARE(preview->zonePictureLabel(2, 1)->size(), QSize(128, 24));
    // Zone 2's picture starts after the margin, zone 1 and the bar: 6 + 24 + 5 = 35.
    QCOMPARE(preview->zonePictureLabel(2, 2)->mapTo(preview->panel(2), QPoint(0, 0)), QPoint(6, 6 + 24 + 5));
    QCOMPARE(preview->zonePictureLabel(2, 2)->size(), QSize(128, 8));
    // Width is 128 plus a 6-pixel margin on each side; height is 6 + 24 + 5 + 8 + 6 = 49.
    QCOMPARE(preview->panel(2)->size(), QSize(128 + 12, 32 + 17));

    // As far up as it goes: 8 by the drag, 16 by the clamp.
    dragBar(bar, QPoint(0, -200));
    QCOMPARE(rect(p.Zones[1]), QStringLiteral("0,0 128x16"));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,16 128x16"));
    QCOMPARE(boxes(f), QStringLiteral("0,16 128x16"));
    QCOMPARE(bar->geometry(), QRect(6, 6 + 16, 128, 5));
    // The zone selected before stays selected, with its panel.
    QCOMPARE(f.window().tree()->currentItem()->text(0), zoneCaption(2, 2));
    QCOMPARE(f.ws().CurrentZone, 2);
}

void TestLayoutEditor::dragBarsOfTemplate4()
{
    WindowFixture f;
    selectZone(f, 3, 3);
    TemplatePreview *preview = f.window().preview();
    const ProgramRecord &p = f.ws().program(3);
    // Splitter4 ends as Splitter3 does: 32 + 45 = 77, snapped to 72.
    dragBar(preview->findChild<QFrame *>(QStringLiteral("Splitter4")), QPoint(45, 0));
    // Zone 2 becomes 72 wide, and zone 3 starts at 72 and takes the other 128 - 72 = 56.
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,16 72x16"));
    QCOMPARE(rect(p.Zones[3]), QStringLiteral("72,16 56x16"));
    QCOMPARE(boxes(f), QStringLiteral("72,16 56x16"));
    // Splitter3 is the horizontal bar. Dragging it down makes zone 1 24 high, and both lower zones
    // keep their left-right split at 8 high.
    dragBar(preview->findChild<QFrame *>(QStringLiteral("Splitter3")), QPoint(0, 100));
    QCOMPARE(rect(p.Zones[1]), QStringLiteral("0,0 128x24"));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,24 72x8"));
    QCOMPARE(rect(p.Zones[3]), QStringLiteral("72,24 56x8"));
    // Zone 3's picture lies right of zone 2 and the vertical bar (6 + 72 + 5 = 83) and below the
    // horizontal bar (6 + 24 + 5 = 35).
    QCOMPARE(preview->zonePictureLabel(4, 3)->mapTo(preview->panel(4), QPoint(0, 0)), QPoint(6 + 72 + 5, 6 + 24 + 5));
    // Template 4 has a vertical bar as well, so the width gains 5 more than template 2's panel.
    QCOMPARE(preview->panel(4)->size(), QSize(128 + 17, 32 + 17));
}

void TestLayoutEditor::zone3WidthOfTemplate4()
{
    WindowFixture f;
    selectZone(f, 3, 3);
    // Asking for 124 gives zone 3 a width of 120, and zone 2 keeps the 8 to its left.
    box(f, "E_W")->setValue(128 - 4);
    const ProgramRecord &p = f.ws().program(3);
    QCOMPARE(rect(p.Zones[1]), QStringLiteral("0,0 128x16"));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,16 8x16"));
    QCOMPARE(rect(p.Zones[3]), QStringLiteral("8,16 120x16"));
    QCOMPARE(boxes(f), QStringLiteral("8,16 120x16"));
    QCOMPARE(f.ws().CurrentZone, 3);
    QCOMPARE(f.window().tree()->currentItem()->text(0), zoneCaption(4, 3));
    QCOMPARE(f.window().preview()->zonePictureLabel(4, 3)->size(), QSize(120, 16));
    // The vertical bar moves to zone 2's new right edge (6 + 8) and sits below the horizontal bar
    // (6 + 16 + 5), 5 wide and 16 high.
    QCOMPARE(f.window().preview()->findChild<QFrame *>(QStringLiteral("Splitter4"))->geometry(),
             QRect(6 + 8, 6 + 16 + 5, 5, 16));
}

void TestLayoutEditor::startPointForcedToZero()
{
    WindowFixture f;
    selectZone(f, 1, 1);
    f.ws().ModifiedFlag = 0;
    // Zone 1's X is held at 0. The box reads back 0, the record stays the same, and the modified
    // flag stays 0.
    box(f, "e_x")->setValue(48);
    QCOMPARE(box(f, "e_x")->value(), 0);
    QCOMPARE(rect(f.ws().program(1).Zones[1]), QStringLiteral("0,0 128x16"));
    QCOMPARE(f.ws().ModifiedFlag, 0);
    // Zone 2's start follows zone 1's height: it moves the bar.
    selectZone(f, 1, 2);
    // A start Y of 20 leaves zone 2 unchanged at 16; 24 is accepted, and zone 2 shrinks to the 8
    // rows left.
    box(f, "e_y")->setValue(20);
    QCOMPARE(rect(f.ws().program(1).Zones[2]), QStringLiteral("0,16 128x16"));
    box(f, "e_y")->setValue(24);
    QCOMPARE(rect(f.ws().program(1).Zones[2]), QStringLiteral("0,24 128x8"));
    QCOMPARE(f.ws().ModifiedFlag, 100);
}

void TestLayoutEditor::dragPanelPastTheCorner()
{
    WindowFixture f;
    selectZone(f, 1, 1);
    QFrame *m2 = f.window().preview()->panel(2);
    // Panel 2 starts at 30,30 before any drag.
    QCOMPARE(m2->pos(), QPoint(30, 30));
    QTest::mousePress(m2, Qt::LeftButton, {}, QPoint(2, 2));
    // Pressed at (2,2) and moved to (12,22) in panel coordinates, the panel follows by 10,20 to
    // 40,50.
    QTest::mouseMove(m2, QPoint(12, 22));
    QCOMPARE(m2->pos(), QPoint(40, 50));
    // Relative to the panel, which has moved along.
    QTest::mouseMove(m2, QPoint(-80, -80));
    // The move to (-80,-80) is 82 left and up of the grab point: 40 - 82 = -42 and 50 - 82 = -32.
    QCOMPARE(m2->pos(), QPoint(-42, -32));
    QTest::mouseRelease(m2, Qt::LeftButton, {}, QPoint(2, 2));
    // On release, the negative position ends at 0,0, and the navigator's TemplateLeft and
    // TemplateTop hold that position.
    QCOMPARE(m2->pos(), QPoint(0, 0));
    QCOMPARE(f.window().navigator()->TemplateLeft, 0);
    QCOMPARE(f.window().navigator()->TemplateTop, 0);
    // Another program shows its panel at the same place.
    selectZone(f, 3, 1);
    QCOMPARE(f.window().preview()->panel(4)->pos(), QPoint(0, 0));
    QVERIFY(f.window().preview()->panel(4)->isVisible());
    // Panel 2 belongs to template 2, so it is hidden once program 3's template 4 panel is shown.
    QVERIFY(!m2->isVisible());
}

void TestLayoutEditor::zonePictureSelectsZone()
{
    WindowFixture f;
    selectZone(f, 3, 1);
    QLabel *picture = f.window().preview()->zonePictureLabel(4, 2);
    // A click inside zone 2's picture selects that zone in the tree, in CurrentZone and in the
    // spin boxes.
    QTest::mouseClick(picture, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(f.ws().CurrentZone, 2);
    QCOMPARE(f.window().tree()->currentItem()->text(0), zoneCaption(4, 2));
    QCOMPARE(f.window().tree()->currentItem()->parent()->text(0), programCaption(3));
    QCOMPARE(boxes(f), QStringLiteral("0,16 32x16"));
    // Template 1's single picture: zone 1 spans the sign.
    selectZone(f, 2, 1);
    // The width is changed in the record directly, without going through the UI; clicking template
    // 1's only picture brings both the record and the boxes back to the full 128 x 32.
    f.ws().program(2).Zones[1].Width = 64;
    QTest::mouseClick(f.window().preview()->zonePictureLabel(1, 1), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(rect(f.ws().program(2).Zones[1]), QStringLiteral("0,0 128x32"));
    QCOMPARE(boxes(f), QStringLiteral("0,0 128x32"));
}

void TestLayoutEditor::zoomByThree()
{
    WindowFixture f;
    // Each zone kind gets a renderer that writes the pattern at the zone's size as a BMP at the
    // zone's bitmap path. The folder is created first so the save has somewhere to go. The picture
    // then shown is known exactly.
    for (int kind : {TextZone, ClockZone, PictureZone})
        f.window().renderers().setRenderer(kind, [](Workspace &ws, int program, int slot) {
            ensureExtFileFolder(ws);
            const ZoneRecord &zone = ws.program(program).Zones[slot];
            pattern(zone.Width, zone.Height).save(zoneBitmapPath(ws, program, slot), "BMP");
        });
    // The clock zone 2 of program 3 made 64 x 16.
    selectZone(f, 3, 2);
    // Clock zone 2 becomes 64 x 16, and Image1 shows it at one pixel per LED.
    box(f, "E_W")->setValue(64);
    QCOMPARE(rect(f.ws().program(3).Zones[2]), QStringLiteral("0,16 64x16"));
    auto *image1 = f.window().findChild<QLabel *>(QStringLiteral("Image1"));
    QCOMPARE(image1->size(), QSize(64, 16));

    auto *menu = f.window().findChild<QMenu *>(QStringLiteral("PopupMenu1"));
    QAction *n13 = menu->findChild<QAction *>(QStringLiteral("N13"));
    QCOMPARE(n13->text(), QStringLiteral("放大3倍"));
    // The action is found by object name and triggered. The 64 x 16 picture grows to 192 x 48, and
    // the zoom view keeps 64 x 16 as its base size.
    n13->trigger();
    QCOMPARE(image1->size(), QSize(192, 48));
    QCOMPARE(f.window().zoomView()->ViewBaseWidth, 64);
    QCOMPARE(f.window().zoomView()->ViewBaseHeight, 16);
    const QImage shown = image1->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(192, 48));
    const QImage led = pattern(64, 16);
    // Each screen pixel (x, y) must equal LED (x / 3, y / 3) exactly, which makes each LED a plain
    // 3 x 3 block with no blending.
    for (int y = 0; y < 48; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
        const auto *source = reinterpret_cast<const QRgb *>(led.constScanLine(y / 3));
        for (int x = 0; x < 192; ++x)
            if (line[x] != source[x / 3])
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 is not LED %3,%4").arg(x).arg(y).arg(x / 3).arg(y / 3)));
    }
    // The picture in the whole-sign pane stays at one pixel per LED.
    QCOMPARE(f.window().preview()->zonePictureLabel(4, 2)->size(), QSize(64, 16));
    // The next render shows factor 1 again.
    f.window().navigator()->renderZone(3, 2);
    QCOMPARE(image1->size(), QSize(64, 16));
}

void TestLayoutEditor::signPaneZoomsByThree()
{
    WindowFixture f;
    selectZone(f, 3, 3);
    TemplatePreview *preview = f.window().preview();
    QFrame *outline = preview->zoneOutline(4);
    QVERIFY(outline->isVisible());
    // The outline is 2 pixels larger than the selected zone's panel on every side.
    QCOMPARE(outline->geometry(), preview->zonePanel(4, 3)->geometry().adjusted(-2, -2, 2, 2));

    // Zone 3 of template 4 is 96 wide (128 - 32), so its first 96 x 16 pixels are the LEDs.
    const QImage leds = preview->zonePictureLabel(4, 3)->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    // The document's picture, not a plain colour.
    int unlike = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 96; ++x)
            unlike += leds.pixel(x, y) != leds.pixel(0, 0);
    QVERIFY(unlike > 0);
    auto *menu = f.window().findChild<QMenu *>(QStringLiteral("SignZoomMenu"));
    QAction *three = menu->findChild<QAction *>(QStringLiteral("SignZoom3"));
    QCOMPARE(three->text(), QStringLiteral("放大3倍"));
    three->trigger();
    // Frame, bars and zones three times as large, each LED a 3 x 3 block.
    auto *splitter4 = preview->findChild<QFrame *>(QStringLiteral("Splitter4"));
    QCOMPARE(preview->panel(4)->size(), QSize(128 + 17, 32 + 17) * 3);
    // Every offset is tripled: the bar's left is (6 + 32) * 3 = 114, its top (6 + 16 + 5) * 3 =
    // 81, and it is 15 x 48.
    QCOMPARE(splitter4->geometry(), QRect((6 + 32) * 3, (6 + 16 + 5) * 3, 5 * 3, 16 * 3));
    QCOMPARE(preview->zonePictureLabel(4, 3)->size(), QSize(96, 16) * 3);
    // Scaling with FastTransformation repeats pixels without blending, so each LED must appear as
    // an unchanged 3 x 3 block.
    QCOMPARE(preview->zonePictureLabel(4, 3)->pixmap().toImage().convertToFormat(QImage::Format_RGB32),
             leds.copy(0, 0, 96, 16).scaled(288, 48, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    QCOMPARE(outline->geometry(), preview->zonePanel(4, 3)->geometry().adjusted(-2, -2, 2, 2));

    // A drag counts a third of its pixels, snapped as the layout rule snaps:
    // 45 pixels right are 15 LEDs, 32 + 15 = 47, snapped to 40.
    const ProgramRecord &p = f.ws().program(3);
    dragBar(splitter4, QPoint(45, 0));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,16 40x16"));
    QCOMPARE(rect(p.Zones[3]), QStringLiteral("40,16 88x16"));
    QCOMPARE(boxes(f), QStringLiteral("40,16 88x16"));
    // The bar moves to the new edge at the zoomed scale: (6 + 40) * 3 = 138.
    QCOMPARE(splitter4->geometry().x(), (6 + 40) * 3);
    // 21 pixels left are 7 LEDs: 33, snapped to 32 (one pixel per LED would give 16).
    dragBar(splitter4, QPoint(-21, 0));
    QCOMPARE(rect(p.Zones[2]), QStringLiteral("0,16 32x16"));
    QCOMPARE(f.ws().CurrentZone, 3);

    // The factor stays for the next program; the program node outlines no zone.
    selectZone(f, 1, 2);
    // Template 2's panel also opens at three times its size.
    QCOMPARE(preview->panel(2)->size(), QSize(128 + 12, 32 + 17) * 3);
    QVERIFY(preview->zoneOutline(2)->isVisible());
    clickNode(f.window(), node(f.window(), programCaption(1)));
    // Selecting the program node hides the zone outline, and the factor-3 action stays checked.
    QVERIFY(!preview->zoneOutline(2)->isVisible());
    QVERIFY(three->isChecked());
}

void TestLayoutEditor::zoomEnlargesTheStrip()
{
    WindowFixture f;
    ZoomView *view = f.window().zoomView();
    auto *image1 = f.window().findChild<QLabel *>(QStringLiteral("Image1"));
    auto *image100 = f.window().findChild<QLabel *>(QStringLiteral("Image100"));
    // The 300-wide strip is shown in Image100, and Image1 is hidden.
    view->showStrip(pattern(300, 16));
    QVERIFY(image1->isHidden());
    QVERIFY(!image100->isHidden());
    const QSize pageStack = image1->size();
    // N12 doubles the strip: 300 x 16 becomes 600 x 32, and the hidden Image1 keeps its size.
    f.window().findChild<QAction *>(QStringLiteral("N12"))->trigger();
    QCOMPARE(image100->size(), QSize(600, 32));
    QCOMPARE(image1->size(), pageStack);
    // The bottom-right screen pixel matches the bottom-right source LED, so the doubling covers
    // the whole strip.
    QCOMPARE(image100->grab().toImage().pixel(599, 31), pattern(300, 16).pixel(299, 15));
    // Back to the page stack, at factor 1.
    view->showPicture(pattern(64, 16));
    QVERIFY(image100->isHidden());
    QCOMPARE(image1->size(), QSize(64, 16));
    // N15 enlarges by five: 64 x 16 becomes 320 x 80.
    f.window().findChild<QAction *>(QStringLiteral("N15"))->trigger();
    QCOMPARE(image1->size(), QSize(320, 80));
}

void TestLayoutEditor::clockMenuOnTextZone()
{
    WindowFixture f;
    selectZone(f, 1, 1);
    // Zone 1 of program 1 starts as a text zone with a .txt content file.
    const QByteArray textFile = f.ws().program(1).Zones[1].ContentFile;
    QVERIFY(textFile.endsWith(".txt"));
    auto *menu = f.window().findChild<QMenu *>(QStringLiteral("PopupMenu2"));
    // N7 turns the zone into a clock zone.
    menu->findChild<QAction *>(QStringLiteral("N7"))->trigger();
    const ZoneRecord &zone = f.ws().program(1).Zones[1];
    QCOMPARE(zone.ZoneType, int(ClockZone));
    // The text file's name is gone; the clock names its own bitmap when it renders.
    QVERIFY(zone.ContentFile != textFile);
    QVERIFY(!zone.ContentFile.endsWith(".txt"));
    QCOMPARE(f.window().properties()->shownEditor(), PropertyWindow::ClockEditor);
    // The property window switches to the clock editor, and the tree node's UserRole holds the new
    // zone type.
    QCOMPARE(f.window().tree()->currentItem()->data(0, Qt::UserRole).toInt(), int(ClockZone));
    // Back to text: 宋体, the first face of the list.
    menu->findChild<QAction *>(QStringLiteral("N5"))->trigger();
    QCOMPARE(f.ws().program(1).Zones[1].ZoneType, int(TextZone));
    // FontIndex 0 is the first face of the list.
    QCOMPARE(f.ws().program(1).Zones[1].FontIndex, 0);
}

// Whatever the layout edit, the zone the operator selected keeps the panel,
// and what is typed next goes into it.
void TestLayoutEditor::typingAfterALayoutEditLandsInTheSelectedZone_data()
{
    QTest::addColumn<int>("edit"); // 0 bar drag, 1 height typed, 2 start Y typed
    QTest::newRow("bar dragged") << 0;
    QTest::newRow("height typed") << 1;
    QTest::newRow("start typed") << 2;
}

void TestLayoutEditor::typingAfterALayoutEditLandsInTheSelectedZone()
{
    QFETCH(int, edit);
    WindowFixture f;
    selectZone(f, 3, 1); // template 4: text, clock, rich text
    // The texts of the other two zones are saved, to prove later that the typing reached only zone
    // 1.
    const QByteArray clockText = f.ws().program(3).Zones[2].Text;
    const QByteArray pictureText = f.ws().program(3).Zones[3].Text;
    TemplatePreview *preview = f.window().preview();
    if (edit == 0) {
        // Splitter3 is dragged down by 8 rows.
        dragBar(preview->findChild<QFrame *>(QStringLiteral("Splitter3")), QPoint(0, 8));
    } else {
        // selectAll makes the typed digits replace the value, and Return commits it like an
        // operator would.
        QSpinBox *spin = box(f, edit == 1 ? "E_H" : "e_y");
        spin->setFocus();
        spin->selectAll();
        QTest::keyClicks(spin, edit == 1 ? QStringLiteral("24") : QStringLiteral("8"));
        QTest::keyClick(spin, Qt::Key_Return);
    }
    QCOMPARE(f.window().tree()->currentItem()->text(0), zoneCaption(4, 1));
    QCOMPARE(f.ws().CurrentZone, 1);
    QVERIFY(f.window().properties()->memo()->isVisible());

    QPlainTextEdit *memo = f.window().properties()->memo();
    memo->setFocus();
    // The cursor goes to the end so that "XY" is appended, which the endsWith check relies on.
    memo->moveCursor(QTextCursor::End);
    QTest::keyClicks(memo, QStringLiteral("XY"));
    QVERIFY(f.ws().program(3).Zones[1].Text.endsWith("XY"));
    QCOMPARE(f.ws().program(3).Zones[2].Text, clockText);
    QCOMPARE(f.ws().program(3).Zones[3].Text, pictureText);
}

void TestLayoutEditor::tabLeavesTheZonePanel()
{
    WindowFixture f;
    selectZone(f, 1, 2);
    QSpinBox *startY = box(f, "e_y");
    startY->setFocus();
    // Two Tabs take focus out of the start Y box. The tree still shows zone 2 of template 2, and
    // the box is still visible.
    QTest::keyClick(startY, Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(f.window().tree()->currentItem()->text(0), zoneCaption(2, 2));
    QVERIFY(box(f, "e_y")->isVisible());
    QCOMPARE(f.ws().CurrentZone, 2);
}

// A full application main is used because the tests create and show widgets.
QTEST_MAIN(TestLayoutEditor)
#include "tst_layouteditor.moc"
