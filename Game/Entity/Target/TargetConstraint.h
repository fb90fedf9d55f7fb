// One data-driven test on a candidate target: a kind and one embedded atomic of every kind, of which
// only the selected kind's is read, written and evaluated. Target filters hold up to five; ability
// use checks, auto-cast conditions and world-action constraints use them too. Written as
// "constraintType" followed, one indent level deeper, by the atomic's own keys.
#pragma once

#include "Core/Archive/Archive.h"
#include "Game/Entity/Target/Constraint/AbilityResourcePointsComparisonConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/BuffConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/BuffWithTraitsConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/EntityDefIdConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/EventPhysicsConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/HitPointsComparisonConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/IndexConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/SkinGroupNameConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/TraitListConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/UnitAbilityContextConstraintAtomic.h"
#include "Game/Entity/Target/Constraint/UnitStateConstraintAtomic.h"
#include "Game/Entity/Target/TargetEnums.h"

class TargetConstraint : public Archivable
{
public:
    TargetConstraint() = default;
    explicit TargetConstraint(TargetConstraintType type)
        : constraintType(type)
    {
    }

    // "constraintType" by name, then the selected atomic's keys. A record without a valid kind has
    // nothing to read: it is reported and stays without a kind.
    void Read(Archive& archive) override;
    // An empty name for a record without a kind.
    void Write(Archive& archive) override;

    // The atomic of the selected kind; a kind outside the enumeration asserts "false" and gives none.
    TargetConstraintAtomic* GetAtomic();
    const TargetConstraintAtomic* GetAtomic() const;

    // Forwards to the atomic; a record without a kind is reported and never satisfied.
    TargetConstraintResult IsSatisfied(const WorldActionParams& params, Entity* primaryEntity, Entity* targetter) const;
    // Forwards to the atomic; a record without a kind is reported.
    void Validate(const EntityDef& def) const;

    // Whether the answer can change while the same target stays aimed at (the candidate's state),
    // as opposed to who the candidate is; outside the enumeration asserts "false" and answers true.
    static bool IsDynamic(TargetConstraintType type);

    TargetConstraintType constraintType = TargetConstraintType::Invalid;
    UnitAbilityContextConstraintAtomic hasUnitAbilityWithContext;
    TraitListConstraintAtomic hasTraits{TraitListRule::HasAll};
    TraitListConstraintAtomic hasAtLeastOneTrait{TraitListRule::HasAtLeastOne};
    TraitListConstraintAtomic doesNotHaveTraits{TraitListRule::HasNone};
    HitPointsComparisonConstraintAtomic hitPointsComparison;
    AbilityResourcePointsComparisonConstraintAtomic abilityResourcePointsComparison;
    UnitStateConstraintAtomic isDead{TargetConstraintType::IsDead};
    UnitStateConstraintAtomic notDead{TargetConstraintType::NotDead};
    UnitStateConstraintAtomic notSelf{TargetConstraintType::NotSelf};
    BuffConstraintAtomic hasBuff{true};
    BuffConstraintAtomic doesNotHaveBuff{false};
    BuffWithTraitsConstraintAtomic hasBuffWithTraits;
    EventPhysicsConstraintAtomic hasEventPhysics;
    UnitStateConstraintAtomic hasNoCreepCamp{TargetConstraintType::HasNoCreepCamp};
    UnitStateConstraintAtomic hasEverSpawnedCreepCamp{TargetConstraintType::HasEverSpawnedCreepCamp};
    UnitStateConstraintAtomic hasNoOrders{TargetConstraintType::HasNoOrders};
    UnitStateConstraintAtomic hasNoTeam{TargetConstraintType::HasNoTeam};
    IndexConstraintAtomic isUsingAbilitySetWithIndex{TargetConstraintType::IsUsingAbilitySetWithIndex, "setIndex"};
    SkinGroupNameConstraintAtomic hasSkinWithGroupName;
    IndexConstraintAtomic hasSkinWithIndex{TargetConstraintType::HasSkinWithIndex, "skinIndex"};
    UnitStateConstraintAtomic isDetected{TargetConstraintType::IsDetected};
    UnitStateConstraintAtomic isNotDetected{TargetConstraintType::IsNotDetected};
    UnitStateConstraintAtomic isInGrass{TargetConstraintType::IsInGrass};
    UnitStateConstraintAtomic isPet{TargetConstraintType::IsPet};
    UnitStateConstraintAtomic isPlayerOwned{TargetConstraintType::IsPlayerOwned};
    UnitStateConstraintAtomic notPlayerOwned{TargetConstraintType::NotPlayerOwned};
    UnitStateConstraintAtomic isWaveUnit{TargetConstraintType::IsWaveUnit};
    UnitStateConstraintAtomic isValidCaptureTarget{TargetConstraintType::IsValidCaptureTarget};
    UnitStateConstraintAtomic playerOwnerAvatarIsHero{TargetConstraintType::PlayerOwnerAvatarIsHero};
    UnitStateConstraintAtomic targeterIsFacingUnit{TargetConstraintType::TargeterIsFacingUnit};
    EntityDefIdConstraintAtomic hasEntityDefId;

private:
    // The atomic of the selected kind without a report; none outside the enumeration.
    const TargetConstraintAtomic* FindAtomic() const;

    template <typename Io>
    void Visit(Io& io);
};
