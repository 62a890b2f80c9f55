/*
 * Reads a file's bytes and parses them as a calendar, reporting through loaded whether one was
 * taken.
 */
#include "core/CalendarFileLoad.h"

namespace tembrik {

FileError LoadCalendarFile(const std::string& path, CalendarFile& calendar, bool* loaded, bool* damagedBlocks)
{
    // Set to false first, so every early return reports that nothing was loaded.
    if (loaded)
        *loaded = false;
    std::string bytes;
    const FileError error = ReadRegularFile(path, kLargestCalendarFile, bytes);
    if (error.Failed() || bytes.empty())
        return error;
    // Any parse error becomes BadFormat, with no system cause.
    if (ReadCalendarFile(bytes, calendar, damagedBlocks) != CalendarFileError::kNone)
        return {FileFailure::BadFormat, 0};
    if (loaded)
        *loaded = true;
    return {};
}

}  // namespace tembrik
