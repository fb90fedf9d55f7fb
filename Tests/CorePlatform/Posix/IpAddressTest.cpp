/*
 * Checks the byte order of IpAddress, the choice of the local address and the reading of host
 * texts. FakeInterfaces builds the kind of list getifaddrs returns, so the choice can be tested
 * without depending on the machine's network: entries are added first, then Link chains them for
 * SelectLocalAddress. GetLocalHostAddress does look at the real machine, so its test accepts that
 * there may be no address.
 */
#include "Core/Network/IpAddress.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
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
        // Copies at most 15 characters into the zeroed 16, so the name always ends with a null.
        std::strncpy(entry.name, name, sizeof(entry.name) - 1);
        // The family is stored as given, but the address is always read as IPv4 text. An AF_INET6
        // entry thus has the right family and no real IPv6 address, which is enough for an entry
        // that is to be skipped.
        entry.address.sin_family = static_cast<sa_family_t>(family);
        inet_pton(AF_INET, address, &entry.address.sin_addr);
        entry.flags = flags;
    }
    // Gives an entry whose ifa_addr is null, as getifaddrs reports for an interface that has no
    // address.
    void AddWithoutAddress(const char* name, unsigned int flags)
    {
        Add(name, AF_INET, "0.0.0.0", flags);
        entries.back().hasAddress = false;
    }
    // The links are sized in one go, so the pointers to the next element stay valid while they are
    // set. They also point to names and addresses inside the entries, so a later Add may move
    // those and calls for a new Link.
    const ifaddrs* Link()
    {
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

TEST(IpAddressTest, OctetsAreInNetworkOrder)
{
    const IpAddress address = IpAddress::FromOctets(10, 0, 0, 5);
    EXPECT_EQ(address.Octet(0), 10);
    EXPECT_EQ(address.Octet(3), 5);
    in_addr expected{};
    inet_pton(AF_INET, "10.0.0.5", &expected);
    // The value holds the octets in memory order, 10 first, just as inet_pton stores them in
    // s_addr.
    EXPECT_EQ(address.Value(), expected.s_addr);
    EXPECT_TRUE(address.IsValid());
    EXPECT_FALSE(IpAddress(IpAddress::kNoAddress).IsValid());
}

TEST(IpAddressTest, LocalAddressIsTheFirstUpIpv4InterfaceThatIsNotLoopback)
{
    FakeInterfaces interfaces;
    interfaces.Add("lo", AF_INET, "127.0.0.1", IFF_UP | IFF_LOOPBACK);
    interfaces.AddWithoutAddress("tun0", IFF_UP);
    interfaces.Add("eth0", AF_INET6, "0.0.0.0", IFF_UP);
    interfaces.Add("eth1", AF_INET, "192.168.7.20", 0);
    interfaces.Add("eth2", AF_INET, "10.1.2.3", IFF_UP | IFF_RUNNING);
    interfaces.Add("eth3", AF_INET, "10.9.9.9", IFF_UP);
    // lo is loopback, tun0 has no address, eth0 is not IPv4 and eth1 is not up. eth2 is the first
    // that fits, so eth3 is not reached.
    EXPECT_EQ(IpAddress::SelectLocalAddress(interfaces.Link()), IpAddress::FromOctets(10, 1, 2, 3));
}

TEST(IpAddressTest, NoSuitableInterfaceGivesNoAddress)
{
    FakeInterfaces interfaces;
    interfaces.Add("lo", AF_INET, "127.0.0.1", IFF_UP | IFF_LOOPBACK);
    EXPECT_FALSE(IpAddress::SelectLocalAddress(interfaces.Link()).IsValid());
    EXPECT_FALSE(IpAddress::SelectLocalAddress(nullptr).IsValid());
}

TEST(IpAddressTest, LocalHostAddressIsNeverLoopback)
{
    const IpAddress address = IpAddress::GetLocalHostAddress();
    if (address.IsValid())
    {
        EXPECT_NE(address.Octet(0), 127);
    }
}

TEST(IpAddressTest, HostTexts)
{
    EXPECT_EQ(IpAddress::FromHostText("127.0.0.1"), IpAddress::FromOctets(127, 0, 0, 1));
    EXPECT_EQ(IpAddress::FromHostText("192.168.10.200"), IpAddress::FromOctets(192, 168, 10, 200));
    EXPECT_EQ(IpAddress::FromHostText("localhost"), IpAddress::FromOctets(127, 0, 0, 1));
    // The top-level name "invalid" is reserved and never resolves.
    EXPECT_FALSE(IpAddress::FromHostText("no-such-host.invalid").IsValid());
}
