/*
 * Runs the render command. For each selected program and zone, it points the workspace's current
 * program and zone at that zone and asks ZoneRendering to show it. It then reports one line per
 * zone: a missing document, a failed import, an unknown kind, or the zone's size, page count,
 * content height and bitmap file. A --program or --zone value of 0 (absent) means every program or
 * every zone.
 */
#include "cli/rendercommand.h"

#include "model/coretext.h"

#include "cli/clicontext.h"

#include "content/richtextzone.h"
#include "layout/zonerendering.h"
#include "model/error.h"

#include <algorithm>

namespace lumetra::cli {

namespace {

// 0 when absent; UsageError when not a positive number.
int numberOption(ArgReader &reader, const QString &name)
{
    const QString value = reader.option(name);
    // An absent option returns 0, which the loops below read as "all".
    if (value.isEmpty())
        return 0;
    bool ok = false;
    const int n = value.toInt(&ok);
    if (!ok || n < 1)
        throw UsageError{QStringLiteral("%1 needs a number from 1").arg(name)};
    return n;
}

} // namespace

int RenderCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const int onlyProgram = numberOption(reader, QStringLiteral("--program"));
    // A --zone without --program applies the same zone number to every program in turn.
    const int onlyZone = numberOption(reader, QStringLiteral("--zone"));
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();

    context.openLikeTheWindow(project);
    Workspace &ws = context.workspace();
    // The count is clamped before the --program check, so a corrupt count cannot make a missing
    // program look present.
    const int programs = std::clamp(ws.display().ProgramCount, 0, MaxPrograms);
    if (onlyProgram > programs)
        throw Error(QStringLiteral("节目%1不存在（共%2个节目）。").arg(onlyProgram).arg(programs));

    ZoneRendering rendering;
    // With --program 2 the loop runs p from 2 to 2; without it, the loop runs from 1 to the
    // clamped count.
    for (int p = onlyProgram ? onlyProgram : 1; p <= (onlyProgram ? onlyProgram : programs); ++p) {
        const int zones = std::clamp(ws.program(p).ZoneCount, 0, MaxZonesUsed);
        // Zones are checked per program, so with --zone alone the command stops at the first
        // program that has too few zones, after printing the zones before it.
        if (onlyZone > zones)
            throw Error(QStringLiteral("节目%1没有分区%2（共%3个分区）。").arg(p).arg(onlyZone).arg(zones));
        for (int z = onlyZone ? onlyZone : 1; z <= (onlyZone ? onlyZone : zones); ++z) {
            const ZoneRecord &zone = ws.program(p).Zones[z];
            // The workspace is left pointing at the zone being shown while it renders.
            ws.CurrentProgram = p;
            ws.CurrentZone = z;
            const QString kind = zoneKindName(zone.ZoneType);
            const ZoneView shown = rendering.show(ws, p, z);
            // A missing document is reported on standard error, and the zone is skipped without an
            // output line.
            if (shown.documentMissing) {
                context.err() << p << " " << z << " " << kind << ": no document " << shown.documentPath << "\n";
                continue;
            }
            // A failed import is reported, with its limit message when there is one. The zone can
            // still render and print its line below.
            if (shown.importFailed)
                context.err() << p << " " << z << " " << kind << ": "
                              << CoreText::translate(RichTextZone::importFailedTitle())
                              << (shown.importLimit.isEmpty() ? QString()
                                                              : " " + CoreText::translate(shown.importLimit))
                              << "\n";
            if (!shown.rendered) {
                context.err() << p << " " << z << " " << kind << ": unknown kind\n";
                continue;
            }
            // One line per rendered zone goes to standard output: program, zone, kind, size,
            // pages, content height and bitmap path.
            context.out() << p << " " << z << " " << kind << " " << zone.Width << "x" << zone.Height
                          << " pages=" << shown.pages << " content-height=" << shown.contentHeight
                          << " file=" << shown.bitmapPath << "\n";
        }
    }
    return ExitOk;
}

} // namespace lumetra::cli
