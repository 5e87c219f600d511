/*
 * Benchmarks one worst-case rich-text file per run. Each Shape builds its bytes, which are written
 * into a temporary folder as a picture zone's content file. The file is then loaded, previewed and
 * rendered as the send picture, and the run reports the outcome and the peak resident memory.
 * DenseRange passes each index of shapes as state.range(0), so the table's order fixes the run
 * numbers. resetPeak and peakMiB bracket the timed loop.
 */
#include "content/document/nativedocument.h"
#include "content/richtextzone.h"
#include "model/workspace.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <benchmark/benchmark.h>

#include <functional>

using namespace lumetra;

namespace {

// The worst documents met so far, each at most 20 MB: every one must render
// (preview and send picture) or be refused with a message within 5 s and
// 1 GiB.
struct Shape
{
    // Shown in the run's label, beside the outcome.
    const char *name;
    // The file name written into the temporary folder and set as the zone's content file.
    const char *file;
    QByteArray (*make)();
};

QByteArray rtf(const QByteArray &body)
{
    // Wraps a body in the smallest RTF group; the body makes up almost all of each file's size.
    return "{\\rtf1\\ansi " + body + "}";
}

QByteArray oneWord1MB()
{
    // 1 << 20 is 1 048 576 characters, past the 990 000 of oneWordJustInside.
    return rtf(QByteArray(1 << 20, 'x'));
}

// The largest documents let through, at the character, paragraph and
// table budgets.
QByteArray oneWordJustInside()
{
    return rtf(QByteArray(990000, 'x'));
}

QByteArray paragraphsJustInside()
{
    // Each piece is the 19 characters plus a 5-byte paragraph mark, 24 bytes, so 49 000 pieces
    // make 1 176 000 bytes.
    return rtf(QByteArray("19 characters, each\\par ").repeated(49000));
}

QByteArray oneWord20MB()
{
    return rtf(QByteArray(20 << 20, 'x'));
}

QByteArray shortParagraphs20MB()
{
    // Each piece is 14 bytes, so 20 971 520 / 14 gives 1 497 965 pieces, just under 20 MiB.
    return rtf(QByteArray("hello wor\\par ").repeated((20 << 20) / 14));
}

QByteArray formatChanges12MB()
{
    // Two 6-byte groups make 12 bytes a repeat, 12 000 000 bytes in all.
    return rtf(QByteArray("{\\b x}{\\i y}").repeated(1000000));
}

// Random bytes after the header; the braces that would end the file early
// are left out.
QByteArray randomBytes200KB()
{
    // A fixed seed, so every run is fed the same bytes.
    QRandomGenerator random(18);
    QByteArray bytes;
    while (bytes.size() < 200 * 1024) {
        const char c = char(random.bounded(256));
        if (c != '}')
            bytes += c;
    }
    // No closing brace is added, so the document stays open to its last byte.
    return "{\\rtf1 " + bytes;
}

QByteArray pictures16()
{
    QImage image(4096, 4096, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    // toHex doubles the PNG's size, and the same picture group is repeated 16 times.
    const QByteArray pict = "{\\pict\\pngblip\\picw4096\\pich4096 " + png.toHex() + "}";
    return rtf(pict.repeated(16));
}

QByteArray native(const std::function<void(QTextCursor &)> &fill)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    fill(cursor);
    return NativeDocument::serialize(document);
}

QByteArray paragraphOf4M()
{
    return native([](QTextCursor &c) { c.insertText(QString(4500000, QLatin1Char('x'))); });
}

QByteArray nestedTables30()
{
    return native([](QTextCursor &c) {
        for (int i = 0; i < 30; ++i) {
            QTextTable *table = c.insertTable(2, 2);
            // Moving the cursor into the new table's first cell puts the next table inside it, so
            // the 30 tables nest rather than follow one another.
            c = table->cellAt(0, 0).firstCursorPosition();
            c.insertText(QStringLiteral("n"));
        }
    });
}

QByteArray tableJustInside()
{
    return native([](QTextCursor &c) {
        // 160 × 100 = 16 000 cells of two characters each.
        QTextTable *table = c.insertTable(160, 100);
        for (int r = 0; r < 160; ++r)
            for (int k = 0; k < 100; ++k)
                table->cellAt(r, k).firstCursorPosition().insertText(QStringLiteral("ab"));
    });
}

QByteArray table200k()
{
    return native([](QTextCursor &c) {
        // 2000 × 100 = 200 000 cells.
        QTextTable *table = c.insertTable(2000, 100);
        for (int r = 0; r < 2000; ++r)
            for (int k = 0; k < 100; ++k)
                table->cellAt(r, k).firstCursorPosition().insertText(QStringLiteral("ab"));
    });
}

const Shape shapes[] = {
    {"one word of 1 MB", "word1.rtf", oneWord1MB},
    {"one word of 20 MB", "word20.rtf", oneWord20MB},
    {"one paragraph of 4.5 M characters", "paragraph.zvf", paragraphOf4M},
    {"200 KB of random bytes", "random.rtf", randomBytes200KB},
    {"16 pictures of 4096 x 4096", "pictures.rtf", pictures16},
    {"20 MB of short paragraphs", "paragraphs.rtf", shortParagraphs20MB},
    {"12 MB of format changes", "formats.rtf", formatChanges12MB},
    {"tables nested 30 deep", "nested.zvf", nestedTables30},
    {"a table of 200 000 cells", "table.zvf", table200k},
    {"one word of 990 000 characters", "word990k.rtf", oneWordJustInside},
    {"49 000 paragraphs", "paragraphs49k.rtf", paragraphsJustInside},
    {"a table of 16 000 cells", "table16k.zvf", tableJustInside},
};

// The process's peak resident memory in MiB since the last reset.
double peakMiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    // A line reads like "VmHWM:   12345 kB". The first word after the label is 12345, which
    // divides to about 12.1 MiB. A missing line or an unreadable file gives 0.
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // Writing 5 to clear_refs resets the peak that VmHWM reports. If the file cannot be opened,
    // the peak covers the whole process.
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

// One rich-text zone of a 1472 × 256 sign showing the file: loaded, the
// preview painted and saved, the send picture painted, saved and
// transferred into the planes.
void BM_RichTextWorstCase(benchmark::State &state)
{
    const Shape &shape = shapes[state.range(0)];
    QTemporaryDir dir;
    {
        // The inner scope closes the file before the load reads it.
        QFile file(dir.filePath(QString::fromLatin1(shape.file)));
        file.open(QIODevice::WriteOnly);
        file.write(shape.make());
    }
    resetPeak(); // the peak of the render alone, not of making the file
    Workspace ws;
    setProjectPath(ws, dir.filePath(QStringLiteral("Project.zvp")));
    ws.WorkingSettings.ScreenWidth = 1472;
    ws.WorkingSettings.ScreenHeight = 256;
    InitLedDispJiemu(ws);
    ws.display().ProgramCount = 1;
    ZoneRecord &zone = ws.display().Programs[1].Zones[1];
    zone.ZoneType = PictureZone;
    zone.Width = 1472;
    zone.Height = 256;
    zone.ContentFile = QByteArray(shape.file);
    ws.CurrentProgram = 1;
    ws.CurrentZone = 1;

    QString outcome;
    for (auto _ : state) {
        QTextDocument document;
        // A fresh document each iteration. A refused import still goes on to the preview and the
        // send picture, so both paths are timed.
        const RichTextLoad load = RichTextZone::load(document, ws, zone);
        // Only the last iteration's outcome reaches the label.
        outcome = load.importFailed ? load.message() : QStringLiteral("rendered");
        const RichTextPreview preview = RichTextZone::yuelanrtf(document, ws, 1, 1);
        benchmark::DoNotOptimize(preview.pageCount);
        const TransferResult sent = RichTextZone::rtftobmp(document, ws, 0, 1);
        benchmark::DoNotOptimize(sent.message);
    }
    // Read after the loop, so this is the highest value over all iterations since resetPeak.
    state.counters["peak_MiB"] = peakMiB();
    state.SetLabel(QStringLiteral("%1: %2").arg(QString::fromLatin1(shape.name), outcome).toStdString());
}
BENCHMARK(BM_RichTextWorstCase)->DenseRange(0, int(std::size(shapes)) - 1)->Unit(benchmark::kMillisecond);

} // namespace
