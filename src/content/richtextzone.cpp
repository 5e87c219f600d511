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

void layOut(QTextDocument &document, int width)
{
    document.setTextWidth(std::max(width, 1));
}

// Set on a zone document whose fragments are already unsmoothed: it is
// painted as it is, without a copy laid out a second time.
const char *const CrispProperty = "lumetraCrisp";

void makeCrisp(QTextDocument &document)
{
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    QTextCharFormat crisp;
    crisp.setFontStyleStrategy(QFont::NoAntialias);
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
    makeCrisp(document);
    layOut(document, zone.Width);
    return result;
}

QImage RichTextZone::paint(const QTextDocument &document, int width, int height)
{
    width = std::max(width, 0);
    QImage image(width, boundedHeight(width, std::max(height, 0)), QImage::Format_RGB32);
    if (image.isNull())
        return image;
    image.fill(Qt::black);

    // Every fragment unsmoothed, so each LED is either lit or dark. A zone's
    // own document is so already; another (the editor's) is drawn from a
    // copy, which leaves it as it was.
    std::unique_ptr<QTextDocument> copy;
    const QTextDocument *drawn = &document;
    if (!document.property(CrispProperty).toBool()) {
        copy.reset(document.clone());
        copy->setDefaultTextOption(document.defaultTextOption());
        copy->setTextWidth(document.textWidth());
        makeCrisp(*copy);
        drawn = copy.get();
    }

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, QColor(255, 0, 0));
    context.clip = QRectF(0, 0, image.width(), image.height());
    drawn->documentLayout()->draw(&painter, context);
    return image;
}

RichTextPreview RichTextZone::yuelanrtf(QTextDocument &document, WorkspaceState &state, int program, int slot)
{
    ZoneRecord &zone = state.program(program).Zones[slot];
    if (zone.Height < 16)
        zone.Height = 16;
    const int H = zone.Height;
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
    ZoneBitmap::writeForZone(workspace, workspace.CurrentProgram, workspace.CurrentZone, bitmap, width);
    return PlaneTransfer::transdata(bitmap, zone, workspace.WorkingSettings, workspace.planes());
}

} // namespace lumetra
