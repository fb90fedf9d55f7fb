#include "CorePlatform/Posix/PosixNetworkAddress.h"

#include "Core/Utility/Output.h"

#include <arpa/inet.h>
#include <cerrno>
#include <climits>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

IpAddress PosixNetworkAddress::ResolveHostName(const char* name)
{
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(name, nullptr, &hints, &results) != 0 || results == nullptr)
        return IpAddress(IpAddress::kNoAddress);
    sockaddr_in address{};
    std::memcpy(&address, results->ai_addr, sizeof(address));
    freeaddrinfo(results);
    return IpAddress(address.sin_addr.s_addr);
}

IpAddress PosixNetworkAddress::SelectLocalAddress(const ifaddrs* interfaces)
{
    for (const ifaddrs* entry = interfaces; entry != nullptr; entry = entry->ifa_next)
    {
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET)
            continue;
        if ((entry->ifa_flags & IFF_UP) == 0 || (entry->ifa_flags & IFF_LOOPBACK) != 0)
            continue;
        sockaddr_in address{};
        std::memcpy(&address, entry->ifa_addr, sizeof(address));
        return IpAddress(address.sin_addr.s_addr);
    }
    return IpAddress(IpAddress::kNoAddress);
}

IpAddress PosixNetworkAddress::GetLocalHostAddress()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
    {
        OUTPUT_PRINT("getifaddrs failed: %s", std::strerror(errno));
        return IpAddress(IpAddress::kNoAddress);
    }
    const IpAddress address = SelectLocalAddress(interfaces);
    freeifaddrs(interfaces);
    if (!address.IsValid())
        OUTPUT_PRINT("No IPv4 network interface is up besides loopback");
    return address;
}

void PosixNetworkAddress::ToSockAddr(const IpAddressAndPort& endpoint, sockaddr_in& out)
{
    const int32_t value = endpoint.port;
    ASSERT(value >= 0 && value <= USHRT_MAX);
    std::memset(&out, 0, sizeof(out));
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = endpoint.ip.Value();
    out.sin_port = htons(static_cast<uint16_t>(value));
}
