// The command line's public holidays and named days through the real program:
// --region, --types, --names, --regions and --import-ics.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "ToolProcess.h"
#include "calendar/CalendarFile.h"
#include "tests/support/TestSupport.h"

namespace {

// The two-line message of a command-line mistake; every case that uses it also expects status 2.
QString Usage(const QString& reason)
{
    return "tembrik: " + reason + "\nTry 'tembrik --help' for more information.\n";
}

// Bavaria's public holidays of 2026, from the state's official list.
const QStringList kBavaria2026 = {
    "2026-01-01\tpublic\tNew Year’s Day", "2026-01-06\tpublic\tEpiphany",
    "2026-04-03\tpublic\tGood Friday",    "2026-04-06\tpublic\tEaster Monday",
    "2026-05-01\tpublic\tLabour Day",     "2026-05-14\tpublic\tAscension Day",
    "2026-05-25\tpublic\tWhit Monday",    "2026-06-04\tpublic\tCorpus Christi",
    "2026-10-03\tpublic\tNational Holiday", "2026-11-01\tpublic\tAll Saints’ Day",
    "2026-12-25\tpublic\tChristmas Day",  "2026-12-26\tpublic\tBoxing Day",
};

// Runs the program in a temporary folder that is removed when the fixture is destroyed.
class PublicHolidayOptions : public testing::Test {
protected:
    ToolResult Run(const QStringList& arguments) { return RunTembrik(arguments, m_folder.path()); }

    QString Path(const QString& name) const { return m_folder.path() + "/" + name; }

    // A calendar file of the Sundays of all years that names a region.
    void WriteCalendarWithRegion(const QString& name, const std::string& region)
    {
        // Setting region before writing stores it in the file, so later runs take the region from
        // the calendar itself.
        tembrik::CalendarFile calendar = tembrik::NewCalendar();
        calendar.year = 2026;
        calendar.region = region;
        // A failed ASSERT leaves only this helper; the following Run then fails on the missing
        // file.
        ASSERT_TRUE(WriteFileBytes(Path(name), QByteArray::fromStdString(tembrik::WriteCalendarFile(calendar))));
    }

    QTemporaryDir m_folder;
};

TEST_F(PublicHolidayOptions, BavariaListsItsPublicHolidaysWithNamesAndTheSundays)
{
    const ToolResult result = Run({"--holidays", "--region", "DE-BY", "--year", "2026", "--names", "--iso"});
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    QStringList named;
    QStringList sundays;
    // Days from the calendar's rules end in "rule" and an empty name; every other line is a named
    // public holiday.
    for (const QString& line : result.out.split('\n', Qt::SkipEmptyParts))
        (line.endsWith("\trule\t") ? sundays : named).append(line);
    EXPECT_EQ(named, kBavaria2026);
    // 52 Sundays in 2026; 1 November is one, named as All Saints' Day.
    EXPECT_EQ(sundays.size(), 51);
    EXPECT_EQ(sundays.first(), "2026-01-04\trule\t");
    // The plain list stays dates alone.
    const ToolResult plain = Run({"--holidays", "--region", "DE-BY", "--year", "2026", "--iso"});
    // 12 public holidays and 51 Sundays that are not one of them make 63 dates.
    EXPECT_EQ(plain.out.split('\n', Qt::SkipEmptyParts).size(), 63);
    // The dates are merged in order: 1 January a holiday, 4 January a Sunday, 6 January Epiphany.
    EXPECT_TRUE(plain.out.startsWith("2026-01-01\n2026-01-04\n2026-01-06\n"));
}

TEST_F(PublicHolidayOptions, PeriodCountsTheRegionsDaysAndTypesChooseWhichCount)
{
    // 365 days of 2026: 52 Sundays and 11 public holidays on other days.
    EXPECT_EQ(Run({"--period", "2026-01-01", "2026-12-31", "--iso", "--region", "DE-BY"}).out,
              "Period: 364 Days\nHolidays: 63\nWorking days: 302\n");
    // Christmas Eve and New Year's Eve, bank holidays, count as well.
    EXPECT_EQ(Run({"--period", "2026-01-01", "2026-12-31", "--iso", "--region", "DE-BY", "--types", "public,bank"}).out,
              "Period: 364 Days\nHolidays: 65\nWorking days: 300\n");
    // The period spans 364 days, yet working days are counted over all 365 dates: 365 − 52 = 313.
    // With the region 365 − 63 = 302, and adding the two bank holidays 365 − 65 = 300.
    EXPECT_EQ(Run({"--period", "2026-01-01", "2026-12-31", "--iso"}).out,
              "Period: 364 Days\nHolidays: 52\nWorking days: 313\n");
}

TEST_F(PublicHolidayOptions, RegionOfTheFileAndRegionOfTheCommandLine)
{
    // With no --region the region stored in us.cal applies; --region FR replaces it, so
    // Thanksgiving disappears.
    WriteCalendarWithRegion("us.cal", "US");
    const ToolResult us = Run({"--holidays", "--names", "--iso", "us.cal"});
    EXPECT_TRUE(us.out.contains("2026-11-26\tpublic\tThanksgiving Day\n")) << us.out.toStdString();
    const ToolResult france = Run({"--holidays", "--names", "--iso", "--region", "FR", "us.cal"});
    EXPECT_TRUE(france.out.contains("2026-07-14\tpublic\tBastille Day\n"));
    EXPECT_FALSE(france.out.contains("Thanksgiving"));
}

TEST_F(PublicHolidayOptions, JsonAndICalendarCarryTheNames)
{
    // With --names each day is an object with date, English name, local name and type, and there
    // are 63 of them as in the text list.
    const ToolResult json = Run({"--holidays", "--region", "DE-BY", "--year", "2026", "--names", "--format", "json"});
    const QJsonArray days = QJsonDocument::fromJson(json.out.toUtf8()).array();
    ASSERT_EQ(days.size(), 63);
    EXPECT_EQ(days[0].toObject(), (QJsonObject{{"date", "2026-01-01"}, {"name", "New Year’s Day"},
                                               {"local_name", "Neujahr"}, {"type", "public"}}));
    // The second day is Sunday 4 January, which comes from a rule.
    EXPECT_EQ(days[1].toObject()["type"], "rule");
    // Without --names, dates alone as before.
    const ToolResult dates = Run({"--holidays", "--region", "DE-BY", "--year", "2026", "--format", "json"});
    // Without --names each day is a plain date string.
    EXPECT_TRUE(dates.out.startsWith(R"(["2026-01-01","2026-01-04",)"));

    const ToolResult ics = Run({"--holidays", "--region", "DE-BY", "--year", "2026", "--format", "ics"});
    // Lines end in CRLF, and DTEND is the day after DTSTART, the exclusive end of an all-day
    // iCalendar event. Unnamed rule days get the summary "Holiday".
    EXPECT_TRUE(ics.out.contains("DTSTART;VALUE=DATE:20260406\r\nDTEND;VALUE=DATE:20260407\r\nSUMMARY:Easter Monday\r\n"));
    EXPECT_TRUE(ics.out.contains("DTSTART;VALUE=DATE:20260104\r\nDTEND;VALUE=DATE:20260105\r\nSUMMARY:Holiday\r\n"));
}

TEST_F(PublicHolidayOptions, RegionsListsTheCodesWithTheirNames)
{
    const ToolResult text = Run({"--regions"});
    EXPECT_EQ(text.status, 0);
    const QStringList lines = text.out.split('\n', Qt::SkipEmptyParts);
    // Each line is code, English name, local name and the range of years with data, separated by
    // tabs.
    EXPECT_GE(lines.size(), 600);
    EXPECT_TRUE(lines.contains("DE\tGermany\tDeutschland\t1900-2200"));
    const QJsonArray regions = QJsonDocument::fromJson(Run({"--regions", "--format", "json"}).out.toUtf8()).array();
    // The JSON list holds the same number of regions as the text list.
    EXPECT_EQ(regions.size(), lines.size());
    bool bavaria = false;
    for (const QJsonValue& region : regions)
        bavaria = bavaria || region.toObject()["code"] == "DE-BY";
    EXPECT_TRUE(bavaria);
}

TEST_F(PublicHolidayOptions, YearsWithoutDataAndUnknownRegionsAreSaidSo)
{
    // 2250 lies outside 1900 to 2200: a warning on standard error, status 0, and only the rule
    // days are listed.
    const ToolResult later = Run({"--holidays", "--region", "DE", "--year", "2250"});
    EXPECT_EQ(later.status, 0);
    EXPECT_EQ(later.err, "tembrik: warning: no public holiday data for 2250 in DE (it has 1900 to 2200)\n");
    EXPECT_EQ(later.out.split('\n', Qt::SkipEmptyParts).size(), 52);  // the Sundays

    const ToolResult unknown = Run({"--holidays", "--region", "XX-YY"});
    // An unknown region is an error with status 1, not a usage error with status 2.
    EXPECT_EQ(unknown.status, 1);
    EXPECT_EQ(unknown.err, "tembrik: no public holidays are known for 'XX-YY' (--regions lists the codes)\n");
}

TEST_F(PublicHolidayOptions, OptionsOutOfPlaceAreRefused)
{
    // plain.cal is a real file, so the --regions case is refused for taking a file at all, not for
    // a missing one.
    ASSERT_TRUE(WriteFileBytes(Path("plain.cal"), CalendarFileData(2026, '.', 2, {kSundaysRule})));
    const struct {
        QStringList arguments;
        QString reason;
    } cases[] = {
        {{"--holidays", "--region", "DE BY"}, "--region takes a code such as DE or DE-BY, not 'DE BY'"},
        {{"--rules", "--region", "DE"}, "--region goes with --period, --holidays, --add-working-days or --plan-leave"},
        {{"--rules", "--types", "bank"}, "--types goes with --period, --holidays, --add-working-days or --plan-leave"},
        {{"--holidays", "--types", "holy"},
         "--types takes public, bank, optional, school or observance, separated by commas, not 'holy'"},
        {{"--period", "1.1.2026", "1.2.2026", "--names"}, "--names goes with --holidays"},
        {{"--regions", "plain.cal"}, "--regions reads no calendar file"},
        {{"--regions", "--format", "ics"}, "--format ics goes with --holidays"},
        {{"--import-ics", "feed.ics"}, "--import-ics needs the calendar file to add the holidays to"},
        {{"--import-ics", "plain.cal", "plain.cal"}, "the iCalendar file and the calendar file must be two files"},
    };
    for (const auto& c : cases) {
        const ToolResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 2) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, Usage(c.reason));
    }
}

TEST_F(PublicHolidayOptions, ImportWritesTheFeedsDaysIntoTheCalendarFile)
{
    // TEMBRIK_SOURCE_DIR is a string literal joined with the path at compile time.
    ASSERT_TRUE(QFile::copy(TEMBRIK_SOURCE_DIR "/tests/calendar/data/holiday-feed.ics", Path("feed.ics")));
    const QByteArray rules = CalendarFileData(2026, '.', 1, {kSundaysRule});
    ASSERT_TRUE(WriteFileBytes(Path("my.cal"), rules));
    const ToolResult result = Run({"--import-ics", "feed.ics", "my.cal"});
    EXPECT_EQ(result.status, 0);
    // Each added day is printed with its name in the file's day.month.year form; the three
    // December days each get a line of their own.
    EXPECT_EQ(result.out, "1.1.2026\tNeujahr\n6.4.2026\tOstermontag\n1.5.2026\tTag der Arbeit\n"
                          "3.10.2026\tTag der Deutschen Einheit\n24.12.2026\tBetriebsferien, Weihnachten\n"
                          "25.12.2026\tBetriebsferien, Weihnachten\n26.12.2026\tBetriebsferien, Weihnachten\n");
    // Events with a time of day or an impossible date are warned about with their line in the feed
    // and left out; the import still succeeds.
    EXPECT_EQ(result.err,
              "tembrik: warning: feed.ics: line 61: \"Team meeting\" has a time of day: only all-day events are "
              "holidays; left out\n"
              "tembrik: warning: feed.ics: line 73: \"No such day\" has a start that is not a date of the years 1 to "
              "2999; left out\n");
    // The header and the rules are as they were; the named days follow them.
    const QByteArray written = ReadFileBytes(Path("my.cal"));
    // The original bytes stay an exact prefix, and the imported days are appended after them.
    EXPECT_TRUE(written.startsWith(rules));
    EXPECT_GT(written.size(), rules.size());
    const ToolResult listed = Run({"--holidays", "--names", "--iso", "my.cal"});
    EXPECT_TRUE(listed.out.contains("2026-04-06\tnamed\tOstermontag\n"));
    // 27 December 2026 is a Sunday, still listed as a rule day beside the named days.
    EXPECT_TRUE(listed.out.contains("2026-12-27\trule\t\n"));

    // Again: nothing new, and the file is left alone.
    const ToolResult again = Run({"--import-ics", "feed.ics", "my.cal"});
    // A second import finds nothing new: status 0, nothing printed, only a warning, and the file's
    // bytes are unchanged.
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, "");
    EXPECT_TRUE(again.err.endsWith("tembrik: warning: feed.ics: no holidays that my.cal lacks\n"));
    EXPECT_EQ(ReadFileBytes(Path("my.cal")), written);

    // A calendar file that is not there yet is made.
    EXPECT_EQ(Run({"--import-ics", "feed.ics", "new.cal"}).status, 0);
    EXPECT_TRUE(Run({"--holidays", "--names", "--iso", "--year", "2026", "new.cal"})
                    .out.contains("2026-05-01\tnamed\tTag der Arbeit\n"));
}

TEST_F(PublicHolidayOptions, ImportRefusesWhatItCannotReadAndLeavesTheCalendarFileAlone)
{
    const QByteArray rules = CalendarFileData(2026, '.', 1, {kSundaysRule});
    ASSERT_TRUE(WriteFileBytes(Path("my.cal"), rules));
    // The header plus 4 MiB of spaces is just over the 4 MiB limit.
    ASSERT_TRUE(WriteFileBytes(Path("huge.ics"), "BEGIN:VCALENDAR\r\n" + QByteArray(4 * 1024 * 1024, ' ')));
    ASSERT_TRUE(WriteFileBytes(Path("card.vcf"), "BEGIN:VCARD\r\nEND:VCARD\r\n"));
    // Bytes after the rules that are no block: the import would lose them.
    ASSERT_TRUE(WriteFileBytes(Path("damaged.cal"), rules + "junk"));
    ASSERT_TRUE(WriteFileBytes(Path("feed.ics"), "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nDTSTART;VALUE=DATE:20260101\r\n"
                                                 "END:VEVENT\r\nEND:VCALENDAR\r\n"));
    const struct {
        QStringList arguments;
        QString error;
    } cases[] = {
        {{"--import-ics", "huge.ics", "my.cal"}, "tembrik: huge.ics: larger than 4 MiB, not read\n"},
        {{"--import-ics", "card.vcf", "my.cal"},
         "tembrik: card.vcf: is not an iCalendar file (it does not begin with BEGIN:VCALENDAR)\n"},
        {{"--import-ics", "missing.ics", "my.cal"}, "tembrik: missing.ics: not found\n"},
        {{"--import-ics", "feed.ics", "damaged.cal"},
         "tembrik: damaged.cal: the blocks after its rules are damaged; it is left as it is\n"},
    };
    // Each refusal gives status 1 and prints nothing on standard output.
    for (const auto& c : cases) {
        const ToolResult result = Run(c.arguments);
        EXPECT_EQ(result.status, 1) << c.arguments.join(' ').toStdString();
        EXPECT_EQ(result.err, c.error);
        EXPECT_EQ(result.out, "");
    }
    // Neither calendar file was touched by the refused imports.
    EXPECT_EQ(ReadFileBytes(Path("my.cal")), rules);
    EXPECT_EQ(ReadFileBytes(Path("damaged.cal")), rules + "junk");
    // Read as a calendar all the same, with a warning.
    const ToolResult listed = Run({"--holidays", "damaged.cal"});
    // A damaged file still serves as a calendar: status 0, its rules read, and a warning about the
    // rest.
    EXPECT_EQ(listed.status, 0);
    EXPECT_EQ(listed.err, "tembrik: warning: damaged.cal: the blocks after its rules are damaged; its rules are read "
                          "without them\n");
}

}  // namespace
