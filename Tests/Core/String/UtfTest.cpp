/*
 * Each row is cut twice, by asking for the prefix length and by copying into a buffer, and both
 * must stop at the same character boundary.
 */
#include "Core/String/Utf.h"

#include <gtest/gtest.h>

#include <string>

TEST(UtfTest, ACutTextEndsBetweenTwoCharacters)
{
    const struct
    {
        const char* name;
        std::string text;
        int maxBytes;
        std::string cut;
    } cases[] = {
        {"fits", "name", 8, "name"},
        {"plain cut", "streamer", 6, "stream"},
        {"two-byte character kept whole", "ab\xC3\xA9", 4, "ab\xC3\xA9"},
        {"two-byte character left out", "ab\xC3\xA9", 3, "ab"},
        {"four-byte character left out", "a\xF0\x9F\x98\x80z", 4, "a"},
        // A malformed sequence is one character: a stray continuation byte, a lead byte at the end.
        {"malformed", "a\x80\xC3", 2, "a\x80"},
        {"nothing fits", "\xE2\x82\xAC", 2, ""},
        {"no room", "a", 0, ""},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(static_cast<int>(c.cut.size()), Utf::WholeCharacterPrefixLength(c.text.c_str(), c.maxBytes))
            << c.name;
        // Filled beforehand so that an empty cut proves the copy wrote a terminator.
        char buffer[16] = "untouched";
        // The size includes the terminator: a limit of 3 bytes passes 4, and "ab" plus a two-byte
        // character yields "ab".
        Utf::CopyWholeCharacters(buffer, c.maxBytes + 1, c.text.c_str());
        EXPECT_EQ(c.cut, buffer) << c.name;
    }
}
