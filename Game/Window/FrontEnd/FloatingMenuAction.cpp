/*
 * Gives the actions of the floating menu their text names, listed in the order of the enumerators.
 * FloatingMenuDef::Visit uses these names as keys, so a changed string also changes the key under
 * which that button's definition is read.
 */
#include "Game/Window/FrontEnd/FloatingMenuAction.h"

// GivePlayerWarning is 34, so 34 + 1 matches the count of 35; an action appended after it stops
// the build here.
static_assert(static_cast<int32_t>(FloatingMenuAction::GivePlayerWarning) + 1 == kFloatingMenuActionCount);
DEFINE_ENUM_NAMES(FloatingMenuAction, kFloatingMenuActionCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AddToIgnoreList", "RemoveFromIgnoreList", "SendMessage", "SendPartyInvite",
                  "CreatePartyAndSendPartyInvite", "SendFriendRecruitment", "LeaveParty", "KickPartyMember",
                  "ChangePartyLeader", "SuggestPartyMember", "AddFriend", "RemoveFriend", "ViewGameProfile",
                  "ViewSteamProfile", "LeaveChannel", "CloseWhisper", "InspectGood", "CraftSkin", "CraftGear",
                  "UnlockChest", "OpenBundle", "ActivateBoost", "ViewLoreBook", "CreateLoreBook", "OpenWikiLink",
                  "OpenTwitchStream", "LogoutTwitch", "TwitchBanMember", "TwitchTimeoutMember", "InspectHero",
                  "TryHero", "SellOnMarket", "MutePlayer", "UnmutePlayer", "GivePlayerWarning")
