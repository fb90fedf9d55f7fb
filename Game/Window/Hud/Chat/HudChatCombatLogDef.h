// The texts of the chat's combat log ("combatLog" of the channel window's definition): one for an
// event that concerns the active player's hero and one for another unit, for damage, heals, deaths
// and buffs, and one for each kind of challenge points.
#pragma once

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/String/StringId.h"

class HudChatCombatLogDef : public Archivable
{
public:
    READ_WRITE_OVERRIDES_THROUGH_VISIT

    template <typename Io>
    void Visit(Io& io)
    {
        io.Field("unitDamagedActivePlayer", unitDamagedActivePlayer);
        io.Field("unitDamagedOtherPlayer", unitDamagedOtherPlayer);
        io.Field("unitHealedActivePlayer", unitHealedActivePlayer);
        io.Field("unitHealedOtherPlayer", unitHealedOtherPlayer);
        io.Field("unitMadeDeadActivePlayer", unitMadeDeadActivePlayer);
        io.Field("unitMadeDeadOtherPlayer", unitMadeDeadOtherPlayer);
        io.Field("positiveBuffAppliedToActivePlayer", positiveBuffAppliedToActivePlayer);
        io.Field("positiveBuffAppliedToOtherPlayer", positiveBuffAppliedToOtherPlayer);
        io.Field("negativeBuffAppliedToActivePlayer", negativeBuffAppliedToActivePlayer);
        io.Field("negativeBuffAppliedToOtherPlayer", negativeBuffAppliedToOtherPlayer);
        io.Field("challengePointsEarned", challengePointsEarned);
        io.Field("challengeMultiKillEarned", challengeMultiKillEarned);
        io.Field("challengeAttackChainEarned", challengeAttackChainEarned);
        io.Field("challengeFirstBloodEarned", challengeFirstBloodEarned);
        io.Field("challengeKillUnderTowerEarned", challengeKillUnderTowerEarned);
    }

    // Source name, amount, attacking unit's name.
    StringId unitDamagedActivePlayer;
    // Source name, amount, damaged unit's name.
    StringId unitDamagedOtherPlayer;
    // Source name, amount.
    StringId unitHealedActivePlayer;
    // Source name, amount, healed unit's name.
    StringId unitHealedOtherPlayer;
    StringId unitMadeDeadActivePlayer;
    // Dead unit's name.
    StringId unitMadeDeadOtherPlayer;
    // Buff name (and, for another unit, the unit's name).
    StringId positiveBuffAppliedToActivePlayer;
    StringId positiveBuffAppliedToOtherPlayer;
    StringId negativeBuffAppliedToActivePlayer;
    StringId negativeBuffAppliedToOtherPlayer;
    // Points and unit's name.
    StringId challengePointsEarned;
    // Points.
    StringId challengeMultiKillEarned;
    StringId challengeAttackChainEarned;
    StringId challengeFirstBloodEarned;
    StringId challengeKillUnderTowerEarned;
};
