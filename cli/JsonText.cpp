/*
 * Escapes text for JSON one character at a time, passing whole UTF-8 sequences through and
 * replacing each byte that starts no valid sequence.
 */
#include "cli/JsonText.h"

#include <cstdio>

#include "calendar/Utf8.h"

namespace tembrik {

std::string JsonString(std::string_view text)
{
    std::string out = "\"";
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        std::size_t used = 1;
        if (byte == '"' || byte == '\\') {
            out += '\\';
            out += static_cast<char>(byte);
        } else if (byte < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", byte);
            out += escape;
        } else if (const std::size_t length = Utf8CharacterLength(text); length == 0) {
            // Only the one bad byte is replaced, so the byte after it is read anew.
            out += "\xEF\xBF\xBD";
        } else {
            out += text.substr(0, length);
            used = length;
        }
        text.remove_prefix(used);
    }
    return out + "\"";
}

}  // namespace tembrik
