// What a unit's traits need of the unit that owns them: its definition's static traits, the world
// facts that change an answer, and the components that react when a dynamic trait comes or goes.
// The unit implements it; each reaction belongs to the component that carries it out.
#pragma once

#include "Core/String/FixedString.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Unit/UnitTrait.h"

class UnitTraitSet;

class UnitTraitsOwner
{
public:
    // The static traits of the unit's definition: the same set, by address, for the unit's whole life
    // (its contents may be read anew when the definition is).
    virtual const UnitTraitSet& StaticTraits() const = 0;
    // The world's debug state lets everything be damaged.
    virtual bool IgnoresCannotBeDamagedTrait() const = 0;
    // The unit's world belongs to a world client, which shows feedback.
    virtual bool HasWorldClient() const = 0;
    // The unit as log lines name it.
    virtual FixedString<kEntityTextCapacity> DescribeUnit() const = 0;

    // A dynamic trait's count went from 0 to 1 or from 1 to 0: the unit's effects follow its traits.
    virtual void OnTraitCountCrossedZero() = 0;
    // The unit may no longer attack; reason is the trait that stopped it.
    virtual void StopUsingAttackAbility(UnitTrait reason) = 0;
    // The unit may no longer use abilities: every ability in use stops for reason.
    virtual void StopUsingAbilities(UnitTrait reason) = 0;
    // Fires the buff event for abilities blocked by traits on the unit's buffs.
    virtual void TriggerCannotUseAbilityDueToTraits() = 0;
    // The add-ons' animation switch follows PlayAddonAnimations.
    virtual void OnAddonAnimationTraitChanged() = 0;
    // Floating "Immune" text over the unit: a crowd-control trait was added but suppressed.
    virtual void ShowImmuneText() = 0;

protected:
    ~UnitTraitsOwner() = default;
};
