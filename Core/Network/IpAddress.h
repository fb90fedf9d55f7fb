// An IPv4 address in network byte order (the first octet in the lowest byte).
// The system queries (name resolution, the local interfaces) are implemented by
// the platform layer (CorePlatform/Posix/IpAddress.cpp).
#pragma once

#include <cstdint>

struct ifaddrs;

class IpAddress
{
public:
    // All bits set: no address (a lookup failed).
    static constexpr uint32_t kNoAddress = 0xFFFFFFFFu;

    IpAddress() = default;
    explicit IpAddress(uint32_t networkOrderValue)
        : value(networkOrderValue)
    {
    }
    static IpAddress FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d);

    uint32_t Value() const { return value; }
    // Octet 0 is the first of the dotted form.
    uint8_t Octet(int32_t index) const { return static_cast<uint8_t>(value >> (8 * index)); }
    bool IsValid() const { return value != kNoAddress; }
    bool operator==(const IpAddress& other) const { return value == other.value; }

    // The address of the first IPv4 interface that is up and not loopback;
    // kNoAddress, with a log line, when there is none.
    static IpAddress GetLocalHostAddress();
    // The same choice over a given interface list.
    static IpAddress SelectLocalAddress(const ifaddrs* interfaces);
    // A dotted numeric text converted directly, otherwise the first IPv4 address
    // the name resolves to; kNoAddress when it does not resolve.
    static IpAddress FromHostText(const char* host);

private:
    uint32_t value = 0;
};
