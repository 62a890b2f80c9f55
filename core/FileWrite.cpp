#include "core/FileWrite.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileIdentity.h"
#include "core/InPlaceWrite.h"
#include "core/LinkTarget.h"
#include "core/RegularFile.h"
#include "core/TemporaryFile.h"

namespace tembrik {

namespace {

// Gives the new file the identity of the old one; `inPlace` when it cannot
// have all of it (or the old file cannot be read to learn it).
FileError CarryOldIdentity(int folder, const std::string& name, const struct stat& old, int file, bool& inPlace)
{
    const UniqueFd original(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    bool carried = false;
    FileError error;
    if (original.IsOpen())
        error = CarryIdentity(original.Get(), old, file, carried);
    inPlace = !carried;
    return error;
}

// Writes the new content to a temporary file created with `mode`, gives it
// the identity of the old file (when there is one), syncs it and renames it
// over `name` in `folder`, then syncs the folder. `inPlace` is set, with
// nothing changed, when the old file's identity cannot be carried.
FileError Replace(int folder, const std::string& name, std::string_view bytes, mode_t mode, const struct stat* old,
                  bool& inPlace)
{
    TemporaryFile temporary(folder);
    UniqueFd file;
    if (const int error = temporary.Create(name, mode, file))
        return WriteError(error);
    if (const int error = WriteAllAt(file.Get(), bytes, 0))
        return WriteError(error);
    if (old) {
        if (FileError error = CarryOldIdentity(folder, name, *old, file.Get(), inPlace); error.Failed() || inPlace)
            return error;
    }
    if (::fsync(file.Get()) != 0)
        return WriteError(errno);
    if (const int error = file.Close())
        return WriteError(error);
    // The target may have become something else while the content was written.
    struct stat now {};
    if (::fstatat(folder, name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (FileError error = TypeFailure(now.st_mode); error.Failed())
            return error;
    }
    if (const int error = temporary.RenameTo(name))
        return WriteError(error);
    // The rename reaches the disk only with its folder.
    if (const int error = SyncFolder(folder))
        return WriteError(error);
    return {};
}

}  // namespace

FileError WriteRegularFile(const std::string& path, std::string_view bytes)
{
    LinkTarget target;
    if (FileError error = FindLinkTarget(path, target); error.Failed())
        return error;
    const int folder = target.folder.Get();
    struct stat old {};
    const bool exists = ::fstatat(folder, target.name.c_str(), &old, AT_SYMLINK_NOFOLLOW) == 0;
    if (!exists && errno != ENOENT)
        return WriteError(errno);
    if (exists) {
        if (FileError error = TypeFailure(old.st_mode); error.Failed())
            return error;
        if (::faccessat(folder, target.name.c_str(), W_OK, AT_EACCESS) != 0)
            return WriteError(errno);
    }
    bool inPlace = exists && old.st_nlink > 1;
    FileError error;
    if (!inPlace)
        error = Replace(folder, target.name, bytes, exists ? 0600 : 0666, exists ? &old : nullptr, inPlace);
    if (inPlace && !error.Failed())
        error = WriteInPlace(folder, target.name, bytes);
    // Only once the file holds its new content: the temporary file of a save
    // that was cut off may hold the old content of one written in place.
    if (!error.Failed())
        RemoveTemporaries(folder, target.name, true);
    return error;
}

FileError WriteOwnFile(int folder, const std::string& name, std::string_view bytes)
{
    bool inPlace = false;
    return Replace(folder, name, bytes, 0600, nullptr, inPlace);
}

void IgnoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace tembrik
