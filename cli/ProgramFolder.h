// Where this program is installed, to find what is installed beside it.
#pragma once

#include <string>

namespace tembrik {

// This program's own folder, from the system rather than from argv[0] or PATH;
// empty when the system does not tell.
std::string ProgramFolder();

// The public-holiday table, installed as share/tembrik/public-holidays.bin
// beside the front program's bin/, in the build tree as when installed: from
// the front program's folder ../share/tembrik/, from the window program's
// (libexec/tembrik/) ../../share/tembrik/.
std::string HolidayTablePath();

}  // namespace tembrik
