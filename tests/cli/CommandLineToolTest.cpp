// The command-line options through the real program, with no display: what
// each prints on standard output and standard error, and its exit status.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <locale.h>
#include <unistd.h>

#include "ToolProcess.h"
#include "tests/support/TestSupport.h"

namespace {

// One command line and everything it must produce: both output streams, each compared whole, and
// the exit status. The cases expect 0 for success, 1 for a failure written with Error, and 2 for a
// command line refused with Usage.
struct Case {
    const char* name;
    QStringList arguments;
    QString out;
    QString err;
    int status;
    bool json = false;  // standard output is JSON, compared as parsed values
};

// Google Test finds this overload through the argument's namespace and uses it when it prints a
// parameter, so a failing case is shown by its name rather than its fields.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// Standard error of a failure: one line with the program's name.
QString Error(const QString& message)
{
    // Every expected failure in the cases is built here, so the program's prefix is written in one
    // place.
    return "tembrik: " + message + "\n";
}

QString Warning(const QString& message)
{
    // A warning does not stop the command. Cases pair it with status 0 and normal output, and a
    // warning printed before a failure is joined in front of the Error text.
    return "tembrik: warning: " + message + "\n";
}

// Standard error of a command line that is not understood: the reason, then
// where to look.
QString Usage(const QString& reason)
{
    // Adds the second line that every refused command line ends with. WindowRefusesOtherUris
    // checks that line on its own.
    return Error(reason) + "Try 'tembrik --help' for more information.\n";
}

// Calendar files made once for all cases, in a folder the program runs in.
class CommandLineToolTest : public testing::TestWithParam<Case> {
protected:
    // Runs once, before the first case, so every case and every locale run share these files. The
    // folder is made on the heap here and deleted in TearDownTestSuite. An ASSERT here returns at
    // the first failed write, and the files after it are not made.
    static void SetUpTestSuite()
    {
        s_folder = new QTemporaryDir;
        const QString folder = s_folder->path();
        // The calendar whose rules rules_of_a_file prints: Sundays for all years, weekends for
        // 2015, and no holidays in March 2015.
        ASSERT_TRUE(WriteFileBytes(folder + "/weekends2015.cal", Weekends2015Calendar()));
        // The same rules in each date order, each with another separator.
        ASSERT_TRUE(WriteFileBytes(folder + "/order1.cal", CalendarFileData(2026, '/', 1, {kSundaysRule})));
        // Together with order1 and order3, these are the three date orders the cases rely on, as
        // rules_order_1 to _3 print them: 1 writes day first, 2 month first, 3 year first.
        ASSERT_TRUE(WriteFileBytes(folder + "/order2.cal", CalendarFileData(2026, '.', 2, {kSundaysRule})));
        ASSERT_TRUE(WriteFileBytes(folder + "/order3.cal", CalendarFileData(2026, '-', 3, {kSundaysRule})));
        // Holidays 1 to 3 May 2015, no others.
        const QByteArray may = CalendarFileData(2015, '/', 1, {{1, 5, 2015, 3, 5, 2015, {1, 1, 1, 1, 1, 1, 1}}});
        ASSERT_TRUE(WriteFileBytes(folder + "/may2015.cal", may));
        // The same May calendar again, under a name that starts with a dash. It serves the case
        // that passes it after -- and the case where it is read as the short option -x.
        ASSERT_TRUE(WriteFileBytes(folder + "/-x.cal", may));
        // The first 12 bytes of a calendar with no rules. They are too short to read, so the
        // program answers that this is not a calendar file.
        ASSERT_TRUE(WriteFileBytes(folder + "/short.cal", CalendarFileData(2015, '/', 1, {}).left(12)));
        // 4 is none of the three orders, and the file is refused with the same reason as the one
        // cut short.
        ASSERT_TRUE(WriteFileBytes(folder + "/badorder.cal", CalendarFileData(2015, '/', 4, {kSundaysRule})));
        // An empty file. The case that names it twice is refused as a command line, with status 2.
        ASSERT_TRUE(WriteFileBytes(folder + "/empty.cal", {}));
        // A calendar with no rules at all: no holidays, and an empty rule list in both text and
        // JSON.
        ASSERT_TRUE(WriteFileBytes(folder + "/norules.cal", CalendarFileData(2000, '.', 2, {})));
        // Rule dates are never checked: a rule of zeros, as a damaged file may hold.
        ASSERT_TRUE(WriteFileBytes(folder + "/zeros.cal", CalendarFileData(2000, '.', 1, {{0, 0, 0, 0, 0, 0, {}}})));
        // A folder that carries a calendar file's name. The cases expect the program to report it
        // as access denied.
        ASSERT_TRUE(QDir(folder).mkdir("folder.cal"));
        // Nothing ever writes into the pipe: reading it would wait for ever.
        MakeFifo(folder + "/fifo.cal");
        // The link's target is relative, so it resolves inside this folder. The --export case that
        // names the link expects it to be followed to the pipe and refused.
        QFile::link("fifo.cal", folder + "/link-to-fifo.cal");
        // A calendar file whose name a picture could have.
        ASSERT_TRUE(WriteFileBytes(folder + "/calendar.png", CalendarFileData(2015, '/', 1, {kSundaysRule})));
        // A second name for calendar.png. The export case that uses it expects the program to see
        // that both names lead to the same file.
        QFile::link("calendar.png", folder + "/link-to-calendar.png");
        // Weekends off, and Thursday 14 May 2026 a holiday; day.month.year with ".".
        ASSERT_TRUE(WriteFileBytes(folder + "/bridge2026.cal",
                                   CalendarFileData(2026, '.', 1,
                                                    {{1, 1, 1, 31, 12, 2999, {1, 0, 0, 0, 0, 0, 1}},
                                                     {14, 5, 2026, 14, 5, 2026, {1, 1, 1, 1, 1, 1, 1}}})));
    }

    // QTemporaryDir removes its folder and everything in it when it is deleted. The pointer is
    // reset so no later access meets a freed object.
    static void TearDownTestSuite()
    {
        delete s_folder;
        s_folder = nullptr;
    }

    static QTemporaryDir* s_folder;
};

// Valid only between SetUpTestSuite and TearDownTestSuite.
QTemporaryDir* CommandLineToolTest::s_folder = nullptr;

// A parse error is reported as a non-fatal failure along with the text. A document is returned
// either way. Two unparsable texts would both give null documents that compare equal, so this
// EXPECT is what catches bad JSON.
QJsonDocument ParseJson(const QString& text)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString() << ": " << text.toStdString();
    return document;
}

// The same answers in the C locale (the tests' own), in en_US, and with no
// locale set for dates.
const QStringList kLocalesOfTheDefaultOrder[] = {
    {}, {"LANG=en_US.UTF-8"}, {"LC_TIME=en_US.UTF-8"}, {"LANG=", "LC_CTYPE=C.UTF-8"}};

// All four locale settings select the month.day.year order, so each case expects the same text
// under every one of them.
TEST_P(CommandLineToolTest, PrintsAndExits)
{
    const Case& c = GetParam();
    for (std::size_t i = 0; i < std::size(kLocalesOfTheDefaultOrder); ++i) {
        const QStringList& locale = kLocalesOfTheDefaultOrder[i];
        SCOPED_TRACE(locale.join(' ').toStdString());
        // The empty third argument keeps standard output captured; FullDevice passes /dev/full
        // there instead. Each run is recorded under the case name and the locale's index.
        const ToolResult result = RunTembrik(c.arguments, s_folder->path(), QString(), locale);
        RecordForSnapshot(QStringLiteral("%1.locale%2").arg(QLatin1String(c.name)).arg(i), result);
        EXPECT_EQ(result.status, c.status);
        // Compared as std::string so a mismatch prints both texts in full.
        EXPECT_EQ(result.err.toStdString(), c.err.toStdString());
        if (c.json) {
            // The final newline is checked on its own because parsing ignores it. The parsed
            // values then compare without regard to spacing or the order of an object's keys.
            EXPECT_TRUE(result.out.endsWith('\n'));
            EXPECT_EQ(ParseJson(result.out), ParseJson(c.out)) << result.out.toStdString();
        } else {
            EXPECT_EQ(result.out.toStdString(), c.out.toStdString());
        }
    }
}

// Period counts the days from the first date to the last, 365 for 2000. Holidays and working days
// include both ends: 53 Sundays and 313 other days make 366.
const QString kPeriod2000 = "Period: 365 Days\nHolidays: 53\nWorking days: 313\n";
// In JSON, days is likewise the difference, 365, while holidays and working_days still add up to
// 366.
const QString kPeriod2000Json =
    R"({"first":"2000-01-01","last":"2000-12-31","days":365,"holidays":53,"working_days":313})";
// 1 February to 1 March 2026, both Sundays.
const QString kFebruary2026 = "Period: 28 Days\nHolidays: 5\nWorking days: 24\n";
// The three holidays of may2015.cal in ISO form. The JSON list below holds the same dates.
const QString kMay2015 = "2015-05-01\n2015-05-02\n2015-05-03\n";
const QString kMay2015Json = R"(["2015-05-01","2015-05-02","2015-05-03"])";
// 15 January to 10 March 2026 under Sundays, month by month.
const QString kThreeMonths2026 =
    "Period: 54 Days\nHolidays: 8\nWorking days: 47\n"
    "January 2026: 17 days, 2 holidays, 15 working days\n"
    "February 2026: 28 days, 4 holidays, 24 working days\n"
    "March 2026: 10 days, 2 holidays, 8 working days\n";
// The top-level days give the difference, 54, as the Period line does, but each month's days count
// both ends: 17 + 28 + 10 = 55 = 8 holidays + 47 working days.
const QString kThreeMonths2026Json =
    R"({"first":"2026-01-15","last":"2026-03-10","days":54,"holidays":8,"working_days":47,"months":[)"
    R"({"month":"2026-01","first":"2026-01-15","last":"2026-01-31","days":17,"holidays":2,"working_days":15},)"
    R"({"month":"2026-02","first":"2026-02-01","last":"2026-02-28","days":28,"holidays":4,"working_days":24},)"
    R"({"month":"2026-03","first":"2026-03-01","last":"2026-03-10","days":10,"holidays":2,"working_days":8}]})";
// The Friday between the holiday Thursday and the weekend.
const QString kBridgeDay = "14.5.2026 to 17.5.2026: 4 days off for 1 leave days (15.5.2026)\n";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Options, CommandLineToolTest, testing::Values(
    Case{"version", {"--version"}, "Tembrik 1.5\n", "", 0},
    Case{"version_short", {"-V"}, "Tembrik 1.5\n", "", 0},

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
         "Period: 1095361 Days\nHolidays: 156480\nWorking days: 938882\n",
         Warning("year 1 is read as the year 1, not 2001"), 0},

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
    Case{"file_holidays_in_its_order", {"--holidays", "may2015.cal"}, "1/5/2015\n2/5/2015\n3/5/2015\n", "", 0},

    // ISO dates read and written the same whatever the file's order.
    Case{"iso_period_order_1_file", {"--period", "2026-02-01", "2026-03-01", "--iso", "order1.cal"}, kFebruary2026, "", 0},
    Case{"iso_period_order_2_file", {"--period", "2026-02-01", "2026-03-01", "--iso", "order2.cal"}, kFebruary2026, "", 0},
    Case{"iso_period_order_3_file", {"--period", "2026-03-01", "2026-02-01", "--iso", "order3.cal"}, kFebruary2026, "", 0},
    Case{"iso_period_new_calendar", {"--iso", "--period", "2000-12-31", "2000-01-01"}, kPeriod2000, "", 0},
    Case{"iso_holidays", {"--holidays", "--iso", "may2015.cal"}, kMay2015, "", 0},
    Case{"iso_date_in_the_file_order", {"--period", "1/2/2026", "1/3/2026", "--iso", "order1.cal"}, "",
         Error(R"("1/2/2026" is not a valid date (YYYY-MM-DD))"), 1},
    Case{"iso_date_without_leading_zeros", {"--period", "2026-02-01", "2026-3-1", "--iso"}, "",
         Error(R"("2026-3-1" is not a valid date (YYYY-MM-DD))"), 1},
    Case{"iso_date_not_in_the_month", {"--period", "2026-02-29", "2026-03-01", "--iso"}, "",
         Error(R"("2026-02-29" is not a valid date (YYYY-MM-DD))"), 1},
    Case{"iso_year_0", {"--period", "0000-01-01", "2026-03-01", "--iso"}, "",
         Error(R"("0000-01-01" is not a valid date (YYYY-MM-DD))"), 1},
    Case{"iso_year_below_100_is_written_out", {"--period", "0026-01-01", "0026-01-02", "--iso"},
         "Period: 1 Days\nHolidays: 0\nWorking days: 2\n", "", 0},

    // JSON for programs: dates always ISO.
    Case{"period_json", {"--period", "12.31.2000", "1.1.2000", "--format", "json"}, kPeriod2000Json, "", 0, true},
    Case{"period_json_from_file_order", {"--period", "31/12/2000", "1/1/2000", "--format=json", "order1.cal"},
         kPeriod2000Json, "", 0, true},
    Case{"period_json_text_format", {"--period", "1.1.2000", "12.31.2000", "--format", "text"}, kPeriod2000, "", 0},
    Case{"period_json_year_1", {"--period", "1-1-1", "1-8-1", "--format", "json"},
         R"({"first":"0001-01-01","last":"0001-01-08","days":7,"holidays":1,"working_days":7})",
         Warning("year 1 is read as the year 1, not 2001") + Warning("year 1 is read as the year 1, not 2001"), 0, true},
    Case{"holidays_json", {"--holidays", "--format", "json", "may2015.cal"}, kMay2015Json, "", 0, true},
    Case{"holidays_json_iso", {"--holidays", "--iso", "--format", "json", "may2015.cal"}, kMay2015Json, "", 0, true},
    Case{"holidays_json_none", {"--holidays", "--format", "json", "--year", "2016", "may2015.cal"}, "[]", "", 0, true},

    // The rules, newest first: index, first and last date as the file writes them, holiday weekdays.
    Case{"rules_new_calendar", {"--rules"}, "0\t1.1.1\t12.31.2999\tSun\n", "", 0},
    Case{"rules_of_a_file", {"--rules", "weekends2015.cal"},
         "2\t1/3/2015\t31/3/2015\t-\n1\t1/1/2015\t31/12/2015\tSun,Sat\n0\t1/1/1\t31/12/2999\tSun\n", "", 0},
    Case{"rules_all_weekdays", {"--rules", "may2015.cal"}, "0\t1/5/2015\t3/5/2015\tSun,Mon,Tue,Wed,Thu,Fri,Sat\n", "", 0},
    Case{"rules_order_1", {"--rules", "order1.cal"}, "0\t1/1/1\t31/12/2999\tSun\n", "", 0},
    Case{"rules_order_2", {"--rules", "order2.cal"}, "0\t1.1.1\t12.31.2999\tSun\n", "", 0},
    Case{"rules_order_3", {"--rules", "order3.cal"}, "0\t1-1-1\t2999-12-31\tSun\n", "", 0},
    Case{"rules_iso", {"--rules", "--iso", "weekends2015.cal"},
         "2\t2015-03-01\t2015-03-31\t-\n1\t2015-01-01\t2015-12-31\tSun,Sat\n0\t0001-01-01\t2999-12-31\tSun\n", "", 0},
    Case{"rules_none", {"--rules", "norules.cal"}, "", "", 0},
    Case{"rules_unchecked_dates", {"--rules", "zeros.cal"}, "0\t0.0.0\t0.0.0\t-\n", "", 0},
    Case{"rules_json", {"--rules", "--format", "json", "weekends2015.cal"},
         R"([{"index":2,"first":"2015-03-01","last":"2015-03-31","holidays":[]},)"
         R"({"index":1,"first":"2015-01-01","last":"2015-12-31","holidays":["Sun","Sat"]},)"
         R"({"index":0,"first":"0001-01-01","last":"2999-12-31","holidays":["Sun"]}])", "", 0, true},
    Case{"rules_json_none", {"--rules", "--format=json", "norules.cal"}, "[]", "", 0, true},
    Case{"rules_file_not_found", {"--rules", "missing.cal"}, "", Error("missing.cal: not found"), 1},
    Case{"rules_file_cut_short", {"--rules", "short.cal"}, "",
         Error("short.cal: not a calendar file (unexpected file format)"), 1},
    Case{"rules_with_year", {"--rules", "--year", "2015"}, "", Usage("--year goes with --export, --holidays, --import-ics or --plan-leave"), 2},
    Case{"rules_as_icalendar", {"--rules", "--format", "ics"}, "", Usage("--format ics goes with --holidays"), 2},
    Case{"rules_twice", {"--rules", "--rules"}, "", Usage("--rules can be given only once"), 2},

    // Working days on: the start not counted (30 from 3 March 2026 is numpy's busday_offset).
    Case{"add_working_days_iso", {"--add-working-days", "2026-03-03", "30", "--iso"}, "2026-04-07\n", "", 0},
    Case{"add_working_days_json", {"--add-working-days", "3.3.2026", "30", "--format", "json"},
         R"({"start":"2026-03-03","days":30,"result":"2026-04-07"})", "", 0, true},
    Case{"add_working_days_back_over_the_holiday", {"--add-working-days", "18.5.2026", "-2", "bridge2026.cal"},
         "13.5.2026\n", "", 0},
    Case{"add_working_days_zero_on_the_holiday", {"--add-working-days", "14.5.2026", "0", "bridge2026.cal"},
         "15.5.2026\n", "", 0},
    Case{"add_working_days_with_a_plus", {"--add-working-days=13.5.2026", "+1", "bridge2026.cal"}, "15.5.2026\n", "", 0},
    Case{"add_working_days_order_given", {"--add-working-days", "2026.5.13", "1", "--order", "3", "bridge2026.cal"},
         "2026.5.15\n", "", 0},
    // A region's public holidays count: Ascension Day, Thursday 14 May 2026, in Germany.
    Case{"add_working_days_region", {"--add-working-days", "2026-05-13", "1", "--iso", "--region", "DE"},
         "2026-05-15\n", "", 0},
    Case{"add_working_days_past_the_last_year", {"--add-working-days", "12.31.2999", "1"}, "",
         Error("no date 1 working days from 12.31.2999 lies within the years 1 to 2999"), 1},
    Case{"add_working_days_bad_date", {"--add-working-days", "2.30.2026", "1"}, "",
         Error(R"("2.30.2026" is not a valid date (month.day.year))"), 1},
    Case{"add_working_days_not_a_number", {"--add-working-days", "3.3.2026", "3x"}, "",
         Usage("--add-working-days takes a whole number of days, not '3x'"), 2},
    Case{"add_working_days_beyond_32_bits", {"--add-working-days", "3.3.2026", "2147483648"}, "",
         Usage("--add-working-days takes a whole number of days, not '2147483648'"), 2},
    Case{"add_working_days_needs_a_number", {"--add-working-days", "3.3.2026"}, "",
         Usage("--add-working-days needs a date and a number of days"), 2},

    // Each month of a period.
    Case{"period_by_month", {"--period", "1.15.2026", "3.10.2026", "--by-month"}, kThreeMonths2026, "", 0},
    Case{"period_by_month_json", {"--period", "2026-03-10", "2026-01-15", "--iso", "--by-month", "--format", "json"},
         kThreeMonths2026Json, "", 0, true},
    Case{"by_month_without_period", {"--holidays", "--by-month"}, "", Usage("--by-month goes with --period"), 2},

    // The leave planner: each break with its days off and its leave days.
    Case{"plan_leave_bridge_day_of_the_year", {"--plan-leave", "1", "--year", "2026", "bridge2026.cal"}, kBridgeDay, "", 0},
    Case{"plan_leave_bridge_day_of_a_month", {"--plan-leave", "1", "--from", "1.5.2026", "--to=31.5.2026", "bridge2026.cal"},
         kBridgeDay, "", 0},
    Case{"plan_leave_json",
         {"--plan-leave", "4", "--from", "2026-05-01", "--to", "2026-05-31", "--iso", "--format", "json", "bridge2026.cal"},
         R"({"first":"2026-05-01","last":"2026-05-31","leave_days":4,"breaks":[{"first":"2026-05-09","last":"2026-05-17",)"
         R"("leave_days":4,"days_off":9,"leave":["2026-05-11","2026-05-12","2026-05-13","2026-05-15"]}]})", "", 0, true},
    Case{"plan_leave_keep_working",
         {"--plan-leave", "1", "--from", "1.5.2026", "--to", "31.5.2026", "--keep-working", "15.5.2026",
          "--keep-working=1.5.2026", "bridge2026.cal"},
         "2.5.2026 to 4.5.2026: 3 days off for 1 leave days (4.5.2026)\n", "", 0},
    Case{"plan_leave_keep_a_holiday_working",
         {"--plan-leave", "1", "--year", "2026", "--keep-working", "16.5.2026", "bridge2026.cal"}, kBridgeDay,
         Warning("the day to keep working 16.5.2026 is a holiday"), 0},
    Case{"plan_leave_order_given", {"--plan-leave", "1", "--from", "2026.5.1", "--to", "2026.5.31", "--order", "3", "bridge2026.cal"},
         "2026.5.14 to 2026.5.17: 4 days off for 1 leave days (2026.5.15)\n", "", 0},
    // Labour Day, Friday 1 May 2026, and the Sunday after it: the Saturday between joins them.
    Case{"plan_leave_region", {"--plan-leave", "1", "--from", "2026-05-01", "--to", "2026-05-31", "--iso", "--region", "DE"},
         "2026-05-01 to 2026-05-03: 3 days off for 1 leave days (2026-05-02)\n", "", 0},
    Case{"plan_leave_none", {"--plan-leave", "0", "--year", "2026", "--format", "json", "bridge2026.cal"},
         R"({"first":"2026-01-01","last":"2026-12-31","leave_days":0,"breaks":[]})", "", 0, true},
    Case{"plan_leave_more_than_the_working_days",
         {"--plan-leave", "6", "--from", "4.5.2026", "--to", "10.5.2026", "bridge2026.cal"}, "",
         Error("the span from 4.5.2026 to 10.5.2026 has 5 working days to take, fewer than 6"), 1},
    Case{"plan_leave_span_backwards", {"--plan-leave", "1", "--from", "31.5.2026", "--to", "1.5.2026", "bridge2026.cal"}, "",
         Error("the span ends on 1.5.2026, before it begins on 31.5.2026"), 1},
    Case{"plan_leave_span_too_long", {"--plan-leave", "1", "--from", "1.1.2020", "--to", "1.1.2031", "bridge2026.cal"}, "",
         Error("the span from 1.1.2020 to 1.1.2031 holds 4019 days, more than 3660"), 1},
    Case{"plan_leave_keep_working_outside",
         {"--plan-leave", "1", "--year", "2026", "--keep-working", "1.1.2027", "bridge2026.cal"}, "",
         Error("the day to keep working 1.1.2027 is outside the span from 1.1.2026 to 31.12.2026"), 1},
    Case{"plan_leave_bad_date", {"--plan-leave", "1", "--from", "5.1.2026", "--to", "5.32.2026"}, "",
         Error(R"("5.32.2026" is not a valid date (month.day.year))"), 1},
    Case{"plan_leave_too_many_days", {"--plan-leave", "367"}, "", Usage("--plan-leave takes a number from 0 to 366, not '367'"), 2},
    Case{"plan_leave_from_without_to", {"--plan-leave", "1", "--from", "1.5.2026"}, "", Usage("--from and --to go together"), 2},
    Case{"plan_leave_year_and_span", {"--plan-leave", "1", "--year", "2026", "--from", "1.5.2026", "--to", "1.6.2026"}, "",
         Usage("--year and --from cannot be combined"), 2},
    Case{"plan_leave_from_twice", {"--plan-leave", "1", "--from", "1.5.2026", "--from", "1.6.2026", "--to", "1.7.2026"}, "",
         Usage("--from can be given only once"), 2},
    Case{"keep_working_without_plan", {"--period", "1.1.2000", "1.1.2000", "--keep-working", "1.1.2000"}, "",
         Usage("--from, --to and --keep-working go with --plan-leave"), 2},

    // A year below 100 is read as written, with a warning.
    Case{"two_digit_year_in_a_date", {"--period", "1/1/26", "1/1/2026", "--order", "1"},
         "Period: 730485 Days\nHolidays: 104355\nWorking days: 626131\n",
         Warning("year 26 is read as the year 26, not 2026"), 0},
    Case{"two_digit_year_option", {"--holidays", "--year", "99", "may2015.cal"}, "",
         Warning("year 99 is read as the year 99, not 1999"), 0},
    Case{"two_digit_year_of_a_bad_date", {"--period", "1/1/26", "31/2/26", "--order", "1"}, "",
         Warning("year 26 is read as the year 26, not 2026") + Error(R"("31/2/26" is not a valid date (day.month.year))"), 1},

    // Option forms: "=", "--", and values that look like options.
    Case{"period_with_equals", {"--period=1.1.2000", "12.31.2000"}, kPeriod2000, "", 0},
    Case{"order_with_equals", {"--period", "31.12.2000", "1.1.2000", "--order=1"}, kPeriod2000, "", 0},
    Case{"year_with_equals", {"--holidays", "--year=2015", "--iso", "may2015.cal"}, kMay2015, "", 0},
    Case{"file_named_like_an_option", {"--holidays", "--iso", "--", "-x.cal"}, kMay2015, "", 0},
    Case{"option_words_after_the_end", {"--holidays", "--", "--iso"}, "", Error("--iso: not found"), 1},

    // Dates that are not valid: the second is not read when the first fails.
    Case{"first_date_invalid", {"--period", "31.2.2000", "1.1.2000", "--order", "1"}, "",
         Error(R"("31.2.2000" is not a valid date (day.month.year))"), 1},
    Case{"second_date_invalid", {"--period", "1.1.2000", "2.30.2000"}, "",
         Error(R"("2.30.2000" is not a valid date (month.day.year))"), 1},
    Case{"second_date_empty", {"--period", "1.1.2000", ""}, "", Error(R"("" is not a valid date (month.day.year))"), 1},
    Case{"date_with_four_fields", {"--period", "1.1.2000.5", "1.1.2000"}, "",
         Error(R"("1.1.2000.5" is not a valid date (month.day.year))"), 1},
    Case{"date_that_looks_like_an_option", {"--period", "-1.1.2000", "1.1.2000"}, "",
         Error(R"("-1.1.2000" is not a valid date (month.day.year))"), 1},
    Case{"date_in_the_file_order", {"--period", "12/31/2015", "1/1/2015", "weekends2015.cal"}, "",
         Error(R"("12/31/2015" is not a valid date (day.month.year))"), 1},
    Case{"date_in_order_3", {"--period", "2000.1.1", "1.1.2000", "--order", "3"}, "",
         Error(R"("1.1.2000" is not a valid date (year.month.day))"), 1},

    // Calendar files that cannot be read or are refused: the file and the reason.
    Case{"file_not_found", {"--holidays", "missing.cal"}, "", Error("missing.cal: not found"), 1},
    Case{"file_is_a_folder", {"--period", "1.1.2000", "1.1.2000", "folder.cal"}, "",
         Error("folder.cal: access denied"), 1},
    Case{"file_cut_short", {"--holidays", "short.cal"}, "",
         Error("short.cal: not a calendar file (unexpected file format)"), 1},
    Case{"file_with_unknown_order", {"--export", "never.png", "badorder.cal"}, "",
         Error("badorder.cal: not a calendar file (unexpected file format)"), 1},
    Case{"file_is_a_fifo", {"--holidays", "fifo.cal"}, "", Error("fifo.cal: not a regular file"), 1},
    Case{"file_is_a_link_to_a_fifo", {"--export", "never.svg", "link-to-fifo.cal"}, "",
         Error("link-to-fifo.cal: not a regular file"), 1},
    Case{"file_is_an_idle_standard_input", {"--period", "1.1.2000", "1.1.2000", "/dev/stdin"}, "",
         Error("/dev/stdin: not a regular file"), 1},
    Case{"file_name_empty", {"--holidays", ""}, "", Error("the calendar file name is empty"), 1},
    Case{"file_name_empty_after_dates", {"--period", "1.1.2000", "1.1.2000", ""}, "",
         Error("the calendar file name is empty"), 1},

    // Command lines that are not understood: one line and a pointer to --help.
    Case{"unknown_option", {"--bogus"}, "", Usage("unrecognized option '--bogus'"), 2},
    Case{"unknown_option_with_value", {"--holidays", "--bogus=1"}, "", Usage("unrecognized option '--bogus=1'"), 2},
    Case{"unknown_short_option", {"--holidays", "-x.cal"}, "", Usage("invalid option -- 'x'"), 2},
    Case{"value_for_a_switch", {"--holidays", "--iso=yes"}, "", Usage("option '--iso' doesn't allow an argument"), 2},
    Case{"period_needs_two_dates", {"--period", "1/1/2026"}, "", Usage("--period needs two dates"), 2},
    Case{"period_with_equals_needs_two_dates", {"--period=1/1/2026"}, "", Usage("--period needs two dates"), 2},
    Case{"export_needs_a_file", {"--export"}, "", Usage("--export needs a file name"), 2},
    Case{"two_commands", {"--holidays", "--period", "1.1.2000", "1.1.2000"}, "",
         Usage("--export, --period, --holidays, --rules, --regions, --import-ics, --add-working-days and --plan-leave cannot be combined"), 2},
    Case{"command_twice", {"--holidays", "--holidays"}, "", Usage("--holidays can be given only once"), 2},
    Case{"year_twice", {"--holidays", "--year", "2000", "--year=2000"}, "", Usage("--year can be given only once"), 2},
    Case{"order_twice", {"--period", "1.1.2000", "1.1.2000", "--order", "1", "--order", "2"}, "",
         Usage("--order can be given only once"), 2},
    Case{"format_twice", {"--holidays", "--format", "json", "--format", "json"}, "",
         Usage("--format can be given only once"), 2},
    Case{"option_without_command", {"--year", "2000"}, "", Usage("--year goes with --export, --holidays, --import-ics or --plan-leave"), 2},
    Case{"iso_alone", {"--iso"}, "", Usage("--iso goes with --period, --holidays, --rules, --add-working-days or --plan-leave"), 2},
    Case{"two_calendar_files", {"--holidays", "empty.cal", "empty.cal"}, "",
         Usage("only one calendar file can be given, not also 'empty.cal'"), 2},
    Case{"year_zero", {"--holidays", "--year", "0"}, "", Usage("--year takes a number from 1 to 2999, not '0'"), 2},
    Case{"year_3000", {"--holidays", "--year", "3000"}, "", Usage("--year takes a number from 1 to 2999, not '3000'"), 2},
    Case{"year_not_a_number", {"--holidays", "--year", "20x0"}, "",
         Usage("--year takes a number from 1 to 2999, not '20x0'"), 2},
    Case{"year_with_a_sign", {"--holidays", "--year", "+2000"}, "",
         Usage("--year takes a number from 1 to 2999, not '+2000'"), 2},
    Case{"year_missing", {"--holidays", "--year"}, "", Usage("--year needs a year"), 2},
    Case{"year_empty", {"--holidays", "--year="}, "", Usage("--year takes a number from 1 to 2999, not ''"), 2},
    Case{"order_4", {"--period", "1.1.2000", "1.1.2000", "--order", "4"}, "",
         Usage("--order takes a number from 1 to 3, not '4'"), 2},
    Case{"order_without_period", {"--holidays", "--order", "1"}, "", Usage("--order goes with --period, --add-working-days or --plan-leave"), 2},
    Case{"order_with_iso", {"--period", "1.1.2000", "1.1.2000", "--order", "1", "--iso"}, "",
         Usage("--order and --iso cannot be combined"), 2},
    Case{"iso_with_export", {"--export", "year.png", "--iso"}, "", Usage("--iso goes with --period, --holidays, --rules, --add-working-days or --plan-leave"), 2},
    Case{"year_with_period", {"--period", "1.1.2000", "1.1.2000", "--year", "2000"}, "",
         Usage("--year goes with --export, --holidays, --import-ics or --plan-leave"), 2},
    Case{"picture_format_unknown", {"--export", "year.gif"}, "",
         Usage("the picture's file name must end in .png, .svg or .pdf"), 2},
    Case{"picture_without_extension", {"--export=year"}, "",
         Usage("the picture's file name must end in .png, .svg or .pdf"), 2},
    Case{"picture_onto_its_calendar_file", {"--export", "calendar.png", "calendar.png"}, "",
         Usage("the picture cannot replace the calendar file it is drawn from"), 2},
    Case{"picture_onto_a_link_to_its_calendar_file", {"--export", "link-to-calendar.png", "calendar.png"}, "",
         Usage("the picture cannot replace the calendar file it is drawn from"), 2},
    Case{"format_unknown", {"--holidays", "--format", "csv"}, "", Usage("--format takes text, ics or json, not 'csv'"), 2},
    Case{"format_missing", {"--holidays", "--format"}, "", Usage("--format needs a format"), 2},
    Case{"format_without_command", {"--format", "ics"}, "", Usage("--format goes with --period, --holidays, --rules, --regions, --add-working-days or --plan-leave"), 2},
    Case{"format_ics_with_period", {"--period", "1.1.2000", "1.1.2000", "--format", "ics"}, "",
         Usage("--format ics goes with --holidays"), 2},
    Case{"format_with_export", {"--export", "year.png", "--format", "ics"}, "",
         Usage("--format goes with --period, --holidays, --rules, --regions, --add-working-days or --plan-leave"), 2},

    // The picture's options, valid ones only with --export.
    Case{"week_start_unknown", {"--export", "year.png", "--week-start", "tue"}, "",
         Usage("--week-start takes locale, mon, sun or sat, not 'tue'"), 2},
    Case{"week_start_in_capitals", {"--export", "year.png", "--week-start=MON"}, "",
         Usage("--week-start takes locale, mon, sun or sat, not 'MON'"), 2},
    Case{"week_start_twice", {"--export", "year.png", "--week-start", "mon", "--week-start", "mon"}, "",
         Usage("--week-start can be given only once"), 2},
    Case{"week_start_missing", {"--export", "year.png", "--week-start"}, "", Usage("--week-start needs a weekday"), 2},
    Case{"week_start_with_holidays", {"--holidays", "--week-start", "sun"}, "",
         Usage("--week-start goes with --export"), 2},
    Case{"week_numbers_unknown", {"--export", "year.png", "--week-numbers", "iso8601"}, "",
         Usage("--week-numbers takes none, iso or us, not 'iso8601'"), 2},
    Case{"week_numbers_twice", {"--export", "year.png", "--week-numbers=none", "--week-numbers", "us"}, "",
         Usage("--week-numbers can be given only once"), 2},
    Case{"week_numbers_with_period", {"--period", "1.1.2000", "1.1.2000", "--week-numbers", "iso"}, "",
         Usage("--week-numbers goes with --export"), 2},
    Case{"scale_below_a_quarter", {"--export", "year.png", "--scale", "0.2"}, "",
         Usage("--scale takes a number from 0.25 to 8, not '0.2'"), 2},
    Case{"scale_above_8", {"--export", "year.png", "--scale", "8.01"}, "",
         Usage("--scale takes a number from 0.25 to 8, not '8.01'"), 2},
    Case{"scale_negative", {"--export", "year.png", "--scale=-2"}, "",
         Usage("--scale takes a number from 0.25 to 8, not '-2'"), 2},
    Case{"scale_with_an_exponent", {"--export", "year.png", "--scale", "2e0"}, "",
         Usage("--scale takes a number from 0.25 to 8, not '2e0'"), 2},
    Case{"scale_not_a_number", {"--export", "year.png", "--scale", "nan"}, "",
         Usage("--scale takes a number from 0.25 to 8, not 'nan'"), 2},
    Case{"scale_with_a_unit", {"--export", "year.png", "--scale", "2x"}, "",
         Usage("--scale takes a number from 0.25 to 8, not '2x'"), 2},
    Case{"scale_empty", {"--export", "year.png", "--scale="}, "", Usage("--scale takes a number from 0.25 to 8, not ''"), 2},
    Case{"scale_twice", {"--export", "year.png", "--scale", "2", "--scale", "2"}, "",
         Usage("--scale can be given only once"), 2},
    Case{"scale_of_a_pdf", {"--export", "year.pdf", "--scale", "2"}, "",
         Usage("--scale goes with a .png or .svg picture; a PDF fills its page"), 2},
    Case{"scale_with_rules", {"--rules", "--scale", "2"}, "", Usage("--scale goes with --export"), 2}
), [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
// clang-format on

TEST(CommandLineToolHelp, HelpGoesToStandardOutput)
{
    // A fresh empty folder, so none of the suite's calendar files sits beside the run.
    const QTemporaryDir folder;
    const ToolResult result = RunTembrik({"--help"}, folder.path());
    RecordForSnapshot(QStringLiteral("help"), result);
    EXPECT_EQ(result.status, 0);
    // Help goes to standard output with status 0. The loop checks that the text names each listed
    // command and option.
    EXPECT_TRUE(result.out.startsWith("Usage: tembrik")) << result.out.toStdString();
    for (const char* option :
         {"--export", "--period", "--by-month", "--holidays", "--rules", "--add-working-days", "--plan-leave", "--from",
          "--to", "--keep-working", "--year", "--order", "--iso", "--format", "-h, --help", "-V, --version"})
        EXPECT_TRUE(result.out.contains(option)) << option;
    EXPECT_EQ(result.err, QString());
    // -h is --help, wherever it stands.
    EXPECT_EQ(RunTembrik({"--holidays", "-h"}, folder.path()).out, result.out);
}

// The window cannot start without a display: one line says so and where to
// look instead of the toolkit's abort.
TEST(WindowWithoutADisplay, SaysSoInOneLine)
{
    // None of these argument lists is a command for the tool: no arguments, a file name, an option
    // with a single dash, and an option word after --. Each is left for the window, which must
    // fail in the same one line.
    const QTemporaryDir folder;
    for (const QStringList& arguments : {QStringList{}, QStringList{"my.cal"}, QStringList{"-holidays"},
                                          QStringList{"--", "--holidays"}}) {
        const ToolResult result = RunTembrik(arguments, folder.path());
        // Status 1, not 2: this is a failure to start, not a refused command line.
        EXPECT_EQ(result.status, 1) << arguments.join(' ').toStdString();
        EXPECT_EQ(result.out, QString());
        EXPECT_EQ(result.err.toStdString(), "tembrik: no display found (DISPLAY and WAYLAND_DISPLAY are not set); "
                                            "`tembrik --help` lists what works without one\n");
    }
}

// Answers that cannot be written are not reported as done.
TEST(CommandLineToolOutput, FullDevice)
{
    // Every write to /dev/full fails. Both a list of dates and the version text must therefore end
    // with status 1 and one line on standard error, instead of reporting success.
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
    // Runs in this test's own folder and expects success with nothing on standard error. The
    // output is empty or ends in a newline, and splitting drops empty parts so that newline adds
    // no entry.
    QStringList List(const QStringList& arguments)
    {
        const ToolResult result = RunTembrik(arguments, m_folder.path());
        EXPECT_EQ(result.status, 0);
        EXPECT_EQ(result.err, QString());
        EXPECT_TRUE(result.out.isEmpty() || result.out.endsWith('\n'));
        return result.out.split('\n', Qt::SkipEmptyParts);
    }

    // Google Test constructs the fixture for each test, so the files one test writes are never
    // seen by another.
    QTemporaryDir m_folder;
};

// Without a file or --year, the year is the current one.
TEST_F(HolidayListTest, NewCalendarListsTheSundaysOfThisYear)
{
    // With no TodayIs in scope, the program's current year here is 2000. That gives 53 Sundays in
    // month.day.year order, the first on 2 January.
    QStringList dates = List({"--holidays"});
    ASSERT_EQ(dates.size(), 53);
    EXPECT_EQ(dates.first(), "1.2.2000");
    EXPECT_EQ(dates[1], "1.9.2000");
    EXPECT_EQ(dates.last(), "12.31.2000");

    // For the rest of the test the program sees 15 December 2026 as today. The year becomes 2026,
    // with 52 Sundays from 4 January to 27 December.
    const TodayIs today("2026-12-15");
    dates = List({"--holidays"});
    ASSERT_EQ(dates.size(), 52);
    EXPECT_EQ(dates.first(), "1.4.2026");
    EXPECT_EQ(dates.last(), "12.27.2026");
}

TEST_F(HolidayListTest, FileRulesOrderAndSeparator)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/weekends.cal", Weekends2015Calendar()));
    // 104 weekend days in 2015, less the 9 of March.
    const QStringList dates = List({"--holidays", "weekends.cal"});
    // Those 9 are Saturdays 7, 14, 21 and 28 and Sundays 1, 8, 15, 22 and 29. Even the all-years
    // Sundays give way in March, because the newest rule covering a date decides it.
    ASSERT_EQ(dates.size(), 95);
    // Day first, with the file's '/': the first holiday is Saturday 3 January.
    EXPECT_EQ(dates.first(), "3/1/2015");
    const qsizetype february = dates.indexOf("28/2/2015");
    ASSERT_GE(february, 0);
    // After Saturday 28 February the next holiday is Saturday 4 April, the first weekend day after
    // March.
    EXPECT_EQ(dates[february + 1], "4/4/2015");
    EXPECT_EQ(dates.last(), "27/12/2015");

    // Another year of the same file keeps only the Sundays.
    const QStringList later = List({"--holidays", "weekends.cal", "--year", "2016"});
    // The 2015 rules do not reach 2016, which leaves the base Sundays: 52 of them, from 3 January
    // to 25 December.
    ASSERT_EQ(later.size(), 52);
    EXPECT_EQ(later.first(), "3/1/2016");
    EXPECT_EQ(later.last(), "25/12/2016");
}

TEST_F(HolidayListTest, TextFormatIsTheDefault)
{
    // A ';' separator and year-first order. The list must be the same with --format text and with
    // no --format.
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/ordered.cal", CalendarFileData(1999, ';', 3, {kSundaysRule})));
    EXPECT_EQ(List({"--holidays", "--format", "text", "ordered.cal"}), List({"--holidays", "ordered.cal"}));
}

TEST_F(HolidayListTest, YearOrderSeparatorFromFile)
{
    // With no --year the list covers 1999, the year the file was made with, written
    // year;month;day: the Sundays from 3 January to 26 December.
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/ordered.cal", CalendarFileData(1999, ';', 3, {kSundaysRule})));
    const QStringList dates = List({"--holidays", "ordered.cal"});
    ASSERT_EQ(dates.size(), 52);
    EXPECT_EQ(dates.first(), "1999;1;3");
    EXPECT_EQ(dates.last(), "1999;12;26");
}

TEST_F(HolidayListTest, NoRulesNoHolidays)
{
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/none.cal", CalendarFileData(2000, '.', 2, {})));
    // With no rules the output is empty, which List accepts and turns into an empty list.
    EXPECT_EQ(List({"--holidays", "none.cal"}), QStringList());
}

// Without a calendar file, dates are read and written in the order of the
// locale's short dates (glibc's D_FMT); a date written YYYY-MM-DD reads in every
// order, and the answers' words and JSON are the same everywhere.
class LocaleOrderTest : public testing::Test {
protected:
    ToolResult Run(const QStringList& arguments, const QStringList& locale)
    {
        // The NAME=value entries are passed as the run's locale settings. The third argument is
        // left empty, as in PrintsAndExits.
        return RunTembrik(arguments, m_folder.path(), QString(), locale);
    }

    QTemporaryDir m_folder;
};

// Whether the system has the locale that a "NAME=locale" entry names.
bool IsInstalled(const QString& entry)
{
    // Takes the value after the first '='. An empty value, as in LANG=, names no locale to load,
    // so it counts as present.
    const QByteArray name = entry.section('=', 1).toUtf8();
    if (name.isEmpty())
        return true;
    // newlocale loads the locale for every category and returns null when the system lacks it. A
    // loaded locale is freed at once, because only its presence matters.
    const locale_t locale = ::newlocale(LC_ALL_MASK, name.constData(), static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return false;
    ::freelocale(locale);
    return true;
}

// 24 to 31 December 2026, with Sunday the 27th.
const QString kChristmasWeek = "Period: 7 Days\nHolidays: 1\nWorking days: 7\n";

TEST_F(LocaleOrderTest, NewCalendarTakesTheLocalesOrder)
{
    struct LocaleCase {
        QStringList locale;
        QString christmas, newYearsEve, firstSunday;  // 24 and 31 December, 4 January 2026
        const char* orderName;
    };
    // Templates for each order with the locale left empty. in copies a template and sets its
    // locale, so each case below pairs a locale with the order it must select.
    const LocaleCase dayFirst{{}, "24.12.2026", "31.12.2026", "4.1.2026", "day.month.year"};
    const LocaleCase monthFirst{{}, "12.24.2026", "12.31.2026", "1.4.2026", "month.day.year"};
    const LocaleCase yearFirst{{}, "2026.12.24", "2026.12.31", "2026.1.4", "year.month.day"};
    const auto in = [](const QStringList& locale, LocaleCase order) {
        order.locale = locale;
        return order;
    };
    // The three mixed cases check that LC_TIME decides over LANG and LC_ALL over both, as POSIX
    // sets their precedence. The trailing comments give each locale's short date format.
    const LocaleCase cases[] = {
        in({"LANG=C.UTF-8"}, monthFirst),      // %m/%d/%y
        in({"LANG=en_US.UTF-8"}, monthFirst),  // %m/%d/%Y
        in({"LANG=en_GB.UTF-8"}, dayFirst),    // %d/%m/%y
        in({"LANG=de_DE.UTF-8"}, dayFirst),    // %d.%m.%Y
        in({"LANG=fr_FR.UTF-8"}, dayFirst),    // %d/%m/%Y
        in({"LANG=pl_PL.UTF-8"}, dayFirst),    // %d.%m.%Y
        in({"LANG=pt_BR.UTF-8"}, dayFirst),    // %d/%m/%Y
        in({"LANG=ar_EG.UTF-8"}, dayFirst),    // %d %b, %Y
        in({"LANG=he_IL.UTF-8"}, dayFirst),    // %d/%m/%y
        in({"LANG=sv_SE.UTF-8"}, yearFirst),   // %Y-%m-%d
        in({"LC_TIME=de_DE.UTF-8"}, dayFirst),
        in({"LANG=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}, monthFirst),
        in({"LC_ALL=de_DE.UTF-8", "LC_TIME=en_US.UTF-8"}, dayFirst),
        in({"LANG=xx_XX.UTF-8"}, monthFirst),  // not a locale of the system
    };
    for (const LocaleCase& c : cases) {
        const std::string where = c.locale.join(' ').toStdString();
        SCOPED_TRACE(where);
        // xx_XX is meant to be missing, and the program then falls back to month first. Every
        // other locale must be installed, or its case would only test that fallback.
        if (where != "LANG=xx_XX.UTF-8") {
            for (const QString& entry : c.locale)
                ASSERT_TRUE(IsInstalled(entry)) << entry.toStdString() << " is not installed (locales-all)";
        }
        // 24 to 31 December 2026, in the locale's order. Sunday the 27th is the one holiday, and
        // the other 7 of the 8 dates are working days.
        ToolResult result = Run({"--period", c.christmas, c.newYearsEve}, c.locale);
        EXPECT_EQ(result.out, kChristmasWeek);
        EXPECT_EQ(result.err, QString());
        // ISO dates read the same in every locale. In JSON, with an ISO date and a locale-order
        // date given in reverse, the output is always ISO dates in ascending order.
        EXPECT_EQ(Run({"--period", "2026-12-24", "2026-12-31"}, c.locale).out, kChristmasWeek);
        EXPECT_EQ(Run({"--period", "2026-12-31", c.christmas, "--format", "json"}, c.locale).out,
                  R"({"first":"2026-12-24","last":"2026-12-31","days":7,"holidays":1,"working_days":7})" "\n");
        // 4 January is the first Sunday of 2026, printed in the locale's order.
        EXPECT_TRUE(Run({"--holidays", "--year", "2026"}, c.locale).out.startsWith(c.firstSunday + "\n"));
        EXPECT_TRUE(Run({"--rules"}, c.locale).out.startsWith("0\t"));
        // 31.31.2026 has no valid reading in any order. The error names the order the locale
        // selected.
        result = Run({"--period", "31.31.2026", c.christmas}, c.locale);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, Error(QString(R"("31.31.2026" is not a valid date (%1))").arg(c.orderName)));
    }
}

// A calendar file's order, --order and --iso come before the locale's.
TEST_F(LocaleOrderTest, FileOrderAndOptionsComeFirst)
{
    // German short dates are day first, so each month-first or ISO line that passes shows the
    // file's order, --order or --iso taking precedence over the locale.
    ASSERT_TRUE(IsInstalled("LANG=de_DE.UTF-8")) << "de_DE.UTF-8 is not installed (locales-all)";
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/order2.cal", CalendarFileData(2026, '.', 2, {kSundaysRule})));
    const QStringList german{"LANG=de_DE.UTF-8"};
    // order2.cal reads month first although the locale reads day first.
    EXPECT_EQ(Run({"--period", "12.24.2026", "12.31.2026", "order2.cal"}, german).out, kChristmasWeek);
    EXPECT_TRUE(Run({"--holidays", "order2.cal"}, german).out.startsWith("1.4.2026\n"));
    EXPECT_EQ(Run({"--period", "12.24.2026", "12.31.2026", "--order", "2"}, german).out, kChristmasWeek);
    EXPECT_EQ(Run({"--period", "2026-12-24", "2026-12-31", "--iso"}, german).out, kChristmasWeek);
    EXPECT_EQ(Run({"--holidays", "--year", "2026", "--iso"}, german).out.section('\n', 0, 0), "2026-01-04");
    // With no file and no option, the base rule's dates are written in the locale's day-first
    // order.
    EXPECT_EQ(Run({"--rules"}, german).out, "0\t1.1.1\t31.12.2999\tSun\n");
}

// The window program hands the toolkit none of the user's arguments: a
// calendar file named like one of the toolkit's options is opened, and so
// enters the recent-file list.
TEST(WindowCommandLineTest, ToolkitTakesNoOptionOfOurs)
{
    // The calendar file is literally named -title, and x.cal follows it as an option's value
    // would. The window runs offscreen and quits after its first paint.
    const QTemporaryDir folder;
    ASSERT_TRUE(WriteFileBytes(folder.path() + "/-title", CalendarFileData(1999, '.', 2, {kSundaysRule})));
    const ToolResult result = RunTembrikBytes(
        {{"--quit-after-first-paint", "-title", "x.cal"}, {"QT_QPA_PLATFORM=offscreen"}}, folder.path().toStdString());
    EXPECT_EQ(result.status, 0);
    // The settings file the window writes in the test's folder. Its File1 entry must be the full
    // path of the -title file, which shows the window opened it as a file.
    const QByteArray settings =
        ReadFileBytes(folder.path() + "/Local AppWizard-Generated Applications/Tembrik.conf");
    EXPECT_TRUE(settings.contains("File1=" + folder.path().toUtf8() + "/-title")) << settings.toStdString();
}

// Calendar files given as file URIs, as a desktop passes them: each names the
// file whose bytes it encodes, for the options and for the window.
class CalendarFileUri : public testing::Test {
protected:
    // The file:// URI of a name in the test's folder, every byte but letters,
    // digits and "/" percent-encoded.
    std::string Uri(const std::string& name, const std::string& host = "") const
    {
        const QByteArray path = m_folder.path().toUtf8() + "/" + QByteArray::fromStdString(name);
        return "file://" + host + path.toPercentEncoding("/").toStdString();
    }

    std::string Folder() const { return m_folder.path().toStdString(); }

    QTemporaryDir m_folder;
};

TEST_F(CalendarFileUri, OptionsReadTheFileItNames)
{
    // The name holds a space and a '%', and the URI must encode both. Listing the file by its
    // plain path gives the output that each URI must match.
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/may 2015%.cal", Weekends2015Calendar()));
    const ToolResult byPath = RunTembrikBytes({{"--holidays", "may 2015%.cal"}, {}}, Folder());
    ASSERT_EQ(byPath.status, 0) << byPath.err.toStdString();
    // Both local forms are tried: no host, and localhost.
    for (const std::string& uri : {Uri("may 2015%.cal"), Uri("may 2015%.cal", "localhost")}) {
        const ToolResult byUri = RunTembrikBytes({{"--holidays", uri}, {}}, Folder());
        EXPECT_EQ(byUri.status, 0) << uri << ": " << byUri.err.toStdString();
        EXPECT_EQ(byUri.out, byPath.out) << uri;
    }
}

// The picture is not drawn over the calendar file that a URI names.
TEST_F(CalendarFileUri, PictureCannotReplaceTheCalendarItNames)
{
    // year.png holds a calendar but carries the picture's name. The refusal is a command-line one,
    // with status 2, and afterwards the file's bytes are checked to be unchanged.
    const QByteArray calendar = CalendarFileData(2015, '/', 1, {kSundaysRule});
    ASSERT_TRUE(WriteFileBytes(m_folder.path() + "/year.png", calendar));
    const ToolResult result = RunTembrikBytes({{"--export", "year.png", Uri("year.png")}, {}}, Folder());
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.err, Usage("the picture cannot replace the calendar file it is drawn from"));
    EXPECT_EQ(ReadFileBytes(m_folder.path() + "/year.png"), calendar);
}

// The window opens the file of the URI, byte for byte: a name that is not
// UTF-8 through its URI is the same entry of the recent-file list as through
// its path (a name it cannot open would wait on a message box instead).
TEST_F(CalendarFileUri, WindowOpensTheFileItNames)
{
    // The toolkit cannot make or remove a name that is not UTF-8: the system can.
    const std::string name = "caf\xe9 2015.cal";
    // Byte 0xE9 on its own is not valid UTF-8. The path is kept as raw bytes, and std::ofstream
    // creates the file through the system.
    const std::string path = Folder() + "/" + name;
    // The stream stays good only if the file opened and the whole calendar was written.
    ASSERT_TRUE(std::ofstream(path, std::ios::binary) << Weekends2015Calendar().toStdString());
    const std::vector<std::string> offscreen{"QT_QPA_PLATFORM=offscreen"};
    const QString settings = m_folder.path() + "/Local AppWizard-Generated Applications/Tembrik.conf";
    // The first run opens the file by its path and records the recent-file entry that the URI run
    // must reproduce.
    ToolResult result = RunTembrikBytes({{"--quit-after-first-paint", name}, offscreen}, Folder());
    ASSERT_EQ(result.status, 0) << result.err.toStdString();
    const QByteArray byPath = ReadFileBytes(settings);
    ASSERT_TRUE(byPath.contains("File1=")) << byPath.toStdString();
    // The settings are removed so the URI run writes them from scratch, and the two files can be
    // compared byte for byte.
    ASSERT_TRUE(QFile::remove(settings));
    // -- comes before the URI, so it is taken as a file name whatever it holds.
    result = RunTembrikBytes({{"--quit-after-first-paint", "--", Uri(name)}, offscreen}, Folder());
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    EXPECT_EQ(ReadFileBytes(settings), byPath);
    // The file is removed by its raw byte name. A result of 0 shows that a file by that name was
    // there.
    EXPECT_EQ(::unlink(path.c_str()), 0);
}

// URIs of other schemes or computers are refused before the window starts.
TEST_F(CalendarFileUri, WindowRefusesOtherUris)
{
    // An https URI and a file URI naming another computer. Status 2 means each is refused while
    // the command line is read, and the message begins with the program's name and the URI.
    for (const std::string uri : {"https://example.org/my.cal", "file://server/my.cal"}) {
        const ToolResult result = RunTembrikBytes({{uri}, {}}, Folder());
        EXPECT_EQ(result.status, 2) << uri;
        EXPECT_TRUE(result.err.startsWith(QString::fromStdString("tembrik: " + uri + ": "))) << result.err.toStdString();
        EXPECT_TRUE(result.err.endsWith("Try 'tembrik --help' for more information.\n")) << result.err.toStdString();
    }
}

}  // namespace
