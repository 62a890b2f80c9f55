// Holidays read from iCalendar files: a feed shaped as holiday feeds are,
// events that repeat every year, and what cannot become a holiday.
#include "calendar/HolidayImport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

using tembrik::Date;
using tembrik::ICalendarImport;
using tembrik::NamedHoliday;

std::string Feed()
{
    // The file is read in binary mode so its CRLF line ends reach the reader unchanged.
    std::ifstream file(TEMBRIK_SOURCE_DIR "/tests/calendar/data/holiday-feed.ics", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// An iCalendar file of the given events, lines ended with CRLF.
std::string Calendar(const std::vector<std::string>& events)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    for (const std::string& event : events)
        text += "BEGIN:VEVENT\r\n" + event + "END:VEVENT\r\n";
    return text + "END:VCALENDAR\r\n";
}

ICalendarImport Read(const std::string& text, std::int32_t year = 2026)
{
    // On failure, ReadICalendarHolidays returns an empty optional and writes its reason into
    // `failure`.
    std::string failure;
    const std::optional<ICalendarImport> read = tembrik::ReadICalendarHolidays(text, year, failure);
    EXPECT_TRUE(read) << failure;
    // After a failed read an empty import comes back, so the test's own checks fail instead of
    // dereferencing nothing.
    return read.value_or(ICalendarImport{});
}

TEST(HolidayImport, FeedGivesItsAllDayEventsAndTellsWhatItLeftOut)
{
    const ICalendarImport read = Read(Feed());
    // An event of several days gives each of its days under the same summary, as the three
    // December entries show.
    const std::vector<NamedHoliday> expected = {
        {{2026, 1, 1}, "Neujahr"},
        {{2026, 4, 6}, "Ostermontag"},
        {{2026, 5, 1}, "Tag der Arbeit"},
        {{2026, 10, 3}, "Tag der Deutschen Einheit"},
        {{2026, 12, 24}, "Betriebsferien, Weihnachten"},
        {{2026, 12, 25}, "Betriebsferien, Weihnachten"},
        {{2026, 12, 26}, "Betriebsferien, Weihnachten"},
    };
    EXPECT_EQ(read.days, expected);
    // Refusals name the line in the file where the event stands, and its summary, in file order.
    ASSERT_EQ(read.refusals.size(), 2u);
    EXPECT_EQ(read.refusals[0], "line 61: \"Team meeting\" has a time of day: only all-day events are holidays");
    EXPECT_EQ(read.refusals[1], "line 73: \"No such day\" has a start that is not a date of the years 1 to 2999");
}

TEST(HolidayImport, YearlyEventsGiveTheirDayInTheYearAsked)
{
    struct Case {
        const char* name;
        std::string event;
        std::int32_t year;
        std::vector<Date> days;
    };
    const std::string christmas = "DTSTART;VALUE=DATE:20201225\r\nSUMMARY:Christmas\r\n";
    // The event starts on 25.12.2020. COUNT=3 covers 2020, 2021 and 2022, so 2023 has none.
    // INTERVAL=2 hits even years only. UNTIL ends with 2024. EXDATE drops the year asked. DTEND is
    // exclusive, so 25 to 27 gives the 25th and 26th. A leap-day event gives nothing in a common
    // year and does not move to another day.
    const Case cases[] = {
        {"every year", christmas + "RRULE:FREQ=YEARLY\r\n", 2026, {{2026, 12, 25}}},
        {"before its start", christmas + "RRULE:FREQ=YEARLY\r\n", 2019, {}},
        {"with its month and day", christmas + "RRULE:FREQ=YEARLY;BYMONTH=12;BYMONTHDAY=25\r\n", 2030, {{2030, 12, 25}}},
        {"count ended", christmas + "RRULE:FREQ=YEARLY;COUNT=3\r\n", 2023, {}},
        {"count not ended", christmas + "RRULE:FREQ=YEARLY;COUNT=3\r\n", 2022, {{2022, 12, 25}}},
        {"until", christmas + "RRULE:FREQ=YEARLY;UNTIL=20241225T000000Z\r\n", 2025, {}},
        {"every other year", christmas + "RRULE:FREQ=YEARLY;INTERVAL=2\r\n", 2026, {{2026, 12, 25}}},
        {"not this other year", christmas + "RRULE:FREQ=YEARLY;INTERVAL=2\r\n", 2027, {}},
        {"an exception", christmas + "RRULE:FREQ=YEARLY\r\nEXDATE;VALUE=DATE:20251225,20261225\r\n", 2026, {}},
        {"two days a year", "DTSTART;VALUE=DATE:20201225\r\nDTEND;VALUE=DATE:20201227\r\nSUMMARY:X\r\n"
                            "RRULE:FREQ=YEARLY\r\n", 2026, {{2026, 12, 25}, {2026, 12, 26}}},
        {"leap day in a common year", "DTSTART;VALUE=DATE:20200229\r\nSUMMARY:X\r\nRRULE:FREQ=YEARLY\r\n", 2026, {}},
        {"leap day in a leap year", "DTSTART;VALUE=DATE:20200229\r\nSUMMARY:X\r\nRRULE:FREQ=YEARLY\r\n", 2028,
         {{2028, 2, 29}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ICalendarImport read = Read(Calendar({c.event}), c.year);
        std::vector<Date> days;
        for (const NamedHoliday& day : read.days)
            days.push_back(day.date);
        EXPECT_EQ(days, c.days);
        // Every supported repeat is read without a refusal.
        EXPECT_TRUE(read.refusals.empty());
    }
}

TEST(HolidayImport, EventsThatCannotBeHolidaysAreRefusedOneByOne)
{
    const char* const refused[] = {
        "DTSTART:20260101T120000Z\r\n",                                      // a time of day
        "DTSTART;VALUE=DATE-TIME:20260101T120000\r\n",                       // the same, said so
        "DTSTART;VALUE=DATE:20261301\r\n",                                   // no month 13
        "DTSTART;VALUE=DATE:2026-01-01\r\n",                                 // not the form of a date value
        "SUMMARY:no start\r\n",                                              // no date at all
        "DTSTART;VALUE=DATE:20260101\r\nRRULE:FREQ=MONTHLY\r\n",             // other repeats
        "DTSTART;VALUE=DATE:20260101\r\nRRULE:FREQ=YEARLY;BYDAY=1MO\r\n",    // by weekday
        "DTSTART;VALUE=DATE:20260101\r\nRRULE:FREQ=YEARLY;BYMONTH=2\r\n",    // another month
        "DTSTART;VALUE=DATE:20260101\r\nRDATE;VALUE=DATE:20260301\r\n",      // dates beside
        "DTSTART;VALUE=DATE:20260101\r\nDTEND:20260102T100000Z\r\n",         // ends at a time
        "DTSTART;VALUE=DATE:20260101\r\nDURATION:PT1H\r\n",                  // lasts hours
        "DTSTART;VALUE=DATE:20260101\r\nDTEND;VALUE=DATE:20280101\r\n",      // two years
    };
    for (const char* event : refused) {
        SCOPED_TRACE(event);
        const ICalendarImport read = Read(Calendar({event, "DTSTART;VALUE=DATE:20260704\r\nSUMMARY:Kept\r\n"}));
        ASSERT_EQ(read.days.size(), 1u);
        EXPECT_EQ(read.days[0].name, "Kept");
        ASSERT_EQ(read.refusals.size(), 1u);
        EXPECT_TRUE(read.refusals[0].starts_with("line 4: \"")) << read.refusals[0];
    }
}

TEST(HolidayImport, FilesThatAreNoCalendarOrTooManyDaysAreRefusedWhole)
{
    std::string failure;
    // An empty text, a calendar of another kind and binary bytes are no calendar at all, and each
    // read fails whole.
    EXPECT_FALSE(tembrik::ReadICalendarHolidays("", 2026, failure));
    EXPECT_FALSE(tembrik::ReadICalendarHolidays("BEGIN:VCARD\r\nEND:VCARD\r\n", 2026, failure));
    EXPECT_FALSE(tembrik::ReadICalendarHolidays("\x89PNG\r\n\x1a\n", 2026, failure));
    // Years of holidays, more than a calendar holds.
    std::vector<std::string> events;
    // Sixty events of 365 days each give 21900 days, above the limit of 20000.
    for (int year = 1950; year < 2010; ++year)
        events.push_back("DTSTART;VALUE=DATE:" + std::to_string(year) + "0101\r\nDURATION:P365D\r\nSUMMARY:All\r\n");
    EXPECT_FALSE(tembrik::ReadICalendarHolidays(Calendar(events), 2026, failure));
    EXPECT_EQ(failure, "holds more than 20000 holidays");
}

TEST(HolidayImport, NamesAreCleanAndShort)
{
    const std::string longName(300, 'x');
    // The first summary holds escaped separators, an escaped line break and two bytes no name
    // should keep.
    const ICalendarImport read = Read(Calendar({
        "DTSTART;VALUE=DATE:20260101\r\nSUMMARY:a\\;b\\\\c\\nd\x01\xFF" "e\r\n",
        "DTSTART;VALUE=DATE:20260102\r\nSUMMARY:" + longName + "\r\n",
        "DTSTART;VALUE=DATE:20260103\r\n",
    }));
    ASSERT_EQ(read.days.size(), 3u);
    EXPECT_EQ(read.days[0].name, "a;b\\c de");
    // 300 characters are cut to kLongestDayName.
    EXPECT_EQ(read.days[1].name, std::string(tembrik::kLongestDayName, 'x'));
    // An event without a summary gets the name "Holiday".
    EXPECT_EQ(read.days[2].name, "Holiday");
}

TEST(HolidayImport, AddingKeepsOrderAndEachDayOnce)
{
    std::vector<NamedHoliday> calendar = {{{2026, 1, 1}, "Neujahr"}, {{2026, 12, 25}, "Weihnachten"}};
    // An entry with the same date and name as one already there is skipped, while the same date
    // under another name is added. The result holds only the entries that were added.
    const auto added = tembrik::AddNamedHolidays(
        calendar, {{{2026, 1, 1}, "Neujahr"}, {{2026, 1, 1}, "New Year"}, {{2026, 5, 1}, "Tag der Arbeit"}});
    ASSERT_TRUE(added);
    EXPECT_EQ(*added, (std::vector<NamedHoliday>{{{2026, 1, 1}, "New Year"}, {{2026, 5, 1}, "Tag der Arbeit"}}));
    // The calendar stays in date order, and an entry added on an existing date goes after the one
    // already there.
    EXPECT_EQ(calendar, (std::vector<NamedHoliday>{{{2026, 1, 1}, "Neujahr"}, {{2026, 1, 1}, "New Year"},
                                                    {{2026, 5, 1}, "Tag der Arbeit"},
                                                    {{2026, 12, 25}, "Weihnachten"}}));
    // Beyond what a calendar holds nothing is added.
    std::vector<NamedHoliday> many(tembrik::kMostNamedDays, NamedHoliday{{2026, 1, 1}, "x"});
    // A calendar already holding kMostNamedDays entries takes nothing, the call gives an empty
    // optional, and the size stays the same.
    EXPECT_FALSE(tembrik::AddNamedHolidays(many, {{{2026, 1, 2}, "y"}}));
    EXPECT_EQ(many.size(), tembrik::kMostNamedDays);
}

}  // namespace
