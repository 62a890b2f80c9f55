// Tembrik's picture export program: --export draws the year into a PNG, SVG or
// PDF file without a display. The front program `tembrik` hands such command
// lines over to it; the other options are answered here too, the same way.
#include "app/PictureExport.h"
#include "cli/CommandLineTool.h"
#include "core/FileWrite.h"

int main(int argc, char* argv[])
{
    tembrik::IgnoreFileSizeSignal();
    return tembrik::RunCommandLineTool(argc, argv, ExportPicture);
}
