// The command line's messages: one line each on standard error, in the form
// "tembrik: ..." that scripts and people know from other command-line tools.
#pragma once

#include <string>
#include <string_view>

#include "core/RegularFile.h"

namespace tembrik {

// "tembrik: <message>" on standard error.
void PrintError(std::string_view message);

// "tembrik: warning: <message>" on standard error.
void PrintWarning(std::string_view message);

// "<path>: <reason>" for a file that could not be read or written.
std::string FileErrorMessage(FileFailure failure, std::string_view path);

}  // namespace tembrik
