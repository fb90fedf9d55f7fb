// The unit component that answers a unit's combat numbers: for each UnitAttributeType a
// PerLevelUnitValueQuery filled from the unit's definition, level, modifier state, player bonuses
// and buffs' dynamic values, whose uncapped value with its caps is the attribute. It holds the
// modifier state and rebuilds it when the unit's buffs, items, gear or level change.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitModifierState.h"

class Entity;
class IUnit;
class UnitAttributesDef;

class UnitAttributes : public Archivable, public Checksummable
{
public:
    UnitAttributes(IUnit& unit, const UnitAttributesDef& def);

    // A fresh query; a type outside the 26 is reported and answers an empty query.
    PerLevelUnitValueQuery GetAttributeQuery(UnitAttributeType type) const;
    // The attribute's value: its query's uncapped value with the caps applied.
    float GetAttributeValue(UnitAttributeType type) const;
    // The factor by which crowd control's durations shrink on this unit, never below 0.
    float TenacityDurationScalar() const;
    // Held beside the attributes: the further share by which ability cooldowns shrink, and the
    // share of ability resource costs that is waived.
    float AdditionalAbilityCooldownScalar() const
    {
        return modifierState[UnitFloatModifierType::ExtraAbilityCooldownRateScalar];
    }
    float AdditionalResourceCostScalar() const
    {
        return modifierState[UnitFloatModifierType::AbilityResourceCostReductionScalar];
    }

    // Rebuilds the modifier state from the unit's live buffs and, for a hero whose definition
    // lets them, its player's items and gear; then the hit points, resources, interface and
    // effects follow the new state.
    void RecalculateModifierState();
    const UnitModifierState& ModifierState() const { return modifierState; }

    // "unitModifierState".
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The modifier state's checksum.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(modifierStateSum.Get([this] {
            int32_t sum = 0;
            modifierState.GetChecksum(sum);
            return static_cast<uint32_t>(sum);
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return modifierStateSum; }

private:
    // The player whose items and bonuses reach the unit: its owning player when the definition
    // lets them; else null.
    Entity* AffectingPlayer() const;
    // The level, the modifier totals and the player bonus, as most types take them.
    PerLevelUnitValueQuery LevelledQuery(UnitAttributeType type, float base, float perLevel,
                                         UnitFloatModifierType additive, UnitFloatModifierType scalar) const;
    float Dyn(UnitDynamicFloatModifierType type) const;
    PerLevelUnitValueQuery MaxLinearSpeedQuery() const;
    PerLevelUnitValueQuery PassiveGoldIncomeQuery() const;
    PerLevelUnitValueQuery DerivedAttackRangeQuery() const;
    PerLevelUnitValueQuery DerivedAttacksPerSecondQuery() const;

    IUnit& unit;
    const UnitAttributesDef& def;
    UnitModifierState modifierState;
    // The state is replaced only by a rebuild or a read, which mark the sum: most units keep
    // theirs for many ticks, and comparing its 85 values would cost most of summing them.
    PartKeptChecksum modifierStateSum;

    template <typename Io>
    void Visit(Io& io);
};
