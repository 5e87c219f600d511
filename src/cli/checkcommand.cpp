/*
 * Runs the pre-send check. run loads a project as the window would, takes the display settings,
 * checks against today's date and prints each finding to standard output. warn prints the
 * translated findings to standard error for a project that is already loaded.
 */
#include "cli/checkcommand.h"

#include "model/coretext.h"

#include "cli/clicontext.h"

#include "link/presendcheck.h"

#include <QDate>

namespace lumetra::cli {

int CheckCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();
    context.openLikeTheWindow(project);
    context.takeDisplaySettings();
    const QList<SendFinding> findings = PreSendCheck::run(context.workspace(), QDate::currentDate());
    for (const SendFinding &finding : findings)
        context.out() << finding.line() << "\n";
    // Any finding at all makes the exit a failure.
    return findings.isEmpty() ? ExitOk : ExitFailure;
}

bool CheckCommand::warn(CliContext &context)
{
    const QList<SendFinding> findings = PreSendCheck::run(context.workspace(), QDate::currentDate());
    for (const SendFinding &finding : findings)
        context.err() << CoreText::translate(finding.line()) << "\n";
    context.err().flush();
    return !findings.isEmpty();
}

} // namespace lumetra::cli
