// The command line: nothing for a new calendar, the first other argument as
// the file to open, the start-up benchmark's switch, and "--" before a file
// name that looks like an option.
#include <gtest/gtest.h>

#include "app/CommandLine.h"

TEST(CommandLineTest, NoArgumentMeansANewCalendar)
{
    const CTembrikCommandLineInfo info = ParseCommandLine({});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_strFileName.isEmpty());
    EXPECT_FALSE(info.m_bQuitAfterFirstPaint);
}

TEST(CommandLineTest, FirstOtherArgumentIsTheFileToOpen)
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
        const CTembrikCommandLineInfo info = ParseCommandLine(c.arguments);
        EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileOpen) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_strFileName, c.file) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(info.m_bQuitAfterFirstPaint, c.quit) << c.arguments.join(' ').toStdString();
    }
}

TEST(CommandLineTest, SwitchAloneStillMeansANewCalendar)
{
    const CTembrikCommandLineInfo info = ParseCommandLine({"--quit-after-first-paint"});
    EXPECT_EQ(info.m_nShellCommand, CCommandLineInfo::FileNew);
    EXPECT_TRUE(info.m_bQuitAfterFirstPaint);
}
