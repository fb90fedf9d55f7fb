/*
 * Checks which chat texts a ping allows for each display behaviour, and that a record archives
 * just those texts. The first test compares the three Allows functions with a truth table, and the
 * second expects the same choice in the labels of the written text. That choice also has to hold
 * when reading, since the text has no place for a field that the behaviour rules out. The last
 * test covers the defaults of a record and its place in the user interface constants.
 */
#include "Game/World/Ping/WorldPingChatData.h"

#include "Game/World/Const/UserInterfaceConstData.h"
#include "Support/ArchiveRoundTrip.h"
#include "Support/OutputCapture.h"
#include "Support/TextArchiveLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Strings = std::vector<std::string>;

// Sets all three chat texts for every behaviour, so the behaviour alone decides which of them are
// written. The desc field is left as it is, and its label is still expected in the text.
WorldPingChatData MakeData(PingChatDisplayBehaviour behaviour)
{
    WorldPingChatData data;
    data.color = Color(1.0f, 0.5f, 0.0f, 1.0f);
    data.name.SetId("Ping_Name");
    data.chatDisplayBehaviour = behaviour;
    data.friendlyUnitChatText.SetId("Ping_Friendly");
    data.enemyUnitChatText.SetId("Ping_Enemy");
    data.positionChatText.SetId("Ping_Position");
    return data;
}
} // namespace

TEST(WorldPingChatDataTest, EachBehaviourAllowsTheChatTextsOfItsRow)
{
    struct Case
    {
        PingChatDisplayBehaviour behaviour;
        bool friendlyUnits;
        bool enemyUnits;
        bool position;
    };
    const Case cases[] = {
        {PingChatDisplayBehaviour::Always, true, true, true},
        {PingChatDisplayBehaviour::UnitsOnly, true, true, false},
        {PingChatDisplayBehaviour::FriendlyUnitsOnly, true, false, false},
        {PingChatDisplayBehaviour::EnemyUnitsOnly, false, true, false},
        {PingChatDisplayBehaviour::ExcludeFriendlyUnits, false, true, true},
        {PingChatDisplayBehaviour::ExcludeEnemyUnits, true, false, true},
        {PingChatDisplayBehaviour::PositionOnly, false, false, true},
    };
    // A behaviour added to the count without a row here stops the test, before the loop could pass
    // with a case left out.
    ASSERT_EQ(std::size(cases), static_cast<size_t>(kPingChatDisplayBehaviourCount));
    OutputCapture capture;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(ToString(each.behaviour));
        EXPECT_EQ(AllowsFriendlyUnits(each.behaviour), each.friendlyUnits);
        EXPECT_EQ(AllowsEnemyUnits(each.behaviour), each.enemyUnits);
        EXPECT_EQ(AllowsPosition(each.behaviour), each.position);
    }
    // The valid behaviours must report nothing. This is checked before the two calls below, which
    // add one assert each to the same capture.
    EXPECT_TRUE(capture.IsClean());
    EXPECT_FALSE(AllowsPosition(PingChatDisplayBehaviour::Invalid));
    // The count itself is the first value past the valid ones, and it is refused in the same way
    // as Invalid.
    EXPECT_FALSE(AllowsFriendlyUnits(static_cast<PingChatDisplayBehaviour>(kPingChatDisplayBehaviourCount)));
    EXPECT_EQ(capture.Asserts(), (Strings{"false", "false"}));
}

TEST(WorldPingChatDataTest, ARecordArchivesOnlyTheChatTextsItsBehaviourAllows)
{
    struct Case
    {
        PingChatDisplayBehaviour behaviour;
        Strings chatTexts;
        Strings asserts;
    };
    const Case cases[] = {
        {PingChatDisplayBehaviour::PositionOnly, {"positionChatText"}, {}},
        {PingChatDisplayBehaviour::Always, {"friendlyUnitChatText", "enemyUnitChatText", "positionChatText"}, {}},
        {PingChatDisplayBehaviour::ExcludeEnemyUnits, {"friendlyUnitChatText", "positionChatText"}, {}},
        {PingChatDisplayBehaviour::Invalid, {}, {"false"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(static_cast<int>(each.behaviour));
        WorldPingChatData data = MakeData(each.behaviour);
        OutputCapture capture;
        const std::string text = RoundTrip::Write(RoundTrip::Form::Text, data);
        // These four come first for each behaviour, and the chat texts follow in the order
        // friendly, enemy, position. ExcludeEnemyUnits, for example, gives six labels that end in
        // friendlyUnitChatText and positionChatText.
        Strings expected = {"color", "name", "desc", "chatDisplayBehaviour"};
        expected.insert(expected.end(), each.chatTexts.begin(), each.chatTexts.end());
        EXPECT_EQ(TopLevelLabels(text), expected);
        // Compared before the loop below, which writes the same data again for each form. The
        // asserts of a read come back in its own result.
        EXPECT_EQ(capture.Asserts(), each.asserts);
        for (RoundTrip::Form form : RoundTrip::kAllForms)
        {
            SCOPED_TRACE(RoundTrip::FormName(form));
            WorldPingChatData read;
            const RoundTrip::ReadResult result = RoundTrip::Read(form, RoundTrip::Write(form, data), read);
            EXPECT_EQ(result.asserts, each.asserts);
            EXPECT_TRUE(result.consumedAll);
            // Both sides are written in one form, whichever form was read, so the records are
            // compared by their archived fields.
            EXPECT_EQ(RoundTrip::Write(RoundTrip::Form::TextFloatBits, read),
                      RoundTrip::Write(RoundTrip::Form::TextFloatBits, data));
        }
    }
}

TEST(WorldPingChatDataTest, ARecordStartsWhiteWithoutABehaviourAndTheSectionHoldsOnePerPingType)
{
    const WorldPingChatData data;
    // All four channels are at 255, so the default colour is opaque white.
    EXPECT_EQ(Color::ToArgb32(data.color), 0xFFFFFFFFu);
    EXPECT_EQ(data.chatDisplayBehaviour, PingChatDisplayBehaviour::Invalid);

    UserInterfaceConstData userInterface;
    // A new record has the behaviour Invalid, which asserts when it is written. Each entry
    // therefore gets a valid one before the section is archived.
    for (int32_t i = 0; i < kWorldPingTypeCount; ++i)
        userInterface.worldPingChatDatas[i].chatDisplayBehaviour = PingChatDisplayBehaviour::PositionOnly;
    const std::string text = RoundTrip::Write(RoundTrip::Form::Text, userInterface);
    // Alert has to follow the section's own line directly, with its fields one tab deeper. The
    // other types below are searched for by their line alone, so their order is not checked.
    EXPECT_NE(text.find("\r\nworldPingChatDatas\r\n\tAlert\r\n\t\tcolor "), std::string::npos) << text;
    for (const char* type : {"Retreat", "Danger", "OnMyWay", "AssistMe", "HeroMissing"})
        EXPECT_NE(text.find(std::string("\r\n\t") + type + "\r\n"), std::string::npos) << type;
}
