// What a file was when a program last read or wrote it, to notice a change by
// another program: the file's identity (device, inode), size and time of the
// last change to the nanosecond.
#pragma once

#include <ctime>
#include <string>
#include <sys/types.h>

namespace tembrik {

struct FileStamp {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};

    bool operator==(const FileStamp& other) const;
};

// The stamp of the file `path` names now (following links); `exists` is false
// when there is none.
FileStamp StampOf(const std::string& path);

}  // namespace tembrik
