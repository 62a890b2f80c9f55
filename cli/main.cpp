// Tembrik, a desktop year calendar. This front program answers the command
// line's questions without loading the toolkit, and hands the window and the
// picture export to the window program.
#include "cli/CommandLineTool.h"
#include "cli/WindowProgram.h"
#include "core/FileWrite.h"

namespace {

int HandOverExport(const tembrik::Request&, char* argv[])
{
    return tembrik::StartWindowProgram(argv);
}

}  // namespace

int main(int argc, char* argv[])
{
    tembrik::IgnoreFileSizeSignal();
    if (!tembrik::IsCommandLineToolRequest(argc, argv))
        return tembrik::StartWindow(argc, argv);
    return tembrik::RunCommandLineTool(argc, argv, HandOverExport);
}
