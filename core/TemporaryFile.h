// The temporary files that a save writes beside the file it saves: the new
// content before it is renamed over the file, or the old content kept while
// the file is overwritten in place. They are named ".<name>.tembrik-<six
// letters>", so that they are hidden, tell which file they belong to, and can
// be told from anything else when a save that was cut off left one behind.
#pragma once

#include <string>
#include <sys/types.h>

#include "core/UniqueFd.h"

namespace tembrik {

// The name of the temporary files that a save of `name` writes beside it,
// without the six random letters that end it.
std::string TemporaryPrefix(const std::string& name);

// Removes the temporary files of `name` in the open folder `folder` that
// saves left behind when they were cut off: only files of that exact name
// pattern and owned by this user, and with `onlyStale` only those unchanged
// for more than a minute (a save may be writing the newer ones).
void RemoveTemporaries(int folder, const std::string& name, bool onlyStale);

// Syncs the open folder `folder`, so that the names made or renamed in it
// reach the disk; the system's error, or 0. A folder this user may not read
// cannot be synced, and is not.
int SyncFolder(int folder);

// A temporary file in an open folder, removed again unless it was renamed
// over its target or kept.
class TemporaryFile {
public:
    explicit TemporaryFile(int folder) : m_folder(folder) {}
    ~TemporaryFile() { Remove(); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // Creates it for `target` with `mode` (before the umask), never through a
    // link and never over a file that exists; the system's error, or 0.
    int Create(const std::string& target, mode_t mode, UniqueFd& file);
    // Renames it over `target`; the system's error, or 0.
    int RenameTo(const std::string& target);
    // Leaves it where it is, for the user to find.
    void Keep() { m_made = false; }
    void Remove();

    const std::string& Name() const { return m_name; }

private:
    int m_folder;
    std::string m_name;
    bool m_made = false;
};

}  // namespace tembrik
