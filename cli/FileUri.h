// Calendar files named on the command line as file URIs, the way a desktop
// passes a file it opens (file:///home/me/my%20year.cal): each is turned into
// the local path it names, byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembrik {

// A command-line word that names a file, taken as a path or as a URI.
struct FileArgument {
    std::string path;                   // the path, when the word is accepted
    std::optional<std::string> reason;  // why not, when it is refused
};

// A word that begins with a URI scheme and "://", or with "file:/", is a URI:
// a file URI on this computer (no host, or "localhost") gives its path with
// every %HH turned into the byte HH; other URIs are refused. Any other word is
// a path and stays as it is (a file whose name looks like a URI is reached as
// ./name).
FileArgument ReadFileArgument(std::string_view word);

}  // namespace tembrik
