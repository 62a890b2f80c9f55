// Reading files safely, shared by the window and the command line: only regular
// files are opened, and opening never waits on a pipe or a device. Paths are
// the bytes the system knows the file by.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "core/FileError.h"

namespace tembrik {

// A file handle open for reading, or -1 with the reason in `error`, when `path`
// names a regular file (after following symbolic links). A folder is refused as
// access denied; a pipe, socket or device as not a regular file, without waiting
// for a writer. The caller closes the handle.
int OpenRegularFile(const std::string& path, FileError& error);

// Reads up to `limit` bytes from an open file handle, from where it stands.
FileError ReadOpenFile(int handle, std::size_t limit, std::string& bytes);

// Writes all of `bytes` at `offset` of an open file, however many calls it
// takes; the system's error, or 0.
int WriteAllAt(int handle, std::string_view bytes, off_t offset);

// Reads up to `limit` bytes from the start of the regular file at `path`.
FileError ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes);

// The failure for a file of this kind (st_mode): None for a regular file.
FileError TypeFailure(unsigned mode);

// The names in the open folder `folder` but "." and "..", none when it cannot
// be listed. The folder's own handle stays open.
std::vector<std::string> FolderEntries(int folder);

// True when both paths exist and name the same file (the same device and inode
// after following links), whatever the names.
bool IsSameExistingFile(const std::string& first, const std::string& second);

}  // namespace tembrik
