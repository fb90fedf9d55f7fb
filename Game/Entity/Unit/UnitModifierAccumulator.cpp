/*
 * Sorts offered modifiers into a capped list of slows and a few running maxima, then folds them
 * into the state. Every Offer has to come before Finish, which is meant to run once per rebuild:
 * it pushes into the list itself and adds to the state's totals, so a second call would count
 * values twice.
 */
#include "Game/Entity/Unit/UnitModifierAccumulator.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Unit/UnitModifierState.h"

namespace
{
// The maxima start at 0, so a negative value never replaces one.
void KeepLargest(float& best, float value)
{
    if (value > best)
        best = value;
}
} // namespace

bool UnitModifierAccumulator::Offer(UnitFloatModifierType type, float value, bool isFromBuff)
{
    // Tested ahead of the switch because the haste types end in its default: they set the flag
    // here and still return false, so their value adds to the type's total.
    if (isFromBuff && value > 0.0f &&
        (type == UnitFloatModifierType::MaxMovementSpeedHasteAdditive ||
         type == UnitFloatModifierType::MaxMovementSpeedHasteScalar))
        hasMovementModifierFromBuffs = true;
    switch (type)
    {
    case UnitFloatModifierType::MaxMovementSpeedSlowScalar:
        if (!ASSERT_AS(value >= 0.0f, "slowValue >= 0.f"))
            return true;
        if (value > 0.0f && slows.CanPushBack())
            slows.PushBack(value);
        return true;
    case UnitFloatModifierType::MaxMovementSpeedItemPassiveSlowScalar:
        KeepLargest(bestItemPassiveSlow, value);
        return true;
    case UnitFloatModifierType::MaxMovementSpeedNeutralMonsterBuffSlowScalar:
        KeepLargest(bestNeutralMonsterSlow, value);
        return true;
    case UnitFloatModifierType::HealingReceivedReductionScalar:
        KeepLargest(bestHealingReduction, value);
        return true;
    case UnitFloatModifierType::AttackCriticalDamagePercentAdditive:
        KeepLargest(bestCriticalDamage, value);
        return true;
    default:
        return false;
    }
}

void UnitModifierAccumulator::Finish(float lesserSlowScalar, UnitModifierState& state)
{
    // The two best values join the ordinary slows only now, when their maxima are final, and only
    // while the list has room.
    for (float best : {bestItemPassiveSlow, bestNeutralMonsterSlow})
    {
        if (best > 0.0f && slows.CanPushBack())
            slows.PushBack(best);
    }
    // Strongest first, by insertion: five values at most, and equal values keep their order.
    for (int32_t i = 1; i < slows.Count(); ++i)
    {
        const float slow = slows[i];
        int32_t j = i;
        for (; j > 0 && slows[j - 1] < slow; --j)
            slows[j] = slows[j - 1];
        slows[j] = slow;
    }
    // The share of speed left after each slow. Slows of 0.5 and 0.4 with a lesserSlowScalar of 0.5
    // leave 0.5, then 0.5 x (1 - 0.2) = 0.4, so 0.6 is added below; without slows it stays 1 and
    // adds 0.
    float remaining = 1.0f;
    for (int32_t i = 0; i < slows.Count(); ++i)
    {
        const float slow = i > 0 ? slows[i] * lesserSlowScalar : slows[i];
        remaining = remaining * (1.0f - slow);
    }
    state[UnitFloatModifierType::MaxMovementSpeedSlowScalar] += 1.0f - remaining;
    state[UnitFloatModifierType::HealingReceivedReductionScalar] += bestHealingReduction;
    state[UnitFloatModifierType::AttackCriticalDamagePercentAdditive] += bestCriticalDamage;
    state.hasMovementModifierFromBuffs = hasMovementModifierFromBuffs;
}
