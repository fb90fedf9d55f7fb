// The actions that the floating menu of the front end offers.
#pragma once

#include "Core/Type/EnumNames.h"

// Lists the actions once and applies the macro passed as VALUE to each, so that the enum can be
// generated from the list. An action's position is its number, from AddToIgnoreList at 0 to
// GivePlayerWarning at 34, and the definition's button array is indexed by it. An action inserted
// in the middle therefore shifts the later ones, and its name has to go to the same place in the
// name table.
#define FLOATING_MENU_ACTION_VALUES(VALUE) \
    VALUE(AddToIgnoreList)                 \
    VALUE(RemoveFromIgnoreList)            \
    VALUE(SendMessage)                     \
    VALUE(SendPartyInvite)                 \
    VALUE(CreatePartyAndSendPartyInvite)   \
    VALUE(SendFriendRecruitment)           \
    VALUE(LeaveParty)                      \
    VALUE(KickPartyMember)                 \
    VALUE(ChangePartyLeader)               \
    VALUE(SuggestPartyMember)              \
    VALUE(AddFriend)                       \
    VALUE(RemoveFriend)                    \
    VALUE(ViewGameProfile)                 \
    VALUE(ViewSteamProfile)                \
    VALUE(LeaveChannel)                    \
    VALUE(CloseWhisper)                    \
    VALUE(InspectGood)                     \
    VALUE(CraftSkin)                       \
    VALUE(CraftGear)                       \
    VALUE(UnlockChest)                     \
    VALUE(OpenBundle)                      \
    VALUE(ActivateBoost)                   \
    VALUE(ViewLoreBook)                    \
    VALUE(CreateLoreBook)                  \
    VALUE(OpenWikiLink)                    \
    VALUE(OpenTwitchStream)                \
    VALUE(LogoutTwitch)                    \
    VALUE(TwitchBanMember)                 \
    VALUE(TwitchTimeoutMember)             \
    VALUE(InspectHero)                     \
    VALUE(TryHero)                         \
    VALUE(SellOnMarket)                    \
    VALUE(MutePlayer)                      \
    VALUE(UnmutePlayer)                    \
    VALUE(GivePlayerWarning)
// The count sizes the menu's buttons and its button definitions. Invalid (-1) stands outside the
// list and marks a button without an action.
DEFINE_LISTED_ENUM(FloatingMenuAction, kFloatingMenuActionCount, FLOATING_MENU_ACTION_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
