// The text-zone wrap on arbitrary GBK bytes and zone sizes: the lines must
// cover the text once, in order, each within the line's byte budget; the
// page arithmetic stays in range; and a small zone renders without fault.
#include "content/ledfontsizes.h"
#include "content/textfaces.h"
#include "content/textlayout.h"
#include "content/textrenderer.h"
#include "model/error.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>

using namespace lumetra;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(*argc, *argv);
    TextFaces::installSubstitutions();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 6)
        return 0;
    // The first bytes choose the zone: width 1 … 1472, height 1 … 6144, the
    // character size, single-line, play mode and stay, couplet.
    const int width = 1 + (data[0] | (data[1] << 8)) % 1472;
    const int height = 1 + (data[2] | (data[3] << 8)) % 6144;
    const QStringList &sizes = LedFontSizes::offered();
    const QString sizeText = sizes.value(data[4] % (sizes.size() + 1)); // one past: an unknown text
    const int singleLine = data[5] & 1;
    const int playMode = (data[5] >> 1) % 15;
    const int stayTime = (data[5] >> 5) & 1 ? 0 : 4;
    const bool couplet = data[5] & 0x80;
    const QByteArray text(reinterpret_cast<const char *>(data + 6), qsizetype(size - 6));

    const LedFontSize font = LedFontSizes::lookup(sizeText);
    const int b = TextLayout::bytesPerLine(width, font.cell);
    const QList<TextLayout::Line> lines = TextLayout::lines(text, b);
    qint64 at = 0;
    for (const TextLayout::Line &line : lines) {
        if (line.start != at || line.length < 1 || line.length > std::max(b, 2))
            std::abort();
        at += line.length;
    }
    if (!lines.isEmpty() && at != text.size())
        std::abort();
    if (lines.isEmpty() != TextLayout::isBlank(text))
        std::abort();
    const qint64 count = std::max<qint64>(TextLayout::lineCount(text, b), lines.size());
    const qint64 paged = TextLayout::pagedHeight(count, singleLine, font.cell, height);
    if (paged < height || paged % height != 0)
        std::abort();
    const TextLayout::Couplet c = TextLayout::couplet(text.size(), width, font.cell, height, singleLine);
    if (c.height < 1 || c.height > TextLayout::CoupletRowLimit || c.perRow < 1)
        std::abort();

    // Drawing is slower: only zones and texts of an everyday size.
    if (width > 256 || height > 128 || text.size() > 512)
        return 0;
    static TextRenderer renderer;
    TextRenderInput in;
    in.text = text;
    in.face = TextFaces::faceNames().value(data[4] & 1);
    in.sizeText = sizeText;
    in.SingleLine = singleLine;
    in.couplet = couplet;
    in.PlayMode = playMode;
    in.StayTime = stayTime;
    in.Width = width;
    in.Height = height;
    try {
        const TextRenderResult r = renderer.render(in);
        if (!r.pages.isNull() && r.pages.width() != width)
            std::abort();
    } catch (const Error &) {
    }
    return 0;
}
