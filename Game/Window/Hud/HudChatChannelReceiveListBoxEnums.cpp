/*
 * Supplies the text names of the chat receive list box's text colours and icons, one table for
 * each enum that the header builds from a macro list. The strings are typed out here, not
 * generated from those lists, so a change to a list has to be repeated here at the same position.
 */
#include "Game/Window/Hud/HudChatChannelReceiveListBoxEnums.h"

static_assert(static_cast<int32_t>(HudChatChannelReceiveListBoxTextColorType::CombatLogChallengeKillUnderTowerEarned) +
                  1 ==
              kHudChatChannelReceiveListBoxTextColorTypeCount);
// Names go by position: the first string belongs to Help, value 0, and the twentieth to
// CombatLogUnitDamagedActivePlayer, value 19. The assert above ties the last enumerator, 33, to
// the count of 34 but never looks at the strings, so two swapped names still compile and give each
// value the other's name.
DEFINE_ENUM_NAMES(HudChatChannelReceiveListBoxTextColorType, kHudChatChannelReceiveListBoxTextColorTypeCount,
                  kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Help", "Error", "Notification", "QorGlobalChat",
                  "ToSteamFriend", "FromSteamFriend", "GameTeamMessageFromSelf", "GameTeamMessageFromAlly",
                  "GameAllMessageFromSelf", "GameAllMessageFromAlly", "GameAllMessageFromEnemy",
                  "PlayerPingMessageFromSelf", "PlayerPingMessageFromAlly", "SurrenderVoteStarted",
                  "SurrenderVoteSucceeded", "EnemySurrenderVoteSucceeded", "SurrenderVoteFailed",
                  "TwitchMessageFromSelf", "TwitchMessageFromViewer", "CombatLogUnitDamagedActivePlayer",
                  "CombatLogUnitDamagedOtherPlayer", "CombatLogUnitHealedActivePlayer",
                  "CombatLogUnitHealedOtherPlayer", "CombatLogUnitMadeDeadActivePlayer",
                  "CombatLogUnitMadeDeadOtherPlayer", "CombatLogPositiveBuffAppliedToActivePlayer",
                  "CombatLogPositiveBuffAppliedToOtherPlayer", "CombatLogNegativeBuffAppliedToActivePlayer",
                  "CombatLogNegativeBuffAppliedToOtherPlayer", "CombatLogChallengePointsEarned",
                  "CombatLogChallengeMultiKillEarned", "CombatLogChallengeAttackChainEarned",
                  "CombatLogChallengeFirstBloodEarned", "CombatLogChallengeKillUnderTowerEarned")

static_assert(static_cast<int32_t>(HudChatChannelReceiveListBoxIconType::TwitchMessageFromViewer) + 1 ==
              kHudChatChannelReceiveListBoxIconTypeCount);
// Ten names for values 0 to 9, again matched by position.
DEFINE_ENUM_NAMES(HudChatChannelReceiveListBoxIconType, kHudChatChannelReceiveListBoxIconTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "Help", "Error", "Notification", "QorGlobalChat", "SurrenderVoteStarted",
                  "SurrenderVoteSucceeded", "EnemySurrenderVoteSucceeded", "SurrenderVoteFailed",
                  "TwitchMessageFromSelf", "TwitchMessageFromViewer")
