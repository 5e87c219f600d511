/*
 * Builds the card link that single-sign control commands use and reports their outcome. The
 * constructor loads the home's default project, then sets the workspace port and baud rate from
 * --port or from the project's display record. report turns a CommandOutcome into output lines and
 * an exit code.
 */
#include "cli/clilink.h"

#include "model/coretext.h"

#include "cli/clicontext.h"
#include "cli/command.h"

#include "link/portsettings.h"
#include "model/apphome.h"
#include "model/gbk.h"

namespace lumetra::cli {

CliLink::CliLink(CliContext &context, const QString &port)
    : m_context(context), m_defaultProject(AppHome::defaultProjectPath(context.home())),
      m_link(context.workspace(), m_transport)
{
    // Loaded first because the port fallback and the baud rate below read the display record of
    // the loaded project.
    context.openLikeTheWindow(m_defaultProject);
    WorkspaceState &ws = context.workspace();
    DisplayRecord &d = ws.display();
    ws.ComPort.PortName = port.isEmpty() ? PortSettings::linkPortName(d).toLocal8Bit() : toGbk(port);
    ws.ComPort.BaudRate = mapBaudRate(d.BaudRate);
}

WorkspaceState &CliLink::state()
{
    return m_context.workspace();
}

int CliLink::report(const QString &what, const CommandOutcome &outcome)
{
    if (outcome.Answered) {
        m_context.out() << what << " answered\n";
        return ExitOk;
    }
    m_context.err() << CoreText::translate(outcome.Message) << "\n";
    if (!outcome.Detail.isEmpty())
        m_context.err() << outcome.Detail << "\n";
    return ExitFailure;
}

} // namespace lumetra::cli
