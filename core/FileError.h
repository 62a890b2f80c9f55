// Why a file could not be read or written. The window and the command line
// each say it in their own words, with the cause the system gave.
#pragma once

#include <string>

namespace tembrik {

// The kind of failure; None when the file could be read or written.
enum class FileFailure { None, NotFound, AccessDenied, NotRegular, LinkLoop, DiskFull, BadFormat, ReadError, WriteError };

// A failure with the system's error that caused it (0 when there is none, as
// for a file of the wrong kind or format).
struct FileError {
    FileFailure failure = FileFailure::None;
    int cause = 0;

    bool Failed() const { return failure != FileFailure::None; }
};

// The failure of a read (open, stat, read) that the system refused with `error`.
FileError ReadError(int error);
// The failure of a write (create, write, sync, rename) refused with `error`.
FileError WriteError(int error);

// The system's error in words ("Disk quota exceeded"), the same in every
// locale; empty when the kind of failure says it already (a missing file, a
// loop of links) or there is none.
std::string FileErrorCause(const FileError& error);

}  // namespace tembrik
