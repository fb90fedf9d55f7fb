// Why a unit died.
#pragma once

#include "Core/Type/EnumNames.h"

// The order sets each type's number, which UnitDeath adds to its checksum. The name list in
// DeathType.cpp repeats this order, and the static_assert there expects PickUpFinished to stay
// last.
#define DEATH_TYPE_VALUES(VALUE)           \
    VALUE(NoHitPoints)                     \
    VALUE(MadeDeadByBuff)                  \
    VALUE(MadeDeadByBuffOverrideCannotDie) \
    VALUE(LifetimeExpired)                 \
    VALUE(ResourceDepleted)                \
    VALUE(CreepCampEmpty)                  \
    VALUE(WaveEmpty)                       \
    VALUE(PetOwnerMadeDead)                \
    VALUE(FamiliarOwnerMadeDead)           \
    VALUE(QuestVictoryAchieved)            \
    VALUE(PickUpFinished)
DEFINE_LISTED_ENUM(DeathType, kDeathTypeCount, DEATH_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)
