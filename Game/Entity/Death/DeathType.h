// Why a unit died.
#pragma once

#include "Core/Type/EnumNames.h"

enum class DeathType : int32_t
{
    Invalid = -1,
    NoHitPoints = 0,
    MadeDeadByBuff,
    MadeDeadByBuffOverrideCannotDie,
    LifetimeExpired,
    ResourceDepleted,
    CreepCampEmpty,
    WaveEmpty,
    PetOwnerMadeDead,
    FamiliarOwnerMadeDead,
    QuestVictoryAchieved,
    PickUpFinished,
};
constexpr int32_t kDeathTypeCount = 11;
const EnumNames& GetEnumNames(DeathType);
