// Reading files safely, shared by the window and the command line: only regular
// files are opened, and opening never waits on a pipe or a device.
#pragma once

#include <string>
#include <string_view>

namespace tembrik {

// Why a file could not be read or written; None when it could.
enum class FileFailure { None, NotFound, AccessDenied, NotRegular, DiskFull, BadFormat, ReadError, WriteError };

// The message for a failure, naming the file.
std::string FileFailureMessage(FileFailure failure, std::string_view path);

// A file handle open for reading, or -1 with the reason in `failure`, when `path`
// names a regular file (after following symbolic links). A folder is refused as
// access denied; a pipe, socket or device as not a regular file, without waiting
// for a writer. The caller closes the handle.
int OpenRegularFile(const std::string& path, FileFailure& failure);

// Reads up to `limit` bytes from the start of the regular file at `path`.
FileFailure ReadRegularFile(const std::string& path, std::size_t limit, std::string& bytes);

// The failure for a file of this kind (st_mode): None for a regular file.
FileFailure TypeFailure(unsigned mode);

// True when both paths exist and name the same file (the same device and inode
// after following links), whatever the names.
bool IsSameExistingFile(const std::string& first, const std::string& second);

}  // namespace tembrik
