#include "core/FileError.h"

#include "core/FileName.h"

#include <cerrno>
#include <cstring>

namespace tembrik {

namespace {

// The failures that reading and writing have in common; ReadError otherwise.
FileFailure CommonFailure(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
        return FileFailure::NotFound;
    case ELOOP:
        return FileFailure::LinkLoop;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return FileFailure::AccessDenied;
    case ENOSPC:
    case EDQUOT:
        return FileFailure::DiskFull;
    case ENXIO:  // a socket, or a device with nothing behind it
        return FileFailure::NotRegular;
    default:
        return FileFailure::ReadError;
    }
}

// The system's error in words, the same in every locale.
std::string CauseText(int error)
{
    switch (error) {
    case ENOSPC:
        return "No space left on the device";
    case EDQUOT:
        return "Disk quota exceeded";
    case EACCES:
        return "Permission denied";
    default:
        break;
    }
    if (const char* text = ::strerrordesc_np(error))
        return text;
    return "error " + std::to_string(error);
}

// The sentence for a failure, without its full stop.
std::string Sentence(FileFailure failure, const std::string& name)
{
    switch (failure) {
    case FileFailure::None:
        return {};
    case FileFailure::NotFound:
        return name + " was not found";
    case FileFailure::AccessDenied:
        return "Access to " + name + " was denied";
    case FileFailure::NotRegular:
        return name + " is not a regular file";
    case FileFailure::LinkLoop:
        return name + " leads through a loop of symbolic links or too many of them";
    case FileFailure::DiskFull:
        return "Disk full while accessing " + name;
    case FileFailure::BadFormat:
        return "Unexpected file format in " + name;
    case FileFailure::ReadError:
        return "An unexpected error occurred while reading " + name;
    case FileFailure::WriteError:
        return "An unexpected error occurred while writing " + name;
    }
    return {};
}

// Whether the sentence already says what the system's error says.
bool SaysTheCause(FileFailure failure, int error)
{
    return error == 0 || (failure == FileFailure::NotFound && error == ENOENT) ||
           (failure == FileFailure::LinkLoop && error == ELOOP);
}

}  // namespace

FileError ReadError(int error)
{
    return {CommonFailure(error), error};
}

FileError WriteError(int error)
{
    const FileFailure failure = CommonFailure(error);
    return {failure == FileFailure::ReadError ? FileFailure::WriteError : failure, error};
}

std::string FileErrorMessage(const FileError& error, std::string_view path)
{
    if (!error.Failed())
        return {};
    std::string message = Sentence(error.failure, ShowableName(path));
    if (!SaysTheCause(error.failure, error.cause))
        message += ": " + CauseText(error.cause);
    return message + ".";
}

}  // namespace tembrik
