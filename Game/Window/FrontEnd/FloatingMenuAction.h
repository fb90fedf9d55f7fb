// The actions that the floating menu of the front end offers.
#pragma once

#include "Core/Type/EnumNames.h"

enum class FloatingMenuAction : int32_t
{
    Invalid = -1,
    AddToIgnoreList = 0,
    RemoveFromIgnoreList,
    SendMessage,
    SendPartyInvite,
    CreatePartyAndSendPartyInvite,
    SendFriendRecruitment,
    LeaveParty,
    KickPartyMember,
    ChangePartyLeader,
    SuggestPartyMember,
    AddFriend,
    RemoveFriend,
    ViewGameProfile,
    ViewSteamProfile,
    LeaveChannel,
    CloseWhisper,
    InspectGood,
    CraftSkin,
    CraftGear,
    UnlockChest,
    OpenBundle,
    ActivateBoost,
    ViewLoreBook,
    CreateLoreBook,
    OpenWikiLink,
    OpenTwitchStream,
    LogoutTwitch,
    TwitchBanMember,
    TwitchTimeoutMember,
    InspectHero,
    TryHero,
    SellOnMarket,
    MutePlayer,
    UnmutePlayer,
    GivePlayerWarning,
};
constexpr int32_t kFloatingMenuActionCount = 35;
const EnumNames& GetEnumNames(FloatingMenuAction);
