// Choices of item definitions and the shop: kinds, tiers, how an item is gained and levelled,
// its traits, glyph kinds, gear filters, exclusivity and search traits.
#pragma once

#include "Core/Type/EnumNames.h"

// Each list is a macro that takes another macro as VALUE and applies it to every name, so one list
// can serve several expansions. The order of the entries is the order of the enum, and a new entry
// in the middle moves all the later ones. Every line but the last must end in a backslash with
// nothing after it. A line comment inside a list would swallow the entries below it, because
// continued lines are joined before comments are removed.
#define ITEM_TYPE_VALUES(VALUE) \
    VALUE(MetaGameGear)         \
    VALUE(Inventory)            \
    VALUE(Glyph)                \
    VALUE(Quest)                \
    VALUE(QuestReward)          \
    VALUE(Familiar)
// The list is handed over by name, without arguments, and expanded inside the macro. The type and
// count names given here are the ones ItemEnums.cpp uses again for its name table, along with the
// same two options for invalid and unnamed values, so a change to either belongs in both places. A
// change to a list also needs the same change in that table; when the last entry changes, the
// assertion above the table has to name the new one. The enums below all follow this pattern.
DEFINE_LISTED_ENUM(ItemType, kItemTypeCount, ITEM_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ITEM_TIER_VALUES(VALUE) \
    VALUE(Common)               \
    VALUE(Superior)             \
    VALUE(Epic)                 \
    VALUE(SpecialUpgrade)
DEFINE_LISTED_ENUM(ItemTier, kItemTierCount, ITEM_TIER_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ITEM_GAIN_TYPE_VALUES(VALUE) \
    VALUE(Purchase)                  \
    VALUE(UpgradeTransformation)
DEFINE_LISTED_ENUM(ItemGainType, kItemGainTypeCount, ITEM_GAIN_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ITEM_LEVEL_SOURCE_VALUES(VALUE) \
    VALUE(DefaultItemLevel)             \
    VALUE(FromOwnedPrerequisiteGlyph)   \
    VALUE(ExternalLevel)
DEFINE_LISTED_ENUM(ItemLevelSource, kItemLevelSourceCount, ITEM_LEVEL_SOURCE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_TRAIT_VALUES(VALUE)    \
    VALUE(AttackPower)              \
    VALUE(AttackSpeed)              \
    VALUE(AttackCriticalStrike)     \
    VALUE(AttackDamageVamp)         \
    VALUE(PhysicalArmorPenetration) \
    VALUE(SpecialPower)             \
    VALUE(MaxMana)                  \
    VALUE(ManaRestoreRate)          \
    VALUE(AbilityCooldownReduction) \
    VALUE(MagicArmorPenetration)    \
    VALUE(AbilityDamageVamp)        \
    VALUE(MaxHealth)                \
    VALUE(HealthRestoreRate)        \
    VALUE(PhysicalArmor)            \
    VALUE(MagicArmor)               \
    VALUE(Tenacity)                 \
    VALUE(Consumable)               \
    VALUE(GoldRate)                 \
    VALUE(MovementSpeed)            \
    VALUE(Debug)
DEFINE_LISTED_ENUM(ItemTrait, kItemTraitCount, ITEM_TRAIT_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ITEM_TRAIT_GROUP_VALUES(VALUE) \
    VALUE(Attack)                      \
    VALUE(Magic)                       \
    VALUE(Defense)                     \
    VALUE(Utility)
DEFINE_LISTED_ENUM(ItemTraitGroup, kItemTraitGroupCount, ITEM_TRAIT_GROUP_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_GLYPH_TYPE_VALUES(VALUE) \
    VALUE(Offense)                    \
    VALUE(Defense)                    \
    VALUE(Mobility)                   \
    VALUE(StrategicMobility)          \
    VALUE(StrategicVision)            \
    VALUE(Jungle)
DEFINE_LISTED_ENUM(ItemGlyphType, kItemGlyphTypeCount, ITEM_GLYPH_TYPE_VALUES, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty)

#define ITEM_GEAR_FILTER_TRAIT_VALUES(VALUE) \
    VALUE(Attack)                            \
    VALUE(Magic)                             \
    VALUE(Defense)                           \
    VALUE(Utility)                           \
    VALUE(Jungle)                            \
    VALUE(HeroSpecific)
DEFINE_LISTED_ENUM(ItemGearFilterTrait, kItemGearFilterTraitCount, ITEM_GEAR_FILTER_TRAIT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_GEAR_SEARCH_TRAIT_VALUES(VALUE) \
    VALUE(AttackPower)                       \
    VALUE(SpecialPower)                      \
    VALUE(HealthRegen)                       \
    VALUE(ManaRegen)                         \
    VALUE(MaxHealth)                         \
    VALUE(MaxMana)                           \
    VALUE(Armor)                             \
    VALUE(MagicResist)                       \
    VALUE(CriticalHit)                       \
    VALUE(CooldownReduction)                 \
    VALUE(Healing)                           \
    VALUE(LifeSteal)                         \
    VALUE(SpellVamp)                         \
    VALUE(Income)                            \
    VALUE(Mobility)                          \
    VALUE(Vision)                            \
    VALUE(DamageBlock)                       \
    VALUE(Execute)                           \
    VALUE(Siege)                             \
    VALUE(Experience)                        \
    VALUE(Day)
DEFINE_LISTED_ENUM(ItemGearSearchTrait, kItemGearSearchTraitCount, ITEM_GEAR_SEARCH_TRAIT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_SEARCH_TRAIT_VALUES(VALUE) \
    VALUE(ActiveAbility)                \
    VALUE(Aura)                         \
    VALUE(DayBonus)                     \
    VALUE(NightBonus)                   \
    VALUE(OnHitEffect)                  \
    VALUE(OnCritEffect)                 \
    VALUE(OnStruckEffect)               \
    VALUE(CrowdControlRemoval)          \
    VALUE(DamageShield)                 \
    VALUE(MagicDamageShield)            \
    VALUE(CriticalHitDamage)            \
    VALUE(ApplyMovementSlow)            \
    VALUE(ApplyHealingReduction)        \
    VALUE(ApplySilence)                 \
    VALUE(HealingIncrease)              \
    VALUE(AbilityImmunity)              \
    VALUE(Jungle)                       \
    VALUE(Quest)
DEFINE_LISTED_ENUM(ItemSearchTrait, kItemSearchTraitCount, ITEM_SEARCH_TRAIT_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_EXCLUSIVITY_TYPE_VALUES(VALUE) \
    VALUE(Boots)                            \
    VALUE(AttackDamageBlock)                \
    VALUE(OnStruckSlow)                     \
    VALUE(AntiCrowdControl)                 \
    VALUE(MagicDamageShield)                \
    VALUE(HungeringBlade)                   \
    VALUE(SoulCatcher)                      \
    VALUE(Jungle)
DEFINE_LISTED_ENUM(ItemExclusivityType, kItemExclusivityTypeCount, ITEM_EXCLUSIVITY_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)

#define ITEM_SHOP_SORT_TYPE_VALUES(VALUE) \
    VALUE(ItemModifier)                   \
    VALUE(OverrideValue)
DEFINE_LISTED_ENUM(ItemShopSortType, kItemShopSortTypeCount, ITEM_SHOP_SORT_TYPE_VALUES, kEnumInvalidUnnamed,
                   kEnumUnnamedIsEmpty)
