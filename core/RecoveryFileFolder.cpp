#include "core/RecoveryFileFolder.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/TemporaryFile.h"

namespace tembrik::recovery {

namespace {

// A process number and a count have at most this many digits each.
constexpr std::size_t kMaxDigits = 10;

bool IsOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

bool IsNumber(std::string_view text)
{
    return !text.empty() && text.size() <= kMaxDigits && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Makes the folder and the missing folders above it, each for this user
// alone; `made` when the folder itself is new. A folder that cannot be made
// is reported with what stopped the first missing one above it (permission
// denied, rather than "not found").
FileError MakeFolder(const std::string& folder, bool& made)
{
    int stopped = 0;
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1)) {
        // What exists stays as it is.
        if (::mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST && stopped == 0)
            stopped = errno;
    }
    made = ::mkdir(folder.c_str(), 0700) == 0;
    if (made || errno == EEXIST)
        return {};
    return WriteError(errno == ENOENT && stopped != 0 ? stopped : errno);
}

FileError Refused(std::string reason)
{
    return {FileFailure::AccessDenied, 0, std::move(reason)};
}

}  // namespace

RecoveryFolderHandle OpenFolder(const std::string& folder, bool create, FileError& error)
{
    error = {};
    bool made = false;
    if (create && (error = MakeFolder(folder, made)).Failed())
        return {};
    UniqueFd handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!handle.IsOpen()) {
        struct stat named {};
        if (::lstat(folder.c_str(), &named) == 0 && S_ISLNK(named.st_mode))
            error = Refused("the folder is a symbolic link");
        else if (create || errno != ENOENT)
            error = WriteError(errno);
        return {};
    }
    struct stat status {};
    if (::fstat(handle.Get(), &status) != 0) {
        error = WriteError(errno);
        return {};
    }
    if (status.st_uid != ::geteuid()) {
        error = Refused("the folder belongs to another user");
        return {};
    }
    if ((status.st_mode & (S_IWGRP | S_IWOTH)) != 0 && !(made && ::fchmod(handle.Get(), 0700) == 0)) {
        error = Refused("other users may write in the folder");
        return {};
    }
    return std::make_shared<const UniqueFd>(std::move(handle));
}

std::string CopyName(const std::string& stem)
{
    return stem + std::string(kCopySuffix);
}

std::string LockName(const std::string& stem)
{
    return stem + std::string(kLockSuffix);
}

std::string StemOf(std::string_view name, std::string_view suffix)
{
    if (!name.ends_with(suffix))
        return {};
    const std::string_view stem = name.substr(0, name.size() - suffix.size());
    const std::size_t dash = stem.find('-');
    if (dash == std::string_view::npos || !IsNumber(stem.substr(0, dash)) || !IsNumber(stem.substr(dash + 1)))
        return {};
    return std::string(stem);
}

UniqueFd TakeLock(int folder, const std::string& stem, LockFile open, bool& made)
{
    const std::string name = LockName(stem);
    constexpr int kFlags = O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    UniqueFd lock;
    if (open != LockFile::Existing)
        lock = UniqueFd(::openat(folder, name.c_str(), kFlags | O_CREAT | O_EXCL, 0600));
    made = lock.IsOpen();
    if (!made && open != LockFile::New && (open == LockFile::Existing || errno == EEXIST))
        lock = UniqueFd(::openat(folder, name.c_str(), kFlags));
    struct stat opened {};
    if (!lock.IsOpen() || ::fstat(lock.Get(), &opened) != 0 || !IsOwnRegularFile(opened) ||
        ::flock(lock.Get(), LOCK_EX | LOCK_NB) != 0)
        return {};
    // Only the holder of a lock removes it: the name must still be this file.
    struct stat named {};
    if (::fstatat(folder, name.c_str(), &named, AT_SYMLINK_NOFOLLOW) != 0 || named.st_dev != opened.st_dev ||
        named.st_ino != opened.st_ino)
        return {};
    return lock;
}

void RemoveCopy(int folder, const std::string& stem)
{
    ::unlinkat(folder, CopyName(stem).c_str(), 0);
    RemoveTemporaries(folder, CopyName(stem), false);
    ::unlinkat(folder, LockName(stem).c_str(), 0);
}

}  // namespace tembrik::recovery
