#include "core/FileWrite.h"

#include <cerrno>
#include <csignal>
#include <climits>
#include <cstdlib>
#include <cstdint>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/FileIdentity.h"
#include "core/LinkTarget.h"
#include "core/RegularFile.h"

namespace tembrik {

namespace {

constexpr std::string_view kTemporaryMark = ".tembrik-";
constexpr std::size_t kRandomLetters = 6;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file this much older than now belongs to a save that was cut off.
constexpr std::time_t kStaleSeconds = 60;
constexpr int kCreateAttempts = 100;

// Writes all of `bytes` at `offset`.
int WriteAll(int handle, std::string_view bytes, off_t offset)
{
    while (!bytes.empty()) {
        const ssize_t written = ::pwrite(handle, bytes.data(), bytes.size(), offset);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        bytes.remove_prefix(static_cast<std::size_t>(written));
        offset += written;
    }
    return 0;
}

bool IsTemporaryOf(std::string_view entry, std::string_view prefix)
{
    return entry.size() == prefix.size() + kRandomLetters && entry.starts_with(prefix) &&
           entry.find_first_not_of(kLetters, prefix.size()) == std::string_view::npos;
}

// A temporary file beside the target, removed again unless it was renamed
// over the target.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : m_folder(folder) {}
    ~TemporaryFile()
    {
        if (m_made)
            ::unlinkat(m_folder, m_name.c_str(), 0);
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates it beside `target` with `mode` (before the umask); the error, or 0.
    int Create(const std::string& target, mode_t mode, UniqueFd& file)
    {
        const std::string prefix = TemporaryPrefix(target);
        for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
            m_name = prefix;
            for (std::size_t i = 0; i < kRandomLetters; ++i)
                m_name += kLetters[::arc4random_uniform(static_cast<std::uint32_t>(kLetters.size()))];
            file = UniqueFd(::openat(m_folder, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            if (file.IsOpen()) {
                m_made = true;
                return 0;
            }
            if (errno != EEXIST)
                return errno;
        }
        return EEXIST;
    }

    // Renames it over `target`; the error, or 0.
    int RenameTo(const std::string& target)
    {
        if (::renameat(m_folder, m_name.c_str(), m_folder, target.c_str()) != 0)
            return errno;
        m_made = false;
        return 0;
    }

private:
    int m_folder;
    std::string m_name;
    bool m_made = false;
};

// Writes the file in place: the space it needs is reserved before any old
// byte is overwritten, so a full disk or a size limit leaves it as it was.
FileError WriteInPlace(int folder, const std::string& name, std::string_view bytes, const struct stat& old)
{
    UniqueFd file(::openat(folder, name.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0)
        return WriteError(errno);
    if (FileError error = TypeFailure(status.st_mode); error.Failed())
        return error;
    const auto size = static_cast<off_t>(bytes.size());
    if (size > old.st_size && ::fallocate(file.Get(), 0, 0, size) != 0 && errno != EOPNOTSUPP) {
        const int error = errno;
        (void)::ftruncate(file.Get(), old.st_size);  // give back what was reserved
        return WriteError(error);
    }
    int error = WriteAll(file.Get(), bytes, 0);
    if (error == 0 && ::ftruncate(file.Get(), size) != 0)
        error = errno;
    if (error == 0 && ::fsync(file.Get()) != 0)
        error = errno;
    if (const int closed = file.Close(); error == 0)
        error = closed;
    return error == 0 ? FileError{} : WriteError(error);
}

// The folder, opened so that it can be synced; -1 when the user may not read it.
UniqueFd OpenForSync(int folder)
{
    return UniqueFd(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
}

// Gives the new file the identity of the old one; `inPlace` when it cannot
// have all of it (or the old file cannot be read to learn it).
FileError CarryOldIdentity(const LinkTarget& target, const struct stat& old, int file, bool& inPlace)
{
    const UniqueFd original(
        ::openat(target.folder.Get(), target.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    bool carried = false;
    FileError error;
    if (original.IsOpen())
        error = CarryIdentity(original.Get(), old, file, carried);
    inPlace = !carried;
    return error;
}

// Writes the new content to a temporary file, gives it the identity of the old
// file (when there is one), syncs it and renames it over the target, then syncs
// the folder. `inPlace` is set, with nothing changed, when the old file's
// identity cannot be carried.
FileError Replace(const LinkTarget& target, std::string_view bytes, const struct stat* old, bool& inPlace)
{
    const int folder = target.folder.Get();
    TemporaryFile temporary(folder);
    UniqueFd file;
    if (const int error = temporary.Create(target.name, old ? 0600 : 0666, file))
        return WriteError(error);
    if (const int error = WriteAll(file.Get(), bytes, 0))
        return WriteError(error);
    if (old) {
        if (FileError error = CarryOldIdentity(target, *old, file.Get(), inPlace); error.Failed() || inPlace)
            return error;
    }
    if (::fsync(file.Get()) != 0)
        return WriteError(errno);
    if (const int error = file.Close())
        return WriteError(error);
    // The target may have become something else while the content was written.
    struct stat now {};
    if (::fstatat(folder, target.name.c_str(), &now, AT_SYMLINK_NOFOLLOW) == 0) {
        if (FileError error = TypeFailure(now.st_mode); error.Failed())
            return error;
    }
    if (const int error = temporary.RenameTo(target.name))
        return WriteError(error);
    // The rename reaches the disk only with its folder.
    if (const UniqueFd synced = OpenForSync(folder); synced.IsOpen() && ::fsync(synced.Get()) != 0)
        return WriteError(errno);
    return {};
}

}  // namespace

std::string TemporaryPrefix(const std::string& name)
{
    // "." + name + mark + letters must fit in one file name.
    const std::size_t room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLetters;
    return "." + name.substr(0, room) + std::string(kTemporaryMark);
}

void RemoveTemporaries(int folder, const std::string& name, bool onlyStale)
{
    const std::string prefix = TemporaryPrefix(name);
    const std::time_t now = std::time(nullptr);
    // A folder that cannot be listed keeps what it holds.
    for (const std::string& entry : FolderEntries(folder)) {
        struct stat status {};
        if (IsTemporaryOf(entry, prefix) &&
            ::fstatat(folder, entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && (!onlyStale || status.st_mtime + kStaleSeconds < now))
            ::unlinkat(folder, entry.c_str(), 0);
    }
}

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
    RemoveTemporaries(folder, target.name, true);
    bool inPlace = exists && old.st_nlink > 1;
    if (!inPlace) {
        if (FileError error = Replace(target, bytes, exists ? &old : nullptr, inPlace); error.Failed() || !inPlace)
            return error;
    }
    return WriteInPlace(folder, target.name, bytes, old);
}

void IgnoreFileSizeSignal()
{
    ::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace tembrik
