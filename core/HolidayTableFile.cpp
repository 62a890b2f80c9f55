/*
 * Loads the public-holiday table in two steps, each opening the file again by its path through
 * OpenRegularFile and seeking to where its part starts. LoadHolidayTable reads the fixed-size head
 * to learn where the directory ends, checks that end against the file's size, and then reads from
 * the start up to that end so that the directory is parsed with the head before it.
 * LoadRegionHolidays needs a table that LoadHolidayTable filled, since it uses that table's path,
 * head and region offsets.
 */
#include "core/HolidayTableFile.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RegularFile.h"
#include "core/UniqueFd.h"

namespace tembrik {

namespace {

// `size` bytes from `offset`; fewer only where the file ends before.
FileError ReadAt(int handle, std::uint64_t offset, std::size_t size, std::string& bytes)
{
    if (::lseek(handle, static_cast<off_t>(offset), SEEK_SET) < 0)
        return ReadError(errno);
    return ReadOpenFile(handle, size, bytes);
}

FileError BadFormat()
{
    return {FileFailure::BadFormat, 0};
}

}  // namespace

FileError LoadHolidayTable(const std::string& path, HolidayTable& table)
{
    FileError error;
    const UniqueFd handle(OpenRegularFile(path, error));
    if (!handle.IsOpen())
        return error;
    struct stat status {};
    if (::fstat(handle.Get(), &status) != 0)
        return ReadError(errno);
    std::string bytes;
    if (error = ReadAt(handle.Get(), 0, kHolidayTableHeadSize, bytes); error.Failed())
        return error;
    const std::optional<HolidayTableHead> head = ReadHolidayTableHead(bytes);
    // A head that places the directory's end past the file's size is refused before anything more
    // is read.
    if (!head || head->directoryEnd > static_cast<std::uint64_t>(status.st_size))
        return BadFormat();
    // The read starts again at offset 0, so `bytes` holds the head as well as the directory.
    if (error = ReadAt(handle.Get(), 0, head->directoryEnd, bytes); error.Failed())
        return error;
    std::optional<std::vector<HolidayRegion>> directory =
        ReadHolidayDirectory(bytes, static_cast<std::uint64_t>(status.st_size));
    if (!directory)
        return BadFormat();
    table = {path, *head, std::move(*directory)};
    return {};
}

FileError LoadRegionHolidays(const HolidayTable& table, const HolidayRegion& region,
                             std::optional<RegionHolidays>& days)
{
    FileError error;
    const UniqueFd handle(OpenRegularFile(table.path, error));
    if (!handle.IsOpen())
        return error;
    std::string part;
    if (error = ReadAt(handle.Get(), region.partOffset, region.partSize, part); error.Failed())
        return error;
    // A part shorter than `partSize` means the file ended before the directory said it would, and
    // it counts as BadFormat without being parsed.
    days = part.size() == region.partSize ? RegionHolidays::Read(part, region.code, table.head) : std::nullopt;
    return days ? FileError{} : BadFormat();
}

}  // namespace tembrik
