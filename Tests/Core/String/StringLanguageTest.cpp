/*
 * Checks the name and table code of each language against a list in enum order, and that values
 * outside the range assert and give empty texts.
 */
#include "Core/String/StringLanguage.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StringLanguageTest, EachLanguageHasItsNameAndTheCodeOfItsTable)
{
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"English", "en"},  {"French", "fr"},  {"German", "de"},  {"Polish", "pl"},    {"Portuguese", "pt"},
        {"Romanian", "ro"}, {"Russian", "ru"}, {"Spanish", "es"}, {"Ukrainian", "uk"}, {"Italian", "it"}};
    // The loop below uses the enum value as an index into this list, so a differing count must end
    // the test first. A new language needs its pair at the position of its value.
    ASSERT_EQ(static_cast<size_t>(kStringLanguageCount), expected.size());
    OutputCapture capture;
    for (int32_t value = 0; value < kStringLanguageCount; ++value)
    {
        const StringLanguage language = static_cast<StringLanguage>(value);
        EXPECT_EQ(expected[value].first, ToString(language));
        EXPECT_EQ(expected[value].second, ToCode(language));
    }
    EXPECT_TRUE(capture.IsClean());
}

TEST(StringLanguageTest, AValueOutsideTheLanguagesAssertsAndHasNoNameOrCode)
{
    OutputCapture capture;
    // Tries the invalid value and the first one past the last language.
    for (StringLanguage language : {StringLanguage::Invalid, static_cast<StringLanguage>(kStringLanguageCount)})
    {
        capture.Clear();
        EXPECT_STREQ("", ToString(language));
        EXPECT_STREQ("", ToCode(language));
        // One assertion comes from each of the two calls.
        EXPECT_EQ((std::vector<std::string>{"false", "false"}), capture.Asserts());
    }
}
