// Calendar files named as file URIs: the path each names, byte for byte, and
// the URIs that are refused.
#include <gtest/gtest.h>

#include <string>

#include "cli/FileUri.h"

namespace {

struct UriCase {
    const char* name;
    std::string word;
    std::string path;     // the path read, when accepted
    std::string reason;   // the message, when refused
};

void PrintTo(const UriCase& c, std::ostream* os)
{
    *os << c.name;
}

class FileArgumentTest : public testing::TestWithParam<UriCase> {};

TEST_P(FileArgumentTest, PathOrReason)
{
    const UriCase& c = GetParam();
    const tembrik::FileArgument file = tembrik::ReadFileArgument(c.word);
    if (c.reason.empty()) {
        EXPECT_EQ(file.reason, std::nullopt);
        EXPECT_EQ(file.path, c.path);
    } else {
        EXPECT_EQ(file.reason, c.reason);
    }
}

const std::string kOtherScheme = ": only files on this computer can be opened (a path or a file:// address)";
const std::string kBadPercent = ": a '%' in a file address is followed by two hexadecimal digits, not 00";
const std::string kQueryOrFragment = ": a file address cannot hold '?' or '#' (they are written %3F and %23)";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Words, FileArgumentTest, testing::Values(
    // Paths stay as they are, also those with a colon or a '%'.
    UriCase{"absolute_path", "/home/me/my.cal", "/home/me/my.cal", ""},
    UriCase{"relative_path", "my.cal", "my.cal", ""},
    UriCase{"percent_in_a_path", "100%25.cal", "100%25.cal", ""},
    UriCase{"colon_without_slashes", "notes:2026.cal", "notes:2026.cal", ""},
    UriCase{"file_colon_relative", "file:my.cal", "file:my.cal", ""},
    UriCase{"uri_behind_dot_slash", "./https://x.cal", "./https://x.cal", ""},
    UriCase{"digit_first_is_no_scheme", "1x://a.cal", "1x://a.cal", ""},

    // File URIs on this computer, in each form a desktop or a person writes.
    UriCase{"empty_host", "file:///home/me/my.cal", "/home/me/my.cal", ""},
    UriCase{"localhost", "file://localhost/home/me/my.cal", "/home/me/my.cal", ""},
    UriCase{"cases_of_scheme_and_host", "FILE://LocalHost/a.cal", "/a.cal", ""},
    UriCase{"one_slash", "file:/a.cal", "/a.cal", ""},
    UriCase{"space_and_percent", "file:///tmp/my%20year%2525.cal", "/tmp/my year%25.cal", ""},
    UriCase{"utf8_in_either_case", "file:///tmp/caf%C3%a9.cal", "/tmp/caf\xc3\xa9.cal", ""},
    UriCase{"bytes_that_are_not_utf8", "file:///tmp/%FF%fe%80.cal", "/tmp/\xff\xfe\x80.cal", ""},
    UriCase{"unencoded_bytes_kept", "file:///tmp/\xff x.cal", "/tmp/\xff x.cal", ""},
    UriCase{"encoded_slash", "file:///tmp%2Fa.cal", "/tmp/a.cal", ""},
    UriCase{"root_folder", "file:///", "/", ""},

    // Refused: other schemes, other computers, what a file name cannot hold.
    UriCase{"https", "https://example.org/a.cal", "", "https://example.org/a.cal" + kOtherScheme},
    UriCase{"sftp", "sftp://me@host/a.cal", "", "sftp://me@host/a.cal" + kOtherScheme},
    UriCase{"other_host", "file://server/a.cal", "",
            "file://server/a.cal: the file is on another computer (server); only files on this computer can be opened"},
    UriCase{"no_path", "file://localhost", "", "file://localhost: the address names no file"},
    UriCase{"nothing_after_slashes", "file://", "", "file://: the address names no file"},
    UriCase{"percent_without_digits", "file:///a%zz.cal", "", "file:///a%zz.cal" + kBadPercent},
    UriCase{"percent_at_the_end", "file:///a.cal%4", "", "file:///a.cal%4" + kBadPercent},
    UriCase{"percent_zero_byte", "file:///a%00.cal", "", "file:///a%00.cal" + kBadPercent},
    UriCase{"fragment", "file:///a.cal#top", "", "file:///a.cal#top" + kQueryOrFragment},
    UriCase{"query", "file:///a.cal?x=1", "", "file:///a.cal?x=1" + kQueryOrFragment},
    UriCase{"bytes_shown_escaped", "http://\xff/a.cal", "", "http://\\xFF/a.cal" + kOtherScheme}
), [](const testing::TestParamInfo<UriCase>& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
