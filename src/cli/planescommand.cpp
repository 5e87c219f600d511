/*
 * Writes one program's prepared frame as a PNG. run checks --program and --out, opens the project
 * as the window does, takes its display settings and checks the screen bounds. It then renders the
 * program through ProgramPreparation and prints that step's messages. picture paints the
 * workspace's red and green planes into an RGB image, which run encodes in memory and then writes
 * out in one step.
 */
#include "cli/planescommand.h"

#include "model/coretext.h"

#include "cli/clicontext.h"

#include "link/programpreparation.h"
#include "link/programstream.h"
#include "model/error.h"
#include "model/savefile.h"
#include "model/screenbounds.h"

#include <QBuffer>

#include <algorithm>

namespace lumetra::cli {

QImage PlanesCommand::picture(const Workspace &ws, int k)
{
    // Rows are capped at FramePlanes::UsableRows whatever the preparation reports.
    const int rows = std::min(ProgramPreparation::rows(ws, k), FramePlanes::UsableRows);
    // Negative widths become 0, and the rest round down to whole bytes of eight columns before the
    // cap. For example, 100 gives 96, 7 gives 0 and -5 gives 0.
    const int width = std::min(std::max(ws.WorkingSettings.ScreenWidth, 0) / 8 * 8, FramePlanes::UsableColumns);
    // A null image tells run that the program has nothing to send.
    if (rows <= 0 || width <= 0)
        return {};
    // A ColorType of 0 is single colour: the green plane is ignored and lit pixels show pure red.
    // In dual colour, a pixel lit in both planes shows yellow.
    const bool dual = ws.WorkingSettings.ColorType != 0;
    const FramePlanes &planes = ws.planes();
    QImage image(width, rows, QImage::Format_RGB32);
    for (int r = 0; r < rows; ++r) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(r));
        const uint8_t *red = planes.redRow(r);
        const uint8_t *green = planes.greenRow(r);
        for (int x = 0; x < width; ++x)
            line[x] = qRgb(red[x] ? 255 : 0, dual && green[x] ? 255 : 0, 0);
    }
    return image;
}

int PlanesCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString programText = reader.option(QStringLiteral("--program"));
    const QString out = reader.option(QStringLiteral("--out"));
    // The first positional argument is the project path.
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();
    bool ok = false;
    // toInt fails on text that is not a number. Programs count from 1 here and from 0 in the calls
    // below.
    const int n = programText.toInt(&ok);
    if (!ok || n < 1)
        throw UsageError{QStringLiteral("planes needs --program N, a number from 1")};
    if (out.isEmpty())
        throw UsageError{QStringLiteral("planes needs --out FILE.png")};

    context.openLikeTheWindow(project);
    context.takeDisplaySettings();
    Workspace &ws = context.workspace();
    ScreenBounds::require(ws.WorkingSettings);
    // The stored count is clamped to 0..MaxPrograms before it is compared, so a corrupt count
    // cannot admit a program past the table.
    const int programs = std::clamp(ws.display().ProgramCount, 0, MaxPrograms);
    if (n > programs)
        throw Error(QStringLiteral("节目%1不存在（共%2个节目）。").arg(n).arg(programs));

    ProgramPreparation preparation;
    // picture reads ws.planes() after this render of the same zero-based index, so the order of
    // these two calls matters.
    const PreparedProgram prepared = preparation.render(ws, n - 1);
    for (const QString &text : prepared.messages)
        context.err() << CoreText::translate(text) << "\n";
    const QImage image = picture(ws, n - 1);
    if (image.isNull())
        throw Error(QStringLiteral("节目%1没有要发送的行。").arg(n));
    // The PNG is encoded into memory first, so the output file is only written once the whole
    // image exists.
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    writeFileAtomically(out, png);
    // Standard output gets the path and the image size, for example "out.png 96x32".
    context.out() << out << " " << image.width() << "x" << image.height() << "\n";
    return ExitOk;
}

} // namespace lumetra::cli
