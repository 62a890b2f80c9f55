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
    return tembrik::TypeFailure(status.st_mode);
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
    return QString::fromUtf8(tembrik::FileFailureMessage(failure, QDir::toNativeSeparators(path).toUtf8().toStdString()));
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
