// Qt 6.4's QSaveFile renames its temporary file over the old one even when the flush inside
// commit() failed, so a full disk would leave an empty file and report success. The bytes are
// therefore written with write(2) on the temporary file's descriptor, every call checked, and
// synced before commit(): file systems that allocate late report ENOSPC or EDQUOT only then.

#include "FileWriting.h"

#include "ReportedPath.h"
#include "Translation.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// Symbolic links are followed this deep, as the kernel follows them.
constexpr int MaxLinkDepth = 40;

QString Problem(const QString& path, const QString& reason) {
    return QString::fromStdString(
        Filled(Tr("cannot write {path}: {reason}"),
               {{"path", ReportedPath(path).toStdString()}, {"reason", reason.toStdString()}}));
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Writes every byte to the descriptor, going on after short writes and interruptions. Returns 0,
// or the errno of the failure.
int WriteAll(int descriptor, const QByteArray& bytes) {
    const char* next = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(descriptor, next, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return EIO; // a device that takes nothing would otherwise hold the loop forever
        next += written;
        left -= written;
    }
    return 0;
}

bool SameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

bool IsStreamMode(mode_t mode) {
    return S_ISFIFO(mode) || S_ISCHR(mode) || S_ISSOCK(mode);
}

// A socket cannot be opened as a file: it is one of the program's own standard streams (as
// /dev/stdout names it when the caller's output is a socket), or a named local socket to connect
// to. Returns a descriptor to write to, or -1 with errno set.
int OpenSocket(const QByteArray& nativePath, const struct stat& target) {
    for (const int standard : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat stream {};
        if (::fstat(standard, &stream) == 0 && SameFile(stream, target))
            return ::fcntl(standard, F_DUPFD_CLOEXEC, 0);
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(nativePath.size()) >= sizeof address.sun_path) {
        errno = ENAMETOOLONG;
        return -1;
    }
    std::memcpy(address.sun_path, nativePath.constData(), static_cast<std::size_t>(nativePath.size()));
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0)
        return -1;
    if (::connect(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
        return -1;
    }
    return descriptor;
}

// A pipe, character device or socket: written where it is, never created, truncated or replaced.
QString WriteInPlace(const QString& path, const QByteArray& nativePath, const struct stat& target,
                     const QByteArray& bytes) {
    int descriptor = -1;
    if (S_ISSOCK(target.st_mode)) {
        descriptor = OpenSocket(nativePath, target);
    } else {
        do
            descriptor = ::open(nativePath.constData(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        while (descriptor < 0 && errno == EINTR);
    }
    if (descriptor < 0)
        return Problem(path, SystemReason(errno));
    // Whatever was opened must still be what was looked at: a regular file put there meanwhile
    // would be overwritten in place, not replaced.
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !IsStreamMode(opened.st_mode)) {
        ::close(descriptor);
        return Problem(path, QString::fromStdString(Tr("it changed while it was being opened")));
    }
    int error = WriteAll(descriptor, bytes);
    if (::close(descriptor) != 0 && error == 0 && errno != EINTR)
        error = errno;
    return error == 0 ? QString() : Problem(path, SystemReason(error));
}

// A missing file or a regular one: a temporary file beside it, renamed over it once every byte
// is on the disk.
QString ReplaceFile(const QString& path, const QString& finalPath, const QByteArray& bytes) {
    QSaveFile file(finalPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return Problem(path, file.errorString());
    int error = WriteAll(file.handle(), bytes);
    if (error == 0 && ::fsync(file.handle()) != 0)
        error = errno;
    if (error != 0) {
        file.cancelWriting();
        return Problem(path, SystemReason(error));
    }
    if (!file.commit())
        return Problem(path, file.errorString());
    return {};
}

// The path at the end of the symbolic links, followed as QSaveFile follows them: the file
// replaced is the links' target, and each link stays a link.
bool FollowLinks(const QString& path, QString& finalPath) {
    finalPath = path;
    for (int depth = 0; depth <= MaxLinkDepth; ++depth) {
        const QFileInfo info(finalPath);
        if (!info.isSymLink())
            return true;
        finalPath = info.symLinkTarget();
    }
    return false;
}

QString KindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QString::fromStdString(Tr("it is a folder"));
    if (S_ISBLK(mode))
        return QString::fromStdString(Tr("it is a block device, which is never written over"));
    return QString::fromStdString(Tr("it is neither a file, a pipe nor a device"));
}

} // namespace

QString WriteWholeFile(const QString& path, const QByteArray& bytes) {
    if (path.isEmpty())
        return Problem(path, SystemReason(ENOENT));
    // The kernel follows the links, also /dev/stdout's, which names no path of its own when it
    // leads to a pipe.
    const QByteArray nativePath = QFile::encodeName(path);
    struct stat target {};
    const bool found = ::stat(nativePath.constData(), &target) == 0;
    if (!found && errno != ENOENT)
        return Problem(path, SystemReason(errno));
    if (!found || S_ISREG(target.st_mode)) {
        // Made new, or replaced, at the end of the links, which stay links.
        QString finalPath;
        if (!FollowLinks(path, finalPath))
            return Problem(path, SystemReason(ELOOP));
        return ReplaceFile(path, finalPath, bytes);
    }
    if (IsStreamMode(target.st_mode))
        return WriteInPlace(path, nativePath, target, bytes);
    return Problem(path, KindOf(target.st_mode));
}

bool NamesTheSameFile(const QString& one, const QString& other) {
    struct stat first {};
    struct stat second {};
    return ::stat(QFile::encodeName(one).constData(), &first) == 0 &&
           ::stat(QFile::encodeName(other).constData(), &second) == 0 && SameFile(first, second);
}

bool IsStream(const QString& path) {
    struct stat target {};
    return ::stat(QFile::encodeName(path).constData(), &target) == 0 && IsStreamMode(target.st_mode);
}
