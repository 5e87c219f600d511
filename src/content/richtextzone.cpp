#include "content/richtextzone.h"

#include "content/document/nativedocument.h"
#include "content/rtf/rtfreader.h"
#include "content/textfaces.h"
#include "content/zonebitmap.h"
#include "model/contentfiles.h"
#include "model/error.h"
#include "model/workspace.h"

#include <QAbstractTextDocumentLayout>
#include <QFileInfo>
#include <QPainter>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace lumetra {

namespace {

// A document's picture is never larger than the planes could take, whatever
// a damaged file says.
constexpr int MaxPictureWidth = 8192;
constexpr int MaxPictureHeight = 65536;

int documentWidth(const QTextDocument &document)
{
    return std::clamp(int(std::ceil(document.size().width())), 0, MaxPictureWidth);
}

// An empty document has no height, as a document without content should.
int documentHeight(const QTextDocument &document)
{
    if (document.isEmpty())
        return 0;
    return std::clamp(int(std::ceil(document.size().height())), 0, MaxPictureHeight);
}

// Rows a first line's ink may reach above the document.
constexpr int MaxOvershoot = 4;

bool isBlackRow(const QImage &image, int y)
{
    const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
    return std::all_of(line, line + image.width(), [](QRgb c) { return (c & 0xFFFFFF) == 0; });
}

void layOut(QTextDocument &document, int width)
{
    document.setTextWidth(std::max(width, 1));
}

// Set on a zone document whose fragments are already unsmoothed: it is
// painted as it is, without a copy laid out a second time.
const char *const CrispProperty = "lumetraCrisp";

// Unsmoothed, and unhinted as text zones are (hinting drops strokes of Zen
// Hei at 12 pixels): the default font and every fragment.
void makeCrisp(QTextDocument &document)
{
    TextFaces::crispDocument(document);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat crisp;
    crisp.setFontStyleStrategy(QFont::NoAntialias);
    crisp.setFontHintingPreference(QFont::PreferNoHinting);
    all.mergeCharFormat(crisp);
    document.setProperty(CrispProperty, true);
}

// The longest stretch of a block's text without a place to break a line.
bool hasLongWord(const QTextDocument &document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QString text = block.text();
        if (text.size() <= RichTextZone::LongestWord)
            continue;
        QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
        qsizetype from = 0;
        for (qsizetype at = lines.toNextBoundary(); at >= 0; at = lines.toNextBoundary()) {
            if (at - from > RichTextZone::LongestWord)
                return true;
            from = at;
        }
    }
    return false;
}

// Rows of a picture of this width that stay within the pixel budget.
int boundedHeight(int width, int height)
{
    if (width <= 0)
        return height;
    return int(std::min<qint64>(height, RichTextZone::MaxPicturePixels / width));
}

} // namespace

QString RichTextLoad::message() const
{
    const QString title = RichTextZone::importFailedTitle();
    return limit.isEmpty() ? title : title + QLatin1Char(' ') + limit;
}

QString RichTextZone::importFailedText()
{
    return QStringLiteral("错误");
}

QString RichTextZone::importFailedTitle()
{
    return QStringLiteral("文件读错误。");
}

RichTextLoad RichTextZone::load(QTextDocument &document, const WorkspaceState &state, const ZoneRecord &zone)
{
    TextFaces::installSubstitutions();
    document.clear();
    document.setDocumentMargin(0);
    document.setProperty(CrispProperty, false);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document.setDefaultTextOption(option);
    RichTextLoad result;
    result.path = contentFilePath(state, zone.ContentFile);
    if (result.path.isEmpty() || !QFileInfo(result.path).isFile()) {
        result.fileMissing = true;
        TextFaces::crispDocument(document);
        layOut(document, zone.Width);
        return result;
    }
    const QString name = QFileInfo(result.path).fileName();
    if (name.endsWith(QLatin1String(".zvf")) || name.endsWith(QLatin1String(".zvc"))) {
        try {
            NativeDocument::load(document, result.path);
            result.loaded = true;
        } catch (const Error &e) {
            result.importFailed = true;
            result.limit = e.detail();
        }
    } else if (name.endsWith(QLatin1String(".rtf"))) {
        RtfReader reader;
        result.importFailed = !reader.readFile(document, result.path);
        result.limit = reader.limitExceeded();
        result.loaded = true;
    }
    if (hasLongWord(document)) {
        QTextOption anywhere = document.defaultTextOption();
        anywhere.setWrapMode(QTextOption::WrapAnywhere);
        document.setDefaultTextOption(anywhere);
    }
    // Laid out with the fonts it is painted with: hinting changes advances.
    makeCrisp(document);
    layOut(document, zone.Width);
    return result;
}

QImage RichTextZone::paint(const QTextDocument &document, int width, int height)
{
    width = std::max(width, 0);
    height = boundedHeight(width, std::max(height, 0));
    if (width == 0 || height == 0)
        return QImage(width, height, QImage::Format_RGB32);

    // Every fragment unsmoothed and unhinted, so each LED is either lit or
    // dark. A zone's own document is so already; another (the editor's) is
    // drawn from a copy, which leaves it as it was.
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument *drawn = &document;
    if (!document.property(CrispProperty).toBool()) {
        copy.reset(document.clone());
        copy->setDefaultTextOption(document.defaultTextOption());
        copy->setTextWidth(document.textWidth());
        makeCrisp(*copy);
        drawn = copy.get();
    }

    // Bitmap strikes whose stated ascent falls short of their glyphs (Zen
    // Hei Sharp: 9 rows at 12 pixels for glyphs 10 high, 12 at 16 for 14) put
    // the top rows of the first line above the document. Drawn with room
    // above, the picture starts at that ink, so no stroke is cut off.
    QImage canvas(width, height + MaxOvershoot, QImage::Format_RGB32);
    if (canvas.isNull())
        return QImage();
    canvas.fill(Qt::black);
    {
        QPainter painter(&canvas);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.translate(0, MaxOvershoot);
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, QColor(255, 0, 0));
        context.clip = QRectF(0, -MaxOvershoot, canvas.width(), canvas.height());
        drawn->documentLayout()->draw(&painter, context);
    }
    int top = 0;
    while (top < MaxOvershoot && isBlackRow(canvas, top))
        ++top;
    return canvas.copy(0, top, width, height);
}

RichTextPreview RichTextZone::yuelanrtf(QTextDocument &document, WorkspaceState &state, int program, int slot)
{
    // A low zone is previewed in pages of 16 rows; its record keeps the
    // height the layout gave it, which the send uses.
    const ZoneRecord &zone = state.program(program).Zones[slot];
    const int H = std::max(zone.Height, 16);
    const int width = documentWidth(document);
    const int height = documentHeight(document);
    RichTextPreview preview;
    preview.pageCount = (height + H - 1) / H;
    preview.pages = paint(document, width, preview.pageCount * H);
    preview.bitmapPath = ZoneBitmap::writeForZone(state, program, slot, preview.pages, width);
    return preview;
}

TransferResult RichTextZone::rtftobmp(QTextDocument &document, Workspace &workspace, int programIndex, int slot)
{
    ZoneRecord &zone = workspace.program(programIndex + 1).Zones[slot];
    const int width = documentWidth(document);
    const int height = std::max(documentHeight(document), std::max(zone.Height, 1));
    const QImage bitmap = paint(document, width, height);
    return PlaneTransfer::transdata(bitmap, zone, workspace.WorkingSettings, workspace.planes());
}

} // namespace lumetra
