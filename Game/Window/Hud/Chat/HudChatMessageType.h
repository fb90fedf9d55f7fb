// The kind of a chat line: it chooses the line's text colour and icon. The last fifteen are the
// combat log's, in the order of the combat log's texts.
#pragma once

#include "Core/Type/EnumNames.h"
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"

#define HUD_CHAT_MESSAGE_TYPE_VALUES(VALUE) \
    VALUE(Error)                            \
    VALUE(Notification)                     \
    VALUE(Help)                             \
    VALUE(GameTeamMessage)                  \
    VALUE(GameAllMessage)                   \
    VALUE(PlayerPingMessage)                \
    VALUE(SurrenderVoteStarted)             \
    VALUE(SurrenderVoteSucceeded)           \
    VALUE(EnemySurrenderVoteSucceeded)      \
    VALUE(SurrenderVoteFailed)              \
    VALUE(TwitchMessage)                    \
    VALUE(QorGlobalChat)                    \
    VALUE(ToSteamFriend)                    \
    VALUE(FromSteamFriend)                  \
    HUD_CHAT_COMBAT_LOG_LINE_VALUES(VALUE)
DEFINE_LISTED_ENUM(HudChatMessageType, kHudChatMessageTypeCount, HUD_CHAT_MESSAGE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
