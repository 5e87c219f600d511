/*
 * Converts a QTextDocument to and from a plain DocTree. extractTree walks the root frame with an
 * Extractor: plain frames are flattened, tables become DocTable nodes holding their cells, and
 * blocks become paragraph nodes with their formats and runs, with list formats gathered into one
 * indexed table. buildTree replays a tree into a cursor with a Builder, inside one edit block,
 * re-creating lists by index and tables with their merged spans. imageNames lists each image name
 * once, in document order.
 */
#include "content/document/documenttree.h"

#include <QHash>
#include <QSet>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QTextTable>

namespace lumetra {

namespace {

// ObjectIndex ties a format to a list, table or frame object inside one document; copied into a
// tree it would point at unrelated objects when rebuilt.
template <typename F> F withoutObject(F format)
{
    format.clearProperty(QTextFormat::ObjectIndex);
    return format;
}

class Extractor
{
public:
    // List formats in first-seen order; a paragraph's list field is an index into this vector.
    std::vector<QTextListFormat> lists;

    void frame(QTextFrame::iterator it, std::vector<DocNode> &out)
    {
        for (; !it.atEnd(); ++it) {
            if (QTextFrame *child = it.currentFrame()) {
                if (auto *table = qobject_cast<QTextTable *>(child))
                    out.push_back(tableNode(table));
                else
                    frame(child->begin(), out); // plain frames are flattened
            } else {
                out.push_back(paragraph(it.currentBlock()));
            }
        }
    }

private:
    // Maps each QTextList to its slot in lists, so every block of one list gets the same index.
    QHash<const QTextList *, int> m_listIndex;

    DocNode paragraph(const QTextBlock &block)
    {
        DocNode node;
        node.blockFormat = withoutObject(block.blockFormat());
        node.blockCharFormat = withoutObject(block.charFormat());
        if (const QTextList *list = block.textList()) {
            auto found = m_listIndex.find(list);
            if (found == m_listIndex.end()) {
                // A list seen for the first time takes the next free index, and its format is
                // stored once.
                found = m_listIndex.insert(list, int(lists.size()));
                lists.push_back(withoutObject(list->format()));
            }
            node.list = found.value();
        }
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Invalid fragments are skipped, so a node holds only real text runs.
            if (fragment.isValid())
                node.runs.push_back({fragment.text(), withoutObject(fragment.charFormat())});
        }
        return node;
    }

    DocNode tableNode(QTextTable *table)
    {
        auto data = std::make_shared<DocTable>();
        data->rows = table->rows();
        data->columns = table->columns();
        data->format = withoutObject(table->format());
        for (int r = 0; r < data->rows; ++r) {
            for (int c = 0; c < data->columns; ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                // cellAt returns the covering cell for every place under a merge. Only the place
                // matching the cell's own row and column records it: a 2x2 merge at (0,0) is seen
                // at four places but kept once.
                if (!cell.isValid() || cell.row() != r || cell.column() != c)
                    continue;
                DocCell out;
                out.row = r;
                out.column = c;
                out.rowSpan = cell.rowSpan();
                out.columnSpan = cell.columnSpan();
                out.format = withoutObject(cell.format()).toTableCellFormat();
                // Cell contents are extracted with the same walk, so tables nested in cells become
                // nested nodes.
                frame(cell.begin(), out.content);
                data->cells.push_back(std::move(out));
            }
        }
        DocNode node;
        node.kind = DocNode::Kind::Table;
        node.table = std::move(data);
        return node;
    }
};

class Builder
{
public:
    void nodes(QTextCursor &cursor, const std::vector<DocNode> &nodes, const std::vector<QTextListFormat> &listFormats)
    {
        // The cursor starts in an empty block that the first paragraph takes
        // over; a table always leaves such a block after itself.
        bool fresh = true;
        for (const DocNode &node : nodes) {
            // A table sets fresh again because the cursor ends up in the empty block that follows
            // it.
            if (node.kind == DocNode::Kind::Table && node.table) {
                table(cursor, *node.table, listFormats);
                fresh = true;
                continue;
            }
            // The spans of a cell come from the table's cells alone: carried
            // in a paragraph's format they would reshape the table.
            QTextCharFormat blockChar = node.blockCharFormat;
            blockChar.clearProperty(QTextFormat::TableCellRowSpan);
            blockChar.clearProperty(QTextFormat::TableCellColumnSpan);
            if (fresh) {
                cursor.setBlockFormat(node.blockFormat);
                // Merged, not set: in a cell the first block's character
                // format is the cell's own format.
                cursor.mergeBlockCharFormat(blockChar);
            } else {
                cursor.insertBlock(node.blockFormat, blockChar);
            }
            fresh = false;
            // A list index outside the tree's list formats leaves the paragraph out of any list.
            if (node.list >= 0 && node.list < int(listFormats.size()))
                addToList(cursor, node.list, listFormats);
            for (const DocRun &run : node.runs) {
                // Empty runs are skipped, so they insert nothing.
                if (!run.text.isEmpty())
                    cursor.insertText(run.text, run.format);
            }
        }
    }

private:
    // Maps list indexes to the lists created during this build. It is shared across the recursion,
    // so a list index used inside a cell joins the same list.
    QHash<int, QTextList *> m_lists;

    void addToList(QTextCursor &cursor, int index, const std::vector<QTextListFormat> &listFormats)
    {
        // The first block with an index creates the list from its format; later blocks are added
        // to it.
        if (QTextList *list = m_lists.value(index))
            list->add(cursor.block());
        else
            m_lists.insert(index, cursor.createList(listFormats[size_t(index)]));
    }

    void table(QTextCursor &cursor, const DocTable &data, const std::vector<QTextListFormat> &listFormats)
    {
        // A table with no rows or no columns inserts nothing, and its cells are dropped.
        if (data.rows <= 0 || data.columns <= 0)
            return;
        QTextTable *table = cursor.insertTable(data.rows, data.columns, data.format);
        for (const DocCell &cell : data.cells) {
            if (cell.row < 0 || cell.row >= data.rows || cell.column < 0 || cell.column >= data.columns)
                continue;
            // Spans are kept between 1 and the room left in the grid. In 3 rows, a cell at row 2
            // with rowSpan 5 gets 1, and a rowSpan of 0 also becomes 1.
            const int rowSpan = std::clamp(cell.rowSpan, 1, data.rows - cell.row);
            const int columnSpan = std::clamp(cell.columnSpan, 1, data.columns - cell.column);
            // All merges finish before any content is written, so the second pass sees the final
            // shape of the grid.
            if (rowSpan > 1 || columnSpan > 1)
                table->mergeCells(cell.row, cell.column, rowSpan, columnSpan);
        }
        for (const DocCell &cell : data.cells) {
            QTextTableCell target = table->cellAt(cell.row, cell.column);
            // Cells whose place was swallowed by an earlier merge, or that lie outside the grid,
            // are skipped here.
            if (!target.isValid() || target.row() != cell.row || target.column() != cell.column)
                continue;
            // The spans live in the cell's format: keep the merged ones.
            QTextTableCellFormat format = cell.format;
            // The cell format from the tree is overlaid with the spans the table actually got,
            // since setFormat would otherwise reset them.
            format.setTableCellRowSpan(target.rowSpan());
            format.setTableCellColumnSpan(target.columnSpan());
            target.setFormat(format);
            QTextCursor inCell = target.firstCursorPosition();
            nodes(inCell, cell.content, listFormats);
        }
        // The cursor moves just past the table, into the block that follows it.
        cursor.setPosition(table->lastPosition() + 1);
    }
};

// Recurses into table cells and keeps the first occurrence of each name, so the list follows
// document order without repeats.
void collectImages(const std::vector<DocNode> &nodes, QStringList &names, QSet<QString> &seen)
{
    for (const DocNode &node : nodes) {
        if (node.kind == DocNode::Kind::Table && node.table) {
            for (const DocCell &cell : node.table->cells)
                collectImages(cell.content, names, seen);
            continue;
        }
        for (const DocRun &run : node.runs) {
            if (!run.format.isImageFormat())
                continue;
            const QString name = run.format.toImageFormat().name();
            // Image runs without a name are left out.
            if (!name.isEmpty() && !seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
}

} // namespace

DocTree extractTree(const QTextDocument &document)
{
    DocTree tree;
    QTextFrame *root = document.rootFrame();
    // The root frame's own format, such as its margins, is kept apart from the body.
    tree.rootFormat = withoutObject(root->frameFormat());
    Extractor extractor;
    extractor.frame(root->begin(), tree.body);
    tree.lists = std::move(extractor.lists);
    return tree;
}

void buildTree(QTextCursor &cursor, const DocTree &tree)
{
    Builder builder;
    // The whole build is one edit block, so it undoes as a single step.
    cursor.beginEditBlock();
    builder.nodes(cursor, tree.body, tree.lists);
    cursor.endEditBlock();
}

QStringList imageNames(const DocTree &tree)
{
    QStringList names;
    QSet<QString> seen;
    collectImages(tree.body, names, seen);
    return names;
}

} // namespace lumetra
