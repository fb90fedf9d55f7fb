/*
 * Turns a query's collected terms into one number. The setters store the terms, Calculate combines
 * them in a fixed order of sum, factor, flat reduction and fractional reduction, and ApplyCaps is
 * a separate step that a caller of the uncapped values has to ask for. CalculateBonusValue runs
 * both. The casts between float and double are part of the result: dropping or moving one can
 * change its last bits.
 */
#include "Game/Entity/Unit/PerLevelUnitValueQuery.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"

// Overwrites what it sets instead of adding to it, and an index of -1 leaves the earlier term in
// place, which is 0 in a fresh query. Returns the query itself so that calls can be chained.
PerLevelUnitValueQuery& PerLevelUnitValueQuery::SetFromUnitValues(float base, float perLevel, int32_t unitLevel,
                                                                  const UnitFloatModifiers& modifiers,
                                                                  int32_t additiveModifierIndex,
                                                                  int32_t scalarModifierIndex)
{
    baseValue = base;
    perLevelValue = perLevel;
    level = unitLevel;
    if (additiveModifierIndex != -1)
        additiveFromUnitAttributes = modifiers[additiveModifierIndex];
    if (scalarModifierIndex != -1)
        scalarFromUnitAttributes = modifiers[scalarModifierIndex];
    return *this;
}

// The type's number is the index into the attributes. With null the term keeps its value, 0 in a
// fresh query.
void PerLevelUnitValueQuery::SetFromPlayerAttribute(const UnitAttributeValues* playerAttributes, UnitAttributeType type)
{
    if (playerAttributes != nullptr)
        additiveFromPlayerAttributes = (*playerAttributes)[static_cast<int32_t>(type)];
}

void PerLevelUnitValueQuery::SetMaxValueHardCap(float cap)
{
    // Both flags are tested before this call sets its own, so a report speaks of a cap set
    // earlier.
    ASSERT(!hasSoftCaps);
    ASSERT(!hasMaxValueHardCap);
    hasMaxValueHardCap = true;
    maxValueHardCap = cap;
}

void PerLevelUnitValueQuery::SetSoftCaps(float highThreshold, float highMultiplier, float highBase, float lowThreshold,
                                         float lowMultiplier, float minThreshold, float minMultiplier)
{
    ASSERT(!hasMaxValueHardCap);
    ASSERT(!hasSoftCaps);
    hasSoftCaps = true;
    maxValueSoftCapHighThreshold = highThreshold;
    maxValueSoftCapHighMultiplier = highMultiplier;
    maxValueSoftCapHighBase = highBase;
    maxValueSoftCapLowThreshold = lowThreshold;
    maxValueSoftCapLowMultiplier = lowMultiplier;
    minValueSoftCapThreshold = minThreshold;
    minValueSoftCapMultiplier = minMultiplier;
}

// The level counts from 0 and one is added, so the first level already includes one per-level
// step: with base 100 and 10 per level, level 0 gives 110 and level 4 gives 150.
float PerLevelUnitValueQuery::LevelledValue() const
{
    const float levelTerm = static_cast<float>((static_cast<double>(level) + 1.0) * perLevelValue);
    return static_cast<float>(static_cast<double>(levelTerm) + baseValue);
}

// Example: a levelled value of 150 with additives of 50 gives 200; scalars of 0.25 make it 250.
// With an anti-reduction of 0.5, a flat reduction of 20 takes only 10, leaving 240, and a
// fractional reduction of 0.25 counts as 0.125, so the result is 240 x 0.875 = 210.
float PerLevelUnitValueQuery::Calculate(float extraAdditive, float extraScalarReduction) const
{
    const float sum = static_cast<float>(static_cast<double>(LevelledValue()) + additiveFromUnitAttributes +
                                         additiveFromDynamicBuffs + additiveFromPlayerAttributes + extraAdditive);
    // The scalars are added before they become one factor, so they do not compound: 0.5 and -0.25
    // give 1.25, and a sum of -1 gives 1 / 2, half the value.
    const float scalar = static_cast<float>(static_cast<double>(scalarFromDynamicBuffs) + scalarFromUnitAttributes);
    // A negative scalar divides, so no sum of modifiers ever takes a value to zero.
    const float factor = scalar >= 0.0f ? static_cast<float>(static_cast<double>(scalar) + 1.0)
                                        : static_cast<float>(1.0 / (1.0 - static_cast<double>(scalar)));
    float value = static_cast<float>(static_cast<double>(factor) * sum);
    // Limited to 1, where keep is 0 and both reductions vanish. Without the limit 1.5 would give a
    // keep of -0.5 and turn reductions into gains. There is no lower limit: -0.5 gives a keep of
    // 1.5 and strengthens them.
    const float anti = antiReductionScalarFromUnitAttributes < 1.0f ? antiReductionScalarFromUnitAttributes : 1.0f;
    const float keep = static_cast<float>(1.0 - static_cast<double>(anti));
    // The flat reduction comes after the factor, so scalars do not enlarge it, and before the
    // multiplier, which then acts on what is left. The value may go below zero here: 10 less 30 is
    // -20.
    value = static_cast<float>(static_cast<double>(value) -
                               static_cast<double>(additiveReductionFromUnitAttributes) * keep);
    const double scalarReduction = static_cast<double>(extraScalarReduction) + scalarReductionFromUnitAttributes;
    // Held at 0 from below, since fractions adding up to 1.25 with a keep of 1 would give -0.25
    // and flip the sign. A negative reduction may raise it above 1.
    float multiplier = static_cast<float>(1.0 - static_cast<double>(keep) * scalarReduction);
    if (multiplier < 0.0f)
        multiplier = 0.0f;
    return static_cast<float>(static_cast<double>(multiplier) * value);
}

float PerLevelUnitValueQuery::CalculateUncappedValue() const
{
    return Calculate(0.0f, 0.0f);
}

// The extra terms enter at the same steps as the others: the additive one is scaled by the factor,
// and the reduction is weakened by the anti-reduction scalar.
float PerLevelUnitValueQuery::CalculateUncappedValueWithExtras() const
{
    return Calculate(additiveValueFromUnitAttributesForUI, scalarReductionValueFromUnitAttributesForUI);
}

// Bends the value by the soft caps, then cuts it at the hard cap. With neither set it comes back
// unchanged.
float PerLevelUnitValueQuery::ApplyCaps(float value) const
{
    double v = value;
    // High is tested before low, because a value above the high threshold is normally above the
    // low one too. Take low 400 with multiplier 0.75, high 500 with multiplier 0.5 and base 475,
    // min 200 with multiplier 0.5: 450 becomes 437.5, 600 becomes 525, and 100 is lifted to 150.
    // Values from 200 to 400 stay as they are.
    if (hasSoftCaps)
    {
        // The high segment starts from its own base, so data gives a base that continues the low one.
        if (v > maxValueSoftCapHighThreshold)
            v = (v - maxValueSoftCapHighThreshold) * maxValueSoftCapHighMultiplier + maxValueSoftCapHighBase;
        else if (v > maxValueSoftCapLowThreshold)
            v = (v - maxValueSoftCapLowThreshold) * maxValueSoftCapLowMultiplier + maxValueSoftCapLowThreshold;
        else if (v < minValueSoftCapThreshold)
            v = v + (minValueSoftCapThreshold - v) * minValueSoftCapMultiplier;
    }
    float result = static_cast<float>(v);
    // Limits from above only, and compares after the rounding to float, so a capped result is
    // exactly maxValueHardCap.
    if (hasMaxValueHardCap && result > maxValueHardCap)
        result = maxValueHardCap;
    return result;
}

// What modifiers and caps add to level growth: a capped value of 210 over a levelled 150 gives 60.
// It is negative when reductions or caps bring the value below the levelled one. The
// interface-only terms are not included.
float PerLevelUnitValueQuery::CalculateBonusValue() const
{
    return static_cast<float>(static_cast<double>(ApplyCaps(CalculateUncappedValue())) - LevelledValue());
}

DEFINE_READ_WRITE_THROUGH_VISIT(PerLevelUnitValueQuery)

template <typename Io>
void PerLevelUnitValueQuery::Visit(Io& io)
{
    io.Float("baseValue", baseValue);
    io.Float("perLevelValue", perLevelValue);
    io.Int("level", level);
    io.Float("additiveFromUnitAttributes", additiveFromUnitAttributes);
    io.Float("scalarFromUnitAttributes", scalarFromUnitAttributes);
    io.Float("additiveFromDynamicBuffs", additiveFromDynamicBuffs);
    io.Float("scalarFromDynamicBuffs", scalarFromDynamicBuffs);
    io.Float("additiveFromPlayerAttributes", additiveFromPlayerAttributes);
    io.Float("additiveReductionFromUnitAttributes", additiveReductionFromUnitAttributes);
    io.Float("scalarReductionFromUnitAttributes", scalarReductionFromUnitAttributes);
    io.Float("additiveValueFromUnitAttributesForUI", additiveValueFromUnitAttributesForUI);
    io.Float("scalarReductionValueFromUnitAttributesForUI", scalarReductionValueFromUnitAttributesForUI);
    io.Bool("hasMaxValueHardCap", hasMaxValueHardCap);
    io.Float("maxValueHardCap", maxValueHardCap);
    io.Bool("hasSoftCaps", hasSoftCaps);
    // The flag has just been visited, so on a read the archived flag decides, not the one the
    // query held before. The soft-cap values must therefore stay behind it in the order.
    if (!hasSoftCaps)
        return;
    io.Float("maxValueSoftCapHighThreshold", maxValueSoftCapHighThreshold);
    io.Float("maxValueSoftCapHighBase", maxValueSoftCapHighBase);
    io.Float("maxValueSoftCapHighMultiplier", maxValueSoftCapHighMultiplier);
    io.Float("maxValueSoftCapLowThreshold", maxValueSoftCapLowThreshold);
    io.Float("maxValueSoftCapLowMultiplier", maxValueSoftCapLowMultiplier);
    io.Float("minValueSoftCapThreshold", minValueSoftCapThreshold);
    io.Float("minValueSoftCapMultiplier", minValueSoftCapMultiplier);
}

void PerLevelUnitValueQuery::GetChecksum(int32_t& checksum) const
{
    // The sums are added, so the order of this list does not affect the checksum, and two fields
    // that exchange their values give the same one.
    const float floats[] = {baseValue,
                            perLevelValue,
                            additiveFromUnitAttributes,
                            scalarFromUnitAttributes,
                            additiveFromDynamicBuffs,
                            scalarFromDynamicBuffs,
                            additiveFromPlayerAttributes,
                            additiveReductionFromUnitAttributes,
                            scalarReductionFromUnitAttributes,
                            additiveValueFromUnitAttributesForUI,
                            scalarReductionValueFromUnitAttributesForUI,
                            maxValueHardCap,
                            maxValueSoftCapHighThreshold,
                            maxValueSoftCapHighBase,
                            maxValueSoftCapHighMultiplier,
                            maxValueSoftCapLowThreshold,
                            maxValueSoftCapLowMultiplier,
                            minValueSoftCapThreshold,
                            minValueSoftCapMultiplier};
    uint32_t sum = static_cast<uint32_t>(level);
    for (float value : floats)
        sum += ComputeFletcher32(value);
    sum += hasMaxValueHardCap ? 1u : 0u;
    sum += hasSoftCaps ? 1u : 0u;
    checksum = static_cast<int32_t>(sum);
}

// Stricter than the checksum: queries that differ only in the anti-reduction scalar are unequal
// here but have equal checksums. A NaN in a compared field makes a query unequal even to itself.
bool PerLevelUnitValueQuery::operator==(const PerLevelUnitValueQuery& rhs) const
{
    return baseValue == rhs.baseValue && perLevelValue == rhs.perLevelValue && level == rhs.level &&
           additiveFromUnitAttributes == rhs.additiveFromUnitAttributes &&
           scalarFromUnitAttributes == rhs.scalarFromUnitAttributes &&
           additiveFromDynamicBuffs == rhs.additiveFromDynamicBuffs &&
           scalarFromDynamicBuffs == rhs.scalarFromDynamicBuffs &&
           additiveFromPlayerAttributes == rhs.additiveFromPlayerAttributes &&
           additiveReductionFromUnitAttributes == rhs.additiveReductionFromUnitAttributes &&
           scalarReductionFromUnitAttributes == rhs.scalarReductionFromUnitAttributes &&
           antiReductionScalarFromUnitAttributes == rhs.antiReductionScalarFromUnitAttributes &&
           additiveValueFromUnitAttributesForUI == rhs.additiveValueFromUnitAttributesForUI &&
           scalarReductionValueFromUnitAttributesForUI == rhs.scalarReductionValueFromUnitAttributesForUI &&
           hasMaxValueHardCap == rhs.hasMaxValueHardCap && maxValueHardCap == rhs.maxValueHardCap &&
           hasSoftCaps == rhs.hasSoftCaps && maxValueSoftCapHighThreshold == rhs.maxValueSoftCapHighThreshold &&
           maxValueSoftCapHighBase == rhs.maxValueSoftCapHighBase &&
           maxValueSoftCapHighMultiplier == rhs.maxValueSoftCapHighMultiplier &&
           maxValueSoftCapLowThreshold == rhs.maxValueSoftCapLowThreshold &&
           maxValueSoftCapLowMultiplier == rhs.maxValueSoftCapLowMultiplier &&
           minValueSoftCapThreshold == rhs.minValueSoftCapThreshold &&
           minValueSoftCapMultiplier == rhs.minValueSoftCapMultiplier;
}
