#include "core/CalendarFileLoad.h"

namespace tembrik {

FileFailure LoadCalendarFile(const std::string& path, CalendarFile& calendar)
{
    std::string bytes;
    const FileFailure failure = ReadRegularFile(path, kLargestCalendarFile, bytes);
    if (failure != FileFailure::None || bytes.empty())
        return failure;
    return ReadCalendarFile(bytes, calendar) == CalendarFileError::kNone ? FileFailure::None : FileFailure::BadFormat;
}

}  // namespace tembrik
