/*
 * Draws a text zone's GBK text into black RGB32 images. measure sizes the output from the zone and
 * its size text. render then fills it in one of three ways: a continuous strip cut into W-wide
 * pages, paged upright lines, or couplet rows of turned characters. Glyph cells are cached by
 * face, point size and cell for the renderer's lifetime. Every image comes from blackImage, which
 * throws Error past MaxPixels instead of allocating.
 */
#include "content/textrenderer.h"

#include "content/glyphcells.h"
#include "content/ledfontsizes.h"
#include "content/textlayout.h"
#include "model/error.h"
#include "model/gbk.h"

#include <cstring>

namespace lumetra {

namespace {

// A fresh picture, all black; null when it has no pixels.
QImage blackImage(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    // Each side and the area are compared as 64-bit values, so width × height cannot overflow
    // before the check. A QImage that still fails to allocate throws the same error.
    if (width > TextRenderer::MaxPixels || height > TextRenderer::MaxPixels || width * height > TextRenderer::MaxPixels)
        throw Error(QStringLiteral("分区图像太大，无法生成（%1 × %2）。").arg(width).arg(height));
    QImage image(int(width), int(height), QImage::Format_RGB32);
    if (image.isNull())
        throw Error(QStringLiteral("分区图像太大，无法生成（%1 × %2）。").arg(width).arg(height));
    image.fill(0xFF000000u);
    return image;
}

// Byte length of the next count characters from pos.
qsizetype charactersSpan(QByteArrayView text, qsizetype pos, qint64 count)
{
    qsizetype end = pos;
    // The count stops at the end of the text, so asking for more characters than remain gives the
    // remaining bytes.
    for (qint64 k = 0; k < count && end < text.size(); ++k)
        end += gbkCharLength(text, end);
    return end - pos;
}

} // namespace

TextRenderer::TextRenderer() = default;
TextRenderer::~TextRenderer() = default;

QRgb TextRenderer::textColour(int foreColor)
{
    // Code 2 gives green and code 3 yellow; every other code, including unknown ones, gives red.
    switch (foreColor) {
    case 2:
        return qRgb(0, 128, 0);
    case 3:
        return qRgb(255, 255, 0);
    default:
        return qRgb(255, 0, 0);
    }
}

GlyphCells &TextRenderer::cells(const QString &face, int pointSize, int cell)
{
    // The cell is fixed by the point size, except for unrecognised texts
    // (12 pt, cell 12), so both go into the key.
    auto key = std::make_pair(face, pointSize * 1000 + cell);
    auto it = m_cells.find(key);
    if (it == m_cells.end())
        it = m_cells.emplace(key, std::make_unique<GlyphCells>(face, pointSize, cell)).first;
    return *it->second;
}

TextRenderResult TextRenderer::measure(const TextRenderInput &in)
{
    const LedFontSize size = LedFontSizes::lookup(in.sizeText);
    TextRenderResult out;
    out.cell = size.cell;
    out.pointSize = size.pointSize;
    out.continuous = TextLayout::manzu(in.SingleLine, in.PlayMode, in.StayTime) > 0;
    out.Width = std::max(0, in.Width);
    out.Height = in.Height;
    // The couplet layout cannot page a zone without height.
    if (!out.continuous && in.couplet && out.Height < 1)
        out.Height = 8;

    // The width is tested on the input rather than on the clamped out.Width, but a negative input
    // width still yields a zero-wide result.
    if (in.Width < 1 || out.Height < 1) {
        // Nothing to lay out into: one black page, at least one row high.
        const int rows = std::max(1, out.Height);
        out.ContentHeight = rows;
        out.ViewBaseWidth = out.Width;
        out.ViewBaseHeight = rows;
        out.pageCount = 1;
        return out;
    }

    const int w = in.Width;
    const int h = out.Height;
    const int n = out.cell;
    qint64 height = 0;
    if (out.continuous) {
        // The strip length in pixels: in a couplet each character takes a whole cell, otherwise
        // each byte takes half a cell. For example, 10 bytes at cell 16 give 80.
        const qint64 raw = in.couplet ? gbkCharCount(in.text) * n : qint64(in.text.size()) * n / 2;
        const TextLayout::Strip strip = TextLayout::strip(raw, w, h);
        height = strip.stackHeight;
        out.ViewBaseWidth = int(std::min<qint64>(strip.width, MaxPixels));
        out.ViewBaseHeight = h;
    } else {
        if (in.couplet) {
            height = TextLayout::couplet(gbkCharCount(in.text), w, n, h, in.SingleLine).height;
        } else {
            const int b = TextLayout::bytesPerLine(w, n);
            const qint64 count =
                std::max<qint64>(TextLayout::lineCount(in.text, b), TextLayout::lines(in.text, b).size());
            height = TextLayout::pagedHeight(count, in.SingleLine, n, h);
        }
        out.ViewBaseWidth = w;
        out.ViewBaseHeight = int(std::min<qint64>(height, MaxPixels));
    }
    out.ContentHeight = int(std::min<qint64>(height, MaxPixels));
    // Integer division drops a partial page: a content height of 100 in a 32-row zone gives 3
    // pages.
    out.pageCount = out.ContentHeight / out.Height;
    return out;
}

TextRenderResult TextRenderer::render(const TextRenderInput &in)
{
    TextRenderResult out = measure(in);
    // This repeats the condition in measure. A zero width makes blackImage return a null image,
    // while a positive width gives a black band at least one row high.
    if (in.Width < 1 || out.Height < 1) {
        out.pages = blackImage(out.Width, out.ContentHeight);
        return out;
    }
    GlyphCells &glyphs = cells(in.face, out.pointSize, out.cell);
    if (out.continuous)
        renderContinuous(in, glyphs, out);
    else if (in.couplet)
        renderCouplet(in, glyphs, out);
    else
        renderPaged(in, glyphs, out);
    return out;
}

void TextRenderer::renderContinuous(const TextRenderInput &in, GlyphCells &glyphs, TextRenderResult &out)
{
    const int w = in.Width;
    const int h = out.Height;
    const int n = out.cell;
    const qint64 raw = in.couplet ? gbkCharCount(in.text) * n : qint64(in.text.size()) * n / 2;
    const TextLayout::Strip strip = TextLayout::strip(raw, w, h);

    out.strip = blackImage(strip.width, h);
    out.pages = blackImage(w, strip.stackHeight);
    if (out.strip.isNull())
        return;

    const QRgb colour = textColour(in.ForeColor);
    if (in.couplet)
        glyphs.drawTurned(out.strip, in.text, 0, h - (h - n) / 2, h - (h - n / 2) / 2, colour);
    else
        // One row above centre, but never above the strip: where the cell is
        // as high as the zone that row would cut the top off every glyph.
        glyphs.drawUpright(out.strip, in.text, 0, std::max(0, (h - n) / 2 - 1), colour);

    // Page j + 1 is the (j + 1)-th W-wide slice of the line.
    const qint64 slices = strip.width / w;
    // Only whole slices become pages: a strip 250 wide in a 64-wide zone gives 3 pages and leaves
    // its last 58 columns out. Page j occupies rows j × h onward, and copying stops once the page
    // image has no more rows.
    for (qint64 j = 0; j < slices; ++j) {
        for (int y = 0; y < h; ++y) {
            const qint64 row = j * h + y;
            if (row >= out.pages.height())
                return;
            // The source starts j × w pixels into strip row y, so each page row is a w-pixel
            // window of the strip.
            const QRgb *from = reinterpret_cast<const QRgb *>(out.strip.constScanLine(y)) + j * w;
            std::memcpy(out.pages.scanLine(int(row)), from, std::size_t(w) * sizeof(QRgb));
        }
    }
}

void TextRenderer::renderPaged(const TextRenderInput &in, GlyphCells &glyphs, TextRenderResult &out)
{
    const int w = in.Width;
    const int h = out.Height;
    const int n = out.cell;
    const int b = TextLayout::bytesPerLine(w, n);
    const QList<TextLayout::Line> lines = TextLayout::lines(in.text, b);
    // The image is sized for the larger of the two line counts, so it can be taller than the lines
    // actually drawn.
    const qint64 count = std::max<qint64>(TextLayout::lineCount(in.text, b), lines.size());
    out.pages = blackImage(w, TextLayout::pagedHeight(count, in.SingleLine, n, h));

    const QRgb colour = textColour(in.ForeColor);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const qint64 top = TextLayout::lineTop(i, in.SingleLine, n, h);
        const QByteArrayView line = QByteArrayView(in.text).sliced(lines[i].start, lines[i].length);
        glyphs.drawUpright(out.pages, line, 0, int(top), colour);
    }
}

void TextRenderer::renderCouplet(const TextRenderInput &in, GlyphCells &glyphs, TextRenderResult &out)
{
    const int w = in.Width;
    const int h = out.Height;
    const int n = out.cell;
    const TextLayout::Couplet layout = TextLayout::couplet(gbkCharCount(in.text), w, n, h, in.SingleLine);
    out.pages = blackImage(w, layout.height);

    const QRgb colour = textColour(in.ForeColor);
    const QByteArrayView text(in.text);
    qsizetype pos = 0;
    // Each row takes up to perRow characters, measured in bytes by charactersSpan. The loop ends
    // early when the text runs out before layout.rows.
    for (qint64 r = 0; r < layout.rows && pos < text.size(); ++r) {
        const qsizetype span = charactersSpan(text, pos, layout.perRow);
        const int bottom = int(TextLayout::coupletBottom(r, in.SingleLine, n, h));
        glyphs.drawTurned(out.pages, text.sliced(pos, span), 0, bottom, bottom - n / 4, colour);
        pos += span;
    }
}

} // namespace lumetra
