/*
 * Turns a window's recovery state into bytes and back, chooses the folder of the copies, and keeps
 * one window's copy through RecoveryFile. Write claims lazily: on its first use, Claim opens or
 * makes the folder once and takes a lock with a new stem. The copy is then written under that stem
 * through WriteOwnFile. The shared folder handle outlives LetGo, so a later Claim reuses it. The
 * destructor removes the copy only while the lock is still held.
 */
#include "core/RecoveryFile.h"

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "calendar/CalendarFile.h"
#include "core/FileWrite.h"
#include "core/RecoveryFileFolder.h"

namespace tembrik {

namespace {

using namespace recovery;

// Stems "<pid>-1" through "<pid>-100" are tried before Claim gives up.
constexpr int kClaimAttempts = 100;

// Lowest byte first; the value 0x0102 in 2 bytes is written as 0x02 then 0x01.
void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int index = 0; index < bytes; ++index)
        out += static_cast<char>((value >> (8 * index)) & 0xFF);
}

// Takes fields from the front of the bytes; `failed` once one did not fit.
class FieldReader {
public:
    explicit FieldReader(std::string_view bytes) : m_bytes(bytes) {}

    // When too few bytes are left, this returns 0, consumes nothing and marks the reader failed.
    std::uint64_t Number(int bytes)
    {
        if (m_bytes.size() < static_cast<std::size_t>(bytes)) {
            m_failed = true;
            return 0;
        }
        std::uint64_t value = 0;
        // Walks from the last byte back, so bytes 0x02 0x01 give 0x0102, matching PutNumber.
        for (int index = bytes - 1; index >= 0; --index)
            value = (value << 8) | static_cast<unsigned char>(m_bytes[static_cast<std::size_t>(index)]);
        m_bytes.remove_prefix(static_cast<std::size_t>(bytes));
        return value;
    }

    // A length of four bytes, then that many bytes; at most `limit` of them.
    std::string_view Text(std::size_t limit)
    {
        const std::uint64_t size = Number(4);
        // After one failed field, every later Text fails too, so the caller can check once at the
        // end.
        if (m_failed || size > limit || size > m_bytes.size()) {
            m_failed = true;
            return {};
        }
        const std::string_view text = m_bytes.substr(0, size);
        m_bytes.remove_prefix(size);
        return text;
    }

    bool Failed() const { return m_failed; }
    bool AtEnd() const { return m_bytes.empty(); }

private:
    std::string_view m_bytes;
    bool m_failed = false;
};

}  // namespace

// An empty path with 10 content bytes gives the header plus 4 + 0 + 1 + 8×5 + 4 + 10 = 59 bytes.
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
    // Fields read after a failure return 0 and are only checked here; trailing bytes or an
    // `exists` byte other than 0 or 1 reject the copy.
    if (reader.Failed() || !reader.AtEnd() || exists > 1)
        return false;
    // A file name is a whole path or none, and the calendar one the program reads.
    CalendarFile calendar = NewCalendar();
    return (state.path.empty() || (state.path.front() == '/' && state.path.find('\0') == std::string::npos)) &&
           ReadCalendarFile(state.content, calendar) == CalendarFileError::kNone;
}

// A trailing "/" is stripped before the suffix is added, so HOME "/" gives "/.local/state/tembrik"
// and XDG_STATE_HOME "/s/" gives "/s/tembrik".
std::string RecoveryFolder()
{
    // Relative values do not count, and an empty one is none; a "/" at the
    // end is not doubled.
    const auto folder = [](const char* variable, std::string_view below) -> std::string {
        const char* value = std::getenv(variable);
        if (!value || value[0] != '/')
            return {};
        std::string path = value;
        while (path.ends_with('/'))
            path.pop_back();
        return path + std::string(below);
    };
    if (std::string state = folder("XDG_STATE_HOME", "/tembrik"); !state.empty())
        return state;
    return folder("HOME", "/.local/state/tembrik");
}

RecoveryFile::RecoveryFile(std::string folder) : m_folder(std::move(folder)) {}

RecoveryFile::~RecoveryFile()
{
    if (m_lock.IsOpen())
        RemoveCopy(m_handle->Get(), m_stem);
}

FileError RecoveryFile::Claim()
{
    if (m_folder.empty())
        return {FileFailure::NotFound, 0};
    // The handle is kept after the first success, so the folder is opened, and made if missing,
    // only once.
    if (!m_handle) {
        FileError error;
        if (m_handle = OpenFolder(m_folder, true, error); !m_handle)
            return error;
    }
    // If every attempt found the name taken, the failure is reported as EEXIST.
    int error = EEXIST;
    for (int attempt = 1; attempt <= kClaimAttempts; ++attempt) {
        const std::string stem = std::to_string(::getpid()) + "-" + std::to_string(attempt);
        // Cleared so that a TakeLock failure that sets no errno is not read as an earlier call's
        // error.
        errno = 0;
        bool made = false;
        m_lock = TakeLock(m_handle->Get(), stem, LockFile::New, made);
        if (m_lock.IsOpen()) {
            m_stem = stem;
            return {};
        }
        // EEXIST and EWOULDBLOCK mean another window holds that stem, so the next number is tried;
        // any other error is remembered, the last one winning.
        if (errno != 0 && errno != EEXIST && errno != EWOULDBLOCK)
            error = errno;
    }
    return WriteError(error);
}

FileError RecoveryFile::Write(const RecoveryState& state)
{
    // A state equal to the one last written whole is skipped; after a failed write this check is
    // off, so the same state is tried again.
    if (m_hasWritten && state == m_written)
        return {};
    if (!m_lock.IsOpen()) {
        if (FileError error = Claim(); error.Failed())
            return error;
    }
    const FileError error = WriteOwnFile(m_handle->Get(), CopyName(m_stem), EncodeRecovery(state));
    m_hasWritten = !error.Failed();
    if (m_hasWritten)
        m_written = state;
    return error;
}

void RecoveryFile::Remove()
{
    // The lock stays open, so this window keeps its stem for its next write.
    if (m_lock.IsOpen())
        ::unlinkat(m_handle->Get(), CopyName(m_stem).c_str(), 0);
    m_hasWritten = false;
}

void RecoveryFile::LetGo()
{
    // Closing the lock releases the flock while the copy and lock files stay, so a later start
    // sees the copy as a gone window's; the next Write claims a new stem.
    m_lock = UniqueFd();
    m_hasWritten = false;
}

void RecoveryFile::TakeOver(OrphanRecovery&& orphan)
{
    // This window's own copy is removed first, so it never holds two.
    if (m_lock.IsOpen())
        RemoveCopy(m_handle->Get(), m_stem);
    m_folder = std::move(orphan.folder);
    m_handle = std::move(orphan.handle);
    m_stem = std::move(orphan.stem);
    m_lock = std::move(orphan.lock);
    m_written = std::move(orphan.state);
    // Counting the orphan's state as written skips a Write that would only repeat it.
    m_hasWritten = true;
}

}  // namespace tembrik
