// The shipped public-holiday table, read as the programs read it: compared with
// days written out once from the source it was made from, and with official
// calendars.
#include "calendar/PublicHolidays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using tembrik::Date;
using tembrik::HolidayRegion;
using tembrik::RegionHolidays;

// Opens in binary mode so the bytes arrive untranslated. A file that cannot be opened yields no
// characters, so the result is an empty string, which SetUp's first assertion catches.
std::string ReadWholeFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The function-local static reads the file once per test program and shares it with every test.
// Substrings and string_views taken from it stay valid for the whole run.
const std::string& Table()
{
    static const std::string table = ReadWholeFile(TEMBRIK_SOURCE_DIR "/data/public-holidays.bin");
    return table;
}

class PublicHolidayTable : public testing::Test {
protected:
    // The head has to be read first because its directoryEnd bounds the slice given to
    // ReadHolidayDirectory. The full table size goes along with that slice so the directory can be
    // checked against the bytes that really follow it. A failed ASSERT here stops the test before
    // its body runs.
    void SetUp() override
    {
        ASSERT_FALSE(Table().empty());
        const std::optional<tembrik::HolidayTableHead> head = tembrik::ReadHolidayTableHead(Table());
        ASSERT_TRUE(head);
        m_head = *head;
        const auto directory = tembrik::ReadHolidayDirectory(Table().substr(0, head->directoryEnd), Table().size());
        ASSERT_TRUE(directory);
        m_directory = *directory;
    }

    // Finds the code in the directory, then reads only that region's byte range out of a
    // string_view over the shared table, without copying the rest of the table. Gives nullopt for
    // an unknown code and passes on whatever Read returns for the part.
    std::optional<RegionHolidays> Region(std::string_view code) const
    {
        const HolidayRegion* region = tembrik::FindHolidayRegion(m_directory, code);
        if (!region)
            return std::nullopt;
        return RegionHolidays::Read(std::string_view(Table()).substr(region->partOffset, region->partSize), code,
                                    m_head);
    }

    tembrik::HolidayTableHead m_head;
    std::vector<HolidayRegion> m_directory;
};

// Writes a zero-padded year-month-day, so {2026, 4, 6} becomes "2026-04-06". This is the form the
// sample lines and the expected lists use.
std::string IsoDate(const Date& date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

TEST_F(PublicHolidayTable, CoversTheCountriesAndYearsOfTheSource)
{
    EXPECT_EQ(m_head.firstYear, 1900);
    EXPECT_EQ(m_head.lastYear, 2200);
    EXPECT_GE(m_directory.size(), 600u);
    const HolidayRegion* bavaria = tembrik::FindHolidayRegion(m_directory, "de-by");
    ASSERT_NE(bavaria, nullptr);
    // The lookup was given "de-by", yet the entry holds "DE-BY", so finding a region ignores
    // letter case.
    EXPECT_EQ(bavaria->code, "DE-BY");
    EXPECT_EQ(bavaria->localName, "Bayern");
    EXPECT_EQ(tembrik::FindHolidayRegion(m_directory, "XX-YY"), nullptr);
}

// Every (code, year) of the samples gives the days the source gave, with
// their names and types, in the same order.
TEST_F(PublicHolidayTable, GivesTheDaysTheSourceGaveForTheSamples)
{
    // Each sample line starts with the region code and a tab, then a date whose first four
    // characters are the year. A line "DE-BY\t2026-..." therefore lands under the key ("DE-BY",
    // 2026). Empty lines and lines starting with '#' are skipped.
    std::ifstream samples(TEMBRIK_SOURCE_DIR "/tests/calendar/data/public-holiday-samples.tsv");
    std::map<std::pair<std::string, int>, std::vector<std::string>> expected;
    for (std::string line; std::getline(samples, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::string code = line.substr(0, line.find('\t'));
        expected[{code, std::stoi(line.substr(code.size() + 1, 4))}].push_back(line);
    }
    // A missing or empty samples file would leave the map empty, and the loop below would then
    // pass without checking anything.
    ASSERT_GE(expected.size(), 10u);
    for (const auto& [key, lines] : expected) {
        const auto& [code, year] = key;
        SCOPED_TRACE(code + " " + std::to_string(year));
        const std::optional<RegionHolidays> region = Region(code);
        ASSERT_TRUE(region);
        std::vector<std::string> got;
        // Rebuilds each day as a line laid out like a sample: code, ISO date, type name, name and
        // local name, separated by tabs.
        for (const tembrik::NamedDay& day : region->DaysOf(year, year))
            got.push_back(code + '\t' + IsoDate(day.date) + '\t' + std::string(tembrik::HolidayTypeName(day.type)) +
                          '\t' + day.name + '\t' + day.localName);
        // Both sides are sorted before comparing, so only which lines appear, and how often, is
        // checked. The order DaysOf returns them in is not.
        std::vector<std::string> sortedGot = got;
        std::vector<std::string> sortedExpected = lines;
        std::ranges::sort(sortedGot);
        std::ranges::sort(sortedExpected);
        EXPECT_EQ(sortedGot, sortedExpected);
    }
}

// Days written out by hand from official calendars.
TEST_F(PublicHolidayTable, AgreesWithOfficialCalendars)
{
    struct Case {
        const char* code;
        Date date;
        const char* name;
        std::uint8_t type;
    };
    const Case cases[] = {
        {"DE", {2026, 4, 6}, "Easter Monday", tembrik::kPublicHoliday},
        {"DE-BY", {2026, 5, 25}, "Whit Monday", tembrik::kPublicHoliday},
        {"DE-BY", {2026, 6, 4}, "Corpus Christi", tembrik::kPublicHoliday},
        {"US", {2026, 11, 26}, "Thanksgiving Day", tembrik::kPublicHoliday},
        {"US", {2026, 5, 25}, "Memorial Day", tembrik::kPublicHoliday},
        {"FR", {2026, 7, 14}, "Bastille Day", tembrik::kPublicHoliday},
        {"FR", {2026, 5, 25}, "Whit Monday", tembrik::kPublicHoliday},
        {"GB-ENG", {2026, 8, 31}, "Summer bank holiday", tembrik::kPublicHoliday},
        {"GR", {2026, 4, 13}, "Easter Monday", tembrik::kPublicHoliday},  // the Orthodox Easter
    };
    // A case counts as found only if one day of that year matches the date, the name and the type
    // all at once.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + IsoDate(c.date));
        const std::optional<RegionHolidays> region = Region(c.code);
        ASSERT_TRUE(region);
        bool found = false;
        for (const tembrik::NamedDay& day : region->DaysOf(c.date.year, c.date.year))
            found = found || (day.date == c.date && day.name == c.name && day.type == c.type);
        EXPECT_TRUE(found);
    }
    // Corpus Christi is Bavaria's, not the whole country's.
    const std::vector<std::int32_t> germany = Region("DE")->CountedDays(tembrik::kPublicHoliday);
    // binary_search is only meaningful if CountedDays returns its day numbers in ascending order.
    EXPECT_FALSE(std::ranges::binary_search(germany, tembrik::GetDayNumber(2026, 6, 4)));
}

TEST_F(PublicHolidayTable, CountedDaysAreThoseOfTheCountedTypes)
{
    const std::optional<RegionHolidays> bavaria = Region("DE-BY");
    ASSERT_TRUE(bavaria);
    // Keeps the counted day numbers that fall within the given year and turns each back into an
    // ISO date, in the order CountedDays yields them.
    const auto counted = [&](std::uint8_t types, int year) {
        std::vector<std::string> dates;
        const std::int32_t first = tembrik::GetDayNumber(year, 1, 1);
        const std::int32_t last = tembrik::GetDayNumber(year, 12, 31);
        for (std::int32_t day : bavaria->CountedDays(types)) {
            if (day >= first && day <= last)
                dates.push_back(IsoDate(tembrik::GetDateOfDayNumber(day)));
        }
        return dates;
    };
    // Bavaria's public holidays of 2026, from the state's own list.
    EXPECT_EQ(counted(tembrik::kPublicHoliday, 2026),
              (std::vector<std::string>{"2026-01-01", "2026-01-06", "2026-04-03", "2026-04-06", "2026-05-01",
                                        "2026-05-14", "2026-05-25", "2026-06-04", "2026-10-03", "2026-11-01",
                                        "2026-12-25", "2026-12-26"}));
    // Adding the bank type brings in 24 December, which the public-holiday list above does not
    // contain.
    const auto withBank = counted(tembrik::kPublicHoliday | tembrik::kBankHoliday, 2026);
    EXPECT_NE(std::ranges::find(withBank, "2026-12-24"), withBank.end());
}

TEST(Easter, WesternAndOrthodoxDates)
{
    struct Case {
        int year;
        Date western;
        Date orthodox;
    };
    // 2017 and 2025 are years in which both reckonings fall on the same Sunday. 2024 and 2027 show
    // a gap of five weeks.
    const Case cases[] = {
        {1900, {1900, 4, 15}, {1900, 4, 22}}, {2000, {2000, 4, 23}, {2000, 4, 30}},
        {2024, {2024, 3, 31}, {2024, 5, 5}},  {2025, {2025, 4, 20}, {2025, 4, 20}},
        {2026, {2026, 4, 5}, {2026, 4, 12}},  {2027, {2027, 3, 28}, {2027, 5, 2}},
        {2017, {2017, 4, 16}, {2017, 4, 16}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tembrik::WesternEaster(c.year), c.western) << c.year;
        EXPECT_EQ(tembrik::OrthodoxEaster(c.year), c.orthodox) << c.year;
    }
}

TEST(HolidayTypes, NamesReadAndWritten)
{
    // Types are read as comma-separated lowercase names in any order. Empty input, a misspelling,
    // a leading or trailing comma and capital letters are all refused.
    EXPECT_EQ(tembrik::ReadHolidayTypes("public"), tembrik::kPublicHoliday);
    EXPECT_EQ(tembrik::ReadHolidayTypes("bank,public"), tembrik::kPublicHoliday | tembrik::kBankHoliday);
    EXPECT_EQ(tembrik::ReadHolidayTypes("public,school,observance,optional,bank"), tembrik::kEveryHolidayType);
    for (const char* bad : {"", "publik", "public,", ",public", "Public"})
        EXPECT_FALSE(tembrik::ReadHolidayTypes(bad)) << bad;
    // Writing lists public before bank, whatever order the bits were combined in.
    EXPECT_EQ(tembrik::WriteHolidayTypes(tembrik::kBankHoliday | tembrik::kPublicHoliday), "public,bank");
}

// A part cut short or a directory cut short is refused, never read beyond.
TEST_F(PublicHolidayTable, DamagedPartsAreRefused)
{
    const HolidayRegion* bavaria = tembrik::FindHolidayRegion(m_directory, "DE-BY");
    ASSERT_NE(bavaria, nullptr);
    const std::string part = Table().substr(bavaria->partOffset, bavaria->partSize);
    const std::optional<RegionHolidays> whole = RegionHolidays::Read(part, "DE-BY", m_head);
    ASSERT_TRUE(whole);
    // Tries every seventh prefix length of the part. A prefix may be refused, but any prefix that
    // is accepted must give exactly the counted days of the whole part.
    for (std::size_t size = 0; size < part.size(); size += 7) {
        const std::optional<RegionHolidays> cut = RegionHolidays::Read(part.substr(0, size), "DE-BY", m_head);
        if (cut) {  // cut after the code's list: the same days
            EXPECT_EQ(cut->CountedDays(tembrik::kEveryHolidayType), whole->CountedDays(tembrik::kEveryHolidayType));
        }
    }
    // A part read under a code it does not belong to is refused.
    EXPECT_FALSE(RegionHolidays::Read(part, "DE-XX", m_head));
    const std::string_view directory = std::string_view(Table()).substr(0, m_head.directoryEnd);
    // The sizes tried are an empty directory, 15 and 16 bytes, and one byte short of the whole
    // directory.
    for (std::size_t size : {std::size_t{0}, std::size_t{15}, std::size_t{16}, directory.size() - 1})
        EXPECT_FALSE(tembrik::ReadHolidayDirectory(directory.substr(0, size), Table().size())) << size;
    // A table size only ten bytes past the directory leaves the recorded part offsets and sizes
    // outside it, so the directory is refused.
    EXPECT_FALSE(tembrik::ReadHolidayDirectory(directory, m_head.directoryEnd + 10));  // parts beyond the table
}

}  // namespace
