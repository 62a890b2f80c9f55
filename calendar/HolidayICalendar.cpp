/*
 * Writes a year's holidays as iCalendar text and supplies the escaping and folding that text
 * needs. WriteHolidayICalendar builds each content line unfolded and passes it through
 * FoldICalendarLine, so every line ends in CRLF and none exceeds 75 octets. User text, meaning the
 * calendar name and holiday names, goes through EscapeICalendarText first. Each UID and DTSTAMP
 * comes only from the dates and the HolidaySource, so identical inputs give identical bytes.
 */
#include "calendar/HolidayICalendar.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "calendar/Utf8.h"

namespace tembrik {

namespace {

// What replaces a control character or a byte that is not UTF-8: U+FFFD.
constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

// The limit on a content line in octets, not counting its CRLF.
constexpr std::size_t kLineOctets = 75;

bool IsControlCharacter(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    // Tab is kept in TEXT values, and every other byte below 0x20 and DEL is replaced.
    return (byte < 0x20 && c != '\t') || byte == 0x7F;
}

bool IsContinuationByte(char c)
{
    // UTF-8 continuation bytes have the form 10xxxxxx, and a fold never falls just before one.
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// A 64-bit FNV-1a hash: the same on every machine and every run.
std::uint64_t StableHash(std::string_view text)
{
    // These are the standard 64-bit FNV offset basis and FNV prime.
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::string DateValue(const Date& date)
{
    // 48 bytes hold any three int fields, so a year outside four digits is written in full rather
    // than cut.
    char text[48];
    std::snprintf(text, sizeof text, "%04d%02d%02d", date.year, date.month, date.day);
    return text;
}

// "YYYYMMDDTHHMMSSZ" for seconds since 1970 UTC, kept within the years 1970..9999.
std::string UtcDateTimeValue(std::int64_t seconds)
{
    using namespace std::chrono;
    constexpr std::int64_t kLastSecond = 253402300799;  // 9999-12-31 23:59:59
    // The clamp keeps the year at four digits: a negative time becomes 19700101T000000Z, and
    // anything later becomes the last second of 9999. For example, 86399 gives 19700101T235959Z.
    const sys_seconds time{std::chrono::seconds{std::clamp<std::int64_t>(seconds, 0, kLastSecond)}};
    // Rounding down to whole days and taking the rest keeps the time of day between 0 and 86399
    // seconds.
    const sys_days day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{time - day};
    char text[80];
    std::snprintf(text, sizeof text, "%04d%02u%02uT%02d%02d%02dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()));
    return text;
}

std::string CalendarName(std::int32_t year, const HolidaySource& source)
{
    std::string name = "Holidays " + std::to_string(year);
    // For example, year 2024 and file "work.cal" give "Holidays 2024 (work.cal)".
    if (!source.fileName.empty())
        name += " (" + source.fileName + ")";
    return name;
}

}  // namespace

std::string EscapeICalendarText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const char c = text.front();
        std::size_t used = 1;
        if (c == '\r' || c == '\n') {
            out += "\\n";
            // A CRLF pair is used up as one break, so it writes a single "\n" rather than two.
            if (c == '\r' && text.size() > 1 && text[1] == '\n')
                used = 2;
        } else if (c == '\\' || c == ';' || c == ',') {
            out += '\\';
            out += c;
        } else if (IsControlCharacter(c)) {
            out += kReplacementCharacter;
        } else if (const std::size_t length = Utf8CharacterLength(text); length == 0) {
            out += kReplacementCharacter;
        } else {
            // A valid character of several bytes is copied whole.
            out += text.substr(0, length);
            used = length;
        }
        text.remove_prefix(used);
    }
    return out;
}

std::string FoldICalendarLine(std::string_view line)
{
    std::string out;
    // The reserve covers the text, the final CRLF, and three octets (CRLF and a space) for each
    // fold.
    out.reserve(line.size() + 2 + 3 * (line.size() / (kLineOctets - 1)));
    // The first line holds 75 octets, each continuation a space and 74 more.
    std::size_t room = kLineOctets;
    while (line.size() > room) {
        std::size_t cut = room;
        // Moves the cut back while it falls on a continuation byte, so the cut lands on the first
        // byte of a character and the whole character moves to the next line.
        while (cut > 0 && IsContinuationByte(line[cut]))
            --cut;
        if (cut == 0)
            cut = room;  // not UTF-8: any place will do
        // For example, a 160-octet ASCII line becomes 75 octets, then a space and 74, then a space
        // and 11.
        out += line.substr(0, cut);
        out += "\r\n ";
        line.remove_prefix(cut);
        // The leading space of a continuation counts toward the 75, which leaves 74 octets for
        // content.
        room = kLineOctets - 1;
    }
    out += line;
    out += "\r\n";
    return out;
}

std::string WriteHolidayICalendar(const RuleTable& table, std::int32_t year, const HolidaySource& source)
{
    std::vector<HolidayEntry> holidays;
    // Builds entries from the rules-only holidays and hands them to the named writer, so both
    // exports share one format and one UID scheme.
    for (const Date& date : HolidaysOfYear(table, year))
        holidays.push_back({date, {}, {}, "rule"});
    return WriteHolidayICalendar(holidays, year, source);
}

std::string WriteHolidayICalendar(const std::vector<HolidayEntry>& holidays, std::int32_t year,
                                  const HolidaySource& source)
{
    std::string out;
    const auto line = [&out](std::string_view content) { out += FoldICalendarLine(content); };
    const std::string name = EscapeICalendarText(CalendarName(year, source));
    line("BEGIN:VCALENDAR");
    line("VERSION:2.0");
    line("PRODID:-//Tembrik//Tembrik Holidays//EN");
    line("CALSCALE:GREGORIAN");
    line("NAME:" + name);
    line("X-WR-CALNAME:" + name);

    char hash[20];
    // 16 hexadecimal digits plus the terminating zero fit in 20 bytes.
    std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(StableHash(source.identity)));
    // One stamp, the source's save time, serves every event, so exporting again without saving
    // gives the same bytes.
    const std::string stamp = UtcDateTimeValue(source.revised);
    for (const HolidayEntry& holiday : holidays) {
        const std::string date = DateValue(holiday.date);
        line("BEGIN:VEVENT");
        // The date and the file's hash keep a holiday's UID the same across exports, so a calendar
        // program that imports again can match its events.
        line("UID:" + date + "-" + hash + "@tembrik");
        line("DTSTAMP:" + stamp);
        line("DTSTART;VALUE=DATE:" + date);
        // DTEND is exclusive in iCalendar, so a one-day event ends on the following date.
        line("DTEND;VALUE=DATE:" + DateValue(AddDays(holiday.date, 1)));
        line("SUMMARY:" + (holiday.name.empty() ? std::string("Holiday") : EscapeICalendarText(holiday.name)));
        line("END:VEVENT");
    }
    line("END:VCALENDAR");
    return out;
}

}  // namespace tembrik
