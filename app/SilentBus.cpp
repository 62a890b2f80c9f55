#include "app/SilentBus.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <poll.h>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "core/FileName.h"
#include "core/UniqueFd.h"

namespace tembrik {

namespace {

using Clock = std::chrono::steady_clock;

// The buses the toolkit reaches while the window starts, by their variables.
constexpr struct {
    const char* variable;
    const char* name;
} kBuses[] = {
    {"DBUS_SESSION_BUS_ADDRESS", "session bus"},
    {"AT_SPI_BUS_ADDRESS", "accessibility bus"},
};
// An address no bus library connects to: the toolkit goes on without the bus.
constexpr const char* kNoBus = "disabled:";
// Far more than a bus daemon takes to answer on a busy machine.
constexpr std::chrono::seconds kPatience{3};
constexpr std::chrono::milliseconds kConnectPause{20};
constexpr std::string_view kHexDigits = "0123456789abcdef";

// A local socket's address and its length.
struct LocalSocket {
    sockaddr_un address{};
    socklen_t length = 0;
};

// The local socket of one D-Bus address: "unix:path=..." or
// "unix:abstract=...", with other keys (guid=...) beside it.
std::optional<LocalSocket> LocalSocketOf(std::string_view address)
{
    constexpr std::string_view kUnix = "unix:";
    if (!address.starts_with(kUnix))
        return std::nullopt;
    std::string_view rest = address.substr(kUnix.size());
    while (!rest.empty()) {
        const std::string_view pair = rest.substr(0, rest.find(','));
        rest.remove_prefix(std::min(rest.size(), pair.size() + 1));
        const std::size_t equals = pair.find('=');
        const std::string_view key = pair.substr(0, equals);
        const bool abstract = key == "abstract";
        if (equals == std::string_view::npos || (!abstract && key != "path"))
            continue;
        const std::optional<std::string> name = DecodePercentEscapes(pair.substr(equals + 1));
        LocalSocket socket;
        // The name and one zero byte: before an abstract name, after a path.
        if (!name || name->empty() || name->size() + 1 > sizeof socket.address.sun_path)
            return std::nullopt;
        socket.address.sun_family = AF_UNIX;
        name->copy(socket.address.sun_path + (abstract ? 1 : 0), name->size());
        socket.length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name->size() + 1);
        return socket;
    }
    return std::nullopt;
}

// `text` in hexadecimal digits, two a byte.
std::string Hex(std::string_view text)
{
    std::string hex;
    for (const char c : text) {
        hex += kHexDigits[static_cast<unsigned char>(c) >> 4];
        hex += kHexDigits[static_cast<unsigned char>(c) & 0xf];
    }
    return hex;
}

// The time until `deadline`, none once it has passed.
std::chrono::milliseconds Left(Clock::time_point deadline)
{
    return std::max(std::chrono::milliseconds(0),
                    std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()));
}

// A connection to `socket`, waiting until `deadline` while the queue of new
// connections is full; none when the socket takes none.
UniqueFd Connect(const LocalSocket& socket, Clock::time_point deadline, bool& waitedOut)
{
    UniqueFd connection(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    while (connection.IsOpen() &&
           ::connect(connection.Get(), reinterpret_cast<const sockaddr*>(&socket.address), socket.length) != 0) {
        waitedOut = Left(deadline).count() == 0;
        if ((errno != EAGAIN && errno != EINTR) || waitedOut)
            return UniqueFd();
        std::this_thread::sleep_for(std::min(kConnectPause, Left(deadline)));
    }
    return connection;
}

// Whether the bus at the end of `connection` gives no answer to a client's
// first word before `deadline`.
bool GivesNoAnswer(const UniqueFd& connection, Clock::time_point deadline)
{
    // What every client says first: a zero byte, then that it is known by its
    // user id. A bus answers OK or REJECTED.
    const std::string greeting = std::string(1, '\0') + "AUTH EXTERNAL " + Hex(std::to_string(::getuid())) + "\r\n";
    if (::send(connection.Get(), greeting.data(), greeting.size(), MSG_NOSIGNAL) < 0)
        return false;
    for (;;) {
        pollfd answer{connection.Get(), POLLIN, 0};
        const int ready = ::poll(&answer, 1, static_cast<int>(Left(deadline).count()));
        if (ready >= 0 || errno != EINTR)
            return ready == 0;
    }
}

}  // namespace

bool IsSilentBus(const std::string& address, std::chrono::milliseconds patience)
{
    const Clock::time_point deadline = Clock::now() + patience;
    // The addresses are tried in their order; the first that takes the
    // connection is the bus.
    std::string_view rest = address;
    while (!rest.empty()) {
        const std::string_view one = rest.substr(0, rest.find(';'));
        rest.remove_prefix(std::min(rest.size(), one.size() + 1));
        const std::optional<LocalSocket> socket = LocalSocketOf(one);
        if (!socket)
            return false;
        bool waitedOut = false;
        const UniqueFd connection = Connect(*socket, deadline, waitedOut);
        if (waitedOut)
            return true;
        if (connection.IsOpen())
            return GivesNoAnswer(connection, deadline);
    }
    return false;
}

void LeaveOutSilentBuses()
{
    for (const auto& bus : kBuses) {
        const char* address = std::getenv(bus.variable);
        if (!address || !*address || !IsSilentBus(address, kPatience))
            continue;
        std::fprintf(stderr, "tembrik: the %s at %s (%s) does not answer: the window starts without it\n", bus.name,
                     address, bus.variable);
        ::setenv(bus.variable, kNoBus, 1);
    }
}

}  // namespace tembrik
