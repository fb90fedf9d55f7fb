/*
 * Table cases loop a tokenizer over a text with HasToken, GetToken and Next and compare copies of
 * its tokens, while two further tests use it directly to pin where tokens live and what happens
 * past the end. It cuts tokens by writing into the text it is given, so each run needs a writable
 * buffer that outlives it.
 */
#include "Core/String/StringTokenize.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Tokens(const char* text, const char* delimiters)
{
    // A literal may not be written to, hence the copy, which dies with this function after the
    // tokens are copied out.
    std::string writable(text);
    std::vector<std::string> tokens;
    for (StringTokenize tokenize(writable.data(), delimiters); tokenize.HasToken(); tokenize.Next())
        tokens.emplace_back(tokenize.GetToken());
    return tokens;
}

struct TokenCase
{
    const char* text;
    const char* delimiters;
    std::vector<std::string> tokens;
};
}

TEST(StringTokenizeTest, Table)
{
    const TokenCase cases[] = {
        {",,", ",", {}},
        {",a,", ",", {"a"}},
        {"", ",", {}},
        {"1, 2, 3", ",", {"1", " 2", " 3"}},
        {"a,,b", ",", {"a", "b"}},
        {"a b\tc", " \t", {"a", "b", "c"}},
        {"abc", ",", {"abc"}},
    };
    for (const TokenCase& c : cases)
    {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.tokens, Tokens(c.text, c.delimiters));
    }
}

TEST(StringTokenizeTest, TokensAreCutOutOfTheCallersText)
{
    char text[] = "ab,cd";
    StringTokenize tokenize(text, ",");
    EXPECT_EQ(text, tokenize.GetToken());
    tokenize.Next();
    // The second token starts after "ab" and the comma at index 2, which becomes the first token's
    // terminator.
    EXPECT_EQ(text + 3, tokenize.GetToken());
    EXPECT_EQ('\0', text[2]);
}

TEST(StringTokenizeTest, AskingPastTheLastTokenAsserts)
{
    OutputCapture capture;
    char text[] = "a";
    StringTokenize tokenize(text, ",");
    tokenize.Next();
    EXPECT_FALSE(tokenize.HasToken());
    EXPECT_STREQ("", tokenize.GetToken());
    tokenize.Next();
    EXPECT_FALSE(tokenize.HasToken());
    // GetToken and the second Next account for one assert each, and both still return.
    EXPECT_EQ(std::vector<std::string>({"HasToken()", "HasToken()"}), capture.Asserts());
}
