#include "framework/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows before it gives up.
constexpr int kMaxLinkDepth = 40;

bool StatusOf(const QString& path, struct stat& status)
{
    return ::stat(QFile::encodeName(path).constData(), &status) == 0;
}

// Why a file could not be looked at or opened for reading, from the system's error.
FileFailure ReadFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return FileFailure::NotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return FileFailure::AccessDenied;
    case ENXIO:  // a socket, or a device with nothing behind it
        return FileFailure::NotRegular;
    default:
        return FileFailure::ReadError;
    }
}

// A folder is refused as the framework always refused it; any other kind of
// file that is not regular has its own message.
FileFailure TypeFailure(mode_t mode)
{
    if (S_ISDIR(mode))
        return FileFailure::AccessDenied;
    return S_ISREG(mode) ? FileFailure::None : FileFailure::NotRegular;
}

// The file that a path finally names, following a chain of symbolic links. A
// link whose target does not exist yet names that target.
QString FinalTarget(const QString& path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < kMaxLinkDepth && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.filePath();
}

// Whether `target` may be replaced: nothing there yet, or a regular file.
FileFailure ReplaceFailure(const QString& target)
{
    struct stat status {};
    if (!StatusOf(target, status))
        return FileFailure::None;  // made new; a missing folder shows when it is created
    return TypeFailure(status.st_mode);
}

// Why a file could not be created or replaced.
FileFailure OpenForWritingFailure(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (!folder.isDir())
        return FileFailure::NotFound;
    if (info.isDir() || (info.exists() && !info.isWritable()) || !folder.isWritable())
        return FileFailure::AccessDenied;
    return FileFailure::WriteError;
}

FileFailure WriteFailure(const QFileDevice& file)
{
    return file.error() == QFileDevice::ResourceError ? FileFailure::DiskFull : FileFailure::WriteError;
}

FileFailure SyncFailure(int error)
{
    return error == ENOSPC || error == EDQUOT ? FileFailure::DiskFull : FileFailure::WriteError;
}

// Writes, flushes and syncs the whole content. QSaveFile::commit() would
// rename the file even after the flush of its last buffered bytes failed.
FileFailure WriteThrough(QSaveFile& file, const QByteArray& bytes)
{
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError)
        return WriteFailure(file);
    if (::fsync(file.handle()) != 0)
        return SyncFailure(errno);
    return FileFailure::None;
}

}  // namespace

QString FileFailureMessage(FileFailure failure, const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    switch (failure) {
    case FileFailure::None:
        return {};
    case FileFailure::NotFound:
        return QStringLiteral("%1 was not found.").arg(name);
    case FileFailure::AccessDenied:
        return QStringLiteral("Access to %1 was denied.").arg(name);
    case FileFailure::NotRegular:
        return QStringLiteral("%1 is not a regular file.").arg(name);
    case FileFailure::DiskFull:
        return QStringLiteral("Disk full while accessing %1.").arg(name);
    case FileFailure::BadFormat:
        return QStringLiteral("Unexpected file format.");
    case FileFailure::ReadError:
        return QStringLiteral("An unexpected error occurred while reading %1.").arg(name);
    case FileFailure::WriteError:
        return QStringLiteral("An unexpected error occurred while writing %1.").arg(name);
    }
    return {};
}

FileFailure OpenRegularFile(QFile& file, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0)
        return ReadFailure(errno);
    if (const FileFailure failure = TypeFailure(status.st_mode); failure != FileFailure::None)
        return failure;
    // The path may name another file by the time it is opened: open without
    // waiting for a writer, then look again at what was opened.
    const int handle = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return ReadFailure(errno);
    FileFailure failure = FileFailure::ReadError;
    if (::fstat(handle, &status) == 0)
        failure = TypeFailure(status.st_mode);
    if (failure == FileFailure::None && file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return FileFailure::None;
    ::close(handle);
    return failure == FileFailure::None ? FileFailure::ReadError : failure;
}

FileFailure WriteRegularFile(const QString& path, const QByteArray& bytes)
{
    const QString target = FinalTarget(path);
    if (const FileFailure failure = ReplaceFailure(target); failure != FileFailure::None)
        return failure;
    QSaveFile file(target);
    if (!file.open(QIODevice::WriteOnly))
        return OpenForWritingFailure(target);
    FileFailure failure = WriteThrough(file, bytes);
    if (failure == FileFailure::None)
        failure = ReplaceFailure(target);  // it may have changed while the content was written
    if (failure != FileFailure::None) {
        file.cancelWriting();
        return failure;
    }
    return file.commit() ? FileFailure::None : WriteFailure(file);
}

bool IsSameExistingFile(const QString& first, const QString& second)
{
    struct stat one {};
    struct stat other {};
    return StatusOf(first, one) && StatusOf(second, other) && one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}
