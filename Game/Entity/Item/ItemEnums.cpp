/*
 * Supplies the text names for the enums that the header declares from its value lists. Each table
 * stands beside an assertion that ties its enum's last value to the count the table is given. The
 * names are matched by position, so a table has to follow the order of its list in the header.
 */
#include "Game/Entity/Item/ItemEnums.h"

// This holds only while Familiar has the highest place, 5 for a count of 6. A new last value needs
// its name here and a new enumerator in the assertion. Two names swapped inside the table would
// still compile.
static_assert(static_cast<int32_t>(ItemType::Familiar) + 1 == kItemTypeCount);
DEFINE_ENUM_NAMES(ItemType, kItemTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "MetaGameGear", "Inventory",
                  "Glyph", "Quest", "QuestReward", "Familiar")

static_assert(static_cast<int32_t>(ItemTier::SpecialUpgrade) + 1 == kItemTierCount);
DEFINE_ENUM_NAMES(ItemTier, kItemTierCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Common", "Superior", "Epic",
                  "SpecialUpgrade")

static_assert(static_cast<int32_t>(ItemGainType::UpgradeTransformation) + 1 == kItemGainTypeCount);
DEFINE_ENUM_NAMES(ItemGainType, kItemGainTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Purchase",
                  "UpgradeTransformation")

static_assert(static_cast<int32_t>(ItemLevelSource::ExternalLevel) + 1 == kItemLevelSourceCount);
DEFINE_ENUM_NAMES(ItemLevelSource, kItemLevelSourceCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "DefaultItemLevel",
                  "FromOwnedPrerequisiteGlyph", "ExternalLevel")

static_assert(static_cast<int32_t>(ItemTrait::Debug) + 1 == kItemTraitCount);
// These 20 names overlap with the gear search traits below, but not at the same places: MaxHealth
// is twelfth here and fifth there. A number from one enum must not be cast to the other.
DEFINE_ENUM_NAMES(ItemTrait, kItemTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "AttackPower", "AttackSpeed",
                  "AttackCriticalStrike", "AttackDamageVamp", "PhysicalArmorPenetration", "SpecialPower", "MaxMana",
                  "ManaRestoreRate", "AbilityCooldownReduction", "MagicArmorPenetration", "AbilityDamageVamp",
                  "MaxHealth", "HealthRestoreRate", "PhysicalArmor", "MagicArmor", "Tenacity", "Consumable", "GoldRate",
                  "MovementSpeed", "Debug")

static_assert(static_cast<int32_t>(ItemTraitGroup::Utility) + 1 == kItemTraitGroupCount);
DEFINE_ENUM_NAMES(ItemTraitGroup, kItemTraitGroupCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Attack", "Magic",
                  "Defense", "Utility")

static_assert(static_cast<int32_t>(ItemGlyphType::Jungle) + 1 == kItemGlyphTypeCount);
DEFINE_ENUM_NAMES(ItemGlyphType, kItemGlyphTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Offense", "Defense",
                  "Mobility", "StrategicMobility", "StrategicVision", "Jungle")

static_assert(static_cast<int32_t>(ItemGearFilterTrait::HeroSpecific) + 1 == kItemGearFilterTraitCount);
// The first four names stand in the same order as those of ItemTraitGroup; Jungle and HeroSpecific
// exist only in this one of the two.
DEFINE_ENUM_NAMES(ItemGearFilterTrait, kItemGearFilterTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Attack",
                  "Magic", "Defense", "Utility", "Jungle", "HeroSpecific")

static_assert(static_cast<int32_t>(ItemGearSearchTrait::Day) + 1 == kItemGearSearchTraitCount);
DEFINE_ENUM_NAMES(ItemGearSearchTrait, kItemGearSearchTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
                  "AttackPower", "SpecialPower", "HealthRegen", "ManaRegen", "MaxHealth", "MaxMana", "Armor",
                  "MagicResist", "CriticalHit", "CooldownReduction", "Healing", "LifeSteal", "SpellVamp", "Income",
                  "Mobility", "Vision", "DamageBlock", "Execute", "Siege", "Experience", "Day")

static_assert(static_cast<int32_t>(ItemSearchTrait::Quest) + 1 == kItemSearchTraitCount);
// Jungle is also a glyph type, a gear filter trait and an exclusivity type, at a different place
// in each, so the name alone does not tell which enum is meant.
DEFINE_ENUM_NAMES(ItemSearchTrait, kItemSearchTraitCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "ActiveAbility",
                  "Aura", "DayBonus", "NightBonus", "OnHitEffect", "OnCritEffect", "OnStruckEffect",
                  "CrowdControlRemoval", "DamageShield", "MagicDamageShield", "CriticalHitDamage", "ApplyMovementSlow",
                  "ApplyHealingReduction", "ApplySilence", "HealingIncrease", "AbilityImmunity", "Jungle", "Quest")

static_assert(static_cast<int32_t>(ItemExclusivityType::Jungle) + 1 == kItemExclusivityTypeCount);
// MagicDamageShield is a search trait as well; here it is fifth, there tenth.
DEFINE_ENUM_NAMES(ItemExclusivityType, kItemExclusivityTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "Boots",
                  "AttackDamageBlock", "OnStruckSlow", "AntiCrowdControl", "MagicDamageShield", "HungeringBlade",
                  "SoulCatcher", "Jungle")

static_assert(static_cast<int32_t>(ItemShopSortType::OverrideValue) + 1 == kItemShopSortTypeCount);
DEFINE_ENUM_NAMES(ItemShopSortType, kItemShopSortTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty, "ItemModifier",
                  "OverrideValue")
