#include "Game/Steam/SteamFriendState.h"

#include "Core/Utility/Output.h"

int32_t GetSortGroup(SteamFriendState state)
{
    switch (state)
    {
    case SteamFriendState::InFrontEnd:
    case SteamFriendState::InPostGameLobby:
    case SteamFriendState::SearchingForMatch:
    case SteamFriendState::InPreGameLobby:
    case SteamFriendState::PlayingGame:
        return 0;
    case SteamFriendState::Online:
    case SteamFriendState::LookingToPlay:
    case SteamFriendState::LookingForTrade:
    case SteamFriendState::InOtherGame:
        return 1;
    case SteamFriendState::Busy:
        return 2;
    case SteamFriendState::Away:
    case SteamFriendState::Snooze:
        return 3;
    case SteamFriendState::Offline:
        return 4;
    default:
        ASSERT_AS(false, "false");
        return -1;
    }
}
