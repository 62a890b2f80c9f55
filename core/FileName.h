// File names are bytes: the system knows a file by them, whatever they would
// read as. These helpers look at them without changing them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tembrik {

// A file name as text to show: UTF-8 stays as it is; a byte that is not part
// of UTF-8 and a control character are written as \xHH.
std::string ShowableName(std::string_view name);

// `path` made absolute by putting the current folder before it when it is
// relative. Nothing else is changed: a ".." is left for the system to follow,
// since a link before it decides where it leads.
std::string AbsolutePath(const std::string& path);

// The last part of a path, after its last "/".
std::string_view BaseName(std::string_view path);

// True when the file that `path` names exists and this user may write it.
bool IsWritableFile(const std::string& path);

// `text` with each %HH (hexadecimal digits of either case) turned into the
// byte HH, as file addresses and bus addresses write bytes; nothing when a '%'
// is not followed by two hexadecimal digits.
std::optional<std::string> DecodePercentEscapes(std::string_view text);

}  // namespace tembrik
