/*
 * Checks the storage order of an IPv4 address, the parsing of numeric texts and the choice between
 * parsing and name lookup. The platform's own inet_pton and inet_aton supply the reference values,
 * so the raw value must match what the socket functions expect. The name resolver is shared state,
 * which the last test installs and then removes again.
 */
#include "Core/Network/IpAddress.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <cstring>

namespace
{
IpAddress ResolveEveryNameToTen(const char*)
{
    return IpAddress::FromOctets(10, 10, 10, 10);
}
}

TEST(IpAddressTest, OctetsAreInNetworkOrder)
{
    const IpAddress address = IpAddress::FromOctets(10, 0, 0, 5);
    EXPECT_EQ(address.Octet(0), 10);
    EXPECT_EQ(address.Octet(3), 5);
    in_addr expected{};
    inet_pton(AF_INET, "10.0.0.5", &expected);
    // Compares the raw value with s_addr, so octet 0 has to come first in memory whatever the byte
    // order of the machine.
    EXPECT_EQ(address.Value(), expected.s_addr);
    EXPECT_TRUE(address.IsValid());
    EXPECT_FALSE(IpAddress(IpAddress::kNoAddress).IsValid());
}

// The C library's reading is the reference: the numeric forms must not change meaning.
TEST(IpAddressTest, NumericTextsReadAsTheCLibraryReadsThem)
{
    const char* texts[] = {"127.0.0.1",
                           "192.168.10.200",
                           "0.0.0.0",
                           "255.255.255.255",
                           "127.1",
                           "10.1.258",
                           "0x7f000001",
                           "4294967295",
                           "10.0x10.010.1",
                           "0X0A.0.0.1",
                           "1.2.3.4 x",
                           "1.2.3.4\t",
                           "1.2.65535",
                           "1.16777215",
                           "1.2.3.4x",
                           "256.0.0.1",
                           "1.2.3.4.5",
                           "",
                           "08.1.1.1",
                           "1.2.65536",
                           "4294967296",
                           "0x",
                           "0x.1.1.1",
                           "1..2",
                           ".1",
                           "-1",
                           "+1.2.3.4",
                           " 1.2.3.4",
                           "1.2.3.",
                           "0xffffffff",
                           "0x100000000",
                           "077777777777",
                           "99999999999999999999999",
                           "1.256.3.4",
                           "localhost"};
    for (const char* text : texts)
    {
        in_addr reference{};
        // The table holds no expected results; the library decides for each text whether it is an
        // address at all.
        const bool expected = inet_aton(text, &reference) != 0;
        IpAddress address(123);
        EXPECT_EQ(IpAddress::FromNumericText(text, address), expected) << text;
        // For a refused text only the return value is compared, as the reference then holds no
        // address.
        if (expected)
        {
            EXPECT_EQ(address.Value(), reference.s_addr) << text;
        }
    }
}

TEST(IpAddressTest, HostNamesGoToTheInstalledResolverAndNumericTextsDoNot)
{
    // Needs a state without a resolver, so a test that installs one has to put null back.
    EXPECT_FALSE(IpAddress::FromHostText("localhost").IsValid());
    IpAddress::SetNameResolver(&ResolveEveryNameToTen);
    EXPECT_EQ(IpAddress::FromHostText("localhost"), IpAddress::FromOctets(10, 10, 10, 10));
    // Numeric texts are parsed before any lookup; otherwise this would be 10.10.10.10.
    EXPECT_EQ(IpAddress::FromHostText("192.168.10.200"), IpAddress::FromOctets(192, 168, 10, 200));
    IpAddress::SetNameResolver(nullptr);
    EXPECT_FALSE(IpAddress::FromHostText("localhost").IsValid());
}
