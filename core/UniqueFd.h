// A file handle that closes itself. Closing a handle that was only read from
// cannot lose data; a handle that was written to is closed with Close(), whose
// result is checked.
#pragma once

#include <cerrno>
#include <unistd.h>
#include <utility>

namespace tembrik {

class UniqueFd {
public:
    UniqueFd() = default;
    explicit UniqueFd(int handle) : m_handle(handle) {}
    ~UniqueFd()
    {
        if (m_handle >= 0)
            ::close(m_handle);
    }
    UniqueFd(UniqueFd&& other) noexcept : m_handle(std::exchange(other.m_handle, -1)) {}
    UniqueFd& operator=(UniqueFd&& other) noexcept
    {
        UniqueFd gone(std::move(*this));
        m_handle = std::exchange(other.m_handle, -1);
        return *this;
    }
    UniqueFd(const UniqueFd&) = delete;
    UniqueFd& operator=(const UniqueFd&) = delete;

    int Get() const { return m_handle; }
    bool IsOpen() const { return m_handle >= 0; }
    // Hands the handle over to the caller, who closes it.
    int Release() { return std::exchange(m_handle, -1); }
    // Closes the handle; answers the system's error, 0 when the close worked.
    int Close()
    {
        const int handle = Release();
        return handle < 0 || ::close(handle) == 0 ? 0 : errno;
    }

private:
    int m_handle = -1;
};

}  // namespace tembrik
