/*
 * Turns host text into an IPv4 address, trying the numeric forms first and handing other text to
 * an installed name resolver. The resolver and the local address query are process-wide atomic
 * function pointers; until one is set, the lookup that needs it yields kNoAddress.
 */
#include "Core/Network/IpAddress.h"

#include "Core/String/StringLib.h"

#include <atomic>
#include <charconv>
#include <cstring>

namespace
{
std::atomic<IpAddress::NameResolver> g_nameResolver{nullptr};
std::atomic<IpAddress::LocalAddressQuery> g_localAddressQuery{nullptr};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsHexDigit(char c)
{
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// One part with its C base: "0x" and a hexadecimal digit, a leading 0, or decimal.
// A "0x" without a digit after it is the part 0, followed by the 'x'.
bool ReadPart(const char*& text, uint64_t& part)
{
    if (!IsDigit(*text))
        return false;
    int base = 10;
    const char* digits = text;
    if (text[0] == '0' && (text[1] == 'x' || text[1] == 'X') && IsHexDigit(text[2]))
    {
        base = 16;
        digits = text + 2;
    }
    else if (text[0] == '0')
    {
        base = 8;
    }
    // from_chars takes no "0x" prefix, hence the skip above. It stops at the first character
    // outside the base: "08" reads as 0 and leaves the '8', which the caller then rejects.
    const std::from_chars_result result = std::from_chars(digits, digits + std::strlen(digits), part, base);
    if (result.ec != std::errc() || part > 0xFFFFFFFFu)
        return false;
    text = result.ptr;
    return true;
}

}

IpAddress IpAddress::FromOctets(uint8_t a, uint8_t b, uint8_t c, uint8_t d)
{
    // The first octet goes into the lowest byte: 1, 2, 3, 4 become 0x04030201.
    return IpAddress(static_cast<uint32_t>(a) | (static_cast<uint32_t>(b) << 8) | (static_cast<uint32_t>(c) << 16) |
                     (static_cast<uint32_t>(d) << 24));
}

bool IpAddress::FromNumericText(const char* text, IpAddress& address)
{
    // The most a last part can hold after 0, 1, 2 or 3 leading bytes.
    static constexpr uint64_t kLastPartMaximum[4] = {0xFFFFFFFFu, 0xFFFFFFu, 0xFFFFu, 0xFFu};
    uint8_t leading[4] = {};
    int32_t leadingCount = 0;
    uint64_t part = 0;
    for (;;)
    {
        if (!ReadPart(text, part))
            return false;
        if (*text != '.')
            break;
        // A part followed by a dot is one byte, and at most three may precede the last.
        if (leadingCount == 3 || part > 0xFFu)
            return false;
        leading[leadingCount++] = static_cast<uint8_t>(part);
        ++text;
    }
    // White space ends the address and whatever follows it is ignored. On failure the caller's
    // address stays untouched.
    if ((*text != '\0' && !IsAsciiSpace(*text)) || part > kLastPartMaximum[leadingCount])
        return false;

    // The last part fills the low-order bytes of the host-order value.
    uint32_t hostOrder = static_cast<uint32_t>(part);
    // Leading bytes fill from the top. "1.2" gives 0x01000000 | 2, hence the octets 1, 0, 0 and 2.
    for (int32_t i = 0; i < leadingCount; ++i)
        hostOrder |= static_cast<uint32_t>(leading[i]) << (24 - 8 * i);
    address = FromOctets(static_cast<uint8_t>(hostOrder >> 24), static_cast<uint8_t>(hostOrder >> 16),
                         static_cast<uint8_t>(hostOrder >> 8), static_cast<uint8_t>(hostOrder));
    return true;
}

IpAddress IpAddress::FromHostText(const char* host)
{
    IpAddress numeric;
    if (FromNumericText(host, numeric))
        return numeric;
    // Loaded once, so the null test and the call use the same pointer even if another thread
    // replaces it in between.
    const NameResolver resolver = g_nameResolver.load();
    return resolver != nullptr ? resolver(host) : IpAddress(kNoAddress);
}

void IpAddress::SetNameResolver(NameResolver resolver)
{
    g_nameResolver.store(resolver);
}

void IpAddress::SetLocalAddressQuery(LocalAddressQuery query)
{
    g_localAddressQuery.store(query);
}

IpAddress IpAddress::GetLocalHostAddress()
{
    const LocalAddressQuery query = g_localAddressQuery.load();
    return query != nullptr ? query() : IpAddress(kNoAddress);
}
