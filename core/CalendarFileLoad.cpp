#include "core/CalendarFileLoad.h"

namespace tembrik {

FileFailure LoadCalendarFile(const std::string& path, CalendarFile& calendar, bool* loaded)
{
    if (loaded)
        *loaded = false;
    std::string bytes;
    const FileFailure failure = ReadRegularFile(path, kLargestCalendarFile, bytes);
    if (failure != FileFailure::None || bytes.empty())
        return failure;
    if (ReadCalendarFile(bytes, calendar) != CalendarFileError::kNone)
        return FileFailure::BadFormat;
    if (loaded)
        *loaded = true;
    return FileFailure::None;
}

}  // namespace tembrik
