#include "CorePlatform/Curl/CurlDebugText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <curl/curl.h>
#include <string>

namespace
{
std::string LineOf(int kind, const char* text)
{
    CurlDebugText::Line line;
    if (!CurlDebugText::MakeLine(kind, text, std::strlen(text), line))
        return "<not logged>";
    return line.GetBuffer();
}
} // namespace

TEST(CurlDebugTextTest, OnlyInformationalTextsAreLogged)
{
    for (const int kind : {CURLINFO_HEADER_OUT, CURLINFO_HEADER_IN, CURLINFO_DATA_OUT, CURLINFO_DATA_IN,
                           CURLINFO_SSL_DATA_OUT, CURLINFO_SSL_DATA_IN})
        EXPECT_EQ(LineOf(kind, "X-ApiKey: abc\r\n"), "<not logged>") << kind;
    EXPECT_EQ(LineOf(CURLINFO_TEXT, "Connected to localhost\n"), "Connected to localhost");
}

TEST(CurlDebugTextTest, SecretHeaderValuesAreMasked)
{
    const struct
    {
        const char* text;
        const char* line;
    } cases[] = {
        {"X-ApiKey: abc\r\n", "X-ApiKey: ***"},
        {"Authorization: Basic dXNlcg==\n", "Authorization: ***"},
        {"Proxy-Authenticate: x", "Proxy-Authenticate: ***"},
        {"X-Session-TOKEN: t1", "X-Session-TOKEN: ***"},
        {"Set-Cookie: id=1\nCookie: id=2\n", "Set-Cookie: ***\nCookie: ***"},
        {"Content-Length: 42\n", "Content-Length: 42"},
        {"Host: keystone.invalid:80\n", "Host: keystone.invalid:80"},
    };
    for (const auto& entry : cases)
        EXPECT_EQ(LineOf(CURLINFO_TEXT, entry.text), entry.line) << entry.text;
}
