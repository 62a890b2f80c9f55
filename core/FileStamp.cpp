/*
 * Takes a file's stamp with stat and compares stamps field by field, with the modification time
 * compared in seconds and in nanoseconds.
 */
#include "core/FileStamp.h"

#include <sys/stat.h>

namespace tembrik {

bool FileStamp::operator==(const FileStamp& other) const
{
    return exists == other.exists && device == other.device && inode == other.inode && size == other.size &&
           modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec;
}

FileStamp StampOf(const std::string& path)
{
    struct stat status {};
    // A failed stat, whether for a missing file or otherwise, gives the all-default stamp, so two
    // such stamps compare equal.
    if (::stat(path.c_str(), &status) != 0)
        return {};
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim};
}

}  // namespace tembrik
