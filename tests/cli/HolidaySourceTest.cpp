/*
 * Checks DescribeHolidaySource, which turns the path of a calendar file into a HolidaySource of
 * its file name, an identity and a revision time. Each test gets a fresh folder from mkdtemp, and
 * TearDown removes it. An empty path gives empty fields and a revision of 0. A file reached by
 * several paths gets one identity.
 */
#include "cli/HolidaySource.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

using tembrik::HolidaySource;

class HolidaySourceTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tembrik-ics-XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in place in the string's buffer, so afterwards pattern holds
        // the folder that was actually made.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }

    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::filesystem::path m_folder;
};

TEST_F(HolidaySourceTest, NewCalendar)
{
    const HolidaySource source = tembrik::DescribeHolidaySource("");
    EXPECT_EQ(source.fileName, "");
    EXPECT_EQ(source.identity, "");
    EXPECT_EQ(source.revised, 0);
}

// The same file reached by its full path, a relative path and a symbolic link
// is one source; its modification time is the revision time.
TEST_F(HolidaySourceTest, SameFileHoweverReached)
{
    using namespace std::chrono;
    const std::filesystem::path file = m_folder / "my.cal";
    std::ofstream(file) << "rules";
    const sys_seconds saved = sys_days{2024y / 3 / 5} + 13h + 7min + 9s;
    std::filesystem::last_write_time(file, file_clock::from_sys(saved));
    std::filesystem::create_symlink(file, m_folder / "link.cal");

    const HolidaySource full = tembrik::DescribeHolidaySource(file.string());
    EXPECT_EQ(full.fileName, "my.cal");
    // The identity is the canonical path, with links and dots resolved, so all three ways of
    // reaching the file compare equal.
    EXPECT_EQ(full.identity, std::filesystem::canonical(file).string());
    EXPECT_EQ(full.revised, saved.time_since_epoch().count());

    const std::filesystem::path before = std::filesystem::current_path();
    // The relative names are resolved against the working directory, so both calls must run while
    // it is m_folder. It is put back before any check.
    std::filesystem::current_path(m_folder);
    const HolidaySource relative = tembrik::DescribeHolidaySource("./my.cal");
    const HolidaySource linked = tembrik::DescribeHolidaySource("link.cal");
    std::filesystem::current_path(before);
    EXPECT_EQ(relative.identity, full.identity);
    EXPECT_EQ(linked.identity, full.identity);
    // fileName keeps the name as given, the link's, while identity and revised follow the target.
    EXPECT_EQ(linked.fileName, "link.cal");
    EXPECT_EQ(linked.revised, full.revised);
}

}  // namespace
