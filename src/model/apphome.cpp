/*
 * Finds the application home and fills it with the default project when Project/ is missing.
 * resolve picks the folder and calls seed when needed. seed copies every file of the bundled
 * project, from the installed folder or the built-in resource, into home/Project. The path helpers
 * then build fixed paths under that home, and windowTitle reads the caption from its ExtFile
 * folder.
 */
#include "model/apphome.h"

#include "model/error.h"
#include "model/gbk.h"
#include "model/inidocument.h"
#include "model/projectkeys.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

// Kept outside the lumetra namespace because Q_INIT_RESOURCE cannot be expanded inside a
// namespace; it is called only when the built-in copy is needed.
static void initBundledResources()
{
    Q_INIT_RESOURCE(default_project);
}

// The default project a new home starts from: the installed copy under
// share/lumetra beside bin/ (/usr/share/lumetra for /usr/bin, or wherever a
// package was unpacked), else the copy built into the program.
static QString bundledProject()
{
    const QString programs = QCoreApplication::applicationDirPath();
    if (!programs.isEmpty()) {
        const QString installed = QDir::cleanPath(programs + QStringLiteral("/../share/lumetra/Project"));
        // Project.zvp must be present, not just the folder, so an empty or partial installed
        // folder falls through to the built-in copy.
        if (QFileInfo::exists(installed + QStringLiteral("/Project.zvp")))
            return installed;
    }
    initBundledResources();
    return QStringLiteral(":/home/Project");
}

namespace lumetra {

QString AppHome::resolve(const QString &overrideDir)
{
    QString home = overrideDir;
    if (home.isEmpty()) {
        const QString beside = QCoreApplication::applicationDirPath();
        // A Project/ folder beside the executable wins and is returned without seeding; a
        // non-empty override skips this check entirely.
        if (!beside.isEmpty() && QDir(beside + QStringLiteral("/Project")).exists())
            return QDir::cleanPath(beside);
        home = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        if (home.isEmpty())
            home = QDir::homePath() + QStringLiteral("/.local/share/Lumetra");
    }
    // A relative override becomes absolute against the current directory, so paths built from it
    // later do not move if that directory changes.
    home = QDir::cleanPath(QDir(home).absolutePath());
    if (!QDir(home + QStringLiteral("/Project")).exists())
        seed(home);
    return home;
}

void AppHome::seed(const QString &home)
{
    const QString target = home + QStringLiteral("/Project");
    // This repeats resolve's check so that a direct call never copies over an existing project.
    if (QDir(target).exists())
        return;
    const QString bundled = bundledProject();
    QDirIterator it(bundled, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // The part of source after the bundle root is appended to target; for example,
        // ":/home/Project/ExtFile/title.txt" goes to target + "/ExtFile/title.txt".
        const QString dest = target + source.mid(bundled.size());
        QDir().mkpath(QFileInfo(dest).absolutePath());
        // On a failed copy the files copied so far stay in place, and the Error carries the
        // destination path.
        if (!QFile::copy(source, dest))
            throw Error(QStringLiteral("无法写入文件 \"%1\"").arg(dest), dest);
        // Resource and installed files are read-only; the copies must be editable.
        QFile::setPermissions(dest, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                        QFileDevice::ReadOther);
    }
    // Only files are iterated, so empty folders in the bundle are not reproduced; ExtFile is
    // created in any case.
    QDir().mkpath(target + QStringLiteral("/ExtFile"));
}

QString AppHome::defaultProjectPath(const QString &home)
{
    return home + QStringLiteral("/Project/Project.zvp");
}

QString AppHome::extFileFolder(const QString &home)
{
    return home + QStringLiteral("/Project/ExtFile/");
}

QString AppHome::windowTitle(const QString &home)
{
    try {
        const IniDocument doc = IniDocument::load(extFileFolder(home) + QStringLiteral("title.txt"));
        // A missing section or key falls through to the default caption, the same as an unreadable
        // file.
        if (const auto title = doc.value(ProjectKeys::get().TitleSection, "title"))
            return fromGbk(*title);
    } catch (const Error &) {
        // An unreadable caption file is no reason not to start.
    }
    return QStringLiteral("Lumetra");
}

} // namespace lumetra
