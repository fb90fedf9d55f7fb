// IpAddressAndPort over the POSIX socket address (stands in for the Winsock form).
#include "Core/Network/IpAddressAndPort.h"

#include "Core/String/StringLib.h"
#include "Core/String/StringTokenize.h"
#include "Core/Utility/Output.h"

#include <arpa/inet.h>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <netinet/in.h>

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
    port = static_cast<int32_t>(std::atol(tokenize.GetToken()));
}

FixedString<256> IpAddressAndPort::ToString() const
{
    const FixedString<256> address("%d.%d.%d.%d", ip.Octet(0), ip.Octet(1), ip.Octet(2), ip.Octet(3));
    return FixedString<256>("%s:%d", address.GetBuffer(), port);
}

void IpAddressAndPort::ToSockAddr(sockaddr_in& out) const
{
    const int32_t value = port;
    ASSERT(value >= 0 && value <= USHRT_MAX);
    std::memset(&out, 0, sizeof(out));
    out.sin_family = AF_INET;
    out.sin_addr.s_addr = ip.Value();
    out.sin_port = htons(static_cast<uint16_t>(value));
}
