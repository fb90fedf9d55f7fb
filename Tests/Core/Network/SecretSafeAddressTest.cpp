/*
 * Checks which combinations of URL and proxy may carry a secret: HTTPS to a named host, or plain
 * HTTP where both the target and any proxy are on this machine.
 */
#include "Core/Network/SecretSafeAddress.h"

#include <gtest/gtest.h>

TEST(SecretSafeAddressTest, OnlyTlsOrPlainHttpThatStaysOnThisMachineMayCarryASecret)
{
    const struct
    {
        const char* url;
        // Null and empty both mean no proxy. A remote one is accepted for HTTPS but rules out
        // plain HTTP even to a local target.
        const char* proxy;
        bool canCarry;
    } cases[] = {
        {"https://reports.example.com/entries", nullptr, true},
        {"HTTPS://reports.example.com", nullptr, true},
        {"https://reports.example.com/entries", "http://proxy.example.com:3128", true},
        {"http://127.0.0.1:8080/entries", nullptr, true},
        {"http://127.255.3.4/", "", true},
        {"http://LocalHost/entries", nullptr, true},
        {"http://[::1]:8080/entries", nullptr, true},
        {"http://user@localhost/entries", nullptr, true},
        {"http://localhost?x", nullptr, true},
        {"http://127.0.0.1/entries", "127.0.0.1:3128", true},
        {"http://127.0.0.1/entries", "http://localhost:3128", true},
        // Plain HTTP that leaves the machine, or a name that only looks like this machine.
        {"http://reports.example.com/entries", nullptr, false},
        {"http://10.0.0.7/entries", nullptr, false},
        {"http://128.0.0.1/entries", nullptr, false},
        {"http://127.0.0.1.example.com/entries", nullptr, false},
        {"http://127.0.0/entries", nullptr, false},
        {"http://127.0.0.1.5/entries", nullptr, false},
        {"http://127.0.0.256/entries", nullptr, false},
        {"http://127.0.0.0001/entries", nullptr, false},
        {"http://localhost.example.com/entries", nullptr, false},
        {"http://localhost@reports.example.com/entries", nullptr, false},
        {"http://[::1].example.com/", nullptr, false},
        {"http://[::2]/", nullptr, false},
        {"http://[::1/", nullptr, false},
        {"http://", nullptr, false},
        {"http:///entries", nullptr, false},
        {"http://127.0.0.1/entries", "proxy.example.com:3128", false},
        {"http://localhost/entries", "socks5://10.0.0.1", false},
        // No scheme, another scheme, or nothing at all.
        {"reports.example.com/entries", nullptr, false},
        {"localhost/entries", nullptr, false},
        {"ftp://localhost/entries", nullptr, false},
        {"https://", nullptr, false},
        {"", nullptr, false},
        {nullptr, nullptr, false},
    };
    for (const auto& item : cases)
    {
        // The last row has a null URL, so a readable text is put in its place for the failure
        // message.
        SCOPED_TRACE(testing::Message() << (item.url != nullptr ? item.url : "(null)") << " through "
                                        << (item.proxy != nullptr ? item.proxy : "(none)"));
        EXPECT_EQ(SecretSafeAddress::CanCarrySecret(item.url, item.proxy), item.canCarry);
    }
}
