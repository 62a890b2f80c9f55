/*
 * Writes the command line's messages to standard error, each as one line that starts with
 * "tembrik: ". It also turns a FileError into words that follow the file's name.
 */
#include "cli/Diagnostics.h"

#include "core/FileName.h"

#include <cstdio>
#include <string>

namespace tembrik {

namespace {

void PrintLine(std::string_view prefix, std::string_view message)
{
    // The whole line is built first and written in one fwrite call, not piece by piece.
    const std::string line = "tembrik: " + std::string(prefix) + std::string(message) + "\n";
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// What went wrong, in the lower-case words that follow a file's name.
std::string_view Reason(FileFailure failure)
{
    // None breaks out to the shared "no error" after the switch, and so does a value outside the
    // listed cases.
    switch (failure) {
    case FileFailure::None:
        break;
    case FileFailure::NotFound:
        return "not found";
    case FileFailure::AccessDenied:
        return "access denied";
    case FileFailure::NotRegular:
        return "not a regular file";
    case FileFailure::LinkLoop:
        return "a loop of symbolic links, or too many of them";
    case FileFailure::DiskFull:
        return "disk full";
    case FileFailure::BadFormat:
        return "not a calendar file (unexpected file format)";
    case FileFailure::ReadError:
        return "read error";
    case FileFailure::WriteError:
        return "write error";
    }
    return "no error";
}

}  // namespace

void PrintError(std::string_view message)
{
    PrintLine({}, message);
}

void PrintUsageError(std::string_view reason)
{
    PrintError(reason);
    // The pointer to --help follows the reason on its own line.
    std::fputs("Try 'tembrik --help' for more information.\n", stderr);
}

void PrintWarning(std::string_view message)
{
    PrintLine("warning: ", message);
}

std::string FileErrorMessage(const FileError& error, std::string_view path)
{
    std::string message = ShowableName(path) + ": " + std::string(Reason(error.failure));
    // The system's cause is added only when FileErrorCause gives a non-empty one.
    if (const std::string cause = FileErrorCause(error); !cause.empty())
        message += ": " + cause;
    return message;
}

}  // namespace tembrik
