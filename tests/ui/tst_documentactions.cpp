/*
 * Drives the editor's document actions through the Editor fixture and checks what they do to the
 * QTextDocument, to the dialogs and menus they build, and to what NativeDocument serializes. Each
 * test builds a fresh Editor, sets up text, a selection or a caret in its QTextEdit, then either
 * triggers an action by object name or calls a DocumentActions method, and reads the result back
 * through probe cursors. Dialogs are answered through the fixture's prompts: a modal callback is
 * handed the dialog, sets its named children and returns its result code. File paths, colours and
 * fonts are set on prompts before the trigger. Data-driven slots take their rows from the matching
 * _data function.
 */
#include "editorfixture.h"

#include "content/document/nativedocument.h"
#include "content/richtextzone.h"
#include "content/rtf/rtfreader.h"
#include "content/rtf/rtfwriter.h"
#include "model/gbk.h"
#include "ui/content/colourpicker.h"
#include "ui/content/documentactions.h"
#include "ui/content/findreplacedialog.h"
#include "ui/content/tableediting.h"
#include "ui/content/textediting.h"
#include "ui/content/tftablesize.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextFrame>
#include <QTextTable>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidgetAction>

#include <memory>

using namespace lumetra;
using lumetra::test::TestPrompts;
using namespace lumetra::test;

// QtTest runs each private slot as one test. A slot named X_data fills the table that slot X reads
// row by row with QFETCH.
class TestDocumentActions : public QObject
{
    Q_OBJECT
private slots:
    void formattingActions_data();
    void formattingActions();
    void sizeStepsEachRun();
    void checkStatesFollowCaret();
    void fontFaceAndSizeForTypedText();
    void replaceAll_data();
    void replaceAll();
    void characterCase_data();
    void characterCase();
    void pasteSpecialPlainTextDropsFormatting();
    void insertFileByExtension_data();
    void insertFileByExtension();
    void insertedDocumentKeepsBothPictures();
    void gridLinesAreNeverSaved();
    void specialCharactersOnlyOnScreen();
    void colourButtonHeldWhilePickerOpen();
    void menusHoldTheirEntries();
    void findNextWalksThroughMatches();
    void sizeStepForTypedText();
    void fontDialogs();
    void pictureAndCellProperties();
    void documentBackground();
    void symbolInserted();
};

void TestDocumentActions::formattingActions_data()
{
    // Each row gives an action name, whether the property sits on the block format rather than the
    // character format, the QTextFormat property id, and the value expected inside the selection.
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("block");
    QTest::addColumn<int>("property");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("bold") << "actBold" << false << int(QTextFormat::FontWeight) << QVariant(int(QFont::Bold));
    QTest::newRow("italic") << "actItalic" << false << int(QTextFormat::FontItalic) << QVariant(true);
    QTest::newRow("underline") << "actUnderline" << false << int(QTextFormat::TextUnderlineStyle)
                               << QVariant(int(QTextCharFormat::SingleUnderline));
    QTest::newRow("strike") << "actStrikeOut" << false << int(QTextFormat::FontStrikeOut) << QVariant(true);
    QTest::newRow("overline") << "actOverline" << false << int(QTextFormat::FontOverline) << QVariant(true);
    QTest::newRow("all capitals") << "actAllCaps" << false << int(QTextFormat::FontCapitalization)
                                  << QVariant(int(QFont::AllUppercase));
    // The text is written at 12 points. From there the rows expect 13 after one-point growth, 11
    // after one-point shrinking, 14 after the plain grow step and 11 after the plain shrink step.
    QTest::newRow("grow one point") << "actFontGrowOnePoint" << false << int(QTextFormat::FontPointSize)
                                    << QVariant(13.0);
    QTest::newRow("shrink one point") << "actFontShrinkOnePoint" << false << int(QTextFormat::FontPointSize)
                                      << QVariant(11.0);
    QTest::newRow("grow") << "actFontGrow" << false << int(QTextFormat::FontPointSize) << QVariant(14.0);
    QTest::newRow("shrink") << "actFontShrink" << false << int(QTextFormat::FontPointSize) << QVariant(11.0);
    QTest::newRow("centre") << "actAlignCenter" << true << int(QTextFormat::BlockAlignment)
                            << QVariant(int(Qt::AlignHCenter));
    QTest::newRow("right") << "actAlignRight" << true << int(QTextFormat::BlockAlignment)
                           << QVariant(int(Qt::AlignRight));
    QTest::newRow("justify") << "actAlignJustify" << true << int(QTextFormat::BlockAlignment)
                             << QVariant(int(Qt::AlignJustify));
    QTest::newRow("indent") << "actIndentInc" << true << int(QTextFormat::BlockIndent) << QVariant(1);
}

void TestDocumentActions::formattingActions()
{
    QFETCH(QString, action);
    QFETCH(bool, block);
    QFETCH(int, property);
    QFETCH(QVariant, expected);

    Editor e;
    QTextCursor c = e.edit->textCursor();
    QTextCharFormat twelve;
    twelve.setFontPointSize(12);
    c.insertText(QStringLiteral("first line"), twelve);
    c.insertBlock();
    c.insertText(QStringLiteral("second"), twelve);
    c.insertBlock();
    c.insertText(QStringLiteral("untouched"), twelve);
    // Everything but the last paragraph.
    c.setPosition(2);
    // Worked positions: "first line" fills 0..9, so block 1 starts at 11. The selection runs from
    // 2 to 14, which is the "sec" of "second". The third block starts at 18 and stays outside.
    c.setPosition(e.edit->document()->findBlockByNumber(1).position() + 3, QTextCursor::KeepAnchor);
    e.edit->setTextCursor(c);

    // The action name is passed as Latin-1 bytes because trigger takes a C string.
    e.trigger(action.toLatin1().constData());

    QTextDocument *doc = e.edit->document();
    for (int n = 0; n < 3; ++n) {
        const QTextBlock b = doc->findBlockByNumber(n);
        QTextCursor probe(doc);
        // charFormat reads the character before the position. The probes therefore read characters
        // 2, 13 and 20: the first two are inside the selection and the third, in "untouched", is
        // not.
        probe.setPosition(b.position() + 3); // after the third character
        // For alignment and indent the block format is compared. For character properties it is
        // the probe's character format.
        const QTextFormat format = block ? QTextFormat(b.blockFormat()) : QTextFormat(probe.charFormat());
        if (n < 2)
            QCOMPARE(format.property(property), expected);
        else
            QVERIFY2(format.property(property) != expected, "applied beyond the selection");
    }
    if (!block) {
        // The first two characters lie outside the selection.
        QTextCursor before(doc);
        // Position 1 reads character 0, which is left of the selection's start at 2. This checks
        // that the change did not spread backwards.
        before.setPosition(1);
        QVERIFY(before.charFormat().property(property) != expected);
    }
}

void TestDocumentActions::sizeStepsEachRun()
{
    Editor e;
    QTextCursor c = e.edit->textCursor();
    QTextCharFormat small, large;
    small.setFontPointSize(10);
    large.setFontPointSize(20);
    // Two runs of different sizes check that a size step moves each run from its own size rather
    // than setting one common size.
    c.insertText(QStringLiteral("ab"), small);
    c.insertText(QStringLiteral("cd"), large);
    c.select(QTextCursor::Document);
    e.edit->setTextCursor(c);
    e.trigger("actFontGrowOnePoint");
    QTextCursor probe(e.edit->document());
    probe.setPosition(1);
    // 10 becomes 11 and 20 becomes 21. The probe at 4 reads "d" of the 20-point run.
    QCOMPARE(probe.charFormat().fontPointSize(), 11.0);
    probe.setPosition(4);
    QCOMPARE(probe.charFormat().fontPointSize(), 21.0);
    e.trigger("actFontShrink");
    // Shrinking after the one-point growth brings each run back to its starting size, 21 to 20 and
    // 11 to 10.
    QCOMPARE(probe.charFormat().fontPointSize(), 20.0);
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().fontPointSize(), 10.0);
}

void TestDocumentActions::checkStatesFollowCaret()
{
    Editor e;
    QTextCursor c = e.edit->textCursor();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    bold.setFontOverline(true);
    c.insertText(QStringLiteral("plain"), QTextCharFormat());
    c.insertText(QStringLiteral("bold"), bold);
    // "plain" fills 0..4 and "bold" 5..8. Position 7 reads "o", a bold and overlined character, so
    // those two check states must follow the caret.
    c.setPosition(7);
    e.edit->setTextCursor(c);
    QVERIFY(e.act("actBold")->isChecked());
    QVERIFY(e.act("actOverline")->isChecked());
    QVERIFY(!e.act("actItalic")->isChecked());
    c.setPosition(2);
    e.edit->setTextCursor(c);
    QVERIFY(!e.act("actBold")->isChecked());
    // A plain paragraph with no alignment set still shows left alignment as checked.
    QVERIFY(e.act("actAlignLeft")->isChecked());

    // Unchecking bold on a bold selection makes it plain.
    c.setPosition(5);
    // The selection 5..9 covers exactly "bold". Since the whole selection is bold the action shows
    // checked, and triggering it clears the weight.
    c.setPosition(9, QTextCursor::KeepAnchor);
    e.edit->setTextCursor(c);
    QVERIFY(e.act("actBold")->isChecked());
    e.trigger("actBold");
    QTextCursor probe(e.edit->document());
    probe.setPosition(7);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
}

void TestDocumentActions::fontFaceAndSizeForTypedText()
{
    Editor e;
    e.edit->setFocus();
    // These calls happen with no selection, so they set the format for what is typed next. The
    // keyClicks then go through the focused editor.
    e.actions->applyFontFamily(QStringLiteral("DejaVu Serif"));
    e.actions->applyPointSize(31);
    QTest::keyClicks(e.edit, QStringLiteral("ab"));
    QTextCursor probe(e.edit->document());
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().fontPointSize(), 31.0);
    // The family is compared by the first entry of fontFamilies, the list form in which the format
    // stores it.
    QCOMPARE(probe.charFormat().fontFamilies().toStringList().value(0), QStringLiteral("DejaVu Serif"));

    // On a selection: only the selection changes.
    probe.setPosition(1, QTextCursor::KeepAnchor);
    e.edit->setTextCursor(probe);
    e.actions->applyPointSize(8);
    QTextCursor first(e.edit->document());
    first.setPosition(1);
    QCOMPARE(first.charFormat().fontPointSize(), 31.0);
    first.setPosition(2);
    QCOMPARE(first.charFormat().fontPointSize(), 8.0);
}

void TestDocumentActions::replaceAll_data()
{
    // Rows vary case matching and whole-word matching. They give the text after replace-all on
    // "cat Cat catalog" and how many replacements are reported.
    QTest::addColumn<bool>("matchCase");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("count");
    // The replacement holds the searched word: it is not replaced again.
    QTest::newRow("any case") << false << false << "dog cat dog cat dog catalog" << 3;
    QTest::newRow("match case") << true << false << "dog cat Cat dog catalog" << 2;
    QTest::newRow("whole words") << false << true << "dog cat dog cat catalog" << 2;
}

void TestDocumentActions::replaceAll()
{
    QFETCH(bool, matchCase);
    QFETCH(bool, wholeWord);
    QFETCH(QString, expected);
    QFETCH(int, count);

    Editor e;
    e.edit->setPlainText(QStringLiteral("cat Cat catalog"));
    e.trigger("actReplace");
    // The dialog is looked up by object name among the main window's children after the action has
    // shown it.
    auto *dialog = e.window.findChild<FindReplaceDialog *>("FindReplaceDialog");
    QVERIFY(dialog);
    QVERIFY(dialog->isVisible());
    dialog->findChild<QLineEdit *>("EditFind")->setText(QStringLiteral("cat"));
    dialog->findChild<QLineEdit *>("EditReplace")->setText(QStringLiteral("dog cat"));
    dialog->findChild<QCheckBox *>("CheckCase")->setChecked(matchCase);
    dialog->findChild<QCheckBox *>("CheckWholeWord")->setChecked(wholeWord);
    // replaceAll returns the number of replacements, compared against the row's count.
    QCOMPARE(dialog->replaceAll(), count);
    QCOMPARE(e.edit->toPlainText(), expected);
    // One undo step for all of them.
    e.edit->undo();
    QCOMPARE(e.edit->toPlainText(), QStringLiteral("cat Cat catalog"));
}

void TestDocumentActions::characterCase_data()
{
    // Rows give the case action, the input and the expected text. The upper row keeps Chinese
    // characters as they are. The title row capitalises after a hyphen but not after an
    // apostrophe. The sentence row capitalises after ". " and "? " and lowers the rest.
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("upper") << "actCaseUpper"
                           << "hello World 中文"
                           << "HELLO WORLD 中文";
    QTest::newRow("lower") << "actCaseLower"
                           << "HeLLo WORLD"
                           << "hello world";
    QTest::newRow("sentence") << "actCaseSentence"
                              << "hELLO world. new DAY? yes"
                              << "Hello world. New day? Yes";
    QTest::newRow("each word") << "actCaseTitle"
                               << "hELLO wide-world it's"
                               << "Hello Wide-World It's";
    QTest::newRow("toggle") << "actCaseToggle"
                            << "Hello wORLD"
                            << "hELLO World";
}

void TestDocumentActions::characterCase()
{
    QFETCH(QString, action);
    QFETCH(QString, input);
    QFETCH(QString, expected);

    Editor e;
    QTextCursor c = e.edit->textCursor();
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    // The sentence runs across a change of format.
    c.insertText(input.left(3), bold);
    c.insertText(input.mid(3), QTextCharFormat());
    c.select(QTextCursor::Document);
    e.edit->setTextCursor(c);
    e.trigger(action.toLatin1().constData());
    QCOMPARE(e.edit->toPlainText(), expected);
    QTextCursor probe(e.edit->document());
    // Position 3 reads character 2, the last bold one. Position 4 reads character 3, the first
    // plain one.
    probe.setPosition(3);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Bold));
    probe.setPosition(4);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    // The selection must survive the change so the next case action can act on the same text.
    QVERIFY(e.edit->textCursor().hasSelection());
}

void TestDocumentActions::pasteSpecialPlainTextDropsFormatting()
{
    Editor e;
    // The clipboard carries both bold green HTML and plain text, so the plain choice must drop the
    // HTML's formats.
    auto *data = new QMimeData;
    data->setHtml(QStringLiteral("<b><span style=\"color:#00ff00\">pasted</span></b>"));
    data->setText(QStringLiteral("pasted"));
    QApplication::clipboard()->setMimeData(data);

    // The caret's yellow format is what the pasted plain text must take on instead of the
    // clipboard's formats.
    QTextCharFormat caret;
    caret.setForeground(Qt::yellow);
    e.edit->setCurrentCharFormat(caret);
    QStringList offered;
    // The callback records every format the dialog lists, picks the plain-text entry and accepts.
    e.prompts.modal = [&offered](QDialog &d) {
        auto *list = d.findChild<QListWidget *>("ListFormats");
        for (int i = 0; i < list->count(); ++i)
            offered << list->item(i)->text();
        list->setCurrentItem(list->findItems(QStringLiteral("无格式文本"), Qt::MatchExactly).value(0));
        d.accept();
        return d.result();
    };
    e.trigger("actPasteSpecial");
    // Only two formats are offered, in this order, for this clipboard content.
    QCOMPARE(offered, (QStringList{QStringLiteral("RTF 格式文本"), QStringLiteral("无格式文本")}));
    QCOMPARE(e.edit->toPlainText(), QStringLiteral("pasted"));
    QTextCursor probe(e.edit->document());
    probe.setPosition(3);
    QCOMPARE(probe.charFormat().fontWeight(), int(QFont::Normal));
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::yellow));
}

void TestDocumentActions::insertFileByExtension_data()
{
    // Each row gives a file name whose extension picks the reader, the file's bytes, the full text
    // expected afterwards (the editor's own "x" first), and whether a read-error message is shown.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected"); // the document's text afterwards
    QTest::addColumn<bool>("warned");

    // The GBK file ends its lines with CR LF, and the result holds a single paragraph break there.
    // The upper-case extension still counts as text.
    QTest::newRow("txt in GBK, upper case") << "a.TXT" << toGbk(u"你好\r\n世界") << "x你好\n世界" << false;
    QTest::newRow("txt in UTF-8") << "b.txt" << QByteArray("caf\xC3\xA9") << "xcafé" << false;
    QTest::newRow("rtf, mixed case") << "c.Rtf" << QByteArray("{\\rtf1\\ansi {\\b bold} text}") << "xbold text"
                                     << false;
    QTest::newRow("broken rtf") << "d.rtf" << QByteArray("plain words") << "x" << true;
    // An empty byte array marks the row whose file is filled with a serialized native document
    // holding "native".
    QTest::newRow("native, upper case") << "e.ZVF" << QByteArray() << "xnative" << false;
    QTest::newRow("broken native") << "f.zvf" << QByteArray("LUMETRA-DOC 1\n{") << "x" << true;
    // An extension no reader takes inserts nothing and shows no message.
    QTest::newRow("unknown") << "g.doc" << QByteArray("whatever") << "x" << false;
}

void TestDocumentActions::insertFileByExtension()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QFETCH(bool, warned);

    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    // The native bytes are built here because they come from NativeDocument::serialize, not from a
    // literal.
    if (bytes.isEmpty()) {
        QTextDocument native;
        QTextCursor(&native).insertText(QStringLiteral("native"));
        bytes = NativeDocument::serialize(native);
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    Editor e;
    e.edit->setPlainText(QStringLiteral("x"));
    // The caret goes to the end so the inserted content follows the existing "x".
    e.edit->moveCursor(QTextCursor::End);
    e.prompts.insertPath = path;
    e.trigger("actInsertFile");
    QCOMPARE(e.edit->toPlainText(), expected);
    // A failed read records one caption and one title in the prompts. Successful reads and unknown
    // extensions record none.
    QCOMPARE(e.prompts.captions, warned ? QStringList{QStringLiteral("文件读错误。")} : QStringList());
    QCOMPARE(e.prompts.shown, warned ? QStringList{QStringLiteral("错误")} : QStringList());
}

void TestDocumentActions::insertedDocumentKeepsBothPictures()
{
    // Two files whose pictures have the same name must not overwrite each
    // other, nor a picture the document already has.
    QTemporaryDir dir;
    QStringList paths;
    // Two native files each hold a 3x2 picture under the same resource name "pic", one green and
    // one blue.
    for (QRgb rgb : {0xff00ff00u, 0xff0000ffu}) {
        QTextDocument source;
        QImage image(3, 2, QImage::Format_RGB32);
        image.fill(rgb);
        source.addResource(QTextDocument::ImageResource, QUrl("pic"), image);
        QTextImageFormat format;
        format.setName("pic");
        QTextCursor(&source).insertImage(format);
        paths << dir.filePath(QStringLiteral("p%1.zvf").arg(paths.size()));
        NativeDocument::save(source, paths.last());
    }
    QImage png(5, 4, QImage::Format_RGB32);
    png.fill(Qt::white);
    // The upper-case extension checks that a picture file is recognised without regard to case.
    paths << dir.filePath("q.PNG");
    QVERIFY(png.save(paths.last(), "PNG"));

    Editor e;
    for (const QString &path : paths) {
        e.prompts.insertPath = path;
        e.trigger("actInsertFile");
    }
    auto copy = reloaded(*e.edit->document());
    QList<QRgb> colours;
    QList<QSize> sizes;
    // Only the first block's fragments are walked, so all three inserted pictures are expected to
    // sit in that one paragraph, each read through its image format's name.
    for (auto it = copy->begin().begin(); !it.atEnd(); ++it) {
        const QTextImageFormat f = it.fragment().charFormat().toImageFormat();
        const QImage image = qvariant_cast<QImage>(copy->resource(QTextDocument::ImageResource, QUrl(f.name())));
        colours << image.pixel(0, 0);
        sizes << QSize(int(f.width()), int(f.height()));
    }
    // Green, blue, then white in insertion order shows that each picture keeps its own resource
    // after the reload.
    QCOMPARE(colours, (QList<QRgb>{0xff00ff00u, 0xff0000ffu, 0xffffffffu}));
    // A picture file goes in one image pixel per pixel.
    QCOMPARE(sizes.last(), QSize(5, 4));
}

namespace {

// Counts pixels whose grey level is above 40, after conversion to RGB32, so a dark background
// counts as unlit whatever the grabbed image's format.
int litPixels(const QImage &picture)
{
    const QImage shot = picture.convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    for (int y = 0; y < shot.height(); ++y) {
        // In RGB32 each scan line is a row of QRgb values, one per pixel.
        const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
        for (int x = 0; x < shot.width(); ++x)
            lit += qGray(line[x]) > 40;
    }
    return lit;
}

int litViewport(const Editor &e)
{
    // Pending events are processed first so layout and repaints from the last action show up in
    // the grab.
    QApplication::processEvents();
    return litPixels(e.edit->viewport()->grab().toImage());
}

} // namespace

void TestDocumentActions::gridLinesAreNeverSaved()
{
    Editor e;
    // A zero-width caret keeps the blinking cursor out of the lit-pixel counts.
    e.edit->setCursorWidth(0);
    e.answerTableDialog(2, 2, 0, 0);
    QVERIFY(e.actions->insertTableFromDialog());
    e.caretInCell(0, 0);
    // The serialized bytes and an offscreen painting are taken before the toggle. Showing grid
    // lines must change neither, only the screen.
    const QByteArray before = NativeDocument::serialize(*e.edit->document());
    const QImage bitmap = RichTextZone::paint(*e.edit->document(), 160, 64);

    // Before grid lines are shown, the table draws nothing lit in the viewport.
    QCOMPARE(litViewport(e), 0);
    e.trigger("actShowGridLines");
    QVERIFY(e.act("actShowGridLines")->isChecked());
    // More than 20 lit pixels shows that lines are drawn once the option is on.
    QVERIFY(litViewport(e) > 20);
    QCOMPARE(NativeDocument::serialize(*e.edit->document()), before);
    QCOMPARE(RichTextZone::paint(*e.edit->document(), 160, 64), bitmap);
    // Toggling again must bring the viewport back to no lit pixels at all.
    e.trigger("actShowGridLines");
    QCOMPARE(litViewport(e), 0);
}

void TestDocumentActions::specialCharactersOnlyOnScreen()
{
    Editor e;
    e.edit->setCursorWidth(0);
    // The space, tab and empty paragraphs are each places where a mark can be drawn.
    e.edit->setPlainText(QStringLiteral("a b\tc\n\n"));
    const QByteArray before = NativeDocument::serialize(*e.edit->document());
    const QImage bitmap = RichTextZone::paint(*e.edit->document(), 160, 64);
    const int text = litViewport(e);
    QVERIFY(text > 0);

    e.trigger("actShowSpecialCharacters");
    // More than 10 extra lit pixels shows the marks are drawn on top of the text.
    QVERIFY(litViewport(e) > text + 10);
    QCOMPARE(NativeDocument::serialize(*e.edit->document()), before);
    // What the sign shows has no marks.
    QCOMPARE(RichTextZone::paint(*e.edit->document(), 160, 64), bitmap);
    e.trigger("actShowSpecialCharacters");
    // Turning the marks off must give back exactly the earlier count.
    QCOMPARE(litViewport(e), text);
}

void TestDocumentActions::colourButtonHeldWhilePickerOpen()
{
    Editor e;
    QToolBar bar;
    e.actions->fillFormattingToolBar(&bar);
    // The colour button and the two others are found by object name among the toolbar's children.
    auto *button = bar.findChild<QToolButton *>("ToolButton36");
    QVERIFY(button);
    QVERIFY(bar.findChild<QToolButton *>("ToolButton38"));
    QVERIFY(bar.findChild<QToolButton *>("ToolButton39"));
    bar.show();
    e.edit->setPlainText(QStringLiteral("colour"));
    e.edit->selectAll();

    bool heldWhileOpen = false;
    // showMenu blocks until the popup closes. The zero-delay timer therefore runs while the picker
    // is open, records whether the button is held down, then picks green, which closes the popup.
    QTimer::singleShot(0, button, [button, &heldWhileOpen] {
        auto *picker = qobject_cast<ColourPicker *>(button->menu());
        heldWhileOpen = button->isDown() && picker && picker->isVisible();
        if (picker)
            picker->choose(Qt::green);
    });
    button->showMenu();
    QVERIFY(heldWhileOpen);
    // Once the picker has closed, the button must be released again.
    QVERIFY(!button->isDown());
    QTextCursor probe(e.edit->document());
    probe.setPosition(2);
    QCOMPARE(probe.charFormat().foreground().color(), QColor(Qt::green));

    // "自动" takes the colour of its own away again.
    e.edit->selectAll();
    // An invalid QColor chooses the automatic entry, which removes the foreground property rather
    // than setting a colour.
    qobject_cast<ColourPicker *>(button->menu())->choose(QColor());
    QVERIFY(!probe.charFormat().hasProperty(QTextFormat::ForegroundBrush));
}

void TestDocumentActions::menusHoldTheirEntries()
{
    Editor e;
    QMenu table;
    QAction insert(QStringLiteral("插入表格"));
    // The given insert action must come first in the table menu, followed by the submenus with
    // these captions in order.
    e.actions->fillTableMenu(&table, &insert);
    QCOMPARE(table.actions().value(0), &insert);
    QStringList submenus;
    for (QAction *a : table.actions()) {
        if (a->menu())
            submenus << a->text();
    }
    QCOMPARE(submenus, (QStringList{QStringLiteral("选择(&T)"), QStringLiteral("排列单元格内容(&N)"),
                                    QStringLiteral("单元格边框(&E)")}));
    QMenu font;
    e.actions->fillFontMenu(&font);
    QVERIFY(font.actions().value(0)->text().endsWith(QStringLiteral(" (Standard)")));
    QVERIFY(font.actions().value(1)->text().endsWith(QStringLiteral(" (Advanced)")));
    // The style and size submenus are found as children of the font menu by object name, and each
    // must carry its caption.
    auto *style = font.findChild<QMenu *>("menuFontStyle");
    QVERIFY(style);
    QCOMPARE(style->title(), QStringLiteral("样式"));
    QVERIFY(style->actions().contains(e.act("actAllCaps")));
    QCOMPARE(font.findChild<QMenu *>("menuFontSize")->title(), QStringLiteral("大小"));

    // A toolbar button without a picture would show as a bare caption.
    QToolBar bars[4];
    e.actions->fillMainToolBar(&bars[0]);
    e.actions->fillFormattingToolBar(&bars[1]);
    e.actions->fillTableToolBar(&bars[2]);
    e.actions->fillCellBordersToolBar(&bars[3]);
    int placed = 0;
    for (QToolBar &bar : bars) {
        for (QAction *a : bar.actions()) {
            // Separators and widget actions are skipped; only plain buttons need an icon.
            if (a->isSeparator() || qobject_cast<QWidgetAction *>(a))
                continue;
            ++placed;
            QVERIFY2(!a->icon().isNull(), qPrintable(a->objectName()));
            // Any button whose object name lacks the "act" prefix is reported by its caption,
            // since that name cannot identify it.
            QVERIFY2(a->objectName().startsWith(QStringLiteral("act")), qPrintable(a->text()));
        }
    }
    // At least 40 plain buttons across the four toolbars shows that the fill functions placed
    // their entries.
    QVERIFY(placed >= 40);
}

void TestDocumentActions::findNextWalksThroughMatches()
{
    Editor e;
    // Worked positions: "x a\nb a" puts the two "a" at 2 and 6, and the paragraph break counts as
    // one position.
    e.edit->setPlainText(QStringLiteral("x a\nb a"));
    e.edit->moveCursor(QTextCursor::Start);
    e.trigger("actFindNext"); // nothing searched yet: the dialog comes up
    auto *dialog = e.window.findChild<FindReplaceDialog *>("FindReplaceDialog");
    QVERIFY(dialog && dialog->isVisible());
    // An upper-case "A" finding lower-case "a" shows the search ignores case with the dialog's
    // defaults.
    dialog->setFindText(QStringLiteral("A"));
    QList<int> found;
    for (int i = 0; i < 3; ++i) {
        e.trigger("actFindNext");
        // -1 would mark a search that leaves nothing selected.
        found << (e.edit->textCursor().hasSelection() ? e.edit->textCursor().selectionStart() : -1);
    }
    // The third search finds nothing and leaves the last match selected.
    QCOMPARE(found, (QList<int>{2, 6, 6}));
    // The failed third search leaves a message in the status label.
    QVERIFY(!dialog->findChild<QLabel *>("LabelStatus")->text().isEmpty());
}

void TestDocumentActions::sizeStepForTypedText()
{
    Editor e;
    e.edit->setFocus();
    // With no selection, the two one-point steps apply to what is typed next, so the letter typed
    // afterwards comes out at 14 points.
    e.trigger("actFontGrowOnePoint");
    e.trigger("actFontGrowOnePoint");
    QTest::keyClicks(e.edit, QStringLiteral("z"));
    QTextCursor probe(e.edit->document());
    probe.setPosition(1);
    QCOMPARE(probe.charFormat().fontPointSize(), 14.0);
}

void TestDocumentActions::fontDialogs()
{
    Editor e;
    e.edit->setPlainText(QStringLiteral("letters"));
    e.edit->selectAll();
    // The advanced dialog is filled by child name: overline, all capitals, size 20 and letter
    // spacing 2.
    e.prompts.modal = [](QDialog &d) {
        d.findChild<QCheckBox *>("CheckOverline")->setChecked(true);
        d.findChild<QCheckBox *>("CheckAllCaps")->setChecked(true);
        d.findChild<QSpinBox *>("SpinSize")->setValue(20);
        d.findChild<QDoubleSpinBox *>("SpinSpacing")->setValue(2);
        d.accept();
        return d.result();
    };
    e.trigger("actFontAdvanced");
    QTextCursor probe(e.edit->document());
    probe.setPosition(3);
    QTextCharFormat f = probe.charFormat();
    QVERIFY(f.fontOverline());
    QCOMPARE(f.fontCapitalization(), QFont::AllUppercase);
    QCOMPARE(f.fontPointSize(), 20.0);
    QCOMPARE(f.fontLetterSpacing(), 2.0);
    QVERIFY(!f.hasProperty(QTextFormat::ForegroundBrush)); // "自动" stays automatic

    // The standard dialog is answered with the document's default font made italic at 16 points.
    QFont chosen = e.edit->document()->defaultFont();
    chosen.setItalic(true);
    chosen.setPointSize(16);
    e.prompts.fontAnswer = chosen;
    e.trigger("actFontStandard");
    f = probe.charFormat();
    QVERIFY(f.fontItalic());
    QCOMPARE(f.fontPointSize(), 16.0);
    // Applying the standard dialog's font must leave the overline set by the advanced dialog.
    QVERIFY(f.fontOverline()); // Qt's dialog knows nothing of it and leaves it
}

void TestDocumentActions::pictureAndCellProperties()
{
    Editor e;
    QImage image(7, 5, QImage::Format_RGB32);
    image.fill(Qt::white);
    QTextCursor c = e.edit->textCursor();
    TextEditing::insertPicture(c, image);
    // The caret sits after the picture, and the properties action is expected to act on the
    // picture there.
    e.edit->setTextCursor(c); // caret just after the picture
    e.prompts.modal = [](QDialog &d) {
        auto *w = d.findChild<QSpinBox *>("SpinWidth");
        if (!w || w->value() != 7)
            return int(QDialog::Rejected); // shows the picture's own size first
        w->setValue(14);
        d.accept();
        return d.result();
    };
    e.trigger("actItemProperties");
    QTextCursor probe(e.edit->document());
    probe.setPosition(1);
    // The width doubles to 14 while the height stays 5, so changing one side does not scale the
    // other.
    QCOMPARE(probe.charFormat().toImageFormat().width(), 14.0);
    QCOMPARE(probe.charFormat().toImageFormat().height(), 5.0);

    e.answerTableDialog(2, 2, 1, 1);
    QVERIFY(e.actions->insertTableFromDialog());
    e.caretInCell(1, 0);
    e.prompts.colourAnswer = QColor(Qt::blue);
    e.prompts.modal = [](QDialog &d) {
        // Clicking the background button takes the colour from prompts, set to blue above.
        d.findChild<QPushButton *>("ButtonBackground")->click();
        auto *alignment = d.findChild<QComboBox *>("ComboAlignment");
        alignment->setCurrentIndex(alignment->findText(QStringLiteral("底端")));
        d.accept();
        return d.result();
    };
    e.trigger("actItemProperties");
    const QTextTableCellFormat cell = e.table()->cellAt(1, 0).format().toTableCellFormat();
    QCOMPARE(cell.background().color(), QColor(Qt::blue));
    QCOMPARE(cell.verticalAlignment(), QTextCharFormat::AlignBottom);
    // Only the cell holding the caret gets the colour; the cell above keeps no brush.
    QCOMPARE(e.table()->cellAt(0, 0).format().background().style(), Qt::NoBrush);

    e.prompts.colourAnswer = QColor(Qt::green);
    // The fill acts on the selected cells. Cell (0,1) turns green while (1,1) keeps no brush.
    e.selectCells(0, 0, 0, 1);
    e.trigger("actFillColor");
    QCOMPARE(e.table()->cellAt(0, 1).format().background().color(), QColor(Qt::green));
    QCOMPARE(e.table()->cellAt(1, 1).format().background().style(), Qt::NoBrush);
}

void TestDocumentActions::documentBackground()
{
    QTemporaryDir dir;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // An upper-case BMP extension checks that the picture is still read.
    const QString path = dir.filePath("back.BMP");
    QVERIFY(picture.save(path, "BMP"));
    Editor e;
    e.prompts.insertPath = path;
    e.trigger("actBackground");
    // A picture background is stored on the root frame as a texture brush. The reload shows that
    // its pixels survive saving.
    QCOMPARE(e.edit->document()->rootFrame()->frameFormat().background().style(), Qt::TexturePattern);
    auto copy = reloaded(*e.edit->document());
    QCOMPARE(copy->rootFrame()->frameFormat().background().textureImage().pixel(1, 1), QColor(Qt::darkCyan).rgb());

    e.prompts.colourAnswer = QColor(0, 0, 80);
    e.trigger("actBackColor");
    // A plain colour then replaces the texture with a solid brush on the same root frame.
    QCOMPARE(e.edit->document()->rootFrame()->frameFormat().background().color(), QColor(0, 0, 80));
    QCOMPARE(e.edit->document()->rootFrame()->frameFormat().background().style(), Qt::SolidPattern);
}

void TestDocumentActions::symbolInserted()
{
    Editor e;
    e.prompts.modal = [](QDialog &d) {
        auto *grid = d.findChild<QTableWidget *>("GridSymbols");
        // The grid is searched for the symbol's cell. Rejecting when it is missing makes the later
        // text comparison fail instead of selecting a wrong cell.
        const QList<QTableWidgetItem *> hits = grid->findItems(QStringLiteral("【"), Qt::MatchExactly);
        if (hits.isEmpty())
            return int(QDialog::Rejected);
        grid->setCurrentItem(hits.first());
        d.accept();
        return d.result();
    };
    e.trigger("actInsertSymbol");
    QCOMPARE(e.edit->toPlainText(), QStringLiteral("【"));
}

// QTEST_MAIN creates the application object and runs every test slot. The moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestDocumentActions)
#include "tst_documentactions.moc"
