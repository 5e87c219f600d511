/*
 * Runs one job on every sign of a fleet file through FleetRun and prints a result line per sign
 * plus a summary. control wraps a single control call into a job. send prepares the loaded
 * project's programs once and uses FleetRun's send job. Both end in run, which counts successes in
 * the finished callback and returns exit 1 if any sign failed.
 */
#include "cli/fleetcommand.h"

#include "model/coretext.h"

#include "cli/clicontext.h"

#include <QElapsedTimer>

namespace lumetra::cli {

namespace {

QString seconds(double s)
{
    return QString::number(s, 'f', 1) + QStringLiteral(" s");
}

QString failure(const CommandOutcome &outcome)
{
    // Joins message and detail: message M with detail D prints as M (D), and without detail as M
    // alone.
    return outcome.Detail.isEmpty() ? outcome.Message : QStringLiteral("%1 (%2)").arg(outcome.Message, outcome.Detail);
}

} // namespace

QString FleetCommand::fleetOption(ArgReader &reader, const QString &port)
{
    const QString fleet = reader.option(QStringLiteral("--to"));
    // Only the pairing is checked here; neither option is required.
    if (!fleet.isEmpty() && !port.isEmpty())
        throw UsageError{QStringLiteral("--port and --to exclude each other")};
    return fleet;
}

int FleetCommand::control(CliContext &context, const QString &fleetPath, const Control &command)
{
    const FleetRun::Job job = [command](ControllerLink &link, WorkspaceState &state, const FleetRun::Note &,
                                        FleetResult &result) {
        const CommandOutcome outcome = command(link, state);
        result.Ok = outcome.Answered;
        if (!result.Ok)
            result.Message = failure(outcome);
    };
    return run(context, FleetFile::load(fleetPath), job, false);
}

int FleetCommand::send(CliContext &context, const QString &fleetPath)
{
    const QList<FleetSign> signs = FleetFile::load(fleetPath);
    Workspace &ws = context.workspace();
    // Rendered and packed once; every sign's thread reads the same bytes.
    ProgramPreparation preparation;
    // Preparation messages are printed and flushed before any sign is contacted, so they come
    // ahead of the per-sign lines.
    const std::vector<PreparedProgram> programs = preparation.snapshot(ws, AddressSelectors{});
    for (const PreparedProgram &program : programs)
        for (const QString &text : program.messages)
            context.err() << CoreText::translate(QStringLiteral("节目%1: ").arg(program.number) + text) << "\n";
    context.err().flush();

    return run(context, signs, FleetRun::sendJob(programs), true);
}

int FleetCommand::run(CliContext &context, const QList<FleetSign> &signs, const FleetRun::Job &job, bool programs)
{
    QElapsedTimer clock;
    clock.start();
    FleetRun fleet(context.workspace(), signs);
    fleet.progress = [&context](const FleetSign &sign, const QString &text) {
        context.err() << sign.Name << " " << sign.Port << " " << CoreText::translate(text) << "\n";
        // Flushed after every line, so progress appears as it happens rather than at exit.
        context.err().flush();
    };
    // Incremented only for results with Ok. The failure count is the sign count minus this, so a
    // sign that never reports a result counts as failed.
    int ok = 0;
    fleet.finished = [&](const FleetResult &r) {
        QTextStream &out = context.out();
        out << r.Sign.Name << " " << r.Sign.Port;
        if (r.Ok) {
            ++ok;
            out << " ok ";
            if (programs)
                out << r.Programs << " programs ";
            out << seconds(r.Seconds) << "\n";
        } else {
            out << " failed: " << r.Message << "\n";
        }
        out.flush();
    };
    fleet.run(job);
    const int failed = int(signs.size()) - ok;
    // Milliseconds become seconds with one decimal: 12345 ms prints as 12.3 s.
    context.out() << "fleet: " << ok << " ok, " << failed << " failed, " << seconds(clock.elapsed() / 1000.0) << "\n";
    return failed == 0 ? ExitOk : ExitFailure;
}

} // namespace lumetra::cli
