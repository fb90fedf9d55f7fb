/*
 * Checks how QorRestJsonObject reads members of a parsed rapidjson value by name, and what it
 * reports when a member is absent, null or of the wrong type. Most of the work is table driven: a
 * cell pairs a small JSON text with a getter, the answer is turned into text, and one test body
 * compares it and the captured reports with the cell. The separate tests further down cover what a
 * cell can't hold, such as two reports from one call, time zones and arrays of records. They
 * create an OutputCapture before the reader runs, because the expected reports are read back from
 * it.
 */
#include "Game/Qor/QorRestJsonObject.h"

#include "Game/ServiceRecords/QorEnums.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedTimeZone.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>
#include <sstream>
#include <string>
#include <vector>

namespace
{
// One row for HasObject. Several rows differ from a true one in a single respect, such as letter
// case, one character more or less in the name, or the type of the value.
struct HasObjectCase
{
    const char* json;
    const char* name;
    bool expected;
};

class QorRestJsonObjectCaseTest : public testing::TestWithParam<HasObjectCase>
{
};
}

// HasObject takes the raw rapidjson value, so it can be asked before a QorRestJsonObject is built.
// A root that is an array answers false although its element has the member, so the root's type
// must be tested before the lookup, which rapidjson allows on objects only. With a repeated name
// the first one decides: [] then {} gives false, {} then 1 gives true.
TEST_P(QorRestJsonObjectCaseTest, HasObjectIsTrueOnlyForAMemberOfThatExactNameHoldingAnObject)
{
    const HasObjectCase& c = GetParam();
    rapidjson::Document document;
    document.Parse(c.json);
    // A mistyped row stops here. Without this, a row that expects false could pass just because
    // its text did not parse.
    ASSERT_FALSE(document.HasParseError()) << c.json;
    EXPECT_EQ(c.expected, QorRestJsonObject::HasObject(document, c.name)) << c.json;
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, QorRestJsonObjectCaseTest, testing::Values(
    HasObjectCase{R"({"chatters": {"moderators": [], "viewers": ["ash"]}})", "chatters", true},
    HasObjectCase{R"({"chatters": {}})", "chatters", true},
    HasObjectCase{R"({"chatters": ["ash"]})", "chatters", false},
    HasObjectCase{R"({"Chatters": {}})", "chatters", false},
    HasObjectCase{R"({"chatters": null})", "chatters", false},
    HasObjectCase{R"({"chatters": true})", "chatters", false},
    HasObjectCase{R"({"chatters": 3})", "chatters", false},
    HasObjectCase{R"({"chatters": "none"})", "chatters", false},
    HasObjectCase{R"({"chatter": {}})", "chatters", false},
    HasObjectCase{R"({"chatters2": {}})", "chatters", false},
    HasObjectCase{R"({"chatters": [], "chatters": {}})", "chatters", false},
    HasObjectCase{R"({"chatters": {}, "chatters": 1})", "chatters", true},
    HasObjectCase{R"({})", "chatters", false},
    HasObjectCase{R"([{"chatters": {}}])", "chatters", false}));
// clang-format on

namespace
{
using RestJsonGetter = std::string (*)(const QorRestJsonObject& object);

// The quotes make an empty answer visible in a cell and in a failure message, as ''.
std::string JsonText(const char* text)
{
    return std::string("'") + text + "'";
}

// Prints with the stream's default of six significant digits, which is why the largest float
// appears as 3.40282e+38 and 30.0 as 30. Whole numbers of seven or more digits would turn into
// exponent form, so expected values in the table must be written the way this prints them.
std::string JsonNumber(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

// Joins with commas, so the strings ash and elm become ash,elm. An array that is missing and one
// with nothing readable in it both become the empty text, and the report column has to tell such
// cells apart.
std::string JsonTexts(const DynamicVector<DynamicString>& texts)
{
    std::string joined;
    for (const DynamicString& text : texts)
        joined += std::string(joined.empty() ? "" : ",") + text.GetBuffer();
    return joined;
}

// One cell of the getter table. All getters read the member "V", so the JSON text has to use that
// name.
struct RestJsonGetterCase
{
    const char* label;
    // A plain function pointer suffices because the lambdas below capture nothing; one with a
    // capture would not convert to it.
    RestJsonGetter getter;
    const char* json;
    // The answer as text, which lets numbers, flags, dates and lists share one table. For a failed
    // read it is the fallback the getter returns.
    std::string value;
    // The one report expected, empty for none.
    std::string report;
};

// GoogleTest finds this operator when it prints the parameter of a test, so a failure names the
// getter and its JSON instead of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const RestJsonGetterCase& c)
{
    return out << c.label << " on " << c.json;
}

class QorRestJsonObjectGetterTest : public testing::TestWithParam<RestJsonGetterCase>
{
};

// clang-format off
const RestJsonGetter kGetString = [](const QorRestJsonObject& o) { return JsonText(o.GetString("V")); };
// Absent and null both give the empty text silently, but a value of another type is still
// reported: optional covers absence, not a wrong type.
const RestJsonGetter kGetOptionalString = [](const QorRestJsonObject& o) { return JsonText(o.GetOptionalString("V")); };
// What counts is how rapidjson stored the number: 5 is accepted, 5.0 is held as a double and
// refused, and 3000000000 is refused because it is above 2147483647. A refused value gives 0 and a
// report, while null gives 0 silently.
const RestJsonGetter kGetInt = [](const QorRestJsonObject& o) { return JsonNumber(o.GetInt("V")); };
// The default of -1 differs from the 0 of GetInt, so a cell shows which fallback was used. Absent,
// null and wrongly typed values all end in -1, and the last is also reported.
const RestJsonGetter kGetOptionalInt = [](const QorRestJsonObject& o) { return JsonNumber(o.GetOptionalInt("V", -1)); };
// std::to_string keeps all the digits, where JsonNumber would turn 3000000000 into 3e+09. The
// value 1e3 is whole, but its exponent makes rapidjson store a double, so it is refused.
const RestJsonGetter kGetInt64 = [](const QorRestJsonObject& o) { return std::to_string(o.GetInt64("V")); };
const RestJsonGetter kGetOptionalInt64 = [](const QorRestJsonObject& o) { return std::to_string(o.GetOptionalInt64("V")); };
// Needs a value held as a double: 30.0 and 1e3 pass, while a plain 30 is reported and gives 0.
// 1e300 is beyond the range of a float and comes back as the largest finite one, with no report.
const RestJsonGetter kGetFloat = [](const QorRestJsonObject& o) { return JsonNumber(o.GetFloat("V")); };
// Null and absence part ways here: an absent member gives the default 1.5, null gives 0, and a
// plain 5 gives 1.5 with a report. GetOptionalInt differs, as it returns its default for null too.
const RestJsonGetter kGetOptionalFloat = [](const QorRestJsonObject& o) { return JsonNumber(o.GetOptionalFloat("V", 1.5f)); };
// Numbers are not taken as flags: 1 gives false with a report, whereas null gives false without
// one.
const RestJsonGetter kGetBool = [](const QorRestJsonObject& o) { return std::string(o.GetBool("V") ? "true" : "false"); };
const RestJsonGetter kGetOptionalBool = [](const QorRestJsonObject& o) { return std::string(o.GetOptionalBool("V") ? "true" : "false"); };
// The answer is in seconds since the start of 1970 in UTC, so 1970-01-02T00:00:00Z reads as 86400.
// An empty text gives 0 silently, and a text that is no time, such as soon, gives 0 with a report.
const RestJsonGetter kGetDate = [](const QorRestJsonObject& o) { return std::to_string(o.GetDateTime("V").GetTime()); };
const RestJsonGetter kGetOptionalDate = [](const QorRestJsonObject& o) { return std::to_string(o.GetOptionalDateTime("V").GetTime()); };
// Counts elements of whatever type, so [1, "a", null] gives 3. A missing or null member counts as
// 0 silently, but an object is reported.
const RestJsonGetter kGetCount = [](const QorRestJsonObject& o) { return JsonNumber(o.GetArrayCount("V")); };
// Elements that are not strings are skipped without a report, so the list can be shorter than
// GetArrayCount says.
const RestJsonGetter kGetStrings = [](const QorRestJsonObject& o) { return JsonTexts(o.GetStringArray("V")); };
// Elements are accepted by the same rule as in GetInt: from [1, 2.0, "3", 4, 3000000000] just 1
// and 4 remain, again without a report.
const RestJsonGetter kGetInts = [](const QorRestJsonObject& o) {
    std::string joined;
    for (int32_t value : o.GetIntArray("V"))
        joined += (joined.empty() ? "" : ",") + std::to_string(value);
    return joined;
};
const RestJsonGetter kGetIsInt = [](const QorRestJsonObject& o) { return std::string(o.IsInt("V") ? "true" : "false"); };
// Compared by number: EuWest is 3 and a name that matches nothing is -1. Matching is case
// sensitive, so euwest fails. Null is reported as an invalid value with an empty name.
const RestJsonGetter kGetEnum = [](const QorRestJsonObject& o) { return JsonNumber(static_cast<int32_t>(o.GetEnum<Qor::Region>("V"))); };
// An unknown name gives -1 silently, unlike the other optional getters, which report a value they
// can't use.
const RestJsonGetter kGetOptionalEnum = [](const QorRestJsonObject& o) { return JsonNumber(static_cast<int32_t>(o.GetOptionalEnum<Qor::Region>("V"))); };

// The date and enum getters give this text too, because they read their member as a string first.
const std::string kGetStringMissing = "Value(string) not found in JSON object : V";
const std::string kGetStringWrong = "Value found on JSON object but is incorrect type. Expected string : V";
const std::string kGetIntWrong = "Value found on JSON object but is incorrect type. Expected int : V";
const std::string kGetInt64Wrong = "Value found on JSON object but is incorrect type. Expected int64 : V";
// GetFloat speaks of a double here, the type it looks for in rapidjson, although its report for a
// missing member says float.
const std::string kGetDoubleWrong = "Value found on JSON object but is incorrect type. Expected double : V";
const std::string kGetBoolWrong = "Value found on JSON object but is incorrect type. Expected bool : V";
const std::string kGetNotArray = "Value found on JSON object expected to be array. { Name:V }";
// clang-format on
} // namespace

TEST_P(QorRestJsonObjectGetterTest, AnswersItsValueOrDefaultWithTheReportOfTheCell)
{
    const RestJsonGetterCase& c = GetParam();
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse(c.json);
    ASSERT_FALSE(document.HasParseError());
    const QorRestJsonObject object(document);
    EXPECT_EQ(c.getter(object), c.value);
    // A cell without a report demands that no error is captured at all; it does not mean that
    // errors are ignored.
    const std::vector<std::string> expected =
        c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report};
    EXPECT_EQ(capture.Errors(), expected);
    // Bad data in a cell may cause an error report but must not trip an assert.
    EXPECT_TRUE(capture.Asserts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, QorRestJsonObjectGetterTest, testing::Values(
    RestJsonGetterCase{"string", kGetString, R"({"V": "ash"})", "'ash'", ""},
    RestJsonGetterCase{"string", kGetString, R"({})", "''", kGetStringMissing},
    RestJsonGetterCase{"string", kGetString, R"({"V": null})", "''", ""},
    RestJsonGetterCase{"string", kGetString, R"({"V": 5})", "''", kGetStringWrong},
    RestJsonGetterCase{"optional string", kGetOptionalString, R"({})", "''", ""},
    RestJsonGetterCase{"optional string", kGetOptionalString, R"({"V": null})", "''", ""},
    RestJsonGetterCase{"optional string", kGetOptionalString, R"({"V": true})", "''", kGetStringWrong},
    RestJsonGetterCase{"int", kGetInt, R"({"V": 5})", "5", ""},
    RestJsonGetterCase{"int", kGetInt, R"({"V": 5.0})", "0", kGetIntWrong},
    RestJsonGetterCase{"int", kGetInt, R"({"V": 3000000000})", "0", kGetIntWrong},
    RestJsonGetterCase{"int", kGetInt, R"({})", "0", "Value(int) not found in JSON object : V"},
    RestJsonGetterCase{"int", kGetInt, R"({"V": null})", "0", ""},
    RestJsonGetterCase{"optional int", kGetOptionalInt, R"({})", "-1", ""},
    RestJsonGetterCase{"optional int", kGetOptionalInt, R"({"V": null})", "-1", ""},
    RestJsonGetterCase{"optional int", kGetOptionalInt, R"({"V": "five"})", "-1", kGetIntWrong},
    RestJsonGetterCase{"optional int", kGetOptionalInt, R"({"V": 7})", "7", ""},
    RestJsonGetterCase{"int64", kGetInt64, R"({"V": 3000000000})", "3000000000", ""},
    RestJsonGetterCase{"int64", kGetInt64, R"({"V": 5})", "5", ""},
    RestJsonGetterCase{"int64", kGetInt64, R"({"V": 1e3})", "0", kGetInt64Wrong},
    RestJsonGetterCase{"int64", kGetInt64, R"({})", "0", "Value(int64) not found in JSON object : V"},
    RestJsonGetterCase{"optional int64", kGetOptionalInt64, R"({})", "0", ""},
    RestJsonGetterCase{"optional int64", kGetOptionalInt64, R"({"V": "1"})", "0", kGetInt64Wrong},
    RestJsonGetterCase{"float", kGetFloat, R"({"V": 30})", "0", kGetDoubleWrong},
    RestJsonGetterCase{"float", kGetFloat, R"({"V": 30.0})", "30", ""},
    RestJsonGetterCase{"float", kGetFloat, R"({"V": 1e3})", "1000", ""},
    RestJsonGetterCase{"float", kGetFloat, R"({"V": 1e300})", "3.40282e+38", ""},
    RestJsonGetterCase{"float", kGetFloat, R"({})", "0", "Value(float) not found in JSON object : V"},
    RestJsonGetterCase{"float", kGetFloat, R"({"V": null})", "0", ""},
    RestJsonGetterCase{"optional float", kGetOptionalFloat, R"({})", "1.5", ""},
    RestJsonGetterCase{"optional float", kGetOptionalFloat, R"({"V": null})", "0", ""},
    RestJsonGetterCase{"optional float", kGetOptionalFloat, R"({"V": 5})", "1.5", kGetDoubleWrong},
    RestJsonGetterCase{"optional float", kGetOptionalFloat, R"({"V": 2.25})", "2.25", ""},
    RestJsonGetterCase{"bool", kGetBool, R"({"V": true})", "true", ""},
    RestJsonGetterCase{"bool", kGetBool, R"({"V": 1})", "false", kGetBoolWrong},
    RestJsonGetterCase{"bool", kGetBool, R"({})", "false", "Value(bool) not found in JSON object : V"},
    RestJsonGetterCase{"bool", kGetBool, R"({"V": null})", "false", ""},
    RestJsonGetterCase{"optional bool", kGetOptionalBool, R"({})", "false", ""},
    RestJsonGetterCase{"optional bool", kGetOptionalBool, R"({"V": "true"})", "false", kGetBoolWrong},
    RestJsonGetterCase{"date", kGetDate, R"({"V": ""})", "0", ""},
    RestJsonGetterCase{"date", kGetDate, R"({})", "0", kGetStringMissing},
    RestJsonGetterCase{"date", kGetDate, R"({"V": null})", "0", ""},
    RestJsonGetterCase{"date", kGetDate, R"({"V": 5})", "0", kGetStringWrong},
    RestJsonGetterCase{"date", kGetDate, R"({"V": "soon"})", "0", "Value found on JSON object is not a time. { Name:V , Value:soon }"},
    RestJsonGetterCase{"date", kGetDate, R"({"V": "1970-01-02T00:00:00Z"})", "86400", ""},
    RestJsonGetterCase{"optional date", kGetOptionalDate, R"({})", "0", ""},
    RestJsonGetterCase{"optional date", kGetOptionalDate, R"({"V": []})", "0", kGetStringWrong},
    RestJsonGetterCase{"array count", kGetCount, R"({"V": [1, "a", null]})", "3", ""},
    RestJsonGetterCase{"array count", kGetCount, R"({})", "0", ""},
    RestJsonGetterCase{"array count", kGetCount, R"({"V": null})", "0", ""},
    RestJsonGetterCase{"array count", kGetCount, R"({"V": {}})", "0", kGetNotArray},
    RestJsonGetterCase{"string array", kGetStrings, R"({"V": ["ash", 3, "elm"]})", "ash,elm", ""},
    RestJsonGetterCase{"string array", kGetStrings, R"({"V": "ash"})", "", kGetNotArray},
    RestJsonGetterCase{"string array", kGetStrings, R"({})", "", ""},
    RestJsonGetterCase{"int array", kGetInts, R"({"V": [1, 2.0, "3", 4, 3000000000]})", "1,4", ""},
    RestJsonGetterCase{"int array", kGetInts, R"({"V": 4})", "", kGetNotArray},
    RestJsonGetterCase{"is int", kGetIsInt, R"({"V": 5})", "true", ""},
    RestJsonGetterCase{"is int", kGetIsInt, R"({"V": 5.0})", "false", ""},
    RestJsonGetterCase{"is int", kGetIsInt, R"({"V": 3000000000})", "false", ""},
    RestJsonGetterCase{"is int", kGetIsInt, R"({})", "false", ""},
    RestJsonGetterCase{"enum", kGetEnum, R"({"V": "EuWest"})", "3", ""},
    RestJsonGetterCase{"enum", kGetEnum, R"({"V": "euwest"})", "-1", "Value found on JSON object has invalid enum value. { Name:V , EnumValue:euwest }"},
    RestJsonGetterCase{"enum", kGetEnum, R"({"V": null})", "-1", "Value found on JSON object has invalid enum value. { Name:V , EnumValue: }"},
    RestJsonGetterCase{"optional enum", kGetOptionalEnum, R"({"V": "euwest"})", "-1", ""},
    RestJsonGetterCase{"optional enum", kGetOptionalEnum, R"({})", "-1", ""},
    RestJsonGetterCase{"optional enum", kGetOptionalEnum, R"({"V": "Brazil"})", "6", ""}));
// clang-format on

TEST(QorRestJsonObjectTest, AMissingRequiredEnumReportsTheMissingTextAndThenTheInvalidValue)
{
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse("{}");
    EXPECT_EQ(QorRestJsonObject(document).GetEnum<Qor::Region>("V"), Qor::Region::Invalid);
    // The order matters: the string read reports the absence first, then its empty result fails as
    // an enum name. A cell holds one report at most, hence the separate test.
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{kGetStringMissing,
                                        "Value found on JSON object has invalid enum value. { Name:V , EnumValue: }"}));
}

// Each text is read under two machine zones. In June the second zone is four hours behind UTC, so
// a conversion that used local time would be off by 14400 seconds there.
TEST(QorRestJsonObjectTest, ServiceTimesApplyTheirZoneAndNotTheMachines)
{
    // 2014-06-01T12:30:00 UTC.
    constexpr int64_t kNoonHalfPastUtc = 1401625800;
    // The first four texts name the same second: 14:30 at +02:00 and 07:00 at -0530 are both 12:30
    // UTC, and the fraction .750 is dropped. The offset is accepted with and without a colon.
    const char* json = R"({"Z": "2014-06-01T12:30:00Z", "Plus": "2014-06-01T14:30:00+02:00",
        "Minus": "2014-06-01T07:00:00-0530", "Fraction": "2014-06-01T12:30:00.750Z", "Garbage": "2014-06-01Tnoon"})";
    std::vector<std::vector<int64_t>> readings;
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0"})
    {
        // Lives for one pass of the loop, so the zone is in force for all the reads below and gone
        // before the next one is set.
        const ScopedTimeZone timeZone(zone);
        OutputCapture capture;
        rapidjson::Document document;
        document.Parse(json);
        const QorRestJsonObject object(document);
        readings.push_back({object.GetDateTime("Z").GetTime(), object.GetDateTime("Plus").GetTime(),
                            object.GetDateTime("Minus").GetTime(), object.GetOptionalDateTime("Fraction").GetTime(),
                            object.GetOptionalDateTime("Garbage").GetTime()});
        // One error per zone, although Garbage is read with the optional getter: a text that is
        // present but is no time still gets reported, and reads as 0.
        EXPECT_EQ(capture.Errors(),
                  (std::vector<std::string>{"Value found on JSON object is not a time. { Name:Garbage "
                                            ", Value:2014-06-01Tnoon }"}))
            << zone;
    }
    EXPECT_EQ(readings[0],
              (std::vector<int64_t>{kNoonHalfPastUtc, kNoonHalfPastUtc, kNoonHalfPastUtc, kNoonHalfPastUtc, 0}));
    EXPECT_EQ(readings[0], readings[1]);
}

namespace
{
// A destination element for GetObjectArray, which fills it through ReadJson. Both members are read
// as required, so a missing one would show up as an error.
struct AssetRecord
{
    std::string goodName;
    int32_t quantityDelta = 0;

    void ReadJson(const QorRestJsonObject& object)
    {
        goodName = object.GetString("GoodName");
        quantityDelta = object.GetInt("QuantityDelta");
    }
};
} // namespace

TEST(QorRestJsonObjectTest, ObjectArraysReadOneRecordPerElementAndElementsOutsideTheArrayAreEmptyObjects)
{
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse(R"({"Assets": [{"GoodName": "Hat", "QuantityDelta": 2}, {"GoodName": "Cape", "QuantityDelta": -1}],
        "JsonText": "x"})");
    const QorRestJsonObject object(document);
    DynamicVector<AssetRecord> assets;
    object.GetObjectArray("Assets", &assets);
    ASSERT_EQ(assets.Count(), 2);
    EXPECT_EQ(assets[0].goodName, "Hat");
    EXPECT_EQ(assets[1].quantityDelta, -1);
    // Nothing reported means that both elements supplied both members with the right types.
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);

    // A destination that is not empty is reported, and the records go after what it held.
    object.GetObjectArray("Assets", &assets);
    EXPECT_EQ(assets.Count(), 4);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"dst->Count() == 0"}));

    // Drops the assert checked above so that the checks below see just their own reports.
    capture.Clear();
    EXPECT_TRUE(object.GetArrayElement("Assets", 2).IsObject());
    EXPECT_EQ(object.GetArrayElement("Assets", 2).MemberCount(), 0u);
    EXPECT_TRUE(object.GetArrayElement("Assets", -1).IsObject());
    // Each call outside the array reports once: index 2, one past the end, is asked for twice and
    // index -1 once.
    EXPECT_EQ(capture.Errors().size(), 3u);
    capture.Clear();
    EXPECT_TRUE(object.GetArrayElement("JsonText", 0).IsObject());
    EXPECT_TRUE(object.GetArrayElement("Missing", 0).IsObject());
    // A member that is no array and a missing member trip different asserts, listed in the order
    // of the two calls. Both calls still return an empty object, so a caller can go on reading.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"arrayValue.IsArray()", "_jsonValue.HasMember(name)"}));
}

TEST(QorRestJsonObjectTest, AValueThatIsNoObjectIsReportedAndReadAsOneWithoutMembers)
{
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse(R"([{"V": 1}])");
    const QorRestJsonObject object(document);
    // The constructor makes this report, before any member is read.
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_jsonValue.IsObject()"}));
    // The 1 inside the array's element is not reached, so the caller's default of 4 comes back.
    EXPECT_EQ(object.GetOptionalInt("V", 4), 4);
    EXPECT_EQ(object.GetArrayCount("V"), 0);
}
