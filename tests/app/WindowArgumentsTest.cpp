// The window's arguments: nothing for a new calendar, the first other argument
// as the file to open, byte for byte, the start-up benchmark's switch, and
// "--" before a file name that looks like an option.
#include <gtest/gtest.h>

#include "app/WindowArguments.h"

using Arguments = std::vector<std::string>;

TEST(WindowArgumentsTest, NoArgumentMeansANewCalendar)
{
    const WindowArguments info = ParseWindowArguments({});
    EXPECT_EQ(info.m_file, std::nullopt);
    EXPECT_FALSE(info.m_quitAfterFirstPaint);
}

// Only the first argument that is not the switch is taken, with the switch before or after it;
// after "--" every argument, the switch and a later "--" included, is a file name, and an empty
// argument still counts as a file.
TEST(WindowArgumentsTest, FirstOtherArgumentIsTheFileToOpen)
{
    const struct {
        Arguments arguments;
        std::string file;
        bool quit;
    } cases[] = {
        {{"year.cal"}, "year.cal", false},
        {{"/tmp/a b.cal", "second.cal"}, "/tmp/a b.cal", false},
        {{"--quit-after-first-paint", "year.cal"}, "year.cal", true},
        {{"year.cal", "--quit-after-first-paint"}, "year.cal", true},
        {{"--", "-x.cal"}, "-x.cal", false},
        {{"--", "--quit-after-first-paint", "--"}, "--quit-after-first-paint", false},
        {{"/tmp/\xff\xfe.cal"}, "/tmp/\xff\xfe.cal", false},
        {{""}, "", false},
    };
    for (const auto& c : cases) {
        const WindowArguments info = ParseWindowArguments(c.arguments);
        // ASSERT ends the test at the first case with no file; front() labels the case, and it is
        // empty for the {""} case.
        ASSERT_TRUE(info.m_file) << c.arguments.front();
        EXPECT_EQ(info.m_file->Bytes(), c.file) << c.arguments.front();
        EXPECT_EQ(info.m_quitAfterFirstPaint, c.quit) << c.arguments.front();
    }
}

TEST(WindowArgumentsTest, SwitchAloneStillMeansANewCalendar)
{
    const WindowArguments info = ParseWindowArguments({"--quit-after-first-paint"});
    EXPECT_EQ(info.m_file, std::nullopt);
    EXPECT_TRUE(info.m_quitAfterFirstPaint);
}

TEST(WindowArgumentsTest, ArgumentsAfterTheProgramsName)
{
    // The array ends with a null entry; with a count of 1 only the program's name is there, so
    // nothing follows it.
    const char* const argv[] = {"tembrik-window", "--", "\xff.cal", nullptr};
    EXPECT_EQ(ArgumentsAfterProgram(3, argv), (Arguments{"--", "\xff.cal"}));
    EXPECT_EQ(ArgumentsAfterProgram(1, argv), Arguments{});
}
