// Recovery copies on disk: what a copy holds, where it goes, which copies a
// start offers (only those whose window is gone) and what is removed.
#include "core/RecoveryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <ftw.h>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "calendar/CalendarFile.h"

namespace {

using tembrik::DecodeRecovery;
using tembrik::EncodeRecovery;
using tembrik::FindOrphanRecoveries;
using tembrik::RecoveryFile;
using tembrik::RecoveryState;

// A calendar with date order 1, as a window would keep it for `path`.
RecoveryState ChangedCalendar(const std::string& path)
{
    tembrik::CalendarFile calendar = tembrik::NewCalendar();
    calendar.dateOrder = tembrik::kOrderDayMonthYear;
    RecoveryState state{path, {}, tembrik::WriteCalendarFile(calendar)};
    if (!path.empty())
        state.stamp = {true, 2049, 1234567, 65, {1700000000, 123456789}};
    return state;
}

// Sets or clears an environment variable for one test.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : m_name(name)
    {
        if (const char* old = std::getenv(name))
            m_old = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { m_old ? ::setenv(m_name, m_old->c_str(), 1) : ::unsetenv(m_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

class RecoveryFileTest : public testing::Test {
public:
    RecoveryFileTest()
    {
        char name[] = "/tmp/tembrik-recovery-XXXXXX";
        m_base = ::mkdtemp(name);
        m_folder = m_base + "/state/tembrik";
    }
    ~RecoveryFileTest() override
    {
        ::nftw(
            m_base.c_str(), [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16,
            FTW_DEPTH | FTW_PHYS);
    }

    // The names in the folder of the copies, sorted.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        std::error_code error;  // no folder: no names
        for (const auto& entry : std::filesystem::directory_iterator(m_folder, error))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    void Put(const std::string& name, const std::string& bytes) const
    {
        ASSERT_EQ(::mkdir((m_base + "/state").c_str(), 0700) == 0 || errno == EEXIST, true);
        ASSERT_EQ(::mkdir(m_folder.c_str(), 0700) == 0 || errno == EEXIST, true);
        const int file = ::open((m_folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ASSERT_GE(file, 0);
        ASSERT_EQ(::write(file, bytes.data(), bytes.size()), ssize_t(bytes.size()));
        ASSERT_EQ(::close(file), 0);
    }

    // A window that keeps `state` and is then killed: its copy and lock stay.
    void KeepInGoneWindow(const RecoveryState& state) const
    {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto* file = new RecoveryFile(m_folder);  // never destroyed, as in a crash
            ::_exit(file->Write(state).Failed() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    std::string m_base;
    std::string m_folder;
};

}  // namespace

TEST(RecoveryBytesTest, CopyKeepsNameStampAndCalendar)
{
    for (const std::string& path : {std::string("/home/u/caf\xe9.cal"), std::string()}) {
        const RecoveryState kept = ChangedCalendar(path);
        RecoveryState read;
        ASSERT_TRUE(DecodeRecovery(EncodeRecovery(kept), read)) << path;
        EXPECT_EQ(read, kept) << path;
    }
}

TEST(RecoveryBytesTest, DamagedCopiesAreRefused)
{
    const std::string good = EncodeRecovery(ChangedCalendar("/a.cal"));
    std::string badCalendar = good;
    badCalendar[badCalendar.size() - 65] = '\0';  // year 0 (its low byte)
    badCalendar[badCalendar.size() - 64] = '\0';
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"another header", "x" + good.substr(1)},
        {"cut short", good.substr(0, good.size() - 1)},
        {"a byte too many", good + "x"},
        {"a calendar the program cannot read", badCalendar},
        {"a relative name", EncodeRecovery(ChangedCalendar("a.cal"))},
        {"a name with a NUL", EncodeRecovery(ChangedCalendar(std::string("/a\0b", 4)))},
    };
    for (const auto& damaged : cases) {
        RecoveryState read;
        EXPECT_FALSE(DecodeRecovery(damaged.bytes, read)) << damaged.name;
    }
}

TEST(RecoveryBytesTest, FolderFollowsTheEnvironment)
{
    const struct {
        const char* state;
        const char* home;
        std::string folder;
    } cases[] = {
        {"/s", "/h", "/s/tembrik"},
        {nullptr, "/h", "/h/.local/state/tembrik"},
        {"", "/h", "/h/.local/state/tembrik"},
        {"relative/s", "/h", "/h/.local/state/tembrik"},
        {nullptr, nullptr, ""},
        {nullptr, "relative/h", ""},
    };
    for (const auto& row : cases) {
        const ScopedVariable state("XDG_STATE_HOME", row.state);
        const ScopedVariable home("HOME", row.home);
        EXPECT_EQ(tembrik::RecoveryFolder(), row.folder) << (row.state ? row.state : "(unset)");
    }
}

TEST_F(RecoveryFileTest, CopyIsWrittenInAPrivateFolderAndRemoved)
{
    {
        RecoveryFile file(m_folder);
        ASSERT_FALSE(file.Write(ChangedCalendar("/a.cal")).Failed());
        struct stat status {};
        ASSERT_EQ(::stat(m_folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        ASSERT_EQ(::stat((m_base + "/state").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        const std::vector<std::string> names = Entries();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(names[0].ends_with(".lock") && names[1].ends_with(".recovery"));
        EXPECT_TRUE(names[0].starts_with(std::to_string(::getpid()) + "-"));

        // Saved or discarded: the copy goes, the lock stays for the next one.
        file.Remove();
        ASSERT_EQ(Entries().size(), 1u);
        EXPECT_TRUE(Entries()[0].ends_with(".lock"));
        ASSERT_FALSE(file.Write(ChangedCalendar("/a.cal")).Failed());
        EXPECT_EQ(Entries().size(), 2u);
    }
    // The window ended as the user chose.
    EXPECT_TRUE(Entries().empty());
}

TEST_F(RecoveryFileTest, OnlyCopiesOfGoneWindowsAreOffered)
{
    RecoveryFile running(m_folder);
    ASSERT_FALSE(running.Write(ChangedCalendar("/running.cal")).Failed());
    KeepInGoneWindow(ChangedCalendar("/gone.cal"));
    ASSERT_EQ(Entries().size(), 4u);

    std::vector<tembrik::OrphanRecovery> orphans = FindOrphanRecoveries(m_folder);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].state, ChangedCalendar("/gone.cal"));
    // While this start holds it, another start does not offer it too.
    EXPECT_TRUE(FindOrphanRecoveries(m_folder).empty());

    orphans[0].Discard();
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_TRUE(FindOrphanRecoveries(m_folder).empty());
}

TEST_F(RecoveryFileTest, TakenOverCopyIsContinuedUnderItsName)
{
    KeepInGoneWindow(ChangedCalendar("/gone.cal"));
    const std::vector<std::string> before = Entries();
    {
        std::vector<tembrik::OrphanRecovery> orphans = FindOrphanRecoveries(m_folder);
        ASSERT_EQ(orphans.size(), 1u);
        RecoveryFile file(m_folder);
        file.TakeOver(std::move(orphans[0]));
        ASSERT_FALSE(file.Write(ChangedCalendar("/gone.cal")).Failed());
        ASSERT_FALSE(file.Write(ChangedCalendar("")).Failed());
        EXPECT_EQ(Entries(), before);
        EXPECT_TRUE(FindOrphanRecoveries(m_folder).empty());
    }
    EXPECT_TRUE(Entries().empty());
}

TEST_F(RecoveryFileTest, DamagedAndStrangeFilesAtStart)
{
    // Damaged: removed with its lock and the temporary file of a cut-off save.
    Put("1-1.recovery", "damaged");
    Put("1-1.lock", "");
    Put(".1-1.recovery.tembrik-Ab3dEf", "half");
    // A lock whose window ended before it kept a copy.
    Put("2-1.lock", "");
    // A pipe under a copy's name is no copy: left alone, and not waited on.
    ASSERT_EQ(::mkfifo((m_folder + "/3-1.recovery").c_str(), 0600), 0);
    // Not ours to judge: other names.
    Put("notes.txt", "mine");

    EXPECT_TRUE(FindOrphanRecoveries(m_folder).empty());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"3-1.recovery", "notes.txt"}));
}

TEST_F(RecoveryFileTest, NewestCopyIsOfferedFirst)
{
    Put("1-1.recovery", EncodeRecovery(ChangedCalendar("/old.cal")));
    Put("2-1.recovery", EncodeRecovery(ChangedCalendar("/new.cal")));
    const timespec times[] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_folder + "/1-1.recovery").c_str(), times, 0), 0);

    const std::vector<tembrik::OrphanRecovery> orphans = FindOrphanRecoveries(m_folder);
    ASSERT_EQ(orphans.size(), 2u);
    EXPECT_EQ(orphans[0].state.path, "/new.cal");
    EXPECT_EQ(orphans[1].state.path, "/old.cal");
}

TEST_F(RecoveryFileTest, FolderOfNoOneIsNoFailureToStart)
{
    EXPECT_TRUE(FindOrphanRecoveries(m_folder).empty());
    EXPECT_TRUE(FindOrphanRecoveries("").empty());
    RecoveryFile nowhere("");
    EXPECT_TRUE(nowhere.Write(ChangedCalendar("/a.cal")).Failed());
}
