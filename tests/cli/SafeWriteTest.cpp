// Writing a picture through the real program, which takes the path every save
// of the window takes too: symbolic links lead where the system says, names
// are bytes, the file keeps what it was, a file-size limit fails the write and
// not the program, and only our own stale temporary files are cleaned up.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cerrno>
#include <dirent.h>
#include <iostream>
#include <fcntl.h>
#include <ftw.h>
#include <functional>
#include <future>
#include <thread>
#include <grp.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "ToolProcess.h"

namespace {

const std::string kPng = "\x89PNG";
const std::string kOldBytes = "the old bytes";

class SafeWriteTest : public testing::Test {
public:
    SafeWriteTest() { StartCase("first"); }
    // The toolkit cannot remove names that are not UTF-8: the system can.
    ~SafeWriteTest() override
    {
        ::nftw(
            m_base.path().toLocal8Bit().constData(),
            [](const char* path, const struct stat*, int, FTW*) { return ::remove(path); }, 16, FTW_DEPTH | FTW_PHYS);
    }

    // Each case of a table works in a folder of its own.
    void StartCase(const std::string& name)
    {
        m_case = m_base.path().toStdString() + "/" + name;
        ASSERT_EQ(::mkdir(m_case.c_str(), 0755), 0) << name;
    }

    std::string Path(const std::string& name) const { return m_case + "/" + name; }

    bool Write(const std::string& name, const std::string& bytes) const
    {
        const int file = ::open(Path(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool written = file >= 0 && ::write(file, bytes.data(), bytes.size()) == ssize_t(bytes.size());
        return file >= 0 && ::close(file) == 0 && written;
    }

    std::string Read(const std::string& name) const
    {
        std::string bytes;
        const int file = ::open(Path(name).c_str(), O_RDONLY);
        char buffer[4096];
        ssize_t got = 0;
        while (file >= 0 && (got = ::read(file, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<std::size_t>(got));
        if (file >= 0)
            ::close(file);
        return bytes;
    }

    bool IsPicture(const std::string& name) const { return Read(name).starts_with(kPng); }

    bool Link(const std::string& target, const std::string& name) const
    {
        return ::symlink(target.c_str(), Path(name).c_str()) == 0;
    }

    bool IsLink(const std::string& name) const
    {
        struct stat status {};
        return ::lstat(Path(name).c_str(), &status) == 0 && S_ISLNK(status.st_mode);
    }

    struct stat Status(const std::string& name) const
    {
        struct stat status {};
        EXPECT_EQ(::stat(Path(name).c_str(), &status), 0) << name;
        return status;
    }

    // The names in the folder, "." and ".." left out.
    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        if (DIR* listing = ::opendir(m_case.c_str())) {
            while (const dirent* entry = ::readdir(listing)) {
                if (std::string_view(entry->d_name) != "." && std::string_view(entry->d_name) != "..")
                    names.emplace_back(entry->d_name);
            }
            ::closedir(listing);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    ToolResult Run(std::vector<std::string> arguments, std::vector<std::string> environment = {},
                   long long fileSizeLimit = -1) const
    {
        return RunTembrikBytes({std::move(arguments), std::move(environment), fileSizeLimit}, m_case);
    }

private:
    QTemporaryDir m_base;
    std::string m_case;
};

// Each case makes its files, exports to `out` and finds the picture in
// `written`, or the message in `err` with nothing written.
struct LinkCase {
    const char* name;
    std::function<bool(const SafeWriteTest&)> make;
    const char* out;
    const char* written;
    const char* err;
};

TEST_F(SafeWriteTest, LinksLeadWhereTheSystemSays)
{
    const auto chain = [](const SafeWriteTest& t, int links) {
        bool made = true;
        for (int i = 0; i < links; ++i)
            made = made && t.Link("l" + std::to_string(i + 1) + ".png", "l" + std::to_string(i) + ".png");
        return made;
    };
    const LinkCase cases[] = {
        // The system follows "docs" first, so ".." leaves real/deep, not home.
        {"a folder link before ..",
         [](const SafeWriteTest& t) {
             return ::mkdir(t.Path("home").c_str(), 0755) == 0 && ::mkdir(t.Path("real").c_str(), 0755) == 0 &&
                    ::mkdir(t.Path("real/deep").c_str(), 0755) == 0 && t.Link("../real/deep", "home/docs") &&
                    t.Link("docs/../team.png", "home/cal.png");
         },
         "home/cal.png", "real/team.png", nullptr},
        {"a chain into a folder",
         [](const SafeWriteTest& t) {
             return ::mkdir(t.Path("sub").c_str(), 0755) == 0 && t.Link("b.png", "a.png") && t.Link("sub/c.png", "b.png");
         },
         "a.png", "sub/c.png", nullptr},
        {"a dangling link", [](const SafeWriteTest& t) { return t.Link("new year.png", "new.png"); }, "new.png",
         "new year.png", nullptr},
        {"a dangling link into no folder", [](const SafeWriteTest& t) { return t.Link("nowhere/x.png", "gone.png"); },
         "gone.png", nullptr, "tembrik: gone.png: not found\n"},
        {"a loop",
         [](const SafeWriteTest& t) { return t.Link("loop2.png", "loop.png") && t.Link("loop.png", "loop2.png"); },
         "loop.png", nullptr, "tembrik: loop.png: a loop of symbolic links, or too many of them\n"},
        {"a chain of 40 links", [&](const SafeWriteTest& t) { return chain(t, 40); }, "l0.png", "l40.png", nullptr},
        {"a chain of 41 links", [&](const SafeWriteTest& t) { return chain(t, 41); }, "l0.png", nullptr,
         "tembrik: l0.png: a loop of symbolic links, or too many of them\n"},
    };
    for (const LinkCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(c.name);
        ASSERT_TRUE(c.make(*this));
        const std::vector<std::string> before = Names();
        const ToolResult result = Run({"--export", c.out});
        EXPECT_TRUE(IsLink(c.out));
        if (c.written) {
            EXPECT_EQ(result.err, QString());
            EXPECT_EQ(result.status, 0);
            EXPECT_TRUE(IsPicture(c.written));
        } else {
            EXPECT_EQ(result.err, QString::fromUtf8(c.err));
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(Names(), before);
        }
        EXPECT_FALSE(IsPicture("home/team.png"));
    }
}

// Latin-1 names, which are not UTF-8, in a UTF-8 locale and in the C locale.
TEST_F(SafeWriteTest, NamesAreBytes)
{
    const std::string calendar = CalendarFileBytes(2015, '/', 1, {kSundaysRule});
    for (const char* locale : {"LC_ALL=C.UTF-8", "LC_ALL=C"}) {
        SCOPED_TRACE(locale);
        StartCase(locale);
        ASSERT_TRUE(Write("caf\xe9.cal", calendar));
        ASSERT_TRUE(Write("my\xef\xbf\xbd.cal", calendar));  // the Latin-1 name turned into UTF-8 once
        ASSERT_TRUE(Link("caf\xe9.cal", "link\xe9.png"));

        ToolResult result = Run({"--export", "caf\xe9.png", "caf\xe9.cal"}, {locale});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(IsPicture("caf\xe9.png"));

        result = Run({"--export", "my\xe9.png", "my\xef\xbf\xbd.cal"}, {locale});
        EXPECT_EQ(result.status, 0) << result.err.toStdString();
        EXPECT_TRUE(IsPicture("my\xe9.png"));
        EXPECT_EQ(Read("my\xef\xbf\xbd.cal"), calendar);

        // The picture would replace the calendar it is drawn from.
        result = Run({"--export", "link\xe9.png", "caf\xe9.cal"}, {locale});
        EXPECT_EQ(result.status, 2);
        EXPECT_EQ(Read("caf\xe9.cal"), calendar);

        result = Run({"--holidays", "gone\xe9.cal"}, {locale});
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "tembrik: gone\\xE9.cal: not found\n");

        // The window opens the file by its bytes (it would wait on a message box otherwise).
        result = Run({"--quit-after-first-paint", "caf\xe9.cal"}, {locale, "QT_QPA_PLATFORM=offscreen"});
        EXPECT_EQ(result.status, 0);

        const std::vector<std::string> expected{"caf\xe9.cal", "caf\xe9.png", "link\xe9.png", "my\xe9.png",
                                                "my\xef\xbf\xbd.cal"};
        std::vector<std::string> names = Names();
        std::erase_if(names, [](const std::string& name) { return name.starts_with("Local AppWizard"); });
        EXPECT_EQ(names, expected);
    }
}

// A group other than the user's own that the user may give a file, or 0.
gid_t OtherGroup()
{
    if (::geteuid() == 0)
        return 65534;
    gid_t groups[64];
    const int count = ::getgroups(64, groups);
    for (int i = 0; i < count; ++i) {
        if (groups[i] != ::getegid())
            return groups[i];
    }
    return 0;
}

struct IdentityCase {
    const char* name;
    // Gives year.png what it should keep; answers why it could not, or "".
    std::function<std::string(const SafeWriteTest&)> give;
    std::function<void(const SafeWriteTest&)> check;
};

TEST_F(SafeWriteTest, SaveKeepsWhatTheFileWas)
{
    const auto file = [](const SafeWriteTest& t) { return t.Path("year.png"); };
    const IdentityCase cases[] = {
        {"mode",
         [&](const SafeWriteTest& t) { return ::chmod(file(t).c_str(), 0640) == 0 ? "" : "chmod failed"; },
         [](const SafeWriteTest& t) { EXPECT_EQ(t.Status("year.png").st_mode & 07777, 0640u); }},
        {"setgid bit",
         [&](const SafeWriteTest& t) { return ::chmod(file(t).c_str(), 02660) == 0 ? "" : "chmod failed"; },
         [](const SafeWriteTest& t) { EXPECT_EQ(t.Status("year.png").st_mode & 07777, 02660u); }},
        {"group",
         [&](const SafeWriteTest& t) -> std::string {
             if (OtherGroup() == 0)
                 return "the user is in no second group";
             return ::chown(file(t).c_str(), ::geteuid(), OtherGroup()) == 0 ? "" : "chown failed";
         },
         [](const SafeWriteTest& t) { EXPECT_EQ(t.Status("year.png").st_gid, OtherGroup()); }},
        {"extended attribute",
         [&](const SafeWriteTest& t) -> std::string {
             if (::setxattr(file(t).c_str(), "user.tembrik", "kept", 4, 0) == 0)
                 return "";
             return errno == ENOTSUP ? "the temporary folder's file system has no user attributes" : "setxattr failed";
         },
         [&](const SafeWriteTest& t) {
             char value[16] = {};
             EXPECT_EQ(::getxattr(file(t).c_str(), "user.tembrik", value, sizeof value), 4);
             EXPECT_STREQ(value, "kept");
         }},
        {"access control list",
         [&](const SafeWriteTest& t) -> std::string {
             if (RunProgram("setfacl", {"-m", "u:65534:rw", QString::fromStdString(file(t))}, {}).status != 0)
                 return "setfacl (Debian package acl) is missing, or the file system has no access control lists";
             return "";
         },
         [&](const SafeWriteTest& t) {
             EXPECT_TRUE(RunProgram("getfacl", {"-cn", QString::fromStdString(file(t))}, {}).out.contains("user:65534:rw-"));
         }},
        {"hard link",
         [&](const SafeWriteTest& t) { return ::link(file(t).c_str(), t.Path("other.png").c_str()) == 0 ? "" : "link failed"; },
         [](const SafeWriteTest& t) {
             EXPECT_EQ(t.Status("other.png").st_ino, t.Status("year.png").st_ino);
             EXPECT_TRUE(t.IsPicture("other.png"));
         }},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(c.name);
        ASSERT_TRUE(Write("year.png", kOldBytes));
        if (const std::string missing = c.give(*this); !missing.empty()) {
            std::cout << "[  SKIPPED ] " << c.name << ": " << missing << "\n";
        } else {
            const ToolResult result = Run({"--export", "year.png"});
            EXPECT_EQ(result.status, 0) << result.err.toStdString();
            EXPECT_TRUE(IsPicture("year.png"));
            c.check(*this);
        }
    }
}

// The limit is set on the program alone, which must survive it and say why.
TEST_F(SafeWriteTest, FileSizeLimitFailsTheWriteNotTheProgram)
{
    for (const char* name : {"year.png", "year.svg", "year.pdf"}) {
        for (const long long limit : {0LL, 4096LL}) {
            SCOPED_TRACE(std::string(name) + " under " + std::to_string(limit) + " bytes");
            ASSERT_TRUE(Write(name, kOldBytes));
            const ToolResult result = Run({"--export", name}, {}, limit);
            EXPECT_EQ(result.status, 1);
            EXPECT_EQ(result.err, QString("tembrik: %1: write error: File too large\n").arg(name));
            EXPECT_EQ(Read(name), kOldBytes);
            EXPECT_EQ(Names(), std::vector<std::string>{name});
            ASSERT_EQ(::unlink(Path(name).c_str()), 0);
        }
    }
}

// A file with a second name is written in place. A write that fails once it
// has begun leaves the old bytes under every name; where even they cannot be
// put back, the message says so and where they are kept.
struct InPlaceCase {
    const char* name;
    bool pictureBefore;                    // the old file: a picture of 2024, or a few bytes
    std::vector<std::string> environment;  // the file system's settings (FileSystemShim.cpp)
    long long fileSizeLimit;
    const char* err;  // a regular expression; its first group, if any, the kept old content
};

const std::string kShim = std::string("LD_PRELOAD=") + TEMBRIK_FILE_SYSTEM_SHIM;

TEST_F(SafeWriteTest, FailedInPlaceWriteKeepsTheOldBytes)
{
    const InPlaceCase cases[] = {
        {"a file-size limit below the old size", true, {}, 4000,
         "^tembrik: year.png: write error: File too large\n$"},
        {"no fallocate, and room for part of the new bytes", false,
         {kShim, "TEMBRIK_SHIM_FILE=year.png", "TEMBRIK_SHIM_ROOM=4096"}, -1,
         "^tembrik: year.png: disk full: No space left on the device\n$"},
        {"the old bytes cannot be put back", false,
         {kShim, "TEMBRIK_SHIM_FILE=year.png", "TEMBRIK_SHIM_ROOM=4096", "TEMBRIK_SHIM_WRITES=1"}, -1,
         "^tembrik: year.png: write error: Input/output error; the file may be damaged; its old content is "
         "kept in (/.*/\\.year\\.png\\.tembrik-[A-Za-z0-9]{6})\n$"},
    };
    for (const InPlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartCase(c.name);
        if (c.pictureBefore)
            ASSERT_EQ(Run({"--export", "year.png", "--year", "2024"}).status, 0);
        else
            ASSERT_TRUE(Write("year.png", kOldBytes));
        const std::string old = Read("year.png");
        ASSERT_EQ(::link(Path("year.png").c_str(), Path("other.png").c_str()), 0);

        const ToolResult result = Run({"--export", "year.png", "--year", "2030"}, c.environment, c.fileSizeLimit);
        EXPECT_EQ(result.status, 1);
        const QRegularExpressionMatch match = QRegularExpression(c.err).match(result.err);
        ASSERT_TRUE(match.hasMatch()) << result.err.toStdString();
        std::vector<std::string> names{"other.png", "year.png"};
        // Compared whole, not shown: the bytes are a picture.
        if (match.lastCapturedIndex() == 0) {
            EXPECT_TRUE(Read("year.png") == old);
            EXPECT_TRUE(Read("other.png") == old);
        } else {
            const std::string kept = match.captured(1).toStdString();
            ASSERT_TRUE(kept.starts_with(Path("")));
            names.push_back(kept.substr(Path("").size()));
            EXPECT_TRUE(Read(names.back()) == old);
            EXPECT_EQ(Status(names.back()).st_mode & 07777, 0600u);
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(Names(), names);
    }
}

// A write in place cut off (kill -9) once it has begun leaves the old bytes
// in the synced temporary file beside the file, for the user to find.
TEST_F(SafeWriteTest, InPlaceWriteCutOffLeavesTheOldBytesBesideIt)
{
    ASSERT_TRUE(Write("year.png", kOldBytes));
    ASSERT_EQ(::link(Path("year.png").c_str(), Path("other.png").c_str()), 0);
    const ByteRun run{{"--export", "year.png"}, {kShim, "TEMBRIK_SHIM_FILE=year.png", "TEMBRIK_SHIM_SLOW=128"}, -1};
    EXPECT_EQ(RunTembrikBytes(run, Path(""), [&] { return IsPicture("year.png"); }).status, -1);
    ASSERT_TRUE(IsPicture("year.png"));
    std::vector<std::string> names = Names();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[1], "other.png");
    EXPECT_EQ(names[2], "year.png");
    EXPECT_TRUE(names[0].starts_with(".year.png.tembrik-")) << names[0];
    EXPECT_EQ(Read(names[0]), kOldBytes);
    EXPECT_EQ(Status(names[0]).st_mode & 07777, 0600u);
}

// Two saves of one file at once, written in place, take turns: the second
// starts while the first is still writing on a slow disk, and the file ends
// with one picture whole, never a mix of both.
TEST_F(SafeWriteTest, InPlaceWritesAtOnceTakeTurns)
{
    ASSERT_EQ(Run({"--export", "y2024.png", "--year", "2024"}).status, 0);
    ASSERT_EQ(Run({"--export", "y2030.png", "--year", "2030"}).status, 0);
    const std::string pictures[] = {Read("y2024.png"), Read("y2030.png")};
    ASSERT_TRUE(Write("year.png", kOldBytes));
    ASSERT_EQ(::link(Path("year.png").c_str(), Path("other.png").c_str()), 0);
    const std::vector<std::string> slow{kShim, "TEMBRIK_SHIM_FILE=year.png", "TEMBRIK_SHIM_SLOW=128"};
    auto first = std::async(std::launch::async, [&] { return Run({"--export", "year.png", "--year", "2024"}, slow); });
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const ToolResult second = Run({"--export", "year.png", "--year", "2030"});
    EXPECT_EQ(first.get().status, 0);
    EXPECT_EQ(second.status, 0);
    const std::string now = Read("year.png");
    EXPECT_TRUE(now == pictures[0] || now == pictures[1]) << "a mix of " << now.size() << " bytes";
}

// A save that was cut off leaves its temporary file; the next save of that
// file removes it once it is a minute old. Nothing else is touched.
TEST_F(SafeWriteTest, StaleTemporariesOfOurOwnAreRemoved)
{
    const std::string stale = ".year.png.tembrik-Ab12Cd";
    const std::vector<std::string> kept{
        ".other.png.tembrik-Ab12Cd",   // another file's
        ".year.png.tembrik-Ab12C",     // not our pattern
        ".year.png.tembrik-Ab12Cd~",   // not our pattern
        ".year.png.tembrik-fresh1",    // not a minute old
    };
    ASSERT_TRUE(Write(stale, "cut off"));
    for (const std::string& name : kept)
        ASSERT_TRUE(Write(name, "kept"));
    const timespec old[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 120, 0}};
    for (const std::string& name : {stale, kept[0], kept[1], kept[2]})
        ASSERT_EQ(::utimensat(AT_FDCWD, Path(name).c_str(), old, 0), 0);

    const ToolResult result = Run({"--export", "year.png"});
    EXPECT_EQ(result.status, 0) << result.err.toStdString();
    std::vector<std::string> expected = kept;
    expected.push_back("year.png");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(), expected);
}

}  // namespace
