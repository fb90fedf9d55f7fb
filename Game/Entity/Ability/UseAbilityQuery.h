// Everything that may forbid a use of an ability, gathered at one moment (IAbility::
// CreateUseAbilityQuery fills it) and judged by CanUse. Every caller that decides on a use asks
// the same question; the interface and the input feedback read the fields to tell why a use was
// refused. The passive form asks only whether the passive action may run.
#pragma once

#include "Core/Type/Checksum.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Input/Feedback/InputFeedbackId.h"

#include <cstdint>

class Entity;

class UseAbilityQuery : public Checksummable
{
public:
    // Three groups in order: the action, level, game and use constraint; the owner's life, traits
    // and scripted movement; then, unless ignoreUseState or the query is passive, the running use,
    // cooldown, reset buff, costs, charges, item stacks, swap state and ability set. The failing
    // group's line is logged when logOnFailure.
    bool CanUse(bool ignoreUseState, bool logOnFailure) const;
    // A secondary ability while its primary is swapped to it and holds the secondary-action buff;
    // any other ability while it is neither swapped nor holds one.
    bool HasCorrectSwappedState() const;
    // The index of the first resource check that cannot be paid; -1 when all can.
    int32_t FirstUnaffordableResource() const;
    // The check of that resource, or null.
    const AbilityResourceCheck* FindResourceCheck(AbilityResourceType resourceType) const;

    // The ability's id, every flag but isGameOver as 0 or 1, the Fletcher-32 of the remaining
    // cooldown, the failed feedback's value and the resource checks', wrapping at 32 bits.
    void GetChecksum(int32_t& checksum) const override;

    Entity* ability = nullptr;
    // The asked action (active or passive) has a type.
    bool isActionValid = false;
    bool isValidLevel = false;
    bool isGameOver = false;
    // 0 when ready, up to 1.
    float cooldownRemainingPercentage = 0.0f;
    bool requiresValidUseConstraint = false;
    bool hasValidUseConstraint = false;
    // The definition's feedback when its use constraint fails.
    InputFeedbackId failedUseConstraintFeedbackId = InputFeedbackId::Invalid;
    // The ability has a primary ability.
    bool isSecondary = false;
    // The primary's swap (for a secondary) or the ability's own.
    bool isSwapped = false;
    bool hasSecondaryActionBuff = false;
    bool isUsingCorrectAbilitySet = false;
    bool ownerUnitIsAlive = false;
    // The owner's traits forbid the use.
    bool disabledByBuffs = false;
    // The owner's scripted movement forbids the use.
    bool disabledByEventPhysics = false;
    bool isPassive = false;
    bool isUsingAbility = false;
    // The active cooldown waits for its reset buff to die.
    bool hasCooldownResetBuff = false;
    AbilityResourceChecks resourceChecks;
    bool hasEnoughCharges = true;
    bool hasEnoughConsumbleItemStacks = true;
};
