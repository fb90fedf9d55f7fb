// An IPv4 address with a port, read from and written as host:port text. The
// platform's socket address is made from it by PosixNetworkAddress.
#pragma once

#include "Core/Network/IpAddress.h"
#include "Core/String/FixedString.h"

#include <cstdint>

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

    IpAddress ip;
    int32_t port = 0; // host byte order
};
