// Recovery copies on disk: what a copy holds, where it goes, which copies a
// start offers (only those whose window is gone) and what is removed.
#include "core/RecoveryFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <ftw.h>
#include <iostream>
#include <optional>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "calendar/CalendarFile.h"

namespace {

using tembrik::DecodeRecovery;
using tembrik::EncodeRecovery;
using tembrik::FindOrphanRecoveries;
using tembrik::OrphanRecovery;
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

// The paths of the copies a start offers, each let go for a later start.
std::vector<std::string> OfferedPaths(const std::string& folder)
{
    std::vector<std::string> paths;
    for (const OrphanRecovery& orphan : FindOrphanRecoveries(folder))
        paths.push_back(orphan.state.path);
    return paths;
}

// The copies a start offers, all claimed at once (a few only: each holds its lock).
std::vector<OrphanRecovery> ClaimAll(const std::string& folder)
{
    std::vector<OrphanRecovery> orphans;
    for (OrphanRecovery& orphan : FindOrphanRecoveries(folder))
        orphans.push_back(std::move(orphan));
    return orphans;
}

// What a folder holds, for "nothing changed": each name with its kind, owner
// and mode, and a file's bytes or a link's text.
std::vector<std::string> Snapshot(const std::string& folder)
{
    std::vector<std::string> entries;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        struct stat status {};
        const std::string path = entry.path().string();
        ::lstat(path.c_str(), &status);
        std::string line = entry.path().filename().string() + " " + std::to_string(status.st_mode) + " " +
                           std::to_string(status.st_uid) + " ";
        if (S_ISLNK(status.st_mode)) {
            line += std::filesystem::read_symlink(entry.path(), error).string();
        } else if (S_ISREG(status.st_mode)) {
            char bytes[512] = {};
            const int file = ::open(path.c_str(), O_RDONLY);
            line += std::string(bytes, file >= 0 ? std::max<ssize_t>(::read(file, bytes, sizeof bytes), 0) : 0);
            if (file >= 0)
                ::close(file);
        }
        entries.push_back(line);
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

// Runs `body` in a child process (for limits of its own) and answers its exit status.
int InChild(const std::function<int()>& body)
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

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

    void Put(const std::string& name, const std::string& bytes) const { PutIn(m_folder, name, bytes); }

    void PutIn(const std::string& folder, const std::string& name, const std::string& bytes) const
    {
        ASSERT_EQ(::mkdir((m_base + "/state").c_str(), 0700) == 0 || errno == EEXIST, true);
        ASSERT_EQ(::mkdir(folder.c_str(), 0700) == 0 || errno == EEXIST, true);
        const int file = ::open((folder + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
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
        {"/s/", "/h", "/s/tembrik"},
        {nullptr, "/", "/.local/state/tembrik"},
    };
    for (const auto& row : cases) {
        const ScopedVariable state("XDG_STATE_HOME", row.state);
        const ScopedVariable home("HOME", row.home);
        EXPECT_EQ(tembrik::RecoveryFolder(), row.folder) << (row.state ? row.state : "(unset)");
    }
}

TEST_F(RecoveryFileTest, CopyIsWrittenInAPrivateFolderAndRemoved)
{
    const mode_t umask = ::umask(0);  // what the user's umask would let others have
    {
        RecoveryFile file(m_folder);
        ASSERT_FALSE(file.Write(ChangedCalendar("/a.cal")).Failed());
        ::umask(umask);
        struct stat status {};
        ASSERT_EQ(::stat(m_folder.c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        ASSERT_EQ(::stat((m_base + "/state").c_str(), &status), 0);
        EXPECT_EQ(status.st_mode & 07777, 0700u);
        const std::vector<std::string> names = Entries();
        ASSERT_EQ(names.size(), 2u);
        EXPECT_TRUE(names[0].ends_with(".lock") && names[1].ends_with(".recovery"));
        EXPECT_TRUE(names[0].starts_with(std::to_string(::getpid()) + "-"));
        for (const std::string& name : names) {
            ASSERT_EQ(::stat((m_folder + "/" + name).c_str(), &status), 0);
            EXPECT_EQ(status.st_mode & 07777, 0600u) << name;
        }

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

    std::vector<OrphanRecovery> orphans = ClaimAll(m_folder);
    ASSERT_EQ(orphans.size(), 1u);
    EXPECT_EQ(orphans[0].state, ChangedCalendar("/gone.cal"));
    // While this start holds it, another start does not offer it too.
    EXPECT_TRUE(OfferedPaths(m_folder).empty());

    orphans[0].Discard();
    EXPECT_EQ(Entries().size(), 2u);
    EXPECT_TRUE(OfferedPaths(m_folder).empty());
}

TEST_F(RecoveryFileTest, TakenOverCopyIsContinuedUnderItsName)
{
    KeepInGoneWindow(ChangedCalendar("/gone.cal"));
    const std::vector<std::string> before = Entries();
    {
        RecoveryFile file(m_folder);
        for (OrphanRecovery& orphan : FindOrphanRecoveries(m_folder)) {
            file.TakeOver(std::move(orphan));
            break;
        }
        ASSERT_FALSE(file.Write(ChangedCalendar("/gone.cal")).Failed());
        ASSERT_FALSE(file.Write(ChangedCalendar("")).Failed());
        EXPECT_EQ(Entries(), before);
        EXPECT_TRUE(OfferedPaths(m_folder).empty());
    }
    EXPECT_TRUE(Entries().empty());
}

// A copy goes only when it was read whole and restored or declined; what a
// start cannot offer stays for a later program that can.
TEST_F(RecoveryFileTest, WhatCannotBeOfferedStays)
{
    const std::string copy = EncodeRecovery(ChangedCalendar("/a.cal"));
    std::string newer = copy;
    newer.replace(newer.find('1'), 1, "2");
    ASSERT_TRUE(newer.starts_with("Tembrik recovery 2\n"));
    Put("1-1.recovery", newer);
    Put("2-1.recovery", "not a copy");
    Put("3-1.recovery", copy + std::string(tembrik::kLargestCalendarFile + 70000, 'x'));  // longer than any copy
    Put("notes.recovery", copy);                          // not a name of the copies' pattern
    Put("4-1x.recovery", copy);
    Put("notes.lock", "");
    // A pipe under a copy's name is no copy: left alone, and not waited on.
    ASSERT_EQ(::mkfifo((m_folder + "/5-1.recovery").c_str(), 0600), 0);
    if (::geteuid() != 0) {
        Put("6-1.recovery", copy);
        ASSERT_EQ(::chmod((m_folder + "/6-1.recovery").c_str(), 0), 0);
    } else {
        std::cout << "a copy of mode 000 is not tried: root reads it all the same\n";
    }
    const std::vector<std::string> before = Snapshot(m_folder);

    EXPECT_TRUE(OfferedPaths(m_folder).empty());
    EXPECT_EQ(Snapshot(m_folder), before);
}

TEST_F(RecoveryFileTest, RemnantsOfGoneWindowsAreRemoved)
{
    // Damaged: removed with its lock and the temporary file of a cut-off save.
    const std::string copy = EncodeRecovery(ChangedCalendar("/a.cal"));
    Put("1-1.recovery", copy.substr(0, copy.size() - 1));
    Put("1-1.lock", "");
    Put(".1-1.recovery.tembrik-Ab3dEf", "half");
    // A lock whose window ended before it kept a copy, and its cut-off save.
    Put("2-1.lock", "");
    Put(".2-1.recovery.tembrik-Ab3dEf", "half");
    Put("notes.txt", "mine");

    EXPECT_TRUE(OfferedPaths(m_folder).empty());
    EXPECT_EQ(Entries(), (std::vector<std::string>{"notes.txt"}));
}

TEST_F(RecoveryFileTest, NewestCopyIsOfferedFirst)
{
    Put("1-1.recovery", EncodeRecovery(ChangedCalendar("/old.cal")));
    Put("2-1.recovery", EncodeRecovery(ChangedCalendar("/new.cal")));
    const timespec times[] = {{1000, 0}, {1000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, (m_folder + "/1-1.recovery").c_str(), times, 0), 0);

    EXPECT_EQ(OfferedPaths(m_folder), (std::vector<std::string>{"/new.cal", "/old.cal"}));
}

// More copies than the process may hold handles: each is claimed and let go
// in turn, and every one is offered and stays.
TEST_F(RecoveryFileTest, MoreCopiesThanHandles)
{
    constexpr int kCopies = 1100;
    for (int i = 1; i <= kCopies; ++i)
        Put(std::to_string(i) + "-1.recovery", EncodeRecovery(ChangedCalendar("/" + std::to_string(i) + ".cal")));
    const int offered = InChild([&] {
        const rlimit handles{64, 64};
        if (::setrlimit(RLIMIT_NOFILE, &handles) != 0)
            return 255;
        return static_cast<int>(OfferedPaths(m_folder).size() % 250);
    });
    EXPECT_EQ(offered, kCopies % 250);
    const std::vector<std::string> names = Entries();
    EXPECT_EQ(std::count_if(names.begin(), names.end(), [](const std::string& name) { return name.ends_with(".recovery"); }),
              kCopies);
}

// The folder is used only where no one else can put things in it; nothing
// outside it is ever written or removed.
TEST_F(RecoveryFileTest, FolderThatIsNoBoundaryIsRefused)
{
    const std::string victim = m_base + "/victim";
    const std::string notes = victim + "/notes.txt";
    const std::string pid = std::to_string(::getpid());
    const auto state = [&] { return ::mkdir((m_base + "/state").c_str(), 0700) == 0 || errno == EEXIST; };
    const struct {
        const char* name;
        std::function<bool()> make;
        const char* detail;
    } cases[] = {
        {"a link to another folder",
         [&] {
             return state() && ::symlink(victim.c_str(), m_folder.c_str()) == 0;
         },
         "the folder is a symbolic link"},
        {"a folder everyone may write in, with links planted",
         [&] {
             return state() && ::mkdir(m_folder.c_str(), 0700) == 0 &&
                    ::chmod(m_folder.c_str(), 0777) == 0 &&
                    ::symlink(notes.c_str(), (m_folder + "/" + pid + "-1.recovery").c_str()) == 0 &&
                    ::symlink(notes.c_str(), (m_folder + "/" + pid + "-1.lock").c_str()) == 0 &&
                    ::symlink(notes.c_str(), (m_folder + "/9-9.lock").c_str()) == 0;
         },
         "other users may write in the folder"},
        {"a folder its group may write in",
         [&] {
             return state() && ::mkdir(m_folder.c_str(), 0700) == 0 &&
                    ::chmod(m_folder.c_str(), 0770) == 0;
         },
         "other users may write in the folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The victim's folder: a copy and locks of its own, and notes.
        PutIn(victim, "1-1.lock", "");
        PutIn(victim, "2-1.recovery", EncodeRecovery(ChangedCalendar("/planted.cal")));
        PutIn(victim, "notes.txt", "the victim's notes");
        ASSERT_TRUE(c.make());
        const std::vector<std::string> victimBefore = Snapshot(victim);
        const std::vector<std::string> folderBefore = Snapshot(m_folder);

        EXPECT_TRUE(OfferedPaths(m_folder).empty());
        {
            RecoveryFile file(m_folder);
            const tembrik::FileError error = file.Write(ChangedCalendar("/a.cal"));
            EXPECT_EQ(error.failure, tembrik::FileFailure::AccessDenied);
            EXPECT_EQ(error.detail, c.detail);
        }
        EXPECT_EQ(Snapshot(victim), victimBefore);
        EXPECT_EQ(Snapshot(m_folder), folderBefore);
        std::filesystem::remove_all(m_base + "/state");
        std::filesystem::remove_all(victim);
    }
}

// A folder of another user's is none to keep copies in (needs root to make).
TEST_F(RecoveryFileTest, FolderOfAnotherUserIsRefused)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "only root can give a folder to another user";
    Put("1-1.recovery", EncodeRecovery(ChangedCalendar("/planted.cal")));
    ASSERT_EQ(::chown(m_folder.c_str(), 65534, 65534), 0);
    const std::vector<std::string> before = Snapshot(m_folder);
    EXPECT_TRUE(OfferedPaths(m_folder).empty());
    {
        RecoveryFile file(m_folder);
        EXPECT_EQ(file.Write(ChangedCalendar("/a.cal")).detail, "the folder belongs to another user");
    }
    EXPECT_EQ(Snapshot(m_folder), before);
}

// Once the folder is open, the copies stay in it: a folder renamed away and a
// link put in its place lead nowhere else.
TEST_F(RecoveryFileTest, FolderSwappedAfterTheFirstCopy)
{
    const std::string moved = m_base + "/moved";
    const std::string victim = m_base + "/victim";
    PutIn(victim, "notes.txt", "the victim's notes");
    const std::vector<std::string> victimBefore = Snapshot(victim);
    {
        RecoveryFile file(m_folder);
        ASSERT_FALSE(file.Write(ChangedCalendar("/first.cal")).Failed());
        ASSERT_EQ(::rename(m_folder.c_str(), moved.c_str()), 0);
        ASSERT_EQ(::symlink(victim.c_str(), m_folder.c_str()), 0);

        ASSERT_FALSE(file.Write(ChangedCalendar("/second.cal")).Failed());
        EXPECT_EQ(Snapshot(victim), victimBefore);
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(moved))
            names.push_back(entry.path().filename().string());
        ASSERT_EQ(names.size(), 2u);
        const std::string copy = moved + "/" + (names[0].ends_with(".recovery") ? names[0] : names[1]);
        std::string bytes(4096, '\0');
        const int handle = ::open(copy.c_str(), O_RDONLY);
        ASSERT_GE(handle, 0);
        bytes.resize(static_cast<std::size_t>(std::max<ssize_t>(::read(handle, bytes.data(), bytes.size()), 0)));
        ::close(handle);
        RecoveryState kept;
        ASSERT_TRUE(DecodeRecovery(bytes, kept));
        EXPECT_EQ(kept.path, "/second.cal");
    }
    // The window ended: its copy and lock go from the folder it used.
    EXPECT_TRUE(std::filesystem::is_empty(moved));
    EXPECT_EQ(Snapshot(victim), victimBefore);
}

TEST_F(RecoveryFileTest, FolderThatCannotBeMadeSaysWhy)
{
    EXPECT_TRUE(OfferedPaths(m_folder).empty());
    EXPECT_TRUE(OfferedPaths("").empty());
    RecoveryFile nowhere("");
    EXPECT_TRUE(nowhere.Write(ChangedCalendar("/a.cal")).Failed());

    // Permission, not "not found", when a folder above cannot be made (as
    // with HOME=/). Root may make it anywhere: the child becomes nobody.
    ASSERT_EQ(::mkdir((m_base + "/locked").c_str(), 0500), 0);
    ASSERT_EQ(::chmod(m_base.c_str(), 0755), 0);
    const int cause = InChild([&] {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            return 255;
        RecoveryFile file(m_base + "/locked/.local/state/tembrik");
        const tembrik::FileError error = file.Write(ChangedCalendar("/a.cal"));
        return error.failure == tembrik::FileFailure::AccessDenied ? error.cause : 254;
    });
    EXPECT_EQ(cause, EACCES);
}
