// A file system with too little room and no fallocate, for one file, put
// under a program with LD_PRELOAD. The file is the one whose name (its last
// part) TEMBRIK_SHIM_FILE gives; other files are written as usual.
//   TEMBRIK_SHIM_ROOM=<bytes>   the file may grow to this size: a write that
//                               would end past it is cut short there, one that
//                               starts there fails with ENOSPC
//   TEMBRIK_SHIM_WRITES=<count> this many writes to the file work; every later
//                               one fails with EIO
//   TEMBRIK_SHIM_SLOW=<bytes>   a slow disk: each write of the file puts at most
//                               this many bytes, after a pause of 20 ms
// fallocate of the file always fails with EOPNOTSUPP, as on file systems that
// cannot reserve space.
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <string>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

namespace {

bool IsTheFile(int handle)
{
    const char* wanted = std::getenv("TEMBRIK_SHIM_FILE");
    if (!wanted)
        return false;
    char path[4096];
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(handle)).c_str(), path, sizeof path - 1);
    if (length <= 0)
        return false;
    path[length] = '\0';
    const char* name = std::strrchr(path, '/');
    return name && std::strcmp(name + 1, wanted) == 0;
}

long long Setting(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : -1;
}

int g_writes = 0;

using PwriteCall = ssize_t (*)(int, const void*, size_t, off_t);

ssize_t Pwrite(const char* symbol, int handle, const void* bytes, size_t size, off_t offset)
{
    static const auto real = reinterpret_cast<PwriteCall>(::dlsym(RTLD_NEXT, symbol));
    if (size == 0 || !IsTheFile(handle))
        return real(handle, bytes, size, offset);
    const long long writes = Setting("TEMBRIK_SHIM_WRITES");
    if (writes >= 0 && g_writes >= writes) {
        errno = EIO;
        return -1;
    }
    ++g_writes;
    const long long room = Setting("TEMBRIK_SHIM_ROOM");
    if (room >= 0 && offset >= room) {
        errno = ENOSPC;
        return -1;
    }
    if (room >= 0 && offset + static_cast<long long>(size) > room)
        size = static_cast<size_t>(room - offset);
    if (const long long slow = Setting("TEMBRIK_SHIM_SLOW"); slow > 0) {
        size = std::min(size, static_cast<size_t>(slow));
        const timespec pause{0, 20'000'000};
        ::nanosleep(&pause, nullptr);
    }
    return real(handle, bytes, size, offset);
}

using FallocateCall = int (*)(int, int, off_t, off_t);

int Fallocate(const char* symbol, int handle, int mode, off_t offset, off_t length)
{
    static const auto real = reinterpret_cast<FallocateCall>(::dlsym(RTLD_NEXT, symbol));
    if (IsTheFile(handle)) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return real(handle, mode, offset, length);
}

}  // namespace

extern "C" {

ssize_t pwrite(int handle, const void* bytes, size_t size, off_t offset)
{
    return Pwrite("pwrite", handle, bytes, size, offset);
}

ssize_t pwrite64(int handle, const void* bytes, size_t size, off_t offset)
{
    return Pwrite("pwrite64", handle, bytes, size, offset);
}

int fallocate(int handle, int mode, off_t offset, off_t length)
{
    return Fallocate("fallocate", handle, mode, offset, length);
}

int fallocate64(int handle, int mode, off_t offset, off_t length)
{
    return Fallocate("fallocate64", handle, mode, offset, length);
}

}  // extern "C"
