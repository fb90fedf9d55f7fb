/*
 * Splits host:port text at the colon and resolves the host before reading the port; ToString
 * prints the resolved octets, so a host given by name comes out as its dotted address.
 */
#include "Core/Network/IpAddressAndPort.h"

#include "Core/String/StringTokenize.h"
#include "Core/Utility/Output.h"

#include <cstdlib>

IpAddressAndPort::IpAddressAndPort(const char* text)
{
    FixedString<256> buffer(text);
    StringTokenize tokenize(buffer.GetBuffer(), ":");
    if (!ASSERT(tokenize.HasToken()))
        return;
    ip = IpAddress::FromHostText(tokenize.GetToken());
    tokenize.Next();
    if (!ASSERT(tokenize.HasToken()))
        return;
    // Text that does not start with a number gives port 0.
    port = static_cast<int32_t>(std::atol(tokenize.GetToken()));
}

FixedString<256> IpAddressAndPort::ToString() const
{
    const FixedString<256> address("%d.%d.%d.%d", ip.Octet(0), ip.Octet(1), ip.Octet(2), ip.Octet(3));
    return FixedString<256>("%s:%d", address.GetBuffer(), port);
}
