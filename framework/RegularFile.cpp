/*
 * Turns a failed file operation into a sentence for the user, and writes a file whose name is held
 * in a QString by passing the name's bytes on to the core writer.
 */
#include "framework/RegularFile.h"

#include <QFile>
#include <unistd.h>

#include "core/FileWrite.h"
#include "core/RegularFile.h"
#include "framework/FileName.h"

namespace {

// The framework's sentence for a failure, without its full stop.
QString Sentence(FileFailure failure, const QString& name)
{
    switch (failure) {
    case FileFailure::None:
        return {};
    case FileFailure::NotFound:
        return QStringLiteral("%1 was not found").arg(name);
    case FileFailure::AccessDenied:
        return QStringLiteral("Access to %1 was denied").arg(name);
    case FileFailure::NotRegular:
        return QStringLiteral("%1 is not a regular file").arg(name);
    case FileFailure::LinkLoop:
        return QStringLiteral("%1 leads through a loop of symbolic links or too many of them").arg(name);
    case FileFailure::DiskFull:
        return QStringLiteral("Disk full while accessing %1").arg(name);
    case FileFailure::BadFormat:
        return QStringLiteral("Unexpected file format in %1").arg(name);
    case FileFailure::ReadError:
        return QStringLiteral("An unexpected error occurred while reading %1").arg(name);
    case FileFailure::WriteError:
        return QStringLiteral("An unexpected error occurred while writing %1").arg(name);
    }
    // Reached only for a value that is none of the cases above; the caller then gets an empty
    // sentence.
    return {};
}

}  // namespace

QString FileErrorMessage(const FileError& error, const QString& path)
{
    // A call that did not fail gives an empty message, not a sentence.
    if (!error.Failed())
        return {};
    // The name is shown with its bytes that are not UTF-8 escaped.
    QString message = Sentence(error.failure, ShowableFileName(path));
    // A cause, when there is one, follows a colon; with no cause, NotFound on "a.txt" gives "a.txt
    // was not found.".
    if (const std::string cause = tembrik::FileErrorCause(error); !cause.empty())
        message += QStringLiteral(": ") + QString::fromStdString(cause);
    return message + QLatin1Char('.');
}

FileError WriteRegularFile(const QString& path, const QByteArray& bytes)
{
    // The path goes through FileNameToBytes, so any escaped byte in it reaches the system as its
    // original byte.
    return tembrik::WriteRegularFile(FileNameToBytes(path), std::string_view(bytes.constData(), bytes.size()));
}
