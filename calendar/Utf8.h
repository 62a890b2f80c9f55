// UTF-8 as it is checked wherever text or a file name is shown.
#pragma once

#include <cstddef>
#include <string_view>

namespace tembrik {

// The length of the well-formed UTF-8 character at the front of `text` (not
// empty), or 0 when none starts there: no overlong forms, no surrogates,
// nothing beyond U+10FFFF.
std::size_t Utf8CharacterLength(std::string_view text);

}  // namespace tembrik
