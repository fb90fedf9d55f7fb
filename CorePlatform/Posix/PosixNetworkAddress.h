// The system's side of the IPv4 addresses (stands in for the Winsock host-name
// calls): host names through the POSIX resolver, the local address from the
// interface list, and the socket address of an endpoint.
#pragma once

#include "Core/Network/IpAddressAndPort.h"

struct ifaddrs;
struct sockaddr_in;

class PosixNetworkAddress
{
public:
    // The first IPv4 address the name resolves to; kNoAddress when it does not.
    // Installed as IpAddress's name resolver while the platform systems live.
    static IpAddress ResolveHostName(const char* name);
    // The address of the first IPv4 interface that is up and not loopback;
    // kNoAddress, with a log line, when there is none. Taken from the interfaces
    // rather than from the host name, which on Linux usually resolves to loopback.
    static IpAddress GetLocalHostAddress();
    // The same choice over a given interface list.
    static IpAddress SelectLocalAddress(const ifaddrs* interfaces);
    // A port outside 0 to 65535 is reported and converted as its low 16 bits.
    static void ToSockAddr(const IpAddressAndPort& endpoint, sockaddr_in& out);
};
