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
// is written in place instead (core/InPlaceWrite.h), so that every name and
// every owner keep it. Once the file holds its new content, temporary files of
// earlier saves that were cut off (older than a minute) are removed.
FileError WriteRegularFile(const std::string& path, std::string_view bytes);

// Replaces `name` in the open folder `folder` with a new file of `bytes` that
// only this user may read (mode 0600), the same way: never through a link, and
// never over a file that is not regular. For the program's own files.
FileError WriteOwnFile(int folder, const std::string& name, std::string_view bytes);

// Makes a write past the file-size limit (ulimit -f) fail with EFBIG, to be
// reported like any failed write, instead of the signal SIGXFSZ ending the
// program with the user's work. Every program calls it first thing.
void IgnoreFileSizeSignal();

}  // namespace tembrik
