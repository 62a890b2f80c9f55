/*
 * Describes a holiday calendar file without reading it: its name after the last separator, its
 * canonical path as its identity, and its last change in whole seconds since 1970.
 */
#include "cli/HolidaySource.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace tembrik {

HolidaySource DescribeHolidaySource(std::string_view path)
{
    HolidaySource source;
    if (path.empty())
        return source;
    const std::filesystem::path file(path);
    source.fileName = file.filename().string();
    std::error_code error;
    const std::filesystem::path canonical = std::filesystem::canonical(file, error);
    // When canonical fails, as for a missing file, the path as given becomes the identity instead.
    source.identity = (error ? file : canonical).string();
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, error);
    if (!error) {
        const auto since1970 = std::chrono::file_clock::to_sys(modified).time_since_epoch();
        source.revised = std::chrono::floor<std::chrono::seconds>(since1970).count();
    }
    return source;
}

}  // namespace tembrik
