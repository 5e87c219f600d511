/*
 * Opens a project as the window does and saves it, either to its own path or, with --as, to a new
 * path made absolute from the current directory.
 */
#include "cli/resavecommand.h"

#include "cli/clicontext.h"

#include "model/projectfile.h"

#include <QFileInfo>

namespace lumetra::cli {

int ResaveCommand::run(CliContext &context, const QStringList &args)
{
    ArgReader reader(args);
    const QString target = reader.option(QStringLiteral("--as"));
    const QString project = reader.positional(1, QStringLiteral("PROJECT")).first();

    context.openLikeTheWindow(project);
    Workspace &ws = context.workspace();
    // Without --as the project is saved in place.
    if (target.isEmpty())
        saveOpenProject(ws);
    else
        saveProjectAs(ws, QFileInfo(target).absoluteFilePath());
    // The workspace's project path is printed after the save.
    context.out() << "saved " << ws.ProjectPath << "\n";
    return ExitOk;
}

} // namespace lumetra::cli
