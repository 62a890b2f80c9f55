// The command-line options through the real program, with no display: what
// each prints on standard output and standard error, and its exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ToolProcess.h"
#include "tests/framework/TestSupport.h"

namespace {

// Standard error of a command line that is not understood: a reason, then the usage.
const QString kUsageError = QStringLiteral("<usage>");

struct Case {
    const char* name;
    QStringList arguments;
    QString out;
    QString err;
    int status;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Calendar files made once for all cases, in a folder the program runs in.
class CommandLineToolTest : public testing::TestWithParam<Case> {
protected:
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString folder = s_folder->path();
        ASSERT_TRUE(WriteFileBytes(folder + "/weekends2015.cal", Weekends2015Calendar()));
        ASSERT_TRUE(WriteFileBytes(folder + "/short.cal", CalendarFileBytes(2015, '/', 1, {}).left(12)));
        ASSERT_TRUE(WriteFileBytes(folder + "/badorder.cal", CalendarFileBytes(2015, '/', 4, {kSundaysRule})));
        ASSERT_TRUE(WriteFileBytes(folder + "/empty.cal", {}));
        ASSERT_TRUE(QDir(folder).mkdir("folder.cal"));
        // Nothing ever writes into the pipe: reading it would wait for ever.
        MakeFifo(folder + "/fifo.cal");
        QFile::link("fifo.cal", folder + "/link-to-fifo.cal");
        // A calendar file whose name a picture could have.
        ASSERT_TRUE(WriteFileBytes(folder + "/calendar.png", CalendarFileBytes(2015, '/', 1, {kSundaysRule})));
        QFile::link("calendar.png", folder + "/link-to-calendar.png");
    }

    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static QTemporaryDir* s_folder;
};

QTemporaryDir* CommandLineToolTest::s_folder = nullptr;

TEST_P(CommandLineToolTest, PrintsAndExits)
{
    const Case& c = GetParam();
    const ToolResult result = RunTembrik(c.arguments, s_folder->path());
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.out.toStdString(), c.out.toStdString());
    if (c.err == kUsageError) {
        EXPECT_TRUE(result.err.startsWith("tembrik: ")) << result.err.toStdString();
        EXPECT_TRUE(result.err.contains("\nUsage: tembrik")) << result.err.toStdString();
    } else {
        EXPECT_EQ(result.err.toStdString(), c.err.toStdString());
    }
}

const QString kPeriod2000 = "Period: 365 Days\nHolidays: 53\nWorking days: 313\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, CommandLineToolTest, testing::Values(
    Case{"version", {"--version"}, "Tembrik 1.5\n", "", 0},

    // A new calendar: date order 2, every Sunday a holiday.
    Case{"period_of_a_year", {"--period", "1.1.2000", "12.31.2000"}, kPeriod2000, "", 0},
    Case{"period_either_way_round", {"--period", "12.31.2000", "1.1.2000"}, kPeriod2000, "", 0},
    Case{"period_order_given", {"--period", "31.12.2000", "1.1.2000", "--order", "1"}, kPeriod2000, "", 0},
    Case{"period_order_3_any_separator", {"--order", "3", "--period", "2000/12/31", "2000-1\\1"}, kPeriod2000, "", 0},
    Case{"period_same_weekday", {"--period", "5.3.2000", "5.3.2000"},
         "Period: 0 Days\nHolidays: 0\nWorking days: 1\n", "", 0},
    Case{"period_same_sunday", {"--period", "1.2.2000", "1.2.2000"},
         "Period: 0 Days\nHolidays: 1\nWorking days: 0\n", "", 0},
    Case{"period_neighbours_over_new_year", {"--period", "12.31.1999", "1.1.2000"},
         "Period: 1 Days\nHolidays: 0\nWorking days: 2\n", "", 0},
    // 1 January of year 1 is a Monday: 156480 whole weeks, then a Monday and a Tuesday.
    Case{"period_every_date", {"--period", "1.1.1", "12.31.2999"},
         "Period: 1095361 Days\nHolidays: 156480\nWorking days: 938882\n", "", 0},

    // The file's order, separator and rules.
    Case{"file_period_in_march", {"--period", "1/3/2015", "31/3/2015", "weekends2015.cal"},
         "Period: 30 Days\nHolidays: 0\nWorking days: 31\n", "", 0},
    Case{"file_period_round_march", {"weekends2015.cal", "--period", "28.2.2015", "1-4-2015"},
         "Period: 32 Days\nHolidays: 1\nWorking days: 32\n", "", 0},
    // 27 Dec 2014 to 3 Jan 2016: one Sunday, the 95 holidays of 2015, one Sunday.
    Case{"file_period_over_years", {"--period", "27/12/2014", "3/1/2016", "weekends2015.cal"},
         "Period: 372 Days\nHolidays: 97\nWorking days: 276\n", "", 0},
    Case{"file_period_order_given", {"--period", "2015/3/1", "2015/3/8", "--order", "3", "weekends2015.cal"},
         "Period: 7 Days\nHolidays: 0\nWorking days: 8\n", "", 0},
    Case{"empty_file_is_a_new_calendar", {"--period", "1.1.2000", "12.31.2000", "empty.cal"}, kPeriod2000, "", 0},

    // Dates that are not valid: the second is not read when the first fails.
    Case{"first_date_invalid", {"--period", "31.2.2000", "1.1.2000", "--order", "1"}, "", "Error date\n", 1},
    Case{"second_date_invalid", {"--period", "1.1.2000", "2.30.2000"}, "", "Error date\n", 1},
    Case{"second_date_empty", {"--period", "1.1.2000", ""}, "", "Error date\n", 1},
    Case{"date_with_four_fields", {"--period", "1.1.2000.5", "1.1.2000"}, "", "Error date\n", 1},
    Case{"date_that_looks_like_an_option", {"--period", "-1.1.2000", "1.1.2000"}, "", "Error date\n", 1},
    Case{"date_in_the_file_order", {"--period", "12/31/2015", "1/1/2015", "weekends2015.cal"}, "", "Error date\n", 1},

    // Calendar files that cannot be read or are refused: the window's messages.
    Case{"file_not_found", {"--holidays", "missing.cal"}, "", "missing.cal was not found.\n", 1},
    Case{"file_is_a_folder", {"--period", "1.1.2000", "1.1.2000", "folder.cal"}, "",
         "Access to folder.cal was denied.\n", 1},
    Case{"file_cut_short", {"--holidays", "short.cal"}, "", "Unexpected file format in short.cal.\n", 1},
    Case{"file_with_unknown_order", {"--export", "never.png", "badorder.cal"}, "",
         "Unexpected file format in badorder.cal.\n", 1},
    Case{"file_is_a_fifo", {"--holidays", "fifo.cal"}, "", "fifo.cal is not a regular file.\n", 1},
    Case{"file_is_a_link_to_a_fifo", {"--export", "never.svg", "link-to-fifo.cal"}, "",
         "link-to-fifo.cal is not a regular file.\n", 1},
    Case{"file_is_an_idle_standard_input", {"--period", "1.1.2000", "1.1.2000", "/dev/stdin"}, "",
         "/dev/stdin is not a regular file.\n", 1},
    Case{"file_name_empty", {"--holidays", ""}, "", "The calendar file name is empty.\n", 1},
    Case{"file_name_empty_after_dates", {"--period", "1.1.2000", "1.1.2000", ""}, "",
         "The calendar file name is empty.\n", 1},

    // Command lines that are not understood.
    Case{"unknown_option", {"--bogus"}, "", kUsageError, 2},
    Case{"unknown_short_option", {"--holidays", "-x"}, "", kUsageError, 2},
    Case{"period_needs_two_dates", {"--period", "1.1.2000"}, "", kUsageError, 2},
    Case{"export_needs_a_file", {"--export"}, "", kUsageError, 2},
    Case{"two_commands", {"--holidays", "--period", "1.1.2000", "1.1.2000"}, "", kUsageError, 2},
    Case{"option_without_command", {"--year", "2000"}, "", kUsageError, 2},
    Case{"two_calendar_files", {"--holidays", "empty.cal", "empty.cal"}, "", kUsageError, 2},
    Case{"year_zero", {"--holidays", "--year", "0"}, "", kUsageError, 2},
    Case{"year_3000", {"--holidays", "--year", "3000"}, "", kUsageError, 2},
    Case{"year_not_a_number", {"--holidays", "--year", "20x0"}, "", kUsageError, 2},
    Case{"year_with_a_sign", {"--holidays", "--year", "+2000"}, "", kUsageError, 2},
    Case{"year_missing", {"--holidays", "--year"}, "", kUsageError, 2},
    Case{"order_4", {"--period", "1.1.2000", "1.1.2000", "--order", "4"}, "", kUsageError, 2},
    Case{"order_without_period", {"--holidays", "--order", "1"}, "", kUsageError, 2},
    Case{"year_with_period", {"--period", "1.1.2000", "1.1.2000", "--year", "2000"}, "", kUsageError, 2},
    Case{"picture_format_unknown", {"--export", "year.gif"}, "", kUsageError, 2},
    Case{"picture_without_extension", {"--export", "year"}, "", kUsageError, 2},
    Case{"picture_onto_its_calendar_file", {"--export", "calendar.png", "calendar.png"}, "", kUsageError, 2},
    Case{"picture_onto_a_link_to_its_calendar_file", {"--export", "link-to-calendar.png", "calendar.png"}, "",
         kUsageError, 2},
    Case{"format_unknown", {"--holidays", "--format", "csv"}, "", kUsageError, 2},
    Case{"format_missing", {"--holidays", "--format"}, "", kUsageError, 2},
    Case{"format_without_command", {"--format", "ics"}, "", kUsageError, 2},
    Case{"format_with_period", {"--period", "1.1.2000", "1.1.2000", "--format", "text"}, "", kUsageError, 2},
    Case{"format_with_export", {"--export", "year.png", "--format", "ics"}, "", kUsageError, 2}
), [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandLineToolHelp, HelpGoesToStandardOutput)
{
    const QTemporaryDir folder;
    const ToolResult result = RunTembrik({"--help"}, folder.path());
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(result.out.startsWith("Usage: tembrik")) << result.out.toStdString();
    for (const char* option : {"--export", "--period", "--holidays", "--year", "--order", "--format", "--version"})
        EXPECT_TRUE(result.out.contains(option)) << option;
    EXPECT_EQ(result.err, QString());
}

// The window cannot start without a display: one line says so and where to
// look instead of the toolkit's abort.
TEST(WindowWithoutADisplay, SaysSoInOneLine)
{
    const QTemporaryDir folder;
    for (const QStringList& arguments : {QStringList{}, QStringList{"my.cal"}, QStringList{"-holidays"}}) {
        const ToolResult result = RunTembrik(arguments, folder.path());
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(result.err.toStdString(), "tembrik: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                                            "`tembrik --help` lists what works without one\n");
    }
}

// Answers that cannot be written are not reported as done.
TEST(CommandLineToolOutput, FullDevice)
{
    const QTemporaryDir folder;
    for (const QStringList& arguments : {QStringList{"--holidays"}, QStringList{"--version"}}) {
        const ToolResult result = RunTembrik(arguments, folder.path(), "/dev/full");
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, "tembrik: standard output cannot be written\n");
    }
}

// --holidays prints one date a line, in the calendar's order and separator.
class HolidayListTest : public testing::Test {
protected:
    QStringList List(const QStringList& arguments)
    {
        const ToolResult result = RunTembrik(arguments, m_folder.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, QString());
        EXPECT_TRUE(result.out.isEmpty() || result.out.endsWith('\n'));
        return result.out.split('\n', Qt::SkipEmptyParts);
    }

    QTemporaryDir m_folder;
};

TEST_F(HolidayListTest, NewCalendarListsTheSundaysOf2000)
{
    const QStringList dates = List({"--holidays"});
    ASSERT_EQ(dates.size(), 53);
    EXPECT_EQ(dates.first(), "1.2.2000");
    EXPECT_EQ(dates[1], "1.9.2000");
    EXPECT_EQ(dates.last(), "12.31.2000");
}

TEST_F(HolidayListTest, FileRulesOrderAndSeparator)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/weekends.cal", Weekends2015Calendar()));
    // 104 weekend days in 2015, less the 9 of March.
    const QStringList dates = List({"--holidays", "weekends.cal"});
    ASSERT_EQ(dates.size(), 95);
    EXPECT_EQ(dates.first(), "3/1/2015");
    const qsizetype february = dates.indexOf("28/2/2015");
    ASSERT_GE(february, 0);
    EXPECT_EQ(dates[february + 1], "4/4/2015");
    EXPECT_EQ(dates.last(), "27/12/2015");

    // Another year of the same file keeps only the Sundays.
    const QStringList later = List({"--holidays", "weekends.cal", "--year", "2016"});
    ASSERT_EQ(later.size(), 52);
    EXPECT_EQ(later.first(), "3/1/2016");
    EXPECT_EQ(later.last(), "25/12/2016");
}

TEST_F(HolidayListTest, TextFormatIsTheDefault)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/ordered.cal", CalendarFileBytes(1999, ';', 3, {kSundaysRule})));
    EXPECT_EQ(List({"--holidays", "--format", "text", "ordered.cal"}), List({"--holidays", "ordered.cal"}));
}

TEST_F(HolidayListTest, YearOrderSeparatorFromFile)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/ordered.cal", CalendarFileBytes(1999, ';', 3, {kSundaysRule})));
    const QStringList dates = List({"--holidays", "ordered.cal"});
    ASSERT_EQ(dates.size(), 52);
    EXPECT_EQ(dates.first(), "1999;1;3");
    EXPECT_EQ(dates.last(), "1999;12;26");
}

TEST_F(HolidayListTest, NoRulesNoHolidays)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/none.cal", CalendarFileBytes(2000, '.', 2, {})));
    EXPECT_EQ(List({"--holidays", "none.cal"}), QStringList());
}

// The window program hands the toolkit none of the user's arguments: a
// calendar file named like one of the toolkit's options is opened, and so
// enters the recent-file list.
TEST(WindowCommandLineTest, ToolkitTakesNoOptionOfOurs)
{
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFileBytes(folder.path() + "/-title", CalendarFileBytes(1999, '.', 2, {kSundaysRule})));
    const ToolResult result = RunTembrikBytes(
        {{"--quit-after-first-paint", "-title", "x.cal"}, {"QT_QPA_PLATFORM=offscreen"}}, folder.path().toStdString());
    EXPECT_EQ(result.status, 0);
    const QByteArray settings =
        ReadFileBytes(folder.path() + "/Local AppWizard-Generated Applications/Tembrik.conf");
    EXPECT_TRUE(settings.contains("File1=" + folder.path().toUtf8() + "/-title")) << settings.toStdString();
}

}  // namespace
