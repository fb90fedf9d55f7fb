// The one formula by which a unit's definition values, level and modifiers become a number: hit
// points, armour, speeds, regeneration, ability values. A caller fills a query, then asks for the
// uncapped value, the value with the terms only the interface shows, the caps applied to a value,
// or the bonus over the plain levelled value. A small value type: it lives on its caller's stack or
// inside a record that archives it (a pending damage holds two).
//
// Every named intermediate of the formula is rounded to a 32-bit float where it is formed, and the
// terms of one step are summed in double precision, so that every client gets the same bits.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Game/Entity/Unit/UnitEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"

#include <cstdint>

using UnitFloatModifiers = FixedArray<float, kUnitFloatModifierTypeCount>;
using UnitAttributeValues = FixedArray<float, kUnitAttributeTypeCount>;

class PerLevelUnitValueQuery : public Archivable, public Checksummable
{
public:
    PerLevelUnitValueQuery() = default;

    // The unit's part: its base and per-level values, its level (from 0) and, for each index that is
    // not -1, the additive and the scalar sum from its float modifier totals (an index outside the
    // modifiers reports "IsIndexValid(i)").
    PerLevelUnitValueQuery& SetFromUnitValues(float base, float perLevel, int32_t unitLevel,
                                              const UnitFloatModifiers& modifiers, int32_t additiveModifierIndex,
                                              int32_t scalarModifierIndex);
    // The owning player's attribute value of type; playerAttributes is null when the unit takes
    // nothing from a player (no owner, or its definition is not affected by player attributes).
    void SetFromPlayerAttribute(const UnitAttributeValues* playerAttributes, UnitAttributeType type);
    // Adds the total of one dynamic modifier over the unit's active buffs.
    void AddDynamicBuffValue(float total) { additiveFromDynamicBuffs += total; }
    // At most one kind of cap, set once; a second set is reported and still stores its values.
    void SetMaxValueHardCap(float cap);
    // Note the order: the high multiplier comes before the high base.
    void SetSoftCaps(float highThreshold, float highMultiplier, float highBase, float lowThreshold, float lowMultiplier,
                     float minThreshold, float minMultiplier);

    float CalculateUncappedValue() const;
    // With the two terms that only tooltips and the HUD show.
    float CalculateUncappedValueWithExtras() const;
    float ApplyCaps(float value) const;
    // The capped value minus the plain levelled value.
    float CalculateBonusValue() const;

    // Every field in order but the anti-reduction scalar; the seven soft-cap values only while
    // hasSoftCaps is set, so a read without them leaves them as they were.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Fletcher-32 of each float, the level and 1 for each set flag, in wrapping 32-bit arithmetic;
    // the soft-cap values count whether or not they apply, the anti-reduction scalar never.
    // Overwrites the argument.
    void GetChecksum(int32_t& checksum) const override;

    // Every field, the anti-reduction scalar too.
    bool operator==(const PerLevelUnitValueQuery& rhs) const;

    float baseValue = 0.0f;
    float perLevelValue = 0.0f;
    int32_t level = 0;
    float additiveFromUnitAttributes = 0.0f;
    // 0 leaves the value as it is.
    float scalarFromUnitAttributes = 0.0f;
    float additiveFromDynamicBuffs = 0.0f;
    float scalarFromDynamicBuffs = 0.0f;
    float additiveFromPlayerAttributes = 0.0f;
    float additiveReductionFromUnitAttributes = 0.0f;
    // A fraction of the value.
    float scalarReductionFromUnitAttributes = 0.0f;
    // The fraction of both reductions that is cancelled; never archived nor checksummed.
    float antiReductionScalarFromUnitAttributes = 0.0f;
    float additiveValueFromUnitAttributesForUI = 0.0f;
    float scalarReductionValueFromUnitAttributesForUI = 0.0f;
    bool hasMaxValueHardCap = false;
    float maxValueHardCap = 0.0f;
    bool hasSoftCaps = false;
    float maxValueSoftCapHighThreshold = 0.0f;
    float maxValueSoftCapHighBase = 0.0f;
    float maxValueSoftCapHighMultiplier = 0.0f;
    float maxValueSoftCapLowThreshold = 0.0f;
    float maxValueSoftCapLowMultiplier = 0.0f;
    float minValueSoftCapThreshold = 0.0f;
    float minValueSoftCapMultiplier = 0.0f;

private:
    float LevelledValue() const;
    float Calculate(float extraAdditive, float extraScalarReduction) const;

    template <typename Io>
    void Visit(Io& io);
};
