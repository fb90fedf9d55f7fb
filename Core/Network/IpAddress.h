// An IPv4 address in network byte order (the first octet in the lowest byte).
// Numeric texts are read here; host names go to the resolver the platform installs
// (PosixNetworkAddress on Linux), as do the queries of the local interfaces.
#pragma once

#include <cstdint>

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

    // The numbers-and-dots forms of the C library's inet_aton: one to four parts, each
    // decimal, octal (leading 0) or hexadecimal (0x), the last part filling the bytes
    // left (a.b.c.d, a.b.c, a.b, a); white space may follow. False for anything else.
    static bool FromNumericText(const char* text, IpAddress& address);
    // A numeric text converted directly, otherwise the first IPv4 address the
    // installed resolver finds for the name; kNoAddress when it does not resolve.
    static IpAddress FromHostText(const char* host);

    // The first IPv4 address of a host name; kNoAddress when there is none.
    using NameResolver = IpAddress (*)(const char* name);
    // Null removes the resolver: then names never resolve.
    static void SetNameResolver(NameResolver resolver);

    // This machine's address as others reach it; kNoAddress when there is none.
    using LocalAddressQuery = IpAddress (*)();
    // Null removes the query: then there is no local address.
    static void SetLocalAddressQuery(LocalAddressQuery query);
    static IpAddress GetLocalHostAddress();

private:
    uint32_t value = 0;
};
