/*
 * Checks that splitting a text gives its tokens in order, drops the empty ones and leaves the
 * source text as it was.
 */
#include "Core/String/SplitString.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Texts(const DynamicVector<DynamicString>& tokens)
{
    std::vector<std::string> texts;
    for (int32_t i = 0; i < tokens.Count(); ++i)
        texts.emplace_back(tokens[i].GetBuffer());
    return texts;
}
}

TEST(SplitStringTest, TokensInOrderWithoutEmptyOnesAndTheTextUnchanged)
{
    const struct
    {
        const char* text;
        // Each character here separates on its own, so ", " splits "x, y z" at the comma and at
        // both spaces, and the empty token between comma and space is dropped.
        const char* delimiters;
        std::vector<std::string> expected;
    } cases[] = {
        {"a;b;c", ";", {"a", "b", "c"}},
        {";;a;;b;", ";", {"a", "b"}},
        {"x, y z", ", ", {"x", "y", "z"}},
        {"whole", ";", {"whole"}},
        {";;;", ";", {}},
        {"", ";", {}},
    };
    OutputCapture capture;
    for (const auto& item : cases)
    {
        SCOPED_TRACE(item.text);
        // Copied before the call, because a splitter that writes terminators into its input would
        // change the text being compared.
        const std::string before = item.text;
        EXPECT_EQ(Texts(SplitString(item.text, item.delimiters)), item.expected);
        EXPECT_EQ(before, item.text);
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(SplitStringTest, TokensLongerThanAFixedBufferStayWhole)
{
    // The 3000 characters must come back as one uncut token.
    const std::string longToken(3000, 'k');
    const std::string text = longToken + "|end";
    EXPECT_EQ(Texts(SplitString(text.c_str(), "|")), (std::vector<std::string>{longToken, "end"}));
}
