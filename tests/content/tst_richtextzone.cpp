/*
 * Checks how a picture zone's rich-text content is loaded, previewed and sent. Each case builds a
 * one-program, one-zone workspace in a temporary folder with pictureZone and writes the zone's
 * content file. It then calls RichTextZone::load into a QTextDocument, followed by yuelanrtf (a
 * paged preview that also writes the zone bitmap) or rtftobmp (which fills the workspace planes
 * and sets ContentHeight). The pixel helpers count lit pixels and crop ink masks, so rendered
 * output can be compared with what a text zone's GlyphCells draws. The budget cases check that
 * oversized documents are reported and are either refused outright or cut short while still
 * rendering.
 */
#include "content/document/nativedocument.h"
#include "content/glyphcells.h"
#include "content/richtextzone.h"
#include "content/textfaces.h"
#include "model/contentfiles.h"
#include "model/gbk.h"
#include "model/workspace.h"

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

using namespace lumetra;

namespace {

// Program 1, slot 1: a 64 x 16 picture zone on a 64 x 16 sign.
void pictureZone(Workspace &ws, const QString &folder, const QByteArray &file)
{
    // The project path fixes the folder where the zone's content file is looked up. The extensions
    // case shows that even a stored Windows path with a folder resolves to its bare name inside
    // this folder.
    setProjectPath(ws, folder + QStringLiteral("/Project.zvp"));
    ws.WorkingSettings.ScreenWidth = 64;
    ws.WorkingSettings.ScreenHeight = 16;
    ws.WorkingSettings.ColorThreshold = 127;
    ws.display().ProgramCount = 1;
    ws.CurrentProgram = 1;
    ws.CurrentZone = 1;
    ZoneRecord &z = ws.currentZone();
    z.ZoneType = PictureZone;
    z.Width = 64;
    z.Height = 16;
    z.ContentFile = file;
}

// The margin is zero so the text starts at the picture's top-left corner. A default QColor is
// invalid, so callers that pass no colour leave the root frame without a background.
void saveNative(const QString &path, const QString &text, QColor background = QColor())
{
    QTextDocument doc;
    doc.setDocumentMargin(0);
    doc.setPlainText(text);
    if (background.isValid()) {
        QTextFrameFormat f = doc.rootFrame()->frameFormat();
        f.setBackground(background);
        doc.rootFrame()->setFrameFormat(f);
    }
    NativeDocument::save(doc, path);
}

// Only the RGB part counts, so alpha never makes a pixel lit. When other is given, it ends up
// holding the last lit colour that is not pure red. It keeps the caller's starting value (0) when
// every lit pixel is pure red.
int litPixels(const QImage &image, QRgb *other = nullptr)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y) & 0xFFFFFF;
            if (p == 0)
                continue;
            ++lit;
            if (other && p != 0xFF0000)
                *other = p;
        }
    return lit;
}

// The lit part of a picture, as a black and white mask.
QImage inkOnly(const QImage &image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) & 0xFFFFFF)
                ink |= QRect(x, y, 1, 1);
    // Cropping to the union of lit pixels makes two masks compare equal wherever the glyph sits in
    // its picture, so only the shape and size of the strokes count.
    QImage mask = image.copy(ink).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, (mask.pixel(x, y) & 0xFFFFFF) ? 0xFFFFFFFFu : 0xFF000000u);
    return mask;
}

} // namespace

class TestRichTextZone : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before any case, so every rendering below uses the TextFaces substitutions.
    void initTestCase() { TextFaces::installSubstitutions(); }
    void shortDocumentIsOnePage();
    void emptyDocument();
    void extensions_data();
    void extensions();
    void lowZoneIsPreviewedAt16();
    void whiteBackgroundLeavesLedsDark();
    void heiTiAsTextZonesDraw_data();
    void heiTiAsTextZonesDraw();
    void beyondTheBudget_data();
    void beyondTheBudget();
};

void TestRichTextZone::shortDocumentIsOnePage()
{
    QTemporaryDir dir;
    Workspace ws;
    pictureZone(ws, dir.path(), "Note.zvf");
    saveNative(dir.filePath("Note.zvf"), QStringLiteral("AB"));

    QTextDocument doc;
    const RichTextLoad load = RichTextZone::load(doc, ws, ws.currentZone());
    QVERIFY(load.loaded);
    QVERIFY(!load.importFailed);
    // Two characters fit on one 64 x 16 page. The preview also writes the zone bitmap, whose file
    // is checked just below.
    const RichTextPreview preview = RichTextZone::yuelanrtf(doc, ws, 1, 1);
    QCOMPARE(preview.pageCount, 1);
    QCOMPARE(preview.pages.size(), QSize(64, 16));
    QVERIFY(QFile::exists(zoneBitmapPath(ws, 1, 1)));
    // No colour in the document: the text is red, and never smoothed.
    QRgb other = 0;
    QVERIFY(litPixels(preview.pages, &other) > 10);
    QCOMPARE(other, QRgb(0));

    // The send is called with 0, 1 rather than the preview's 1, 1. It reports 16 rows and stores
    // the same height in the zone record.
    const TransferResult sent = RichTextZone::rtftobmp(doc, ws, 0, 1);
    QVERIFY(!sent.stopped);
    QCOMPARE(sent.rows, 16);
    QCOMPARE(ws.currentZone().ContentHeight, 16);
}

void TestRichTextZone::emptyDocument()
{
    QTemporaryDir dir;
    Workspace ws;
    pictureZone(ws, dir.path(), "Empty.zvf");
    saveNative(dir.filePath("Empty.zvf"), QString());
    QTextDocument doc;
    RichTextZone::load(doc, ws, ws.currentZone());
    // An empty document yields no pages and a zero-height preview.
    const RichTextPreview preview = RichTextZone::yuelanrtf(doc, ws, 1, 1);
    QCOMPARE(preview.pageCount, 0);
    QCOMPARE(preview.pages.height(), 0);
    const TransferResult sent = RichTextZone::rtftobmp(doc, ws, 0, 1);
    QCOMPARE(sent.rows, 16); // one black page
    QCOMPARE(ws.currentZone().ContentHeight, 16);
}

void TestRichTextZone::extensions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("loaded");
    QTest::newRow(".zvf") << "a.zvf" << true;
    QTest::newRow(".zvc reads like .zvf") << "a.zvc" << true;
    QTest::newRow("upper case is another extension") << "a.ZVF" << false;
    QTest::newRow("unknown") << "a.doc" << false;
}

void TestRichTextZone::extensions()
{
    QFETCH(QString, name);
    QFETCH(bool, loaded);
    QTemporaryDir dir;
    Workspace ws;
    // The stored name is GBK bytes with a Windows folder in front. load must still find the file
    // by its bare name in the project folder, as load.path shows.
    pictureZone(ws, dir.path(), toGbk(QStringLiteral("C:\\LED\\") + name));
    saveNative(dir.filePath(name), QStringLiteral("Hello"));

    QTextDocument doc;
    // load must clear text left in the document whether or not it loads, so an unrecognised
    // extension leaves the document empty.
    doc.setPlainText(QStringLiteral("left over from the zone before"));
    const RichTextLoad load = RichTextZone::load(doc, ws, ws.currentZone());
    QCOMPARE(load.path, dir.filePath(name));
    QCOMPARE(load.loaded, loaded);
    QCOMPARE(doc.toPlainText(), loaded ? QStringLiteral("Hello") : QString());

    // A name with no file behind it is flagged as missing and also empties the document that held
    // Hello.
    ws.currentZone().ContentFile = "missing.zvf";
    QVERIFY(RichTextZone::load(doc, ws, ws.currentZone()).fileMissing);
    QVERIFY(doc.isEmpty());
}

void TestRichTextZone::lowZoneIsPreviewedAt16()
{
    QTemporaryDir dir;
    Workspace ws;
    pictureZone(ws, dir.path(), "Note.zvf");
    ws.currentZone().Height = 10;
    saveNative(dir.filePath("Note.zvf"), QStringLiteral("A"));
    QTextDocument doc;
    RichTextZone::load(doc, ws, ws.currentZone());
    const RichTextPreview preview = RichTextZone::yuelanrtf(doc, ws, 1, 1);
    // A zone only 10 rows high is still previewed 16 rows tall.
    QCOMPARE(preview.pages.height(), 16);
    // The record keeps the height the layout gave it: the send pages by it.
    QCOMPARE(ws.currentZone().Height, 10);
}

void TestRichTextZone::whiteBackgroundLeavesLedsDark()
{
    QTemporaryDir dir;
    Workspace ws;
    pictureZone(ws, dir.path(), "White.zvf");
    // Two spaces on a white root frame. The preview shows white at (5, 5), yet the send must light
    // neither red nor green in row 5 across all 64 columns.
    saveNative(dir.filePath("White.zvf"), QStringLiteral("  "), Qt::white);
    QTextDocument doc;
    RichTextZone::load(doc, ws, ws.currentZone());
    const RichTextPreview preview = RichTextZone::yuelanrtf(doc, ws, 1, 1);
    QCOMPARE(preview.pages.pixel(5, 5), qRgb(255, 255, 255));
    RichTextZone::rtftobmp(doc, ws, 0, 1);
    for (int x = 0; x < 64; ++x) {
        QCOMPARE(int(ws.planes().red(5, x)), 0);
        QCOMPARE(int(ws.planes().green(5, x)), 0);
    }
}

void TestRichTextZone::heiTiAsTextZonesDraw_data()
{
    QTest::addColumn<QString>("character");
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("cell");
    // Hinted, 营 lost the strokes that tell it from 宫, 间 from 问, ￥ from Y.
    for (const char *character : {"营", "宫", "间", "问", "￥", "赢"}) {
        // Each character is paired twice: 9 points in a 12-pixel cell and 12 points in a 16-pixel
        // cell, giving twelve rows.
        QTest::addRow("%s 12", character) << QString::fromUtf8(character) << 9 << 12;
        QTest::addRow("%s 16", character) << QString::fromUtf8(character) << 12 << 16;
    }
}

// 黑体 in a document, first on its line, draws every stroke that a text
// zone's cell draws.
void TestRichTextZone::heiTiAsTextZonesDraw()
{
    QFETCH(QString, character);
    QFETCH(int, pointSize);
    QFETCH(int, cell);
    QTextDocument doc;
    doc.setDocumentMargin(0);
    QTextCharFormat format;
    format.setFontFamilies(QStringList{QStringLiteral("黑体")});
    format.setFontPointSize(pointSize);
    QTextCursor(&doc).insertText(character, format);
    // A 64-pixel text width and a 64 x 32 canvas give the glyph room. inkOnly then discards where
    // it lands, so only the strokes are compared.
    doc.setTextWidth(64);
    const QImage picture = RichTextZone::paint(doc, 64, 32);

    GlyphCells cells(QStringLiteral("黑体"), pointSize, cell);
    QImage zone(cell, cell, QImage::Format_RGB32);
    zone.fill(0xFF000000u);
    // The text zone draws the same character from GBK bytes in red into a black cell at (0, 0),
    // giving the reference picture.
    cells.drawUpright(zone, toGbk(character), 0, 0, qRgb(255, 0, 0));
    QVERIFY(!inkOnly(zone).isNull());
    QCOMPARE(inkOnly(picture), inkOnly(zone));
}

void TestRichTextZone::beyondTheBudget_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("limit"); // what the message names
    QTest::addColumn<bool>("refused");  // nothing of the document is kept

    // One character past the 1000000 that the message names.
    QTest::newRow("characters") << "word.rtf"
                                << "{\\rtf1 " + QByteArray(1000001, 'x') + "}"
                                << "1000000 个字符" << true;
    // Each repeat is one paragraph, so 50001 repeats go one past the 50000 named.
    QTest::newRow("paragraphs") << "paragraphs.rtf"
                                << "{\\rtf1 " + QByteArray("p\\par ").repeated(50001) + "}"
                                << "50000 个段落" << true;
    // Each repeat adds two separately formatted pieces, so 100001 repeats make 200002 pieces, two
    // over the 200000 named.
    QTest::newRow("pieces of text in one format") << "formats.rtf"
                                                  << "{\\rtf1 " + QByteArray("{\\b x}{\\i y}").repeated(100001) + "}"
                                                  << "200000 段" << true;

    // Sixteen tables, each inserted into the only cell of the one before, form the nesting. It is
    // saved in the native format, not RTF.
    QTextDocument nested;
    QTextCursor cursor(&nested);
    for (int i = 0; i < 16; ++i)
        cursor = cursor.insertTable(1, 1)->cellAt(0, 0).firstCursorPosition();
    QTest::newRow("tables nested 16 deep")
        << "nested.zvf" << NativeDocument::serialize(nested) << "16384 个单元格" << true;

    // Three pictures of 4096 x 4096: the third is past the budget and left out.
    QImage picture(4096, 4096, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    // The PNG is embedded as hex digits inside an RTF picture group. The leading A keeps text in
    // the document when pictures are left out, which is why this row expects the document not to
    // be emptied.
    const QByteArray pict = "{\\pict\\pngblip\\picw4096\\pich4096 " + png.toHex() + "}";
    QTest::newRow("pictures") << "pictures.rtf"
                              << "{\\rtf1 A" + pict.repeated(3) + "}"
                              << "像素" << false;
}

void TestRichTextZone::beyondTheBudget()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, limit);
    QFETCH(bool, refused);
    QTemporaryDir dir;
    Workspace ws;
    // Every row's name is plain ASCII, so its Latin-1 bytes are what the zone record stores.
    pictureZone(ws, dir.path(), name.toLatin1());
    QFile file(dir.filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();

    QTextDocument doc;
    const RichTextLoad load = RichTextZone::load(doc, ws, ws.currentZone());
    QVERIFY(load.importFailed);
    // Every row must fail the import with a message that starts with the read-error text and names
    // its limit. The message is printed when the check fails.
    QVERIFY2(load.message().startsWith(QStringLiteral("文件读错误。")) && load.message().contains(limit),
             qPrintable(load.message()));
    QCOMPARE(doc.isEmpty(), refused);
    // What is kept (or nothing) still renders.
    const TransferResult sent = RichTextZone::rtftobmp(doc, ws, 0, 1);
    // Even an emptied document sends at least one page of the zone's 16 rows.
    QVERIFY(sent.rows >= 16);
}

QTEST_MAIN(TestRichTextZone)
#include "tst_richtextzone.moc"
