#include "core/FileName.h"

#include "calendar/Utf8.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace tembrik {

namespace {

// Appends one byte as \xHH.
void AppendEscaped(std::string& text, unsigned char byte)
{
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    text += escaped;
}

}  // namespace

std::string ShowableName(std::string_view name)
{
    std::string text;
    text.reserve(name.size());
    while (!name.empty()) {
        const std::size_t length = Utf8CharacterLength(name);
        const auto first = static_cast<unsigned char>(name.front());
        if (length == 0 || first < 0x20 || first == 0x7F) {
            AppendEscaped(text, first);
            name.remove_prefix(1);
        } else {
            text.append(name.substr(0, length));
            name.remove_prefix(length);
        }
    }
    return text;
}

std::string AbsolutePath(const std::string& path)
{
    if (path.empty() || path.front() == '/')
        return path;
    const std::unique_ptr<char, decltype(&std::free)> folder(::getcwd(nullptr, 0), &std::free);
    if (!folder)
        return path;  // the system resolves it from the current folder all the same
    std::string absolute = folder.get();
    if (absolute.back() != '/')
        absolute += '/';
    return absolute + path;
}

std::string_view BaseName(std::string_view path)
{
    return path.substr(path.rfind('/') + 1);
}

bool IsWritableFile(const std::string& path)
{
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace tembrik
