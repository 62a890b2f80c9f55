// The window's arguments: nothing for a new calendar, the first other argument
// as the file to open, the start-up benchmark's switch, and "--" before a file
// name that looks like an option.
#include <gtest/gtest.h>

#include "app/WindowArguments.h"

TEST(WindowArgumentsTest, NoArgumentMeansANewCalendar)
{
    const WindowArguments info = ParseWindowArguments({});
    EXPECT_EQ(info.m_shellCommand, CommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_fileName.isEmpty());
    EXPECT_FALSE(info.m_quitAfterFirstPaint);
}

TEST(WindowArgumentsTest, FirstOtherArgumentIsTheFileToOpen)
{
    const struct {
        QStringList arguments;
        QString file;
        bool quit;
    } cases[] = {
        {{"year.cal"}, "year.cal", false},
        {{"/tmp/a b.cal", "second.cal"}, "/tmp/a b.cal", false},
        {{"--quit-after-first-paint", "year.cal"}, "year.cal", true},
        {{"year.cal", "--quit-after-first-paint"}, "year.cal", true},
        {{"--", "-x.cal"}, "-x.cal", false},
        {{"--", "--quit-after-first-paint", "--"}, "--quit-after-first-paint", false},
    };
    for (const auto& c : cases) {
        const WindowArguments info = ParseWindowArguments(c.arguments);
        EXPECT_EQ(info.m_shellCommand, CommandLineInfo::FileOpen) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_fileName, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_quitAfterFirstPaint, c.quit) << c.arguments.join(' ').toStdString();
    }
}

TEST(WindowArgumentsTest, SwitchAloneStillMeansANewCalendar)
{
    const WindowArguments info = ParseWindowArguments({"--quit-after-first-paint"});
    EXPECT_EQ(info.m_shellCommand, CommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_quitAfterFirstPaint);
}
