// What a combat-log event reports; the kind decides which fields its producer fills.
#pragma once

#include "Core/Type/EnumNames.h"

// The list is passed on by its macro name, and each entry is expanded through whatever macro
// arrives as VALUE. A new kind is therefore added here alone, and its producer must fill the
// fields its listeners read for that kind.
#define COMBAT_LOG_EVENT_KIND_VALUES(VALUE) \
    VALUE(Damage)                           \
    VALUE(Heal)                             \
    VALUE(Death)                            \
    VALUE(LevelGained)                      \
    VALUE(BuffActivated)                    \
    VALUE(BuffValuesChanged)                \
    VALUE(ItemPurchased)                    \
    VALUE(ChallengePointsEarned)            \
    VALUE(MultiKillBonusEarned)             \
    VALUE(AttackChainBonusEarned)           \
    VALUE(FirstBloodBonusEarned)            \
    VALUE(KillUnderTowerBonusEarned)
DEFINE_LISTED_ENUM(CombatLogEventKind, kCombatLogEventKindCount, COMBAT_LOG_EVENT_KIND_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
