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

TEST_P(QorRestJsonObjectCaseTest, HasObjectIsTrueOnlyForAMemberOfThatExactNameHoldingAnObject)
{
    const HasObjectCase& c = GetParam();
    rapidjson::Document document;
    document.Parse(c.json);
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
using JsonGetter = std::string (*)(const QorRestJsonObject& object);

std::string Text(const char* text)
{
    return std::string("'") + text + "'";
}

std::string Number(double value)
{
    std::ostringstream text;
    text << value;
    return text.str();
}

std::string Texts(const DynamicVector<DynamicString>& texts)
{
    std::string joined;
    for (const DynamicString& text : texts)
        joined += std::string(joined.empty() ? "" : ",") + text.GetBuffer();
    return joined;
}

struct GetterCase
{
    const char* label;
    JsonGetter getter;
    const char* json;
    std::string value;
    // The one report expected, empty for none.
    std::string report;
};

std::ostream& operator<<(std::ostream& out, const GetterCase& c)
{
    return out << c.label << " on " << c.json;
}

class QorRestJsonObjectGetterTest : public testing::TestWithParam<GetterCase>
{
};

// clang-format off
const JsonGetter kString = [](const QorRestJsonObject& o) { return Text(o.GetString("V")); };
const JsonGetter kOptionalString = [](const QorRestJsonObject& o) { return Text(o.GetOptionalString("V")); };
const JsonGetter kInt = [](const QorRestJsonObject& o) { return Number(o.GetInt("V")); };
const JsonGetter kOptionalInt = [](const QorRestJsonObject& o) { return Number(o.GetOptionalInt("V", -1)); };
const JsonGetter kInt64 = [](const QorRestJsonObject& o) { return std::to_string(o.GetInt64("V")); };
const JsonGetter kOptionalInt64 = [](const QorRestJsonObject& o) { return std::to_string(o.GetOptionalInt64("V")); };
const JsonGetter kFloat = [](const QorRestJsonObject& o) { return Number(o.GetFloat("V")); };
const JsonGetter kOptionalFloat = [](const QorRestJsonObject& o) { return Number(o.GetOptionalFloat("V", 1.5f)); };
const JsonGetter kBool = [](const QorRestJsonObject& o) { return std::string(o.GetBool("V") ? "true" : "false"); };
const JsonGetter kOptionalBool = [](const QorRestJsonObject& o) { return std::string(o.GetOptionalBool("V") ? "true" : "false"); };
const JsonGetter kDate = [](const QorRestJsonObject& o) { return std::to_string(o.GetDateTime("V").GetTime()); };
const JsonGetter kOptionalDate = [](const QorRestJsonObject& o) { return std::to_string(o.GetOptionalDateTime("V").GetTime()); };
const JsonGetter kCount = [](const QorRestJsonObject& o) { return Number(o.GetArrayCount("V")); };
const JsonGetter kStrings = [](const QorRestJsonObject& o) { return Texts(o.GetStringArray("V")); };
const JsonGetter kInts = [](const QorRestJsonObject& o) {
    std::string joined;
    for (int32_t value : o.GetIntArray("V"))
        joined += (joined.empty() ? "" : ",") + std::to_string(value);
    return joined;
};
const JsonGetter kIsInt = [](const QorRestJsonObject& o) { return std::string(o.IsInt("V") ? "true" : "false"); };
const JsonGetter kEnum = [](const QorRestJsonObject& o) { return Number(static_cast<int32_t>(o.GetEnum<Qor::Region>("V"))); };
const JsonGetter kOptionalEnum = [](const QorRestJsonObject& o) { return Number(static_cast<int32_t>(o.GetOptionalEnum<Qor::Region>("V"))); };

const std::string kStringMissing = "Value(string) not found in JSON object : V";
const std::string kStringWrong = "Value found on JSON object but is incorrect type. Expected string : V";
const std::string kIntWrong = "Value found on JSON object but is incorrect type. Expected int : V";
const std::string kInt64Wrong = "Value found on JSON object but is incorrect type. Expected int64 : V";
const std::string kDoubleWrong = "Value found on JSON object but is incorrect type. Expected double : V";
const std::string kBoolWrong = "Value found on JSON object but is incorrect type. Expected bool : V";
const std::string kNotArray = "Value found on JSON object expected to be array. { Name:V }";
// clang-format on
} // namespace

TEST_P(QorRestJsonObjectGetterTest, AnswersItsValueOrDefaultWithTheReportOfTheCell)
{
    const GetterCase& c = GetParam();
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse(c.json);
    ASSERT_FALSE(document.HasParseError());
    const QorRestJsonObject object(document);
    EXPECT_EQ(c.getter(object), c.value);
    const std::vector<std::string> expected =
        c.report.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.report};
    EXPECT_EQ(capture.Errors(), expected);
    EXPECT_TRUE(capture.Asserts().empty());
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cells, QorRestJsonObjectGetterTest, testing::Values(
    GetterCase{"string", kString, R"({"V": "ash"})", "'ash'", ""},
    GetterCase{"string", kString, R"({})", "''", kStringMissing},
    GetterCase{"string", kString, R"({"V": null})", "''", ""},
    GetterCase{"string", kString, R"({"V": 5})", "''", kStringWrong},
    GetterCase{"optional string", kOptionalString, R"({})", "''", ""},
    GetterCase{"optional string", kOptionalString, R"({"V": null})", "''", ""},
    GetterCase{"optional string", kOptionalString, R"({"V": true})", "''", kStringWrong},
    GetterCase{"int", kInt, R"({"V": 5})", "5", ""},
    GetterCase{"int", kInt, R"({"V": 5.0})", "0", kIntWrong},
    GetterCase{"int", kInt, R"({"V": 3000000000})", "0", kIntWrong},
    GetterCase{"int", kInt, R"({})", "0", "Value(int) not found in JSON object : V"},
    GetterCase{"int", kInt, R"({"V": null})", "0", ""},
    GetterCase{"optional int", kOptionalInt, R"({})", "-1", ""},
    GetterCase{"optional int", kOptionalInt, R"({"V": null})", "-1", ""},
    GetterCase{"optional int", kOptionalInt, R"({"V": "five"})", "-1", kIntWrong},
    GetterCase{"optional int", kOptionalInt, R"({"V": 7})", "7", ""},
    GetterCase{"int64", kInt64, R"({"V": 3000000000})", "3000000000", ""},
    GetterCase{"int64", kInt64, R"({"V": 5})", "5", ""},
    GetterCase{"int64", kInt64, R"({"V": 1e3})", "0", kInt64Wrong},
    GetterCase{"int64", kInt64, R"({})", "0", "Value(int64) not found in JSON object : V"},
    GetterCase{"optional int64", kOptionalInt64, R"({})", "0", ""},
    GetterCase{"optional int64", kOptionalInt64, R"({"V": "1"})", "0", kInt64Wrong},
    GetterCase{"float", kFloat, R"({"V": 30})", "0", kDoubleWrong},
    GetterCase{"float", kFloat, R"({"V": 30.0})", "30", ""},
    GetterCase{"float", kFloat, R"({"V": 1e3})", "1000", ""},
    GetterCase{"float", kFloat, R"({"V": 1e300})", "3.40282e+38", ""},
    GetterCase{"float", kFloat, R"({})", "0", "Value(float) not found in JSON object : V"},
    GetterCase{"float", kFloat, R"({"V": null})", "0", ""},
    GetterCase{"optional float", kOptionalFloat, R"({})", "1.5", ""},
    GetterCase{"optional float", kOptionalFloat, R"({"V": null})", "0", ""},
    GetterCase{"optional float", kOptionalFloat, R"({"V": 5})", "1.5", kDoubleWrong},
    GetterCase{"optional float", kOptionalFloat, R"({"V": 2.25})", "2.25", ""},
    GetterCase{"bool", kBool, R"({"V": true})", "true", ""},
    GetterCase{"bool", kBool, R"({"V": 1})", "false", kBoolWrong},
    GetterCase{"bool", kBool, R"({})", "false", "Value(bool) not found in JSON object : V"},
    GetterCase{"bool", kBool, R"({"V": null})", "false", ""},
    GetterCase{"optional bool", kOptionalBool, R"({})", "false", ""},
    GetterCase{"optional bool", kOptionalBool, R"({"V": "true"})", "false", kBoolWrong},
    GetterCase{"date", kDate, R"({"V": ""})", "0", ""},
    GetterCase{"date", kDate, R"({})", "0", kStringMissing},
    GetterCase{"date", kDate, R"({"V": null})", "0", ""},
    GetterCase{"date", kDate, R"({"V": 5})", "0", kStringWrong},
    GetterCase{"date", kDate, R"({"V": "soon"})", "0", "Value found on JSON object is not a time. { Name:V , Value:soon }"},
    GetterCase{"date", kDate, R"({"V": "1970-01-02T00:00:00Z"})", "86400", ""},
    GetterCase{"optional date", kOptionalDate, R"({})", "0", ""},
    GetterCase{"optional date", kOptionalDate, R"({"V": []})", "0", kStringWrong},
    GetterCase{"array count", kCount, R"({"V": [1, "a", null]})", "3", ""},
    GetterCase{"array count", kCount, R"({})", "0", ""},
    GetterCase{"array count", kCount, R"({"V": null})", "0", ""},
    GetterCase{"array count", kCount, R"({"V": {}})", "0", kNotArray},
    GetterCase{"string array", kStrings, R"({"V": ["ash", 3, "elm"]})", "ash,elm", ""},
    GetterCase{"string array", kStrings, R"({"V": "ash"})", "", kNotArray},
    GetterCase{"string array", kStrings, R"({})", "", ""},
    GetterCase{"int array", kInts, R"({"V": [1, 2.0, "3", 4, 3000000000]})", "1,4", ""},
    GetterCase{"int array", kInts, R"({"V": 4})", "", kNotArray},
    GetterCase{"is int", kIsInt, R"({"V": 5})", "true", ""},
    GetterCase{"is int", kIsInt, R"({"V": 5.0})", "false", ""},
    GetterCase{"is int", kIsInt, R"({"V": 3000000000})", "false", ""},
    GetterCase{"is int", kIsInt, R"({})", "false", ""},
    GetterCase{"enum", kEnum, R"({"V": "EuWest"})", "3", ""},
    GetterCase{"enum", kEnum, R"({"V": "euwest"})", "-1", "Value found on JSON object has invalid enum value. { Name:V , EnumValue:euwest }"},
    GetterCase{"enum", kEnum, R"({"V": null})", "-1", "Value found on JSON object has invalid enum value. { Name:V , EnumValue: }"},
    GetterCase{"optional enum", kOptionalEnum, R"({"V": "euwest"})", "-1", ""},
    GetterCase{"optional enum", kOptionalEnum, R"({})", "-1", ""},
    GetterCase{"optional enum", kOptionalEnum, R"({"V": "Brazil"})", "6", ""}));
// clang-format on

TEST(QorRestJsonObjectTest, AMissingRequiredEnumReportsTheMissingTextAndThenTheInvalidValue)
{
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse("{}");
    EXPECT_EQ(QorRestJsonObject(document).GetEnum<Qor::Region>("V"), Qor::Region::Invalid);
    EXPECT_EQ(capture.Errors(),
              (std::vector<std::string>{kStringMissing,
                                        "Value found on JSON object has invalid enum value. { Name:V , EnumValue: }"}));
}

TEST(QorRestJsonObjectTest, ServiceTimesApplyTheirZoneAndNotTheMachines)
{
    // 2014-06-01T12:30:00 UTC.
    constexpr int64_t kNoonHalfPastUtc = 1401625800;
    const char* json = R"({"Z": "2014-06-01T12:30:00Z", "Plus": "2014-06-01T14:30:00+02:00",
        "Minus": "2014-06-01T07:00:00-0530", "Fraction": "2014-06-01T12:30:00.750Z", "Garbage": "2014-06-01Tnoon"})";
    std::vector<std::vector<int64_t>> readings;
    for (const char* zone : {"UTC0", "EST5EDT,M3.2.0,M11.1.0"})
    {
        const ScopedTimeZone timeZone(zone);
        OutputCapture capture;
        rapidjson::Document document;
        document.Parse(json);
        const QorRestJsonObject object(document);
        readings.push_back({object.GetDateTime("Z").GetTime(), object.GetDateTime("Plus").GetTime(),
                            object.GetDateTime("Minus").GetTime(), object.GetOptionalDateTime("Fraction").GetTime(),
                            object.GetOptionalDateTime("Garbage").GetTime()});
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
        "Text": "x"})");
    const QorRestJsonObject object(document);
    DynamicVector<AssetRecord> assets;
    object.GetObjectArray("Assets", &assets);
    ASSERT_EQ(assets.Count(), 2);
    EXPECT_EQ(assets[0].goodName, "Hat");
    EXPECT_EQ(assets[1].quantityDelta, -1);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);

    // A destination that is not empty is reported, and the records go after what it held.
    object.GetObjectArray("Assets", &assets);
    EXPECT_EQ(assets.Count(), 4);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"dst->Count() == 0"}));

    capture.Clear();
    EXPECT_TRUE(object.GetArrayElement("Assets", 2).IsObject());
    EXPECT_EQ(object.GetArrayElement("Assets", 2).MemberCount(), 0u);
    EXPECT_TRUE(object.GetArrayElement("Assets", -1).IsObject());
    EXPECT_EQ(capture.Errors().size(), 2u);
    capture.Clear();
    EXPECT_TRUE(object.GetArrayElement("Text", 0).IsObject());
    EXPECT_TRUE(object.GetArrayElement("Missing", 0).IsObject());
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"arrayValue.IsArray()", "_jsonValue.HasMember(name)"}));
}

TEST(QorRestJsonObjectTest, AValueThatIsNoObjectIsReportedAndReadAsOneWithoutMembers)
{
    OutputCapture capture;
    rapidjson::Document document;
    document.Parse(R"([{"V": 1}])");
    const QorRestJsonObject object(document);
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_jsonValue.IsObject()"}));
    EXPECT_EQ(object.GetOptionalInt("V", 4), 4);
    EXPECT_EQ(object.GetArrayCount("V"), 0);
}
