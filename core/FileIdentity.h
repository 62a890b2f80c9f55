// What a file is besides its bytes: its owner and group, its mode (with the
// setgid bit) and its extended attributes, access control lists among them. A
// file that is replaced by a new one hands all of it on to the new one.
#pragma once

#include <sys/stat.h>

#include "core/FileError.h"

namespace tembrik {

// Gives the new file `to` the identity of the old file `from`, whose status is
// `old`: owner and group, extended attributes (none but the old file's), then
// the mode. `carried` is false when the system does not let the new file have
// all of it (another user's file, a group the writer is not in, an attribute
// the writer may not set); the old file should then be written in place. A
// mode that cannot be set is an error.
FileError CarryIdentity(int from, const struct stat& old, int to, bool& carried);

}  // namespace tembrik
