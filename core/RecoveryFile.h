// The recovery copy: while a window's calendar has unsaved changes, its state
// is kept in a file of its own under $XDG_STATE_HOME/tembrik, so that the next
// start can offer it back when the window ended without a word (a crash, a
// killed display). Each running window has its own copy, named
// "<pid>-<number>.recovery", and holds an flock on "<same>.lock" for as long
// as it runs: a copy whose lock nobody holds belongs to a window that is gone.
//
// The folder is a boundary: it is opened once, never through a link, and used
// only when it is this user's and no one else may write in it; every file in
// it is then reached through that handle, never through a link, and only
// names of the copies' exact pattern are ever touched.
#pragma once

#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/FileError.h"
#include "core/FileStamp.h"
#include "core/UniqueFd.h"

namespace tembrik {

// What a recovery copy keeps: the calendar file's name (empty for a calendar
// that has none yet), what that file was when the window last read or wrote
// it, and the calendar as its file would hold it.
struct RecoveryState {
    std::string path;
    FileStamp stamp;
    std::string content;

    bool operator==(const RecoveryState& other) const = default;
};

// The copy's bytes: a header line with the format's version, the file name as
// its bytes, the stamp and the calendar file's own bytes, every number
// little-endian.
std::string EncodeRecovery(const RecoveryState& state);
// False, with `state` unspecified, when the bytes are not a whole copy with a
// calendar the program can read.
bool DecodeRecovery(std::string_view bytes, RecoveryState& state);

// The folder of the recovery copies: $XDG_STATE_HOME/tembrik, where that is an
// absolute path, else $HOME/.local/state/tembrik; empty when neither is known.
std::string RecoveryFolder();

// The open folder of the copies, shared by what was found in it.
using RecoveryFolderHandle = std::shared_ptr<const UniqueFd>;

// A recovery copy whose window is gone, found at start-up. Its lock is held
// until it is discarded, taken over or let go, so that no other start offers
// it too.
struct OrphanRecovery {
    std::string folder;
    RecoveryFolderHandle handle;
    std::string stem;  // the copy's name without ".recovery"
    UniqueFd lock;
    RecoveryState state;

    // Removes the copy and its lock: the user declined it.
    void Discard();
};

// The copies in a folder whose window is gone, the newest first, claimed one
// at a time as a loop reaches them: the one before is let go (kept for a later
// start) unless it was discarded or taken over. A copy is offered only when it
// was read whole and understood. Copies whose window runs, that are no regular
// file of this user's, that cannot be opened or read whole, or that are of a
// later version of the format are left as they are; a damaged copy of this
// version is removed. Locks and temporary files that a gone window left
// without a copy are removed when the folder is looked through.
class OrphanRecoveries {
public:
    class Iterator {
    public:
        using value_type = OrphanRecovery;
        using difference_type = std::ptrdiff_t;

        explicit Iterator(OrphanRecoveries* owner = nullptr) : m_owner(owner) {}
        OrphanRecovery& operator*() const { return m_owner->m_current; }
        Iterator& operator++()
        {
            m_owner->ClaimNext();
            return *this;
        }
        void operator++(int) { ++*this; }
        bool operator==(std::default_sentinel_t) const { return !m_owner->m_claimed; }

    private:
        OrphanRecoveries* m_owner;
    };

    OrphanRecoveries(std::string folder, RecoveryFolderHandle handle, std::vector<std::string> stems);

    // Claims the first copy; a loop goes through them once.
    Iterator begin();
    std::default_sentinel_t end() const { return {}; }

private:
    void ClaimNext();

    std::string m_folder;
    RecoveryFolderHandle m_handle;
    std::vector<std::string> m_stems;  // the copies to try, the newest first
    std::size_t m_next = 0;
    OrphanRecovery m_current;
    bool m_claimed = false;
};

// Looks through `folder` for the copies of windows that are gone (none when
// the folder is missing or is none to use).
OrphanRecoveries FindOrphanRecoveries(const std::string& folder);

// This window's recovery copy.
class RecoveryFile {
public:
    explicit RecoveryFile(std::string folder);
    // Removes the copy and the lock: the window ends as the user chose.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes `state` as a new file of this user's alone (mode 0600), unless
    // the copy holds it already. The folder (mode 0700, with any missing
    // parents) and the lock are made on the first write; a folder that is a
    // link, another user's, or one others may write in is refused, with the
    // reason in the error's detail.
    FileError Write(const RecoveryState& state);
    // Removes the copy; the lock stays for the next one.
    void Remove();
    // Leaves the copy for a later start, as a gone window's: the lock is let
    // go, and the next write makes a new copy.
    void LetGo();
    // Continues the copy of a gone window as this window's own, so that there
    // is no moment without one.
    void TakeOver(OrphanRecovery&& orphan);

    const std::string& GetFolder() const { return m_folder; }

private:
    // Opens (or makes) the folder and takes a lock of a new name.
    FileError Claim();

    std::string m_folder;
    RecoveryFolderHandle m_handle;
    std::string m_stem;
    UniqueFd m_lock;
    bool m_hasWritten = false;
    RecoveryState m_written;
};

}  // namespace tembrik
