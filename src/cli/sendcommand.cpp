/*
 * Runs the send command. It opens the project, takes the display settings, checks the screen
 * bounds and runs CheckCommand's warnings, then hands off to FleetCommand for --to or sends over a
 * single port. ProgramSender drives a ControllerLink over a PortTransport, feeding progress to
 * ProgressPrinter and program messages to standard error. The command fails when any frame went
 * unanswered.
 */
#include "cli/sendcommand.h"

#include "model/coretext.h"

#include "cli/checkcommand.h"
#include "cli/clicontext.h"
#include "cli/fleetcommand.h"
#include "cli/progressprinter.h"

#include "link/controllerlink.h"
#include "link/linkmessages.h"
#include "link/portsettings.h"
#include "link/porttransport.h"
#include "link/programsender.h"
#include "link/serialtransport.h"
#include "model/gbk.h"
#include "model/screenbounds.h"

namespace lumetra::cli {

int SendCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString port = reader.option(QStringLiteral("--port"));
    const QString fleet = FleetCommand::fleetOption(reader, port);
    const bool strict = reader.flag(QStringLiteral("--strict"));
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();

    context.openLikeTheWindow(project);
    context.takeDisplaySettings();
    ScreenBounds::require(context.workspace().WorkingSettings);
    // The warnings are printed every time; --strict only decides whether they stop the send.
    if (CheckCommand::warn(context) && strict)
        return ExitFailure;
    if (!fleet.isEmpty())
        return FleetCommand::send(context, fleet);
    Workspace &ws = context.workspace();
    // An explicit --port wins; otherwise the port name comes from the display record. The name is
    // stored as local 8-bit bytes.
    ws.ComPort.PortName = (port.isEmpty() ? PortSettings::linkPortName(ws.display()) : port).toLocal8Bit();
    ws.ComPort.BaudRate = PortSettings::appliedBaudRate(ws.display().BaudRate);
    // Replies are cleared before the link starts counting answers.
    ws.resetReplies();

    PortTransport transport;
    ControllerLink link(ws, transport);
    ProgramPreparation preparation;
    ProgramSender sender(ws, link, preparation);
    ProgressPrinter printer(context.err());
    // Both callbacks capture locals by reference; they live until transdata returns, which is the
    // only time the sender calls them.
    sender.progress = [&printer](const TransferProgress &p) { printer(p); };
    sender.message = [&context](int program, const QString &text) {
        context.err() << CoreText::translate(QStringLiteral("节目%1: ").arg(program) + text) << "\n";
        context.err().flush();
    };
    // A port error propagates: main reports "串口数据发送失败。", exit 1.
    const int unanswered = sender.transdata();
    // The unclamped ProgramCount and the device path that the port name resolves to are reported.
    context.out() << "sent " << ws.display().ProgramCount << " programs to "
                  << SerialTransport::devicePath(ws.ComPort.PortName) << "\n";
    // Any unanswered frame prints a summary and exits with failure, even though the transfer
    // itself finished.
    if (unanswered > 0) {
        context.err() << unansweredSummary(unanswered, ws.display().ProgramCount) << "\n";
        return ExitFailure;
    }
    return ExitOk;
}

} // namespace lumetra::cli
