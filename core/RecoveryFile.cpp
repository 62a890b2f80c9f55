#include "core/RecoveryFile.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "calendar/CalendarFile.h"
#include "core/FileWrite.h"
#include "core/RegularFile.h"

namespace tembrik {

namespace {

constexpr std::string_view kHeader = "Tembrik recovery 1\n";
constexpr std::string_view kCopySuffix = ".recovery";
constexpr std::string_view kLockSuffix = ".lock";
// Room for the header, the longest path, the stamp and the largest calendar.
constexpr std::size_t kLargestCopy = kHeader.size() + 4 + PATH_MAX + 41 + 4 + kLargestCalendarFile;
constexpr int kClaimAttempts = 100;

void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int index = 0; index < bytes; ++index)
        out += static_cast<char>((value >> (8 * index)) & 0xFF);
}

// Takes fields from the front of the bytes; `failed` once one did not fit.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    std::uint64_t Number(int bytes)
    {
        if (m_bytes.size() < static_cast<std::size_t>(bytes)) {
            m_bFailed = true;
            return 0;
        }
        std::uint64_t value = 0;
        for (int index = bytes - 1; index >= 0; --index)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[static_cast<std::size_t>(index)]);
        m_bytes.remove_prefix(static_cast<std::size_t>(bytes));
        return value;
    }

    // A length of four bytes, then that many bytes; at most `limit` of them.
    std::string_view Text(std::size_t limit)
    {
        const std::uint64_t size = Number(4);
        if (m_bFailed || size > limit || size > m_bytes.size()) {
            m_bFailed = true;
            return {};
        }
        const std::string_view text = m_bytes.substr(0, size);
        m_bytes.remove_prefix(size);
        return text;
    }

    bool Failed() const { return m_bFailed; }
    bool AtEnd() const { return m_bytes.empty(); }

private:
    std::string_view m_bytes;
    bool m_bFailed = false;
};

bool IsOwnRegularFile(const struct stat& status)
{
    return S_ISREG(status.st_mode) && status.st_uid == ::geteuid();
}

std::string CopyName(const std::string& stem)
{
    return stem + std::string(kCopySuffix);
}

std::string LockName(const std::string& stem)
{
    return stem + std::string(kLockSuffix);
}

// Locks the lock file `stem`.lock in `folder` (`create` flags for making it);
// closed when the lock is held by a running window, is no regular file of
// this user's, or was removed before it could be taken.
UniqueFd TakeLock(int folder, const std::string& stem, int create)
{
    const std::string name = LockName(stem);
    UniqueFd lock(::openat(folder, name.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | create, 0600));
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

bool CopyExists(int folder, const std::string& stem)
{
    struct stat status {};
    return ::fstatat(folder, CopyName(stem).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Removes the copy, the temporary files of its saves and, last, the lock,
// which the caller holds.
void RemoveCopy(int folder, const std::string& stem)
{
    ::unlinkat(folder, CopyName(stem).c_str(), 0);
    RemoveTemporaries(folder, CopyName(stem), false);
    ::unlinkat(folder, LockName(stem).c_str(), 0);
}

UniqueFd OpenFolder(const std::string& folder)
{
    UniqueFd handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    struct stat status {};
    if (handle.IsOpen() && (::fstat(handle.Get(), &status) != 0 || status.st_uid != ::geteuid()))
        return {};  // a folder of another user's is none to keep copies in
    return handle;
}

// Makes the folder and the missing folders above it, each for this user alone.
FileError MakeFolder(const std::string& folder)
{
    for (std::size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
        ::mkdir(folder.substr(0, slash).c_str(), 0700);  // what exists stays as it is
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)
        return WriteError(errno);
    return {};
}

// The copy `stem` when its window is gone, locked, with its time of change;
// nothing when its window runs or it is no regular file of this user's. A copy
// that cannot be read as one is removed.
bool ClaimOrphan(int folder, const std::string& stem, OrphanRecovery& orphan, timespec& changed)
{
    struct stat status {};
    if (::fstatat(folder, CopyName(stem).c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !IsOwnRegularFile(status))
        return false;
    // A copy without a lock is one whose window was ending: the lock is made anew.
    orphan.lock = TakeLock(folder, stem, O_CREAT);
    if (!orphan.lock.IsOpen())
        return false;
    const UniqueFd copy(::openat(folder, CopyName(stem).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (copy.IsOpen() && (::fstat(copy.Get(), &status) != 0 || !IsOwnRegularFile(status)))
        return false;
    // Gone meanwhile (its window removed it before it ended), unreadable or
    // damaged: nothing to offer, and nothing to keep.
    std::string bytes;
    if (!copy.IsOpen() || ReadOpenFile(copy.Get(), kLargestCopy + 1, bytes).Failed() ||
        !DecodeRecovery(bytes, orphan.state)) {
        RemoveCopy(folder, stem);
        return false;
    }
    orphan.stem = stem;
    changed = status.st_mtim;
    return true;
}

// Removes the lock `stem`.lock of a window that ended before it kept a copy,
// or after it removed it; the lock of a running window stays.
void RemoveLoneLock(int folder, const std::string& stem)
{
    if (CopyExists(folder, stem))
        return;
    if (const UniqueFd lock = TakeLock(folder, stem, 0); lock.IsOpen() && !CopyExists(folder, stem))
        RemoveCopy(folder, stem);
}

bool IsLater(const timespec& one, const timespec& other)
{
    return one.tv_sec != other.tv_sec ? one.tv_sec > other.tv_sec : one.tv_nsec > other.tv_nsec;
}

}  // namespace

std::string EncodeRecovery(const RecoveryState& state)
{
    std::string out(kHeader);
    PutNumber(out, state.path.size(), 4);
    out += state.path;
    PutNumber(out, state.stamp.exists ? 1 : 0, 1);
    PutNumber(out, state.stamp.device, 8);
    PutNumber(out, state.stamp.inode, 8);
    PutNumber(out, static_cast<std::uint64_t>(state.stamp.size), 8);
    PutNumber(out, static_cast<std::uint64_t>(state.stamp.modified.tv_sec), 8);
    PutNumber(out, static_cast<std::uint64_t>(state.stamp.modified.tv_nsec), 8);
    PutNumber(out, state.content.size(), 4);
    out += state.content;
    return out;
}

bool DecodeRecovery(std::string_view bytes, RecoveryState& state)
{
    if (!bytes.starts_with(kHeader))
        return false;
    FieldReader reader(bytes.substr(kHeader.size()));
    state.path = reader.Text(PATH_MAX);
    const std::uint64_t exists = reader.Number(1);
    state.stamp.exists = exists == 1;
    state.stamp.device = static_cast<dev_t>(reader.Number(8));
    state.stamp.inode = static_cast<ino_t>(reader.Number(8));
    state.stamp.size = static_cast<off_t>(reader.Number(8));
    state.stamp.modified.tv_sec = static_cast<std::time_t>(reader.Number(8));
    state.stamp.modified.tv_nsec = static_cast<long>(reader.Number(8));
    state.content = reader.Text(kLargestCalendarFile);
    if (reader.Failed() || !reader.AtEnd() || exists > 1)
        return false;
    // A file name is a whole path or none, and the calendar one the program reads.
    CalendarFile calendar = NewCalendar();
    return (state.path.empty() || (state.path.front() == '/' && state.path.find('\0') == std::string::npos)) &&
           ReadCalendarFile(state.content, calendar) == CalendarFileError::kNone;
}

std::string RecoveryFolder()
{
    // Relative values do not count, and an empty one is none.
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state && state[0] == '/')
        return std::string(state) + "/tembrik";
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/')
        return std::string(home) + "/.local/state/tembrik";
    return {};
}

void OrphanRecovery::Discard()
{
    if (const UniqueFd handle = OpenFolder(folder); handle.IsOpen() && lock.IsOpen())
        RemoveCopy(handle.Get(), stem);
    lock = UniqueFd();
}

std::vector<OrphanRecovery> FindOrphanRecoveries(const std::string& folder)
{
    std::vector<std::pair<timespec, OrphanRecovery>> found;
    const UniqueFd handle = OpenFolder(folder);
    if (!handle.IsOpen())
        return {};
    for (const std::string& name : FolderEntries(handle.Get())) {
        if (name.starts_with('.'))
            continue;
        if (name.ends_with(kCopySuffix)) {
            OrphanRecovery orphan{folder, {}, {}, {}};
            timespec changed{};
            if (ClaimOrphan(handle.Get(), name.substr(0, name.size() - kCopySuffix.size()), orphan, changed))
                found.emplace_back(changed, std::move(orphan));
        } else if (name.ends_with(kLockSuffix)) {
            RemoveLoneLock(handle.Get(), name.substr(0, name.size() - kLockSuffix.size()));
        }
    }
    std::sort(found.begin(), found.end(),
              [](const auto& one, const auto& other) { return IsLater(one.first, other.first); });
    std::vector<OrphanRecovery> orphans;
    for (auto& entry : found)
        orphans.push_back(std::move(entry.second));
    return orphans;
}

RecoveryFile::RecoveryFile(std::string folder) : m_strFolder(std::move(folder)) {}

RecoveryFile::~RecoveryFile()
{
    if (const UniqueFd handle = OpenFolder(m_strFolder); handle.IsOpen() && m_lock.IsOpen())
        RemoveCopy(handle.Get(), m_strStem);
}

std::string RecoveryFile::DataPath() const
{
    return m_strFolder + "/" + CopyName(m_strStem);
}

FileError RecoveryFile::Claim()
{
    if (m_strFolder.empty())
        return {FileFailure::NotFound, 0};
    if (FileError error = MakeFolder(m_strFolder); error.Failed())
        return error;
    errno = 0;
    const UniqueFd folder = OpenFolder(m_strFolder);
    if (!folder.IsOpen())
        return errno != 0 ? WriteError(errno) : FileError{FileFailure::AccessDenied, 0};
    int error = EEXIST;
    for (int attempt = 1; attempt <= kClaimAttempts; ++attempt) {
        const std::string stem = std::to_string(::getpid()) + "-" + std::to_string(attempt);
        errno = 0;
        m_lock = TakeLock(folder.Get(), stem, O_CREAT | O_EXCL);
        if (m_lock.IsOpen()) {
            m_strStem = stem;
            return {};
        }
        if (errno != 0 && errno != EEXIST && errno != EWOULDBLOCK)
            error = errno;
    }
    return WriteError(error);
}

FileError RecoveryFile::Write(const RecoveryState& state)
{
    if (m_bWritten && state == m_written)
        return {};
    if (!m_lock.IsOpen()) {
        if (FileError error = Claim(); error.Failed())
            return error;
    }
    const FileError error = WriteRegularFile(DataPath(), EncodeRecovery(state));
    m_bWritten = !error.Failed();
    if (m_bWritten)
        m_written = state;
    return error;
}

void RecoveryFile::Remove()
{
    if (m_lock.IsOpen())
        ::unlink(DataPath().c_str());
    m_bWritten = false;
}

void RecoveryFile::TakeOver(OrphanRecovery&& orphan)
{
    if (const UniqueFd handle = OpenFolder(m_strFolder); handle.IsOpen() && m_lock.IsOpen())
        RemoveCopy(handle.Get(), m_strStem);
    m_strFolder = orphan.folder;
    m_strStem = orphan.stem;
    m_lock = std::move(orphan.lock);
    m_written = orphan.state;
    m_bWritten = true;
}

}  // namespace tembrik
