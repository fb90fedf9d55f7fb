/*
 * Turns the gathered fields into one verdict and, on request, one log line about the first group
 * that refuses. CanUse judges by the fields alone and touches the ability only to name it and its
 * owner in the log, so the fields must be filled in before it is asked. The swap and resource
 * helpers supply two conditions of its last group. GetChecksum folds the ability, the fields and
 * the resource checks into one number.
 */
#include "Game/Entity/Ability/UseAbilityQuery.h"

#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Entity.h"

namespace
{
const char* UseQueryBoolText(bool value)
{
    return value ? "true" : "false";
}

// Lets the log name a missing owner or ability, since ToString cannot be called through a null
// pointer.
FixedString<kEntityTextCapacity> EntityText(const Entity* entity)
{
    FixedString<kEntityTextCapacity> text;
    if (entity != nullptr)
        text = entity->ToString();
    else
        text = "NULL";
    return text;
}
} // namespace

bool UseAbilityQuery::CanUse(bool ignoreUseState, bool logOnFailure) const
{
    // Serves the log lines only; the verdict does not depend on whether an owner is found.
    const Entity* owner =
        ability != nullptr && ability->IAbility() != nullptr ? ability->IAbility()->OwnerUnit() : nullptr;
    // A failed use constraint matters only when one is required: with requiresValidUseConstraint
    // false, hasValidUseConstraint may be false without refusing anything.
    if (!isActionValid || !isValidLevel || isGameOver || (requiresValidUseConstraint && !hasValidUseConstraint))
    {
        // The line does not print isGameOver, so when its printed values would all allow the use,
        // the game being over was the reason.
        if (logOnFailure)
            OUTPUT_PRINT(
                "UseAbilityQuery::CanUse failed, OwnerUnit: %s Ability: %s isActionValid: %s isValidLevel: %s, "
                "requiresValidUseConstraint: %s, hasValidUseConstraint: %s",
                EntityText(owner).GetBuffer(), EntityText(ability).GetBuffer(), UseQueryBoolText(isActionValid),
                UseQueryBoolText(isValidLevel), UseQueryBoolText(requiresValidUseConstraint),
                UseQueryBoolText(hasValidUseConstraint));
        return false;
    }
    if (!ownerUnitIsAlive || disabledByBuffs || disabledByEventPhysics)
    {
        if (logOnFailure)
            OUTPUT_PRINT("UseAbilityQuery::CanUse failed, OwnerUnit: %s Ability: %s ownerUnitIsAlive: %s "
                         "disabledByBuffs: %s, disabledByEventPhysics: %s",
                         EntityText(owner).GetBuffer(), EntityText(ability).GetBuffer(),
                         UseQueryBoolText(ownerUnitIsAlive), UseQueryBoolText(disabledByBuffs),
                         UseQueryBoolText(disabledByEventPhysics));
        return false;
    }
    // A passive action, or a caller that ignores the use state, is held back by the two groups
    // above but not by cooldown, costs, charges or swap state.
    if (ignoreUseState || isPassive)
        return true;
    // Both results are worked out before the test so that the log line can print them even when
    // another condition of the group refused first.
    const bool hasEnoughResourcePoints = FirstUnaffordableResource() == -1;
    const bool hasCorrectSwappedState = HasCorrectSwappedState();
    // The cooldown is compared with exactly 0, so a remainder of 0.01 still refuses.
    if (isUsingAbility || cooldownRemainingPercentage != 0.0f || hasCooldownResetBuff || !hasEnoughResourcePoints ||
        !hasEnoughCharges || !hasEnoughConsumbleItemStacks || !hasCorrectSwappedState || !isUsingCorrectAbilitySet)
    {
        if (logOnFailure)
            OUTPUT_PRINT("UseAbilityQuery::CanUse failed, OwnerUnit: %s Ability: %s isUsingAbility: %s "
                         "cooldownRemainingPercentage: %s, hasCooldownResetBuff: %s, hasEnoughResourcePoints: %s, "
                         "hasEnoughCharges: %s, hasEnoughConsumbleItemStacks: %s, hasCorrectSwappedState: %s, "
                         "isUsingCorrectAbilitySet: %s",
                         EntityText(owner).GetBuffer(), EntityText(ability).GetBuffer(),
                         UseQueryBoolText(isUsingAbility),
                         Float::ToString(cooldownRemainingPercentage, FloatFormat::Default).GetBuffer(),
                         UseQueryBoolText(hasCooldownResetBuff), UseQueryBoolText(hasEnoughResourcePoints),
                         UseQueryBoolText(hasEnoughCharges), UseQueryBoolText(hasEnoughConsumbleItemStacks),
                         UseQueryBoolText(hasCorrectSwappedState), UseQueryBoolText(isUsingCorrectAbilitySet));
        return false;
    }
    return true;
}

bool UseAbilityQuery::HasCorrectSwappedState() const
{
    // Both flags have to agree with the role: a secondary needs both set, any other ability needs
    // both clear. With just one of them set, the answer is false in either role.
    if (isSecondary)
        return isSwapped && hasSecondaryActionBuff;
    return !isSwapped && !hasSecondaryActionBuff;
}

// The order of the checks decides which shortage is found: if the check at 0 can be paid and those
// at 1 and 2 cannot, the result is 1. An empty list gives -1, so an ability without costs counts
// as affordable.
int32_t UseAbilityQuery::FirstUnaffordableResource() const
{
    for (int32_t i = 0; i < resourceChecks.Count(); ++i)
    {
        if (!resourceChecks[i].CanAfford())
            return i;
    }
    return -1;
}

// The first match wins if a resource is listed twice. The result points into this query's own
// list, so it must not be kept longer than the query.
const AbilityResourceCheck* UseAbilityQuery::FindResourceCheck(AbilityResourceType resourceType) const
{
    for (const AbilityResourceCheck& check : resourceChecks)
    {
        if (check.resourceType == resourceType)
            return &check;
    }
    return nullptr;
}

void UseAbilityQuery::GetChecksum(int32_t& checksum) const
{
    // The sum is kept unsigned because unsigned overflow wraps by definition, whereas signed
    // overflow would be undefined; it is converted once at the end.
    uint32_t sum = ElementChecksum(ability);
    // Adding the flags counts how many are set, not which: only isSwapped set and only isPassive
    // set give the same total. A new flag takes part only once it is listed here.
    for (bool flag :
         {isActionValid, isValidLevel, requiresValidUseConstraint, hasValidUseConstraint, isSecondary, isSwapped,
          hasSecondaryActionBuff, isUsingCorrectAbilitySet, ownerUnitIsAlive, disabledByBuffs, disabledByEventPhysics,
          isPassive, isUsingAbility, hasCooldownResetBuff, hasEnoughCharges, hasEnoughConsumbleItemStacks})
        sum += ElementChecksum(flag);
    sum += ComputeFletcher32(cooldownRemainingPercentage) + static_cast<uint32_t>(failedUseConstraintFeedbackId);
    for (const AbilityResourceCheck& check : resourceChecks)
        sum += ElementChecksum(check);
    checksum = static_cast<int32_t>(sum);
}
