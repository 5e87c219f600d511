/*
 * A QTextEdit that exchanges the application's own serialized format and RTF through the clipboard
 * and drops, inserts pictures and files, and uses Tab to move between table cells. Copying adds
 * the native format and RTF to QTextEdit's own formats. Pasting prefers native data, then RTF,
 * then an image, then local files, and finally QTextEdit's default handling. Documents read from
 * files or the clipboard are inserted as fragments, with their images copied in as resources
 * first.
 */
#include "ui/content/richviewedit.h"

#include "content/document/nativedocument.h"
#include "content/rtf/rtfreader.h"
#include "content/rtf/rtfwriter.h"
#include "model/error.h"
#include "model/gbk.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QMimeData>
#include <QStringDecoder>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>
#include <QUrl>

namespace lumetra {

namespace {

const QStringList RtfMimeTypes = {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")};

// A text file of this system is GBK; one that is valid UTF-8 was written elsewhere.
QString decodeTextFile(const QByteArray &bytes)
{
    // Plain ASCII decodes without error and stays on the UTF-8 path. Any decoding error sends the
    // whole byte array through fromGbk instead.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    return fromGbk(bytes);
}

void copyImages(const QTextDocument &source, QTextDocument &target)
{
    // Only images whose resource resolves in the source are copied, under the same names the
    // fragment will refer to.
    for (QTextBlock block = source.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QUrl name(format.toImageFormat().name());
            const QVariant image = source.resource(QTextDocument::ImageResource, name);
            if (image.isValid())
                target.addResource(QTextDocument::ImageResource, name, image);
        }
    }
}

} // namespace

RichViewEdit::RichViewEdit(QWidget *parent) : QTextEdit(parent)
{
    setObjectName(QStringLiteral("RichViewEdit1"));
    setAcceptDrops(true);
}

QString RichViewEdit::nativeMimeType()
{
    return QStringLiteral("application/x-lumetra-zvf");
}

void RichViewEdit::insertDocument(QTextCursor &cursor, const QTextDocument &source)
{
    // A fragment carries the pictures' names only: their images go along
    // as resources of the target document.
    copyImages(source, *cursor.document());
    cursor.insertFragment(QTextDocumentFragment(&source));
}

void RichViewEdit::insertImage(const QImage &image)
{
    if (image.isNull())
        return;
    // Names only have to be unique within the document.
    QString name;
    do
        name = QStringLiteral("picture-%1").arg(++m_pictures);
    while (document()->resource(QTextDocument::ImageResource, QUrl(name)).isValid());
    document()->addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    // The image's own pixel size is stored in the format, which the item properties dialog later
    // reads.
    format.setWidth(image.width());
    format.setHeight(image.height());
    textCursor().insertImage(format);
}

bool RichViewEdit::insertFile(const QString &path)
{
    // Anything QImageReader can read is treated as a picture before the suffix is looked at.
    QImageReader pictures(path);
    if (pictures.canRead()) {
        insertImage(pictures.read());
        return true;
    }
    const QString suffix = QFileInfo(path).suffix().toLower();
    QTextCursor cursor = textCursor();
    if (suffix == QLatin1String("rtf")) {
        QTextDocument read;
        RtfReader reader;
        reader.readFile(read, path); // what was read before a fault is kept
        insertDocument(cursor, read);
        return true;
    }
    if (suffix == QLatin1String("zvf")) {
        QTextDocument read;
        // A native file that fails to load throws Error, and then nothing is inserted and false is
        // returned.
        try {
            NativeDocument::load(read, path);
        } catch (const Error &) {
            return false;
        }
        insertDocument(cursor, read);
        return true;
    }
    if (suffix == QLatin1String("txt")) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        // Text files are decoded as UTF-8 when valid and as GBK otherwise.
        cursor.insertText(decodeTextFile(file.readAll()));
        return true;
    }
    // Unknown suffixes insert nothing and report false.
    return false;
}

bool RichViewEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // URLs are accepted so that local files dropped on the editor can be inserted.
    if (source->hasFormat(nativeMimeType()) || source->hasImage() || source->hasUrls())
        return true;
    for (const QString &type : RtfMimeTypes)
        if (source->hasFormat(type))
            return true;
    return QTextEdit::canInsertFromMimeData(source);
}

void RichViewEdit::insertFromMimeData(const QMimeData *source)
{
    QTextCursor cursor = textCursor();
    if (source->hasFormat(nativeMimeType())) {
        QTextDocument read;
        try {
            // Deserialization throws on damaged data. The handler swallows the error so the RTF,
            // image and URL branches below still get their turn.
            NativeDocument::deserialize(read, source->data(nativeMimeType()));
            insertDocument(cursor, read);
            return;
        } catch (const Error &) {
            // Damaged data: fall back to what else came with it.
        }
    }
    for (const QString &type : RtfMimeTypes) {
        if (source->hasFormat(type)) {
            QTextDocument read;
            RtfReader reader;
            reader.read(read, source->data(type));
            insertDocument(cursor, read);
            return;
        }
    }
    if (source->hasImage()) {
        insertImage(qvariant_cast<QImage>(source->imageData()));
        return;
    }
    if (source->hasUrls()) {
        // Each local file is tried. The URLs' text is pasted only when none of the files was
        // inserted and the data carries text.
        bool any = false;
        for (const QUrl &url : source->urls())
            if (url.isLocalFile())
                any = insertFile(url.toLocalFile()) || any;
        if (any || !source->hasText())
            return;
    }
    QTextEdit::insertFromMimeData(source);
}

bool RichViewEdit::moveToCell(bool forward)
{
    QTextCursor cursor = textCursor();
    QTextTable *table = cursor.currentTable();
    if (!table)
        return false;
    // The cells in reading order, each merged cell once, at its top left.
    QList<QTextTableCell> cells;
    // at is the current cell's index in cells, and stays -1 if the caret's cell is never met.
    int at = -1;
    const QTextTableCell current = table->cellAt(cursor);
    for (int r = 0; r < table->rows(); ++r) {
        for (int c = 0; c < table->columns(); ++c) {
            const QTextTableCell cell = table->cellAt(r, c);
            // A merged cell reports its top-left row and column at every grid position it covers,
            // so only that top-left position adds it.
            if (cell.row() != r || cell.column() != c)
                continue;
            if (cell == current)
                at = int(cells.size());
            cells << cell;
        }
    }
    const int next = forward ? at + 1 : at - 1;
    // The last cell and the first one are the ends: no new row, no tab typed.
    if (at < 0 || next < 0 || next >= cells.size())
        return true;
    setTextCursor(cells.at(next).firstCursorPosition());
    return true;
}

void RichViewEdit::keyPressEvent(QKeyEvent *event)
{
    const bool tab = event->key() == Qt::Key_Tab || event->key() == Qt::Key_Backtab;
    // Tab with Ctrl or Alt keeps the default handling, while Backtab or Shift+Tab moves backward.
    // Outside a table moveToCell returns false and the key goes on to QTextEdit.
    if (tab && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const bool forward = event->key() == Qt::Key_Tab && !(event->modifiers() & Qt::ShiftModifier);
        if (moveToCell(forward)) {
            event->accept();
            return;
        }
    }
    QTextEdit::keyPressEvent(event);
}

QMimeData *RichViewEdit::createMimeDataFromSelection() const
{
    QMimeData *data = QTextEdit::createMimeDataFromSelection();
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return data;
    QTextDocument selection;
    // The selection is copied into a standalone document together with its images, so it can be
    // serialized both natively and as RTF.
    QTextCursor(&selection).insertFragment(cursor.selection());
    copyImages(*document(), selection);
    data->setData(nativeMimeType(), NativeDocument::serialize(selection));
    data->setData(RtfMimeTypes.first(), RtfWriter::write(selection));
    return data;
}

} // namespace lumetra
