// The D-Bus buses that the toolkit connects to while the window starts: the
// session bus, and the accessibility bus where the environment names one.
// The toolkit waits without end for a bus that takes the connection and never
// answers (a bus daemon that hangs). The window program leaves such a bus out
// before the toolkit starts, so the window opens without it (no screen reader,
// no desktop services through the bus) instead of never. A bus that is not
// there at all needs nothing: the toolkit finds that out at once.
#pragma once

#include <chrono>
#include <string>

namespace tembrik {

// Whether the bus at `address` (a D-Bus address, as in
// DBUS_SESSION_BUS_ADDRESS) takes a connection to its local socket and then
// gives no answer to a client's first word within `patience`. A bus that is
// not there, that closes the connection, or that is reached otherwise than
// through a local socket is not silent.
bool IsSilentBus(const std::string& address, std::chrono::milliseconds patience);

// Points each bus variable of the environment whose bus is silent at no bus,
// saying so in one line on standard error for each.
void LeaveOutSilentBuses();

}  // namespace tembrik
