#include "cli/WindowProgram.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <unistd.h>

#include "cli/CommandLineTool.h"
#include "cli/ProgramFolder.h"

namespace tembrik {

namespace {

// The window program relative to the folder of this program,
// the same in the build tree and when installed (bin/ beside libexec/).
constexpr const char* kWindowProgram = "/../libexec/tembrik/tembrik-window";

}  // namespace

int StartWindowProgram(char* argv[])
{
    const std::string folder = ProgramFolder();
    if (folder.empty()) {
        PrintError("cannot find where this program is installed");
        return kFailed;
    }
    const std::string program = folder + kWindowProgram;
    ::execv(program.c_str(), argv);
    PrintError("cannot start " + program + ": " + std::strerror(errno));
    return kFailed;
}

}  // namespace tembrik
