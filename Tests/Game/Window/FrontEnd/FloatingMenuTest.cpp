// The front end's context menu. Its action lists per subject as a table over a faked platform
// (the local user, a friend, strangers), party states, an ignore list, moderator levels, the
// match's team voice and a streaming login; a hero looked up among loaded definitions. Then the
// shipped "FrontEnd-FloatingMenu" on the screen test bed, driven by SDL events on the dummy driver:
// the buttons for five actions, the layout at both edges and again on a new resolution, closing on
// Escape, on a press outside (which goes on to the window below), on the wheel and after a button,
// whose action reaches a test subclass before the subject is forgotten; the button card and the
// online-service replies.
#include "Game/Window/FrontEnd/FloatingMenu.h"

#include "CorePlatform/Sdl/SdlInputSystem.h"
#include "Game/Core/IgnoreList.h"
#include "Game/Qor/Generated/LoginResponse.h"
#include "Game/Qor/QorClient.h"
#include "Game/Qor/QorParty.h"
#include "Game/Qor/QorSignal.h"
#include "Game/Twitch/Twitch.h"
#include "Game/Window/InfoCard/GameInfoCard.h"
#include "Game/WorldClient/WorldClientVoiceTalkers.h"
#include "Support/FakeSteamScope.h"
#include "Support/FakeStreamingService.h"
#include "Support/OutputCapture.h"
#include "Support/PlayerAndTeamDefs.h"
#include "Support/RecordingWindow.h"
#include "Support/ScopedDataFolder.h"
#include "Support/ScopedEntitySystems.h"
#include "Support/ScopedGlobal.h"
#include "Support/ScopedSdlVideo.h"
#include "Support/ScopedStringSystem.h"
#include "Support/ScreenTestBed.h"
#include "Support/SdlEventPump.h"
#include "Support/SdlListeningGame.h"
#include "Support/SdlTestEvents.h"
#include "Support/ShippedEnglishStrings.h"

#include <gtest/gtest.h>

#include <SDL.h>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace
{
using Names = std::vector<std::string>;

// Each account plays one part: the fake platform's own user, its one friend, a player nobody
// knows, the one on the ignore list, and two team mates known to the voice stub alone.
constexpr uint64_t kSelf = 76561198000000001u;
constexpr uint64_t kFriend = 76561198000000002u;
constexpr uint64_t kStranger = 76561198000000003u;
constexpr uint64_t kIgnored = 76561198000000004u;
constexpr uint64_t kMate = 76561198000000005u;
constexpr uint64_t kMutedMate = 76561198000000006u;

// Keeps the list's order, so a comparison checks the order of the menu as well as its contents,
// and a failure prints names instead of numbers.
Names ActionNames(const FloatingMenu::ActionList& list)
{
    Names names;
    for (int32_t i = 0; i < list.Count(); ++i)
        names.push_back(ToString(list[i]));
    return names;
}

// The party in one of the states the lists tell apart.
class TestParty : public QorParty
{
public:
    // The four states separate the answers below. A full leader still leads but cannot invite, and
    // a member is in a party without leading it.
    enum class State
    {
        // Logged in, in none: a party may be made.
        MayCreate,
        // Leading a party with room for one more.
        LeaderWithRoom,
        // Leading a full party.
        FullLeader,
        // In someone else's party.
        Member,
    };

    void AddPartyMemberSuggestion(int64_t, SuggestionReason) override {}
    bool IsPartyMember(int64_t) const override { return false; }
    bool CanCreateParty() const override { return state == State::MayCreate; }
    bool CanSendPartyInvite() const override { return state == State::LeaderWithRoom; }
    // True for three of the four states: MayCreate is the one that stands for being in no party.
    bool IsInParty() const override { return state != State::MayCreate; }
    bool IsPartyLeader() const override { return state == State::LeaderWithRoom || state == State::FullLeader; }

    // Public, so a case can switch the state between two opens without building a new party.
    State state = State::MayCreate;
};

// Two team mates on the voice chat, the second muted.
class TestVoice : public WorldClientVoiceTalkers
{
public:
    bool IsLocalPlayerTalking() const override { return false; }
    bool IsTeamMemberTalking(int64_t) override { return false; }
    // An account outside these two is no team mate, so the stranger gets neither the mute nor the
    // unmute action.
    bool IsTeamMember(int64_t id) const override
    {
        return id == static_cast<int64_t>(kMate) || id == static_cast<int64_t>(kMutedMate);
    }
    // Decides between the two voice actions: kMate is offered MutePlayer and kMutedMate
    // UnmutePlayer.
    bool IsTeamMemberBlocked(int64_t id) const override { return id == static_cast<int64_t>(kMutedMate); }
    float TeamMemberTalkStartTime(int64_t) const override { return 0.0f; }
};

class FloatingMenuListTest : public testing::Test
{
protected:
    // Sets up the facts that stay the same for every case: who the local user is, one friend, one
    // ignored account, the voice talkers and a streaming login. Party state and moderator level
    // change from case to case.
    FloatingMenuListTest()
    {
        // The id is in place before SetupUser runs, so the user is set up with the account the
        // cases treat as the local one.
        steam.platform.userId = kSelf;
        steam.GetSteam().SetupUser("", "");
        steam.platform.AddFriend(kFriend).personaName = "Friend";
        // Past the friend list's refresh interval.
        steam.RunFrame(10001);
        ignoreList.ignoredAccountIds.PushBack(static_cast<int64_t>(kIgnored));
        menu.SetIgnoreList(&ignoreList);
        menu.SetMatchVoice(&voice);
        // The service is set up before the login is asked for. The login name "Streamer" is what
        // the last case of the table is compared against.
        twitch.Setup("https://streams.example.net", "clientid", "clientsecret");
        twitch.RequestAuthToken("Streamer", "moor-and-mire-42");
    }
    // Goes through a login response, the way the account learns its level. The table calls it for
    // each case, with 0 as well, so a moderator level does not linger into the next case.
    void SetModeratorLevel(int32_t level)
    {
        Qor::LoginResponse login;
        login.moderatorLevel = level;
        qor.Account().OnLogin(login);
    }

    FakeSteamScope steam;
    // Declared before the scoped global that points at it, so the pointer is withdrawn before the
    // client is destroyed.
    QorClient qor;
    ScopedGlobal<QorClient> qorGlobal{g_qorClient, &qor};
    TestParty party;
    // Pointed at the party by each case that has one.
    ScopedGlobal<QorParty> partyGlobal{g_qorParty, static_cast<QorParty*>(nullptr)};
    // This list and the voice stub are handed to the menu by address, so they stand before it and
    // outlive it.
    IgnoreList ignoreList;
    TestVoice voice;
    Twitch twitch{std::make_unique<FakeStreamingService>()};
    ScopedGlobal<Twitch> twitchGlobal{g_twitch, &twitch};
    // Last of the members: the globals and services are ready when it is built and still there
    // when it is destroyed.
    FloatingMenu menu;
};
} // namespace

TEST_F(FloatingMenuListTest, EachSubjectListsTheActionsThatFitItInTheMenusOrder)
{
    using S = FloatingMenuSubject;
    using P = TestParty::State;
    // Names the open method a case goes through. The subject alone does not tell, since players,
    // friends, channel members, party members and match players share OpenForPlayer.
    enum class Opened
    {
        Player,
        Chat,
        OwnedGood,
        Good,
        Streamer,
    };
    struct Case
    {
        const char* name;
        Opened opened;
        // Passed in for players and goods. The chat and streaming opens choose the subject
        // themselves, so there it is purely an expectation.
        S subject;
        // For a chat tab this is the session id, such as 7 or 8. Zero means no account: such a
        // player gets no ignore action, and such a streaming member gets the moderation actions
        // alone.
        uint64_t account;
        // Without a party, g_qorParty stays null.
        bool hasParty;
        P partyState;
        // A level of 2 puts GivePlayerWarning at the end of the ignored player's list. On the
        // local user, levels 1 and 3 add nothing.
        int32_t moderatorLevel;
        // A whisper tab offers the partner's profile and CloseWhisper. The party, channel and
        // stream tabs offer just the way out of each.
        Qor::ChatContext chat;
        // For an owned good the type picks the second action: a chest gives UnlockChest, a bundle
        // OpenBundle, and a hero skin gives none. A good that is merely shown gets no such action,
        // even when it is a chest.
        Qor::GoodType goodType;
        // The name "sTREAMER" differs from the login name in case alone and must still count as
        // the streamer, who cannot ban himself, so the list is empty.
        const char* memberName;
        Names expected;
    };
    const Qor::ChatContext noChat = Qor::ChatContext::Invalid;
    const Qor::GoodType noGood = Qor::GoodType::Invalid;
    // Friends take their party action from the party's state: MayCreate gives
    // CreatePartyAndSendPartyInvite, LeaderWithRoom gives SendPartyInvite, Member gives
    // SuggestPartyMember, and a full party or no party service gives none. The Player,
    // ChannelMember and MatchPlayer rows list SendPartyInvite even though no party service is
    // there.
    const Case cases[] = {
        {"a stranger in a list",
         Opened::Player,
         S::Player,
         kStranger,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendPartyInvite", "AddFriend", "AddToIgnoreList"}},
        {"a friend in a channel: a message, no friend request",
         Opened::Player,
         S::ChannelMember,
         kFriend,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendMessage", "SendPartyInvite", "AddToIgnoreList"}},
        {"an ignored player, seen by a moderator",
         Opened::Player,
         S::Player,
         kIgnored,
         false,
         P::MayCreate,
         2,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendPartyInvite", "AddFriend", "RemoveFromIgnoreList",
          "GivePlayerWarning"}},
        {"the local user: only the profile, even for a moderator",
         Opened::Player,
         S::Player,
         kSelf,
         false,
         P::MayCreate,
         1,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile"}},
        {"a player without an account is never ignored",
         Opened::Player,
         S::Player,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendPartyInvite", "AddFriend"}},
        {"a friend without a party service: no party action",
         Opened::Player,
         S::Friend,
         kFriend,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "OpenTwitchStream", "SendMessage", "SendFriendRecruitment",
          "RemoveFriend", "AddToIgnoreList"}},
        {"a friend while a party may be made",
         Opened::Player,
         S::Friend,
         kFriend,
         true,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "OpenTwitchStream", "SendMessage", "CreatePartyAndSendPartyInvite",
          "SendFriendRecruitment", "RemoveFriend", "AddToIgnoreList"}},
        {"a friend while leading a party with room",
         Opened::Player,
         S::Friend,
         kFriend,
         true,
         P::LeaderWithRoom,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "OpenTwitchStream", "SendMessage", "SendPartyInvite",
          "SendFriendRecruitment", "RemoveFriend", "AddToIgnoreList"}},
        {"a friend while in someone else's party",
         Opened::Player,
         S::Friend,
         kFriend,
         true,
         P::Member,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "OpenTwitchStream", "SendMessage", "SuggestPartyMember",
          "SendFriendRecruitment", "RemoveFriend", "AddToIgnoreList"}},
        {"a friend while leading a full party: none of the three",
         Opened::Player,
         S::Friend,
         kFriend,
         true,
         P::FullLeader,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "OpenTwitchStream", "SendMessage", "SendFriendRecruitment",
          "RemoveFriend", "AddToIgnoreList"}},
        {"the local user among the friends",
         Opened::Player,
         S::Friend,
         kSelf,
         true,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile"}},
        {"a party member, seen by its leader",
         Opened::Player,
         S::PartyMember,
         kStranger,
         true,
         P::LeaderWithRoom,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendMessage", "AddFriend", "KickPartyMember", "ChangePartyLeader",
          "AddToIgnoreList"}},
        {"a party member, seen by another member",
         Opened::Player,
         S::PartyMember,
         kStranger,
         true,
         P::Member,
         0,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "SendMessage", "AddFriend", "AddToIgnoreList"}},
        {"the local user in the party, as its leader",
         Opened::Player,
         S::PartyMember,
         kSelf,
         true,
         P::FullLeader,
         3,
         noChat,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "KickPartyMember", "ChangePartyLeader", "LeaveParty"}},
        {"a team mate in the match",
         Opened::Player,
         S::MatchPlayer,
         kMate,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"SendPartyInvite", "AddFriend", "MutePlayer"}},
        {"a muted team mate",
         Opened::Player,
         S::MatchPlayer,
         kMutedMate,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"SendPartyInvite", "AddFriend", "UnmutePlayer"}},
        {"an opponent: no voice action",
         Opened::Player,
         S::MatchPlayer,
         kStranger,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {"SendPartyInvite", "AddFriend"}},
        {"the local user in the match: nothing",
         Opened::Player,
         S::MatchPlayer,
         kSelf,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "",
         {}},
        {"a whisper tab",
         Opened::Chat,
         S::ChatSession,
         kFriend,
         false,
         P::MayCreate,
         0,
         Qor::ChatContext::Whisper,
         noGood,
         "",
         {"ViewGameProfile", "ViewSteamProfile", "CloseWhisper"}},
        {"the party's tab",
         Opened::Chat,
         S::ChatSession,
         7,
         false,
         P::MayCreate,
         0,
         Qor::ChatContext::Party,
         noGood,
         "",
         {"LeaveParty"}},
        {"a channel's tab",
         Opened::Chat,
         S::ChatSession,
         8,
         false,
         P::MayCreate,
         0,
         Qor::ChatContext::Channel,
         noGood,
         "",
         {"LeaveChannel"}},
        {"the stream's tab",
         Opened::Chat,
         S::ChatSession,
         0,
         false,
         P::MayCreate,
         0,
         Qor::ChatContext::Twitch,
         noGood,
         "",
         {"LogoutTwitch"}},
        {"an owned skin recipe",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::HeroSkinRecipe,
         "",
         {"InspectGood", "CraftSkin", "SellOnMarket", "OpenWikiLink"}},
        {"an owned gear recipe",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::HeroGearRecipe,
         "",
         {"InspectGood", "CraftGear", "SellOnMarket", "OpenWikiLink"}},
        {"an owned boost",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::Boost,
         "",
         {"InspectGood", "ActivateBoost", "SellOnMarket", "OpenWikiLink"}},
        {"an owned bundle",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::Bundle,
         "",
         {"InspectGood", "OpenBundle", "SellOnMarket", "OpenWikiLink"}},
        {"an owned chest",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::Chest,
         "",
         {"InspectGood", "UnlockChest", "SellOnMarket", "OpenWikiLink"}},
        {"an owned lore page",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::LorePage,
         "",
         {"InspectGood", "CreateLoreBook", "SellOnMarket", "OpenWikiLink"}},
        {"an owned lore book",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::LoreBook,
         "",
         {"InspectGood", "ViewLoreBook", "SellOnMarket", "OpenWikiLink"}},
        {"an owned skin: no action of its own",
         Opened::OwnedGood,
         S::OwnedGood,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::HeroSkin,
         "",
         {"InspectGood", "SellOnMarket", "OpenWikiLink"}},
        {"a reward shown",
         Opened::Good,
         S::Good,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         Qor::GoodType::Chest,
         "",
         {"InspectGood", "OpenWikiLink"}},
        {"a streaming member with an account",
         Opened::Streamer,
         S::TwitchChatMember,
         kStranger,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "viewer",
         {"ViewGameProfile", "ViewSteamProfile", "SendPartyInvite", "AddFriend", "TwitchBanMember",
          "TwitchTimeoutMember"}},
        {"a streaming member without an account: only moderation",
         Opened::Streamer,
         S::TwitchChatMember,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "viewer",
         {"TwitchBanMember", "TwitchTimeoutMember"}},
        {"the streamer himself, in any case",
         Opened::Streamer,
         S::TwitchChatMember,
         0,
         false,
         P::MayCreate,
         0,
         noChat,
         noGood,
         "sTREAMER",
         {}},
    };
    OutputCapture capture;
    // One menu serves the whole table without being reset in between, so each open must replace
    // whatever the previous case left behind.
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Set on every pass, back to null as well, because the previous case may have left the
        // party in place. Party and level must be set before the open, which builds the list from
        // them.
        g_qorParty = c.hasParty ? &party : nullptr;
        party.state = c.partyState;
        SetModeratorLevel(c.moderatorLevel);
        const Point cursor(10, 20);
        switch (c.opened)
        {
        case Opened::Player:
            menu.OpenForPlayer(cursor, c.subject, c.account);
            break;
        case Opened::Chat:
            menu.OpenForChatSession(cursor, c.chat, c.account);
            break;
        // Both kinds of good go through the same call and differ in the subject passed along.
        case Opened::OwnedGood:
        case Opened::Good:
        {
            Qor::Good good;
            good.goodType = c.goodType;
            good.goodName.Append("Prize");
            menu.OpenForGood(cursor, c.subject, good);
            break;
        }
        case Opened::Streamer:
            menu.OpenForTwitchChatMember(cursor, c.memberName, c.account);
            break;
        }
        // Holds for the empty lists too: a menu that stays closed still records what it was opened
        // for.
        EXPECT_EQ(menu.GetSubject(), c.subject);
        EXPECT_EQ(ActionNames(menu.BuildActionList()), c.expected);
        // The count was fixed when the menu opened, while the line above builds the list afresh.
        // The two must agree, or buttons and actions would drift apart.
        EXPECT_EQ(menu.GetActionCount(), static_cast<int32_t>(c.expected.size()));
        // The local user in the match follows a case that left the menu showing, so an open with
        // an empty list must hide a visible menu and not merely fail to show one.
        EXPECT_EQ(menu.IsVisible(), !c.expected.empty()) << "an empty list leaves the menu closed";
    }
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuListTest, EachOpenFillsItsOwnSubjectFieldsAndLeavesTheOthersCleared)
{
    Qor::Good good;
    good.goodType = Qor::GoodType::Bundle;
    good.goodName.Append("Bundle-Welcome");
    good.quantity = 2;
    good.spawnerAccountId = 77;
    menu.OpenForGood(Point(3, 4), FloatingMenuSubject::OwnedGood, good);
    // Filled by hand to stand for a request still waiting for its reply. The next open must drop
    // it along with the good.
    menu.PendingAssetIdGoodName().Append("Bundle-Welcome");
    EXPECT_EQ(menu.GetCursor(), Point(3, 4));
    EXPECT_STREQ(menu.GetGood().goodName.GetBuffer(), "Bundle-Welcome");
    EXPECT_EQ(menu.GetGood().spawnerAccountId, 77);

    // Opened without a Reset in between, so the clearing has to come from the open itself.
    menu.OpenForChatSession(Point(5, 6), Qor::ChatContext::Whisper, kFriend);
    EXPECT_EQ(menu.GetGood().goodType, Qor::GoodType::Invalid) << "the good of the last subject is gone";
    EXPECT_TRUE(menu.GetGood().goodName.IsEmpty());
    EXPECT_TRUE(menu.PendingAssetIdGoodName().IsEmpty());
    EXPECT_EQ(menu.GetChatContext(), Qor::ChatContext::Whisper);
    EXPECT_EQ(menu.GetChatSessionId(), kFriend);
    EXPECT_EQ(menu.GetAccountId(), kFriend) << "the whisper partner is the account";

    menu.OpenForTwitchChatMember(Point(7, 8), "viewer", kStranger);
    EXPECT_EQ(menu.GetChatContext(), Qor::ChatContext::Invalid);
    // The session id of the whisper is gone, while the account now comes from the streaming
    // member.
    EXPECT_EQ(menu.GetChatSessionId(), 0u);
    EXPECT_STREQ(menu.GetTwitchMemberName(), "viewer");
    EXPECT_EQ(menu.GetAccountId(), kStranger);

    // The last open listed actions and so left the menu showing, which is what makes the
    // visibility check below meaningful.
    menu.Reset();
    EXPECT_TRUE(menu.IsVisible()) << "a reset leaves the visibility alone";
    EXPECT_EQ(menu.GetSubject(), FloatingMenuSubject::None);
    EXPECT_EQ(menu.GetAccountId(), 0u);
    EXPECT_STREQ(menu.GetTwitchMemberName(), "");
    EXPECT_EQ(menu.GetCursor(), Point(0, 0));
}

TEST(FloatingMenuHeroTest, AHeroIsListedOnlyWhenItsDefinitionIsFoundWithoutRegardToCase)
{
    ScopedDataFolder folder;
    ScopedEntitySystems systems;
    // Any loaded definition stands for the hero: only its name is looked up.
    LoadPlayerAndTeamDefs(folder, systems);
    // Created after the definitions are loaded, so the checks below concern the menu alone.
    OutputCapture capture;
    FloatingMenu menu;
    // The definition is found although the case differs, and its index in the loaded list is 1.
    // The hero id keeps the spelling it was given.
    menu.OpenForHero(Point(1, 1), "tEAMrED");
    EXPECT_EQ(menu.HeroDefIndex(), 1);
    EXPECT_EQ(ActionNames(menu.BuildActionList()), (Names{"InspectHero", "TryHero", "OpenWikiLink"}));
    EXPECT_TRUE(menu.IsVisible());
    EXPECT_STREQ(menu.GetHeroId().GetName(), "tEAMrED");

    // Follows a successful open, so the index must fall back to -1 and the visible menu must
    // close.
    menu.OpenForHero(Point(1, 1), "NoSuchHero");
    EXPECT_EQ(menu.HeroDefIndex(), -1);
    EXPECT_TRUE(ActionNames(menu.BuildActionList()).empty());
    EXPECT_FALSE(menu.IsVisible()) << "a hero not found opens nothing";
    EXPECT_TRUE(capture.IsClean()) << "a missing hero is no fault: " << CapturedReportsText(capture);

    // The Game context has no list of its own. It is reported by an assert and opens nothing,
    // unlike the missing hero, which is accepted quietly.
    menu.OpenForChatSession(Point(1, 1), Qor::ChatContext::Game, 5);
    EXPECT_FALSE(menu.IsVisible());
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"false"})) << "a tab of no menu's context";
}

namespace
{
// Enables every action and records what it is asked to do, with the subject it still had.
class RecordingFloatingMenu : public FloatingMenu
{
public:
    // The base class enables nothing in this set-up, and a disabled button takes no press, so
    // without this override no click would reach ExecuteAction.
    bool IsActionEnabled(FloatingMenuAction) const override { return true; }
    // The three lists grow together, so one index describes one execution. Subject and visibility
    // are read during the call because the menu changes both around it.
    void ExecuteAction(FloatingMenuAction action) override
    {
        executed.push_back(ToString(action));
        subjectsAtExecution.push_back(GetSubject());
        wasVisibleAtExecution.push_back(IsVisible());
    }

    Names executed;
    std::vector<FloatingMenuSubject> subjectsAtExecution;
    std::vector<bool> wasVisibleAtExecution;
};

// Used for the test bed and for the window below alike, so that window covers the whole screen.
constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;
// The shipped definition's measures.
constexpr int32_t kOffset = 4;
constexpr int32_t kMenuWidth = 300;
constexpr int32_t kMargin = 4;
constexpr int32_t kButtonHeight = 36;
// Five rows of 36 and a margin of 4 above and below make 188. The tests use these units directly
// as pixels.
constexpr int32_t kFiveHigh = 5 * kButtonHeight + 2 * kMargin;

// Holds two menus with the same shipped definition: one that records its actions, and one whose
// base class leaves them disabled.
class FloatingMenuScreenTest : public testing::Test
{
protected:
    FloatingMenuScreenTest()
    {
        // The shipped English captions are loaded before any menu opens, so the button texts can
        // be checked word for word.
        strings.LoadTable(ShippedEnglishStrings());
        for (int32_t i = 0; i < kScreenStyleComponentTypeCount; ++i)
            screen.bed.UseShippedWindowFile(ScreenLibraryDefName(static_cast<ScreenStyleComponentType>(i)));
        screen.bed.UseShippedWindowFile(FloatingMenuDef::kSetName);
        // Both menus register under the same set name, each with a definition object of its own.
        // Registration has to come before LoadAllDefs, which fills what is registered by then.
        screen.bed.Register(menu.GetMenuDef(), FloatingMenuDef::kSetName);
        screen.bed.Register(inert.GetMenuDef(), FloatingMenuDef::kSetName);
        screen.bed.LoadAllDefs();
        // Attached first, so it lies beneath the menus and shows whether a press outside a menu is
        // passed on.
        screen.bed.Attach(below);
        screen.bed.Attach(menu);
        screen.bed.Attach(inert);
        // The list stays empty here, so a stranger is offered AddToIgnoreList and not its removal.
        menu.SetIgnoreList(&ignoreList);
        inert.SetIgnoreList(&ignoreList);
    }
    // Every action's icon.
    static std::vector<std::string> BrushNames()
    {
        // The menu's underlay and the button backgrounds, followed by one icon per action, such as
        // "FloatingMenu_AddFriend".
        std::vector<std::string> names = {"ScreenDialog_ContentBackdrop", "FrontEnd_ButtonQuiet", "FrontEnd_Button"};
        for (int32_t action = 0; action < kFloatingMenuActionCount; ++action)
            names.push_back(std::string("FloatingMenu_") + ToString(static_cast<FloatingMenuAction>(action)));
        return names;
    }
    // Without Steam nobody is the local user or a friend: profile, party invite, friend request and
    // ignore make five.
    void OpenForStranger(const Point& cursor) { menu.OpenForPlayer(cursor, FloatingMenuSubject::Player, kStranger); }
    // Pumps at once, so the pointer has arrived before the caller sends anything else.
    void MoveTo(const Point& point)
    {
        SDL_Event motion = {};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = point.x;
        motion.motion.y = point.y;
        PushSdlEvent(motion);
        PumpSdlEvents(listening.input);
    }
    // The move is handled in a pump of its own, and the press and release after it carry no
    // position of their own from here.
    void ClickAt(const Point& point)
    {
        MoveTo(point);
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT));
        PushSdlEvent(SdlTestButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT));
        PumpSdlEvents(listening.input);
    }
    // An SDL key event carries both a keycode and a scancode, so callers have to pass a matching
    // pair.
    void Key(SDL_Keycode keycode, SDL_Scancode scancode)
    {
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYDOWN, keycode, scancode));
        PushSdlEvent(SdlTestKeyEvent(SDL_KEYUP, keycode, scancode));
        PumpSdlEvents(listening.input);
    }
    // For the fourth button of a menu opened at (100, 100), with area (108, 216, 400, 252), this
    // gives (254, 234).
    static Point Middle(const Rect& rect) { return Point((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2); }
    // The zeroed buffer makes a button that writes no caption read as an empty string.
    std::string ButtonText(int32_t index) const
    {
        char text[ScreenButton::kTextCapacity] = {};
        menu.GetButton(index).GetText(text, ScreenButton::kTextCapacity);
        return text;
    }

    OutputCapture capture;
    ScopedSdlVideo video;
    // The recording window writes into this log by reference, so it is declared before the window.
    std::vector<std::string> belowLog;
    RecordingWindow below{"below", belowLog, Rect(0, 0, kWidth, kHeight)};
    RecordingFloatingMenu menu;
    // The menu as the front end has it until the actions come: nothing enabled.
    FloatingMenu inert;
    IgnoreList ignoreList;
    // The sounds are listed for the same reason as the brushes: the shipped button styles name
    // them, and a test checks which one was played.
    ScreenTestBed screen{BrushNames(), {"ui_click", "ui_confirm"}, kWidth, kHeight};
    SdlListeningGame listening;
    ScopedStringSystem strings;
};
} // namespace

TEST_F(FloatingMenuScreenTest, FiveActionsShowFiveButtonsWithTheirCaptionsAndIconsAndHideTheRest)
{
    EXPECT_FALSE(menu.IsVisible()) << "closed until opened";
    // The buttons exist as children before the first open. Opening a menu shows and fills some of
    // them and creates none.
    ASSERT_EQ(menu.ChildCount(), FloatingMenu::kButtonCount);
    OpenForStranger(Point(100, 100));
    ASSERT_TRUE(menu.IsVisible());
    const Names expected = {"ViewGameProfile", "ViewSteamProfile", "SendPartyInvite", "AddFriend", "AddToIgnoreList"};
    // Runs over every button, because the unused ones must be hidden and carry no action. One left
    // with an old action could show it again later.
    for (int32_t i = 0; i < FloatingMenu::kButtonCount; ++i)
    {
        const FloatingMenuButton& button = menu.GetButton(i);
        if (i < 5)
        {
            EXPECT_TRUE(button.IsVisible()) << i;
            EXPECT_EQ(ToString(button.GetAction()), expected[i]);
        }
        else
        {
            EXPECT_FALSE(button.IsVisible()) << i;
            EXPECT_EQ(button.GetAction(), FloatingMenuAction::Invalid) << i;
        }
    }
    // The first and the last used button are checked, then the first unused one.
    EXPECT_EQ(ButtonText(0), "View profile");
    EXPECT_EQ(ButtonText(4), "Ignore player");
    EXPECT_EQ(ButtonText(5), "") << "a button without an action says nothing";
    // The button's own definition has no style from a file: the name arrives from the menu's
    // shared button style.
    EXPECT_STREQ(menu.GetButton(0).GetDef().style.Name(), "FrontEnd_MenuButton") << "the button style copied in";
    // The brushes below are recorded while painting, so the menu has to be rendered before they
    // can be asked for.
    screen.Render();
    EXPECT_FALSE(screen.painter.BrushesOf("ScreenDialog_ContentBackdrop").empty()) << "the menu's underlay";
    EXPECT_FALSE(screen.painter.BrushesOf("FloatingMenu_ViewGameProfile").empty());
    EXPECT_FALSE(screen.painter.BrushesOf("FloatingMenu_AddToIgnoreList").empty());
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuScreenTest, TheMenuOpensUpwardsAtTheBottomAndIsPushedLeftAtTheRightEdge)
{
    struct Case
    {
        const char* name;
        Point cursor;
        Rect area;
    };
    // Opening at (100, 700) would end at 700 + 4 + 188 = 892, past 768, so the menu spans 508 to
    // 696 instead, with the offset now keeping it above the cursor. At x = 900 the right edge
    // would be 1204, so the left becomes 1024 - 300 = 724. In the corner both rules apply, which
    // gives (724, 568, 1024, 756).
    const Case cases[] = {
        {"below and right of the cursor", Point(100, 100),
         Rect(100 + kOffset, 100 + kOffset, 100 + kOffset + kMenuWidth, 100 + kOffset + kFiveHigh)},
        {"upwards from the cursor at the bottom", Point(100, 700),
         Rect(100 + kOffset, 700 - kOffset - kFiveHigh, 100 + kOffset + kMenuWidth, 700 - kOffset)},
        {"pushed left at the right edge", Point(900, 100),
         Rect(kWidth - kMenuWidth, 100 + kOffset, kWidth, 100 + kOffset + kFiveHigh)},
        {"both at the bottom right corner", Point(1000, 760),
         Rect(kWidth - kMenuWidth, 760 - kOffset - kFiveHigh, kWidth, 760 - kOffset)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The menu is still showing from the case before, so every open has to lay it out anew.
        OpenForStranger(c.cursor);
        EXPECT_EQ(menu.Area(), c.area);
        for (int32_t i = 0; i < 5; ++i)
        {
            // For the first case the fifth button starts at 104 + 4 + 4 * 36 = 252 and ends at
            // 288, which leaves the bottom margin of 4 before 292.
            const int32_t top = c.area.top + kMargin + i * kButtonHeight;
            EXPECT_EQ(menu.GetButton(i).Area(),
                      Rect(c.area.left + kMargin, top, c.area.right - kMargin, top + kButtonHeight))
                << i;
        }
    }

    // A smaller screen while it shows lays it out again, from the same cursor.
    OpenForStranger(Point(600, 100));
    // On the wide screen the menu spans 604 to 904 and fits. At 800 wide it no longer does and is
    // pushed to 500. It starts from the remembered cursor, not from the area it had before.
    screen.bed.SetResolution(800, 600);
    EXPECT_EQ(menu.Area(), Rect(800 - kMenuWidth, 100 + kOffset, 800, 100 + kOffset + kFiveHigh));
    EXPECT_EQ(menu.GetButton(0).Area().left, 800 - kMenuWidth + kMargin);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuScreenTest, EscapeTheWheelAndAPressOutsideCloseItWithoutAnAction)
{
    OpenForStranger(Point(100, 100));
    // No pointer move comes first, so Escape works wherever the pointer is.
    Key(SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(menu.IsVisible()) << "Escape";
    // Closing alone does not clear the subject. That happens after a button's action, or when the
    // next open replaces it.
    EXPECT_EQ(menu.GetSubject(), FloatingMenuSubject::Player) << "closing keeps the subject until a new open";

    OpenForStranger(Point(100, 100));
    // The point lies inside the menu's area (104, 104, 404, 292), so the wheel closes the menu
    // even when it turns over it.
    MoveTo(Point(150, 150));
    PushSdlEvent(SdlTestWheelEvent(1, 1.0f));
    PumpSdlEvents(listening.input);
    EXPECT_FALSE(menu.IsVisible()) << "the wheel, even over the menu";

    OpenForStranger(Point(100, 100));
    // Cleared so that the press found below can come from this click and not from an earlier one.
    belowLog.clear();
    ClickAt(Point(600, 500));
    EXPECT_FALSE(menu.IsVisible()) << "a press outside";
    // Looks for the one entry instead of comparing the whole log, so other calls recorded during
    // the click do not matter.
    EXPECT_NE(std::find(belowLog.begin(), belowLog.end(), "below:OnMouseButtonPressed"), belowLog.end())
        << "the press went on to the window below";

    OpenForStranger(Point(100, 100));
    // The point (105, 105) is inside the menu but above and left of the first button, which starts
    // at (108, 108).
    ClickAt(Point(menu.Area().left + 1, menu.Area().top + 1));
    EXPECT_TRUE(menu.IsVisible()) << "a press on the menu's margin keeps it";
    // Covers all four steps above: neither the three ways of closing nor the press on the margin
    // ran an action.
    EXPECT_TRUE(menu.executed.empty());
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuScreenTest, APressedButtonClosesTheMenuRunsItsActionAndThenForgetsTheSubject)
{
    OpenForStranger(Point(100, 100));
    screen.Render();
    // Index 3 is AddFriend in the stranger's list of five.
    ClickAt(Middle(menu.GetButton(3).Area()));
    EXPECT_EQ(menu.executed, (Names{"AddFriend"}));
    // Guards the indexing below and also rules out an action that runs twice for one press.
    ASSERT_EQ(menu.subjectsAtExecution.size(), 1u);
    // The order is fixed: hide the menu, run the action, then clear the subject. Clearing earlier
    // would leave the action without the account it is meant for.
    EXPECT_EQ(menu.subjectsAtExecution[0], FloatingMenuSubject::Player) << "the action still sees its subject";
    EXPECT_FALSE(menu.wasVisibleAtExecution[0]) << "closed before the action runs";
    EXPECT_FALSE(menu.IsVisible());
    // Unlike closing with Escape, a finished action leaves no subject behind.
    EXPECT_EQ(menu.GetSubject(), FloatingMenuSubject::None);
    EXPECT_EQ(menu.GetAccountId(), 0u);
    // The size minus one is used as an index below, so an empty list has to stop the test first.
    ASSERT_FALSE(screen.sound.played.empty());
    EXPECT_STREQ(screen.sound.PlayedName(static_cast<int32_t>(screen.sound.played.size()) - 1), "ui_confirm")
        << "the style's press sound";
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuScreenTest, WithoutTheActionsNoButtonIsEnabledAndAPressDoesNothing)
{
    // The list of actions does not depend on whether they are enabled, so the menu opens as usual
    // although nothing in it can be pressed.
    inert.OpenForPlayer(Point(500, 100), FloatingMenuSubject::Player, kStranger);
    EXPECT_FALSE(inert.GetButton(0).IsEnabled());
    // The click lands inside the menu, at (654, 126), so it does not count as a press outside,
    // which would have closed it.
    ClickAt(Middle(inert.GetButton(0).Area()));
    EXPECT_TRUE(inert.IsVisible()) << "a disabled button is no press";
    // The subject would have been cleared if the press had run through the button's action.
    EXPECT_EQ(inert.GetSubject(), FloatingMenuSubject::Player);
    EXPECT_TRUE(capture.IsClean()) << CapturedReportsText(capture);
}

TEST_F(FloatingMenuScreenTest, AButtonsCardIsAnchoredToItOnceAndTheAssetIdRepliesPassQuietly)
{
    OpenForStranger(Point(100, 100));
    GameInfoCard card;
    // The card is anchored to the button's area on the screen and not to the point passed in.
    menu.GetButton(2).FillGameInfoCard(card, Point(0, 0));
    EXPECT_EQ(card.GetRenderer().GetAnchorType(), GameInfoCardAnchorType::TopRight);
    EXPECT_EQ(card.GetRenderer().GetAnchorArea(), menu.GetButton(2).Area());
    EXPECT_TRUE(capture.Asserts().empty()) << CapturedReportsText(capture);
    // The same card is filled a second time. The anchor may be set while its type is still
    // Invalid, so this attempt is reported and changes nothing. Button 3 lies one row lower, so an
    // anchor that did move would show in the area.
    menu.GetButton(3).FillGameInfoCard(card, Point(0, 0));
    EXPECT_EQ(capture.Asserts(), (std::vector<std::string>{"_anchorType == GameInfoCardAnchorType::Invalid"}));
    EXPECT_EQ(card.GetRenderer().GetAnchorArea(), menu.GetButton(2).Area()) << "the first anchor stays";

    // No request is pending and no subject needs the reply, yet it must be accepted without a
    // report. The count stays at the one assert left by the card.
    QorSignal reply(QorSignalType::GoodAssetIdReceived);
    menu.OnSignal(reply);
    EXPECT_EQ(capture.Asserts().size(), 1u) << "the asset-id reply is no fault";
    // The menu does not expect this signal type, so it adds the second assert.
    QorSignal other(QorSignalType::LoginSucceeded);
    menu.OnSignal(other);
    EXPECT_EQ(capture.Asserts().size(), 2u) << "a signal it does not watch is reported";
}
