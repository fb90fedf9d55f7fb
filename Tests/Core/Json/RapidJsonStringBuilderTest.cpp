/*
 * Builds JSON text through a small object with a fixed order of use: add members, finalize once,
 * then fetch the text. The output is compared literally where the layout matters, and otherwise
 * parsed again and compared by value. Calls out of order are reported and leave the text as it
 * was.
 */
#include "Core/Json/RapidJsonStringBuilder.h"

#include "Core/Json/RapidJsonHelper.h"
#include "Core/Json/RapidJsonStringParser.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

TEST(RapidJsonStringBuilderTest, OneMemberSpreadsOverThreeLinesIndentedByFourSpaces)
{
    OutputCapture capture;
    RapidJsonStringBuilder builder;
    builder.AddInt("version", 2);
    builder.Finalize();
    EXPECT_STREQ("{\n    \"version\": 2\n}", builder.GetString());
    EXPECT_TRUE(capture.IsClean());
}

TEST(RapidJsonStringBuilderTest, NestedValuesAndEveryKindReadBack)
{
    OutputCapture capture;
    RapidJsonStringBuilder builder;
    // The quotes inside the name must be escaped in the text and come back unescaped after
    // parsing.
    builder.AddString("name", "Ashen \"Vale\"");
    builder.AddFloat("scale", 1.5f);
    rapidjson::Value layout(rapidjson::kObjectType);
    // The nested value is filled with the builder's own allocator, so its memory lives as long as
    // the tree it is moved into.
    RapidJsonHelper::AddPoint(layout, builder.GetAllocator(), "topLeft", Point(5, 6));
    builder.AddValue("layout", layout);
    builder.Finalize();

    RapidJsonStringParser parser("layout.json");
    RapidJsonParsedValue root = parser.Parse(builder.GetString());
    EXPECT_STREQ("Ashen \"Vale\"", parser.GetString(root, "name"));
    EXPECT_EQ(1.5, root.value["scale"].GetDouble());
    rapidjson::Value read;
    RapidJsonHelper::GetObject(parser.Context(), root.value, "layout", read);
    EXPECT_EQ(Point(5, 6), RapidJsonHelper::GetPoint(parser.Context(), read, "topLeft"));
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(RapidJsonStringBuilderTest, NonFiniteNumbersNeverBreakTheText)
{
    OutputCapture capture;
    RapidJsonStringBuilder builder;
    builder.AddFloat("speed", std::numeric_limits<float>::infinity());
    // A value built outside the helpers reaches the writer as it is.
    rapidjson::Value raw(std::numeric_limits<double>::quiet_NaN());
    builder.AddValue("raw", raw);
    builder.Finalize();
    // Both the float member and the ready-made value come out as 0.0, with the member names kept.
    // A bare nan or inf would make the whole text unreadable, which the second parse rules out.
    EXPECT_STREQ("{\n    \"speed\": 0.0,\n    \"raw\": 0.0\n}", builder.GetString());
    rapidjson::Document reparsed;
    reparsed.Parse(builder.GetString());
    EXPECT_FALSE(reparsed.HasParseError());
}

TEST(RapidJsonStringBuilderTest, UseOutOfOrderIsReported)
{
    OutputCapture capture;
    RapidJsonStringBuilder builder;
    // Asking before Finalize gives an empty text and the first assert. The late member and the
    // second Finalize give the other two, and the text stays "{}", so the late member is not in
    // it.
    EXPECT_STREQ("", builder.GetString());
    builder.Finalize();
    builder.AddInt("late", 1);
    builder.Finalize();
    EXPECT_STREQ("{}", builder.GetString());
    EXPECT_EQ((Strings{"_isFinalized", "!_isFinalized", "!_isFinalized"}), capture.Asserts());
}
