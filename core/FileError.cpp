#include "core/FileError.h"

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
    case EWOULDBLOCK:  // only a lock that is not given up answers this
        return "Another program keeps the file locked";
    default:
        break;
    }
    if (const char* text = ::strerrordesc_np(error))
        return text;
    return "error " + std::to_string(error);
}

// Whether the kind of failure already says what the system's error says.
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

std::string FileErrorCause(const FileError& error)
{
    if (!error.Failed())
        return {};
    const std::string cause = SaysTheCause(error.failure, error.cause) ? std::string() : CauseText(error.cause);
    if (error.detail.empty())
        return cause;
    return cause.empty() ? error.detail : cause + "; " + error.detail;
}

}  // namespace tembrik
