#include "Game/Steam/SteamAccount.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Network/OnlinePlatformFriends.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Steam/Steam.h"
#include "Game/Steam/SteamAccountGameState.h"
#include "Game/Steam/SteamBuildConfiguration.h"
#include "Game/Steam/SteamInterfaces.h"

#include <cstdlib>

namespace
{

bool IsInList(int32_t listIndex, uint64_t id)
{
    const SteamAccountIdList& list = kSteamTaggedAccountLists[listIndex];
    for (int32_t i = 0; i < list.count; ++i)
        if (list.ids[i] == id)
            return true;
    return false;
}
} // namespace

FixedString<256> SteamAccount::Name() const
{
    if (g_steam != nullptr && steamId == g_steam->GetUserId())
        return FixedString<256>(g_steam->GetPlayerName());
    OnlinePlatformFriends* friends = SteamFriends();
    FixedString<256> name(friends != nullptr ? friends->GetFriendPersonaName(steamId) : "");
    if (StringFind(name.GetBuffer(), "unknown") != nullptr && !storedName.IsEmpty())
        name = storedName;
    if (name.IsEmpty())
        name = "???";
    return name;
}

Texture* SteamAccount::GetSmallAvatar()
{
    return smallPicture.Get(steamId, &OnlinePlatformFriends::GetSmallFriendAvatar);
}

Texture* SteamAccount::GetMediumAvatar()
{
    return mediumPicture.Get(steamId, &OnlinePlatformFriends::GetMediumFriendAvatar);
}

Texture* SteamAccount::GetLargeAvatar()
{
    return largePicture.Get(steamId, &OnlinePlatformFriends::GetLargeFriendAvatar);
}

void SteamAccount::ReleaseTextures()
{
    smallPicture.ReleaseTexture();
    mediumPicture.ReleaseTexture();
    largePicture.ReleaseTexture();
}

FixedString<256> SteamAccount::GetRichPresence(const char* key) const
{
    OnlinePlatformFriends* friends = SteamFriends();
    if (friends == nullptr || g_steam == nullptr || !g_steam->GetFriendsManager().ContainsFriend(steamId))
        return FixedString<256>();
    return FixedString<256>(friends->GetFriendRichPresence(steamId, key));
}

int32_t SteamAccount::GetRichPresenceInt(const char* key) const
{
    const FixedString<256> value = GetRichPresence(key);
    return value.IsEmpty() ? 0 : std::atoi(value);
}

SteamPlayingInfo SteamAccount::GetPlayingInfo() const
{
    SteamPlayingInfo info;
    info.worldGameModeId = GetRichPresence("pi_worldgamemodeid");
    info.hero = GetRichPresence("pi_hero");
    info.time = GetRichPresenceInt("pi_time");
    info.kills = GetRichPresenceInt("pi_kills");
    info.assists = GetRichPresenceInt("pi_assists");
    info.deaths = GetRichPresenceInt("pi_deaths");
    return info;
}

DateTime SteamAccount::GetLastLoginTime() const
{
    const FixedString<256> text = GetRichPresence("llt");
    return text.IsEmpty() ? DateTime() : DateTime::FromServiceText(text);
}

int32_t SteamAccount::GetPlayState() const
{
    OnlinePlatformFriends* friends = SteamFriends();
    uint32_t appId = 0;
    if (friends == nullptr || !friends->GetFriendGamePlayed(steamId, appId))
        return 0;
    return appId == kSteamAppId ? 1 : 2;
}

SteamFriendState SteamAccount::ReadPersonaState() const
{
    ProfilerScope scope("GetPersonaState");
    OnlinePlatformFriends* friends = SteamFriends();
    switch (friends != nullptr ? friends->GetFriendPersonaState(steamId) : OnlinePlatformFriends::kPersonaStateOffline)
    {
    case OnlinePlatformFriends::kPersonaStateOnline:
        return SteamFriendState::Online;
    case OnlinePlatformFriends::kPersonaStateBusy:
        return SteamFriendState::Busy;
    case OnlinePlatformFriends::kPersonaStateAway:
        return SteamFriendState::Away;
    case OnlinePlatformFriends::kPersonaStateSnooze:
        return SteamFriendState::Snooze;
    case OnlinePlatformFriends::kPersonaStateLookingToTrade:
        return SteamFriendState::LookingForTrade;
    case OnlinePlatformFriends::kPersonaStateLookingToPlay:
        return SteamFriendState::LookingToPlay;
    case OnlinePlatformFriends::kPersonaStateOffline:
        return SteamFriendState::Offline;
    default:
        ASSERT_AS(false, "false");
        return SteamFriendState::Offline;
    }
}

bool SteamAccount::UpdateFriendState()
{
    SteamFriendState state = SteamFriendState::Invalid;
    const int32_t playState = GetPlayState();
    if (playState == 1)
    {
        ProfilerScope scope("GetGameState");
        OnlinePlatformFriends* friends = SteamFriends();
        const FixedString<256> name(friends != nullptr ? friends->GetFriendRichPresence(steamId, "gamestate") : "");
        switch (FromString<SteamAccountGameState>(name))
        {
        case SteamAccountGameState::InFrontEnd:
            state = SteamFriendState::InFrontEnd;
            break;
        case SteamAccountGameState::InPreGameLobby:
            state = SteamFriendState::InPreGameLobby;
            break;
        case SteamAccountGameState::PlayingGame:
            state = SteamFriendState::PlayingGame;
            break;
        case SteamAccountGameState::InPostGameLobby:
            state = SteamFriendState::InPostGameLobby;
            break;
        case SteamAccountGameState::SearchingForMatch:
            state = SteamFriendState::SearchingForMatch;
            break;
        default:
            break;
        }
    }
    else if (playState == 2)
    {
        state = SteamFriendState::InOtherGame;
    }
    if (state == SteamFriendState::Invalid)
        state = ReadPersonaState();
    const bool isChanged = state != friendState;
    friendState = state;
    return isChanged;
}

void SteamAccount::UpdateStreamInfo()
{
    OnlinePlatformFriends* friends = SteamFriends();
    twitchName = friends != nullptr ? friends->GetFriendRichPresence(steamId, "twitch_name") : "";
    streamAddress = friends != nullptr ? friends->GetFriendRichPresence(steamId, "twitch_stream_url") : "";
    if (isFirstUpdate)
    {
        // A stream already running at the first look is not news.
        isFirstUpdate = false;
        if (!streamAddress.IsEmpty())
            canAnnounceStream = false;
        return;
    }
    if (!streamAddress.IsEmpty() && canAnnounceStream)
    {
        canAnnounceStream = false;
        GameSignal signal(GameSignalType::AccountTwitchInfoChanged);
        signal.id = static_cast<int64_t>(steamId);
        signal.text = streamAddress;
        SendGameSignal(signal);
    }
}

bool SteamAccount::IsDeveloper(uint64_t id)
{
    return IsInList(0, id);
}

bool SteamAccount::IsPsuedoDeveloper(uint64_t id)
{
    return IsInList(1, id);
}
