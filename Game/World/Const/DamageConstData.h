// The "damage" section of the world constants: armour scaling, the combat timers, the vamp
// levels, the damage reductions by trait and the damage and defence responses per responder.
#pragma once

#include "Core/Type/EnumIndexedArray.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Render/Unit/UnitPresentationEnums.h"
#include "Game/World/Const/DamageResponseList.h"
#include "Game/World/Const/DefenseResponseList.h"
#include "Game/World/Const/UnitTraitDamageReduction.h"
#include "Game/World/WorldConstData.h"

#include <cstdint>

class DamageConstData : public WorldConstData
{
public:
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    // The fraction of damage armour removes: (a·k) / (a·k + 1) for armour a >= 0, and
    // -(1 - (1 - k)^(-a)) below 0 (damage added), with k hitPointPercentageIncreasePerArmorPoint.
    float GetArmorDamageScalar(float armor) const;
    // The responder's defence response for a hit: with d the damage share
    // damageAmount / (damageAmount + baseAmount) clamped to 0 .. 1 (0 without damage), the first
    // response whose range holds d, else the last one walked whose minimum is not above d; the
    // walk stops at the first minimum above d. -1 for no response or a responder outside the
    // enumeration.
    int32_t FindDefenseResponseIndex(DefenseResponderType responder, float baseAmount, float damageAmount) const;

    float hitPointPercentageIncreasePerArmorPoint = 0.0f;
    // Seconds after damage during which a unit counts as recently in combat.
    float recentlyInCombatTimeThreshold = 0.0f;
    // Seconds, and the range, within which the last damaging unit is remembered.
    float lastUnitToDamageTimeThreshold = 0.0f;
    float lastUnitToDamageRangeThreshold = 0.0f;
    EnumIndexedArray<AbilityDamageVampLevel, float, kAbilityDamageVampLevelCount> abilityDamageVampLevels;
    float creepPassiveRegenerationBonus = 0.0f;
    EnumIndexedArray<DamageTrait, UnitTraitDamageReduction, kDamageTraitCount> unitTraitDamageReductionScalars;
    EnumIndexedArray<DamageResponderType, DamageResponseList, kDamageResponderTypeCount> damageResponsesPerResponder;
    EnumIndexedArray<DefenseResponderType, DefenseResponseList, kDefenseResponderTypeCount>
        defenseResponsesPerResponder;

private:
    template <typename Io>
    void Visit(Io& io);
};
