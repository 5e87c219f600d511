/*
 * Benchmarks the text paths: a keystroke in the text panel, a full zone drawn by a new renderer,
 * the transfer of a rendered bitmap into the frame planes, and a rich-text preview. textOfBytes
 * sizes the plain text in GBK bytes for the full-zone and transfer runs, which fill a 1472-wide
 * zone with 512 lines.
 */
#include "content/planetransfer.h"
#include "content/richtextzone.h"
#include "content/textrenderer.h"
#include "content/textzone.h"
#include "content/zonebitmap.h"
#include "model/frameplanes.h"
#include "model/gbk.h"
#include "model/workspace.h"

#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

#include <benchmark/benchmark.h>

using namespace lumetra;

namespace {

const QString paragraph = QStringLiteral(
    "欢迎光临本店，今日特价：新鲜水果每斤五元，蔬菜八折优惠。营业时间早上八点至晚上十点，节假日照常营业。"
    "本店地址：人民路一百二十八号，联系电话请咨询服务台。会员积分可兑换礼品，详情见店内公告。Lumetra LED 2026");

QByteArray textOfBytes(qsizetype bytes)
{
    QByteArray text;
    const QByteArray piece = toGbk(paragraph);
    // Whole paragraphs are added until the text reaches at least the requested size.
    while (text.size() < bytes)
        text += piece;
    // Cut on a character boundary.
    qsizetype end = 0;
    // Walks whole characters and stops before the one that would pass the limit, so a two-byte
    // character is never split. The result can therefore be a byte short of the request.
    while (end < text.size()) {
        const int len = gbkCharLength(text, end);
        if (end + len > bytes)
            break;
        end += len;
    }
    return text.left(end);
}

// A keystroke in the text panel: render, save the bitmap, and refresh the
// layout preview from the saved file with the page marks on screen.
void BM_TextKeystroke128x32(benchmark::State &state)
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.path() + QStringLiteral("/Project.zvp"));
    ws.WorkingSettings.ScreenWidth = 128;
    ws.WorkingSettings.ScreenHeight = 32;
    InitLedDispJiemu(ws);
    ws.display().ProgramCount = 1;
    ws.CurrentProgram = 1;
    ws.CurrentZone = 1;
    ws.UiReady = 200;
    const TextPanelChoice choice{QStringLiteral("宋体"), QStringLiteral("单字12个LED灯大小"), false};
    const QString chars = QString(paragraph).remove(QLatin1Char(' '));
    // The first 99 characters with spaces removed; each entry of typed adds a different last
    // character.
    const QByteArray text = toGbk(QStringView(chars).left(99));
    const QByteArray typed[2] = {text + toGbk(u"店"), text + toGbk(u"门")};

    TextRenderer renderer;
    int n = 0;
    for (auto _ : state) {
        // n++ & 1 alternates between 0 and 1, so each keystroke's text differs from the one
        // before.
        const auto shown = TextZone::memo1Change(renderer, ws, typed[n++ & 1], choice);
        QImage view = shown->render.pages;
        // 32 matches the screen's 32 rows.
        ZoneBitmap::drawPageMarks(view, 32, shown->render.pageCount);
        // Read back from the file that memo1Change saved, as the layout preview does.
        QImage preview(shown->bitmapPath);
        benchmark::DoNotOptimize(preview.constBits());
        benchmark::DoNotOptimize(view.constBits());
    }
}
BENCHMARK(BM_TextKeystroke128x32)->Unit(benchmark::kMillisecond);

// A fresh renderer every time, so every glyph is drawn from the face anew.
void BM_TextFullZone(benchmark::State &state)
{
    TextRenderInput in;
    in.face = QStringLiteral("宋体");
    in.sizeText = QStringLiteral("单字12个LED灯大小");
    in.Width = 1472;
    // 6144 rows are 512 lines of 12 rows.
    in.Height = 6144;
    // 512 lines of 244 bytes fill the zone.
    in.text = textOfBytes(512 * 244);
    for (auto _ : state) {
        TextRenderer renderer;
        const TextRenderResult r = renderer.render(in);
        // The error marks the run, but the loop carries on.
        if (r.pages.height() != 6144)
            state.SkipWithError("the text does not fill the zone");
        benchmark::DoNotOptimize(r.pages.constBits());
    }
}
BENCHMARK(BM_TextFullZone)->Unit(benchmark::kMillisecond);

void BM_PlaneTransfer(benchmark::State &state)
{
    TextRenderInput in;
    in.face = QStringLiteral("宋体");
    in.sizeText = QStringLiteral("单字12个LED灯大小");
    in.ForeColor = 3;
    in.Width = 1472;
    in.Height = 6144;
    in.text = textOfBytes(512 * 244);
    // Rendered once, so only the transfer is timed.
    const QImage bitmap = TextRenderer().render(in).pages;

    auto planes = std::make_unique<FramePlanes>();
    WorkingSettingsRecord screen;
    screen.ScreenWidth = 1472;
    // The screen is 32 rows tall while the bitmap has 6144; the check below expects every bitmap
    // row to be transferred.
    screen.ScreenHeight = 32;
    screen.ColorThreshold = 127;
    ZoneRecord zone;
    zone.Width = 1472;
    zone.Height = 32;
    for (auto _ : state) {
        const TransferResult r = PlaneTransfer::transdata(bitmap, zone, screen, *planes);
        if (r.rows != 6144)
            state.SkipWithError("rows were cut");
        benchmark::DoNotOptimize(planes->redRow(0));
    }
    // 1472 × 6144 = 9 043 968 pixels an iteration.
    state.SetItemsProcessed(state.iterations() * qint64(bitmap.width()) * bitmap.height());
}
BENCHMARK(BM_PlaneTransfer)->Unit(benchmark::kMillisecond);

// The rich-text preview of a 256 × 64 zone: two screens of text in both faces
// and three colours around a picture, laid out, painted and saved.
void BM_RichTextPreview(benchmark::State &state)
{
    QTemporaryDir dir;
    Workspace ws;
    setProjectPath(ws, dir.path() + QStringLiteral("/Project.zvp"));
    ws.WorkingSettings.ScreenWidth = 256;
    ws.WorkingSettings.ScreenHeight = 64;
    InitLedDispJiemu(ws);
    ws.display().ProgramCount = 1;
    ZoneRecord &zone = ws.display().Programs[1].Zones[1];
    zone.ZoneType = PictureZone;
    zone.Width = 256;
    zone.Height = 64;

    QTextDocument document;
    document.setDocumentMargin(0);
    QImage picture(48, 32, QImage::Format_RGB32);
    picture.fill(qRgb(255, 255, 0));
    document.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("picture")), picture);
    QTextCursor cursor(&document);
    const QColor colours[3] = {QColor(255, 0, 0), QColor(0, 128, 0), QColor(255, 255, 0)};
    for (int line = 0; line < 5; ++line) {
        QTextCharFormat format;
        format.setFontFamilies({line % 2 ? QStringLiteral("黑体") : QStringLiteral("宋体")});
        format.setFontPointSize(line % 3 ? 9 : 12);
        format.setForeground(colours[line % 3]);
        cursor.insertText(paragraph.left(16), format);
        if (line == 2) {
            QTextImageFormat image;
            image.setName(QStringLiteral("picture"));
            cursor.insertImage(image);
        }
        cursor.insertBlock();
    }
    // Lines wrap at the zone's 256 pixels.
    document.setTextWidth(zone.Width);

    int pages = 0;
    for (auto _ : state) {
        // The document is built once; each iteration lays it out, paints it and saves it again.
        const RichTextPreview preview = RichTextZone::yuelanrtf(document, ws, 1, 1);
        pages = preview.pageCount;
        benchmark::DoNotOptimize(preview.pages.constBits());
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_RichTextPreview)->Unit(benchmark::kMillisecond);

} // namespace
