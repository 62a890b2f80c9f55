// A bus that takes the connection and never answers is silent; one that
// answers, closes the connection or is not there is not, and neither is an
// address that names no local socket. Each bus here is a local socket of the
// test's own that behaves in one of those ways.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

#include "app/SilentBus.h"
#include "core/UniqueFd.h"

namespace {

using namespace std::chrono_literals;
using tembrik::UniqueFd;

// The time IsSilentBus is given in each case; a bus counts as silent only after it has gone by
// without an answer.
constexpr auto kPatience = 300ms;

enum class Bus { Answers, Closes, Silent, Missing };

// A listening socket at `path` (or, starting with '@', of that abstract name),
// whose one client gets what `bus` says.
class FakeBus {
public:
    // A Missing bus makes no socket, so connecting to its address fails as for a bus that is not
    // there.
    FakeBus(const std::string& name, Bus bus) : m_bus(bus)
    {
        if (bus == Bus::Missing)
            return;
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The zeroed address ends a path with a zero byte, since copy() writes none; for an
        // abstract name the leading '@' becomes the zero byte that marks it.
        name.copy(address.sun_path, name.size());
        if (name[0] == '@')
            address.sun_path[0] = '\0';
        m_socket = UniqueFd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        // A path counts its ending zero byte, an abstract name does not, because all of its bytes,
        // the leading zero included, are the name: "/x" gives the offset plus 3, "@ab" the offset
        // plus 3.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + (name[0] != '@'));
        EXPECT_EQ(::bind(m_socket.Get(), reinterpret_cast<const sockaddr*>(&address), length), 0) << name;
        EXPECT_EQ(::listen(m_socket.Get(), 4), 0);
        // A Silent bus gets no server thread: the listen backlog lets a client connect, but
        // nothing ever accepts, reads or answers.
        if (bus != Bus::Silent)
            m_server = std::thread([this] { Serve(); });
    }
    ~FakeBus()
    {
        // Serve waits in accept for one client, so this blocks until the address under test has
        // connected to the socket.
        if (m_server.joinable())
            m_server.join();
    }
    FakeBus(const FakeBus&) = delete;
    FakeBus& operator=(const FakeBus&) = delete;

private:
    void Serve() const
    {
        // For a Closes bus the client descriptor closes on return, so the caller sees the
        // connection end without a reply.
        const UniqueFd client(::accept4(m_socket.Get(), nullptr, nullptr, SOCK_CLOEXEC));
        if (m_bus != Bus::Answers)
            return;
        char greeting[64];
        // The reply is sent only after the client's first bytes arrive; 21 is the reply's length,
        // and MSG_NOSIGNAL makes a send to a client that is gone fail instead of raising SIGPIPE.
        if (::recv(client.Get(), greeting, sizeof greeting, 0) > 0)
            (void)::send(client.Get(), "OK 0123456789abcdef\r\n", 21, MSG_NOSIGNAL);
    }

    Bus m_bus;
    UniqueFd m_socket;
    std::thread m_server;
};

class SilentBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp fills in the XXXXXX in place, so each test gets its own folder for its socket.
        char folder[] = "/tmp/tembrik-bus-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        m_folder = folder;
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string m_folder;
};

}  // namespace

TEST_F(SilentBusTest, OnlyABusThatTakesTheConnectionAndNeverAnswersIsSilent)
{
    // The process id keeps the abstract name apart from other runs of this test at the same time.
    const std::string abstract = "@tembrik-test-bus-" + std::to_string(::getpid());
    const struct {
        const char* what;
        std::string socket;  // where the fake bus listens
        Bus bus;
        std::string address;
        bool silent;
    } cases[] = {
        {"answers", m_folder + "/bus", Bus::Answers, "unix:path=" + m_folder + "/bus,guid=0123", false},
        {"closes", m_folder + "/bus", Bus::Closes, "unix:path=" + m_folder + "/bus", false},
        {"silent", m_folder + "/bus", Bus::Silent, "unix:guid=0123,path=" + m_folder + "/bus", true},
        {"not there", m_folder + "/bus", Bus::Missing, "unix:path=" + m_folder + "/bus", false},
        {"silent, escaped name", m_folder + "/a bus,", Bus::Silent, "unix:path=" + m_folder + "/a%20bus%2c", true},
        {"silent, abstract name", abstract, Bus::Silent, "unix:abstract=" + abstract.substr(1), true},
        {"silent behind one not there", m_folder + "/bus", Bus::Silent,
         "unix:path=" + m_folder + "/none;unix:path=" + m_folder + "/bus", true},
        {"answers before a silent one", m_folder + "/bus", Bus::Answers,
         "unix:path=" + m_folder + "/bus;unix:abstract=" + abstract.substr(1), false},
        {"not a local socket", m_folder + "/bus", Bus::Silent, "tcp:host=localhost,port=1", false},
        {"no socket named", m_folder + "/bus", Bus::Silent, "unix:tmpdir=" + m_folder, false},
        {"broken escape", m_folder + "/bus", Bus::Silent, "unix:path=" + m_folder + "/bus%2", false},
    };
    for (const auto& c : cases) {
        // Each case binds the same path again, and bind fails on a path that exists, so the socket
        // file of the previous case goes first; the bus itself is closed at the end of each pass.
        std::filesystem::remove(c.socket);
        const FakeBus bus(c.socket, c.bus);
        EXPECT_EQ(tembrik::IsSilentBus(c.address, kPatience), c.silent) << c.what << ": " << c.address;
    }
}

TEST_F(SilentBusTest, TheWindowStartsWithoutASilentBusAndSaysSo)
{
    const std::string path = m_folder + "/bus";
    const FakeBus silent(path, Bus::Silent);
    const std::string address = "unix:path=" + path;
    // AT_SPI_BUS_ADDRESS is unset so that the session bus is the only one reported on stderr.
    ASSERT_EQ(::setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1), 0);
    ASSERT_EQ(::unsetenv("AT_SPI_BUS_ADDRESS"), 0);
    ::testing::internal::CaptureStderr();
    tembrik::LeaveOutSilentBuses();
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "tembrik: the session bus at " + address +
                  " (DBUS_SESSION_BUS_ADDRESS) does not answer: the window starts without it\n");
    // The silent address is replaced by "disabled:", not unset.
    EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "disabled:");
    EXPECT_EQ(std::getenv("AT_SPI_BUS_ADDRESS"), nullptr);
}
