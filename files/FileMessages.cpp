/*
 * Turns a file name and a failure into the text the window shows. Names come from the path's own
 * showable and title forms, and a failure becomes one sentence naming the file, with the system's
 * cause after a colon when the error has one, and a full stop at the end.
 */
#include "files/FileMessages.h"

namespace {

using tembrik::FileFailure;

// The sentence for a failure, without its full stop.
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
    // Reached only by a value that none of the cases names; there is no sentence then.
    return {};
}

}  // namespace

QString ShownName(const tembrik::FilePath& path)
{
    return QString::fromStdString(path.Showable());
}

QString ShownTitle(const tembrik::FilePath& path)
{
    return QString::fromStdString(path.Title());
}

QString FileErrorMessage(const tembrik::FileError& error, const tembrik::FilePath& path)
{
    // An error that did not fail gives an empty string, not a sentence about the file.
    if (!error.Failed())
        return {};
    QString message = Sentence(error.failure, ShownName(path));
    // An empty cause adds nothing, so the sentence ends right after the name, as in "<name> was
    // not found.".
    if (const std::string cause = tembrik::FileErrorCause(error); !cause.empty())
        message += QStringLiteral(": ") + QString::fromStdString(cause);
    return message + QLatin1Char('.');
}
