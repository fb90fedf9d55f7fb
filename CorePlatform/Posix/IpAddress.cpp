// IpAddress over the POSIX resolver and interface list (stands in for the
// Winsock host-name calls): the local address is taken from the interfaces
// rather than from the host name, which on Linux usually resolves to loopback.
#include "Core/Network/IpAddress.h"

#include "Core/Utility/Output.h"

#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

IpAddress IpAddress::FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    return IpAddress(static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 8) | (static_cast<uint32_t>(c) << 16) |
                     (static_cast<uint32_t>(d) << 24));
}

IpAddress IpAddress::SelectLocalAddress(const ifaddrs* interfaces)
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
    return IpAddress(kNoAddress);
}

IpAddress IpAddress::GetLocalHostAddress()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
    {
        OUTPUT_PRINT("getifaddrs failed: %s", std::strerror(errno));
        return IpAddress(kNoAddress);
    }
    const IpAddress address = SelectLocalAddress(interfaces);
    freeifaddrs(interfaces);
    if (!address.IsValid())
        OUTPUT_PRINT("No IPv4 network interface is up besides loopback");
    return address;
}

IpAddress IpAddress::FromHostText(const char* host)
{
    in_addr numeric{};
    if (inet_aton(host, &numeric) != 0)
        return IpAddress(numeric.s_addr);

    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* results = nullptr;
    if (getaddrinfo(host, nullptr, &hints, &results) != 0 || results == nullptr)
        return IpAddress(kNoAddress);
    sockaddr_in address{};
    std::memcpy(&address, results->ai_addr, sizeof(address));
    freeaddrinfo(results);
    return IpAddress(address.sin_addr.s_addr);
}
