// Gives a test ability what it needs to start a use: a counting test action as its active action,
// a fixed cooldown restarted at the start of each use, and its commit, execute and stop times.
#pragma once

#include "Game/Entity/Ability/IAbilityDef.h"
#include "Support/TestWorldActionAtomic.h"

struct AbilityTiming
{
    float cooldown = 0.0f;
    float commitTime = 0.0f;
    float executeTime = 0.0f;
    float stopTime = 0.0f;
};

inline TestWorldActionAtomic* GiveTimedTestAction(IAbilityDef& def, const AbilityTiming& timing)
{
    TestWorldActionAtomic* atomic = MakeTestAction(def.activeAction, WorldActionType::UseEntityOperatorsOnSingleEntity,
                                                   WorldActionConstraintType::None);
    WorldActionValueTable& cooldown = def.valueTables[static_cast<int32_t>(WorldActionValueType::AbilityCooldown)];
    cooldown = WorldActionValueTable();
    cooldown.InitFixed(timing.cooldown);
    def.activeCooldownTimeValue = WorldActionValueType::AbilityCooldown;
    def.activeCooldownResetType = AbilityCooldownResetType::OnStartUseAbility;
    def.activeCooldownRateScalarType = AbilityCooldownRateScalarType::None;
    def.stopUseType = AbilityStopUseType::OnStopTimeElapsed;
    def.commitTime = timing.commitTime;
    def.executeTime = timing.executeTime;
    def.stopTime = timing.stopTime;
    return atomic;
}
