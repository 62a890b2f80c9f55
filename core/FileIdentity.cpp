#include "core/FileIdentity.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <sys/xattr.h>
#include <unistd.h>
#include <vector>

namespace tembrik {

namespace {

// The names of the extended attributes of `handle`; false when they cannot be
// read. A file system without extended attributes has none.
bool AttributeNames(int handle, std::vector<std::string>& names)
{
    names.clear();
    std::string list;
    for (;;) {
        const ssize_t size = ::flistxattr(handle, nullptr, 0);
        if (size < 0)
            return errno == ENOTSUP;
        list.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::flistxattr(handle, list.data(), list.size());
        if (got >= 0) {
            list.resize(static_cast<std::size_t>(got));
            break;
        }
        if (errno != ERANGE)  // the list grew meanwhile: ask again
            return false;
    }
    for (std::size_t start = 0; start < list.size();) {
        const std::size_t end = list.find('\0', start);
        names.push_back(list.substr(start, end - start));
        start = end == std::string::npos ? list.size() : end + 1;
    }
    return true;
}

bool AttributeValue(int handle, const std::string& name, std::string& value)
{
    for (;;) {
        const ssize_t size = ::fgetxattr(handle, name.c_str(), nullptr, 0);
        if (size < 0)
            return false;
        value.assign(static_cast<std::size_t>(size), '\0');
        const ssize_t got = ::fgetxattr(handle, name.c_str(), value.data(), value.size());
        if (got >= 0) {
            value.resize(static_cast<std::size_t>(got));
            return true;
        }
        if (errno != ERANGE)
            return false;
    }
}

// The new file gets exactly the old file's extended attributes: those it took
// from its folder (a default access control list) and the old one lacks go.
bool CopyAttributes(int from, int to)
{
    std::vector<std::string> wanted;
    std::vector<std::string> present;
    if (!AttributeNames(from, wanted) || !AttributeNames(to, present))
        return false;
    for (const std::string& name : present) {
        if (std::find(wanted.begin(), wanted.end(), name) == wanted.end() && ::fremovexattr(to, name.c_str()) != 0)
            return false;
    }
    std::string value;
    for (const std::string& name : wanted) {
        if (!AttributeValue(from, name, value) || ::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0)
            return false;
    }
    return true;
}

}  // namespace

FileError CarryIdentity(int from, const struct stat& old, int to, bool& carried)
{
    struct stat made {};
    if (::fstat(to, &made) != 0)
        return WriteError(errno);
    // The owner first: a change of owner clears the setgid bit and some attributes.
    carried = (made.st_uid == old.st_uid && made.st_gid == old.st_gid) || ::fchown(to, old.st_uid, old.st_gid) == 0;
    carried = carried && CopyAttributes(from, to);
    if (!carried)
        return {};
    if (::fchmod(to, old.st_mode & 07777) != 0)
        return WriteError(errno);
    return {};
}

}  // namespace tembrik
