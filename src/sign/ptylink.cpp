/*
 * Provides a CardLine on a POSIX pseudo-terminal. open creates the master and slave pair, sets the
 * slave raw, makes the master non-blocking and points a symbolic link at the slave device. A
 * socket notifier on the master then calls readAvailable, which reads everything waiting and emits
 * it as one received signal. write loops until all its bytes are out. close undoes open; it is
 * called at the start of open and from the destructor, so a PtyLink can be reopened.
 */
#include "sign/ptylink.h"

#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

namespace lumetra::sign {

PtyLink::PtyLink(QObject *parent) : CardLine(parent) {}

PtyLink::~PtyLink()
{
    close();
}

bool PtyLink::open(const QString &linkPath)
{
    // A previous terminal and link are released first.
    close();
    // The link's folder is made when it is missing, as any output folder.
    const QString folder = QFileInfo(linkPath).absolutePath();
    if (!QDir().mkpath(folder)) {
        m_error = QStringLiteral("cannot make the folder %1").arg(folder);
        return false;
    }
    const QFileInfo existing(linkPath);
    // A regular file or folder at the path is never replaced.
    if (existing.exists() && !existing.isSymLink()) {
        m_error = QStringLiteral("%1 exists and is no link").arg(linkPath);
        return false;
    }
    m_master = posix_openpt(O_RDWR | O_NOCTTY);
    // The checks stop at the first failure; close then releases the master if it was opened.
    if (m_master < 0 || grantpt(m_master) != 0 || unlockpt(m_master) != 0) {
        m_error = QStringLiteral("cannot open a pseudo-terminal: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    const char *name = ptsname(m_master);
    m_device = QString::fromLocal8Bit(name ? name : "");
    // Without a holder of the device the master reports a hang-up whenever
    // no client has the port open.
    m_slave = ::open(name, O_RDWR | O_NOCTTY);
    if (m_slave < 0) {
        m_error = QStringLiteral("cannot open %1: %2").arg(m_device, QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    // Raw bytes both ways until a client sets its own mode.
    termios t{};
    if (tcgetattr(m_slave, &t) == 0) {
        cfmakeraw(&t);
        tcsetattr(m_slave, TCSANOW, &t);
    }
    ::fcntl(m_master, F_SETFL, ::fcntl(m_master, F_GETFL) | O_NONBLOCK);

    // A leftover link is removed only after the terminal is ready, so a failed open leaves it in
    // place.
    if (existing.isSymLink())
        ::unlink(QFile::encodeName(linkPath).constData());
    if (::symlink(QFile::encodeName(m_device).constData(), QFile::encodeName(linkPath).constData()) != 0) {
        m_error =
            QStringLiteral("cannot make the link %1: %2").arg(linkPath, QString::fromLocal8Bit(std::strerror(errno)));
        close();
        return false;
    }
    m_link = linkPath;
    // The notifier is made last and owned by this object; reads start only once everything is set
    // up.
    m_notifier = new QSocketNotifier(m_master, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &PtyLink::readAvailable);
    return true;
}

void PtyLink::close()
{
    // The notifier goes first, so no read is signalled on a descriptor that is being closed.
    delete m_notifier;
    m_notifier = nullptr;
    if (!m_link.isEmpty()) {
        // Only our own link goes; another card may have taken the path since.
        if (QFileInfo(m_link).symLinkTarget() == m_device)
            ::unlink(QFile::encodeName(m_link).constData());
        m_link.clear();
    }
    if (m_slave >= 0)
        ::close(m_slave);
    if (m_master >= 0)
        ::close(m_master);
    // Both are reset to -1, so a second close, or write after close, does nothing.
    m_slave = m_master = -1;
}

void PtyLink::write(const QByteArray &bytes)
{
    qsizetype done = 0;
    // Loops over partial writes. Any error other than an interrupt is reported on standard error,
    // and the rest of the bytes are not written.
    while (m_master >= 0 && done < bytes.size()) {
        const ssize_t n = ::write(m_master, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            std::fprintf(stderr, "lumetra-sign: write failed: %s\n", std::strerror(errno));
            return;
        }
        done += n;
    }
}

void PtyLink::readAvailable()
{
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        // Reads in chunks of 4096 bytes until the read returns nothing or fails.
        const ssize_t n = ::read(m_master, chunk, sizeof chunk);
        if (n > 0) {
            bytes.append(chunk, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // A read of 0 also ends the loop.
        break; // EAGAIN: all read
    }
    if (!bytes.isEmpty())
        emit received(bytes);
}

} // namespace lumetra::sign
