#pragma once

#include "cli/command.h"
#include "link/controllerlink.h"
#include "link/fleetrun.h"

#include <functional>

namespace lumetra::cli {

class ArgReader;
class CliContext;

// The commands that reach every sign of a fleet file (--to FLEET): a result
// line per sign as it finishes, "NAME PORT ok …" or "NAME PORT failed:
// MESSAGE", then a summary; progress on standard error; exit 1 when any sign
// failed.
class FleetCommand
{
public:
    // --to FLEET, which excludes --port.
    static QString fleetOption(ArgReader &reader, const QString &port);

    using Control = std::function<CommandOutcome(ControllerLink &link, WorkspaceState &state)>;
    // A control command on every sign, from the workspace as loaded.
    static int control(CliContext &context, const QString &fleetPath, const Control &command);

    // The project loaded in the context, prepared once and sent to every sign.
    static int send(CliContext &context, const QString &fleetPath);

private:
    static int run(CliContext &context, const QList<FleetSign> &signs, const FleetRun::Job &job, bool programs);
};

} // namespace lumetra::cli
