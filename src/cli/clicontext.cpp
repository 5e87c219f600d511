/*
 * Holds the command line's workspace and streams. openLikeTheWindow loads the home's default
 * project first and then, when it is a different file, the named one, printing every load warning
 * to standard error.
 */
#include "cli/clicontext.h"

#include "model/apphome.h"
#include "model/error.h"
#include "model/projectfile.h"
#include "model/savefile.h"

#include <QFileInfo>

#include <cstdio>

namespace lumetra::cli {

CliContext::CliContext(const QString &home) : m_home(home), m_out(stdout), m_err(stderr) {}

void CliContext::openLikeTheWindow(const QString &project)
{
    const QFileInfo info(project);
    if (!info.exists())
        throw Error(QStringLiteral("项目文件 \"%1\" 不存在。").arg(project), project);
    // A non-empty answer is the reason the path is not a plain file, and it goes into the message.
    const QString notFile = notAPlainFile(project);
    if (!notFile.isEmpty())
        throw Error(QStringLiteral("项目文件 \"%1\" %2。").arg(project, notFile), project);

    const QString defaultPath = AppHome::defaultProjectPath(m_home);
    setProjectPath(m_workspace, defaultPath);
    QStringList warnings = LoadProject(m_workspace, defaultPath);
    // As the window shows the default project before anything else is opened:
    // another project's load keeps these settings.
    refreshWorkingSettings(m_workspace);
    // Compared as absolute paths, so naming the default project does not load it twice.
    if (info.absoluteFilePath() != QFileInfo(defaultPath).absoluteFilePath())
        warnings += openProjectFile(m_workspace, info.absoluteFilePath());
    for (const QString &warning : std::as_const(warnings))
        m_err << warning << "\n";
    m_err.flush();
}

void CliContext::takeDisplaySettings()
{
    refreshWorkingSettings(m_workspace);
}

} // namespace lumetra::cli
