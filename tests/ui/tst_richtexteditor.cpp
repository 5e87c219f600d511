/*
 * Qt Test cases for the rich-text editor window TForm3, opened on a picture zone. EditorFixture
 * makes zone 1 of program 2 a picture zone of a chosen height and content file, and open() presses
 * the main window's BitBtn1Click and waits until the editor is exposed. Tests then trigger named
 * actions, type into RichViewEdit and its font and spacing boxes, and check the document, the
 * paged preview image, the zone record and the files in the project folder. Dialogs go through the
 * fixture's prompts, whose modal hook and preset answers stand in for the user.
 */
#include "uifixture.h"

#include "content/document/nativedocument.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "ui/app/statuspanels.h"
#include "ui/content/richviewedit.h"
#include "ui/content/tableediting.h"
#include "ui/content/tablesizevalues.h"
#include "ui/content/tform3.h"
#include "ui/layout/zoomview.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolButton>
#include <QUrl>

using namespace lumetra;
using namespace lumetra::test;

namespace {

// Finds a named child or ends the whole run with qFatal, so a renamed control fails with its name
// instead of a null dereference.
template <typename T> T *control(QWidget *window, const QString &name)
{
    T *widget = window->findChild<T *>(name);
    if (!widget)
        qFatal("no control %s", qPrintable(name));
    return widget;
}

// The editor's buttons are reached as QActions and triggered directly, independent of widget
// geometry.
void click(TForm3 *editor, const QString &button)
{
    control<QAction>(editor, button)->trigger();
}

// Zero margin and plain text; the tests prepare content files with this before the editor loads
// them.
void writeNative(const QString &path, const QString &text)
{
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setPlainText(text);
    NativeDocument::save(document, path);
}

// Reads a native file back as plain text, to check what a save or a discard left on disk.
QString nativeText(const QString &path)
{
    QTextDocument document;
    NativeDocument::load(document, path);
    return document.toPlainText();
}

// Program 2's single zone (128 x 32 over the whole sign) made a rich-text
// zone, with the editor shown without blocking.
struct EditorFixture
{
    WindowFixture f;

    // Height defaults to 32, and an empty contentFile means the zone has no document of its own.
    // CurrentProgram and CurrentZone are set so the editor opens on this zone.
    explicit EditorFixture(int height = 32, const QByteArray &contentFile = {})
    {
        ZoneRecord &zone = f.ws().program(2).Zones[1];
        zone.ZoneType = PictureZone;
        zone.Height = height;
        zone.ContentFile = contentFile;
        f.ws().CurrentProgram = 2;
        f.ws().CurrentZone = 1;
        // Lets open() return while the editor stays up.
        f.prompts().modal = showWithoutBlocking;
    }

    ZoneRecord &zone() { return f.ws().program(2).Zones[1]; }
    QString folder() { return f.ws().ProjectFolder; }

    // Stops the run with qFatal when no editor appears, since every caller needs one.
    TForm3 *open()
    {
        f.window().BitBtn1Click();
        TForm3 *editor = f.window().richTextEditor();
        if (!editor || !QTest::qWaitForWindowExposed(editor))
            qFatal("editor not shown");
        return editor;
    }
};

// The editor's caret in cell 0, 0 of a new table of rows x columns.
QTextTable *insertTable(TForm3 *editor, int rows, int columns)
{
    RichViewEdit *edit = editor->editor();
    edit->setFocus();
    QTextCursor cursor = edit->textCursor();
    TableSizeValues values;
    values.rows = rows;
    values.columns = columns;
    QTextTable *table = TableEditing::insertTable(cursor, values);
    // insertTable moves the passed cursor into the new table; writing it back makes that position
    // the editor's caret.
    edit->setTextCursor(cursor);
    return table;
}

QImage shownPreview(TForm3 *editor)
{
    // Converted to RGB32 so pixel comparisons use one format whatever the label's pixmap holds.
    return editor->preview()->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
}

// One line of text whose paragraph is exactly `height` pixels high.
void typeLine(TForm3 *editor, const QString &text, int height = 0)
{
    RichViewEdit *edit = editor->editor();
    edit->setFocus();
    QTest::keyClicks(edit, text);
    // The fixed height is merged into the caret's block after typing, so only the current
    // paragraph changes; 0 leaves the default height.
    if (height > 0) {
        QTextBlockFormat fixed;
        fixed.setLineHeight(height, QTextBlockFormat::FixedHeight);
        edit->textCursor().mergeBlockFormat(fixed);
    }
}

int firstInkRow(const QImage &image)
{
    // Returns the first row containing any red, or -1 if there is none; pure blue page lines never
    // count.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qRed(image.pixel(x, y)) > 0)
                return y;
    return -1;
}

} // namespace

class TestRichTextEditor : public QObject
{
    Q_OBJECT
private slots:
    void opensAtTheZoneWidth();
    void previewCutsTheDocumentIntoPages();
    void offsetMovesTheInkDown();
    void zoomEnlargesByWholeBlocks();
    void saveAsksForANameAndWritesIntoTheProjectFolder_data();
    void saveAsksForANameAndWritesIntoTheProjectFolder();
    void cancelledCloseKeepsTheWindowButReloadsTheZone();
    void closeAnswers_data();
    void closeAnswers();
    void zoneWithoutFileStartsFromTheUntitledDocument();
    void sizeBoxOffersItsListAndTakesTypedSizes();
    void faceBoxTakesOnlyListedFaces();
    void spinBoxesIgnoreTypedKeys();
    void loadedOffsetIsKept();
    void droppedFilesAreReadByExtension();
    void openOfAMissingFileOpensTheEditor();
    void openShowsThePathAndTheImportFailure();
    void tabMovesBetweenCells();
    void tableValuesOutliveTheEditor();
    void faceBoxFollowsTheCaretIntoACell();
};

// The document's text width and the viewport both equal the 128-pixel zone, so text wraps at the
// sign's width. The title gains (*) once the document is modified.
void TestRichTextEditor::opensAtTheZoneWidth()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    QCOMPARE(editor->statusPanel(0)->text(), QStringLiteral("分区大小:128*32"));
    QCOMPARE(editor->editor()->document()->textWidth(), 128.0);
    QCOMPARE(editor->editor()->viewport()->width(), 128);
    QVERIFY(editor->windowTitle().endsWith(QStringLiteral(" - 图形-文字-表格混合编辑")));
    QVERIFY(!editor->windowTitle().contains(QStringLiteral("(*)")));
    typeLine(editor, QStringLiteral("A"));
    QVERIFY(editor->windowTitle().contains(QStringLiteral(" (*)")));
    // A line longer than the zone wraps inside it.
    typeLine(editor, QStringLiteral(" the quick brown fox jumps over the lazy dog"));
    QVERIFY(editor->editor()->document()->size().width() <= 128.0);
    QVERIFY(editor->editor()->document()->firstBlock().layout()->lineCount() > 1);
}

// A 70-pixel paragraph needs three 32-row pages: 70 / 32 rounds up to 3, so ContentHeight is 96.
// ToolButton12 refreshes the preview to that height.
void TestRichTextEditor::previewCutsTheDocumentIntoPages()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    typeLine(editor, QStringLiteral("LED"), 70);
    QCOMPARE(editor->editor()->document()->size().height(), 70.0);
    click(editor, QStringLiteral("ToolButton12"));
    QCOMPARE(e.zone().ContentHeight, 96);
    QCOMPARE(editor->zoomView()->ViewBaseWidth, 128);
    QCOMPARE(editor->zoomView()->ViewBaseHeight, 96);
    const QImage preview = shownPreview(editor);
    QCOMPARE(preview.size(), QSize(128, 96));
    // A blue line closes each of the three pages.
    for (int y : {31, 63, 95})
        QCOMPARE(preview.pixel(5, y), qRgb(0, 0, 255));
    // The page line is one row thick, so row 30 just above it is not blue.
    QVERIFY(preview.pixel(5, 30) != qRgb(0, 0, 255));
    QVERIFY(firstInkRow(preview) >= 0);
}

// Eight Up presses bring the offset box to 8. The refreshed preview must be the old one moved down
// exactly 8 rows, at the same size.
void TestRichTextEditor::offsetMovesTheInkDown()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    typeLine(editor, QStringLiteral("LED 88"));
    click(editor, QStringLiteral("ToolButton12"));
    const QImage before = shownPreview(editor);
    QCOMPARE(before.height(), 32);
    auto *offset = control<QSpinBox>(editor, QStringLiteral("SpinEdit2"));
    for (int i = 0; i < 8; ++i)
        QTest::keyClick(offset, Qt::Key_Up);
    QCOMPARE(offset->value(), 8);
    click(editor, QStringLiteral("ToolButton12"));
    const QImage after = shownPreview(editor);
    QCOMPARE(after.size(), before.size());
    QVERIFY(firstInkRow(before) >= 0);
    QCOMPARE(firstInkRow(after), firstInkRow(before) + 8);
    // The red of every row reappears 8 rows lower (blue page lines have no red).
    for (int y = 0; y + 8 < before.height(); ++y)
        for (int x = 0; x < before.width(); ++x)
            if (qRed(before.pixel(x, y)) != qRed(after.pixel(x, y + 8)))
                QFAIL(qPrintable(QStringLiteral("differs at %1,%2").arg(x).arg(y)));
    // The line spacing was not touched by the offset.
    QCOMPARE(control<QSpinBox>(editor, QStringLiteral("SpinEdit1"))->value(), 100);
}

// PopupMenu1 offers zoom factors 1 to 5. Factor 3 of the 128 x 96 preview gives 384 x 288, and
// every pixel must equal base pixel (x / 3, y / 3): solid blocks with no smoothing.
void TestRichTextEditor::zoomEnlargesByWholeBlocks()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    typeLine(editor, QStringLiteral("LED"), 70);
    auto *menu = control<QMenu>(editor, QStringLiteral("PopupMenu1"));
    QStringList captions;
    for (QAction *action : menu->actions())
        captions << action->text();
    QCOMPARE(captions, (QStringList{QStringLiteral("放大1倍"), QStringLiteral("放大2倍"), QStringLiteral("放大3倍"),
                                    QStringLiteral("放大4倍"), QStringLiteral("放大5倍")}));
    menu->actions().at(0)->trigger();
    const QImage base = shownPreview(editor);
    QCOMPARE(base.size(), QSize(128, 96));
    menu->actions().at(2)->trigger();
    QCOMPARE(editor->preview()->size(), QSize(384, 288));
    const QImage zoomed = shownPreview(editor);
    QCOMPARE(zoomed.size(), QSize(384, 288));
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x)
            if (zoomed.pixel(x, y) != base.pixel(x / 3, y / 3))
                QFAIL(qPrintable(QStringLiteral("not a sharp block at %1,%2").arg(x).arg(y)));
}

// Filter 1 is the native format and 2 is RTF. A name typed without an extension gets the filter's
// extension, and the folder picked in the dialog is not where the file goes.
void TestRichTextEditor::saveAsksForANameAndWritesIntoTheProjectFolder_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<int>("filter");
    QTest::addColumn<QString>("written");
    QTest::addColumn<bool>("rtf");
    QTest::newRow("native elsewhere") << "elsewhere/mine.zvf" << 1 << "mine.zvf" << false;
    QTest::newRow("native typed bare") << "elsewhere/mine" << 1 << "mine.zvf" << false;
    QTest::newRow("rtf elsewhere") << "elsewhere/word.rtf" << 2 << "word.rtf" << true;
    QTest::newRow("rtf typed bare") << "elsewhere/word" << 2 << "word.rtf" << true;
}

// The file lands in the project folder under the chosen name. The zone stores the bare name for a
// native file but the full path for RTF.
void TestRichTextEditor::saveAsksForANameAndWritesIntoTheProjectFolder()
{
    QFETCH(QString, chosen);
    QFETCH(int, filter);
    QFETCH(QString, written);
    QFETCH(bool, rtf);
    EditorFixture e;
    const QString elsewhere = e.f.home() + QStringLiteral("/") + chosen;
    QDir().mkpath(QFileInfo(elsewhere).path());
    // Preset answer for the save dialog: the returned path and filter index.
    e.f.prompts().documentSave = {elsewhere, filter};
    TForm3 *editor = e.open();
    typeLine(editor, QStringLiteral("SALE"), 40);
    click(editor, QStringLiteral("ToolButton2"));
    QCOMPARE(e.f.prompts().documentSaveDialogs, 1);
    QCOMPARE(e.f.prompts().documentDialogFolders.value(0), e.folder());

    const QString path = e.folder() + written;
    QVERIFY(QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(QFileInfo(elsewhere).path() + QStringLiteral("/") + written));
    QCOMPARE(fromGbk(e.zone().ContentFile), rtf ? path : written);
    QCOMPARE(editor->statusPanel(2)->text(), path);
    QVERIFY(!editor->editor()->document()->isModified());
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (rtf)
        QVERIFY(bytes.startsWith("{\\rtf"));
    else
        QCOMPARE(nativeText(path), QStringLiteral("SALE"));
    // The preview after the save wrote the zone's bitmap, two pages high.
    QCOMPARE(e.zone().ContentHeight, 64);
    const QImage bitmap(zoneBitmapPath(e.f.ws(), 2, 1));
    QCOMPARE(bitmap.size(), QSize(128, 64));

    // The document has its name now: the next save asks nothing.
    typeLine(editor, QStringLiteral("!"));
    click(editor, QStringLiteral("ToolButton2"));
    QCOMPARE(e.f.prompts().documentSaveDialogs, 1);
    QVERIFY(!editor->editor()->document()->isModified());
}

// Cancel on the close prompt keeps the editor and its typed text. The main window still reloads
// the zone from first.zvf, which says ALPHA.
void TestRichTextEditor::cancelledCloseKeepsTheWindowButReloadsTheZone()
{
    EditorFixture e(32, "first.zvf");
    writeNative(e.folder() + QStringLiteral("first.zvf"), QStringLiteral("ALPHA"));
    TForm3 *editor = e.open();
    QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("ALPHA"));
    QCOMPARE(editor->statusPanel(2)->text(), e.folder() + QStringLiteral("first.zvf"));
    QVERIFY(!editor->editor()->document()->isModified());
    editor->editor()->moveCursor(QTextCursor::End);
    typeLine(editor, QStringLiteral(" BETA"));
    e.f.prompts().threeWayAnswers = {QMessageBox::Cancel};
    click(editor, QStringLiteral("ToolButton13"));
    QCOMPARE(e.f.prompts().captions.value(0), QStringLiteral("请注意:分区已经修改"));
    QCOMPARE(e.f.prompts().shown.value(0), QStringLiteral("现在保存图文分区修改吗?"));
    // Queued events are run so that a close Cancel failed to stop would already have happened.
    QCoreApplication::processEvents();
    QCOMPARE(e.f.window().richTextEditor(), editor);
    QVERIFY(editor->isVisible());
    // The main window shows the zone as its file has it, not as typed.
    QCOMPARE(e.f.window().richTextDocument()->toPlainText(), QStringLiteral("ALPHA"));
    QCOMPARE(e.f.ws().StatusPanels[6], e.folder() + QStringLiteral("first.zvf"));
    QCOMPARE(nativeText(e.folder() + QStringLiteral("first.zvf")), QStringLiteral("ALPHA"));
}

void TestRichTextEditor::closeAnswers_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("stored");
    QTest::newRow("yes saves") << int(QMessageBox::Yes) << "ALPHA BETA";
    QTest::newRow("no discards") << int(QMessageBox::No) << "ALPHA";
}

// Escape leads to the same prompt. Yes writes the edit to first.zvf and No leaves the file alone;
// either way the main window previews the file's text and the zone bitmap exists.
void TestRichTextEditor::closeAnswers()
{
    QFETCH(int, answer);
    QFETCH(QString, stored);
    EditorFixture e(32, "first.zvf");
    writeNative(e.folder() + QStringLiteral("first.zvf"), QStringLiteral("ALPHA"));
    TForm3 *editor = e.open();
    editor->editor()->moveCursor(QTextCursor::End);
    typeLine(editor, QStringLiteral(" BETA"));
    e.f.prompts().threeWayAnswers = {answer};
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!e.f.window().richTextEditor());
    QCOMPARE(nativeText(e.folder() + QStringLiteral("first.zvf")), stored);
    QCOMPARE(e.f.window().richTextDocument()->toPlainText(), stored);
    QVERIFY(QFileInfo::exists(zoneBitmapPath(e.f.ws(), 2, 1)));
}

// With no content file the editor loads ZVUntitled.zvf from the project folder as its starting
// text, yet documentFile stays empty.
void TestRichTextEditor::zoneWithoutFileStartsFromTheUntitledDocument()
{
    EditorFixture e;
    const QString untitled = e.folder() + QStringLiteral("ZVUntitled.zvf");
    writeNative(untitled, QStringLiteral("START"));
    TForm3 *editor = e.open();
    QCOMPARE(editor->editor()->toPlainText(), QStringLiteral("START"));
    QCOMPARE(editor->statusPanel(2)->text(), untitled);
    QVERIFY(editor->documentFile().isEmpty());
    QVERIFY(editor->windowTitle().startsWith(QStringLiteral("ZVUntitled.zvf - ")));
    // The starting document is no file of the zone: saving asks for a name,
    // and a cancelled dialog leaves everything as it was.
    typeLine(editor, QStringLiteral("X"));
    click(editor, QStringLiteral("ToolButton2"));
    QCOMPARE(e.f.prompts().documentSaveDialogs, 1);
    QVERIFY(e.zone().ContentFile.isEmpty());
    QCOMPARE(nativeText(untitled), QStringLiteral("START"));
    QVERIFY(editor->editor()->document()->isModified());
}

// The size list holds 65 entries from 8 to 72, with 30 listed twice and no 31. Typed abc, 0 or
// nothing leaves the selection's size alone. A typed 31 outside the list applies and hands focus
// back to the editor.
void TestRichTextEditor::sizeBoxOffersItsListAndTakesTypedSizes()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    auto *sizes = control<QComboBox>(editor, QStringLiteral("cmbFontSize"));
    QStringList items;
    for (int i = 0; i < sizes->count(); ++i)
        items << sizes->itemText(i);
    QCOMPARE(items.count(QStringLiteral("30")), 2);
    QVERIFY(!items.contains(QStringLiteral("31")));
    QCOMPARE(items.first(), QStringLiteral("8"));
    QCOMPARE(items.last(), QStringLiteral("72"));
    QCOMPARE(items.size(), 65);

    typeLine(editor, QStringLiteral("big"));
    editor->editor()->selectAll();
    // charFormat gives the character before the position, so position 1 reads the first character.
    auto pointSize = [editor] {
        QTextCursor cursor = editor->editor()->textCursor();
        cursor.setPosition(1);
        return cursor.charFormat().fontPointSize();
    };
    const qreal before = pointSize();
    for (const QString &typed : {QStringLiteral("abc"), QStringLiteral("0"), QStringLiteral("")}) {
        sizes->lineEdit()->setText(typed);
        QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
        QCOMPARE(pointSize(), before);
    }
    sizes->lineEdit()->setText(QStringLiteral("31"));
    QTest::keyClick(sizes->lineEdit(), Qt::Key_Return);
    QCOMPARE(pointSize(), 31.0);
    QVERIFY(editor->editor()->hasFocus());
    // The box follows the caret.
    editor->editor()->moveCursor(QTextCursor::End);
    QCOMPARE(sizes->currentText(), QStringLiteral("31"));
}

// A face not in the list is refused, and the text keeps its face. The first listed face is also
// the one given to newly typed text.
void TestRichTextEditor::faceBoxTakesOnlyListedFaces()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    auto *faces = control<QComboBox>(editor, QStringLiteral("cmbFont"));
    QCOMPARE(faces->itemText(0), QStringLiteral("宋体"));
    QVERIFY(faces->findText(QStringLiteral("黑体")) >= 0);
    // Showing the window chose 宋体 for what is typed.
    typeLine(editor, QStringLiteral("face"));
    editor->editor()->selectAll();
    auto family = [editor] {
        QTextCursor cursor = editor->editor()->textCursor();
        cursor.setPosition(1);
        return cursor.charFormat().fontFamilies().toStringList().value(0);
    };
    QCOMPARE(family(), QStringLiteral("宋体"));
    faces->lineEdit()->setText(QStringLiteral("No Such Face"));
    QTest::keyClick(faces->lineEdit(), Qt::Key_Return);
    QCOMPARE(family(), QStringLiteral("宋体"));
    faces->lineEdit()->setText(QStringLiteral("黑体"));
    QTest::keyClick(faces->lineEdit(), Qt::Key_Return);
    QCOMPARE(family(), QStringLiteral("黑体"));
}

// Both spin boxes change only through arrow steps: typed digits, Backspace and minus leave the
// value. Spacing runs from 50 to 600 and the offset from -2 to 64.
void TestRichTextEditor::spinBoxesIgnoreTypedKeys()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    auto *spacing = control<QSpinBox>(editor, QStringLiteral("SpinEdit1"));
    auto *offset = control<QSpinBox>(editor, QStringLiteral("SpinEdit2"));
    QCOMPARE(spacing->toolTip(), QStringLiteral("文字的行间距"));
    QCOMPARE(offset->toolTip(), QStringLiteral("文字的行间距"));
    QCOMPARE(spacing->minimum(), 50);
    QCOMPARE(spacing->maximum(), 600);
    QCOMPARE(offset->minimum(), -2);
    QCOMPARE(offset->maximum(), 64);
    typeLine(editor, QStringLiteral("spaced"));
    for (QSpinBox *spin : {spacing, offset}) {
        const int value = spin->value();
        spin->setFocus();
        QTest::keyClicks(spin, QStringLiteral("7"));
        QTest::keyClick(spin, Qt::Key_Backspace);
        QTest::keyClick(spin, Qt::Key_Minus);
        QCOMPARE(spin->value(), value);
    }
    // The arrows step by 5 and give the caret's paragraph its spacing.
    QTest::keyClick(spacing, Qt::Key_Up);
    QCOMPARE(spacing->value(), 105);
    const QTextBlockFormat block = editor->editor()->textCursor().blockFormat();
    QCOMPARE(block.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
    QCOMPARE(block.lineHeight(), 105.0);
}

// offset.zvf is saved with offset 6. The editor reopened after Escape shows 6 again, draws its
// first ink on the same row, and starts unmodified.
void TestRichTextEditor::loadedOffsetIsKept()
{
    // A document saved with an offset opens with it, and its preview shows it.
    EditorFixture e(32, "offset.zvf");
    TForm3 *editor = e.open();
    typeLine(editor, QStringLiteral("LED"));
    control<QSpinBox>(editor, QStringLiteral("SpinEdit2"))->setValue(6);
    click(editor, QStringLiteral("ToolButton2"));
    const int shifted = firstInkRow(shownPreview(editor));
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!e.f.window().richTextEditor());

    TForm3 *again = e.open();
    QCOMPARE(control<QSpinBox>(again, QStringLiteral("SpinEdit2"))->value(), 6);
    QCOMPARE(firstInkRow(shownPreview(again)), shifted);
    QVERIFY(!again->editor()->document()->isModified());
}

void TestRichTextEditor::droppedFilesAreReadByExtension()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    RichViewEdit *edit = editor->editor();
    const QString dir = e.f.home() + QStringLiteral("/drops/");
    QDir().mkpath(dir);
    QImage picture(12, 9, QImage::Format_RGB32);
    picture.fill(Qt::green);
    picture.save(dir + QStringLiteral("pic.PNG"), "PNG");
    writeNative(dir + QStringLiteral("part.ZVF"), QStringLiteral("NATIVE"));
    QFile rtf(dir + QStringLiteral("word.Rtf"));
    QVERIFY(rtf.open(QIODevice::WriteOnly));
    rtf.write("{\\rtf1\\ansi RTFTEXT}");
    rtf.close();
    QFile text(dir + QStringLiteral("plain.TXT"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    // Written as GBK bytes, which the drop must decode back to the same text.
    text.write(toGbk(QStringLiteral("文本")));
    text.close();

    QMimeData files;
    files.setUrls(
        {QUrl::fromLocalFile(dir + QStringLiteral("part.ZVF")), QUrl::fromLocalFile(dir + QStringLiteral("word.Rtf")),
         QUrl::fromLocalFile(dir + QStringLiteral("plain.TXT")), QUrl::fromLocalFile(dir + QStringLiteral("pic.PNG"))});
    // Called directly with the file URLs, as a drop would pass them.
    edit->insertFromMimeData(&files);
    const QString plain = edit->toPlainText();
    for (const QString &part : {QStringLiteral("NATIVE"), QStringLiteral("RTFTEXT"), QStringLiteral("文本")})
        QVERIFY2(plain.contains(part), qPrintable(plain));
    // image keeps the result of the last image fragment found, which must refer to a 12 x 9
    // resource.
    bool image = false;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat()) {
                const QString name = it.fragment().charFormat().toImageFormat().name();
                const QImage stored =
                    qvariant_cast<QImage>(edit->document()->resource(QTextDocument::ImageResource, QUrl(name)));
                image = stored.size() == QSize(12, 9);
            }
    QVERIFY(image);
}

// Open on a zone whose file is missing creates an empty lost.zvf, opens the editor on it and keeps
// the stored name. A second Open reuses that same window.
void TestRichTextEditor::openOfAMissingFileOpensTheEditor()
{
    EditorFixture e(32, "lost.zvf");
    const QString lost = e.folder() + QStringLiteral("lost.zvf");
    QVERIFY(!QFileInfo::exists(lost));
    e.f.window().Open();
    TForm3 *editor = e.f.window().richTextEditor();
    QVERIFY(editor);
    QCOMPARE(editor->statusPanel(2)->text(), lost);
    QVERIFY(QFileInfo::exists(lost));
    QVERIFY(nativeText(lost).isEmpty());
    QCOMPARE(e.zone().ContentFile, QByteArray("lost.zvf"));
    // Reloading while the editor is open opens no second one.
    e.f.window().Open();
    QCOMPARE(e.f.window().richTextEditor(), editor);
    QCOMPARE(e.f.window().findChildren<TForm3 *>().size(), 1);
}

// A truncated RTF brings an error prompt, but the status panel and its tooltip still get the path.
// The text read before the fault is previewed, and no editor opens.
void TestRichTextEditor::openShowsThePathAndTheImportFailure()
{
    EditorFixture e(32, "broken.rtf");
    const QString broken = e.folder() + QStringLiteral("broken.rtf");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("{\\rtf1\\ansi KEPT {\\b bold");
    file.close();
    e.f.window().Open();
    QCOMPARE(e.f.prompts().captions, QStringList{QStringLiteral("文件读错误。")});
    QCOMPARE(e.f.prompts().shown, QStringList{QStringLiteral("错误")});
    QCOMPARE(e.f.ws().StatusPanels[6], broken);
    QCOMPARE(e.f.window().statusPanels()->panel(6)->toolTip(), broken);
    // What was read before the fault is previewed.
    QVERIFY(e.f.window().richTextDocument()->toPlainText().contains(QStringLiteral("KEPT")));
    QVERIFY(!e.f.window().richTextEditor());

    // A readable native file: its path, no box.
    e.f.prompts().captions.clear();
    e.f.prompts().shown.clear();
    writeNative(e.folder() + QStringLiteral("good.zvf"), QStringLiteral("GOOD"));
    e.zone().ContentFile = "good.zvf";
    e.f.window().Open();
    QVERIFY(e.f.prompts().shown.isEmpty());
    QCOMPARE(e.f.ws().StatusPanels[6], e.folder() + QStringLiteral("good.zvf"));
    QCOMPARE(e.f.window().richTextDocument()->toPlainText(), QStringLiteral("GOOD"));
}

// "插入表格" opens on the last table's values, in the next opening of the
// editor too: the window keeps them.
void TestRichTextEditor::tableValuesOutliveTheEditor()
{
    EditorFixture e;
    QList<int> shown;
    // Shows TForm3 windows without blocking and answers every other dialog itself: it records
    // SpinEdit2 and SpinEdit1, raises each by 3 and presses bok.
    e.f.prompts().modal = [&shown](QDialog &dialog) {
        if (qobject_cast<TForm3 *>(&dialog))
            return showWithoutBlocking(dialog);
        for (const char *name : {"SpinEdit2", "SpinEdit1"}) {
            auto *spin = dialog.findChild<QSpinBox *>(QLatin1String(name));
            shown << spin->value();
            spin->setValue(spin->value() + 3);
        }
        dialog.findChild<QPushButton *>(QStringLiteral("bok"))->click();
        return dialog.result();
    };
    TForm3 *editor = e.open();
    click(editor, QStringLiteral("mitInsertTable"));
    // The first dialog opens on 2 and 2. The raised values are kept by the main window, so after
    // reopening the dialog starts on 5 and 5 and inserts a table of 5 + 3 = 8 by 8.
    QCOMPARE(shown, (QList<int>{2, 2}));
    // No discards the edit, so the close writes nothing.
    e.f.prompts().threeWayAnswers = {QMessageBox::No};
    QTest::keyClick(editor, Qt::Key_Escape);
    QTRY_VERIFY(!e.f.window().richTextEditor());

    editor = e.open();
    click(editor, QStringLiteral("mitInsertTable"));
    QCOMPARE(shown, (QList<int>{2, 2, 5, 5}));
    QTextTable *table = editor->editor()->textCursor().currentTable();
    QVERIFY(table);
    QCOMPARE(table->columns(), 8);
    QCOMPARE(table->rows(), 8);
}

// Tab and Backtab move by cell and skip the cell covered by the merge. At the last cell and the
// first they stay put: they add no row and type no tab.
void TestRichTextEditor::tabMovesBetweenCells()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    RichViewEdit *edit = editor->editor();
    QTextTable *table = insertTable(editor, 2, 2);
    // The second cell of the first row spans both rows.
    table->mergeCells(0, 1, 2, 1);
    auto cellOfCaret = [edit, table] {
        const QTextTableCell cell = table->cellAt(edit->textCursor());
        return QStringLiteral("%1,%2").arg(cell.row()).arg(cell.column());
    };
    // Captured before the keys, to show that they inserted nothing.
    const QString plain = edit->document()->toPlainText();
    QStringList visited{cellOfCaret()};
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(edit, Qt::Key_Tab);
        visited << cellOfCaret();
    }
    for (int i = 0; i < 3; ++i) {
        QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
        visited << cellOfCaret();
    }
    // The last cell and the first one are the ends: no row, no tab character.
    QCOMPARE(visited, QStringList({"0,0", "0,1", "1,0", "1,0", "0,1", "0,0", "0,0"}));
    QCOMPARE(table->rows(), 2);
    QCOMPARE(edit->document()->toPlainText(), plain);
    // Outside a table Tab is typed as before.
    QTextCursor after = edit->textCursor();
    after.movePosition(QTextCursor::End);
    edit->setTextCursor(after);
    QTest::keyClick(edit, Qt::Key_Tab);
    QVERIFY(edit->document()->toPlainText().endsWith(QLatin1Char('\t')));
}

// The face box shows the face at the caret however the caret arrives: set directly, by a mouse
// click in the cell, or by Backtab and Tab.
void TestRichTextEditor::faceBoxFollowsTheCaretIntoACell()
{
    EditorFixture e;
    TForm3 *editor = e.open();
    RichViewEdit *edit = editor->editor();
    auto *faces = control<QComboBox>(editor, QStringLiteral("cmbFont"));
    typeLine(editor, QStringLiteral("ab"));
    QTextTable *table = insertTable(editor, 1, 2);
    // 黑体 typed into the second cell.
    QTest::keyClick(edit, Qt::Key_Tab);
    faces->lineEdit()->setText(QStringLiteral("黑体"));
    QTest::keyClick(faces->lineEdit(), Qt::Key_Return);
    QTest::keyClicks(edit, QStringLiteral("cd"));
    // Back to the first paragraph, then into the cell by the mouse and by the keys.
    QTextCursor start(edit->document());
    edit->setTextCursor(start);
    QCOMPARE(faces->currentText(), QStringLiteral("宋体"));
    // The cursor rectangle of the cell's last position gives a point inside the second cell to
    // click.
    const QRect cell = edit->cursorRect(table->cellAt(0, 1).lastCursorPosition());
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, cell.center());
    QCOMPARE(table->cellAt(edit->textCursor()).column(), 1);
    QCOMPARE(faces->currentText(), QStringLiteral("黑体"));
    QTest::keyClick(edit, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(faces->currentText(), QStringLiteral("宋体"));
    QTest::keyClick(edit, Qt::Key_Tab);
    QCOMPARE(faces->currentText(), QStringLiteral("黑体"));
}

QTEST_MAIN(TestRichTextEditor)
#include "tst_richtexteditor.moc"
