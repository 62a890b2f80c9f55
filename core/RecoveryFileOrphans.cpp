// The copies of windows that are gone, found at start-up (core/RecoveryFile.h).
#include <algorithm>
#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

#include "core/RecoveryFile.h"
#include "core/RecoveryFileFolder.h"
#include "core/RegularFile.h"

namespace tembrik {

namespace {

using namespace recovery;

enum class CopyRead { Whole, Gone, Unreadable };

// Reads the copy of `stem` whole into `bytes`. Unreadable when it cannot be
// opened or read whole (a mode that forbids it, a failing disk, no handle
// left, more bytes than any copy of this version has) or is no regular file
// of this user's.
CopyRead ReadCopy(int folder, const std::string& stem, std::string& bytes)
{
    const UniqueFd copy(::openat(folder, CopyName(stem).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    if (!copy.IsOpen())
        return errno == ENOENT ? CopyRead::Gone : CopyRead::Unreadable;
    struct stat status {};
    if (::fstat(copy.Get(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid() ||
        ReadOpenFile(copy.Get(), kLargestCopy + 1, bytes).Failed() ||
        bytes.size() != static_cast<std::size_t>(status.st_size))
        return CopyRead::Unreadable;
    return CopyRead::Whole;
}

// Claims the copy of `stem` when its window is gone: its lock taken and kept,
// its bytes read whole and understood. What cannot be offered is left as it
// was found, but for a damaged copy of this version, which is removed, and a
// copy that its window removed as it ended.
bool ClaimOrphan(int folder, const std::string& stem, OrphanRecovery& orphan)
{
    // A copy without a lock is one whose window was ending: the lock is made anew.
    bool made = false;
    UniqueFd lock = TakeLock(folder, stem, LockFile::Either, made);
    if (!lock.IsOpen())
        return false;
    std::string bytes;
    const CopyRead read = ReadCopy(folder, stem, bytes);
    if (read == CopyRead::Whole && DecodeRecovery(bytes, orphan.state)) {
        orphan.stem = stem;
        orphan.lock = std::move(lock);
        return true;
    }
    if (read == CopyRead::Gone || (read == CopyRead::Whole && bytes.starts_with(kHeader)))
        RemoveCopy(folder, stem);
    else if (made)
        ::unlinkat(folder, LockName(stem).c_str(), 0);
    return false;
}

bool CopyExists(int folder, const std::string& stem)
{
    struct stat status {};
    return ::fstatat(folder, CopyName(stem).c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 || errno != ENOENT;
}

// Removes the lock of `stem` of a window that ended before it kept a copy,
// or after it removed it; the lock of a running window stays.
void RemoveLoneLock(int folder, const std::string& stem)
{
    if (CopyExists(folder, stem))
        return;
    bool made = false;
    if (const UniqueFd lock = TakeLock(folder, stem, LockFile::Existing, made);
        lock.IsOpen() && !CopyExists(folder, stem))
        RemoveCopy(folder, stem);
}

bool IsLater(const timespec& one, const timespec& other)
{
    return one.tv_sec != other.tv_sec ? one.tv_sec > other.tv_sec : one.tv_nsec > other.tv_nsec;
}

}  // namespace

void OrphanRecovery::Discard()
{
    if (handle && lock.IsOpen())
        RemoveCopy(handle->Get(), stem);
    lock = UniqueFd();
}

OrphanRecoveries::OrphanRecoveries(std::string folder, RecoveryFolderHandle handle, std::vector<std::string> stems)
    : m_folder(std::move(folder)), m_handle(std::move(handle)), m_stems(std::move(stems))
{
}

OrphanRecoveries::Iterator OrphanRecoveries::begin()
{
    if (m_next == 0)
        ClaimNext();
    return Iterator(this);
}

void OrphanRecoveries::ClaimNext()
{
    // The copy before, unless discarded or taken over, waits for a later start.
    m_current = OrphanRecovery{};
    m_claimed = false;
    while (!m_claimed && m_next < m_stems.size()) {
        m_claimed = ClaimOrphan(m_handle->Get(), m_stems[m_next++], m_current);
    }
    if (m_claimed) {
        m_current.folder = m_folder;
        m_current.handle = m_handle;
    }
}

OrphanRecoveries FindOrphanRecoveries(const std::string& folder)
{
    FileError error;
    RecoveryFolderHandle handle = OpenFolder(folder, false, error);
    if (!handle)
        return {folder, nullptr, {}};
    std::vector<std::pair<timespec, std::string>> copies;
    for (const std::string& name : FolderEntries(handle->Get())) {
        struct stat status {};
        if (std::string stem = StemOf(name, kCopySuffix); !stem.empty()) {
            if (::fstatat(handle->Get(), name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode))
                copies.emplace_back(status.st_mtim, std::move(stem));
        } else if (stem = StemOf(name, kLockSuffix); !stem.empty()) {
            RemoveLoneLock(handle->Get(), stem);
        }
    }
    std::stable_sort(copies.begin(), copies.end(),
                     [](const auto& one, const auto& other) { return IsLater(one.first, other.first); });
    std::vector<std::string> stems;
    for (auto& copy : copies)
        stems.push_back(std::move(copy.second));
    return {folder, std::move(handle), std::move(stems)};
}

}  // namespace tembrik
