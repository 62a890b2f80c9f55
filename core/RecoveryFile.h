// The recovery copy: while a window's calendar has unsaved changes, its state
// is kept in a file of its own under $XDG_STATE_HOME/tembrik, so that the next
// start can offer it back when the window ended without a word (a crash, a
// killed display). Each running window has its own copy, named
// "<pid>-<letters>.recovery", and holds an flock on "<same>.lock" for as long
// as it runs: a copy whose lock nobody holds belongs to a window that is gone.
#pragma once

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

// The copy's bytes: a header line, the file name as its bytes, the stamp and
// the calendar file's own bytes, every number little-endian.
std::string EncodeRecovery(const RecoveryState& state);
// False, with `state` unspecified, when the bytes are not a whole copy with a
// calendar the program can read.
bool DecodeRecovery(std::string_view bytes, RecoveryState& state);

// The folder of the recovery copies: $XDG_STATE_HOME/tembrik, where that is an
// absolute path, else $HOME/.local/state/tembrik; empty when neither is known.
std::string RecoveryFolder();

// A recovery copy whose window is gone, found at start-up. Its lock is held
// until it is discarded or taken over, so that no other start offers it too.
struct OrphanRecovery {
    std::string folder;
    std::string stem;  // the copy's name without ".recovery"
    UniqueFd lock;
    RecoveryState state;

    // Removes the copy and its lock.
    void Discard();
};

// The copies in `folder` whose window is gone, the newest first. Copies that
// cannot be read as one are removed; files that are not regular, or not this
// user's, are left alone; locks and temporary files that a gone window left
// without a copy are removed.
std::vector<OrphanRecovery> FindOrphanRecoveries(const std::string& folder);

// This window's recovery copy.
class RecoveryFile {
public:
    explicit RecoveryFile(std::string folder);
    // Removes the copy and the lock: the window ends as the user chose.
    ~RecoveryFile();
    RecoveryFile(const RecoveryFile&) = delete;
    RecoveryFile& operator=(const RecoveryFile&) = delete;

    // Writes `state` through the safe write path, unless the copy holds it
    // already. The folder (mode 0700, with any missing parents) and the lock
    // are made on the first write.
    FileError Write(const RecoveryState& state);
    // Removes the copy; the lock stays for the next one.
    void Remove();
    // Continues the copy of a gone window as this window's own, so that there
    // is no moment without one.
    void TakeOver(OrphanRecovery&& orphan);

    const std::string& GetFolder() const { return m_strFolder; }

private:
    // Makes the folder and takes a lock of a new name; false when it cannot.
    FileError Claim();
    std::string DataPath() const;

    std::string m_strFolder;
    std::string m_strStem;
    UniqueFd m_lock;
    bool m_bWritten = false;
    RecoveryState m_written;
};

}  // namespace tembrik
