/*
 * Parses texts with numbered placeholders into literal and parameter fragments, then builds output
 * from those fragments and up to four parameters. A table drives most of the syntax through one
 * parameterized test, which checks the fragments, the built text and the errors of both phases.
 * The separate tests cover long texts, the fragment limit, repeated parsing and repeated building.
 * Parsing comes once and first; building can then be repeated with other parameters.
 */
#include "Core/String/FragmentedString.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// One row of the syntax table, holding what parsing and then building must give for one source
// text.
struct FragmentCase
{
    // A doubled opening brace stands for one literal brace, while a closing brace outside a
    // parameter stays as it is: "Gold: {{0}} {0}" gives the literal "Gold: {0}} " and then
    // parameter 0.
    const char* source;
    // Each fragment as "L:text" for a literal, "P:index:optionKind:optionValue" for a parameter.
    Strings fragments;
    // A parse error does not stop the parser. An empty or unreadable index is reported and becomes
    // 0, so "Level {two}" builds as "Level A", while a parameter that is never closed is reported
    // and dropped.
    Strings parseErrors;
    // Built with the parameters "A", "B" and no third or fourth.
    const char* built;
    // A parameter that was not supplied adds nothing to the output and gives one error for each
    // fragment using it, so "{0} of {2}" builds "A of " with one report.
    Strings buildErrors;
};

// Flattens a fragment to one string so that a whole parse result can be compared as a list. An
// option of "+3" on index 1 reads "P:1:2:3", "*12" on index 0 gives "P:0:1:12", and "-4" or a bare
// number has kind 0.
std::string Describe(const StringFragment& fragment)
{
    if (fragment.type == StringFragmentType::Literal)
        return std::string("L:") + fragment.text.GetBuffer();
    if (fragment.type == StringFragmentType::Param)
    {
        return "P:" + std::to_string(fragment.paramIndex) + ":" + std::to_string(fragment.optionKind) + ":" +
               std::to_string(fragment.optionValue);
    }
    return "Invalid";
}

// The report quotes the whole source text, so each expected error has to be made from the row's
// own source.
std::string RequiresParam(int index, const char* source)
{
    return "StringFragment formatting requires Param:" + std::to_string(index) + ". Source String = '" + source + "'";
}

class FragmentedStringCaseTest : public testing::TestWithParam<FragmentCase>
{
};
}

TEST_P(FragmentedStringCaseTest, ParsesAndBuildsAsTheSyntaxSays)
{
    const FragmentCase& c = GetParam();
    OutputCapture capture;
    FragmentedString fragmented(c.source);
    fragmented.ParseFragments();

    Strings fragments;
    for (const StringFragment& fragment : fragmented.Fragments())
        fragments.push_back(Describe(fragment));
    EXPECT_EQ(c.fragments, fragments);
    EXPECT_EQ(c.parseErrors, capture.Errors());
    EXPECT_TRUE(capture.Asserts().empty());

    // Dropping the parse errors here keeps them out of the comparison with the build errors below.
    capture.Clear();
    DynamicString out;
    // Old content in the output shows that building replaces the text and does not append to it.
    out.Append("stale");
    fragmented.BuildString(out, "A", "B", nullptr, nullptr);
    EXPECT_STREQ(c.built, out.GetBuffer());
    EXPECT_EQ(c.buildErrors, capture.Errors());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, FragmentedStringCaseTest, testing::Values(
    FragmentCase{"Plain text", {"L:Plain text"}, {}, "Plain text", {}},
    FragmentCase{"", {}, {}, "", {}},
    FragmentCase{"{0} and {1}", {"P:0:0:0", "L: and ", "P:1:0:0"}, {}, "A and B", {}},
    FragmentCase{"{1}{0}", {"P:1:0:0", "P:0:0:0"}, {}, "BA", {}},
    FragmentCase{"Gold: {{0}} {0}", {"L:Gold: {0}} ", "P:0:0:0"}, {}, "Gold: {0}} A", {}},
    FragmentCase{"a } b", {"L:a } b"}, {}, "a } b", {}},
    FragmentCase{"Deals {1:+3} damage", {"L:Deals ", "P:1:2:3", "L: damage"}, {}, "Deals B damage", {}},
    FragmentCase{"{0:*12}{1:-4}{0:7}", {"P:0:1:12", "P:1:0:4", "P:0:0:7"}, {}, "ABA", {}},
    FragmentCase{"{:1}", {"P:1:0:0"}, {}, "B", {}},
    FragmentCase{"{0:5:9}", {"P:0:0:5"}, {}, "A", {}},
    FragmentCase{"{-0}", {"P:0:0:0"}, {}, "A", {}},
    FragmentCase{"x{{y", {"L:x{y"}, {}, "x{y", {}},
    FragmentCase{"{a{b}", {"P:0:0:0"},
                 {"String fragments parse error - could not parse param fragment index: {a{b} - a{b"}, "A", {}},
    FragmentCase{"Hit {0} for {1", {"L:Hit ", "P:0:0:0", "L: for "},
                 {"String fragments parse error - Param not closed: 'Hit {0} for {1'"}, "Hit A for ", {}},
    FragmentCase{"Empty {} here", {"L:Empty ", "P:0:0:0", "L: here"},
                 {"String fragments parse error - Empty param fragment found: 'Empty {} here'"}, "Empty A here", {}},
    FragmentCase{"{:}", {"P:0:0:0"}, {"String fragments parse error - Empty param fragment found: '{:}'"}, "A", {}},
    FragmentCase{"Level {two}", {"L:Level ", "P:0:0:0"},
                 {"String fragments parse error - could not parse param fragment index: Level {two} - two"},
                 "Level A", {}},
    FragmentCase{"{0} of {2}", {"P:0:0:0", "L: of ", "P:2:0:0"}, {}, "A of ", {RequiresParam(2, "{0} of {2}")}},
    FragmentCase{"{7}{-1}", {"P:7:0:0", "P:-1:0:0"}, {}, "",
                 {RequiresParam(7, "{7}{-1}"), RequiresParam(-1, "{7}{-1}")}},
    FragmentCase{"Drachen \xC3\xA4 {1} \xE2\x82\xAC", {"L:Drachen \xC3\xA4 ", "P:1:0:0", "L: \xE2\x82\xAC"}, {},
                 "Drachen \xC3\xA4 B \xE2\x82\xAC", {}}));
// clang-format on

TEST(FragmentedStringTest, TextsLongerThanTwoHundredFiftySixCharactersAreParsedWhole)
{
    OutputCapture capture;
    // Three-byte characters too, so that neither the UTF-16 nor the UTF-8 side may cut.
    std::string longText(300, 'x');
    // Each long part is 500 UTF-16 units but 900 UTF-8 bytes, since a euro sign is one unit and
    // three bytes.
    for (int i = 0; i < 200; ++i)
        longText += "\xE2\x82\xAC";
    const std::string source = longText + "{0}" + longText;
    FragmentedString fragmented(source.c_str());
    fragmented.ParseFragments();
    ASSERT_EQ(3, fragmented.Fragments().Count());

    DynamicString out;
    fragmented.BuildString(out, "!", nullptr, nullptr, nullptr);
    EXPECT_EQ(longText + "!" + longText, std::string(out.GetBuffer()));
    EXPECT_TRUE(capture.IsClean());
}

TEST(FragmentedStringTest, AnEleventhFragmentIsReportedAndDropped)
{
    OutputCapture capture;
    // Five letter and parameter pairs make ten fragments and the final "f" would be the eleventh.
    // The push asserts and the letter is missing from the built text.
    FragmentedString fragmented("a{0}b{1}c{0}d{1}e{0}f");
    fragmented.ParseFragments();
    EXPECT_EQ(10, fragmented.Fragments().Count());
    EXPECT_EQ(Strings{"CanPushBack()"}, capture.Asserts());

    DynamicString out;
    fragmented.BuildString(out, "0", "1", nullptr, nullptr);
    EXPECT_STREQ("a0b1c0d1e0", out.GetBuffer());
}

TEST(FragmentedStringTest, ParsingTwiceIsReportedAndAppends)
{
    OutputCapture capture;
    FragmentedString fragmented("x{0}");
    fragmented.ParseFragments();
    EXPECT_TRUE(capture.IsClean());
    // The second parse asserts but still runs without clearing the list, so the two fragments
    // become four.
    fragmented.ParseFragments();
    EXPECT_EQ(Strings{"fragments.Count() == 0"}, capture.Asserts());
    EXPECT_EQ(4, fragmented.Fragments().Count());
}

TEST(FragmentedStringTest, BuildingManyTimesUsesTheParametersOfEachBuild)
{
    OutputCapture capture;
    FragmentedString fragmented("{1} beats {0}");
    fragmented.ParseFragments();
    DynamicString out;
    fragmented.BuildString(out, "Rook", "Warden", nullptr, nullptr);
    EXPECT_STREQ("Warden beats Rook", out.GetBuffer());
    // The same fragments and output are used again, so neither the earlier names nor the earlier
    // text may remain. Parameters that no fragment asks for are ignored without a report.
    fragmented.BuildString(out, "Ash", "Vey", "unused", "unused");
    EXPECT_STREQ("Vey beats Ash", out.GetBuffer());
    EXPECT_TRUE(capture.IsClean());
}

TEST(FragmentedStringTest, TheParameterNumberOfALiteralIsReported)
{
    OutputCapture capture;
    StringFragment literal;
    literal.type = StringFragmentType::Literal;
    // Asking a literal for its parameter number asserts and gives -1.
    EXPECT_EQ(-1, literal.GetParamIndex());
    EXPECT_EQ(Strings{"type == StringFragmentType::Param"}, capture.Asserts());
}
