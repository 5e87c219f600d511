/*
 * Tests NativeDocument's own rich text format. serialize turns a QTextDocument into bytes that
 * start with a version line followed by JSON, deserialize rebuilds a document from such bytes, and
 * save and load do the same through a file. buildFullDocument fills a document with each kind of
 * content checked here, and round trips are judged both by painting the documents with
 * paintDocument and comparing pixels, and by inspecting structure. minimal, table and cell write
 * small JSON files by hand; every bad one must throw Error with the read-error text and leave the
 * target document as it was.
 */
#include "content/document/nativedocument.h"
#include "documentpainter.h"
#include "model/error.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>
#include <QUrl>

using namespace lumetra;

namespace {

QImage testPicture()
{
    // A 12×8 transparent image with a green left half and a yellow band 4 rows high on the right,
    // so any change in size, position or alpha shows in a comparison.
    QImage image(12, 8, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.fillRect(0, 0, 6, 8, QColor(0, 255, 0));
    painter.fillRect(6, 2, 6, 4, QColor(255, 255, 0));
    return image;
}

// A document holding everything the editor can put in one.
void buildFullDocument(QTextDocument &document)
{
    prepareDocument(document);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    root.setBackground(QColor(0, 0, 64));
    root.setLeftMargin(3);
    root.setRightMargin(5);
    root.setTopMargin(7);
    root.setBottomMargin(2);
    document.rootFrame()->setFrameFormat(root);
    // The picture is registered as a resource under pict:1 and later inserted by that name, so the
    // format must carry its pixels and not just the name.
    document.addResource(QTextDocument::ImageResource, QUrl("pict:1"), testPicture());

    QTextCursor cursor(&document);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    // song copies red, so the first run is red text at 16 points; hei sets its own colours.
    QTextCharFormat song = red;
    song.setFontFamilies({"AR PL UMing CN"});
    song.setFontPointSize(16);
    cursor.insertText(QString::fromUtf8("宋体十六点"), song);
    QTextCharFormat hei;
    hei.setFontFamilies({"WenQuanYi Zen Hei"});
    hei.setFontPointSize(9);
    hei.setForeground(QColor(0, 255, 0));
    hei.setBackground(QColor(0, 0, 255));
    cursor.insertText(QString::fromUtf8(" 黑体 green"), hei);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setLineHeight(150, QTextBlockFormat::ProportionalHeight);
    cursor.insertBlock(centred);
    QTextCharFormat styles = red;
    styles.setFontWeight(QFont::Bold);
    cursor.insertText("Bold ", styles);
    styles.setFontWeight(QFont::Normal);
    styles.setFontItalic(true);
    cursor.insertText("italic ", styles);
    styles.setFontItalic(false);
    styles.setFontUnderline(true);
    cursor.insertText("under ", styles);
    styles.setFontUnderline(false);
    styles.setFontStrikeOut(true);
    cursor.insertText("strike ", styles);
    styles.setFontStrikeOut(false);
    styles.setFontOverline(true);
    cursor.insertText("over", styles);
    // A line separator breaks the line without starting a new block, and the tab uses the default
    // tab stops.
    cursor.insertText(QString(QChar::LineSeparator) + "line\tbreak", red);

    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignRight);
    indented.setLeftMargin(10);
    indented.setRightMargin(4);
    indented.setTextIndent(6);
    indented.setTopMargin(3);
    indented.setBottomMargin(5);
    // A fixed 20-unit line height here, against the proportional 150 above, so both kinds are
    // covered.
    indented.setLineHeight(20, QTextBlockFormat::FixedHeight);
    indented.setBackground(QColor(0, 0, 128));
    cursor.insertBlock(indented);
    cursor.insertText(QString::fromUtf8("右对齐缩进 right"), red);
    QTextBlockFormat tabbed;
    // One left tab at 30 and one right tab at 120; roundTripKeepsStructure checks that the second
    // stays a right tab.
    tabbed.setTabPositions({QTextOption::Tab(30, QTextOption::LeftTab), QTextOption::Tab(120, QTextOption::RightTab)});
    cursor.insertBlock(tabbed);
    cursor.insertText("a\tb\tc", red);

    cursor.insertBlock(QTextBlockFormat());
    QTextListFormat bullets;
    bullets.setStyle(QTextListFormat::ListDisc);
    // createList turns this block into the first list item, and the next inserted block joins the
    // same list.
    cursor.createList(bullets);
    cursor.insertText("first item", red);
    cursor.insertBlock();
    cursor.insertText("second item", red);

    cursor.insertBlock(QTextBlockFormat());
    cursor.insertText("picture: ", red);
    QTextImageFormat picture;
    picture.setName("pict:1");
    // Shown at 24×16, twice the picture's 12×8, so the display size must be kept apart from the
    // image.
    picture.setWidth(24);
    picture.setHeight(16);
    cursor.insertImage(picture);

    cursor.insertBlock(QTextBlockFormat());
    QTextTableFormat tableFormat;
    tableFormat.setBorder(2);
    tableFormat.setBorderBrush(QColor(255, 0, 0));
    tableFormat.setCellPadding(2);
    tableFormat.setCellSpacing(0);
    tableFormat.setColumnWidthConstraints({QTextLength(QTextLength::FixedLength, 40),
                                           QTextLength(QTextLength::FixedLength, 60),
                                           QTextLength(QTextLength::PercentageLength, 30)});
    QTextTable *table = cursor.insertTable(3, 3, tableFormat);
    // Row 1 merges columns 0 and 1, giving that cell a column span of 2.
    table->mergeCells(1, 0, 1, 2);
    QTextTableCellFormat shaded;
    shaded.setBackground(QColor(0, 128, 0));
    shaded.setTopBorder(3);
    shaded.setTopBorderBrush(QColor(255, 255, 0));
    shaded.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    table->cellAt(0, 1).setFormat(shaded);
    table->cellAt(0, 0).firstCursorPosition().insertText("A1", red);
    table->cellAt(1, 0).firstCursorPosition().insertText(QString::fromUtf8("合并"), red);
    QTextCursor inCell = table->cellAt(2, 2).firstCursorPosition();
    inCell.insertText("nest", red);
    inCell.insertBlock();
    // A second table inside cell (2,2), after a paragraph, so nesting is covered too.
    QTextTable *nested = inCell.insertTable(1, 2, tableFormat);
    nested->cellAt(0, 1).firstCursorPosition().insertText("n2", red);

    // lastPosition() + 1 is the first position after the outer table, in the block that follows
    // it.
    cursor.setPosition(table->lastPosition() + 1);
    cursor.insertText("after the table", red);
}

// Small hand-made files: formats 0 root frame, 1 block, 2 character,
// 3 table, 4 table cell.
QByteArray minimal(const QByteArray &body, const QByteArray &extra)
{
    // body is spliced into the body array and extra is added after it inside the top object; the
    // version line must read "LUMETRA-DOC 1".
    return "LUMETRA-DOC 1\n{\"formats\":[{\"t\":5,\"p\":{}},{\"t\":1,\"p\":{}},{\"t\":2,\"p\":{}},"
           "{\"t\":5,\"p\":{\"12032\":[\"i\",2]}},{\"t\":2,\"p\":{\"12032\":[\"i\",3]}}],"
           "\"root\":0,\"lists\":[],\"body\":[" +
           body + "]" + extra + "}";
}

QByteArray table(int rows, int columns, const QByteArray &cells)
{
    // For example, table(2, 2, "") gives {"table":{"rows":2,"cols":2,"f":3,"cells":[]}}.
    return "{\"table\":{\"rows\":" + QByteArray::number(rows) + ",\"cols\":" + QByteArray::number(columns) +
           ",\"f\":3,\"cells\":[" + cells + "]}}";
}

QByteArray cell(int row, int column, int rowSpan, int columnSpan, const QByteArray &content)
{
    // content is itself a JSON array of body items, so cells can hold paragraphs or further
    // tables.
    return "{\"r\":" + QByteArray::number(row) + ",\"c\":" + QByteArray::number(column) +
           ",\"rs\":" + QByteArray::number(rowSpan) + ",\"cs\":" + QByteArray::number(columnSpan) +
           ",\"f\":4,\"content\":" + content + "}";
}

} // namespace

class TestNativeDocument : public QObject
{
    Q_OBJECT

private slots:
    void roundTripPaintsTheSamePixels();
    void roundTripKeepsStructure();
    void emptyDocument();
    void backgroundPictureSurvives();
    void fileStartsWithMagicLine();
    void saveAndLoadFile();
    void smallHandMadeFiles();
    void spansComeFromTheCellsAlone();
    void badFiles_data();
    void badFiles();
    void missingPictureDataDrawsNothingFromDisk();
};

void TestNativeDocument::roundTripPaintsTheSamePixels()
{
    QTextDocument original;
    buildFullDocument(original);
    // More than 1000 lit pixels are required, so an empty picture cannot pass the comparisons.
    const QImage before = paintDocument(original, 200);
    QVERIFY(litPixels(before) > 1000);

    QTextDocument copy;
    NativeDocument::deserialize(copy, NativeDocument::serialize(original));
    const QImage after = paintDocument(copy, 200);
    QCOMPARE(after.size(), before.size());
    QVERIFY(after == before);

    // And the same once more, through a second generation.
    QTextDocument third;
    // A copy of the copy must paint the very same image, so nothing drifts across generations.
    NativeDocument::deserialize(third, NativeDocument::serialize(copy));
    QVERIFY(paintDocument(third, 200) == before);
}

void TestNativeDocument::roundTripKeepsStructure()
{
    QTextDocument original;
    buildFullDocument(original);
    QTextDocument copy;
    // The text already in the target must be replaced, not added to.
    copy.setPlainText("something to replace");
    NativeDocument::deserialize(copy, NativeDocument::serialize(original));

    QCOMPARE(copy.toPlainText(), original.toPlainText());
    QCOMPARE(copy.blockCount(), original.blockCount());
    QCOMPARE(copy.rootFrame()->frameFormat().background().color(), QColor(0, 0, 64));
    QCOMPARE(copy.rootFrame()->frameFormat().topMargin(), 7.0);
    QCOMPARE(copy.defaultFont().styleStrategy() & QFont::NoAntialias, QFont::NoAntialias);
    // Loading must leave the document unmodified.
    QVERIFY(!copy.isModified());

    QList<QTextTable *> tables;
    int lists = 0;
    // Walks every block, counting list items and collecting each distinct table a block sits in;
    // the outer table is met first.
    for (QTextBlock block = copy.begin(); block.isValid(); block = block.next()) {
        if (block.textList())
            ++lists;
        QTextCursor at(block);
        if (QTextTable *table = at.currentTable(); table && !tables.contains(table))
            tables.append(table);
    }
    // The two items of the bulleted list.
    QCOMPARE(lists, 2);
    const QTextBlock tabbed = copy.findBlock(copy.toPlainText().indexOf("a\tb"));
    QCOMPARE(tabbed.blockFormat().tabPositions().size(), 2);
    QCOMPARE(tabbed.blockFormat().tabPositions().at(1).type, QTextOption::RightTab);
    // The outer table and the one nested in its last cell.
    QCOMPARE(tables.size(), 2);
    QTextTable *outer = tables.first();
    QCOMPARE(outer->rows(), 3);
    QCOMPARE(outer->cellAt(1, 0).columnSpan(), 2);
    QCOMPARE(outer->cellAt(0, 1).format().background().color(), QColor(0, 128, 0));
    QCOMPARE(outer->cellAt(0, 1).format().toTableCellFormat().topBorder(), 3.0);
    QCOMPARE(outer->format().columnWidthConstraints().at(2), QTextLength(QTextLength::PercentageLength, 30));

    const QVariant picture = copy.resource(QTextDocument::ImageResource, QUrl("pict:1"));
    // Converted to ARGB32 because the loaded image may come back in another format.
    QCOMPARE(qvariant_cast<QImage>(picture).convertToFormat(QImage::Format_ARGB32), testPicture());
}

void TestNativeDocument::emptyDocument()
{
    QTextDocument empty;
    prepareDocument(empty);
    QTextDocument copy;
    copy.setPlainText("old");
    NativeDocument::deserialize(copy, NativeDocument::serialize(empty));
    QCOMPARE(copy.toPlainText(), QString());
    // Even an empty document has one block.
    QCOMPARE(copy.blockCount(), 1);
    QVERIFY(paintDocument(copy, 64) == paintDocument(empty, 64));
}

void TestNativeDocument::backgroundPictureSurvives()
{
    QTextDocument document;
    prepareDocument(document);
    QTextFrameFormat root = document.rootFrame()->frameFormat();
    // A brush holding an image, so the format must keep the texture and not only a colour.
    root.setBackground(QBrush(testPicture()));
    document.rootFrame()->setFrameFormat(root);
    QTextCursor(&document).insertText("x");
    QTextDocument copy;
    NativeDocument::deserialize(copy, NativeDocument::serialize(document));
    const QBrush brush = copy.rootFrame()->frameFormat().background();
    QCOMPARE(brush.style(), Qt::TexturePattern);
    QCOMPARE(brush.textureImage().convertToFormat(QImage::Format_ARGB32), testPicture());
    QVERIFY(paintDocument(copy, 64) == paintDocument(document, 64));
}

void TestNativeDocument::fileStartsWithMagicLine()
{
    QTextDocument document;
    document.setPlainText("x");
    const QByteArray bytes = NativeDocument::serialize(document);
    QVERIFY(bytes.startsWith("LUMETRA-DOC 1\n"));
}

void TestNativeDocument::saveAndLoadFile()
{
    QTemporaryDir dir;
    QTextDocument original;
    buildFullDocument(original);
    // A non-ASCII file name, so the path must reach the file system unchanged.
    const QString path = dir.filePath(QString::fromUtf8("文档.zvc"));
    NativeDocument::save(original, path);
    QTextDocument copy;
    NativeDocument::load(copy, path);
    QVERIFY(paintDocument(copy, 150) == paintDocument(original, 150));

    try {
        NativeDocument::load(copy, dir.filePath("missing.zvf"));
        QFAIL("a missing file must throw");
    } catch (const Error &error) {
        // The error carries the read-error text, and the failing path as its subject.
        QCOMPARE(error.text(), QString::fromUtf8("文件读错误。"));
        QVERIFY(error.subject().endsWith("missing.zvf"));
    }
    QVERIFY_THROWS_EXCEPTION(Error, NativeDocument::save(original, dir.filePath("no/such/folder/x.zvf")));
}

void TestNativeDocument::smallHandMadeFiles()
{
    // The same shapes as the bad files below, valid: so those fail for their
    // own fault only.
    QTextDocument document;
    // Each paragraph holds two format indices, a list index where -1 means no list, and runs of
    // text with a format index; here "hi" uses format 2.
    NativeDocument::deserialize(document, minimal("{\"p\":[1,2,-1,[[\"hi\",2]]]}", ""));
    QCOMPARE(document.toPlainText(), QString("hi"));
    // A 2×2 table whose only cell spans two rows; the table starts in the second block, after the
    // empty first one.
    NativeDocument::deserialize(document, minimal(table(2, 2, cell(0, 0, 2, 1, "[{\"p\":[1,2,-1,[[\"c\",2]]]}]")), ""));
    QTextTable *t = QTextCursor(document.begin().next()).currentTable();
    QVERIFY(t);
    QCOMPARE(t->cellAt(1, 0).rowSpan(), 2);
    QCOMPARE(t->cellAt(0, 0).firstCursorPosition().block().text(), QString("c"));
    // Nesting doubles a cell's weight: 14 levels are the most that lay out in time.
    QByteArray deep = "[]";
    for (int i = 0; i < 14; ++i)
        deep = "[" + table(1, 1, cell(0, 0, 1, 1, deep)) + "]";
    // mid strips the outer brackets so the nesting becomes the body's single item; 14 levels must
    // load without throwing.
    NativeDocument::deserialize(document, minimal(deep.mid(1, deep.size() - 2), ""));
}

// Found by fuzzing: a paragraph whose format carries a cell's row span made
// the table another shape, which then did not read back.
void TestNativeDocument::spansComeFromTheCellsAlone()
{
    QByteArray bytes = minimal(table(2, 2,
                                     cell(0, 0, 1, 2, "[{\"p\":[1,5,-1,[[\"a\",2]]]}]") + "," + cell(1, 0, 1, 1, "[]") +
                                         "," + cell(1, 1, 1, 1, "[]")),
                               "");
    // replace appends a sixth format, index 5, after the cell format, and the paragraph in cell
    // (0,0) refers to it.
    bytes.replace("\"12032\":[\"i\",3]}}]", "\"12032\":[\"i\",3]}},{\"t\":2,\"p\":{\"18448\":[\"i\",2]}}]");
    QTextDocument document;
    NativeDocument::deserialize(document, bytes);
    QTextTable *t = QTextCursor(document.begin().next()).currentTable();
    QVERIFY(t);
    // The spans come from the cell entry: one row and two columns.
    QCOMPARE(t->cellAt(0, 0).rowSpan(), 1);
    QCOMPARE(t->cellAt(0, 0).columnSpan(), 2);
    QTextDocument again;
    NativeDocument::deserialize(again, NativeDocument::serialize(document));
    QCOMPARE(again.toPlainText(), document.toPlainText());
}

void TestNativeDocument::badFiles_data()
{
    QTextDocument document;
    buildFullDocument(document);
    const QByteArray good = NativeDocument::serialize(document);
    // The JSON without its magic line, reused for the rows with a wrong or missing header.
    const QByteArray body = good.mid(good.indexOf('\n') + 1);

    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("no magic") << body;
    QTest::newRow("RTF instead") << QByteArray("{\\rtf1\\ansi hello}");
    QTest::newRow("newer version") << QByteArray("LUMETRA-DOC 2\n") + body;
    QTest::newRow("version zero") << QByteArray("LUMETRA-DOC 0\n") + body;
    QTest::newRow("truncated") << good.left(good.size() / 2);
    QTest::newRow("not an object") << QByteArray("LUMETRA-DOC 1\n[1,2,3]");
    QTest::newRow("no body") << minimal("", "").replace("\"body\":[]", "\"x\":[]");
    QTest::newRow("format index out of range") << minimal("{\"p\":[1,9,-1,[]]}", "");
    QTest::newRow("block format of the wrong kind") << minimal("{\"p\":[2,2,-1,[]]}", "");
    QTest::newRow("list that does not exist") << minimal("{\"p\":[1,2,0,[]]}", "");
    QTest::newRow("run without format") << minimal("{\"p\":[1,2,-1,[[\"x\"]]]}", "");
    // 100000 × 1000 makes a hundred million cells.
    QTest::newRow("huge table") << minimal(table(100000, 1000, ""), "");
    // A cell at row 1 with a row span of 2 would reach row 2 of a table that only has rows 0 and
    // 1.
    QTest::newRow("span past the table") << minimal(table(2, 2, cell(1, 1, 2, 1, "[]")), "");
    QTest::newRow("cell outside the table") << minimal(table(2, 2, cell(2, 0, 1, 1, "[]")), "");
    // Found by fuzzing: overlapping spans were merged into a table that did
    // not read back.
    QTest::newRow("cells that overlap") << minimal(table(2, 2, cell(0, 0, 1, 2, "[]") + "," + cell(0, 1, 2, 1, "[]")),
                                                   "");
    QByteArray deep = "[]";
    for (int i = 0; i < 40; ++i)
        deep = "[" + table(1, 1, cell(0, 0, 1, 1, deep)) + "]";
    QTest::newRow("tables nested too deep") << minimal(deep.mid(1, deep.size() - 2), "");
    deep = "[]";
    for (int i = 0; i < 15; ++i)
        deep = "[" + table(1, 1, cell(0, 0, 1, 1, deep)) + "]";
    // 15 levels, one more than the 14 that smallHandMadeFiles accepts.
    QTest::newRow("tables nested past the layout budget") << minimal(deep.mid(1, deep.size() - 2), "");
    // 200 × 100 makes 20000 cells.
    QTest::newRow("more cells than lay out in time") << minimal(table(200, 100, ""), "");
    // Fixed bytes, the same on every run, after a valid magic line.
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = char((i * 131 + 7) & 0xff);
    QTest::newRow("binary garbage") << QByteArray("LUMETRA-DOC 1\n") + garbage;
}

void TestNativeDocument::badFiles()
{
    QFETCH(QByteArray, bytes);
    QTextDocument document;
    // This text must survive the failed load.
    document.setPlainText("kept");
    try {
        NativeDocument::deserialize(document, bytes);
        QFAIL("bad file accepted");
    } catch (const Error &error) {
        QCOMPARE(error.text(), QString::fromUtf8("文件读错误。"));
    }
    QCOMPARE(document.toPlainText(), QString("kept"));
}

void TestNativeDocument::missingPictureDataDrawsNothingFromDisk()
{
    // A picture whose data is missing must not be looked up as a file.
    QTemporaryDir dir;
    const QString onDisk = dir.filePath("outside.png");
    QImage big(40, 40, QImage::Format_RGB32);
    big.fill(Qt::white);
    QVERIFY(big.save(onDisk));

    QTextDocument original;
    prepareDocument(original);
    QTextImageFormat picture;
    // The image is named by a file URL of a real picture, so a lookup by that name would find it
    // on disk.
    picture.setName(QUrl::fromLocalFile(onDisk).toString());
    QTextCursor(&original).insertImage(picture);
    QByteArray bytes = NativeDocument::serialize(original);
    const qsizetype eol = bytes.indexOf('\n');
    QJsonObject top = QJsonDocument::fromJson(bytes.mid(eol + 1)).object();
    QCOMPARE(top.value("images").toArray().size(), 1);
    // Emptying images keeps the reference in the body but drops its data.
    top.insert("images", QJsonArray());
    bytes = bytes.left(eol + 1) + QJsonDocument(top).toJson();

    QTextDocument copy;
    NativeDocument::deserialize(copy, bytes);
    const QVariant resource = copy.resource(QTextDocument::ImageResource, QUrl(picture.name()));
    // The resource must be null, not the white picture from disk.
    QVERIFY(qvariant_cast<QImage>(resource).isNull());
}

QTEST_MAIN(TestNativeDocument)
#include "tst_nativedocument.moc"
