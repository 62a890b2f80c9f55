/*
 * Finds the running program's folder through /proc/self/exe and builds the holiday table's path
 * from it.
 */
#include "cli/ProgramFolder.h"

#include <climits>
#include <string_view>
#include <unistd.h>

namespace tembrik {

std::string ProgramFolder()
{
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return {};
    const std::string self(path, static_cast<std::size_t>(length));
    return self.substr(0, self.rfind('/'));
}

std::string HolidayTablePath()
{
    const std::string folder = ProgramFolder();
    constexpr std::string_view kWindowFolder = "/libexec/tembrik";
    const bool window = folder.ends_with(kWindowFolder);
    // From /opt/x/libexec/tembrik the path climbs two folders and from /opt/x/bin one, so both
    // reach /opt/x/share/tembrik.
    return folder + (window ? "/../.." : "/..") + "/share/tembrik/public-holidays.bin";
}

}  // namespace tembrik
