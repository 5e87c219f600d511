/*
 * Maps the names stored in a project to paths inside its folder. bareFileName strips any Windows
 * or Unix directory part from the GBK bytes. contentFilePath joins the result to ProjectFolder,
 * falls back to a case-insensitive match and refuses links that lead out of the folder. The zone
 * helpers build names from display, program and slot, and the text helpers keep the final line
 * break from piling up across saves.
 */
#include "model/contentfiles.h"

#include "model/error.h"
#include "model/gbk.h"
#include "model/savefile.h"

#include <QDir>
#include <QFileInfo>

namespace lumetra {

QString bareFileName(QByteArrayView contentFile)
{
    qsizetype cut = -1;
    // The cut is the last separator seen; for example, "C:\dir\a.txt" is cut after the second "\",
    // which leaves "a.txt".
    for (qsizetype i = 0; i < contentFile.size(); ++i) {
        const char c = contentFile[i];
        if (c == '\\' || c == '/')
            cut = i;
        else if (c == '\0')
            return QString();
        else if (isLeadByte(c) && i + 1 < contentFile.size())
            ++i; // a trail byte may be 0x5C ("\") without being a separator
    }
    // cut stays -1 when there is no separator, so the whole name is kept.
    const QByteArrayView bare = contentFile.sliced(cut + 1);
    if (bare.isEmpty() || bare == ".." || bare == ".")
        return QString();
    return fromGbk(bare);
}

namespace {

// The name in folder that equals bare without regard to letter case; the
// first in name order when there are several.
QString caseInsensitiveMatch(const QString &folder, const QString &bare)
{
    // Folders and hidden entries are listed too, and sorting by name makes the same choice on
    // every run.
    const QStringList names = QDir(folder).entryList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString &name : names)
        if (name.compare(bare, Qt::CaseInsensitive) == 0)
            return name;
    return QString();
}

} // namespace

bool insideProjectFolder(const WorkspaceState &state, const QString &path)
{
    // canonicalFilePath is empty for a path that does not exist, including a dangling link, so
    // such a path counts as outside.
    const QString folder = QFileInfo(state.ProjectFolder).canonicalFilePath();
    const QString target = QFileInfo(path).canonicalFilePath();
    // The added "/" keeps a sibling such as /data/proj2 from passing as inside /data/proj; the
    // folder itself also does not count as inside.
    return !folder.isEmpty() && !target.isEmpty() && target.startsWith(folder + QLatin1Char('/'));
}

QString contentFilePath(const WorkspaceState &state, QByteArrayView contentFile)
{
    const QString bare = bareFileName(contentFile);
    if (bare.isEmpty())
        return QString();
    QString path = state.ProjectFolder + bare;
    QFileInfo info(path);
    // A dangling link counts as present, so it is not swapped for a case match and is judged by
    // the link check below.
    if (!info.exists() && !info.isSymLink()) {
        const QString match = caseInsensitiveMatch(state.ProjectFolder, bare);
        if (match.isEmpty())
            return path;
        path = state.ProjectFolder + match;
        info = QFileInfo(path);
    }
    if (info.isSymLink() && !insideProjectFolder(state, path))
        return QString();
    return path;
}

static QString zoneStem(const WorkspaceState &state, int program, int slot)
{
    // Programs are numbered from 1 in the code but from 0 in the file name: display 2, program 1,
    // slot 3 give "2-0-3".
    return QStringLiteral("%1-%2-%3").arg(state.CurrentDisplay).arg(program - 1).arg(slot);
}

QString textFilePath(const WorkspaceState &state, int program, int slot)
{
    // No separator is put between base name and stem, so base "Show" gives "Show2-0-3.txt".
    return state.ProjectFolder + state.ProjectBaseName + zoneStem(state, program, slot) + QStringLiteral(".txt");
}

QString extFileFolder(const WorkspaceState &state)
{
    return state.ProjectFolder + QStringLiteral("ExtFile/");
}

QString zoneBitmapPath(const WorkspaceState &state, int program, int slot)
{
    return extFileFolder(state) + zoneStem(state, program, slot) + QStringLiteral(".bmp");
}

void ensureExtFileFolder(const WorkspaceState &state)
{
    const QString folder = extFileFolder(state);
    // A linked ExtFile would take the zone bitmaps to wherever it leads.
    if (QFileInfo(folder.chopped(1)).isSymLink() && !insideProjectFolder(state, folder.chopped(1)))
        throw Error(QStringLiteral("文件夹 \"%1\" 是指向项目文件夹以外的链接，不写入。").arg(folder), folder);
    ensureFolder(folder);
}

QByteArray textFileBytes(const QByteArray &text)
{
    // Empty text stays an empty file rather than a lone CR LF.
    return text.isEmpty() ? QByteArray() : text + "\r\n";
}

QByteArray textFromFileBytes(const QByteArray &bytes)
{
    // Only one break is removed, so "abc\r\n\r\n" reads back as "abc\r\n" and text that ended in a
    // break keeps it.
    if (bytes.endsWith("\r\n"))
        return bytes.chopped(2);
    if (bytes.endsWith('\n'))
        return bytes.chopped(1);
    return bytes;
}

} // namespace lumetra
