// The folder of the recovery copies and the files in it, as the copies and the
// search for copies of gone windows share them (core/RecoveryFile.h). Every
// name is looked up in the open folder, never through a link.
#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "calendar/CalendarFile.h"
#include "core/FileError.h"
#include "core/RecoveryFile.h"
#include "core/UniqueFd.h"

namespace tembrik::recovery {

// The first line of a copy, which names the version of its format.
inline constexpr std::string_view kHeader = "Tembrik recovery 1\n";
// Room for the header, the longest path, the stamp and the largest calendar.
inline constexpr std::size_t kLargestCopy = kHeader.size() + 4 + PATH_MAX + 41 + 4 + kLargestCalendarFile;

inline constexpr std::string_view kCopySuffix = ".recovery";
inline constexpr std::string_view kLockSuffix = ".lock";

// Opens the folder of the copies, made first (with any missing parents) when
// `create`. Refused, with the reason in `error`, when it is a link, another
// user's, or one that others may write in; a folder made here is made
// private whatever the umask or an access control list gave it. Null with no
// failure when it does not exist and `create` is false.
RecoveryFolderHandle OpenFolder(const std::string& folder, bool create, FileError& error);

std::string CopyName(const std::string& stem);
std::string LockName(const std::string& stem);

// The stem of `name` when it is "<digits>-<digits>" followed by `suffix`,
// the only names of copies and locks; empty otherwise.
std::string StemOf(std::string_view name, std::string_view suffix);

// How a lock file is opened.
enum class LockFile { Existing, New, Either };

// Locks the lock file of `stem` in `folder`, `made` when it was made here;
// closed when the lock is held by a running window, is no regular file of
// this user's, was removed before it could be taken, or cannot be made.
UniqueFd TakeLock(int folder, const std::string& stem, LockFile open, bool& made);

// Removes the copy, the temporary files of its saves and, last, the lock,
// which the caller holds.
void RemoveCopy(int folder, const std::string& stem);

}  // namespace tembrik::recovery
