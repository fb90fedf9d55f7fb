#include "Core/Type/StringHash.h"

#include <gtest/gtest.h>

#include <string>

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

// The form given the length hashes exactly the first length bytes: the pinned texts by their own
// length, and a prefix of a longer text as the prefix alone.
TEST(StringHashTest, TheLengthFormHashesTheFirstLengthBytes)
{
    for (const HashCase& c : kHashCases)
        EXPECT_EQ(c.expected, ComputeStringHash(c.text, std::char_traits<char>::length(c.text))) << c.text;
    const char* const longer = "Ability_Heal_Radius_Extra";
    EXPECT_EQ(0x4DD1503Bu, ComputeStringHash(longer, 19));
    EXPECT_EQ(0xE71E55CBu, ComputeStringHash("abcdef", 3));
}
