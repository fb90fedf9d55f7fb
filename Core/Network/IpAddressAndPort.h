// An IPv4 address with a port, read from and written as host:port text.
// Implemented by the platform layer (CorePlatform/Posix/IpAddressAndPort.cpp).
#pragma once

#include "Core/Network/IpAddress.h"
#include "Core/String/FixedString.h"

#include <cstdint>

struct sockaddr_in;

class IpAddressAndPort
{
public:
    IpAddressAndPort() = default;
    IpAddressAndPort(IpAddress address, int32_t portNumber)
        : ip(address)
        , port(portNumber)
    {
    }
    // "host:port"; the host is a dotted address or a name that is resolved (no
    // address when it does not resolve). A missing host or port is reported and
    // leaves that part 0.
    explicit IpAddressAndPort(const char* text);

    // "%d.%d.%d.%d:%d"
    FixedString<256> ToString() const;
    // A port outside 0 to 65535 is reported and converted as its low 16 bits.
    void ToSockAddr(sockaddr_in& out) const;

    IpAddress ip;
    int32_t port = 0; // host byte order
};
