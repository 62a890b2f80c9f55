/*
 * Opens and reads regular files without blocking on pipes or devices, writes bytes out whole at an
 * offset, lists the names in an open folder, and tells whether two paths name one file.
 * OpenRegularFile checks the file's type twice, by path before opening and by handle after, and
 * TypeFailure gives the verdict both times. ReadRegularFile joins OpenRegularFile to ReadOpenFile
 * and closes the handle whatever the read gave. Failures come back as a FileError built from
 * errno, but WriteAllAt answers the raw errno.
 */
#include "core/RegularFile.h"

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <string_view>
#include <unistd.h>

namespace tembrik {

// A folder is refused as access denied, as the framework always refused it; any
// other kind of file that is not regular has its own message.
FileError TypeFailure(unsigned mode)
{
    if (S_ISDIR(mode))
        return {FileFailure::AccessDenied, 0};
    return {S_ISREG(mode) ? FileFailure::None : FileFailure::NotRegular, 0};
}

int OpenRegularFile(const std::string& path, FileError& error)
{
    struct stat status {};
    // stat follows symbolic links, so a link to a regular file passes and is judged by its target.
    if (::stat(path.c_str(), &status) != 0) {
        error = ReadError(errno);
        return -1;
    }
    if (error = TypeFailure(status.st_mode); error.Failed())
        return -1;
    // The path may name another file by the time it is opened: open without
    // waiting for a writer, then look again at what was opened.
    const int handle = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0) {
        error = ReadError(errno);
        return -1;
    }
    // A handle that fstat cannot examine, or that is no longer a regular file, is closed here and
    // never reaches the caller.
    error = ::fstat(handle, &status) == 0 ? TypeFailure(status.st_mode) : ReadError(errno);
    if (!error.Failed())
        return handle;
    ::close(handle);
    return -1;
}

FileError ReadOpenFile(int handle, std::size_t limit, std::string& bytes)
{
    FileError error;
    // The string is sized to `limit` first so that read fills it in place; the resize at the end
    // trims it. With limit 10 and a 4-byte file, read gives 4 and then 0, and `bytes` ends 4 long.
    bytes.assign(limit, '\0');
    std::size_t filled = 0;
    while (filled < limit) {
        const ssize_t got = ::read(handle, bytes.data() + filled, limit - filled);
        // A signal before any byte arrived is no failure; the read is tried again at the same
        // place.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = ReadError(errno);
            break;
        }
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    // After a failing read, the bytes that arrived before the failure stay in `bytes` beside the
    // error.
    bytes.resize(filled);
    return error;
}

int WriteAllAt(int handle, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        // pwrite may write fewer bytes than asked: with 100 bytes and 60 written, the next call
        // writes the last 40 at offset + 60.
        const ssize_t written = ::pwrite(handle, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)  // no progress, and no error to say why
            return EIO;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

FileError ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes)
{
    FileError error;
    const int handle = OpenRegularFile(path, error);
    if (handle < 0)
        return error;
    error = ReadOpenFile(handle, limit, bytes);
    ::close(handle);
    return error;
}

std::vector<std::string> FolderEntries(int folder)
{
    std::vector<std::string> names;
    // Reopening "." gives fdopendir a handle of its own, so that closedir never closes the
    // caller's `folder`.
    const int handle = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* listing = handle >= 0 ? ::fdopendir(handle) : nullptr;
    if (!listing) {
        if (handle >= 0)
            ::close(handle);
        return names;
    }
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            names.emplace_back(name);
    }
    ::closedir(listing);
    return names;
}

bool IsSameExistingFile(const std::string& first, const std::string& second)
{
    struct stat one {};
    struct stat other {};
    // Both paths are resolved through links, so two names, or a link and its target, count as the
    // same file.
    return ::stat(first.c_str(), &one) == 0 && ::stat(second.c_str(), &other) == 0 && one.st_dev == other.st_dev &&
           one.st_ino == other.st_ino;
}

}  // namespace tembrik
