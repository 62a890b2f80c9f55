// What a file held when the window last read or wrote it, to notice any change
// another program made since: its stamp, and the hash of its bytes for the
// changes a stamp misses (a file system with times to the second only, where
// a change of the same size within the same second keeps the stamp).
#pragma once

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

#include "core/FileError.h"
#include "core/FileStamp.h"

struct FileState {
    tembrik::FileStamp stamp;
    std::optional<std::size_t> hash;  // of the bytes, when the window knows them
    std::time_t seenAt = 0;           // the second of the read or write
};

// The state of the file at `path` that holds `bytes` now (just read or written).
FileState StateOf(const std::string& path, std::string_view bytes);
// The stamp of `path` taken before its bytes are read into `bytes`, and
// their hash; the failure of the read.
tembrik::FileError ReadWithState(const std::string& path, std::string& bytes, FileState& state);

// The state of the file at `path` now, its bytes read to hash them.
FileState StateNow(const std::string& path);

enum class FileChange { None, Changed, Removed };

// How the file at `path` differs from `known`: removed when it is gone,
// changed when its stamp differs or, where its time is within a second of
// when the window read or wrote it, its bytes do.
FileChange ChangeSince(const FileState& known, const std::string& path);
