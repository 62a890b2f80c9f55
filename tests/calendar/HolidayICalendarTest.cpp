// The holidays as iCalendar text, without any window code: escaped values,
// folded lines, one all-day event a holiday with identities that stay put,
// and what a calendar file on disk contributes.
#include "calendar/HolidayICalendar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <string>
#include <vector>

#include "tests/calendar/RuleFixture.h"

namespace {

using tembrik::EscapeICalendarText;
using tembrik::FoldICalendarLine;
using tembrik::HolidaySource;
using tembrik::WriteHolidayICalendar;

// The physical lines of iCalendar text, each without its CRLF; a line end that
// is not CRLF fails the test.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "text after the last CRLF: " << text.substr(start);
            break;
        }
        lines.push_back(text.substr(start, end - start));
        EXPECT_EQ(lines.back().find('\n'), std::string::npos) << lines.back();
        EXPECT_EQ(lines.back().find('\r'), std::string::npos) << lines.back();
        start = end + 2;
    }
    return lines;
}

// The content lines: folded lines joined again.
std::vector<std::string> Unfolded(const std::string& text)
{
    std::vector<std::string> lines;
    for (const std::string& line : Lines(text)) {
        if (!line.empty() && line.front() == ' ' && !lines.empty())
            lines.back() += line.substr(1);
        else
            lines.push_back(line);
    }
    return lines;
}

// The values of every content line that starts with `name`.
std::vector<std::string> Values(const std::string& text, const std::string& name)
{
    std::vector<std::string> values;
    for (const std::string& line : Unfolded(text)) {
        if (line.starts_with(name))
            values.push_back(line.substr(name.size()));
    }
    return values;
}

const tembrik::RuleTable kSundays = tembrik::TableOf({tembrik::MakeBaseRule()});
constexpr std::array<std::int32_t, tembrik::kWeekdays> kEveryDay{1, 1, 1, 1, 1, 1, 1};

struct EscapeCase {
    const char* name;
    std::string text;
    std::string escaped;
};

class EscapeTest : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeTest, WritesATextValue)
{
    EXPECT_EQ(EscapeICalendarText(GetParam().text), GetParam().escaped);
}

const std::string kReplacement = "\xEF\xBF\xBD";

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, EscapeTest, testing::Values(
    EscapeCase{"plain", "Holidays 2000 (my.cal)", "Holidays 2000 (my.cal)"},
    EscapeCase{"separators", "a,b;c\\d", "a\\,b\\;c\\\\d"},
    EscapeCase{"colon_and_quote_stay", "x:\"y\"", "x:\"y\""},
    EscapeCase{"line_breaks", "a\nb\r\nc\rd", "a\\nb\\nc\\nd"},
    EscapeCase{"tab_stays", "a\tb", "a\tb"},
    EscapeCase{"control_characters", std::string("a\0b\x1b" "c\x7f", 6), "a" + kReplacement + "b" + kReplacement + "c" + kReplacement},
    EscapeCase{"utf8_stays", "F\xC3\xA9ri\xC3\xA9s \xE2\x82\xAC \xF0\x9F\x8E\x89", "F\xC3\xA9ri\xC3\xA9s \xE2\x82\xAC \xF0\x9F\x8E\x89"},
    EscapeCase{"latin1_byte", "F\xE9ri\xE9s", "F" + kReplacement + "ri" + kReplacement + "s"},
    EscapeCase{"lone_continuation", "a\x80z", "a" + kReplacement + "z"},
    EscapeCase{"overlong_slash", "\xC0\xAF", kReplacement + kReplacement},
    EscapeCase{"surrogate", "\xED\xA0\x80", kReplacement + kReplacement + kReplacement},
    EscapeCase{"beyond_unicode", "\xF4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
    EscapeCase{"cut_short_at_end", "a\xE2\x82", "a" + kReplacement + kReplacement}
), [](const testing::TestParamInfo<EscapeCase>& info) { return std::string(info.param.name); });
// clang-format on

// Lines of every length up to four folds, of one-octet and of several-octet
// characters: no physical line over 75 octets, no character cut, and joined
// again they give the line back.
TEST(FoldTest, FoldsEveryLengthWithoutCuttingCharacters)
{
    for (const std::string unit : {"a", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x8E\x89", "a\xE2\x82\xAC"}) {
        std::string line;
        while (line.size() < 320) {
            const std::string folded = FoldICalendarLine(line);
            const std::vector<std::string> lines = Lines(folded);
            ASSERT_FALSE(lines.empty());
            std::string joined = lines.front();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                EXPECT_LE(lines[i].size(), 75u) << line;
                if (i == 0)
                    continue;
                ASSERT_GE(lines[i].size(), 2u) << line;
                EXPECT_EQ(lines[i].front(), ' ');
                EXPECT_NE(static_cast<unsigned char>(lines[i][1]) & 0xC0, 0x80) << "a character was cut: " << line;
                joined += lines[i].substr(1);
            }
            EXPECT_EQ(joined, line);
            line += unit;
        }
    }
}

TEST(FoldTest, FoldsAt75Octets)
{
    const std::string exact(75, 'x');
    EXPECT_EQ(FoldICalendarLine(exact), exact + "\r\n");
    EXPECT_EQ(FoldICalendarLine(exact + "y"), exact + "\r\n y\r\n");
    // A continuation line holds 74 octets after its space.
    EXPECT_EQ(FoldICalendarLine(exact + std::string(75, 'y')), exact + "\r\n " + std::string(74, 'y') + "\r\n y\r\n");
    // A two-octet character that would straddle the fold moves to the next line.
    EXPECT_EQ(FoldICalendarLine(std::string(74, 'x') + "\xC3\xA9"), std::string(74, 'x') + "\r\n \xC3\xA9\r\n");
}

TEST(HolidayICalendarTest, NewCalendarYear2000)
{
    const std::string text = WriteHolidayICalendar(kSundays, 2000, HolidaySource{});
    const std::vector<std::string> lines = Unfolded(text);
    const std::vector<std::string> head(lines.begin(), lines.begin() + 6);
    EXPECT_EQ(head, (std::vector<std::string>{"BEGIN:VCALENDAR", "VERSION:2.0", "PRODID:-//Tembrik//Tembrik Holidays//EN",
                                              "CALSCALE:GREGORIAN", "NAME:Holidays 2000",
                                              "X-WR-CALNAME:Holidays 2000"}));
    const std::vector<std::string> firstEvent(lines.begin() + 6, lines.begin() + 13);
    EXPECT_EQ(firstEvent, (std::vector<std::string>{"BEGIN:VEVENT", "UID:20000102-cbf29ce484222325@tembrik",
                                                    "DTSTAMP:19700101T000000Z", "DTSTART;VALUE=DATE:20000102",
                                                    "DTEND;VALUE=DATE:20000103", "SUMMARY:Holiday", "END:VEVENT"}));
    EXPECT_EQ(lines.back(), "END:VCALENDAR");
    EXPECT_EQ(lines.size(), 6 + 53 * 7 + 1u);
    EXPECT_EQ(Values(text, "SUMMARY:"), std::vector<std::string>(53, "Holiday"));
    EXPECT_EQ(Values(text, "DTSTART;VALUE=DATE:").back(), "20001231");
    EXPECT_EQ(Values(text, "DTEND;VALUE=DATE:").back(), "20010101");
}

// The day after a holiday, across the ends of months and years, in the first
// and the last year.
TEST(HolidayICalendarTest, EventsEndTheNextDay)
{
    struct Case {
        tembrik::HolidayRule rule;
        std::int32_t year;
        std::vector<std::string> starts;
        std::vector<std::string> ends;
    };
    const Case cases[] = {
        {tembrik::Rule(28, 2, 2000, 1, 3, 2000, kEveryDay), 2000, {"20000228", "20000229", "20000301"},
         {"20000229", "20000301", "20000302"}},
        {tembrik::Rule(28, 2, 1900, 1, 3, 1900, kEveryDay), 1900, {"19000228", "19000301"}, {"19000301", "19000302"}},
        {tembrik::Rule(30, 4, 2024, 30, 4, 2024, kEveryDay), 2024, {"20240430"}, {"20240501"}},
        {tembrik::Rule(31, 12, 2999, 31, 12, 2999, kEveryDay), 2999, {"29991231"}, {"30000101"}},
        {tembrik::Rule(1, 1, 1, 1, 1, 1, kEveryDay), 1, {"00010101"}, {"00010102"}},
    };
    for (const Case& c : cases) {
        const std::string text = WriteHolidayICalendar(tembrik::TableOf({c.rule}), c.year, HolidaySource{});
        EXPECT_EQ(Values(text, "DTSTART;VALUE=DATE:"), c.starts) << c.year;
        EXPECT_EQ(Values(text, "DTEND;VALUE=DATE:"), c.ends) << c.year;
    }
}

TEST(HolidayICalendarTest, NoRulesNoEvents)
{
    const std::string text = WriteHolidayICalendar(tembrik::TableOf({}), 2000, HolidaySource{});
    EXPECT_TRUE(Values(text, "BEGIN:VEVENT").empty());
    EXPECT_EQ(Unfolded(text).back(), "END:VCALENDAR");
}

// An event's identity depends on its date and the file only: other rules and
// the time of saving leave it as it is, so a calendar program that imports a
// new export updates the days it already has.
TEST(HolidayICalendarTest, IdentitiesStayWithDateAndFile)
{
    const HolidaySource mine{"my.cal", "/home/a/my.cal", 1000};
    const std::string sundays = WriteHolidayICalendar(kSundays, 2000, mine);
    EXPECT_EQ(WriteHolidayICalendar(kSundays, 2000, mine), sundays);

    const std::vector<std::string> uids = Values(sundays, "UID:");
    ASSERT_EQ(uids.size(), 53u);
    EXPECT_EQ(std::set<std::string>(uids.begin(), uids.end()).size(), uids.size());

    // Saturdays added and saved later: the Sundays keep their identities.
    HolidaySource saved = mine;
    saved.revised = 2000;
    const tembrik::RuleTable weekends =
        tembrik::TableOf({tembrik::Rule(1, 1, 2000, 31, 12, 2000, {1, 0, 0, 0, 0, 0, 1})});
    const std::vector<std::string> weekendUids = Values(WriteHolidayICalendar(weekends, 2000, saved), "UID:");
    EXPECT_EQ(weekendUids.size(), 53u + 53u);  // 2000 begins on a Saturday
    for (const std::string& uid : uids)
        EXPECT_NE(std::find(weekendUids.begin(), weekendUids.end(), uid), weekendUids.end()) << uid;

    // Another file: other identities for the same dates.
    const HolidaySource other{"my.cal", "/home/b/my.cal", 1000};
    const std::vector<std::string> otherUids = Values(WriteHolidayICalendar(kSundays, 2000, other), "UID:");
    ASSERT_EQ(otherUids.size(), uids.size());
    for (std::size_t i = 0; i < uids.size(); ++i) {
        EXPECT_NE(otherUids[i], uids[i]);
        EXPECT_EQ(otherUids[i].substr(0, 9), uids[i].substr(0, 9));  // "YYYYMMDD-"
    }
}

TEST(HolidayICalendarTest, StampIsTheRevisionTimeInUtc)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "19700101T000000Z"},
        {951825845, "20000229T120405Z"},
        {1735689599, "20241231T235959Z"},
        {-86400, "19700101T000000Z"},                  // before 1970: the earliest stamp
        {253402300800, "99991231T235959Z"},           // beyond 9999: the latest
    };
    for (const auto& [revised, stamp] : cases) {
        const std::string text = WriteHolidayICalendar(kSundays, 2000, HolidaySource{"", "", revised});
        EXPECT_EQ(Values(text, "DTSTAMP:"), std::vector<std::string>(53, stamp)) << revised;
    }
}

// The file's name goes into the calendar's name as text: escaped, folded, and
// unable to add lines of its own.
TEST(HolidayICalendarTest, FileNameIsEscapedAndFolded)
{
    const std::string fileName = "a,b;c\\d\r\nBEGIN:VEVENT " + std::string(60, 'x') + "\xC3\xA9.cal";
    const std::string text = WriteHolidayICalendar(kSundays, 2000, HolidaySource{fileName, "/x", 0});
    const std::string escaped = "Holidays 2000 (a\\,b\\;c\\\\d\\nBEGIN:VEVENT " + std::string(60, 'x') + "\xC3\xA9.cal)";
    EXPECT_EQ(Values(text, "X-WR-CALNAME:"), std::vector<std::string>{escaped});
    EXPECT_EQ(Values(text, "NAME:"), std::vector<std::string>{escaped});
    EXPECT_EQ(Values(text, "BEGIN:VEVENT").size(), 53u);
    for (const std::string& line : Lines(text))
        EXPECT_LE(line.size(), 75u) << line;
}

// A calendar file's name goes into the calendar's name, and its time of saving
// is every event's stamp.
TEST(HolidayICalendar, FileNameAndSavingTime)
{
    const HolidaySource source{"my.cal", "/home/u/my.cal", 1709644029};  // 2024-03-05 13:07:09 UTC
    const std::string text = WriteHolidayICalendar(kSundays, 2024, source);
    EXPECT_EQ(Values(text, "DTSTAMP:").front(), "20240305T130709Z");
    EXPECT_EQ(Values(text, "X-WR-CALNAME:").front(), "Holidays 2024 (my.cal)");
}

}  // namespace
