/*
 * Tests the rich-text editor's table commands on the `Editor` fixture. Tables are inserted through
 * the table-size dialog, whose answers the fixture's prompts supply. They are then merged, split,
 * grown, shrunk, bordered, aligned and given properties through the named actions. Results are
 * checked in the live document after a native save and reload (`reloaded`), after an RTF write and
 * read, and in the picture `RichTextZone::paint` makes for the sign. The dialog's values are kept
 * per editor window and survive a cancelled edit.
 */
#include "editorfixture.h"

#include "content/richtextzone.h"
#include "content/rtf/rtfreader.h"
#include "content/rtf/rtfwriter.h"
#include "ui/content/tableediting.h"
#include "ui/content/tftablesize.h"

#include <QCheckBox>
#include <QImage>
#include <QMenu>
#include <QTest>

#include <tuple>

using namespace lumetra;
using namespace lumetra::test;

class TestTableActions : public QObject
{
    Q_OBJECT
private slots:
    void tableThroughDialogSurvivesNativeSave();
    void tableDialogKeepsItsValues();
    // Each `_data` slot adds rows that QtTest feeds one at a time to the slot of the same name.
    void outerBorderOnTheSign_data();
    void outerBorderOnTheSign();
    void insertAndDeleteRowsAndColumns();
    void tableActionsNeedATable();
    void cellBordersAndAlignmentSurviveSave_data();
    void cellBordersAndAlignmentSurviveSave();
    void splitRestoresMergedCells();
    void tablePropertiesApplyToEveryCell();
};

// The dialog answer used here yields 3 columns, 2 rows and a border of 2, as the compares below
// confirm.
void TestTableActions::tableThroughDialogSurvivesNativeSave()
{
    Editor e;
    e.answerTableDialog(3, 2, 2, 2);
    QVERIFY(e.actions->insertTableFromDialog());
    QTextTable *table = e.table();
    QVERIFY(table);
    QCOMPARE(table->columns(), 3);
    QCOMPARE(table->rows(), 2);
    fillCells(table);

    // Selecting row 0, columns 0 to 1, enables merge, and merging gives the first cell a span of
    // 2.
    e.selectCells(0, 0, 0, 1);
    QVERIFY(e.act("actMergeCells")->isEnabled());
    e.trigger("actMergeCells");
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);

    // The compares from here on check what a native save and load keep: spans, text, the table
    // border and each cell's borders.
    auto copy = reloaded(*e.edit->document());
    QTextTable *loaded = firstTable(*copy);
    QVERIFY(loaded);
    QCOMPARE(loaded->rows(), 2);
    QCOMPARE(loaded->columns(), 3);
    QCOMPARE(loaded->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(loaded->cellAt(0, 1).column(), 0); // covered by the merged cell
    // The text `fillCells` put into row 1, column 2 is still there after the reload.
    QCOMPARE(cellText(loaded, 1, 2), QStringLiteral("12"));
    const QTextTableFormat format = loaded->format();
    QCOMPARE(format.border(), 2.0);
    QCOMPARE(format.borderBrush().color(), QColor(Qt::red));
    QCOMPARE(format.borderStyle(), QTextFrameFormat::BorderStyle_Solid);
    QCOMPARE(format.cellPadding(), 4.0);
    QCOMPARE(format.cellSpacing(), 0.0);
    QVERIFY(format.borderCollapse());
    QCOMPARE(format.background().style(), Qt::NoBrush);
    QCOMPARE(format.columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 45));
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QTextTableCellFormat cell = loaded->cellAt(r, c).format().toTableCellFormat();
            QCOMPARE(cell.leftBorder(), 2.0);
            QCOMPARE(cell.bottomBorder(), 2.0);
            QCOMPARE(cell.topBorderBrush().color(), QColor(Qt::red));
        }
    }
}

namespace {

// The colours along row y of a zone picture, left to right, one entry per run
// of lit pixels.
QList<QColor> litRuns(const QImage &picture, int y)
{
    // Masking off the alpha byte means only the RGB part decides whether a pixel is lit. A run
    // starts at a lit pixel that follows an unlit one, and its colour is taken from that first
    // pixel. For example, black, red, red, black, green gives [red, green]. Lit pixels of
    // different colours that touch form a single run.
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QList<QColor> runs;
    bool inRun = false;
    for (int x = 0; x < image.width(); ++x) {
        const QRgb pixel = image.pixel(x, y) & 0xFFFFFF;
        if (pixel && !inRun)
            runs << QColor(pixel);
        inRun = pixel != 0;
    }
    return runs;
}

} // namespace

void TestTableActions::outerBorderOnTheSign_data()
{
    QTest::addColumn<int>("outerWidth");
    QTest::addColumn<QString>("edit"); // a table command after the insert, then a native save and load
    QTest::addColumn<int>("columns");  // after the edit
    // Each row gives the outer border width, a table command to run after the insert (empty for
    // none), and the column count expected afterwards.
    QTest::newRow("inserted") << 1 << QString() << 3;
    QTest::newRow("wide outer border") << 2 << QString() << 3;
    QTest::newRow("column added on the right") << 1 << QStringLiteral("actInsertColumnRight") << 4;
    QTest::newRow("right column deleted") << 1 << QStringLiteral("actDeleteColumns") << 2;
    QTest::newRow("no outer border: the cells' edge") << 0 << QString() << 3;
}

// The outer border shows in its own colour on the sign, the lines between
// the cells in theirs, also after rows or columns come or go.
void TestTableActions::outerBorderOnTheSign()
{
    QFETCH(int, outerWidth);
    QFETCH(QString, edit);
    QFETCH(int, columns);
    Editor e;
    e.tableSize.outerColour = Qt::green;
    e.tableSize.cellColour = Qt::red;
    // The outer border is green and the lines between cells are red, so each vertical line can be
    // identified by colour.
    e.answerTableDialog(3, 2, outerWidth, 1);
    QVERIFY(e.actions->insertTableFromDialog());
    if (!edit.isEmpty()) {
        // The caret is put in row 0, column 2, the rightmost cell of the inserted table, so
        // inserting right or deleting acts on the right edge.
        e.caretInCell(0, 2);
        e.trigger(qPrintable(edit));
    }
    auto copy = reloaded(*e.edit->document());
    QCOMPARE(firstTable(*copy)->columns(), columns);

    const QImage bitmap = RichTextZone::paint(*copy, 300, 64);
    int y = 0; // a row through the cells, below the top border
    // The first row with two or more runs is the first row that crosses the vertical lines. The
    // top border row above it is a single run.
    while (y < bitmap.height() && litRuns(bitmap, y).size() <= 1)
        ++y;
    QVERIFY(y < bitmap.height());
    // Two rows further down is well inside the cells.
    const QList<QColor> runs = litRuns(bitmap, y + 2);
    // Each column adds a line on its left, plus one on the far right. For example, 3 columns give
    // 4 runs.
    QCOMPARE(runs.size(), columns + 1);
    // With no outer border, the table's edge is the cells' own red line.
    const QColor edge = outerWidth > 0 ? QColor(Qt::green) : QColor(Qt::red);
    QCOMPARE(runs.first(), edge);
    QCOMPARE(runs.last(), edge);
    for (int i = 1; i < columns; ++i)
        QCOMPARE(runs.at(i), QColor(Qt::red));
}

void TestTableActions::tableDialogKeepsItsValues()
{
    TestPrompts prompts;
    TF_TABLE_SIZE fresh(TableSizeValues{}, prompts);
    QCOMPARE(fresh.windowTitle(), QStringLiteral("插入表格"));
    // The dialog's SpinEdit2 stops at 63 and SpinEdit3 can go down to 0.
    QCOMPARE(fresh.findChild<QSpinBox *>("SpinEdit2")->maximum(), 63);
    QCOMPARE(fresh.findChild<QSpinBox *>("SpinEdit3")->minimum(), 0);

    Editor e;
    // Panel1 takes the colour the colour dialog answers.
    e.prompts.colourAnswer = QColor(Qt::blue);
    // This answer sets the four spins to 4, 5, 6 and 0 and clicks Panel1, which takes the prompts'
    // blue. Clicking `bok` then accepts, so a table is inserted.
    e.prompts.modal = [](QDialog &d) {
        d.findChild<QSpinBox *>("SpinEdit2")->setValue(4);
        d.findChild<QSpinBox *>("SpinEdit1")->setValue(5);
        d.findChild<QSpinBox *>("SpinEdit3")->setValue(6);
        d.findChild<QSpinBox *>("SpinEdit4")->setValue(0);
        QTest::mouseClick(d.findChild<QWidget *>("Panel1"), Qt::LeftButton);
        d.findChild<QPushButton *>("bok")->click();
        return d.result();
    };
    QVERIFY(e.actions->insertTableFromDialog());

    // Second use: shows what was stored; an edit that is cancelled is lost.
    QList<int> shown;
    // Records each spin's value in the order SpinEdit2, SpinEdit1, SpinEdit3, SpinEdit4, sets each
    // to 9, then cancels. A cancel makes `insertTableFromDialog` return false.
    const auto cancelAfterChanges = [&shown](QDialog &d) {
        for (const char *name : {"SpinEdit2", "SpinEdit1", "SpinEdit3", "SpinEdit4"}) {
            shown << d.findChild<QSpinBox *>(name)->value();
            d.findChild<QSpinBox *>(name)->setValue(9);
        }
        d.findChild<QPushButton *>("bcancel")->click();
        return d.result();
    };
    e.prompts.modal = cancelAfterChanges;
    QVERIFY(!e.actions->insertTableFromDialog());
    // The dialog opened with the values stored by the accepted insert, not the defaults.
    QCOMPARE(shown, (QList<int>{4, 5, 6, 0}));
    const TableSizeValues &v = e.tableSize;
    QCOMPARE(v.columns, 4);
    QCOMPARE(v.rows, 5);
    QCOMPARE(v.outerWidth, 6);
    QCOMPARE(v.cellWidth, 0);
    QCOMPARE(v.outerColour, QColor(Qt::blue));
    // The cell colour was never touched, so it keeps the red it started with.
    QCOMPARE(v.cellColour, QColor(Qt::red));

    shown.clear();
    QVERIFY(!e.actions->insertTableFromDialog());
    // The 9s from the cancelled edit were not stored: the same 4, 5, 6, 0 come back.
    QCOMPARE(shown, (QList<int>{4, 5, 6, 0}));
    // The table in the document is still the one from the accepted insert: 4 columns and a blue
    // border.
    QCOMPARE(e.table()->columns(), 4);
    QCOMPARE(e.table()->format().borderBrush().color(), QColor(Qt::blue));

    // The values are the window's: another starts from its own.
    Editor other;
    shown.clear();
    other.prompts.modal = cancelAfterChanges;
    QVERIFY(!other.actions->insertTableFromDialog());
    // A new editor's dialog starts from its own values, 2, 2, 1, 1, not from the other window's 4,
    // 5, 6, 0.
    QCOMPARE(shown, (QList<int>{2, 2, 1, 1}));
}

void TestTableActions::insertAndDeleteRowsAndColumns()
{
    Editor e;
    // The fourth dialog value, 3, becomes each cell's border, which the new cells below are
    // checked against.
    e.answerTableDialog(2, 2, 1, 3);
    QVERIFY(e.actions->insertTableFromDialog());
    QTextTable *table = e.table();
    fillCells(table);

    e.caretInCell(0, 0);
    // Inserting right of column 0 gives [00, empty, 01], so the old column 1 moves to column 2.
    e.trigger("actInsertColumnRight");
    QCOMPARE(table->columns(), 3);
    QCOMPARE(cellText(table, 0, 1), QString());
    QCOMPARE(cellText(table, 0, 2), QStringLiteral("01"));
    // New cells look like their neighbours.
    QCOMPARE(table->cellAt(1, 1).format().toTableCellFormat().leftBorder(), 3.0);

    e.caretInCell(0, 0);
    // Inserting left of column 0 gives [empty, 00, empty, 01].
    e.trigger("actInsertColumnLeft");
    QCOMPARE(table->columns(), 4);
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("00"));

    e.caretInCell(1, 1);
    // Inserting above row 1 pushes the old row 1 down to row 2. Inserting below row 2 then adds an
    // empty row 3.
    e.trigger("actInsertRowAbove");
    QCOMPARE(table->rows(), 3);
    QCOMPARE(cellText(table, 2, 1), QStringLiteral("10"));
    e.caretInCell(2, 1);
    e.trigger("actInsertRowBelow");
    QCOMPARE(table->rows(), 4);
    QCOMPARE(cellText(table, 2, 1), QStringLiteral("10"));
    QCOMPARE(table->cellAt(3, 1).format().toTableCellFormat().topBorder(), 3.0);

    // Delete the two selected rows, then the two selected columns.
    e.selectCells(1, 0, 2, 1);
    e.trigger("actDeleteRows");
    QCOMPARE(table->rows(), 2);
    QCOMPARE(cellText(table, 1, 1), QString());
    // Columns 0 and 1 go, leaving [empty, 01] in row 0.
    e.selectCells(0, 0, 1, 1);
    e.trigger("actDeleteColumns");
    QCOMPARE(table->columns(), 2);
    QCOMPARE(cellText(table, 0, 0), QString());
    QCOMPARE(cellText(table, 0, 1), QStringLiteral("01"));

    // Deleting every row deletes the table, and one undo brings it back.
    e.selectCells(0, 0, 1, 0);
    e.trigger("actDeleteRows");
    QVERIFY(!e.table());
    // A single undo step brings back the whole table with its 2 rows.
    e.edit->undo();
    QVERIFY(e.table());
    QCOMPARE(e.table()->rows(), 2);

    e.caretInCell(0, 0);
    e.trigger("actDeleteTable");
    QVERIFY(!e.table());
}

void TestTableActions::tableActionsNeedATable()
{
    Editor e;
    e.edit->insertPlainText(QStringLiteral("text"));
    // With the caret in plain text, every listed table command is disabled.
    for (const char *name : {"actInsertRowBelow", "actDeleteColumns", "actDeleteTable", "actMergeCells",
                             "actCellBorderAll", "actCellAlignMiddle", "actSelectTable"})
        QVERIFY2(!e.act(name)->isEnabled(), name);
    e.answerTableDialog(2, 2, 1, 1);
    QVERIFY(e.actions->insertTableFromDialog());
    QVERIFY(e.act("actInsertRowBelow")->isEnabled());
    // A caret in one cell enables row commands but neither merge nor split.
    QVERIFY(!e.act("actMergeCells")->isEnabled()); // one cell is no merge
    QVERIFY(!e.act("actSplitCells")->isEnabled());
    // Inside a table, the context menu holds the table commands along with the ordinary editing
    // ones such as Paste.
    std::unique_ptr<QMenu> menu(e.actions->contextMenu(&e.window));
    QVERIFY(menu->actions().contains(e.act("actInsertRowBelow")));
    QVERIFY(menu->actions().contains(e.act("actPaste")));

    // The end of the document lies after the table, so the menu there has no table commands.
    QTextCursor outside(e.edit->document());
    outside.movePosition(QTextCursor::End);
    e.edit->setTextCursor(outside);
    std::unique_ptr<QMenu> plain(e.actions->contextMenu(&e.window));
    QVERIFY(!plain->actions().contains(e.act("actInsertRowBelow")));
    QVERIFY(plain->actions().contains(e.act("actSelectAll")));
}

void TestTableActions::cellBordersAndAlignmentSurviveSave_data()
{
    QTest::addColumn<bool>("rtf");
    QTest::newRow("native") << false;
    QTest::newRow("rtf") << true;
}

void TestTableActions::cellBordersAndAlignmentSurviveSave()
{
    Editor e;
    e.answerTableDialog(2, 2, 1, 1);
    QVERIFY(e.actions->insertTableFromDialog());

    e.caretInCell(0, 0);
    // All borders of cell (0,0) are cleared first, so left and bottom are the only sides on after
    // the two toggles.
    e.trigger("actCellBorderNone");
    QVERIFY(!e.act("actCellBorderLeft")->isChecked());
    e.trigger("actCellBorderLeft");
    e.trigger("actCellBorderBottom");
    QVERIFY(e.act("actCellBorderLeft")->isChecked());
    QVERIFY(!e.act("actCellBorderTop")->isChecked());
    e.trigger("actCellAlignBottom");
    QVERIFY(e.act("actCellAlignBottom")->isChecked());

    // Cell (1,1) gets middle alignment, and its right border, on from the insert, is toggled off.
    e.caretInCell(1, 1);
    e.trigger("actCellAlignMiddle");
    e.trigger("actCellBorderRight"); // was on: now off
    QVERIFY(!e.act("actCellBorderRight")->isChecked());

    // Returning to cell (0,0) shows its alignment again in the checked state of the action.
    e.caretInCell(0, 0);
    QVERIFY(e.act("actCellAlignBottom")->isChecked());

    QFETCH(bool, rtf);
    // The rtf row writes the document with `RtfWriter` and reads it into an empty document. The
    // native row uses `reloaded`. Both must keep the same cell formats.
    auto copy = rtf ? std::make_unique<QTextDocument>() : reloaded(*e.edit->document());
    if (rtf)
        QVERIFY(RtfReader().read(*copy, RtfWriter::write(*e.edit->document())));
    QTextTable *table = firstTable(*copy);
    QVERIFY(table);
    const QTextTableCellFormat a = table->cellAt(0, 0).format().toTableCellFormat();
    QCOMPARE(a.leftBorder(), 1.0);
    QCOMPARE(a.rightBorder(), 0.0);
    QCOMPARE(a.topBorder(), 0.0);
    QCOMPARE(a.bottomBorder(), 1.0);
    // The border colour is the red cell colour the dialog starts with.
    QCOMPARE(a.leftBorderBrush().color(), QColor(Qt::red));
    QCOMPARE(a.verticalAlignment(), QTextCharFormat::AlignBottom);
    const QTextTableCellFormat d = table->cellAt(1, 1).format().toTableCellFormat();
    QCOMPARE(d.verticalAlignment(), QTextCharFormat::AlignMiddle);
    QCOMPARE(d.rightBorder(), 0.0);
    QCOMPARE(d.leftBorder(), 1.0);
    // Cell (0,1) was never aligned, so it stays at normal alignment.
    QCOMPARE(table->cellAt(0, 1).format().verticalAlignment(), QTextCharFormat::AlignNormal);
}

void TestTableActions::splitRestoresMergedCells()
{
    Editor e;
    // A 3 × 3 table with an outer border of 1 and cell borders of 2.
    e.answerTableDialog(3, 3, 1, 2);
    QVERIFY(e.actions->insertTableFromDialog());
    QTextTable *table = e.table();
    e.selectCells(0, 0, 1, 1);
    e.trigger("actMergeCells");
    // After merging rows 0 to 1 and columns 0 to 1, the position (1,1) belongs to the merged cell
    // starting at row 0.
    QCOMPARE(table->cellAt(1, 1).row(), 0);
    e.caretInCell(0, 0);
    QVERIFY(e.act("actSplitCells")->isEnabled());
    // Splitting gives back four single cells, each at its own row and column.
    e.trigger("actSplitCells");
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            QCOMPARE(cell.row(), r);
            QCOMPARE(cell.column(), c);
            QCOMPARE(cell.rowSpan(), 1);
            // The cell's own border inside, the outer one along the table's left edge.
            QCOMPARE(cell.format().toTableCellFormat().leftBorder(), c == 0 ? 1.0 : 2.0);
        }
    }
}

void TestTableActions::tablePropertiesApplyToEveryCell()
{
    Editor e;
    e.answerTableDialog(2, 2, 1, 1);
    QVERIFY(e.actions->insertTableFromDialog());
    e.selectCells(0, 0, 0, 1);
    e.trigger("actMergeCells");
    e.caretInCell(1, 1);
    // The properties dialog's answer: a table border of 3, cell borders of 5, padding of 7,
    // background allowed, then accept.
    e.prompts.modal = [](QDialog &d) {
        d.findChild<QSpinBox *>("SpinBorder")->setValue(3);
        d.findChild<QSpinBox *>("SpinCellBorder")->setValue(5);
        d.findChild<QSpinBox *>("SpinPadding")->setValue(7);
        d.findChild<QCheckBox *>("CheckNoBackground")->setChecked(false);
        d.accept();
        return d.result();
    };
    e.trigger("actTableProperties");
    QTextTable *table = e.table();
    QCOMPARE(table->format().border(), 3.0);
    QCOMPARE(table->format().cellPadding(), 7.0);
    // With "no background" unchecked, the table gets a black background.
    QCOMPARE(table->format().background().color(), QColor(Qt::black));
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2); // merging survives
    // Every cell's own border; on the table's edge the sides carry the outer one.
    for (const auto &[r, col, right] : {std::tuple{0, 0, 3.0}, std::tuple{1, 0, 5.0}, std::tuple{1, 1, 3.0}}) {
        const QTextTableCellFormat cell = table->cellAt(r, col).format().toTableCellFormat();
        QCOMPARE(TableEditing::ownBorder(cell), 5.0);
        QCOMPARE(cell.rightBorder(), right);
    }
    // One undo restores both the table border and the cell borders to the inserted value of 1.
    e.edit->undo();
    QCOMPARE(e.table()->format().border(), 1.0);
    QCOMPARE(e.table()->cellAt(1, 1).format().toTableCellFormat().rightBorder(), 1.0);
}

QTEST_MAIN(TestTableActions)
#include "tst_tableactions.moc"
