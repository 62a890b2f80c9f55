#include "files/FileState.h"

#include <functional>

#include "calendar/CalendarFile.h"
#include "core/RegularFile.h"

namespace {

std::size_t HashOf(std::string_view bytes)
{
    return std::hash<std::string_view>{}(bytes);
}

// A time that can hide a change: within a second of the read or write, a
// second change may leave it as it was.
bool MayHideChange(const FileState& known)
{
    return known.stamp.modified.tv_sec + 1 >= known.seenAt;
}

}  // namespace

FileState StateOf(const std::string& path, std::string_view bytes)
{
    return {tembrik::StampOf(path), HashOf(bytes), std::time(nullptr)};
}

tembrik::FileError ReadWithState(const std::string& path, std::string& bytes, FileState& state)
{
    // Stamped first: a change during the read then differs from the stamp.
    state = {tembrik::StampOf(path), std::nullopt, std::time(nullptr)};
    const tembrik::FileError error = tembrik::ReadRegularFile(path, tembrik::kLargestCalendarFile, bytes);
    if (!error.Failed())
        state.hash = HashOf(bytes);
    return error;
}

FileState StateNow(const std::string& path)
{
    std::string bytes;
    FileState state;
    (void)ReadWithState(path, bytes, state);  // a file that cannot be read keeps no hash
    return state;
}

FileChange ChangeSince(const FileState& known, const std::string& path)
{
    const tembrik::FileStamp now = tembrik::StampOf(path);
    if (!now.exists)
        return known.stamp.exists ? FileChange::Removed : FileChange::None;
    if (!(now == known.stamp))
        return FileChange::Changed;
    if (!known.hash || !MayHideChange(known))
        return FileChange::None;
    const FileState state = StateNow(path);
    return state.hash && state.hash == known.hash ? FileChange::None : FileChange::Changed;
}
