// File names as bytes: a path's absolute form, its text to show and its
// title, and the %HH escapes of file and bus addresses.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/FileName.h"
#include "core/FilePath.h"

// Bytes() gives back the path's bytes unchanged. Showable() keeps valid text and writes every
// other byte, including a tab, as \xHH in capital hex. Title() is what follows the last '/', empty
// for "/".
TEST(FilePathTest, ShownWithItsBytesThatAreNotTextEscaped)
{
    const struct {
        std::string bytes;
        std::string shown;
        std::string title;
    } cases[] = {
        {"/home/me/year.cal", "/home/me/year.cal", "year.cal"},
        {"/tmp/caf\xc3\xa9/\xff\xfe.cal", "/tmp/caf\xc3\xa9/\\xFF\\xFE.cal", "\\xFF\\xFE.cal"},
        {"tab\there", "tab\\x09here", "tab\\x09here"},
        {"/", "/", ""},
    };
    for (const auto& c : cases) {
        const tembrik::FilePath path(c.bytes);
        EXPECT_EQ(path.Bytes(), c.bytes);
        EXPECT_EQ(path.Showable(), c.shown) << c.bytes;
        EXPECT_EQ(path.Title(), c.title) << c.bytes;
    }
}

TEST(FilePathTest, AbsoluteKeepsTheBytes)
{
    // An absolute path keeps its bytes as they are: ".." is not resolved and a byte that is not
    // text stays.
    EXPECT_EQ(tembrik::FilePath("/a/../\xff").Absolute().Bytes(), "/a/../\xff");
    // A relative name gains a leading '/' and keeps its own bytes at the end; the folder before it
    // depends on where the test runs, so only the ends are checked.
    const std::string relative = tembrik::FilePath("\xff.cal").Absolute().Bytes();
    EXPECT_EQ(relative.front(), '/');
    EXPECT_TRUE(relative.ends_with("/\xff.cal")) << relative;
    EXPECT_TRUE(tembrik::FilePath().Absolute().IsEmpty());
}

// "%2525" is decoded once, to "%25". Hex digits are taken in either case, and "%00" gives a NUL
// kept inside the string. A '%' without two hex digits after it makes the whole result nullopt.
TEST(DecodePercentEscapesTest, EscapesBecomeBytes)
{
    const struct {
        const char* text;
        std::optional<std::string> bytes;
    } cases[] = {
        {"plain", "plain"},
        {"my%20year%2525", "my year%25"},
        {"%C3%a9%ff%00", std::string("\xc3\xa9\xff\0", 4)},
        {"", ""},
        {"%", std::nullopt},
        {"a%4", std::nullopt},
        {"%zz", std::nullopt},
        {"%4g", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(tembrik::DecodePercentEscapes(c.text), c.bytes) << c.text;
}
