/*
 * Checks how an IPv4 address is picked from a list of network interfaces, looked up from a host
 * name and written into a socket address. FakeInterfaces collects entries by hand, and Link()
 * threads them into the ifaddrs chain that the selection walks, so the choice does not depend on
 * the machine's own interfaces. The conversion tests read the filled sockaddr_in back through
 * ntohs and inet_ntop.
 */
#include "CorePlatform/Posix/PosixNetworkAddress.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <string>
#include <vector>

namespace
{
// A hand-made interface list for the local-address choice.
class FakeInterfaces
{
public:
    void Add(const char* name, int family, const char* address, unsigned int flags)
    {
        Entry& entry = entries.emplace_back();
        // Copies at most 15 characters. strncpy adds no terminator when it cuts, so the
        // zero-filled sixteenth byte ends the name.
        std::strncpy(entry.name, name, sizeof(entry.name) - 1);
        entry.address.sin_family = static_cast<sa_family_t>(family);
        inet_pton(AF_INET, address, &entry.address.sin_addr);
        entry.flags = flags;
    }
    void AddWithoutAddress(const char* name, unsigned int flags)
    {
        Add(name, AF_INET, "0.0.0.0", flags);
        // getifaddrs may report an interface whose ifa_addr is null; clearing the flag makes
        // Link() build such a node.
        entries.back().hasAddress = false;
    }
    const ifaddrs* Link()
    {
        // Sized in one go before any node is pointed to. The nodes point into both vectors, so the
        // list is good until the next Add or Link, and no longer than this object.
        links.assign(entries.size(), ifaddrs{});
        for (size_t i = 0; i < entries.size(); ++i)
        {
            links[i].ifa_name = entries[i].name;
            links[i].ifa_flags = entries[i].flags;
            links[i].ifa_addr = entries[i].hasAddress ? reinterpret_cast<sockaddr*>(&entries[i].address) : nullptr;
            links[i].ifa_next = i + 1 < entries.size() ? &links[i + 1] : nullptr;
        }
        return links.empty() ? nullptr : &links[0];
    }

private:
    struct Entry
    {
        char name[16] = {};
        sockaddr_in address{};
        unsigned int flags = 0;
        bool hasAddress = true;
    };
    std::vector<Entry> entries;
    std::vector<ifaddrs> links;
};
}

TEST(PosixNetworkAddressTest, LocalAddressIsTheFirstUpIpv4InterfaceThatIsNotLoopback)
{
    FakeInterfaces interfaces;
    // The entries before eth2 fail for one reason each: loopback, no address, not AF_INET, not up.
    // eth3 would also do, so it shows that the earlier match wins.
    interfaces.Add("lo", AF_INET, "127.0.0.1", IFF_UP | IFF_LOOPBACK);
    interfaces.AddWithoutAddress("tun0", IFF_UP);
    interfaces.Add("eth0", AF_INET6, "0.0.0.0", IFF_UP);
    interfaces.Add("eth1", AF_INET, "192.168.7.20", 0);
    interfaces.Add("eth2", AF_INET, "10.1.2.3", IFF_UP | IFF_RUNNING);
    interfaces.Add("eth3", AF_INET, "10.9.9.9", IFF_UP);
    EXPECT_EQ(PosixNetworkAddress::SelectLocalAddress(interfaces.Link()), IpAddress::FromOctets(10, 1, 2, 3));
}

TEST(PosixNetworkAddressTest, NoSuitableInterfaceGivesNoAddress)
{
    FakeInterfaces interfaces;
    interfaces.Add("lo", AF_INET, "127.0.0.1", IFF_UP | IFF_LOOPBACK);
    EXPECT_FALSE(PosixNetworkAddress::SelectLocalAddress(interfaces.Link()).IsValid());
    EXPECT_FALSE(PosixNetworkAddress::SelectLocalAddress(nullptr).IsValid());
}

TEST(PosixNetworkAddressTest, LocalHostAddressIsNeverLoopback)
{
    const IpAddress address = PosixNetworkAddress::GetLocalHostAddress();
    // A machine without a suitable interface gives no address, so there is nothing to compare
    // then.
    if (address.IsValid())
    {
        EXPECT_NE(address.Octet(0), 127);
    }
}

TEST(PosixNetworkAddressTest, HostNamesResolveToTheirFirstIpv4Address)
{
    EXPECT_EQ(PosixNetworkAddress::ResolveHostName("localhost"), IpAddress::FromOctets(127, 0, 0, 1));
    // The .invalid domain is reserved and never resolves.
    EXPECT_FALSE(PosixNetworkAddress::ResolveHostName("no-such-host.invalid").IsValid());
}

TEST(PosixNetworkAddressTest, SocketAddressIsInNetworkOrder)
{
    OutputCapture capture;
    sockaddr_in socketAddress{};
    PosixNetworkAddress::ToSockAddr(IpAddressAndPort("192.168.0.9:27015"), socketAddress);
    EXPECT_EQ(socketAddress.sin_family, AF_INET);
    EXPECT_EQ(ntohs(socketAddress.sin_port), 27015);
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &socketAddress.sin_addr, text, sizeof(text));
    EXPECT_STREQ(text, "192.168.0.9");
    EXPECT_TRUE(capture.IsClean());
}

TEST(PosixNetworkAddressTest, PortOutOfRangeIsReportedAndCut)
{
    OutputCapture capture;
    sockaddr_in socketAddress{};
    // 65616 does not fit in 16 bits; its low 16 bits are 65616 - 65536 = 80, the port expected
    // below.
    PosixNetworkAddress::ToSockAddr(IpAddressAndPort(IpAddress::FromOctets(1, 2, 3, 4), 65536 + 80), socketAddress);
    EXPECT_EQ(ntohs(socketAddress.sin_port), 80);
    EXPECT_EQ(capture.Asserts(), std::vector<std::string>{"value >= 0 && value <= USHRT_MAX"});
}
