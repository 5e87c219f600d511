#include "model/savefile.h"

#include "model/error.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumetra {

namespace {

Error writeError(const QString &path, int error)
{
    const QString reason = QString::fromLocal8Bit(std::strerror(error));
    return Error(QStringLiteral("无法写入文件 \"%1\"：%2").arg(path, reason), path);
}

// A symbolic link at the path is replaced by the new file, never written
// through: a project unpacked from an archive must not reach files outside.
QByteArray targetOf(const QString &path)
{
    return QFile::encodeName(QFileInfo(path).absoluteFilePath());
}

// mkstemp's six characters.
bool isTemporarySuffix(QStringView suffix)
{
    return suffix.size() == 6 &&
           std::all_of(suffix.begin(), suffix.end(), [](QChar c) { return c.isLetterOrNumber() && c.unicode() < 128; });
}

bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = ENOSPC;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

FileBatch::~FileBatch()
{
    for (const Pending &p : m_pending)
        ::unlink(p.temp.constData());
}

void FileBatch::add(const QString &path, const QByteArray &bytes)
{
    Pending p{path, targetOf(path), {}};
    const qsizetype slash = p.target.lastIndexOf('/');
    p.temp = p.target.left(slash + 1) + '.' + p.target.mid(slash + 1) + ".XXXXXX";

    // No fsync: the rename gives all-or-nothing for every file, and syncing
    // each of a project's many small files would cost more than the save.
    const int fd = ::mkstemp(p.temp.data());
    if (fd < 0)
        throw writeError(path, errno);
    struct stat old;
    const mode_t mode = ::lstat(p.target.constData(), &old) == 0 && S_ISREG(old.st_mode) ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0 || !writeAll(fd, bytes.constData(), bytes.size())) {
        const int error = errno;
        ::close(fd);
        ::unlink(p.temp.constData());
        throw writeError(path, error);
    }
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(p.temp.constData());
        throw writeError(path, error);
    }
    m_pending.push_back(std::move(p));
}

void FileBatch::commit()
{
    while (!m_pending.empty()) {
        const Pending &p = m_pending.front();
        if (::rename(p.temp.constData(), p.target.constData()) != 0)
            throw writeError(p.path, errno); // the destructor removes what is left
        m_pending.erase(m_pending.begin());
    }
}

void writeFileAtomically(const QString &path, const QByteArray &bytes)
{
    FileBatch batch;
    batch.add(path, bytes);
    batch.commit();
}

QString notAPlainFile(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || S_ISREG(st.st_mode))
        return QString();
    if (S_ISDIR(st.st_mode))
        return QStringLiteral("是文件夹，不是文件");
    return QStringLiteral("是设备或其他特殊文件，不是普通文件");
}

void ignoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

void removeStaleTemporaries(const QString &folder, const QStringList &namePatterns)
{
    if (folder.isEmpty())
        return;
    QStringList filters;
    for (const QString &pattern : namePatterns)
        filters << QLatin1Char('.') + pattern + QStringLiteral(".??????");
    const QDir dir(folder);
    // A temporary this young may belong to a save running right now in
    // another process; a save takes seconds at most.
    const QDateTime youngest = QDateTime::currentDateTimeUtc().addSecs(-StaleTemporaryAge);
    for (const QString &name :
         dir.entryList(filters, QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive)) {
        const QString path = dir.filePath(name);
        if (isTemporarySuffix(QStringView(name).right(6)) && QFileInfo(path).lastModified().toUTC() < youngest)
            ::unlink(QFile::encodeName(path).constData());
    }
}

void ensureFolder(const QString &path)
{
    if (QDir(path).exists())
        return;
    if (!QDir().mkpath(path))
        throw Error(QStringLiteral("无法创建文件夹 \"%1\"").arg(path), path);
}

} // namespace lumetra
