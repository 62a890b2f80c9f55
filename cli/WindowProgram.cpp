#include "cli/WindowProgram.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>
#include <unistd.h>

#include "cli/CommandLineTool.h"
#include "cli/FileUri.h"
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

int StartWindow(int argc, char* argv[])
{
    // The window's own switches and "--" never look like a URI: every other
    // word is one of its calendar files and is read as such.
    std::vector<std::string> words{argv[0]};
    for (int i = 1; i < argc; ++i) {
        FileArgument file = ReadFileArgument(argv[i]);
        if (file.reason) {
            PrintUsageError(*file.reason);
            return kUsageError;
        }
        words.push_back(std::move(file.path));
    }
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);
    return StartWindowProgram(arguments.data());
}

}  // namespace tembrik
