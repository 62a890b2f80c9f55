// The command line's messages: one line each on standard error, in the form
// "tembrik: ..." that scripts and people know from other command-line tools.
#pragma once

#include <string>
#include <string_view>

#include "core/FileError.h"

namespace tembrik {

// "tembrik: <message>" on standard error.
void PrintError(std::string_view message);

// A command line that is not understood: "tembrik: <reason>" and where to
// look for the usage, on standard error.
void PrintUsageError(std::string_view reason);

// "tembrik: warning: <message>" on standard error.
void PrintWarning(std::string_view message);

// "<path>: <reason>" for a file that could not be read or written, with the
// system's cause after the reason where it adds to it ("disk full: Disk quota
// exceeded"). Bytes of the name that are not UTF-8 are shown escaped.
std::string FileErrorMessage(const FileError& error, std::string_view path);

}  // namespace tembrik
