#include "Core/Type/StringHash.h"

#include <gtest/gtest.h>

namespace
{
struct HashCase
{
    const char* text;
    uint32_t expected;
};

// The signed-byte cases tell this hash apart from one that reads bytes as unsigned; the longer
// texts take the bytes several at a time, with and without a remainder.
const HashCase kHashCases[] = {
    {"", 0x811C9DC5u},
    {"abc", 0xE71E55CBu},
    {"\xC3\xA9", 0x9C817C7Du},
    {"Keep", 0xDEF5D32Au},
    {"Ability_Heal_Radius", 0x4DD1503Bu},
    {"Unit_\xC3\xA9_Footman", 0x8C4F980Bu},
};
}

TEST(StringHashTest, MatchesPinnedValues)
{
    for (const HashCase& c : kHashCases)
        EXPECT_EQ(c.expected, ComputeStringHash(c.text)) << "text of length " << std::char_traits<char>::length(c.text);
}
