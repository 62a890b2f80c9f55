// Writing files safely: only a regular file is replaced, through symbolic links
// found the way the system finds them (the links stay links), and a new content
// reaches the disk whole and durably or leaves the old file as it was. The file
// keeps what it was: owner, group, mode, extended attributes and hard links.
#pragma once

#include <string>
#include <string_view>

#include "core/FileError.h"

namespace tembrik {

// Replaces the file that `path` names with `bytes`. The new content goes to a
// temporary file beside the target, is synced, takes the target's identity and
// is renamed over it; the folder is synced after. A target with more than one
// hard link, or one whose owner, group or attributes a new file cannot have,
// is written in place instead (its size reserved first, then written, cut to
// length and synced), so that every name and every owner keep it. Temporary
// files of earlier saves that were cut off (older than a minute) are removed.
FileError WriteRegularFile(const std::string& path, std::string_view bytes);

// The name of the temporary files that a save of `name` writes beside it,
// without the six random letters that end it.
std::string TemporaryPrefix(const std::string& name);
// Removes the temporary files of `name` in the open folder `folder` that
// saves left behind when they were cut off: only files of that exact name
// pattern and owned by this user, and with `onlyStale` only those unchanged
// for more than a minute (a save may be writing the newer ones).
void RemoveTemporaries(int folder, const std::string& name, bool onlyStale);

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, to be
// reported like any failed write, instead of the signal SIGXFSZ ending the
// program with the user's work. Every program calls it first thing.
void IgnoreFileSizeSignal();

}  // namespace tembrik
