#include "Core/Type/StringHash.h"

#include <gtest/gtest.h>

namespace
{
struct HashCase
{
    const char* text;
    uint32_t expected;
};

// The signed-byte case tells this hash apart from one that reads bytes as unsigned.
const HashCase kHashCases[] = {
    {"", 0x811C9DC5u},
    {"abc", 0xE71E55CBu},
    {"\xC3\xA9", 0x9C817C7Du},
};
}

TEST(StringHashTest, MatchesPinnedValues)
{
    for (const HashCase& c : kHashCases)
        EXPECT_EQ(c.expected, ComputeStringHash(c.text)) << "text of length " << std::char_traits<char>::length(c.text);
}
