/*
 * Holds a constraint kind and the polymorphic test that belongs to it, and forwards questions to
 * that test. The list of kinds maps a type to its class; CreateAtomic is where the list is used,
 * and copying, archiving and SetType obtain their test through it. A constraint can be left with a
 * kind but no test, so the methods check atomic and not constraintType. Evaluate,
 * IsValidForAbilityConstraint and DependsOnChildBuffCount then answer false, QueryProperty does
 * nothing, and Validate and Visit report it.
 */
#include "Game/World/Action/WorldActionConstraint.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/KindList.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/Constraint/AbilityComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityHasContextConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsBeingUsedConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityIsPrimaryAbilityConstraintAtomic.h"
#include "Game/World/Action/Constraint/AbilityLevelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorHasOrderConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorHasPetsThatPassTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorIsInSecondActorLaneConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetConstraintConstraintAtomic.h"
#include "Game/World/Action/Constraint/ActorPassesTargetFilterConstraintAtomic.h"
#include "Game/World/Action/Constraint/AllFiniteTimeActionsDoneConstraintAtomic.h"
#include "Game/World/Action/Constraint/AndConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasDamageTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageHasSourceTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageInfoHasPropertyConstraintAtomic.h"
#include "Game/World/Action/Constraint/DamageTriggersOnHitEffectsConstraintAtomic.h"
#include "Game/World/Action/Constraint/DeathTypeComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/DistanceBetweenActorsComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasEventTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/EventPhysicsHasStopTypeConstraintAtomic.h"
#include "Game/World/Action/Constraint/ExplicitTriggerEventLabelComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/FirstSpawnerTeamIndexComparisonConstraintAtomic.h"
#include "Game/World/Action/Constraint/HasValidTargetsInRadiusConstraintAtomic.h"
#include "Game/World/Action/Constraint/InDayStateConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsQuestActiveConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsSourceAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsSourceCriticalAttackConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsTriggerEventAmplifiedAbilityUseConstraintAtomic.h"
#include "Game/World/Action/Constraint/IsTriggerEventCriticalAttackConstraintAtomic.h"
#include "Game/World/Action/Constraint/NoneConstraintAtomic.h"
#include "Game/World/Action/Constraint/NotConstraintAtomic.h"
#include "Game/World/Action/Constraint/OrConstraintAtomic.h"
#include "Game/World/Action/Constraint/RandomChanceConstraintAtomic.h"
#include "Game/World/Action/Constraint/TimeElapsedConstraintAtomic.h"
#include "Game/World/Action/Constraint/WorldActionValueComparisonConstraintAtomic.h"
#include "Game/World/Action/KindedAtomicRecord.h"

namespace
{
// The kinds whose test is in the program, each with its class; the others read parts of buffs, lanes
// or quests that join later.
using ConstraintAtomicKinds = KindList<
    Kind<WorldActionConstraintType::None, NoneConstraintAtomic>,
    Kind<WorldActionConstraintType::AbilityHasContext, AbilityHasContextConstraintAtomic>,
    Kind<WorldActionConstraintType::AbilityIsBeingUsed, AbilityIsBeingUsedConstraintAtomic>,
    Kind<WorldActionConstraintType::AbilityIsPrimaryAbility, AbilityIsPrimaryAbilityConstraintAtomic>,
    Kind<WorldActionConstraintType::AbilityComparison, AbilityComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::AbilityLevelComparison, AbilityLevelComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorComparison, ActorComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorHasOrder, ActorHasOrderConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorIsInSecondActorLane, ActorIsInSecondActorLaneConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorHasPetsThatPassTargetFilter, ActorHasPetsThatPassTargetFilterConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorPassesTargetConstraint, ActorPassesTargetConstraintConstraintAtomic>,
    Kind<WorldActionConstraintType::ActorPassesTargetFilter, ActorPassesTargetFilterConstraintAtomic>,
    Kind<WorldActionConstraintType::AllFiniteTimeActionsDone, AllFiniteTimeActionsDoneConstraintAtomic>,
    Kind<WorldActionConstraintType::DamageHasDamageType, DamageHasDamageTypeConstraintAtomic>,
    Kind<WorldActionConstraintType::DamageHasSourceType, DamageHasSourceTypeConstraintAtomic>,
    Kind<WorldActionConstraintType::DamageTriggersOnHitEffects, DamageTriggersOnHitEffectsConstraintAtomic>,
    Kind<WorldActionConstraintType::DamageInfoHasProperty, DamageInfoHasPropertyConstraintAtomic>,
    Kind<WorldActionConstraintType::DeathTypeComparison, DeathTypeComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::DistanceBetweenActorsComparison, DistanceBetweenActorsComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::EventPhysicsHasEventType, EventPhysicsHasEventTypeConstraintAtomic>,
    Kind<WorldActionConstraintType::EventPhysicsHasStopType, EventPhysicsHasStopTypeConstraintAtomic>,
    Kind<WorldActionConstraintType::ExplicitTriggerEventLabelComparison,
         ExplicitTriggerEventLabelComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::FirstSpawnerTeamIndexComparison, FirstSpawnerTeamIndexComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::HasValidTargetsInRadius, HasValidTargetsInRadiusConstraintAtomic>,
    Kind<WorldActionConstraintType::InDayState, InDayStateConstraintAtomic>,
    Kind<WorldActionConstraintType::IsQuestActive, IsQuestActiveConstraintAtomic>,
    Kind<WorldActionConstraintType::IsSourceAmplifiedAbilityUse, IsSourceAmplifiedAbilityUseConstraintAtomic>,
    Kind<WorldActionConstraintType::IsSourceCriticalAttack, IsSourceCriticalAttackConstraintAtomic>,
    Kind<WorldActionConstraintType::IsTriggerEventAmplifiedAbilityUse,
         IsTriggerEventAmplifiedAbilityUseConstraintAtomic>,
    Kind<WorldActionConstraintType::IsTriggerEventCriticalAttack, IsTriggerEventCriticalAttackConstraintAtomic>,
    Kind<WorldActionConstraintType::RandomChance, RandomChanceConstraintAtomic>,
    Kind<WorldActionConstraintType::TimeElapsed, TimeElapsedConstraintAtomic>,
    Kind<WorldActionConstraintType::WorldActionValueComparison, WorldActionValueComparisonConstraintAtomic>,
    Kind<WorldActionConstraintType::Not, NotConstraintAtomic>,
    Kind<WorldActionConstraintType::And, AndConstraintAtomic>, Kind<WorldActionConstraintType::Or, OrConstraintAtomic>>;
// A type entered twice stops the build instead of leaving two classes for one type.
static_assert(ConstraintAtomicKinds::AreUnique(), "each kind has one class");
} // namespace

// The test is held by unique_ptr, which cannot be copied, so the new constraint needs a test of
// its own; assignment does that work for both.
WorldActionConstraint::WorldActionConstraint(const WorldActionConstraint& source)
{
    *this = source;
}

WorldActionConstraint& WorldActionConstraint::operator=(const WorldActionConstraint& source)
{
    // Returns before the test is replaced, since source.atomic and atomic are then the same
    // pointer.
    if (this == &source)
        return *this;
    // Set before the copy because the lambda reads constraintType of this object; in the reverse
    // order it would create a test of the old kind.
    constraintType = source.constraintType;
    atomic = KindedAtomicRecord::Copy(source.atomic, [this] { return CreateAtomic(constraintType); });
    return *this;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionConstraint)

template <typename Io>
void WorldActionConstraint::Visit(Io& io)
{
    // CreateAtomic is passed along so that kind and test are handled in one step and a test
    // fitting the kind can be made.
    KindedAtomicRecord::VisitKindAndAtomic(io, "constraintType", constraintType, atomic,
                                           &WorldActionConstraint::CreateAtomic);
    // A constraint without a test (no kind, or one not in the program) is reported either way.
    ASSERT(atomic != NULL);
}

// The caller owns the result and has to accept null, which comes back for Invalid and for a type
// the list does not hold.
std::unique_ptr<WorldActionConstraintAtomic> WorldActionConstraint::CreateAtomic(WorldActionConstraintType type)
{
    // Invalid leaves early so that it is not reported here: the list has no entry for it, and the
    // check below would treat it as an unknown kind.
    if (type == WorldActionConstraintType::Invalid)
        return nullptr;
    std::unique_ptr<WorldActionConstraintAtomic> created =
        ConstraintAtomicKinds::Create<WorldActionConstraintAtomic>(type);
    // Outside the enumeration, or a kind whose test is not in the program: treated alike.
    ASSERT_AS(created != nullptr, "false");
    return created;
}

// Changes kind and test together: assigning constraintType alone would leave the old test in
// place, and Evaluate would still run it. Field values of the old test are lost, even when newType
// equals the present type.
void WorldActionConstraint::SetType(WorldActionConstraintType newType)
{
    // Kept even when no test can be made, so constraintType still names the kind while atomic is
    // null.
    constraintType = newType;
    atomic.reset();
    atomic = CreateAtomic(newType);
}

// A constraint without a test does not hold, so a world action guarded by it yields an all-zero
// result. The null check comes first, so the test is called only when there is one.
bool WorldActionConstraint::Evaluate(const WorldActionParams& params, Entity* primary, Entity* secondary) const
{
    return atomic != nullptr && atomic->Evaluate(params, primary, secondary);
}

bool WorldActionConstraint::IsValidForAbilityConstraint() const
{
    return atomic != nullptr && atomic->IsValidForAbilityConstraint();
}

// Without a test the query stays as the caller passed it, so whatever it held before remains the
// answer.
void WorldActionConstraint::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (atomic != nullptr)
        atomic->QueryProperty(query, property);
}

// The params are handed on, so a kind may answer differently from one running action to the next.
bool WorldActionConstraint::DependsOnChildBuffCount(const WorldActionParams& params) const
{
    return atomic != nullptr && atomic->DependsOnChildBuffCount(params);
}

void WorldActionConstraint::Validate(const EntityDef& def) const
{
    // A missing test is reported here, where the question methods above answer quietly. ASSERT
    // yields its condition, so the return keeps the call below from going through a null pointer.
    if (!ASSERT(atomic != NULL))
        return;
    atomic->Validate(def);
}

bool WorldActionConstraint::operator==(const WorldActionConstraint& rhs) const
{
    // The kinds are compared first: RandomChance against TimeElapsed is false without looking at
    // either test.
    return constraintType == rhs.constraintType && KindedAtomicRecord::HaveSameAtomic(atomic, rhs.atomic);
}
