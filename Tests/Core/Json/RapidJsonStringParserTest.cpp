/*
 * Follows JSON text through the parser: Parse turns it into a root handle, and the typed getters
 * read members from that handle. Whatever the text, the root is an object, so callers need no
 * check of their own before they read. Problems become log lines with the source name given to the
 * constructor, and reads fall back to neutral values. Handles are tied to the parser that made
 * them, and values written by the builder must come back unchanged.
 */
#include "Core/Json/RapidJsonStringParser.h"

#include "Core/Json/RapidJsonStringBuilder.h"
#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

std::string RapidJsonStringParserError(const std::string& message)
{
    return "JSON Error (ui_tips.json) : " + message + "\n";
}
}

TEST(RapidJsonStringParserTest, TypedMembersOfTheRoot)
{
    OutputCapture capture;
    RapidJsonStringParser parser("ui_tips.json");
    RapidJsonParsedValue root =
        parser.Parse(R"({"enabled": true, "title": "Tips", "seen": 12, "accountId": "-9000000000000000001",
                         "tips": [{"id": 4}, {"id": 5}]})");
    EXPECT_TRUE(parser.FindMember(root, "tips"));
    EXPECT_TRUE(parser.GetBool(root, "enabled"));
    EXPECT_STREQ("Tips", parser.GetString(root, "title"));
    EXPECT_EQ(12, parser.GetInt(root, "seen"));
    EXPECT_EQ(12, parser.GetIntOrZero(root, "seen"));
    // The value is stored as text because it is too large for a double to hold exactly. The final
    // 1 shows that no digit was rounded away, and the minus sign is parsed as well.
    EXPECT_EQ(INT64_C(-9000000000000000001), parser.GetInt64(root, "accountId"));

    // An output handle is created for its parser first and filled by GetArray afterwards.
    RapidJsonParsedValue tips(parser);
    parser.GetArray(root, "tips", tips);
    ASSERT_TRUE(tips.value.IsArray());
    ASSERT_EQ(2u, tips.value.Size());
    rapidjson::Value tip;
    RapidJsonHelper::GetArrayObject(parser.Context(), tips.value, 1, tip);
    EXPECT_EQ(5, RapidJsonHelper::GetInt(parser.Context(), tip, "id"));
    EXPECT_TRUE(capture.Prints().empty());
    EXPECT_TRUE(capture.IsClean());
}

// Covers valid JSON of the wrong kind, such as an array or a text, along with broken input: empty,
// cut off, or with something after the closing brace. All of them end the same way, as an empty
// root object.
TEST(RapidJsonStringParserTest, RootThatIsNoObjectReadsEveryMemberAsAbsent)
{
    for (const char* text : {"[1, 2]", "not json", "", "{\"open\": ", "{} trailing", "\"text\""})
    {
        SCOPED_TRACE(text);
        // Created anew for each text, so the prints of one round don't run into the next.
        OutputCapture capture;
        RapidJsonStringParser parser("ui_tips.json");
        RapidJsonParsedValue root = parser.Parse(text);
        EXPECT_TRUE(root.value.IsObject());
        // The parse failure is logged once, and the read then reports its own missing member. The
        // handle stays usable, so two lines are expected, in this order.
        EXPECT_EQ(0, parser.GetInt(root, "seen"));
        EXPECT_EQ((Strings{RapidJsonStringParserError("Root element is not an object"),
                           RapidJsonStringParserError("'seen' was not found")}),
                  capture.Prints());
    }
}

TEST(RapidJsonStringParserTest, EveryMistypedMemberIsLogged)
{
    OutputCapture capture;
    RapidJsonStringParser parser("ui_tips.json");
    RapidJsonParsedValue root =
        parser.Parse(R"({"ratio": 3.5, "count": 4, "id": 76561198000000001, "flag": "true", "list": {}})");
    // GetIntOrZero gives 0 for a wrong type and for a missing member without a log line, which
    // suits optional members. GetInt below reports the same "ratio".
    EXPECT_EQ(0, parser.GetIntOrZero(root, "ratio"));
    EXPECT_EQ(0, parser.GetIntOrZero(root, "missing"));
    EXPECT_TRUE(capture.Prints().empty()) << "the silent form says nothing";

    EXPECT_EQ(0, parser.GetInt(root, "ratio"));
    EXPECT_STREQ("", parser.GetString(root, "count"));
    EXPECT_FALSE(parser.GetBool(root, "flag"));
    // A 64-bit id must be stored as text; a plain number is refused even when it would fit, and
    // the result is 0.
    EXPECT_EQ(0, parser.GetInt64(root, "id"));
    EXPECT_FALSE(parser.FindMember(root, "missing"));
    RapidJsonParsedValue list(parser);
    // The member is an object, so the output becomes an empty array, which can still be looped
    // over.
    parser.GetArray(root, "list", list);
    EXPECT_TRUE(list.value.IsArray());
    EXPECT_EQ((Strings{RapidJsonStringParserError("'ratio' is not an Int"),
                       RapidJsonStringParserError("'count' is not a String"),
                       RapidJsonStringParserError("'flag' is not a Bool"),
                       RapidJsonStringParserError("'id' is not an String (to parse as Int64)"),
                       RapidJsonStringParserError("'missing' was not found"),
                       RapidJsonStringParserError("'list' is not an Array")}),
              capture.Prints());
}

// INT64_MAX is 9223372036854775807, the largest value and one that a double would round up to
// 2^63, out of range for the type. Reading it back intact shows that writer and reader agree on
// the text form.
TEST(RapidJsonStringParserTest, AnInt64WrittenByTheHelperReadsBackUnchanged)
{
    OutputCapture capture;
    RapidJsonStringBuilder builder;
    rapidjson::Value ids(rapidjson::kObjectType);
    RapidJsonHelper::AddInt64(ids, builder.GetAllocator(), "accountId", INT64_MAX);
    builder.AddValue("ids", ids);
    builder.AddString("plain", "x");
    builder.Finalize();

    RapidJsonStringParser parser("ui_tips.json");
    RapidJsonParsedValue root = parser.Parse(builder.GetString());
    RapidJsonParsedValue idsRead(parser);
    // Fills the value inside the handle directly through the helper, after which the parser's
    // getters can read the nested object.
    RapidJsonHelper::GetObject(parser.Context(), root.value, "ids", idsRead.value);
    EXPECT_EQ(INT64_MAX, parser.GetInt64(idsRead, "accountId"));
    EXPECT_TRUE(capture.Prints().empty());
}

TEST(RapidJsonStringParserTest, HandlesOfAnotherParserAreRefused)
{
    OutputCapture capture;
    RapidJsonStringParser parser("ui_tips.json");
    RapidJsonStringParser other("other.json");
    RapidJsonParsedValue root = parser.Parse(R"({"tips": [1]})");
    RapidJsonParsedValue foreign(other);
    // The handle was made for another parser. A RapidJSON value relies on the allocator of its
    // document, so mixing the two could leave it pointing at freed memory. The call asserts and
    // leaves the output null.
    parser.GetArray(root, "tips", foreign);
    EXPECT_TRUE(foreign.value.IsNull());
    EXPECT_EQ((Strings{"&_parser == &out._parser"}), capture.Asserts());
}

TEST(RapidJsonStringParserTest, DeeplyNestedInputDoesNotRunTheStackOut)
{
    OutputCapture capture;
    // Deep enough that a parser calling itself once for each bracket would need 200000 nested
    // calls and be likely to overflow the stack.
    const int depth = 200000;
    std::string text = "{\"deep\": ";
    text.append(depth, '[');
    text.append(depth, ']');
    // A member behind the nested part: reading its 1 shows that parsing got past all the brackets
    // and did not give up on the way.
    text += ", \"after\": 1}";
    RapidJsonStringParser parser("ui_tips.json");
    RapidJsonParsedValue root = parser.Parse(text.c_str());
    EXPECT_EQ(1, parser.GetInt(root, "after"));
    EXPECT_TRUE(capture.Prints().empty());
}
