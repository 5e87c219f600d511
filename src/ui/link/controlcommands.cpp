/*
 * Runs controller commands from the main window. Power and pause are sent at once; timer,
 * brightness, border, settings and display search run as modal dialogs. Before a command, the send
 * port is set to the port shown in the list and the replies are reset. The send buttons are
 * disabled around each command. Results appear as a note in the status panel through reportDone,
 * which dialogs also reach through the context's commandDone callback.
 */
#include "ui/link/controlcommands.h"

#include "link/addressselectors.h"
#include "link/displaycontrol.h"
#include "link/displaysearch.h"
#include "link/linkmessages.h"
#include "ui/app/statuspanels.h"
#include "ui/app/userprompts.h"
#include "ui/link/controllerport.h"
#include "ui/link/sendcommands.h"
#include "ui/link/tfcom.h"
#include "ui/link/tflight.h"
#include "ui/link/tflsbk.h"
#include "ui/link/tfmana.h"
#include "ui/link/tfset1.h"
#include "ui/link/tfsettimer.h"

#include <QComboBox>

namespace lumetra {

ControlCommands::ControlCommands(const Parts &parts) : QObject(parts.window), m_parts(parts)
{
    // Created at start-up and kept, so its check box outlives each opening.
    m_border = new TF_LSBK(context(), parts.window);
    m_gate = new TFMANA(context(), parts.window);
}

ControlContext ControlCommands::context() const
{
    // A new context is built for each dialog. Its callback captures this, so every dialog reports
    // through the same status note.
    ControlContext c;
    c.workspace = m_parts.workspace;
    c.port = &m_parts.send->port();
    c.defaultProject = m_parts.defaultProject;
    c.prompts = m_parts.prompts;
    c.commandDone = [this](const QString &command) { reportDone(command); };
    return c;
}

void ControlCommands::prepareLink()
{
    Workspace &ws = *m_parts.workspace;
    // The port as the list shows it, as for the send.
    m_parts.send->port().usePort(m_parts.ports->currentText());
    ws.resetReplies();
}

void ControlCommands::reportDone(const QString &command) const
{
    const QString text = commandDoneMessage(command, isClassA(m_parts.workspace->display().CardModel));
    // A dialog's command runs under the lock: the note starts counting when the lock goes.
    m_parts.panels->showNote(text, m_parts.send->busy() ? 0 : StatusPanels::ResultNoteMilliseconds);
}

void ControlCommands::report(const CommandOutcome &outcome, const QString &command)
{
    // An answered command gets the done note. An unanswered one shows its message, if there is
    // one; otherwise nothing is shown.
    if (outcome.Answered)
        reportDone(command);
    else if (!outcome.Message.isEmpty())
        m_parts.prompts().information(m_parts.window, outcome.Message, outcome.Detail);
}

void ControlCommands::power(bool on)
{
    prepareLink();
    m_parts.send->DISBUTTON();
    // The buttons stay disabled for the whole blocking send and are enabled again before the
    // outcome is reported.
    const CommandOutcome outcome = DisplayControl::SendPower(m_parts.send->port().link(), *m_parts.workspace, on);
    m_parts.send->ENBUTTON();
    report(outcome, on ? tr("强制开机") : tr("强制关机"));
}

void ControlCommands::pause(bool pause)
{
    prepareLink();
    m_parts.send->DISBUTTON();
    const CommandOutcome outcome = DisplayControl::SendPAUSE(m_parts.send->port().link(), *m_parts.workspace, pause);
    m_parts.send->ENBUTTON();
    report(outcome, pause ? tr("暂停显示") : tr("继续显示"));
}

void ControlCommands::runDialog(QDialog &dialog)
{
    prepareLink();
    m_parts.send->DISBUTTON();
    // The port is prepared before the dialog opens, so every command the dialog sends goes through
    // the listed port.
    m_parts.prompts().runModal(dialog);
    m_parts.send->ENBUTTON();
}

void ControlCommands::openTimer()
{
    TFSETTIMER dialog(context(), m_parts.window);
    runDialog(dialog);
}

void ControlCommands::openBrightness()
{
    TFLight dialog(context(), m_parts.window);
    runDialog(dialog);
}

void ControlCommands::openBorder()
{
    runDialog(*m_border);
}

// The gate dialog runs without prepareLink. The settings dialog opens only after the gate is
// accepted, and the return value tells whether it was.
bool ControlCommands::TBXItem16Click()
{
    m_parts.send->DISBUTTON();
    const bool accepted = m_parts.prompts().runModal(*m_gate) == QDialog::Accepted;
    if (accepted) {
        // Made anew for every opening, so it starts from the settings as they are.
        TF_SET1 dialog(context(), m_parts.ports, m_parts.panels, m_parts.window);
        m_parts.prompts().runModal(dialog);
    }
    m_parts.send->ENBUTTON();
    return accepted;
}

void ControlCommands::TBXItem17Click()
{
    // A refused search stops before any port is prepared or any button is disabled.
    if (DisplaySearch::refuses(*m_parts.workspace)) {
        m_parts.prompts().notice(m_parts.window, tr("信息提示"), DisplaySearch::aClassRefusal());
        return;
    }
    TF_com dialog(context(), m_parts.ports, m_parts.panels, m_parts.window);
    runDialog(dialog);
}

} // namespace lumetra
