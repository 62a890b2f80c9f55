#include "core/LinkTarget.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "core/RegularFile.h"

namespace tembrik {

namespace {

// As many links as the system itself follows in one path before it gives up.
constexpr int kMaxLinks = 40;

// Opens the folder part of `path` (all before its last "/"), relative to `at`
// unless it is absolute. The system follows the links in it.
FileError OpenFolderPart(int at, const std::string& path, LinkTarget& target)
{
    const std::size_t slash = path.rfind('/');
    target.name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::string folder = slash == std::string::npos ? "." : path.substr(0, slash + 1);
    UniqueFd handle(::openat(at, folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (!handle.IsOpen())
        return WriteError(errno);
    target.folder = std::move(handle);
    if (target.name.empty())
        return WriteError(EISDIR);
    return {};
}

// The text of the link `name` in `folder`.
FileError ReadLink(int folder, const std::string& name, std::string& text)
{
    text.assign(256, '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), text.data(), text.size());
        if (length < 0)
            return WriteError(errno);
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return {};
        }
        text.resize(text.size() * 2);
    }
}

// The file the system reaches through `path`, in `reached`; false, with the
// failure in `error`, when the system refuses to follow it or reaches a file
// that is not regular; false without a failure when nothing is there yet.
bool SystemReaches(const std::string& path, struct stat& reached, FileError& error)
{
    if (::stat(path.c_str(), &reached) != 0) {
        error = errno == ENOENT ? FileError{} : WriteError(errno);
        return false;
    }
    error = TypeFailure(reached.st_mode);
    return !error.Failed();
}

bool IsSameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

}  // namespace

FileError FindLinkTarget(const std::string& path, LinkTarget& target)
{
    if (path.empty())
        return WriteError(ENOENT);
    struct stat reached {};
    FileError refused;
    const bool exists = SystemReaches(path, reached, refused);
    if (refused.Failed())
        return refused;
    if (FileError error = OpenFolderPart(AT_FDCWD, path, target); error.Failed())
        return error;
    for (int links = 0;; ++links) {
        struct stat status {};
        if (::fstatat(target.folder.Get(), target.name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // A file the system reaches but the link's text does not lead to
            // (a link of /proc to a file removed since) is none to write.
            if (errno == ENOENT)
                return exists ? WriteError(ENOENT) : FileError{};
            return WriteError(errno);
        }
        if (!S_ISLNK(status.st_mode))
            return !exists || IsSameFile(status, reached) ? FileError{} : WriteError(ENOENT);
        if (links == kMaxLinks)
            return WriteError(ELOOP);
        std::string text;
        if (FileError error = ReadLink(target.folder.Get(), target.name, text); error.Failed())
            return error;
        if (text.empty())
            return WriteError(ENOENT);
        // The link's target is looked up from the link's own folder.
        LinkTarget next;
        if (FileError error = OpenFolderPart(target.folder.Get(), text, next); error.Failed())
            return error;
        target = std::move(next);
    }
}

}  // namespace tembrik
