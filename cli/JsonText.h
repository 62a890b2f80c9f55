// Text as a JSON string, for the command line's JSON answers.
#pragma once

#include <string>
#include <string_view>

namespace tembrik {

// The text in double quotes with '"', '\' and control characters escaped;
// bytes that are not UTF-8 become U+FFFD.
std::string JsonString(std::string_view text);

}  // namespace tembrik
