/*
 * Reads the holidays of one year out of iCalendar text. UnfoldLines joins folded lines and splits
 * each line into name, parameters and value. CollectEvents gathers the properties of each
 * top-level VEVENT, and ReadEvent turns each event into named days of the asked year or into a
 * refusal that gives its line. ReadICalendarHolidays runs these steps in that order, caps the
 * number of days, then sorts the result and removes duplicates. AddNamedHolidays merges imported
 * days into an existing list in date order, skipping days it already holds.
 */
#include "calendar/HolidayImport.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "calendar/Utf8.h"

namespace tembrik {

namespace {

// One content line, unfolded: its name in capitals, its parameters as written
// (";VALUE=DATE"), its value, and the line of the file it begins on.
struct ContentLine {
    std::string name;
    std::string parameters;
    std::string value;
    // The physical line, counted from 1, where the content line starts. Refusal messages quote it.
    std::size_t lineNumber = 0;
};

std::string Upper(std::string_view text)
{
    std::string out(text);
    // toupper receives unsigned char values, so bytes above 127 are valid arguments.
    std::ranges::transform(out, out.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return out;
}

// Splits the text into content lines, joining the folded ones (a line break
// followed by a space or a tab continues the line).
std::vector<ContentLine> UnfoldLines(std::string_view text)
{
    // A leading UTF-8 byte order mark is dropped so that the first name reads as BEGIN.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<ContentLine> lines;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Lines end at LF. A CR just before it is removed below, so LF files and CRLF files read
        // alike.
        const std::size_t end = text.find('\n');
        std::string_view physical = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (physical.ends_with('\r'))
            physical.remove_suffix(1);
        // A line that starts with a space or tab continues the previous content line, and only
        // that first character is dropped when the two are joined.
        const bool continues = !physical.empty() && (physical.front() == ' ' || physical.front() == '\t');
        // A continuation before any content line has nothing to join, so it becomes a line of its
        // own, leading space included.
        if (continues && !lines.empty()) {
            lines.back().value += physical.substr(1);
            continue;
        }
        // Blank lines are skipped without ending a fold, so a continuation after one still joins
        // the last content line.
        if (physical.empty())
            continue;
        lines.push_back({{}, {}, std::string(physical), lineNumber});
    }
    // Name, parameters and value: the value begins at the first colon that is
    // not inside a quoted parameter value.
    for (ContentLine& line : lines) {
        // The first pass stored the whole raw line in value, and this pass splits it.
        const std::string whole = std::move(line.value);
        bool quoted = false;
        std::size_t colon = std::string::npos;
        for (std::size_t i = 0; i < whole.size() && colon == std::string::npos; ++i) {
            // Quotes toggle a flag, so the colon in DTSTART;TZID="a:b":20240101 is not taken as
            // the separator.
            if (whole[i] == '"')
                quoted = !quoted;
            else if (whole[i] == ':' && !quoted)
                colon = i;
        }
        // With no colon, the whole line is the head and the value is empty.
        const std::string head = whole.substr(0, colon);
        const std::size_t semicolon = head.find(';');
        line.name = Upper(head.substr(0, semicolon));
        // Parameters keep their leading ';' and are upper-cased, so searches such as VALUE=DATE
        // ignore case.
        line.parameters = semicolon == std::string::npos ? "" : Upper(head.substr(semicolon));
        line.value = colon == std::string::npos ? "" : whole.substr(colon + 1);
    }
    return lines;
}

// The properties of one event that matter here.
struct Event {
    std::size_t lineNumber = 0;
    // Whole lines are kept so that IsTimed can see their parameters as well as their values.
    std::optional<ContentLine> start;
    std::optional<ContentLine> end;
    std::optional<std::string> duration;
    std::optional<std::string> repeat;
    std::string summary;
    std::vector<std::string> exceptions;
    bool cancelled = false;
    bool otherDates = false;  // RDATE or RECURRENCE-ID: dates this reader does not follow
};

std::optional<std::int32_t> Number(std::string_view text)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a decimal int32, so "12a", "" and out-of-range numbers fail.
    // from_chars accepts a leading '-' but not '+'.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// A DATE value, YYYYMMDD, of a real date of the years 1..2999.
std::optional<Date> ReadDateValue(std::string_view value)
{
    // The eight digits are checked first, so the three Number calls below always succeed.
    if (value.size() != 8 || !std::ranges::all_of(value, [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    const Date date{*Number(value.substr(0, 4)), *Number(value.substr(4, 2)), *Number(value.substr(6, 2))};
    return IsValidDate(date) ? std::optional<Date>(date) : std::nullopt;
}

bool IsTimed(const ContentLine& line)
{
    // A value counts as timed when it has VALUE=DATE-TIME, or when it has no VALUE=DATE and
    // contains a 'T', as in 20240101T090000. "VALUE=DATE" is a substring of "VALUE=DATE-TIME",
    // which is why the DATE-TIME test must come first.
    return line.parameters.find("VALUE=DATE-TIME") != std::string::npos ||
           (line.parameters.find("VALUE=DATE") == std::string::npos && line.value.find('T') != std::string::npos);
}

// TEXT value to text: escapes undone, control characters and bytes that are
// not UTF-8 left out, cut to the longest name a calendar keeps.
std::string ReadText(std::string_view value)
{
    std::string text;
    for (std::size_t i = 0; i < value.size();) {
        // A backslash makes the next character literal, except \n or \N, which become a space. A
        // lone trailing backslash goes through the UTF-8 path below.
        if (value[i] == '\\' && i + 1 < value.size()) {
            const char next = value[i + 1];
            text += next == 'n' || next == 'N' ? ' ' : next;
            i += 2;
            continue;
        }
        const std::size_t length = Utf8CharacterLength(value.substr(i));
        // Invalid bytes, control characters and DEL are dropped one byte at a time.
        if (length == 0 || static_cast<unsigned char>(value[i]) < 0x20 || value[i] == 0x7F) {
            ++i;
            continue;
        }
        // Stops before a character that would take the text past kLongestDayName bytes, so no
        // character is cut in half.
        if (text.size() + length > kLongestDayName)
            break;
        text.append(value.substr(i, length));
        i += length;
    }
    return text;
}

// How many days an all-day event lasts: to DTEND (not included) or for its
// DURATION in days or weeks; one day without either.
std::optional<std::int32_t> EventLength(const Event& event, const Date& start, std::string& reason)
{
    if (event.end) {
        // A timed DTEND, or one that is not a valid date, refuses the event.
        const std::optional<Date> end = IsTimed(*event.end) ? std::nullopt : ReadDateValue(event.end->value);
        if (!end) {
            reason = "has an end that is not a date";
            return std::nullopt;
        }
        // DTEND is exclusive: a start of 20241224 with an end of 20241226 gives 2 days. An end on
        // or before the start still gives 1.
        return std::max(1, GetDayNumber(*end) - GetDayNumber(start));
    }
    if (event.duration) {
        const std::string_view text = *event.duration;
        // Only the forms P<n>D and P<n>W are read. "P1W" gives 7, while "P1DT2H" and "PT24H" end
        // in neither D nor W and are refused.
        const bool weeks = text.ends_with('W');
        const std::optional<std::int32_t> count =
            text.starts_with('P') && (weeks || text.ends_with('D')) ? Number(text.substr(1, text.size() - 2))
                                                                    : std::nullopt;
        // A count of weeks is checked before it is multiplied by 7, and ReadEvent checks the
        // resulting length again.
        if (!count || *count < 1 || *count > kLongestImportedEvent) {
            reason = "has a duration that is not a number of days";
            return std::nullopt;
        }
        return weeks ? *count * 7 : *count;
    }
    return 1;
}

// A yearly repeat: which years it gives, from the event's start on.
struct YearlyRepeat {
    // The number of years between occurrences, at least 1.
    std::int32_t interval = 1;
    // The total number of occurrences, the first one included.
    std::optional<std::int32_t> count;
    // The last date allowed, inclusive.
    std::optional<Date> until;
};

std::optional<YearlyRepeat> ReadRepeat(std::string_view rule, const Date& start, std::string& reason)
{
    YearlyRepeat repeat;
    bool yearly = false;
    // The reason is set at the start because every refusal below shares it.
    reason = "repeats other than once a year on its date";
    while (!rule.empty()) {
        const std::size_t semicolon = rule.find(';');
        // Each part is upper-cased, so keys and values match in any case.
        const std::string part = Upper(rule.substr(0, semicolon));
        rule.remove_prefix(semicolon == std::string_view::npos ? rule.size() : semicolon + 1);
        const std::size_t equals = part.find('=');
        const std::string key = part.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : part.substr(equals + 1);
        if (key == "FREQ") {
            // A later FREQ overrides an earlier one, and a rule without FREQ=YEARLY is refused at
            // the end.
            yearly = value == "YEARLY";
        } else if (key == "INTERVAL") {
            const std::optional<std::int32_t> interval = Number(value);
            if (!interval || *interval < 1)
                return std::nullopt;
            repeat.interval = *interval;
        } else if (key == "COUNT") {
            repeat.count = Number(value);
            if (!repeat.count || *repeat.count < 1)
                return std::nullopt;
        } else if (key == "UNTIL") {
            // Only the first eight characters are read, so an UNTIL with a time, such as
            // 20301231T235959Z, counts by its date.
            repeat.until = ReadDateValue(std::string_view(value).substr(0, 8));
            if (!repeat.until)
                return std::nullopt;
        } else if (key == "BYMONTH") {
            // BYMONTH and BYMONTHDAY are accepted only when they name the start's own month or
            // day. A list such as "1,7" does not read as a number, so it refuses the repeat.
            if (Number(value) != start.month)
                return std::nullopt;
        } else if (key == "BYMONTHDAY") {
            if (Number(value) != start.day)
                return std::nullopt;
        } else if (key != "WKST") {
            return std::nullopt;
        }
    }
    if (!yearly)
        return std::nullopt;
    return repeat;
}

// The event's start in `year` under its repeat; none when it has none there.
std::optional<Date> RepeatIn(const YearlyRepeat& repeat, const Date& start, std::int32_t year,
                             const std::vector<std::string>& exceptions)
{
    const std::int32_t since = year - start.year;
    // The years since the start must be a multiple of the interval, and with a count, since /
    // interval must stay below it. Start 2020, interval 2 and count 3 give 2020, 2022 and 2024
    // only.
    if (since < 0 || since % repeat.interval != 0 || (repeat.count && since / repeat.interval >= *repeat.count))
        return std::nullopt;
    const Date date{year, start.month, start.day};
    // A start on 29 February gives nothing in years that lack that date. Because UNTIL is
    // inclusive, a date equal to it still counts.
    if (!IsValidDate(date) || (repeat.until && *repeat.until < date))
        return std::nullopt;
    for (const std::string& exception : exceptions) {
        // Exceptions are compared by their first eight characters, so an EXDATE with a time
        // matches by its date. One that does not read never matches.
        if (ReadDateValue(std::string_view(exception).substr(0, 8)) == date)
            return std::nullopt;
    }
    return date;
}

std::string Quoted(std::string_view name)
{
    return "\"" + std::string(name) + "\"";
}

// The holidays of one event, or the reason it gives none.
void ReadEvent(const Event& event, std::int32_t year, ICalendarImport& result)
{
    // Cancelled events are skipped with no refusal.
    if (event.cancelled)
        return;
    const std::string name = event.summary.empty() ? "Holiday" : event.summary;
    const auto refuse = [&](std::string_view reason) {
        result.refusals.push_back("line " + std::to_string(event.lineNumber) + ": " + Quoted(name) + " " +
                                  std::string(reason));
    };
    if (!event.start)
        return refuse("has no start date");
    // The time check comes before the date read, so a start with a time gets the clearer reason.
    if (IsTimed(*event.start))
        return refuse("has a time of day: only all-day events are holidays");
    const std::optional<Date> start = ReadDateValue(event.start->value);
    if (!start)
        return refuse("has a start that is not a date of the years 1 to 2999");
    if (event.otherDates)
        return refuse("has dates of its own beside its repeat (RDATE, RECURRENCE-ID), which are not read");
    std::string reason;
    const std::optional<std::int32_t> length = EventLength(event, *start, reason);
    if (!length)
        return refuse(reason);
    if (*length > kLongestImportedEvent)
        return refuse("lasts longer than a year");
    // Without an RRULE the event's own start is used, whatever year was asked.
    std::optional<Date> first = start;
    if (event.repeat) {
        const std::optional<YearlyRepeat> repeat = ReadRepeat(*event.repeat, *start, reason);
        if (!repeat)
            return refuse(reason);
        first = RepeatIn(*repeat, *start, year, event.exceptions);
    }
    // A repeat with no occurrence in year gives no days and no refusal.
    if (!first)
        return;
    const std::int32_t firstDay = GetDayNumber(*first);
    // An event of several days gives one entry per day. A day past the last valid date ends the
    // loop.
    for (std::int32_t day = firstDay; day < firstDay + *length; ++day) {
        const Date date = GetDateOfDayNumber(day);
        if (!IsValidDate(date))
            break;
        result.days.push_back({date, name});
        // Stops as soon as the list passes kMostNamedDays, and ReadICalendarHolidays then fails
        // the whole import.
        if (result.days.size() > kMostNamedDays)
            return;
    }
}

// Collects the events of the content lines; properties of components inside
// an event (its alarms) are not the event's.
std::vector<Event> CollectEvents(const std::vector<ContentLine>& lines)
{
    std::vector<Event> events;
    int depthInEvent = 0;  // 0 outside an event, 1 in it, more in its parts
    for (const ContentLine& line : lines) {
        if (line.name == "BEGIN") {
            // Any BEGIN inside an event, such as VALARM, increases the depth so that its
            // properties are skipped.
            if (depthInEvent > 0)
                ++depthInEvent;
            else if (Upper(line.value) == "VEVENT") {
                depthInEvent = 1;
                events.push_back({});
                events.back().lineNumber = line.lineNumber;
            }
            continue;
        }
        if (line.name == "END") {
            // END never takes the depth below 0, so an END outside any event has no effect.
            depthInEvent = std::max(0, depthInEvent - 1);
            continue;
        }
        // Depth becomes 1 only right after a push, so events.back() exists for every property read
        // here.
        if (depthInEvent != 1)
            continue;
        Event& event = events.back();
        // A property that appears twice overwrites the earlier value, except EXDATE, whose dates
        // accumulate.
        if (line.name == "DTSTART")
            event.start = line;
        else if (line.name == "DTEND")
            event.end = line;
        else if (line.name == "DURATION")
            event.duration = Upper(line.value);
        else if (line.name == "RRULE")
            event.repeat = line.value;
        else if (line.name == "SUMMARY")
            event.summary = ReadText(line.value);
        else if (line.name == "STATUS")
            event.cancelled = Upper(line.value) == "CANCELLED";
        else if (line.name == "EXDATE") {
            // EXDATE holds a comma list. Each item is kept as text and read as a date only when it
            // is compared.
            for (std::string_view dates = line.value; !dates.empty();) {
                const std::size_t comma = dates.find(',');
                event.exceptions.emplace_back(dates.substr(0, comma));
                dates.remove_prefix(comma == std::string_view::npos ? dates.size() : comma + 1);
            }
        } else if (line.name == "RDATE" || line.name == "RECURRENCE-ID")
            event.otherDates = true;
    }
    return events;
}

bool ByDateAndName(const NamedHoliday& a, const NamedHoliday& b)
{
    // Date first, then name, so identical entries sit next to each other for std::unique.
    return a.date != b.date ? a.date < b.date : a.name < b.name;
}

}  // namespace

std::optional<ICalendarImport> ReadICalendarHolidays(std::string_view text, std::int32_t year,
                                                    std::string& failure)
{
    const std::vector<ContentLine> lines = UnfoldLines(text);
    // The first content line must be BEGIN:VCALENDAR, in any case.
    if (lines.empty() || lines.front().name != "BEGIN" || Upper(lines.front().value) != "VCALENDAR") {
        failure = "is not an iCalendar file (it does not begin with BEGIN:VCALENDAR)";
        return std::nullopt;
    }
    ICalendarImport result;
    for (const Event& event : CollectEvents(lines)) {
        ReadEvent(event, year, result);
        // The cap is checked after every event, so an oversized file stops early.
        if (result.days.size() > kMostNamedDays) {
            failure = "holds more than " + std::to_string(kMostNamedDays) + " holidays";
            return std::nullopt;
        }
    }
    std::ranges::stable_sort(result.days, ByDateAndName);
    // std::unique relies on NamedHoliday's == to drop the duplicates that overlapping events
    // produce.
    result.days.erase(std::unique(result.days.begin(), result.days.end()), result.days.end());
    return result;
}

std::optional<std::vector<NamedHoliday>> AddNamedHolidays(std::vector<NamedHoliday>& namedDays,
                                                         const std::vector<NamedHoliday>& days)
{
    std::vector<NamedHoliday> added;
    for (const NamedHoliday& day : days) {
        // A day equal to an entry already on its date in namedDays is skipped.
        const std::span<const NamedHoliday> sameDate = NamedDaysOn(namedDays, day.date);
        if (std::find(sameDate.begin(), sameDate.end(), day) == sameDate.end())
            added.push_back(day);
    }
    // Refuses when the result would pass kMostNamedDays, and namedDays is then left unchanged.
    if (namedDays.size() + added.size() > kMostNamedDays)
        return std::nullopt;
    std::vector<NamedHoliday> all;
    all.reserve(namedDays.size() + added.size());
    // Both lists must be in date order. On equal dates std::merge puts existing entries before
    // added ones.
    std::ranges::merge(namedDays, added, std::back_inserter(all), [](const NamedHoliday& a, const NamedHoliday& b) {
        return a.date < b.date;
    });
    namedDays = std::move(all);
    // Returns only the entries that were new, which may be empty.
    return added;
}

}  // namespace tembrik
