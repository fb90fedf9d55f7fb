/*
 * Exercises the helper functions that read typed members from a RapidJSON value and add them to
 * one. Reading never stops the caller: a bad member gives a neutral value, and in most cases a log
 * line that names the source from the context. Objects and arrays are moved out of their parent,
 * so taking them changes the document. The adding half builds values that the getters then read
 * back, which ties the two halves to one stored form.
 */
#include "Core/Json/RapidJsonHelper.h"

#include "Support/OutputCapture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

const RapidJsonHelper::Context kContext = {"hudchat.json"};

// Gives the complete log line, with the source name of kContext and the closing newline, because
// the prints are compared as whole texts.
std::string Error(const std::string& message)
{
    return "JSON Error (hudchat.json) : " + message + "\n";
}

class RapidJsonHelperTest : public testing::Test
{
protected:
    RapidJsonHelperTest()
    {
        // Each test gets a fresh fixture and so a freshly parsed document. That matters because
        // GetObject and GetArray take members out of it. The members cover good values as well as
        // near misses, such as 1 for a bool, three numbers for a point and a text among the
        // coordinates.
        document.Parse(R"({"name": "Chat", "count": 3, "ratio": 3.5, "shown": true, "flag": 1,
                           "panel": {"width": 10}, "tabs": [{"id": 1}, 7], "offset": [4, -5],
                           "extent": [1, 2, 3], "mixed": [1, "two"], "big": "12"})");
    }

    OutputCapture capture;
    rapidjson::Document document;
};
}

TEST_F(RapidJsonHelperTest, TypedGettersGiveTheMembers)
{
    EXPECT_STREQ("Chat", RapidJsonHelper::GetString(kContext, document, "name"));
    EXPECT_EQ(3, RapidJsonHelper::GetInt(kContext, document, "count"));
    EXPECT_TRUE(RapidJsonHelper::GetBool(kContext, document, "shown"));
    // Points and sizes share one stored form, an array of two integers, so the same member can be
    // read as either. The size keeps its negative -5: the getter does not check the sign.
    EXPECT_EQ(Point(4, -5), RapidJsonHelper::GetPoint(kContext, document, "offset"));
    EXPECT_EQ(Size(4, -5), RapidJsonHelper::GetSize(kContext, document, "offset"));
    EXPECT_TRUE(capture.Prints().empty());
}

TEST_F(RapidJsonHelperTest, EveryMissingOrMistypedMemberIsLoggedAndReadsNeutral)
{
    // One way to misread a member: the call with its check for the neutral value, and the exact
    // prints it must leave.
    struct Case
    {
        const char* name;
        // Does the read itself when called, so it must run after the capture is cleared and before
        // the prints are compared.
        std::function<bool()> neutral;
        Strings prints;
    };
    // A number in place of an object. The getters must notice this themselves, since RapidJSON's
    // own member lookup requires an object.
    rapidjson::Value notAnObject(5);
    const auto isEmpty = [](const char* text) { return text[0] == '\0'; };
    // GetInt is the exception among these getters: a missing member and a fraction such as 3.5
    // both give 0 without a log line, and only a parent that is no object is reported. "width"
    // counts as missing because it is inside "panel", not at the root. For points, a wrong length
    // rejects the whole array, but a bad coordinate is replaced alone: [1, "two"] becomes (1, 0).
    const Case cases[] = {
        {"missing string",
         [&] { return isEmpty(RapidJsonHelper::GetString(kContext, document, "title")); },
         {Error("'title' was not found")}},
        {"number as string",
         [&] { return isEmpty(RapidJsonHelper::GetString(kContext, document, "count")); },
         {Error("'count' is not a String")}},
        {"missing bool",
         [&] { return !RapidJsonHelper::GetBool(kContext, document, "hidden"); },
         {Error("'hidden' was not found")}},
        {"one is not true",
         [&] { return !RapidJsonHelper::GetBool(kContext, document, "flag"); },
         {Error("'flag' is not a Bool")}},
        {"missing int is silent", [&] { return RapidJsonHelper::GetInt(kContext, document, "width") == 0; }, {}},
        {"fraction as int is silent", [&] { return RapidJsonHelper::GetInt(kContext, document, "ratio") == 0; }, {}},
        {"int of no object",
         [&] { return RapidJsonHelper::GetInt(kContext, notAnObject, "count") == 0; },
         {Error("value is not an Object")}},
        {"string of no object",
         [&] { return *RapidJsonHelper::GetString(kContext, notAnObject, "name") == '\0'; },
         {Error("value is not an Object")}},
        {"point of three",
         [&] { return RapidJsonHelper::GetPoint(kContext, document, "extent") == Point(); },
         {Error("'extent' is not a Point. Expected array of 2 values.")}},
        {"size of three",
         [&] { return RapidJsonHelper::GetSize(kContext, document, "extent") == Size(); },
         {Error("'extent' is not a Size. Expected array of 2 values.")}},
        {"point of no array",
         [&] { return RapidJsonHelper::GetPoint(kContext, document, "count") == Point(); },
         {Error("value is not an Array")}},
        {"point with a text coordinate",
         [&] { return RapidJsonHelper::GetPoint(kContext, document, "mixed") == Point(1, 0); },
         {Error("array element is not an Int")}},
        {"missing point",
         [&] { return RapidJsonHelper::GetPoint(kContext, document, "where") == Point(); },
         {Error("'where' was not found")}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Prints pile up in the capture, so without this each case would also see the lines of
        // those before it.
        capture.Clear();
        EXPECT_TRUE(c.neutral());
        EXPECT_EQ(c.prints, capture.Prints());
    }
}

TEST_F(RapidJsonHelperTest, ObjectsAndArraysAreMovedOutOnce)
{
    rapidjson::Value panel;
    // The result is handed over by moving, so panel now owns the content and can be read like any
    // other object.
    RapidJsonHelper::GetObject(kContext, document, "panel", panel);
    ASSERT_TRUE(panel.IsObject());
    EXPECT_EQ(10, RapidJsonHelper::GetInt(kContext, panel, "width"));
    EXPECT_TRUE(capture.Prints().empty());

    // The member was left null: the second taking reports the wrong type.
    RapidJsonHelper::GetObject(kContext, document, "panel", panel);
    // A failed read replaces the old content of the output with an empty object. The caller can go
    // on asking for members and gets neutral values, not the stale width of 10.
    EXPECT_TRUE(panel.IsObject());
    EXPECT_EQ(0u, panel.MemberCount());
    EXPECT_EQ((Strings{Error("'panel' is not an Object")}), capture.Prints());

    capture.Clear();
    rapidjson::Value tabs;
    RapidJsonHelper::GetArray(kContext, document, "tabs", tabs);
    ASSERT_TRUE(tabs.IsArray());
    ASSERT_EQ(2u, tabs.Size());
    rapidjson::Value tab;
    RapidJsonHelper::GetArrayObject(kContext, tabs, 0, tab);
    EXPECT_EQ(1, RapidJsonHelper::GetInt(kContext, tab, "id"));
    // Element 1 is the number 7, so tab is reset to an empty object and does not keep the id of
    // the first element.
    RapidJsonHelper::GetArrayObject(kContext, tabs, 1, tab);
    EXPECT_TRUE(tab.IsObject());
    // Indexes are checked at both ends: with 2 elements, 2 is the first one too high and -1 is too
    // low. The index is signed, so the report shows -1 and not a huge unsigned number.
    RapidJsonHelper::GetArrayObject(kContext, tabs, 2, tab);
    RapidJsonHelper::GetArrayObject(kContext, tabs, -1, tab);
    // The panel is an empty object by now, which is not an array, so the parent is reported before
    // any index is looked at.
    RapidJsonHelper::GetArrayObject(kContext, panel, 0, tab);
    // A text in place of an array clears tabs to an empty array, so loops over its size do
    // nothing.
    RapidJsonHelper::GetArray(kContext, document, "name", tabs);
    EXPECT_TRUE(tabs.IsArray());
    EXPECT_EQ(0u, tabs.Size());
    EXPECT_EQ((Strings{Error("array element is not an Object"),
                       Error("array index 2 is out of range. The array has 2 elements."),
                       Error("array index -1 is out of range. The array has 2 elements."),
                       Error("value is not an Array"), Error("'name' is not an Array")}),
              capture.Prints());
}

TEST_F(RapidJsonHelperTest, AddersBuildMembersThatTheGettersReadBack)
{
    rapidjson::Document built;
    built.SetObject();
    RapidJsonHelper::AddInt(built, "count", -4);
    // 0.25 has an exact binary form, so the stored double can be compared for equality further
    // down.
    RapidJsonHelper::AddFloat(built, "ratio", 0.25f);
    std::string name = "Gryphon";
    RapidJsonHelper::AddString(built, "name", name.c_str());
    // Changing the source after the call shows whether the document holds its own copy; a mere
    // reference would now be stale.
    name = "changed";
    // Stored as text, not as a number. The value is above 2^53 = 9007199254740992, past which a
    // double can't hold every whole number, so a reader that uses doubles would lose the last
    // digit.
    RapidJsonHelper::AddInt64(built, "accountId", INT64_C(76561198000000001));
    RapidJsonHelper::AddPoint(built, "offset", Point(3, -9));
    RapidJsonHelper::AddSize(built, "extent", Size(640, 480));
    rapidjson::Value inner(rapidjson::kObjectType);
    // A plain value has no allocator of its own, so the one of the document it will join is passed
    // in. Memory from another document's allocator could vanish before this tree does.
    RapidJsonHelper::AddInt(inner, built.GetAllocator(), "depth", 2);
    // Adding moves the value and leaves the source null, as RapidJSON does on assignment. Members
    // have to be added to inner before this call.
    RapidJsonHelper::AddValue(built, "inner", inner);
    EXPECT_TRUE(inner.IsNull()) << "moved in";

    EXPECT_EQ(-4, RapidJsonHelper::GetInt(kContext, built, "count"));
    EXPECT_EQ(0.25, built["ratio"].GetDouble());
    EXPECT_STREQ("Gryphon", RapidJsonHelper::GetString(kContext, built, "name")) << "texts are copied";
    EXPECT_STREQ("76561198000000001", RapidJsonHelper::GetString(kContext, built, "accountId"));
    EXPECT_EQ(Point(3, -9), RapidJsonHelper::GetPoint(kContext, built, "offset"));
    EXPECT_EQ(Size(640, 480), RapidJsonHelper::GetSize(kContext, built, "extent"));
    rapidjson::Value read;
    RapidJsonHelper::GetObject(kContext, built, "inner", read);
    EXPECT_EQ(2, RapidJsonHelper::GetInt(kContext, read, "depth"));
    EXPECT_TRUE(capture.IsClean());
    EXPECT_TRUE(capture.Prints().empty());
}

// JSON has no form for NaN or infinity, so AddFloat keeps the member but stores 0 and logs its
// name. The line has no source in brackets, since the adders are given no context.
TEST_F(RapidJsonHelperTest, NonFiniteFloatsAreStoredAsZero)
{
    rapidjson::Document built;
    built.SetObject();
    RapidJsonHelper::AddFloat(built, "nan", std::numeric_limits<float>::quiet_NaN());
    RapidJsonHelper::AddFloat(built, "inf", -std::numeric_limits<float>::infinity());
    EXPECT_EQ(0.0, built["nan"].GetDouble());
    EXPECT_EQ(0.0, built["inf"].GetDouble());
    EXPECT_EQ((Strings{"JSON Error : 'nan' is not a finite number and is written as 0\n",
                       "JSON Error : 'inf' is not a finite number and is written as 0\n"}),
              capture.Prints());
}

TEST_F(RapidJsonHelperTest, AddingToAValueThatIsNoObjectIsReported)
{
    rapidjson::Document built;
    built.SetArray();
    // An array can't take named members. The adder asserts and returns with the array still empty.
    RapidJsonHelper::AddInt(built, "count", 1);
    EXPECT_EQ(0u, built.Size());
    EXPECT_EQ((Strings{"object.IsObject()"}), capture.Asserts());
}
