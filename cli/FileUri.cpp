/*
 * Decides whether a command-line word names a file by path or by URI, and turns a local file URI
 * into its path. SchemeOf tells URIs from paths. ReadFileArgument then refuses other schemes,
 * remote hosts, '?' and '#', and bad escapes, each through Refused, and percent-decodes what is
 * left.
 */
#include "cli/FileUri.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "core/FileName.h"

namespace tembrik {

namespace {

bool IsSchemeCharacter(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '+' || c == '-' || c == '.';
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

// The scheme of a word that is a URI ("file", "https"), or nothing for a path.
std::optional<std::string_view> SchemeOf(std::string_view word)
{
    const std::size_t colon = word.find(':');
    // A scheme starts with a letter and holds only letters, digits, '+', '-' and '.'. "C:\dir"
    // passes this test, but what follows its colon lacks "//", so it stays a path.
    if (colon == 0 || colon == std::string_view::npos ||
        std::isalpha(static_cast<unsigned char>(word[0])) == 0 ||
        !std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(colon), IsSchemeCharacter))
        return std::nullopt;
    const std::string_view scheme = word.substr(0, colon);
    const std::string_view rest = word.substr(colon + 1);
    // One slash after the colon is enough only for "file"; other schemes need "//", so "mailto:a"
    // stays a path.
    if (rest.starts_with("//") || (EqualsIgnoringCase(scheme, "file") && rest.starts_with('/')))
        return scheme;
    return std::nullopt;
}

FileArgument Refused(std::string_view word, std::string_view reason)
{
    return {{}, ShowableName(word) + ": " + std::string(reason)};
}

}  // namespace

FileArgument ReadFileArgument(std::string_view word)
{
    const std::optional<std::string_view> scheme = SchemeOf(word);
    if (!scheme)
        return {std::string(word), std::nullopt};
    if (!EqualsIgnoringCase(*scheme, "file"))
        return Refused(word, "only files on this computer can be opened (a path or a file:// address)");
    std::string_view path = word.substr(scheme->size() + 1);
    if (path.starts_with("//")) {
        const std::size_t slash = path.find('/', 2);
        const std::string_view host = path.substr(2, slash == std::string_view::npos ? path.npos : slash - 2);
        if (!host.empty() && !EqualsIgnoringCase(host, "localhost"))
            return Refused(word, "the file is on another computer (" + ShowableName(host) +
                                     "); only files on this computer can be opened");
        if (slash == std::string_view::npos)
            return Refused(word, "the address names no file");
        path = path.substr(slash);
    }
    // This check comes before decoding, so a literal '?' or '#' is refused while %3F and %23
    // decode into the name.
    if (path.find_first_of("?#") != std::string_view::npos)
        return Refused(word, "a file address cannot hold '?' or '#' (they are written %3F and %23)");
    // A file name ends at its first NUL byte: %00 cannot be part of one.
    std::optional<std::string> bytes = DecodePercentEscapes(path);
    if (!bytes || bytes->find('\0') != std::string::npos)
        return Refused(word, "a '%' in a file address is followed by two hexadecimal digits, not 00");
    return {std::move(*bytes), std::nullopt};
}

}  // namespace tembrik
