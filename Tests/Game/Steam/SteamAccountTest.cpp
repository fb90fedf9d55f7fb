/*
 * Checks what a SteamAccount tells about a user, with fakes in place of the Steam platform and the
 * texture system. A test sets up a user in scope.platform, gets the account through Steam, and
 * reads its state, name, pictures or presence. Changes that Steam announces are queued on the fake
 * platform and delivered by RunFrame, and signals the account sends are collected in scope.slots.
 * The account for an id stays the same object, so what it remembers carries over from one step of
 * a test to the next.
 */
#include "Game/Steam/SteamAccount.h"

#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Support/FakeSteamScope.h"
#include "Support/FakeTextureSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
constexpr uint64_t kFriendId = 76561198000000100u;
// One more than this game's id, so it can never be taken for this game.
constexpr uint32_t kOtherGameId = kSteamAppId + 1;

// Members are built in order and destroyed in reverse, so the texture system exists before the
// Steam scope and outlives it along with the textures its accounts hold. Keep textures declared
// first.
class SteamAccountTest : public ::testing::Test
{
protected:
    // A friend on the list, and the list read, so that rich presence can be read for him.
    FakeOnlinePlatform::FakeFriend& AddListedFriend(uint64_t id)
    {
        FakeOnlinePlatform::FakeFriend& fakeFriend = scope.platform.AddFriend(id);
        scope.RunFrame(10001);
        return fakeFriend;
    }

    FakeTextureSystem textures;
    FakeSteamScope scope;
};
} // namespace

TEST_F(SteamAccountTest, AnAccountIsMadeOnceAndAsksSteamAboutTheUserOnce)
{
    SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
    ASSERT_NE(account, nullptr);
    EXPECT_EQ(scope.GetSteam().GetAccount(kFriendId), account);
    EXPECT_EQ(account->GetSteamId(), kFriendId);
    // GetAccount has been called twice by now, yet each request list holds one entry: Steam is
    // asked when the account is made, not at every lookup.
    EXPECT_EQ(scope.platform.userInformationRequests, std::vector<uint64_t>{kFriendId});
    EXPECT_EQ(scope.platform.richPresenceRequests, std::vector<uint64_t>{kFriendId});
}

TEST_F(SteamAccountTest, TheFriendStateComesFromThisGameAnotherGameOrThePersonaState)
{
    using Friends = OnlinePlatformFriends;
    struct Case
    {
        bool isPlaying;
        uint32_t appId;
        const char* gameState;
        int32_t personaState;
        SteamFriendState state;
    };
    // The game state text counts only while the user plays this game. If it is empty or unknown,
    // as with Dancing, the persona state decides. In another game the text is ignored even when it
    // reads PlayingGame, and so is the persona state.
    const Case cases[] = {
        {true, kSteamAppId, "PlayingGame", Friends::kPersonaStateAway, SteamFriendState::PlayingGame},
        {true, kSteamAppId, "InPostGameLobby", Friends::kPersonaStateOnline, SteamFriendState::InPostGameLobby},
        {true, kSteamAppId, "SearchingForMatch", Friends::kPersonaStateOnline, SteamFriendState::SearchingForMatch},
        {true, kSteamAppId, "", Friends::kPersonaStateAway, SteamFriendState::Away},
        {true, kSteamAppId, "Dancing", Friends::kPersonaStateOnline, SteamFriendState::Online},
        {true, kOtherGameId, "PlayingGame", Friends::kPersonaStateSnooze, SteamFriendState::InOtherGame},
        {false, 0, "", Friends::kPersonaStateOnline, SteamFriendState::Online},
        {false, 0, "", Friends::kPersonaStateBusy, SteamFriendState::Busy},
        {false, 0, "", Friends::kPersonaStateSnooze, SteamFriendState::Snooze},
        {false, 0, "", Friends::kPersonaStateLookingToTrade, SteamFriendState::LookingForTrade},
        {false, 0, "", Friends::kPersonaStateLookingToPlay, SteamFriendState::LookingToPlay},
        {false, 0, "", Friends::kPersonaStateOffline, SteamFriendState::Offline},
    };
    for (const Case& c : cases)
    {
        FakeOnlinePlatform::FakeFriend& fakeFriend = scope.platform.users[kFriendId];
        fakeFriend.isPlaying = c.isPlaying;
        fakeFriend.appId = c.appId;
        fakeFriend.richPresence["gamestate"] = c.gameState;
        fakeFriend.personaState = c.personaState;
        SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
        // All rows change the same account, so the state left by the row before is the starting
        // point. UpdateFriendState must return true only if this row's state differs from it, and
        // the second call, with nothing new, must return false.
        const SteamFriendState before = account->GetFriendState();
        EXPECT_EQ(account->UpdateFriendState(), before != c.state) << ToString(c.state);
        EXPECT_EQ(account->GetFriendState(), c.state) << ToString(c.state);
        EXPECT_FALSE(account->UpdateFriendState());
    }
    scope.platform.users[kFriendId].isPlaying = false;
    // A number outside the persona states in the table is read as Offline and asserts once. That
    // is the only assertion of the whole test, so the known states pass silently.
    scope.platform.users[kFriendId].personaState = 42;
    scope.GetSteam().GetAccount(kFriendId)->UpdateFriendState();
    EXPECT_EQ(scope.GetSteam().GetAccount(kFriendId)->GetFriendState(), SteamFriendState::Offline);
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"false"});
}

// Lower groups sort first. Invalid belongs to no group: it gives -1 and makes the one assertion
// expected at the end.
TEST_F(SteamAccountTest, SortGroupsOrderThisGameBeforeOthersAndOfflineLast)
{
    EXPECT_EQ(GetSortGroup(SteamFriendState::InPreGameLobby), 0);
    EXPECT_EQ(GetSortGroup(SteamFriendState::InOtherGame), 1);
    EXPECT_EQ(GetSortGroup(SteamFriendState::Busy), 2);
    EXPECT_EQ(GetSortGroup(SteamFriendState::Snooze), 3);
    EXPECT_EQ(GetSortGroup(SteamFriendState::Offline), 4);
    EXPECT_EQ(GetSortGroup(SteamFriendState::Invalid), -1);
    EXPECT_EQ(scope.output.Asserts(), std::vector<std::string>{"false"});
}

TEST_F(SteamAccountTest, TheNameIsSteamsTheStoredOneForUnknownAndQuestionMarksForNone)
{
    scope.platform.personaName = "Me";
    // Makes 900 the local user, whose name comes from the platform's own persona name and not from
    // the list of users.
    scope.GetSteam().SetupUser("900", "");
    struct Case
    {
        const char* steamName;
        const char* storedName;
        const char* name;
    };
    // The stored name stands in only when Steam answers [unknown], and only if it is not empty
    // itself. An empty answer from Steam gives question marks even when a name is stored.
    const Case cases[] = {
        {"Brann", "Service Brann", "Brann"},
        {"[unknown]", "Service Brann", "Service Brann"},
        {"[unknown]", "", "[unknown]"},
        {"", "Service Brann", "???"},
        {"", "", "???"},
    };
    for (const Case& c : cases)
    {
        // The account is the same in every row, so its name has to follow Steam's current answer
        // and not the first one it saw.
        scope.platform.users[kFriendId].personaName = c.steamName;
        SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
        account->SetStoredName(c.storedName);
        EXPECT_STREQ(account->Name(), c.name) << c.steamName << " / " << c.storedName;
    }
    EXPECT_STREQ(scope.GetSteam().GetAccount(900)->Name(), "Me");
    // With hasFriends off, Name must still return a text that can be shown, the same question
    // marks.
    scope.platform.hasFriends = false;
    EXPECT_STREQ(scope.GetSteam().GetAccount(kFriendId)->Name(), "???");
}

TEST_F(SteamAccountTest, PicturesBecomeTexturesWithRedAndBlueSwappedAndRefillAfterAReset)
{
    scope.platform.users[kFriendId].avatars[0] = 11;
    // The image is 2 by 3 pixels, each with red 10, green 20, blue 30 and alpha 255. The texture
    // must hold 30, 20, 10, 255 for each of the six pixels.
    scope.platform.AddImage(11, 2, 3, 10, 20, 30, 255);
    SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
    Texture* texture = account->GetSmallAvatar();
    ASSERT_NE(texture, nullptr);
    FakeTexture& fake = FakeTextureSystem::Fake(texture);
    EXPECT_EQ(fake.width, 2);
    EXPECT_EQ(fake.height, 3);
    std::vector<uint8_t> bgra;
    for (int32_t i = 0; i < 6; ++i)
        bgra.insert(bgra.end(), {30, 20, 10, 255});
    EXPECT_EQ(fake.pixelBytes, bgra);
    // Asking again returns the same texture without writing its pixels a second time.
    EXPECT_EQ(account->GetSmallAvatar(), texture);
    EXPECT_EQ(fake.pixelsWriteCount, 1);

    // A reset loses the contents of a dynamic texture but not the texture itself. The next request
    // must keep the pointer and write the pixels again, which brings the count to 2. The write
    // must also leave the texture unlocked and put no bytes outside their place.
    FakeTextureSystem::ResetDynamicTexture(texture);
    EXPECT_EQ(account->GetSmallAvatar(), texture);
    EXPECT_EQ(fake.pixelsWriteCount, 2);
    EXPECT_FALSE(fake.isLocked);
    EXPECT_EQ(fake.misplacedWriteCount, 0);
    // No picture from Steam: no texture.
    EXPECT_EQ(account->GetMediumAvatar(), nullptr);
    EXPECT_TRUE(scope.output.IsClean());
}

TEST_F(SteamAccountTest, AnAvatarChangeIsSignalledAndFetchesNewSmallAndMediumPictures)
{
    FakeOnlinePlatform::FakeFriend& fakeFriend = scope.platform.users[kFriendId];
    // Slots 0, 1 and 2 are the small, medium and large picture.
    fakeFriend.avatars[0] = 11;
    fakeFriend.avatars[1] = 12;
    fakeFriend.avatars[2] = 13;
    scope.platform.AddImage(11, 1, 1, 1, 2, 3, 4);
    scope.platform.AddImage(12, 2, 2, 1, 2, 3, 4);
    scope.platform.AddImage(13, 4, 4, 1, 2, 3, 4);
    scope.platform.AddImage(21, 1, 1, 200, 0, 100, 255);
    scope.platform.AddImage(22, 2, 2, 200, 0, 100, 255);
    SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
    // Fetches the old pictures first, so the change has something to replace. Without this the new
    // ones would simply be the first to be loaded.
    account->GetSmallAvatar();
    account->GetMediumAvatar();
    Texture* large = account->GetLargeAvatar();

    // The large picture keeps its index, and the account must go on returning the texture it
    // already has for it.
    fakeFriend.avatars[0] = 21;
    fakeFriend.avatars[1] = 22;
    scope.platform.QueuePersonaStateChange(kFriendId, OnlinePlatformFriends::kPersonaChangeAvatar);
    // A change of something else only tells.
    scope.platform.QueuePersonaStateChange(kFriendId, 0x01);
    // Both queued changes arrive in this one frame, and each sends its own signal, whatever it was
    // that changed.
    scope.RunFrame();
    EXPECT_EQ(scope.SignalTypes(),
              (std::vector<GameSignalType>{GameSignalType::SteamPersonaChanged, GameSignalType::SteamPersonaChanged}));
    EXPECT_EQ(scope.slots.signals[0].id, static_cast<int64_t>(kFriendId));

    // The new image has red 200 and blue 100, which trade places in the texture: 100, 0, 200, 255.
    EXPECT_EQ(FakeTextureSystem::Fake(account->GetSmallAvatar()).pixelBytes, (std::vector<uint8_t>{100, 0, 200, 255}));
    ASSERT_NE(account->GetMediumAvatar(), nullptr);
    EXPECT_EQ(account->GetMediumPicture().GetImageIndex(), 22);
    EXPECT_EQ(account->GetLargeAvatar(), large);
}

TEST_F(SteamAccountTest, ALargePictureThatLoadedLaterIsTakenOnlyForAKnownAccount)
{
    // Makes the first account known. The second id is deliberately never passed to GetAccount,
    // which would create it; FindAccount only looks, so it can show that the late picture made no
    // account.
    scope.GetSteam().GetAccount(kFriendId);
    scope.platform.QueueAvatarImageLoaded(kFriendId, 31);
    scope.platform.QueueAvatarImageLoaded(kFriendId + 1, 32);
    scope.RunFrame();
    EXPECT_EQ(scope.GetSteam().GetAccount(kFriendId)->GetLargePicture().GetImageIndex(), 31);
    EXPECT_EQ(scope.GetSteam().GetAccountCache().FindAccount(kFriendId + 1), nullptr);
}

TEST_F(SteamAccountTest, AStreamRunningAtTheFirstLookIsNotAnnouncedOneStartingLaterIsOnce)
{
    FakeOnlinePlatform::FakeFriend& running = scope.platform.users[kFriendId];
    running.richPresence["twitch_name"] = "brann";
    running.richPresence["twitch_stream_url"] = "https://streams.example/brann";
    SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
    // The first call only notes the stream that is already running, and the second finds nothing
    // new, so neither sends a signal.
    account->UpdateStreamInfo();
    account->UpdateStreamInfo();
    EXPECT_STREQ(account->GetTwitchName(), "brann");
    EXPECT_TRUE(scope.slots.signals.empty());

    FakeOnlinePlatform::FakeFriend& later = scope.platform.users[kFriendId + 1];
    SteamAccount* laterAccount = scope.GetSteam().GetAccount(kFriendId + 1);
    // This first look finds no stream, so the address set next counts as a start and is signalled.
    // Repeating the call sends nothing, and neither does the stream ending or a second one
    // starting with another address: an account announces one stream at most.
    laterAccount->UpdateStreamInfo();
    later.richPresence["twitch_stream_url"] = "https://streams.example/edda";
    laterAccount->UpdateStreamInfo();
    laterAccount->UpdateStreamInfo();
    later.richPresence["twitch_stream_url"] = "";
    laterAccount->UpdateStreamInfo();
    later.richPresence["twitch_stream_url"] = "https://streams.example/edda2";
    laterAccount->UpdateStreamInfo();
    ASSERT_EQ(scope.SignalTypes(), std::vector<GameSignalType>{GameSignalType::AccountTwitchInfoChanged});
    EXPECT_EQ(scope.slots.signals[0].id, static_cast<int64_t>(kFriendId + 1));
    EXPECT_STREQ(scope.slots.signals[0].text, "https://streams.example/edda");
}

TEST_F(SteamAccountTest, RichPresenceIsReadOnlyForFriends)
{
    FakeOnlinePlatform::FakeFriend& listed = AddListedFriend(kFriendId);
    // Set after the list was read, so the account has to fetch the values when asked and not keep
    // those from that frame.
    listed.richPresence = {{"pi_worldgamemodeid", "Tarn-Siege"},
                           {"pi_hero", "Orrin"},
                           {"pi_kills", "4"},
                           {"pi_time", "61"},
                           {"llt", "2015-01-01T00:00:00Z"}};
    // This user has a hero in his presence too but was never put on the friends list, so his texts
    // read as empty and his last login time is not valid.
    scope.platform.users[kFriendId + 1].richPresence = {{"pi_hero", "Orrin"}};
    const SteamPlayingInfo info = scope.GetSteam().GetAccount(kFriendId)->GetPlayingInfo();
    EXPECT_STREQ(info.worldGameModeId, "Tarn-Siege");
    EXPECT_STREQ(info.hero, "Orrin");
    EXPECT_EQ(info.kills, 4);
    EXPECT_EQ(info.time, 61);
    // No text for deaths was given, and a missing number reads as 0.
    EXPECT_EQ(info.deaths, 0);
    // 2015-01-01 at midnight UTC, in seconds since 1970.
    EXPECT_EQ(scope.GetSteam().GetAccount(kFriendId)->GetLastLoginTime().GetTime(), 1420070400);
    EXPECT_STREQ(scope.GetSteam().GetAccount(kFriendId + 1)->GetRichPresence("pi_hero"), "");
    EXPECT_FALSE(scope.GetSteam().GetAccount(kFriendId + 1)->GetLastLoginTime().IsValid());
}

TEST_F(SteamAccountTest, ReleasedTexturesAreMadeAgainOnDemand)
{
    scope.platform.users[kFriendId].avatars[0] = 11;
    scope.platform.AddImage(11, 1, 1, 1, 2, 3, 4);
    SteamAccount* account = scope.GetSteam().GetAccount(kFriendId);
    ASSERT_NE(account->GetSmallAvatar(), nullptr);
    // Frees the textures of the cached accounts but keeps the accounts, so the pointer above can
    // still be used.
    scope.GetSteam().GetAccountCache().ReleaseTextures();
    EXPECT_TRUE(textures.liveTextures.empty());
    ASSERT_NE(account->GetSmallAvatar(), nullptr);
    EXPECT_EQ(textures.liveTextures.size(), 1u);
    // The texture made after the release is a new one, written once; asking for it again here does
    // not write it a second time.
    EXPECT_EQ(FakeTextureSystem::Fake(account->GetSmallAvatar()).pixelsWriteCount, 1);
}
