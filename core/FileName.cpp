/*
 * Helpers on file names as raw bytes: showing them as text, making a path absolute, taking its
 * last part, checking write access and decoding percent escapes. None of them changes the file
 * system.
 */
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
    // Four characters and the terminating NUL: 0x1B gives \x1B.
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    text += escaped;
}

// The value of a hexadecimal digit of either case; -1 for another character.
int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    // Setting bit 0x20 lowers 'A' to 'F' into 'a' to 'f' and leaves lowercase letters as they are.
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

}  // namespace

std::string ShowableName(std::string_view name)
{
    std::string text;
    text.reserve(name.size());
    while (!name.empty()) {
        const std::size_t length = Utf8CharacterLength(name);
        const auto first = static_cast<unsigned char>(name.front());
        // An invalid byte is escaped alone, so the byte after it is looked at afresh; DEL counts
        // as a control character.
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
    // getcwd with no buffer allocates one, which std::free releases.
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
    // Without a '/', npos plus one wraps to 0 and the whole path is returned; "a/b/" gives an
    // empty name.
    return path.substr(path.rfind('/') + 1);
}

bool IsWritableFile(const std::string& path)
{
    // AT_EACCESS checks with the effective user and group, not the real ones.
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

std::optional<std::string> DecodePercentEscapes(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i];
            continue;
        }
        // The check i + 2 < size makes sure both digits exist: "%4" at the end gives nothing,
        // while "%41" gives 'A'.
        const int high = i + 2 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        const int low = high >= 0 ? HexDigitValue(text[i + 2]) : -1;
        if (low < 0)
            return std::nullopt;
        bytes += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return bytes;
}

}  // namespace tembrik
