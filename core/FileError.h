// Why a file could not be read or written. The window and the command line
// each say it in their own words, with the cause the system gave.
#pragma once

#include <string>
#include <utility>

namespace tembrik {

// The kind of failure; None when the file could be read or written.
enum class FileFailure { None, NotFound, AccessDenied, NotRegular, LinkLoop, DiskFull, BadFormat, ReadError, WriteError };

// A failure with the system's error that caused it (0 when there is none, as
// for a file of the wrong kind or format), and what else the user must know
// about it ("the file may be damaged...") when there is more.
struct FileError {
    FileError() = default;
    FileError(FileFailure kind, int error, std::string more = {})
        : failure(kind), cause(error), detail(std::move(more))
    {
    }

    FileFailure failure = FileFailure::None;
    int cause = 0;
    std::string detail;

    bool Failed() const { return failure != FileFailure::None; }
};

// The failure of a read (open, stat, read) that the system refused with `error`.
FileError ReadError(int error);
// The failure of a write (create, write, sync, rename) refused with `error`.
FileError WriteError(int error);

// The system's error in words ("Disk quota exceeded"), the same in every
// locale, then the detail after "; "; empty when the kind of failure says it
// already (a missing file, a loop of links) and there is no detail.
std::string FileErrorCause(const FileError& error);

}  // namespace tembrik
