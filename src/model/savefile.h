#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lumetra {

// Files that are replaced together: each is written whole to a temporary
// file in its own folder at once, and only commit() renames them over the
// old files. A failure before commit() (full disk, file-size limit, missing
// folder) throws Error naming the file and leaves every old file as it was;
// temporaries that were not committed are removed.
class FileBatch
{
public:
    FileBatch() = default;
    FileBatch(const FileBatch &) = delete;
    FileBatch &operator=(const FileBatch &) = delete;
    ~FileBatch();

    void add(const QString &path, const QByteArray &bytes);
    void commit();

private:
    struct Pending
    {
        QString path;
        QByteArray target; // local 8-bit path of the file to replace
        QByteArray temp;
    };
    std::vector<Pending> m_pending;
};

// One file written whole or not at all (a batch of one).
void writeFileAtomically(const QString &path, const QByteArray &bytes);

// Removes what saves cut short (a kill, a crash) left in folder: the
// temporaries of files whose names match one of the wildcard patterns, by
// this class's own naming (".NAME." and six letters or digits), last written
// more than StaleTemporaryAge seconds ago. Failures to remove are ignored.
inline constexpr int StaleTemporaryAge = 600;
void removeStaleTemporaries(const QString &folder, const QStringList &namePatterns);

// What stands at path when it is no plain file: "是文件夹，不是文件" or
// "是设备或其他特殊文件，不是普通文件"; empty for a plain file or nothing.
QString notAPlainFile(const QString &path);

// Every program calls this first: past a file-size limit a write then fails
// with EFBIG and is reported with the file's name, instead of SIGXFSZ ending
// the process without a word.
void ignoreFileSizeSignal();

// Creates the folder (and its parents) when it is missing; throws Error.
void ensureFolder(const QString &path);

} // namespace lumetra
