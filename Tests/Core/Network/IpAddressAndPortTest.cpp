/*
 * Checks how a "host:port" text is split, resolved and printed again, and how often a missing part
 * is reported. A stub resolver takes the place of real name lookup, so the results do not depend
 * on the network.
 */
#include "Core/Network/IpAddressAndPort.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace
{
// Knows one name, as the platform's resolver would.
IpAddress ResolveLocalhostOnly(const char* name)
{
    return std::strcmp(name, "localhost") == 0 ? IpAddress::FromOctets(127, 0, 0, 1) : IpAddress(IpAddress::kNoAddress);
}
}

TEST(IpAddressAndPortTest, AddressTexts)
{
    struct Case
    {
        const char* text;
        const char* printed;
        size_t assertCount; // each "tokenize.HasToken()"
    };
    const Case cases[] = {
        {"127.0.0.1:27015", "127.0.0.1:27015", 0},
        {"10.0.0.5:4000", "10.0.0.5:4000", 0},
        {"localhost:80", "127.0.0.1:80", 0},
        {"::192.168.1.2::443", "192.168.1.2:443", 0},
        {"1.2.3.4:65535:junk", "1.2.3.4:65535", 0},
        {"1.2.3.4:http", "1.2.3.4:0", 0},
        {"1.2.3.4:12ab", "1.2.3.4:12", 0},
        {"no-such-host.invalid:7", "255.255.255.255:7", 0},
        {"localhost", "127.0.0.1:0", 1},
        {"8.8.4.4:", "8.8.4.4:0", 1},
        {"", "0.0.0.0:0", 1},
        {":::", "0.0.0.0:0", 1},
    };
    // The resolver is shared by all addresses, so it is installed before the first one is built
    // and removed after the last.
    IpAddress::SetNameResolver(&ResolveLocalhostOnly);
    for (const Case& test : cases)
    {
        // A new capture for each row keeps the assertion counts separate. Empty tokens between
        // colons are skipped, a port without leading digits reads as 0, and a text with neither
        // host nor port still asserts only once.
        OutputCapture capture;
        const IpAddressAndPort address(test.text);
        EXPECT_STREQ(address.ToString(), test.printed) << test.text;
        EXPECT_EQ(capture.Asserts().size(), test.assertCount) << test.text;
        for (const std::string& assertion : capture.Asserts())
            EXPECT_EQ(assertion, "tokenize.HasToken()");
    }
    IpAddress::SetNameResolver(nullptr);
}
