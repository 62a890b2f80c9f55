// Overwriting a file in place, for a file that must stay the very same file:
// one with more than one hard link, or whose owner or attributes a new file
// could not have. The old content is read and kept first, in memory and in a
// synced temporary file beside it, and put back when the new one cannot be
// written whole; the file holds its old content or its new one, never a mix.
#pragma once

#include <string>
#include <string_view>

#include "core/FileError.h"

namespace tembrik {

// Overwrites the regular file `name` in the open folder `folder` with `bytes`,
// under an exclusive lock (flock) for the whole write, so that two saves of it
// at once take turns. Nothing is written when the file-size limit (ulimit -f)
// would stop either content, or the space for a larger content cannot be
// reserved. When a write fails, the old content is written back and the
// original error reported; when even that fails, the error's detail says that
// the file may be damaged and where its old content was kept.
FileError WriteInPlace(int folder, const std::string& name, std::string_view bytes);

}  // namespace tembrik
