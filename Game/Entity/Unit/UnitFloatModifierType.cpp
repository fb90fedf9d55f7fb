/*
 * Supplies the text names of the two unit float modifier enums, one macro use for each. Each list
 * follows the order of its enumerators, and a compile-time check before it ties the enum's last
 * enumerator to the count given to the macro. An added, removed or moved modifier therefore needs
 * the same change in its enum, its count and its list here. Some names, such as
 * "MagicArmorAdditive", stand in both lists, so a name alone does not tell which enum it belongs
 * to.
 */
#include "Game/Entity/Unit/UnitFloatModifierType.h"

// Fails to compile when the last enumerator and the count drift apart, for instance after a kind
// is appended behind GoldEarnedFromBountyScalar. It looks at that one enumerator only: two names
// swapped in the list below still pass, so their order has to be kept by hand.
static_assert(static_cast<int32_t>(UnitFloatModifierType::GoldEarnedFromBountyScalar) + 1 ==
              kUnitFloatModifierTypeCount);
// The suffix is part of the name: AttackPowerAdditive and AttackPowerScalar are two separate
// modifiers, and a stat may have just one of the two forms, as GoldEarnedFromBountyScalar does.
DEFINE_ENUM_NAMES(
    UnitFloatModifierType, kUnitFloatModifierTypeCount, kEnumInvalidUnnamed, kEnumUnnamedIsEmpty,
    "AbilityCooldownRateScalar", "ExtraAbilityCooldownRateScalar", "AbilityResourceCostReductionScalar",
    "DamageTakenScalar", "DetectionRangeWithLOS", "DetectionRangeWithoutLOS", "DetectionRangeWithoutLOSOrGrass",
    "DodgeChanceScalar", "HealingGivenScalar", "HealingReceivedScalar", "HealingReceivedReductionScalar",
    "HitPointRestoreRateAdditive", "HitPointRestoreRateScalar", "HitPointRestoreRateForUIAdditive",
    "MaxHitPointsAdditive", "MaxHitPointsScalar", "MaxHitPointsReductionAdditive", "MaxHitPointsReductionScalar",
    "ManaPointRestoreRateAdditive", "ManaPointRestoreRateScalar", "ManaPointRestoreRateForUIAdditive",
    "MaxManaPointsAdditive", "MaxManaPointsScalar", "EnergyPointRestoreRateAdditive", "EnergyPointRestoreRateScalar",
    "EnergyPointRestoreRateForUIAdditive", "RageRestoreRateAdditive", "RageRestoreRateScalar",
    "RageRestoreRateForUIAdditive", "RageDepleteRateAdditive", "RageDepleteRateScalar", "AttackCriticalChanceAdditive",
    "AttackCriticalDamagePercentAdditive", "CriticalDamageBlockedScalar", "AttackCooldownRateScalar",
    "AttackDamageScalar", "AttackDamageReductionScalar", "PhysicalArmorAdditive", "PhysicalArmorScalar",
    "PhysicalArmorReductionAdditive", "PhysicalArmorReductionScalar", "PhysicalAdditiveArmorPenetrationAdditive",
    "PhysicalAdditiveArmorPenetrationScalar", "PhysicalScalarArmorPenetrationAdditive",
    "PhysicalScalarArmorPenetrationScalar", "PhysicalDamageScalar", "AttackAdditiveDamageVampAdditive",
    "AttackAdditiveDamageVampScalar", "AttackScalarDamageVampAdditive", "AttackScalarDamageVampScalar",
    "AttackPowerAdditive", "AttackPowerScalar", "MagicArmorAdditive", "MagicArmorScalar", "MagicArmorReductionAdditive",
    "MagicArmorReductionScalar", "MagicAdditiveArmorPenetrationAdditive", "MagicAdditiveArmorPenetrationScalar",
    "MagicScalarArmorPenetrationAdditive", "MagicScalarArmorPenetrationScalar", "MagicDamageScalar",
    "MagicDamageVampAdditive", "SpecialPowerAdditive", "SpecialPowerScalar", "AbilityDamageReductionScalar",
    "MeshScaleScalar", "MaxMovementSpeedHasteAdditive", "MaxMovementSpeedHasteScalar", "MaxMovementSpeedSlowScalar",
    "MaxMovementSpeedItemPassiveSlowScalar", "MaxMovementSpeedNeutralMonsterBuffSlowScalar",
    "MaxMovementSpeedAntiSlowScalar", "TenacityAdditive", "ExtraTenacityAdditive", "GoldRateAdditive", "GoldRateScalar",
    "MaxShieldAllDamageTypesAdditive", "CurrentShieldAllDamageTypesAdditive", "MaxShieldMagicDamageAdditive",
    "CurrentShieldMagicDamageAdditive", "RespawnRateScalar", "NeutralMonsterBuffDurationScalar",
    "BaitMonsterBuffDurationScalar", "ExperienceGainScalar", "GoldEarnedFromBountyScalar")

static_assert(static_cast<int32_t>(UnitDynamicFloatModifierType::MagicArmorAdditive) + 1 ==
              kUnitDynamicFloatModifierTypeCount);
// Fifteen names, from MaxMovementSpeedAdditive to MagicArmorAdditive. The positions are
// independent of the list above: AttackPowerAdditive is the fourth name here but comes much later
// there, so a value of one enum must not be cast to the other.
DEFINE_ENUM_NAMES(UnitDynamicFloatModifierType, kUnitDynamicFloatModifierTypeCount, kEnumInvalidUnnamed,
                  kEnumUnnamedIsEmpty, "MaxMovementSpeedAdditive", "BestMaxMovementSpeedAdditive",
                  "BestMaxMovementSpeedScalar", "AttackPowerAdditive", "SpecialPowerAdditive",
                  "AttackCooldownRateScalar", "MaxHitPointsAdditive", "HitPointRestoreRateAdditive",
                  "HitPointRestoreRateForUIAdditive", "ManaPointRestoreRateAdditive",
                  "ManaPointRestoreRateForUIAdditive", "EnergyPointRestoreRateAdditive",
                  "EnergyPointRestoreRateForUIAdditive", "PhysicalArmorAdditive", "MagicArmorAdditive")
