#include "framework/RegularFile.h"

#include <QFile>
#include <unistd.h>

#include "core/FileWrite.h"
#include "core/RegularFile.h"
#include "framework/FileName.h"

QString FileErrorMessage(const FileError& error, const QString& path)
{
    // The message shows the name's bytes that are not UTF-8 escaped.
    return QString::fromStdString(tembrik::FileErrorMessage(error, FileNameToBytes(path)));
}

FileError OpenRegularFile(QFile& file, const QString& path)
{
    FileError error;
    const int handle = tembrik::OpenRegularFile(FileNameToBytes(path), error);
    if (handle < 0)
        return error;
    if (file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle))
        return {};
    ::close(handle);
    return {FileFailure::ReadError, 0};
}

FileError WriteRegularFile(const QString& path, const QByteArray& bytes)
{
    return tembrik::WriteRegularFile(FileNameToBytes(path), std::string_view(bytes.constData(), bytes.size()));
}
