/*
 * Implements the one shared path by which control dialogs turn a CommandOutcome into feedback; an
 * unanswered outcome whose Message is empty produces nothing at all.
 */
#include "ui/link/controlcontext.h"

#include "link/controllerlink.h"
#include "ui/app/userprompts.h"

namespace lumetra {

void ControlContext::report(QWidget *parent, const CommandOutcome &outcome, const QString &command) const
{
    if (outcome.Answered)
        done(command);
    else if (!outcome.Message.isEmpty())
        prompts().information(parent, outcome.Message, outcome.Detail);
}

} // namespace lumetra
