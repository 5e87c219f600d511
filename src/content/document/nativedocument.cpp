/*
 * Turns a QTextDocument into native file bytes and back through the DocTree that extractTree and
 * buildTree exchange with the document. Writer flattens the tree into JSON. It stores each
 * distinct format once in a shared "formats" array and refers to it by index everywhere else.
 * Reader resolves those indices and checks every node, span and index. Reader::formats must be
 * filled and listCount set before nodes are read, because paragraphs look both up. One
 * PictureBudget covers brush pictures in formats and embedded images alike, and the target
 * document is cleared only after the whole file has passed its checks.
 */
#include "content/document/nativedocument.h"

#include "content/document/documentbudget.h"
#include "content/document/documenttree.h"
#include "content/document/formatcodec.h"
#include "content/document/picturebudget.h"
#include "model/error.h"
#include "model/savefile.h"

#include <QBuffer>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

namespace lumetra {

namespace {

// The header prefix; the version number and a newline follow it, then the JSON.
const QByteArray Magic = "LUMETRA-DOC ";
const QString ReadError = QStringLiteral("文件读错误。");

// Limits against hostile files; far beyond anything the editor makes.
constexpr int MaxDepth = 32;
// Compared with the file's size before any byte is read, so a larger file is never loaded into
// memory.
constexpr qint64 MaxFileSize = 512LL * 1024 * 1024;

// Builds the JSON of a DocTree; formats holds each distinct encoded format once, and all other
// output refers to it by position.
class Writer
{
public:
    QJsonArray formats;

    // Returns the position of the format's JSON in formats, appending it only if no equal JSON is
    // stored yet, so ten runs in one style all write the same index.
    int format(const QTextFormat &format)
    {
        const QJsonObject json = encodeFormat(format);
        // Equal JSON objects give equal compact text, so the key compares encoded properties
        // rather than QTextFormat objects.
        const QByteArray key = QJsonDocument(json).toJson(QJsonDocument::Compact);
        auto found = m_index.find(key);
        if (found != m_index.end())
            return found.value();
        const int index = int(formats.size());
        formats.append(json);
        m_index.insert(key, index);
        return index;
    }

    // A Table node with a table becomes {"table": ...}; every other node becomes {"p": [block
    // format, block char format, list, runs]} with each run as [text, char format], the layout
    // Reader::paragraph expects.
    QJsonArray nodes(const std::vector<DocNode> &nodes)
    {
        QJsonArray out;
        for (const DocNode &node : nodes) {
            if (node.kind == DocNode::Kind::Table && node.table) {
                out.append(QJsonObject{{"table", table(*node.table)}});
                continue;
            }
            QJsonArray runs;
            for (const DocRun &run : node.runs)
                runs.append(QJsonArray{run.text, format(run.format)});
            out.append(QJsonObject{
                {"p", QJsonArray{format(node.blockFormat), format(node.blockCharFormat), node.list, runs}}});
        }
        return out;
    }

private:
    QHash<QByteArray, int> m_index;

    // Cell content recurses through nodes, so tables inside cells are written the same way.
    QJsonObject table(const DocTable &table)
    {
        QJsonArray cells;
        for (const DocCell &cell : table.cells) {
            cells.append(QJsonObject{{"r", cell.row},
                                     {"c", cell.column},
                                     {"rs", cell.rowSpan},
                                     {"cs", cell.columnSpan},
                                     {"f", format(cell.format)},
                                     {"content", nodes(cell.content)}});
        }
        return QJsonObject{
            {"rows", table.rows}, {"cols", table.columns}, {"f", format(table.format)}, {"cells", cells}};
    }
};

// Rebuilds a DocTree from the JSON, returning false at the first malformed or out-of-range value;
// deserialize then throws.
class Reader
{
public:
    std::vector<QTextFormat> formats;
    int listCount = 0;
    QString limit; // the budget a table passed

    // A non-number, a negative value or an index past the end of formats gives false, leaving out
    // untouched.
    bool format(const QJsonValue &value, QTextFormat &out) const
    {
        if (!value.isDouble())
            return false;
        const int index = value.toInt(-1);
        if (index < 0 || index >= int(formats.size()))
            return false;
        out = formats[size_t(index)];
        return true;
    }

    // An item with a "table" key is read as a table; anything else, a non-object included, must be
    // a paragraph. Depth rises by one per table level, so content nested 33 tables deep is
    // refused.
    bool nodes(const QJsonValue &value, std::vector<DocNode> &out, int depth)
    {
        if (!value.isArray() || depth > MaxDepth)
            return false;
        for (const QJsonValue &item : value.toArray()) {
            const QJsonObject object = item.toObject();
            DocNode node;
            if (object.contains("table")) {
                node.kind = DocNode::Kind::Table;
                node.table = std::make_shared<DocTable>();
                if (!table(object.value("table").toObject(), *node.table, depth))
                    return false;
            } else if (!paragraph(object.value("p").toArray(), node)) {
                return false;
            }
            out.push_back(std::move(node));
        }
        return true;
    }

private:
    // Expects [block format, block char format, list, runs] with formats of those kinds. A missing
    // list value reads as -1, and a value at or beyond listCount is refused, for example 2 when
    // two lists exist.
    bool paragraph(const QJsonArray &a, DocNode &node)
    {
        QTextFormat block;
        QTextFormat blockChar;
        if (a.size() != 4 || !format(a[0], block) || !format(a[1], blockChar) || !a[3].isArray())
            return false;
        if (!block.isBlockFormat() || !blockChar.isCharFormat())
            return false;
        node.blockFormat = block.toBlockFormat();
        node.blockCharFormat = blockChar.toCharFormat();
        node.list = a[2].toInt(-1);
        if (node.list >= listCount)
            return false;
        for (const QJsonValue &runValue : a[3].toArray()) {
            const QJsonArray run = runValue.toArray();
            QTextFormat charFormat;
            if (run.size() != 2 || !run[0].isString() || !format(run[1], charFormat) || !charFormat.isCharFormat())
                return false;
            QString text = run[0].toString();
            // Paragraph breaks inside a run would split the block on insertion.
            for (QChar &c : text) {
                if (c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator)
                    c = u' ';
            }
            node.runs.push_back({text, charFormat.toCharFormat()});
        }
        return true;
    }

    // Rows and columns must be positive, and their product is checked against the cell limit
    // before the taken grid is allocated or any cell is read.
    bool table(const QJsonObject &object, DocTable &table, int depth)
    {
        QTextFormat tableFormat;
        table.rows = object.value("rows").toInt(-1);
        table.columns = object.value("cols").toInt(-1);
        if (table.rows <= 0 || table.columns <= 0)
            return false;
        // Refused at once, before its cells are read.
        if (qint64(table.rows) * table.columns > DocumentBudget::MaxTableCells) {
            // Only the cell count is set for DocumentBudget::check to report on; its result is
            // kept in limit for the error's detail.
            DocumentBudget::Counts counts;
            counts.cells = qint64(table.rows) * table.columns;
            limit = DocumentBudget::check(counts);
            return false;
        }
        if (!format(object.value("f"), tableFormat) || !tableFormat.isTableFormat())
            return false;
        table.format = tableFormat.toTableFormat();
        // Every place of the grid belongs to one cell at most: overlapping
        // spans would be merged into a table that does not read back.
        std::vector<bool> taken(std::size_t(table.rows) * std::size_t(table.columns), false);
        for (const QJsonValue &cellValue : object.value("cells").toArray()) {
            const QJsonObject c = cellValue.toObject();
            DocCell cell;
            cell.row = c.value("r").toInt(-1);
            cell.column = c.value("c").toInt(-1);
            cell.rowSpan = c.value("rs").toInt(-1);
            cell.columnSpan = c.value("cs").toInt(-1);
            // Each span must fit what remains of the grid. In a 3-row table, a cell at row 1 may
            // span 1 or 2 rows, while 3 would end past the last row.
            if (cell.row < 0 || cell.row >= table.rows || cell.column < 0 || cell.column >= table.columns ||
                cell.rowSpan < 1 || cell.rowSpan > table.rows - cell.row || cell.columnSpan < 1 ||
                cell.columnSpan > table.columns - cell.column)
                return false;
            // Marks every place the cell covers; meeting a place already taken means two cells
            // overlap, and the table is refused.
            for (int r = cell.row; r < cell.row + cell.rowSpan; ++r)
                for (int k = cell.column; k < cell.column + cell.columnSpan; ++k) {
                    // Places are numbered row by row: in a 4-column grid, row 2 column 1 is place
                    // 9.
                    const std::size_t place = std::size_t(r) * std::size_t(table.columns) + std::size_t(k);
                    if (taken[place])
                        return false;
                    taken[place] = true;
                }
            QTextFormat cellFormat;
            if (!format(c.value("f"), cellFormat) || !cellFormat.isCharFormat())
                return false;
            // Table cell formats are char formats in Qt, so the char kind is checked before the
            // format is viewed as a cell format.
            cell.format = cellFormat.toCharFormat().toTableCellFormat();
            if (!nodes(c.value("content"), cell.content, depth + 1))
                return false;
            table.cells.push_back(std::move(cell));
        }
        return true;
    }
};

// Raw bytes held as a QByteArray are embedded as they are; anything else is taken as a QImage and
// encoded as PNG.
QByteArray imageBytes(const QVariant &resource)
{
    if (resource.typeId() == QMetaType::QByteArray)
        return resource.toByteArray();
    return pngBytes(qvariant_cast<QImage>(resource));
}

} // namespace

// Format indices are handed out in the order lists, root frame, body, with repeated formats
// reusing earlier entries.
QByteArray NativeDocument::serialize(const QTextDocument &document)
{
    const DocTree tree = extractTree(document);
    Writer writer;
    QJsonArray lists;
    for (const QTextListFormat &list : tree.lists)
        lists.append(writer.format(list));
    const int root = writer.format(tree.rootFormat);
    QJsonArray body = writer.nodes(tree.body);

    QJsonArray images;
    for (const QString &name : imageNames(tree)) {
        const QByteArray bytes = imageBytes(document.resource(QTextDocument::ImageResource, QUrl(name)));
        // A resource that yields no bytes is left out; on reading, that name gets an empty
        // picture.
        if (!bytes.isEmpty())
            images.append(QJsonObject{{"name", name}, {"data", QString::fromLatin1(bytes.toBase64())}});
    }

    const QTextOption option = document.defaultTextOption();
    QJsonObject settings{{"margin", document.documentMargin()},   {"font", document.defaultFont().toString()},
                         {"indentWidth", document.indentWidth()}, {"designMetrics", document.useDesignMetrics()},
                         {"alignment", int(option.alignment())},  {"wrap", int(option.wrapMode())},
                         {"tabStop", option.tabStopDistance()}};

    QJsonObject top{{"document", settings}, {"formats", writer.formats}, {"root", root}, {"lists", lists},
                    {"body", body},         {"images", images}};
    // Compact JSON escapes newlines inside strings, so the first newline is the one ending the
    // header, which deserialize relies on.
    return Magic + QByteArray::number(Version) + '\n' + QJsonDocument(top).toJson(QJsonDocument::Compact) + '\n';
}

// Everything is parsed and checked into a DocTree and an image table first; document.clear() comes
// after every check, so an Error leaves the document as it was.
void NativeDocument::deserialize(QTextDocument &document, const QByteArray &bytes)
{
    const qsizetype eol = bytes.indexOf('\n');
    if (eol < 0 || !bytes.startsWith(Magic))
        throw Error(ReadError);
    bool ok = false;
    // The version is the trimmed text between the magic and the first newline; values below 1 or
    // above Version are refused.
    const int version = bytes.mid(Magic.size(), eol - Magic.size()).trimmed().toInt(&ok);
    if (!ok || version < 1 || version > Version)
        throw Error(ReadError);

    QJsonParseError parseError;
    const QJsonDocument json = QJsonDocument::fromJson(bytes.mid(eol + 1), &parseError);
    if (parseError.error != QJsonParseError::NoError || !json.isObject())
        throw Error(ReadError);
    const QJsonObject top = json.object();

    Reader reader;
    PictureBudget pictures;
    // All formats are decoded before the lists, root and body that refer to them by index, and
    // brush pictures draw on the same budget as images.
    for (const QJsonValue &value : top.value("formats").toArray()) {
        QTextFormat format;
        if (!decodeFormat(value.toObject(), format, pictures))
            throw Error(ReadError);
        reader.formats.push_back(format);
    }
    DocTree tree;
    // Each entry must resolve to a list format, and its position is the list number paragraphs
    // use. listCount is set from these entries before the body is read.
    for (const QJsonValue &value : top.value("lists").toArray()) {
        QTextFormat format;
        if (!reader.format(value, format) || !format.isListFormat())
            throw Error(ReadError);
        tree.lists.push_back(format.toListFormat());
    }
    reader.listCount = int(tree.lists.size());
    QTextFormat root;
    if (!reader.format(top.value("root"), root) || !root.isFrameFormat())
        throw Error(ReadError);
    tree.rootFormat = root.toFrameFormat();
    // The detail is reader.limit, which is set only when a table was refused for its cell count.
    if (!reader.nodes(top.value("body"), tree.body, 0))
        throw Error(ReadError, QString(), reader.limit);
    // Too much to lay out in time is refused before anything is built.
    if (const QString limit = DocumentBudget::check(tree); !limit.isEmpty())
        throw Error(ReadError, QString(), limit);

    // Images with an empty name are skipped. With a repeated name, the last picture is kept,
    // though every copy went through readPicture with the budget.
    QHash<QString, QImage> images;
    for (const QJsonValue &value : top.value("images").toArray()) {
        const QJsonObject image = value.toObject();
        const QString name = image.value("name").toString();
        if (!name.isEmpty())
            images.insert(name,
                          readPicture(QByteArray::fromBase64(image.value("data").toString().toLatin1()), pictures));
    }
    // Checked once after all pictures, so a single picture beyond the budget, in a format or in an
    // image, fails the whole file.
    if (pictures.exceeded())
        throw Error(ReadError, QString(), PictureBudget::message());

    const QJsonObject settings = top.value("document").toObject();
    document.clear();
    // Settings are bounded or fall back rather than refused: a missing margin reads as 0, indent
    // width as 40 and tab stop as 80.
    document.setDocumentMargin(qBound(0.0, settings.value("margin").toDouble(), 10000.0));
    QFont font;
    const QString fontText = settings.value("font").toString();
    if (!fontText.isEmpty() && font.fromString(fontText))
        document.setDefaultFont(font);
    document.setIndentWidth(qBound(0.0, settings.value("indentWidth").toDouble(40), 10000.0));
    document.setUseDesignMetrics(settings.value("designMetrics").toBool());
    QTextOption option = document.defaultTextOption();
    option.setAlignment(Qt::Alignment(settings.value("alignment").toInt(int(option.alignment()))));
    // Bounded to the range 0 to WrapAtWordBoundaryOrAnywhere, so no stray number becomes a wrap
    // mode.
    option.setWrapMode(QTextOption::WrapMode(qBound(0, settings.value("wrap").toInt(int(option.wrapMode())),
                                                    int(QTextOption::WrapAtWordBoundaryOrAnywhere))));
    option.setTabStopDistance(qBound(1.0, settings.value("tabStop").toDouble(80), 10000.0));
    document.setDefaultTextOption(option);
    document.rootFrame()->setFrameFormat(tree.rootFormat);

    // Every picture comes from the file: a name without data gets an empty
    // picture, so that nothing is ever looked up on disk.
    for (const QString &name : imageNames(tree))
        document.addResource(QTextDocument::ImageResource, QUrl(name), images.value(name));

    QTextCursor cursor(&document);
    buildTree(cursor, tree);
    // Makes the loaded content the document's starting point rather than an undoable, unsaved
    // edit.
    document.clearUndoRedoStacks();
    document.setModified(false);
}

void NativeDocument::save(const QTextDocument &document, const QString &path)
{
    writeFileAtomically(path, serialize(document));
}

void NativeDocument::load(QTextDocument &document, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > MaxFileSize)
        throw Error(ReadError, path);
    const QByteArray bytes = file.readAll();
    try {
        deserialize(document, bytes);
    } catch (const Error &error) {
        throw Error(error.text(), path, error.detail());
    }
}

} // namespace lumetra
