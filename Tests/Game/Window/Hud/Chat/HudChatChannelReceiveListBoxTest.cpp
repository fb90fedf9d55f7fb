/*
 * Feeds lines to a chat receive list and checks which are kept, how they are stamped, when the
 * list fades and what colour and icon each kind gets. The list reads the channel, the peeked
 * channel, the game time and the players through a stub, the user's choices through
 * g_gameSettings, and the time for fading from a test clock. A stamp is put into the text when a
 * line is added, whereas the alpha is worked out anew on each UpdateFade from the time since the
 * last activity.
 */
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBox.h"

#include "Core/String/StringId.h"
#include "Game/Core/GameSettings.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxDef.h"
#include "Game/Window/Hud/Chat/HudChatChannelReceiveListBoxInputs.h"
#include "Support/OutputCapture.h"
#include "Support/PoolRegistryScope.h"
#include "Support/ScopedAllocationCount.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScopedTestClock.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Player 0 is the active player and players from 5 up are enemies, so index 1 is an ally and index
// 6 an enemy. There are no icons or avatars, and Invalid as the peeked channel means that none is
// held up.
class StubInputs : public HudChatChannelReceiveListBoxInputs
{
public:
    HudChatChannelType GetChannelType() const override { return channel; }
    bool IsChannelActive() const override { return isActive; }
    HudChatChannelType GetPeekedChannelType() const override { return peeked; }
    float GetGameTime() const override { return gameTime; }
    bool IsActivePlayer(int32_t playerIndex) const override { return playerIndex == 0; }
    bool IsEnemyOfActivePlayer(int32_t playerIndex) const override { return playerIndex >= 5; }
    Brush* GetPlayerHeroIcon(int32_t) const override { return nullptr; }
    Texture* GetAccountAvatar(uint64_t) const override { return nullptr; }

    HudChatChannelType channel = HudChatChannelType::General;
    bool isActive = false;
    HudChatChannelType peeked = HudChatChannelType::Invalid;
    float gameTime = 0.0f;
};

// Fades from 5 to 7 seconds after the last activity.
class HudChatChannelReceiveListBoxTest : public ::testing::Test
{
protected:
    // Puts a known timestamp format in place, where {0} is the time and {1} the line, and points
    // the global settings at the fixture's own, which the destructor takes away again.
    HudChatChannelReceiveListBoxTest()
    {
        strings.LoadTable({{"Chat_Stamped", "[{0}] {1}"}});
        def.beginFadeTime = 5.0f;
        def.endFadeTime = 7.0f;
        def.messageWithTimestampFormat.SetId("Chat_Stamped");
        g_gameSettings = &settings;
    }
    ~HudChatChannelReceiveListBoxTest() override { g_gameSettings = nullptr; }

    std::string Text(int32_t index) const { return list.GetLine(index).lineText; }
    // Advances add up: each call counts from where the one before left the clock. An argument of 0
    // only recomputes the alpha after some other change.
    float FadeAfter(uint32_t milliseconds)
    {
        clock.Advance(milliseconds);
        list.UpdateFade();
        return list.Alpha();
    }

    // The pools come first and the list last, so the list is destroyed while the pools, strings,
    // clock and settings still exist.
    PoolRegistryScope pools;
    ScopedStringSystem strings;
    ScopedTestClock clock;
    GameSettings settings;
    HudChatChannelReceiveListBoxDef def;
    StubInputs inputs;
    HudChatChannelReceiveListBox list{def, inputs};
};
} // namespace

TEST_F(HudChatChannelReceiveListBoxTest, TheTwoHundredFiftyFirstLineRecyclesTheOldest)
{
    for (int32_t i = 1; i <= 251; ++i)
        list.AddMessage(("line " + std::to_string(i)).c_str(), HudChatMessageType::Notification);
    ASSERT_EQ(list.LineCount(), 250);
    EXPECT_EQ(list.ItemCount(), 250);
    EXPECT_EQ(Text(0), "line 2");
    EXPECT_EQ(Text(249), "line 251");

    list.Clear();
    EXPECT_EQ(list.LineCount(), 0);
    EXPECT_EQ(list.ItemCount(), 0);
}

TEST_F(HudChatChannelReceiveListBoxTest, RecycledLinesAllocateNothing)
{
    // Without counting, the check for zero allocations would prove nothing, so the test is
    // skipped.
    if (!ScopedAllocationCount::IsAvailable())
        GTEST_SKIP() << "no allocation counting in this build";
    const std::string text(120, 'x');
    list.SetAlwaysShowTimestamps(true);
    // Once every record and buffer has been out, lines of these lengths take nothing new.
    for (int32_t i = 0; i < 300; ++i)
        list.AddMessage(text.c_str(), HudChatMessageType::GameTeamMessage, 1);
    // Counting starts only after 300 lines, 50 more than the list holds, so recycling has already
    // begun. The text was built earlier, so its own allocation is not counted.
    ScopedAllocationCount count;
    for (int32_t i = 0; i < 1000; ++i)
    {
        // Runs through 0 to 49 seconds, so the stamp is formatted with changing times that all
        // stay under a minute.
        inputs.gameTime = static_cast<float>(i % 50);
        list.AddMessage(text.c_str(), HudChatMessageType::GameTeamMessage, 1);
    }
    EXPECT_EQ(count.Count(), 0u);
    EXPECT_EQ(list.LineCount(), 250);
}

TEST_F(HudChatChannelReceiveListBoxTest, LinesAreStampedWithTheGameTimeWhenAskedAndAlwaysInCombat)
{
    // 3725.4 s = 1 * 3600 + 2 * 60 + 5.4, which is stamped as 1:02:05 with the fraction dropped.
    // The line's own time keeps the fraction.
    inputs.gameTime = 3725.4f;
    list.AddMessage("plain", HudChatMessageType::Notification);
    settings.showHudChatMessageTimeStamps.SetValue(true);
    list.AddMessage("asked", HudChatMessageType::Notification);
    // Switched off again so that the third stamp can come only from SetAlwaysShowTimestamps. The
    // first line stays "plain" throughout, as lines already added are not stamped afterwards.
    settings.showHudChatMessageTimeStamps.SetValue(false);
    list.SetAlwaysShowTimestamps(true);
    list.AddMessage("combat", HudChatMessageType::CombatLogUnitMadeDeadActivePlayer);
    EXPECT_EQ(Text(0), "plain");
    EXPECT_EQ(Text(1), "[1:02:05] asked");
    EXPECT_EQ(Text(2), "[1:02:05] combat");
    EXPECT_FLOAT_EQ(list.GetLine(2).time, 3725.4f);
}

TEST_F(HudChatChannelReceiveListBoxTest, TheListFadesAfterItsLastActivityUnlessOpenOrHeldUp)
{
    list.AddMessage("hello", HudChatMessageType::Notification);
    // The fade is linear between the two times: at 5 s the alpha is still 1, at 6 s it is (7 - 6)
    // / (7 - 5) = 0.5, and at 7.001 s it is 0.
    EXPECT_FLOAT_EQ(FadeAfter(5000), 1.0f);
    EXPECT_FLOAT_EQ(FadeAfter(1000), 0.5f);
    EXPECT_FLOAT_EQ(FadeAfter(1001), 0.0f);
    // Peeking at another channel does nothing for this list; only its own type holds it up.
    inputs.peeked = HudChatChannelType::Combat;
    EXPECT_FLOAT_EQ(FadeAfter(0), 0.0f);
    inputs.peeked = HudChatChannelType::General;
    EXPECT_FLOAT_EQ(FadeAfter(0), 1.0f);
    inputs.peeked = HudChatChannelType::Invalid;
    inputs.isActive = true;
    EXPECT_FLOAT_EQ(FadeAfter(0), 1.0f);
    // Being open or peeked at overrides the fade without counting as activity, so the alpha falls
    // straight back to 0 once neither holds.
    inputs.isActive = false;
    EXPECT_FLOAT_EQ(FadeAfter(0), 0.0f);

    // A new line brings it back; closing the entry does too.
    list.AddMessage("again", HudChatMessageType::GameAllMessage, 6);
    EXPECT_FLOAT_EQ(FadeAfter(0), 1.0f);
    EXPECT_FLOAT_EQ(FadeAfter(8000), 0.0f);
    list.MarkActivity();
    EXPECT_FLOAT_EQ(FadeAfter(0), 1.0f);
}

TEST_F(HudChatChannelReceiveListBoxTest, StreamingAndSteamLinesReviveAFadedListOnlyAsTheSettingsAllow)
{
    // Twitch lines obey the Twitch setting, and Steam lines in both directions obey the Steam one.
    // An error ignores both, and cinematic mode keeps even an error from reviving the list.
    struct Case
    {
        HudChatMessageType kind;
        bool twitchSetting;
        bool steamSetting;
        bool cinematic;
        bool revives;
    };
    const Case cases[] = {
        {HudChatMessageType::TwitchMessage, true, true, false, true},
        {HudChatMessageType::TwitchMessage, false, true, false, false},
        {HudChatMessageType::FromSteamFriend, true, true, false, true},
        {HudChatMessageType::FromSteamFriend, true, false, false, false},
        {HudChatMessageType::ToSteamFriend, true, false, false, false},
        {HudChatMessageType::ToSteamFriend, false, true, false, true},
        {HudChatMessageType::Error, false, false, false, true},
        {HudChatMessageType::Error, true, true, true, false},
        {HudChatMessageType::TwitchMessage, true, true, true, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.kind));
        settings.showHudChatNewTwitchMessages.SetValue(c.twitchSetting);
        settings.showHudChatNewSteamMessages.SetValue(c.steamSetting);
        settings.cinematicModeEnabled.SetValue(c.cinematic);
        // Eight seconds is past the end of the fade, so every case starts from a hidden list
        // whatever the one before it did.
        ASSERT_FLOAT_EQ(FadeAfter(8000), 0.0f);
        list.AddMessage("news", c.kind, -1, false, 76561198000000001u);
        EXPECT_FLOAT_EQ(FadeAfter(0), c.revives ? 1.0f : 0.0f);
    }
    // Every case added its line, including those that left the list hidden: the settings decide
    // about reviving, not about storing.
    EXPECT_EQ(list.LineCount(), 9);
}

TEST_F(HudChatChannelReceiveListBoxTest, TheMouseReachesTheListOnlyWhileItsChannelIsOpen)
{
    // The point lies inside this area, so the answers differ only because of the channel's open
    // state.
    list.SetArea(Rect(0, 0, 200, 100));
    EXPECT_TRUE(list.IgnoresMouse(Point(10, 10)));
    inputs.isActive = true;
    EXPECT_FALSE(list.IgnoresMouse(Point(10, 10)));
}

TEST(HudChatChannelReceiveListBoxColorTest, ColoursAndIconsFollowTheKindAndTheSender)
{
    using Color = HudChatChannelReceiveListBoxTextColorType;
    using Icon = HudChatChannelReceiveListBoxIconType;
    // Team lines split into self and ally, all-chat lines into self, enemy and ally, and Twitch
    // lines into self and viewer by fromSelf. The icon depends only on the kind and fromSelf, and
    // kinds without an icon answer Invalid.
    struct Case
    {
        HudChatMessageType kind;
        bool isActivePlayer;
        bool isEnemy;
        bool fromSelf;
        Color color;
        Icon icon;
    };
    const Case cases[] = {
        {HudChatMessageType::Error, false, false, false, Color::Error, Icon::Error},
        {HudChatMessageType::Help, false, false, false, Color::Help, Icon::Help},
        {HudChatMessageType::GameTeamMessage, true, false, false, Color::GameTeamMessageFromSelf, Icon::Invalid},
        {HudChatMessageType::GameTeamMessage, false, false, false, Color::GameTeamMessageFromAlly, Icon::Invalid},
        {HudChatMessageType::GameAllMessage, true, false, false, Color::GameAllMessageFromSelf, Icon::Invalid},
        {HudChatMessageType::GameAllMessage, false, true, false, Color::GameAllMessageFromEnemy, Icon::Invalid},
        {HudChatMessageType::GameAllMessage, false, false, false, Color::GameAllMessageFromAlly, Icon::Invalid},
        {HudChatMessageType::PlayerPingMessage, false, false, false, Color::PlayerPingMessageFromAlly, Icon::Invalid},
        {HudChatMessageType::EnemySurrenderVoteSucceeded, false, false, false, Color::EnemySurrenderVoteSucceeded,
         Icon::EnemySurrenderVoteSucceeded},
        {HudChatMessageType::TwitchMessage, false, false, true, Color::TwitchMessageFromSelf,
         Icon::TwitchMessageFromSelf},
        {HudChatMessageType::TwitchMessage, false, false, false, Color::TwitchMessageFromViewer,
         Icon::TwitchMessageFromViewer},
        {HudChatMessageType::QorGlobalChat, false, false, false, Color::QorGlobalChat, Icon::QorGlobalChat},
        {HudChatMessageType::FromSteamFriend, false, false, false, Color::FromSteamFriend, Icon::Invalid},
        {HudChatMessageType::CombatLogUnitDamagedActivePlayer, false, false, false,
         Color::CombatLogUnitDamagedActivePlayer, Icon::Invalid},
        {HudChatMessageType::CombatLogChallengeKillUnderTowerEarned, false, false, false,
         Color::CombatLogChallengeKillUnderTowerEarned, Icon::Invalid},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(ToString(c.kind));
        EXPECT_EQ(HudChatChannelReceiveListBox::TextColorOf(c.kind, c.isActivePlayer, c.isEnemy, c.fromSelf), c.color);
        EXPECT_EQ(HudChatChannelReceiveListBox::IconOf(c.kind, c.fromSelf), c.icon);
    }
    // Capturing starts after the table, so the one expected assert must come from the kind that
    // has no colour. That call still returns, with Invalid.
    OutputCapture output;
    EXPECT_EQ(HudChatChannelReceiveListBox::TextColorOf(static_cast<HudChatMessageType>(29), false, false, false),
              Color::Invalid);
    EXPECT_EQ(output.Asserts(), std::vector<std::string>{"false"});
}
