#include "Game/Qor/QorRestJsonObject.h"

#include <gtest/gtest.h>

#include <rapidjson/document.h>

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
