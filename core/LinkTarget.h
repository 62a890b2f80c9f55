// The file that a path names for writing, found the way the system finds it.
// The system follows the path first, with its own rules: where it refuses (a
// loop, a link in a shared sticky folder that fs.protected_symlinks forbids,
// a folder that may not be searched) or reaches no regular file (a pipe behind
// /dev/stdout, a device, a folder), so does the write. To learn the folder the
// file lives in, the system opens each folder, and a symbolic link at the end
// of the path is read and its target looked up from the folder the link lives
// in, link after link; that must lead to the file the system reached. No part
// of a path is ever worked out from the text of another.
#pragma once

#include <string>

#include "core/FileError.h"
#include "core/UniqueFd.h"

namespace tembrik {

struct LinkTarget {
    UniqueFd folder;   // the folder that holds the final name (opened as a path only)
    std::string name;  // the final name in that folder; it may not exist yet
};

// Follows `path` to the file it finally names. A loop of links, or a chain
// longer than the system follows, is refused as LinkLoop; a missing folder on
// the way as NotFound; a file that is not regular as TypeFailure says. A name
// that ends in "/" names a folder and is refused.
FileError FindLinkTarget(const std::string& path, LinkTarget& target);

}  // namespace tembrik
