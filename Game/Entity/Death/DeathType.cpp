/*
 * Gives each death type its printable name in the enum's order, and stops the build when
 * PickUpFinished is no longer the last type.
 */
#include "Game/Entity/Death/DeathType.h"

static_assert(static_cast<int32_t>(DeathType::PickUpFinished) + 1 == kDeathTypeCount);
DEFINE_ENUM_NAMES(DeathType, kDeathTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "NoHitPoints", "MadeDeadByBuff",
                  "MadeDeadByBuffOverrideCannotDie", "LifetimeExpired", "ResourceDepleted", "CreepCampEmpty",
                  "WaveEmpty", "PetOwnerMadeDead", "FamiliarOwnerMadeDead", "QuestVictoryAchieved", "PickUpFinished")
