#include "Game/Window/Hud/Chat/HudChatManager.h"

#include "Core/Window/MouseWheelEvent.h"
#include "Game/Core/GameSettings.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Window/Hud/HudStringsDef.h"
#include "Game/World/Lobby/Lobby.h"
#include "Support/FakeMatchClient.h"
#include "Support/HudChatBed.h"
#include "Support/OutputCapture.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedStringSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
bool HasPrint(const OutputCapture& output, const std::string& text)
{
    for (const std::string& line : output.Prints())
    {
        if (line == text + "\n" || line == text)
            return true;
    }
    return false;
}

// A window that records the wheel it was handed.
class WheelWindow : public Window
{
public:
    WheelWindow()
        : Window("WheelWindow")
    {
    }
    bool OnMouseWheelMoved(const MouseWheelEvent&) override
    {
        ++wheelCount;
        return true;
    }
    int32_t wheelCount = 0;
};

std::vector<std::string> LinesOf(HudChatManager& chat, HudChatChannelType type)
{
    std::vector<std::string> lines;
    const HudChatChannelReceiveListBox& list = chat.GetChannelWindow(type).GetReceiveListBox();
    for (int32_t i = 0; i < list.LineCount(); ++i)
        lines.emplace_back(list.GetLine(i).lineText);
    return lines;
}

class HudChatManagerTest : public testing::Test
{
protected:
    HudChatManagerTest()
    {
        bed.chat.ResetConfiguration();
        bed.chat.SetWorldClient(&client);
        bed.chat.SetHudStrings(&hudStrings);
        client.SetIgnoreList(&ignoreList);
        HudChatChannelWindowDef& texts = bed.chat.GetDef().channelWindowDef;
        const std::pair<StringId*, std::pair<std::string, std::string>> named[] = {
            {&texts.teamChatDisabledMessage, {"T_TeamOff", "team chat is off"}},
            {&texts.combatLogDisabledMessage, {"T_CombatOff", "combat log is off"}},
            {&texts.twitchMessageFormat, {"T_Twitch", "{0}: {1}"}},
            {&texts.qorGlobalMessageFormat, {"T_Global", "[global] {0}"}},
            {&texts.twitchStreamRatedMessage, {"T_Rated", "{0} rated the stream"}},
            {&texts.messageFromPlayerToAllFormat, {"T_All", "{0} (all): {1}"}},
            {&hudStrings.playerQuitGameToJoinAnotherMatchedGameMessage, {"T_Quit", "{0} left to join another match."}},
        };
        std::vector<std::pair<std::string, std::string>> table;
        for (const auto& [id, entry] : named)
        {
            table.push_back(entry);
            id->SetId(entry.first.c_str());
        }
        stringSystem.LoadTable(table);
    }
    ~HudChatManagerTest() override { bed.chat.SetWorldClient(nullptr); }

    OutputCapture output;
    GameSettings settings;
    ScopedGlobal<GameSettings> settingsGlobal{g_gameSettings, &settings};
    HudChatBed bed;
    FakeMatchClient client;
    HudStringsDef hudStrings;
    ScopedStringSystem stringSystem;
    IgnoreList ignoreList;
};
} // namespace

TEST_F(HudChatManagerTest, TheDefaultLayoutShowsGeneralAndCombatTogetherAtTheBottom)
{
    ASSERT_EQ(bed.ContainerTypes(),
              (std::vector<std::vector<std::string>>{{"General", "Combat"}, {"Steam"}, {"Twitch"}}));
    EXPECT_EQ(bed.chat.FindChannelContainerWindow(HudChatChannelType::General), &bed.chat.GetContainer(0));
    EXPECT_EQ(bed.chat.FindChannelContainerWindow(HudChatChannelType::Combat), &bed.chat.GetContainer(0));
    EXPECT_EQ(bed.chat.GetContainer(0).GetVisibleChannelWindow(),
              &bed.chat.GetChannelWindow(HudChatChannelType::General))
        << "the first listed tab shows";
}

TEST_F(HudChatManagerTest, EachActivateTypeOpensItsChannelAndTheEscapeClosesIt)
{
    struct Case
    {
        HudChatActivateType type;
        HudChatChannelType channel;
        int32_t container;
        bool isEntryShown;
    };
    const std::vector<Case> cases = {
        {HudChatActivateType::SendToTeam, HudChatChannelType::General, 0, true},
        {HudChatActivateType::SendToAll, HudChatChannelType::General, 0, true},
        {HudChatActivateType::SendToSteam, HudChatChannelType::Steam, 1, true},
        {HudChatActivateType::SendToTwitch, HudChatChannelType::Twitch, 2, true},
        {HudChatActivateType::CombatLog, HudChatChannelType::Combat, 0, false},
    };
    for (const Case& c : cases)
    {
        HudChatChannelContainerWindow* container = &bed.chat.GetContainer(c.container);
        bed.chat.ActivateChannelWindow(static_cast<int32_t>(c.type));
        HudChatChannelWindow& channel = bed.chat.GetChannelWindow(c.channel);
        EXPECT_TRUE(channel.IsActive()) << ToString(c.type);
        EXPECT_EQ(container->GetVisibleChannelWindow(), &channel) << ToString(c.type);
        EXPECT_EQ(bed.chat.GetRootWindow().Children()[bed.chat.GetRootWindow().ChildCount() - 1], container)
            << "raised above the others";
        EXPECT_EQ(bed.chat.IsAnyTextEntryOpen(), c.isEntryShown) << ToString(c.type);
        EXPECT_TRUE(bed.chat.DeactivateActiveChannelWindow()) << ToString(c.type);
        EXPECT_FALSE(channel.IsActive()) << ToString(c.type);
    }
    EXPECT_FALSE(bed.chat.DeactivateActiveChannelWindow()) << "none open: the HUD goes on";
    // Without a parent the chat only logs.
    bed.parent.RemoveChild(bed.chat.GetRootWindow());
    bed.chat.ActivateChannelWindow(HudChatActivateType::SendToAll);
    EXPECT_FALSE(bed.chat.GetChannelWindow(HudChatChannelType::General).IsActive());
    EXPECT_TRUE(HasPrint(output, "HUDChat : ActivateChannelWindow : SendToAll"));
    bed.parent.AddChild(bed.chat.GetRootWindow());
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, SignalsPostTheirLinesOnlyOnceTheGameHasStarted)
{
    settings.isTeamChatEnabled.SetValue(false);
    settings.isCombatLogEnabled.SetValue(false);
    bed.chat.OnSignal(GameSignal(GameSignalType::GameStarted));
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General), std::vector<std::string>{"team chat is off"});
    EXPECT_EQ(bed.chat.GetChannelWindow(HudChatChannelType::Combat).GetReceiveListBox().LineCount(), 1);
    GameSignal twitch(GameSignalType::TwitchChatMessageReceived);
    twitch.text = "viewer";
    twitch.chatLine = "hi";
    QorSignal global(QorSignalType::GlobalChatLineReceived);
    global.text = "maintenance soon";
    QorSignal rated(QorSignalType::TwitchStreamRated);
    rated.name = "Bea";
    GameSignal friendLine(GameSignalType::SteamFriendChatMessageReceived);
    friendLine.id = 5;
    friendLine.text = "gg";
    for (bool isStarted : {false, true})
    {
        client.isGameStarted = isStarted;
        bed.chat.OnSignal(twitch);
        bed.chat.OnSignal(global);
        bed.chat.OnSignal(rated);
    }
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::Twitch),
              (std::vector<std::string>{"viewer: hi", "Bea rated the stream"}));
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              (std::vector<std::string>{"team chat is off", "[global] maintenance soon"}));
    ignoreList.ignoredAccountIds.PushBack(5);
    bed.chat.OnSignal(friendLine);
    EXPECT_TRUE(HasPrint(output, "Ignoring steam chat message! (account is on ignore list) : 5"));
    EXPECT_EQ(bed.chat.GetChannelWindow(HudChatChannelType::Steam).GetReceiveListBox().LineCount(), 0);
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, ASeatLeftForAnotherMatchIsPostedOnlyForAHumanSeatOfTheLobby)
{
    PlayerSlots& seats = const_cast<Lobby&>(client.GetLobby().GetLobby()).playerSlots;
    seats.Setup(PlayerSlotConfiguration::TwoTeams_OnePlayer, PlayerAiDifficulty::Hard);
    PlayerSlotHumanDetails ann;
    ann.playerName.Append("Ann");
    seats.Slot(0).OccupyWithHuman(ann);
    seats.Slot(0)._humanPlayState.quitGameReason = QuitGameReason::JoiningAnotherMatchedGame;
    for (int32_t seat : {-1, 16, 1, 0})
    {
        GameSignal signal(GameSignalType::LobbySlotUpdated);
        signal.value = seat;
        bed.chat.OnSignal(signal);
    }
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              std::vector<std::string>{"Ann left to join another match."});
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat -1 for its quit notice"));
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat 16 for its quit notice"));
    EXPECT_TRUE(HasPrint(output, "HUDChat : no human seat 1 for its quit notice")) << "an empty seat";
    EXPECT_TRUE(output.Reports().empty()) << output.Reports()[0];
}

TEST_F(HudChatManagerTest, AWheelNoChannelTakesReachesTheWorldView)
{
    WheelWindow view;
    bed.chat.SetMainViewWindow(&view);
    MouseWheelEvent wheel;
    wheel.delta = 1.0f;
    EXPECT_TRUE(bed.chat.GetRootWindow().OnMouseWheelMoved(wheel));
    EXPECT_EQ(view.wheelCount, 1);
    bed.chat.ActivateChannelWindow(HudChatActivateType::SendToTeam);
    EXPECT_TRUE(bed.chat.GetRootWindow().OnMouseWheelMoved(wheel));
    EXPECT_EQ(view.wheelCount, 1) << "the open channel scrolls its lines";
    bed.chat.SetMainViewWindow(nullptr);
}

TEST_F(HudChatManagerTest, PlayerLinesAndVotesOfTheMatchReachTheGeneralChannel)
{
    WorldClientMatchChat& matchChat = bed.chat;
    matchChat.ShowPlayerChat(3, SendChatDestination::All, "push mid");
    matchChat.ShowMatchMessage("debug: gold added");
    EXPECT_EQ(LinesOf(bed.chat, HudChatChannelType::General),
              (std::vector<std::string>{"??? (all): push mid", "debug: gold added"}));
    bed.chat.ClearAllChannels();
    EXPECT_TRUE(LinesOf(bed.chat, HudChatChannelType::General).empty());
}
