#include "core/RegularFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tembrik {

namespace {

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

}  // namespace

// A folder is refused as access denied, as the framework always refused it; any
// other kind of file that is not regular has its own message.
FileFailure TypeFailure(unsigned mode)
{
    if (S_ISDIR(mode))
        return FileFailure::AccessDenied;
    return S_ISREG(mode) ? FileFailure::None : FileFailure::NotRegular;
}

std::string FileFailureMessage(FileFailure failure, std::string_view path)
{
    const std::string name(path);
    switch (failure) {
    case FileFailure::None:
        return {};
    case FileFailure::NotFound:
        return name + " was not found.";
    case FileFailure::AccessDenied:
        return "Access to " + name + " was denied.";
    case FileFailure::NotRegular:
        return name + " is not a regular file.";
    case FileFailure::DiskFull:
        return "Disk full while accessing " + name + ".";
    case FileFailure::BadFormat:
        return "Unexpected file format.";
    case FileFailure::ReadError:
        return "An unexpected error occurred while reading " + name + ".";
    case FileFailure::WriteError:
        return "An unexpected error occurred while writing " + name + ".";
    }
    return {};
}

int OpenRegularFile(const std::string& path, FileFailure& failure)
{
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) {
        failure = ReadFailure(errno);
        return -1;
    }
    if (failure = TypeFailure(status.st_mode); failure != FileFailure::None)
        return -1;
    // The path may name another file by the time it is opened: open without
    // waiting for a writer, then look again at what was opened.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        failure = ReadFailure(errno);
        return -1;
    }
    failure = ::fstat(handle, &status) == 0 ? TypeFailure(status.st_mode) : FileFailure::ReadError;
    if (failure == FileFailure::None)
        return handle;
    ::close(handle);
    return -1;
}

FileFailure ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    FileFailure failure = FileFailure::None;
    const int handle = OpenRegularFile(path, failure);
    if (handle < 0)
        return failure;
    bytes.assign(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(handle, bytes.data() + filled, limit - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            failure = FileFailure::ReadError;
            break;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    ::close(handle);
    bytes.resize(filled);
    return failure;
}

bool IsSameExistingFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

}  // namespace tembrik
