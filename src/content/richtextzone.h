#pragma once

#include "content/planetransfer.h"

#include <QImage>
#include <QString>

class QTextDocument;

namespace lumetra {

class Workspace;
struct WorkspaceState;
struct ZoneRecord;

// How loading a rich-text zone's document went.
struct RichTextLoad
{
    QString path;              // ProjectFolder + the bare name; empty without one
    bool fileMissing = false;  // nothing there: the document stays empty
    bool loaded = false;       // a ".zvf", ".zvc" or ".rtf" was read
    bool importFailed = false; // RTF with faults: what was read is kept
    QString limit;             // a limit the document passed, for the message

    // "文件读错误。", followed by the limit when one was passed.
    QString message() const;
};

struct RichTextPreview
{
    QImage pages; // document width × pages·H, black behind the document
    int pageCount = 0;
    QString bitmapPath;
};

// Rich-text zones: the zone's document laid out at the zone width and
// painted one pixel per LED, red where the document names no colour.
class RichTextZone
{
public:
    // Clears the document and loads the zone's content file by its
    // extension (".zvf" and ".zvc" native, ".rtf" RTF, letter case as
    // stored; anything else loads nothing), laid out at the zone's width.
    // A document of more than can be laid out in time is refused (empty,
    // importFailed, limit said); one with a word of thousands of characters
    // wraps anywhere, since looking for word ends in it takes quadratic time.
    // The document is made ready to paint without anti-aliasing as it is.
    static RichTextLoad load(QTextDocument &document, const WorkspaceState &state, const ZoneRecord &zone);

    // A word longer than this makes the whole document wrap anywhere.
    static constexpr int LongestWord = 1000;
    // The most pixels a zone picture has: beyond, its rows are cut.
    static constexpr qint64 MaxPicturePixels = qint64(1) << 25;

    // The laid-out document painted into a black picture of the given size,
    // without anti-aliasing.
    static QImage paint(const QTextDocument &document, int width, int height);

    // yuelanrtf: the paged preview of program / slot, in pages of at least 16
    // rows (the record keeps its height); saves the zone bitmap.
    // ContentHeight is left alone.
    static RichTextPreview yuelanrtf(QTextDocument &document, WorkspaceState &state, int program, int slot);

    // rtftobmp: the send-time picture (at least one page high) transferred
    // into the planes with the rich-text row limit. Writes no file: the
    // editor's bitmap stays as shown.
    static TransferResult rtftobmp(QTextDocument &document, Workspace &workspace, int programIndex, int slot);

    // The message box of a failed import: text "错误", title "文件读错误。".
    static QString importFailedText();
    static QString importFailedTitle();
};

} // namespace lumetra
