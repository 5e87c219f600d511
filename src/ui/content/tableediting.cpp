/*
 * Commands on the table under a QTextCursor: inserting a table, adding and deleting rows and
 * columns, merging and splitting cells, selecting parts, and setting cell borders, alignment and
 * background. Most commands find their cells through selectedRange, wrap their changes in an
 * EditBlock so undo takes them as one step, and end with fitOuterBorder. That call keeps the
 * collapsed-border scheme: sides on the table's edge show the table's outer border, while each
 * cell stores its own border width and brush in two user properties, so a side can return to them
 * once it is no longer on the edge.
 */
#include "ui/content/tableediting.h"

#include "ui/content/tablesizevalues.h"

#include <QTextCursor>
#include <QTextTable>

namespace lumetra::TableEditing {

namespace {

// Undo groups whatever the command does into one step.
class EditBlock
{
public:
    // The edit block begins at construction and ends at destruction, so every return path of a
    // command closes it; the cursor must outlive this object.
    explicit EditBlock(QTextCursor &cursor) : m_cursor(cursor) { m_cursor.beginEditBlock(); }
    ~EditBlock() { m_cursor.endEditBlock(); }

private:
    QTextCursor &m_cursor;
};

// A new cell takes the look of the cell it was inserted beside, not its
// spans.
QTextTableCellFormat plainCopy(QTextTableCellFormat format)
{
    // Only the look is left: the spans and the object index of the source cell are dropped.
    format.clearProperty(QTextFormat::TableCellRowSpan);
    format.clearProperty(QTextFormat::TableCellColumnSpan);
    format.clearProperty(QTextFormat::ObjectIndex);
    return format;
}

// Gives the cell that starts at (row, column) the look of the cell at (fromRow, fromColumn),
// keeping its own spans. An out-of-range source, or a position that lies inside another cell's
// span rather than at its start, leaves the cell as it is.
void copyCellLook(QTextTable *table, int row, int column, int fromRow, int fromColumn)
{
    if (fromRow < 0 || fromColumn < 0 || fromRow >= table->rows() || fromColumn >= table->columns())
        return;
    QTextTableCell cell = table->cellAt(row, column);
    const QTextTableCell from = table->cellAt(fromRow, fromColumn);
    if (!cell.isValid() || !from.isValid() || cell.row() != row || cell.column() != column)
        return;
    QTextTableCellFormat format = plainCopy(from.format().toTableCellFormat());
    format.setTableCellRowSpan(cell.rowSpan());
    format.setTableCellColumnSpan(cell.columnSpan());
    cell.setFormat(format);
}

// Calls f once per cell whose top-left corner lies in the range: cellAt returns a merged cell for
// every grid position it covers, so the row and column check keeps it from being visited more than
// once.
template <typename F> void forEachCell(QTextTable *table, const CellRange &range, F f)
{
    for (int r = range.row; r < range.row + range.rows; ++r) {
        for (int c = range.column; c < range.column + range.columns; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            if (cell.isValid() && cell.row() == r && cell.column() == c)
                f(cell);
        }
    }
}

// The selection runs from one position before the table's first cursor position to one after its
// last, so the table itself goes along with its contents; the caller's cursor is left where the
// table was.
void removeTable(QTextCursor &cursor, QTextTable *table)
{
    QTextCursor range(cursor.document());
    range.setPosition(table->firstPosition() - 1);
    range.setPosition(table->lastPosition() + 1, QTextCursor::KeepAnchor);
    range.removeSelectedText();
    cursor.setPosition(range.position());
}

} // namespace

QTextTable *tableAt(const QTextCursor &cursor)
{
    return cursor.currentTable();
}

// With a cell selection the range comes from selectedTableCells and must not be empty. Otherwise
// it is the caret's cell with its spans: a caret in a cell merged over 2 rows and 3 columns that
// starts at (1, 0) gives row 1, column 0, rows 2, columns 3.
bool selectedRange(const QTextCursor &cursor, CellRange &range)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    if (cursor.hasComplexSelection()) {
        cursor.selectedTableCells(&range.row, &range.rows, &range.column, &range.columns);
        return range.rows > 0 && range.columns > 0;
    }
    const QTextTableCell cell = table->cellAt(cursor);
    if (!cell.isValid())
        return false;
    range = {cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan()};
    return true;
}

QTextTable *insertTable(QTextCursor &cursor, const TableSizeValues &values)
{
    QTextTableFormat format;
    format.setBackground(Qt::NoBrush);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(values.outerColour);
    format.setBorder(values.outerWidth);
    format.setMargin(0);
    format.setCellPadding(4);
    // Adjacent cells share one border line: the closest Qt has to a cell
    // spacing of -1.
    format.setCellSpacing(0);
    format.setBorderCollapse(true);
    // Every column is variable except the first, which is fixed at 45; values.columns must be at
    // least 1 for widths[0] to exist.
    QList<QTextLength> widths(values.columns, QTextLength(QTextLength::VariableLength, 0));
    widths[0] = QTextLength(QTextLength::FixedLength, 45);
    format.setColumnWidthConstraints(widths);

    // The cells are typed in the face and size of the caret, as the text around them.
    const QTextCharFormat typed = cursor.charFormat();
    EditBlock block(cursor);
    QTextTable *table = cursor.insertTable(values.rows, values.columns, format);
    for (int r = 0; r < values.rows; ++r) {
        for (int c = 0; c < values.columns; ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            QTextCursor inCell = cell.firstCursorPosition();
            // Each cell's empty block takes the caret's format, so typing there starts in it.
            inCell.setBlockCharFormat(typed);
            QTextTableCellFormat cellFormat = cell.format().toTableCellFormat();
            cellFormat.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
            cellFormat.setBorderBrush(values.cellColour);
            cellFormat.setBorder(values.cellWidth);
            // The cell border is stored twice: as the drawn border and as the cell's own border,
            // which fitOuterBorder goes back to when a side leaves the table's edge.
            setOwnBorder(cellFormat, values.cellWidth, values.cellColour);
            cell.setFormat(cellFormat);
        }
    }
    // Edge cells now take the outer border over their cell border.
    fitOuterBorder(table);
    cursor = table->cellAt(0, 0).firstCursorPosition();
    return table;
}

bool insertColumns(QTextCursor &cursor, bool right)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    EditBlock block(cursor);
    // As many columns are added as are selected. With columns 2 and 3 selected, inserting right
    // puts two columns at 4 that copy column 3; inserting left puts them at 2 and copies from
    // column 4, where the old column 2 has moved.
    const int at = right ? range.column + range.columns : range.column;
    const int from = right ? at - 1 : at;
    table->insertColumns(at, range.columns);
    const int source = right ? from : from + range.columns;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = at; c < at + range.columns; ++c)
            copyCellLook(table, r, c, r, source);
    }
    fitOuterBorder(table);
    return true;
}

bool insertRows(QTextCursor &cursor, bool below)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    EditBlock block(cursor);
    const int at = below ? range.row + range.rows : range.row;
    table->insertRows(at, range.rows);
    // Below, the new rows copy the row just above them; above, they copy the first selected row,
    // which the insertion has pushed down by range.rows. With row 1 selected, inserting above puts
    // a row at 1 that copies row 2.
    const int source = below ? at - 1 : at + range.rows;
    for (int r = at; r < at + range.rows; ++r) {
        for (int c = 0; c < table->columns(); ++c)
            copyCellLook(table, r, c, source, c);
    }
    fitOuterBorder(table);
    return true;
}

bool deleteRows(QTextCursor &cursor)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    EditBlock block(cursor);
    // Deleting at least as many rows as the table has removes the whole table rather than leaving
    // one with no rows; the same holds for columns below.
    if (range.rows >= table->rows()) {
        removeTable(cursor, table);
    } else {
        table->removeRows(range.row, range.rows);
        fitOuterBorder(table);
    }
    return true;
}

bool deleteColumns(QTextCursor &cursor)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    EditBlock block(cursor);
    if (range.columns >= table->columns()) {
        removeTable(cursor, table);
    } else {
        table->removeColumns(range.column, range.columns);
        fitOuterBorder(table);
    }
    return true;
}

bool deleteTable(QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    EditBlock block(cursor);
    removeTable(cursor, table);
    return true;
}

bool canMerge(const QTextCursor &cursor)
{
    // Only a cell selection covering more than one grid position can merge; a caret inside a
    // single cell, even a merged one, cannot.
    if (!cursor.currentTable() || !cursor.hasComplexSelection())
        return false;
    int rows = 0, columns = 0, r = 0, c = 0;
    cursor.selectedTableCells(&r, &rows, &c, &columns);
    return rows * columns > 1;
}

bool mergeCells(QTextCursor &cursor)
{
    if (!canMerge(cursor))
        return false;
    EditBlock block(cursor);
    QTextTable *table = cursor.currentTable();
    // QTextTable::mergeCells merges the cursor's cell selection.
    table->mergeCells(cursor);
    fitOuterBorder(table);
    return true;
}

bool canSplit(const QTextCursor &cursor)
{
    CellRange range;
    if (!selectedRange(cursor, range))
        return false;
    // True when any cell starting inside the range spans more than one row or column.
    bool spans = false;
    forEachCell(cursor.currentTable(), range,
                [&](const QTextTableCell &cell) { spans = spans || cell.rowSpan() > 1 || cell.columnSpan() > 1; });
    return spans;
}

bool splitCells(QTextCursor &cursor)
{
    if (!canSplit(cursor))
        return false;
    CellRange range;
    // The result is not checked, because canSplit has just succeeded on the same cursor.
    selectedRange(cursor, range);
    QTextTable *table = cursor.currentTable();
    EditBlock block(cursor);
    // The spans are collected before any cell is split, so the loop below works from the layout as
    // it was.
    std::vector<CellRange> merged;
    forEachCell(table, range, [&](const QTextTableCell &cell) {
        if (cell.rowSpan() > 1 || cell.columnSpan() > 1)
            merged.push_back({cell.row(), cell.column(), cell.rowSpan(), cell.columnSpan()});
    });
    for (const CellRange &m : merged) {
        // The look is read before splitting. splitCell to 1 by 1 then turns the merged area back
        // into separate cells, each of which gets that look: a cell at (0, 0) spanning 2 by 2
        // yields four cells over rows 0 to 1 and columns 0 to 1.
        const QTextTableCellFormat look = plainCopy(table->cellAt(m.row, m.column).format().toTableCellFormat());
        table->splitCell(m.row, m.column, 1, 1);
        // The cells that come back look like the one they were part of.
        for (int r = m.row; r < m.row + m.rows; ++r) {
            for (int c = m.column; c < m.column + m.columns; ++c) {
                QTextTableCell cell = table->cellAt(r, c);
                if (cell.isValid())
                    cell.setFormat(look);
            }
        }
    }
    fitOuterBorder(table);
    return true;
}

// Widens the caret's or selected range: Table covers the whole grid, Columns stretches it over all
// rows, Rows over all columns, and Cell keeps it. The selection then runs from the first position
// of the top-left cell to the last position of the bottom-right cell.
bool select(QTextCursor &cursor, Selection what)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    switch (what) {
    case Selection::Table:
        range = {0, 0, table->rows(), table->columns()};
        break;
    case Selection::Columns:
        range.row = 0;
        range.rows = table->rows();
        break;
    case Selection::Rows:
        range.column = 0;
        range.columns = table->columns();
        break;
    case Selection::Cell:
        break;
    }
    const QTextTableCell first = table->cellAt(range.row, range.column);
    const QTextTableCell last = table->cellAt(range.row + range.rows - 1, range.column + range.columns - 1);
    if (what == Selection::Cell && first == last) {
        cursor.setPosition(first.firstPosition());
        cursor.setPosition(first.lastPosition(), QTextCursor::KeepAnchor);
        return true;
    }
    cursor.setPosition(first.firstPosition());
    cursor.setPosition(last.lastPosition(), QTextCursor::KeepAnchor);
    return true;
}

namespace {

// Sets the width, brush and a solid style of one side; a width of 0 leaves that side with no
// visible border.
void setSide(QTextTableCellFormat &format, Side side, qreal width, const QColor &colour)
{
    const QBrush brush(colour);
    switch (side) {
    case Side::Left:
        format.setLeftBorder(width);
        format.setLeftBorderBrush(brush);
        format.setLeftBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case Side::Right:
        format.setRightBorder(width);
        format.setRightBorderBrush(brush);
        format.setRightBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case Side::Top:
        format.setTopBorder(width);
        format.setTopBorderBrush(brush);
        format.setTopBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    case Side::Bottom:
        format.setBottomBorder(width);
        format.setBottomBorderBrush(brush);
        format.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        break;
    }
}

qreal sideWidth(const QTextTableCellFormat &format, Side side)
{
    switch (side) {
    case Side::Left:
        return format.leftBorder();
    case Side::Right:
        return format.rightBorder();
    case Side::Top:
        return format.topBorder();
    case Side::Bottom:
        return format.bottomBorder();
    }
    return 0;
}

// Shared body of the cell-format setters: change edits a copy of each cell's format, which is then
// written back, all in one undo step; outside a table it answers false.
template <typename F> bool changeCells(QTextCursor &cursor, F change)
{
    CellRange range;
    QTextTable *table = cursor.currentTable();
    if (!selectedRange(cursor, range))
        return false;
    EditBlock block(cursor);
    forEachCell(table, range, [&](QTextTableCell &cell) {
        QTextTableCellFormat format = cell.format().toTableCellFormat();
        change(format);
        cell.setFormat(format);
    });
    return true;
}

} // namespace

bool setCellBorder(QTextCursor &cursor, Side side, qreal width, const QColor &colour)
{
    return changeCells(cursor, [&](QTextTableCellFormat &format) { setSide(format, side, width, colour); });
}

bool setAllCellBorders(QTextCursor &cursor, qreal width, const QColor &colour)
{
    // Setting all four sides also resets the own border, so the new value holds after later edge
    // changes; setCellBorder leaves the own border as it is.
    return changeCells(cursor, [&](QTextTableCellFormat &format) {
        for (Side side : {Side::Left, Side::Right, Side::Top, Side::Bottom})
            setSide(format, side, width, colour);
        setOwnBorder(format, width, colour);
    });
}

namespace {

// Properties of the cell format, kept by the native files.
constexpr int OwnBorderWidth = QTextFormat::UserProperty + 1;
constexpr int OwnBorderBrush = QTextFormat::UserProperty + 2;

QBrush sideBrush(const QTextTableCellFormat &format, Side side)
{
    switch (side) {
    case Side::Left:
        return format.leftBorderBrush();
    case Side::Right:
        return format.rightBorderBrush();
    case Side::Top:
        return format.topBorderBrush();
    case Side::Bottom:
        return format.bottomBorderBrush();
    }
    return {};
}

} // namespace

// Without the property, the left border stands in for the cell's own border; the brush below works
// the same way.
qreal ownBorder(const QTextTableCellFormat &format)
{
    return format.hasProperty(OwnBorderWidth) ? format.doubleProperty(OwnBorderWidth) : format.leftBorder();
}

QBrush ownBorderBrush(const QTextTableCellFormat &format)
{
    return format.hasProperty(OwnBorderBrush) ? format.brushProperty(OwnBorderBrush) : format.leftBorderBrush();
}

void setOwnBorder(QTextTableCellFormat &format, qreal width, const QColor &colour)
{
    format.setProperty(OwnBorderWidth, width);
    format.setProperty(OwnBorderBrush, QBrush(colour));
}

// A side on the table's edge takes the outer width and colour when the table collapses borders and
// has a positive outer width. A side that still matches the outer border exactly, but is no longer
// on the edge or no longer collapsed, returns to the cell's own border if the cell has one stored.
// Example: outer border 2 red, own border 1 blue; after a column is inserted on the right, the
// former last column's right side still reads 2 red, is no longer an edge, and goes back to 1
// blue.
void fitOuterBorder(QTextTable *table)
{
    const QTextTableFormat tableFormat = table->format();
    const qreal outer = tableFormat.border();
    const QColor outerColour = tableFormat.borderBrush().color();
    const bool collapsed = tableFormat.borderCollapse() && outer > 0;
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            QTextTableCell cell = table->cellAt(r, c);
            if (!cell.isValid() || cell.row() != r || cell.column() != c)
                continue;
            QTextTableCellFormat format = cell.format().toTableCellFormat();
            // A merged cell is on the right or bottom edge when its span reaches the last column
            // or row: in a 3-column table, a cell at column 1 spanning 2 columns touches the right
            // edge.
            const bool edge[] = {c == 0, c + cell.columnSpan() == table->columns(), r == 0,
                                 r + cell.rowSpan() == table->rows()};
            const Side sides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};
            for (int i = 0; i < 4; ++i) {
                const bool outerNow = outer > 0 && sideWidth(format, sides[i]) == outer &&
                                      sideBrush(format, sides[i]).color() == outerColour;
                if (collapsed && edge[i])
                    setSide(format, sides[i], outer, outerColour);
                else if (outerNow && format.hasProperty(OwnBorderWidth))
                    // A side the outer border had, now inside or no longer shown by the cells.
                    setSide(format, sides[i], ownBorder(format), ownBorderBrush(format).color());
            }
            cell.setFormat(format);
        }
    }
}

// Reads the caret's cell, not the selection; answers 0 outside a table.
qreal cellBorder(const QTextCursor &cursor, Side side)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return 0;
    return sideWidth(table->cellAt(cursor).format().toTableCellFormat(), side);
}

bool setCellAlignment(QTextCursor &cursor, QTextCharFormat::VerticalAlignment alignment)
{
    return changeCells(cursor, [&](QTextTableCellFormat &format) {
        // Clearing the property, instead of storing AlignNormal, removes the cell's own alignment.
        if (alignment == QTextCharFormat::AlignNormal)
            format.clearProperty(QTextFormat::TextVerticalAlignment);
        else
            format.setVerticalAlignment(alignment);
    });
}

QTextCharFormat::VerticalAlignment cellAlignment(const QTextCursor &cursor)
{
    QTextTable *table = cursor.currentTable();
    if (!table)
        return QTextCharFormat::AlignNormal;
    return table->cellAt(cursor).format().verticalAlignment();
}

bool setCellBackground(QTextCursor &cursor, const QColor &colour)
{
    return changeCells(cursor, [&](QTextTableCellFormat &format) {
        // An invalid colour removes the cell's own background instead of setting one.
        if (colour.isValid())
            format.setBackground(colour);
        else
            format.clearBackground();
    });
}

} // namespace lumetra::TableEditing
