// Gathers the float modifiers that do not simply add up while a unit's modifier state is rebuilt:
// at most five slows, of which all but the strongest count reduced; the best item-passive slow,
// neutral-monster slow, healing reduction and critical damage bonus, of which only the largest
// counts; and whether a buff hastes the unit.
#pragma once

#include "Core/Type/FixedVector.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"

#include <cstdint>

class UnitModifierState;

class UnitModifierAccumulator
{
public:
    static constexpr int32_t kMaxSlowCount = 5;

    // Whether the accumulator keeps the value; one it does not keep adds to its type's total.
    // A negative slow is reported and dropped; a slow of 0, or one beyond the fifth, is dropped.
    bool Offer(UnitFloatModifierType type, float value, bool isFromBuff);
    // Adds what was gathered to state: the combined slow, the best healing reduction and critical
    // damage bonus, and the movement flag. lesserSlowScalar scales every slow but the strongest.
    void Finish(float lesserSlowScalar, UnitModifierState& state);

private:
    FixedVector<float, kMaxSlowCount> slows;
    float bestItemPassiveSlow = 0.0f;
    float bestNeutralMonsterSlow = 0.0f;
    float bestHealingReduction = 0.0f;
    float bestCriticalDamage = 0.0f;
    bool hasMovementModifierFromBuffs = false;
};
