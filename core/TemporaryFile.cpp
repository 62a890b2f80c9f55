/*
 * Names, creates, renames and clears away the hidden temporary files that a save writes beside its
 * file, always within an open folder handle. TemporaryPrefix builds the name without its random
 * ending. Create adds six random letters and opens the name exclusively, retrying on a clash, and
 * sets m_made so that Remove or the destructor unlinks it. RenameTo or Keep clears m_made so the
 * file stays. RemoveTemporaries finds leftovers by the same pattern, and SyncFolder flushes new
 * and renamed names to disk.
 */
#include "core/TemporaryFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RegularFile.h"

namespace tembrik {

namespace {

constexpr std::string_view kTemporaryMark = ".tembrik-";
constexpr std::size_t kRandomLetters = 6;
// 62 characters, from which both the random letters are drawn and the leftover names are
// recognised.
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// A temporary file this much older than now belongs to a save that was cut off.
constexpr std::time_t kStaleSeconds = 60;
// After this many names that already exist, Create gives up with EEXIST.
constexpr int kCreateAttempts = 100;

bool IsTemporaryOf(std::string_view entry, std::string_view prefix)
{
    // With the prefix ".a.tembrik-" (11 bytes), only names exactly 17 bytes long, with their last
    // 6 bytes all in kLetters, count.
    return entry.size() == prefix.size() + kRandomLetters && entry.starts_with(prefix) &&
           entry.find_first_not_of(kLetters, prefix.size()) == std::string_view::npos;
}

}  // namespace

std::string TemporaryPrefix(const std::string& name)
{
    // "." + name + mark + letters must fit in one file name.
    const std::size_t room = NAME_MAX - 1 - kTemporaryMark.size() - kRandomLetters;
    // Where NAME_MAX is 255, room is 255 - 1 - 9 - 6 = 239, so only the first 239 bytes of a
    // longer name are kept.
    return "." + name.substr(0, room) + std::string(kTemporaryMark);
}

void RemoveTemporaries(int folder, const std::string& name, bool onlyStale)
{
    const std::string prefix = TemporaryPrefix(name);
    const std::time_t now = std::time(nullptr);
    // A folder that cannot be listed keeps what it holds.
    for (const std::string& entry : FolderEntries(folder)) {
        struct stat status {};
        // Links are never followed, and only regular files of this user are removed. A stale file
        // has mtime + 60 < now: with mtime 1000 it is removed at 1061 but kept at 1060.
        if (IsTemporaryOf(entry, prefix) &&
            ::fstatat(folder, entry.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
            status.st_uid == ::geteuid() && (!onlyStale || status.st_mtime + kStaleSeconds < now))
            ::unlinkat(folder, entry.c_str(), 0);
    }
}

int SyncFolder(int folder)
{
    const UniqueFd synced(::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened answers 0; only a failing fsync gives an error.
    return synced.IsOpen() && ::fsync(synced.Get()) != 0 ? errno : 0;
}

int TemporaryFile::Create(const std::string& target, mode_t mode, UniqueFd& file)
{
    const std::string prefix = TemporaryPrefix(target);
    for (int attempt = 0; attempt < kCreateAttempts; ++attempt) {
        m_name = prefix;
        for (std::size_t i = 0; i < kRandomLetters; ++i)
            m_name += kLetters[::arc4random_uniform(static_cast<std::uint32_t>(kLetters.size()))];
        // O_EXCL with O_NOFOLLOW fails on any existing name, a link included. EEXIST draws new
        // letters, and any other error ends the attempts at once.
        file = UniqueFd(
            ::openat(m_folder, m_name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode));
        if (file.IsOpen()) {
            m_made = true;
            return 0;
        }
        if (errno != EEXIST)
            return errno;
    }
    return EEXIST;
}

int TemporaryFile::RenameTo(const std::string& target)
{
    if (::renameat(m_folder, m_name.c_str(), m_folder, target.c_str()) != 0)
        return errno;
    // The file now bears the target's name, so clearing m_made keeps Remove and the destructor
    // from unlinking the saved file.
    m_made = false;
    return 0;
}

void TemporaryFile::Remove()
{
    if (m_made)
        ::unlinkat(m_folder, m_name.c_str(), 0);
    m_made = false;
}

}  // namespace tembrik
