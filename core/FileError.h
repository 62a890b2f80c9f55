// Why a file could not be read or written, and the message that says so.
#pragma once

#include <string>
#include <string_view>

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

// The message for a failure, naming the file, with the cause where it adds to
// the sentence: "Disk full while accessing year.png: Disk quota exceeded."
std::string FileErrorMessage(const FileError& error, std::string_view path);

}  // namespace tembrik
