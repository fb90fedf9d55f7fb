// The text colours and icons of the chat receive list box.
#pragma once

#include "Core/Type/EnumNames.h"

// The combat log's kinds of line, in the order of its texts: both the text colours and the chat
// line kinds end with them.
#define HUD_CHAT_COMBAT_LOG_LINE_VALUES(VALUE)        \
    VALUE(CombatLogUnitDamagedActivePlayer)           \
    VALUE(CombatLogUnitDamagedOtherPlayer)            \
    VALUE(CombatLogUnitHealedActivePlayer)            \
    VALUE(CombatLogUnitHealedOtherPlayer)             \
    VALUE(CombatLogUnitMadeDeadActivePlayer)          \
    VALUE(CombatLogUnitMadeDeadOtherPlayer)           \
    VALUE(CombatLogPositiveBuffAppliedToActivePlayer) \
    VALUE(CombatLogPositiveBuffAppliedToOtherPlayer)  \
    VALUE(CombatLogNegativeBuffAppliedToActivePlayer) \
    VALUE(CombatLogNegativeBuffAppliedToOtherPlayer)  \
    VALUE(CombatLogChallengePointsEarned)             \
    VALUE(CombatLogChallengeMultiKillEarned)          \
    VALUE(CombatLogChallengeAttackChainEarned)        \
    VALUE(CombatLogChallengeFirstBloodEarned)         \
    VALUE(CombatLogChallengeKillUnderTowerEarned)

// The list is a macro that applies VALUE to each name, and its last line hands the same VALUE on
// to the shared combat log list, so those 15 kinds follow the 19 named here without being
// repeated. Counting from 0, Help is 0, TwitchMessageFromViewer 18 and the combat log runs from 19
// to 33; its third kind, CombatLogUnitHealedActivePlayer, is therefore 19 + 2 = 21. A name
// inserted above the last line moves the whole combat log block up by one, while a kind added to
// the shared list changes every enum built from it.
#define HUD_CHAT_CHANNEL_RECEIVE_LIST_BOX_TEXT_COLOR_TYPE_VALUES(VALUE) \
    VALUE(Help)                                                         \
    VALUE(Error)                                                        \
    VALUE(Notification)                                                 \
    VALUE(QorGlobalChat)                                                \
    VALUE(ToSteamFriend)                                                \
    VALUE(FromSteamFriend)                                              \
    VALUE(GameTeamMessageFromSelf)                                      \
    VALUE(GameTeamMessageFromAlly)                                      \
    VALUE(GameAllMessageFromSelf)                                       \
    VALUE(GameAllMessageFromAlly)                                       \
    VALUE(GameAllMessageFromEnemy)                                      \
    VALUE(PlayerPingMessageFromSelf)                                    \
    VALUE(PlayerPingMessageFromAlly)                                    \
    VALUE(SurrenderVoteStarted)                                         \
    VALUE(SurrenderVoteSucceeded)                                       \
    VALUE(EnemySurrenderVoteSucceeded)                                  \
    VALUE(SurrenderVoteFailed)                                          \
    VALUE(TwitchMessageFromSelf)                                        \
    VALUE(TwitchMessageFromViewer)                                      \
    HUD_CHAT_COMBAT_LOG_LINE_VALUES(VALUE)
// Makes the enum and its count from the list above, while the matching strings are kept by hand in
// the .cpp file and need the same edit in the same place. A value cannot be cast to the icon enum
// below, even where both have the name: SurrenderVoteStarted is 13 as a text colour but 4 as an
// icon, because the icon list leaves out the friend, team, all-chat and ping messages. The combat
// log kinds have no icon value at all.
DEFINE_LISTED_ENUM(HudChatChannelReceiveListBoxTextColorType, kHudChatChannelReceiveListBoxTextColorTypeCount,
                   HUD_CHAT_CHANNEL_RECEIVE_LIST_BOX_TEXT_COLOR_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define HUD_CHAT_CHANNEL_RECEIVE_LIST_BOX_ICON_TYPE_VALUES(VALUE) \
    VALUE(Help)                                                   \
    VALUE(Error)                                                  \
    VALUE(Notification)                                           \
    VALUE(QorGlobalChat)                                          \
    VALUE(SurrenderVoteStarted)                                   \
    VALUE(SurrenderVoteSucceeded)                                 \
    VALUE(EnemySurrenderVoteSucceeded)                            \
    VALUE(SurrenderVoteFailed)                                    \
    VALUE(TwitchMessageFromSelf)                                  \
    VALUE(TwitchMessageFromViewer)
DEFINE_LISTED_ENUM(HudChatChannelReceiveListBoxIconType, kHudChatChannelReceiveListBoxIconTypeCount,
                   HUD_CHAT_CHANNEL_RECEIVE_LIST_BOX_ICON_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
