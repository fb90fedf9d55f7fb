// Damage and healing: damage kinds, attack ranges, timing and sources, damage traits, responders,
// ability damage vamp and why a unit is healed.
#pragma once

#include "Core/Type/EnumNames.h"

// Names the values of the combat enumerations in list macros and hands them to DEFINE_LISTED_ENUM,
// so that an enumeration, its value names and its count constant come from one list. The order
// within a list matters: DamagePerType is indexed by damage type, DamageFeedback uses the
// responder type as an index into the world constants, and the checksums of DamageInfo and
// PendingDamage add numeric values. Inserting or moving a value can therefore shift indices and
// change checksums. Invalid, which a fresh DamageInfo holds, stands outside the lists.
#define DAMAGE_TYPE_VALUES(VALUE) \
    VALUE(Physical)               \
    VALUE(Magic)                  \
    VALUE(Pure)                   \
    VALUE(SelfInflicted)
// A value added here also needs a case in PendingDamage::ApplyDealerModifiers, whose switch
// asserts on a type it does not list, and one in DamageNumberType unless, like SelfInflicted, it
// is kept away from the damage numbers. It also lengthens DamagePerType, which is sized by
// kDamageTypeCount.
DEFINE_LISTED_ENUM(DamageType, kDamageTypeCount, DAMAGE_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ATTACK_TYPE_VALUES(VALUE) \
    VALUE(Melee)                  \
    VALUE(Ranged)
DEFINE_LISTED_ENUM(AttackType, kAttackTypeCount, ATTACK_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define DAMAGE_TIME_TYPE_VALUES(VALUE) \
    VALUE(Instant)                     \
    VALUE(OverTime)
DEFINE_LISTED_ENUM(DamageTimeType, kDamageTimeTypeCount, DAMAGE_TIME_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DAMAGE_SOURCE_TYPE_VALUES(VALUE) \
    VALUE(AttackAbility)                 \
    VALUE(SpecialAbility)                \
    VALUE(AttackProc)                    \
    VALUE(Item)                          \
    VALUE(NeutralBuff)
DEFINE_LISTED_ENUM(DamageSourceType, kDamageSourceTypeCount, DAMAGE_SOURCE_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define DAMAGE_TRAIT_VALUES(VALUE) \
    VALUE(SummonVsStructure)       \
    VALUE(TowerVsHero)             \
    VALUE(WaveMinionVsHero)
DEFINE_LISTED_ENUM(DamageTrait, kDamageTraitCount, DAMAGE_TRAIT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define DAMAGE_RESPONDER_TYPE_VALUES(VALUE) \
    VALUE(None)                             \
    VALUE(Humanoid)                         \
    VALUE(PlantCreature)                    \
    VALUE(Structure)                        \
    VALUE(Catapult)
DEFINE_LISTED_ENUM(DamageResponderType, kDamageResponderTypeCount, DAMAGE_RESPONDER_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ABILITY_DAMAGE_VAMP_LEVEL_VALUES(VALUE) \
    VALUE(None)                                 \
    VALUE(Normal)                               \
    VALUE(Low)
DEFINE_LISTED_ENUM(AbilityDamageVampLevel, kAbilityDamageVampLevelCount, ABILITY_DAMAGE_VAMP_LEVEL_VALUES,
                   kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

// -1 is named "Invalid" too.
#define HEAL_CONTEXT_VALUES(VALUE) \
    VALUE(DamageVamp)              \
    VALUE(WorldAction)             \
    VALUE(PassiveRegeneration)     \
    VALUE(LevelUp)
DEFINE_LISTED_ENUM(HealContext, kHealContextCount, HEAL_CONTEXT_VALUES, kEnumInvalidNamed, kEnumUnnamedIsEmpty)
