#include "core/InPlaceWrite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileName.h"
#include "core/RegularFile.h"
#include "core/TemporaryFile.h"
#include "core/UniqueFd.h"

namespace tembrik {

namespace {

// Another save of the file is waited for this long (attempts times pause).
constexpr int kLockAttempts = 100;
constexpr useconds_t kLockPauseMicroseconds = 50'000;

// Takes an exclusive lock on the open file, waiting a few seconds at most for
// another writer to finish; the system's error, or 0. A file system without
// locks writes without one.
int LockWhole(int file)
{
    for (int attempt = 0;; ++attempt) {
        if (::flock(file, LOCK_EX | LOCK_NB) == 0)
            return 0;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return 0;
        if (attempt == kLockAttempts)
            return EWOULDBLOCK;
        ::usleep(kLockPauseMicroseconds);
    }
}

// True when the file-size limit (ulimit -f) lets a file have `size` bytes.
bool FitsSizeLimit(std::size_t size)
{
    rlimit limit {};
    return ::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || size <= limit.rlim_cur;
}

// Keeps `old` in a synced temporary file of `name` in `folder`; false when it
// cannot be made (a folder this user may not write, a full disk), and the old
// content is then kept in memory alone.
bool KeepBackup(int folder, TemporaryFile& backup, const std::string& name, std::string_view old)
{
    UniqueFd file;
    if (backup.Create(name, 0600, file) != 0)
        return false;
    if (WriteAllAt(file.Get(), old, 0) != 0 || ::fsync(file.Get()) != 0 || file.Close() != 0 ||
        SyncFolder(folder) != 0) {
        backup.Remove();
        return false;
    }
    return true;
}

// Writes `bytes` over the open file, cuts it to their length and syncs it;
// the system's error, or 0.
int Overwrite(int file, std::string_view bytes)
{
    if (const int error = WriteAllAt(file, bytes, 0))
        return error;
    if (::ftruncate(file, static_cast<off_t>(bytes.size())) != 0)
        return errno;
    return ::fsync(file) != 0 ? errno : 0;
}

// Puts the old content back; cut to its length first, which frees the space
// a longer new content took.
int PutBack(int file, std::string_view old)
{
    if (::ftruncate(file, static_cast<off_t>(old.size())) != 0)
        return errno;
    return Overwrite(file, old);
}

// The path of the open folder, to tell the user; empty when the system does
// not say.
std::string FolderPath(int folder)
{
    std::string path(PATH_MAX, '\0');
    const ssize_t length =
        ::readlink(("/proc/self/fd/" + std::to_string(folder)).c_str(), path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) == path.size() || path.front() != '/')
        return {};
    path.resize(static_cast<std::size_t>(length));
    return path;
}

// What the user must know when neither content could be written whole.
std::string DamageNote(int folder, const TemporaryFile* backup)
{
    if (!backup)
        return "the file may be damaged, and its old content could not be kept";
    const std::string path = FolderPath(folder);
    const std::string where = path.empty() ? backup->Name() + " beside it" : path + "/" + backup->Name();
    return "the file may be damaged; its old content is kept in " + ShowableName(where);
}

// Reserves the space a longer content needs. Where the system cannot
// (EOPNOTSUPP), the old content kept alone makes the write safe.
int Reserve(int file, std::size_t oldSize, std::size_t size)
{
    if (size <= oldSize || ::fallocate(file, 0, 0, static_cast<off_t>(size)) == 0 || errno == EOPNOTSUPP)
        return 0;
    return errno;
}

// The failure `error` of a write that had begun, once the old content is back;
// where it cannot be put back, the backup stays and the detail says so.
FileError PutBackAfter(int error, int file, std::string_view old, int folder, TemporaryFile* backup)
{
    FileError failure = WriteError(error);
    if (PutBack(file, old) != 0) {
        failure.detail = DamageNote(folder, backup);
        if (backup)
            backup->Keep();
    }
    return failure;
}

}  // namespace

FileError WriteInPlace(int folder, const std::string& name, std::string_view bytes)
{
    UniqueFd file(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!file.IsOpen())
        return WriteError(errno);
    if (const int error = LockWhole(file.Get()))
        return WriteError(error);
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return WriteError(errno);
    if (FileError error = TypeFailure(status.st_mode); error.Failed())
        return error;
    // Read under the lock: a save that went before has finished.
    std::string old;
    if (FileError error = ReadOpenFile(file.Get(), static_cast<std::size_t>(status.st_size), old); error.Failed())
        return error;
    // The old content must fit as well, to be written back.
    if (!FitsSizeLimit(std::max(bytes.size(), old.size())))
        return WriteError(EFBIG);
    TemporaryFile backup(folder);
    const bool backedUp = KeepBackup(folder, backup, name, old);
    int error = Reserve(file.Get(), old.size(), bytes.size());
    if (error == 0)
        error = Overwrite(file.Get(), bytes);
    if (error != 0)
        return PutBackAfter(error, file.Get(), old, folder, backedUp ? &backup : nullptr);
    if (const int closed = file.Close())
        return WriteError(closed);
    return {};
}

}  // namespace tembrik
