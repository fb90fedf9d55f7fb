// Choices of item definitions and the shop: kinds, tiers, how an item is gained and levelled,
// its traits, glyph kinds, gear filters, exclusivity and search traits.
#pragma once

#include "Core/Type/EnumNames.h"

enum class ItemType : int32_t
{
    Invalid = -1,
    MetaGameGear = 0,
    Inventory,
    Glyph,
    Quest,
    QuestReward,
    Familiar,
};
constexpr int32_t kItemTypeCount = 6;
const EnumNames& GetEnumNames(ItemType);

enum class ItemTier : int32_t
{
    Invalid = -1,
    Common = 0,
    Superior,
    Epic,
    SpecialUpgrade,
};
constexpr int32_t kItemTierCount = 4;
const EnumNames& GetEnumNames(ItemTier);

enum class ItemGainType : int32_t
{
    Invalid = -1,
    Purchase = 0,
    UpgradeTransformation,
};
constexpr int32_t kItemGainTypeCount = 2;
const EnumNames& GetEnumNames(ItemGainType);

enum class ItemLevelSource : int32_t
{
    Invalid = -1,
    DefaultItemLevel = 0,
    FromOwnedPrerequisiteGlyph,
    ExternalLevel,
};
constexpr int32_t kItemLevelSourceCount = 3;
const EnumNames& GetEnumNames(ItemLevelSource);

enum class ItemTrait : int32_t
{
    Invalid = -1,
    AttackPower = 0,
    AttackSpeed,
    AttackCriticalStrike,
    AttackDamageVamp,
    PhysicalArmorPenetration,
    SpecialPower,
    MaxMana,
    ManaRestoreRate,
    AbilityCooldownReduction,
    MagicArmorPenetration,
    AbilityDamageVamp,
    MaxHealth,
    HealthRestoreRate,
    PhysicalArmor,
    MagicArmor,
    Tenacity,
    Consumable,
    GoldRate,
    MovementSpeed,
    Debug,
};
constexpr int32_t kItemTraitCount = 20;
const EnumNames& GetEnumNames(ItemTrait);

enum class ItemTraitGroup : int32_t
{
    Invalid = -1,
    Attack = 0,
    Magic,
    Defense,
    Utility,
};
constexpr int32_t kItemTraitGroupCount = 4;
const EnumNames& GetEnumNames(ItemTraitGroup);

enum class ItemGlyphType : int32_t
{
    Invalid = -1,
    Offense = 0,
    Defense,
    Mobility,
    StrategicMobility,
    StrategicVision,
    Jungle,
};
constexpr int32_t kItemGlyphTypeCount = 6;
const EnumNames& GetEnumNames(ItemGlyphType);

enum class ItemGearFilterTrait : int32_t
{
    Invalid = -1,
    Attack = 0,
    Magic,
    Defense,
    Utility,
    Jungle,
    HeroSpecific,
};
constexpr int32_t kItemGearFilterTraitCount = 6;
const EnumNames& GetEnumNames(ItemGearFilterTrait);

enum class ItemGearSearchTrait : int32_t
{
    Invalid = -1,
    AttackPower = 0,
    SpecialPower,
    HealthRegen,
    ManaRegen,
    MaxHealth,
    MaxMana,
    Armor,
    MagicResist,
    CriticalHit,
    CooldownReduction,
    Healing,
    LifeSteal,
    SpellVamp,
    Income,
    Mobility,
    Vision,
    DamageBlock,
    Execute,
    Siege,
    Experience,
    Day,
};
constexpr int32_t kItemGearSearchTraitCount = 21;
const EnumNames& GetEnumNames(ItemGearSearchTrait);

enum class ItemSearchTrait : int32_t
{
    Invalid = -1,
    ActiveAbility = 0,
    Aura,
    DayBonus,
    NightBonus,
    OnHitEffect,
    OnCritEffect,
    OnStruckEffect,
    CrowdControlRemoval,
    DamageShield,
    MagicDamageShield,
    CriticalHitDamage,
    ApplyMovementSlow,
    ApplyHealingReduction,
    ApplySilence,
    HealingIncrease,
    AbilityImmunity,
    Jungle,
    Quest,
};
constexpr int32_t kItemSearchTraitCount = 18;
const EnumNames& GetEnumNames(ItemSearchTrait);

enum class ItemExclusivityType : int32_t
{
    Invalid = -1,
    Boots = 0,
    AttackDamageBlock,
    OnStruckSlow,
    AntiCrowdControl,
    MagicDamageShield,
    HungeringBlade,
    SoulCatcher,
    Jungle,
};
constexpr int32_t kItemExclusivityTypeCount = 8;
const EnumNames& GetEnumNames(ItemExclusivityType);

enum class ItemShopSortType : int32_t
{
    Invalid = -1,
    ItemModifier = 0,
    OverrideValue,
};
constexpr int32_t kItemShopSortTypeCount = 2;
const EnumNames& GetEnumNames(ItemShopSortType);
