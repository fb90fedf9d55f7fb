// The text colours and icons of the chat receive list box.
#pragma once

#include "Core/Type/EnumNames.h"

enum class HudChatChannelReceiveListBoxTextColorType : int32_t
{
    Invalid = -1,
    Help = 0,
    Error,
    Notification,
    QorGlobalChat,
    ToSteamFriend,
    FromSteamFriend,
    GameTeamMessageFromSelf,
    GameTeamMessageFromAlly,
    GameAllMessageFromSelf,
    GameAllMessageFromAlly,
    GameAllMessageFromEnemy,
    PlayerPingMessageFromSelf,
    PlayerPingMessageFromAlly,
    SurrenderVoteStarted,
    SurrenderVoteSucceeded,
    EnemySurrenderVoteSucceeded,
    SurrenderVoteFailed,
    TwitchMessageFromSelf,
    TwitchMessageFromViewer,
    CombatLogUnitDamagedActivePlayer,
    CombatLogUnitDamagedOtherPlayer,
    CombatLogUnitHealedActivePlayer,
    CombatLogUnitHealedOtherPlayer,
    CombatLogUnitMadeDeadActivePlayer,
    CombatLogUnitMadeDeadOtherPlayer,
    CombatLogPositiveBuffAppliedToActivePlayer,
    CombatLogPositiveBuffAppliedToOtherPlayer,
    CombatLogNegativeBuffAppliedToActivePlayer,
    CombatLogNegativeBuffAppliedToOtherPlayer,
    CombatLogChallengePointsEarned,
    CombatLogChallengeMultiKillEarned,
    CombatLogChallengeAttackChainEarned,
    CombatLogChallengeFirstBloodEarned,
    CombatLogChallengeKillUnderTowerEarned,
};
constexpr int32_t kHudChatChannelReceiveListBoxTextColorTypeCount = 34;
const EnumNames& GetEnumNames(HudChatChannelReceiveListBoxTextColorType);

enum class HudChatChannelReceiveListBoxIconType : int32_t
{
    Invalid = -1,
    Help = 0,
    Error,
    Notification,
    QorGlobalChat,
    SurrenderVoteStarted,
    SurrenderVoteSucceeded,
    EnemySurrenderVoteSucceeded,
    SurrenderVoteFailed,
    TwitchMessageFromSelf,
    TwitchMessageFromViewer,
};
constexpr int32_t kHudChatChannelReceiveListBoxIconTypeCount = 10;
const EnumNames& GetEnumNames(HudChatChannelReceiveListBoxIconType);
