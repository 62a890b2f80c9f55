// The date order and separator of locales' short date patterns.
#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "calendar/Calendar.h"

namespace tembrik {

// How a failed comparison shows a format (found by argument lookup).
static void PrintTo(const DateTextFormat& format, std::ostream* os)
{
    *os << "order " << format.order << " separator '" << format.separator << "'";
}

namespace {

struct PatternCase {
    std::string_view pattern;
    std::optional<DateTextFormat> format;
};

constexpr DateTextFormat kDayMonthYear(char separator)
{
    return {kOrderDayMonthYear, separator};
}
constexpr DateTextFormat kMonthDayYear(char separator)
{
    return {kOrderMonthDayYear, separator};
}
constexpr DateTextFormat kYearMonthDay(char separator)
{
    return {kOrderYearMonthDay, separator};
}

// The C library's D_FMT of the locales (glibc 2.36), then some rarer forms.
TEST(DateFormatOfStrftime, LocalePatterns)
{
    const PatternCase cases[] = {
        {"%m/%d/%y", kMonthDayYear('/')},  // C, POSIX, C.UTF-8
        {"%m/%d/%Y", kMonthDayYear('/')},  // en_US
        {"%d/%m/%y", kDayMonthYear('/')},  // en_GB, he_IL
        {"%d.%m.%Y", kDayMonthYear('.')},  // de_DE, pl_PL
        {"%d/%m/%Y", kDayMonthYear('/')},  // fr_FR, pt_BR
        {"%d %b, %Y", kDayMonthYear('.')},  // ar_EG: a month name, no separator of numbers
        {"%Y-%m-%d", kYearMonthDay('-')},  // sv_SE, en_CA, lt_LT
        {"%d-%m-%y", kDayMonthYear('-')},  // nl_NL
        {"%-d.%-m.%Y", kDayMonthYear('.')},  // cs_CZ: numbers without padding
        {"%d. %m. %Y", kDayMonthYear('.')},  // sl_SI
        {"%e.%m.%Y", kDayMonthYear('.')},
        {"%d/%m/%Ey", kDayMonthYear('/')},  // th_TH: the year of its era
        {"%Y年%m月%d日", kYearMonthDay('.')},  // ja_JP
        {"%Y.%m.%d.", kYearMonthDay('.')},  // hu-like, a closing dot
        {"%OC%Oy %b %Od %A", kYearMonthDay('.')},  // century then year: one field
        {"%a, %Y.eko %bren %da", kYearMonthDay('.')},  // eu_ES: a weekday's name first
        {"%y/%-m/%-d", kYearMonthDay('/')},  // ne_NP
        {"%F", kYearMonthDay('-')},
        {"%D", kMonthDayYear('/')},
        {"%d/%m-%Y", kDayMonthYear('/')},  // da-like: the first separator counts
        {"%Y.%d.%m", std::nullopt},  // ce_RU: year, day, month, which no date order has
        {"%H:%M", std::nullopt},
        {"%d/%m", std::nullopt},
        {"", std::nullopt},
        {"%d%%%m%%%Y", kDayMonthYear('%')},
        {"%d.%m.%Y%", kDayMonthYear('.')},  // a pattern cut short
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(DateFormatOfStrftime(c.pattern), c.format) << c.pattern;
}

// The toolkit's short date patterns, as its locales give them.
TEST(DateFormatOfPattern, LocalePatterns)
{
    const PatternCase cases[] = {
        {"dd.MM.yyyy", kDayMonthYear('.')},
        {"dd.MM.yy", kDayMonthYear('.')},
        {"M/d/yy", kMonthDayYear('/')},
        {"yyyy-MM-dd", kYearMonthDay('-')},
        {"dd/MM/yyyy", kDayMonthYear('/')},
        {"d.M.yyyy", kDayMonthYear('.')},
        {"d. M. yy", kDayMonthYear('.')},
        {"d\u200F/M\u200F/yyyy", kDayMonthYear('/')},  // Arabic, with right-to-left marks
        {"y/M/d", kYearMonthDay('/')},
        {"dd MMM yyyy", kDayMonthYear('.')},
        {"dddd d MMMM yyyy", kDayMonthYear('.')},  // the weekday's name is no day field
        {"'le' dd/MM/yyyy", kDayMonthYear('/')},
        {"d'd' M'm' yyyy", kDayMonthYear('.')},  // quoted letters are text
        {"yyyy'年'M'月'd'日'", kYearMonthDay('.')},
        {"dd''MM''yy", kDayMonthYear('\'')},
        {"yyyy.dd.MM", std::nullopt},
        {"dd/MM", std::nullopt},
        {"'dd.MM.yyyy'", std::nullopt},
        {"", std::nullopt},
    };
    for (const PatternCase& c : cases)
        EXPECT_EQ(DateFormatOfPattern(c.pattern), c.format) << c.pattern;
}

}  // namespace
}  // namespace tembrik
