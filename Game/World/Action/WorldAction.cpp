/*
 * Holds one configured action: a constraint, a type, and an atomic object whose class follows from
 * the type. Reading or copying an action sets the type first, then builds the matching atomic
 * through the kind list and fills it. Execute runs the atomic only when the constraint passes, and
 * property queries go to the constraint, then the atomic, then the buff the action applies. The
 * atomic can be null, for an Invalid type or one the kind list lacks, so the methods here test it
 * before calling into it.
 */
#include "Game/World/Action/WorldAction.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/KindList.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/World/Action/AddBonusDamageAtomic.h"
#include "Game/World/Action/ApplyEntityTargetedBuffToSelfAtomic.h"
#include "Game/World/Action/ApplyPointTargetedBuffToSelfAtomic.h"
#include "Game/World/Action/ChangeAbilityAmplifiedLevelAtomic.h"
#include "Game/World/Action/ChangeAbilityChargesAtomic.h"
#include "Game/World/Action/ChangeAbilityIsAmplifiedAtomic.h"
#include "Game/World/Action/ChangeAbilityRemainingCooldownAtomic.h"
#include "Game/World/Action/ChangeBuffCompareUnitAtomic.h"
#include "Game/World/Action/ChangeBuffCompareUnitOfParentBuffAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValueAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValueOfParentBuffAtomic.h"
#include "Game/World/Action/ChangeBuffFloatValuesOfChildBuffsAtomic.h"
#include "Game/World/Action/ChangeBuffVector3ValueAtomic.h"
#include "Game/World/Action/CreateBuffAgentOffsetFromActorAtomic.h"
#include "Game/World/Action/CreateEntitiesOffsetFromActorAtomic.h"
#include "Game/World/Action/CreateSkillshotProjectileAtomic.h"
#include "Game/World/Action/CreateSkillshotProjectilesInTargetedArcAtomic.h"
#include "Game/World/Action/KindedAtomicRecord.h"
#include "Game/World/Action/MakeBuffDeadAtomic.h"
#include "Game/World/Action/MakeChildBuffDeadAtomic.h"
#include "Game/World/Action/PlayBuffEffectAtomic.h"
#include "Game/World/Action/PreventDamageAtomic.h"
#include "Game/World/Action/ResetBuffDurationAtomic.h"
#include "Game/World/Action/SendTriggerToSecondaryActionBuffAtomic.h"
#include "Game/World/Action/SendTriggerToWorldScriptAtomic.h"
#include "Game/World/Action/StartActorOrderAtomic.h"
#include "Game/World/Action/StopAllBuffEffectsAtomic.h"
#include "Game/World/Action/StopOwnerOrderAtomic.h"
#include "Game/World/Action/SwapSourceAbilityAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnActorPetsEntitiesAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnChainedEntitiesAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInCreepCampAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInRadiusAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesInTargetedArcAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnLineToEntityAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnEntitiesOnTeamAtomic.h"
#include "Game/World/Action/TargetSet/UseEntityOperatorsOnSingleEntityAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtEntityOffsetPointAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtPointsInRadiusOfEntityAtomic.h"
#include "Game/World/Action/TargetSet/UsePointOperatorsAtWorldActionVector3Atomic.h"
#include "Game/World/Action/UpgradeSourceAbilityItemAtomic.h"

namespace
{
// The kinds whose atomic is in the program, each with its class; the others join with the parts of
// the world they act on.
using WorldActionAtomicKinds = KindList<
    Kind<WorldActionType::UseEntityOperatorsOnSingleEntity, UseEntityOperatorsOnSingleEntityAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnActorPetsEntities, UseEntityOperatorsOnActorPetsEntitiesAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesInRadius, UseEntityOperatorsOnEntitiesInRadiusAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesInTargetedArc, UseEntityOperatorsOnEntitiesInTargetedArcAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesOnLineToEntity, UseEntityOperatorsOnEntitiesOnLineToEntityAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesOnPerpendicularLine,
         UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesInCreepCamp, UseEntityOperatorsOnEntitiesInCreepCampAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnEntitiesOnTeam, UseEntityOperatorsOnEntitiesOnTeamAtomic>,
    Kind<WorldActionType::UseEntityOperatorsOnChainedEntities, UseEntityOperatorsOnChainedEntitiesAtomic>,
    Kind<WorldActionType::UsePointOperatorsAtEntityOffsetPoint, UsePointOperatorsAtEntityOffsetPointAtomic>,
    Kind<WorldActionType::UsePointOperatorsAtWorldActionVector3, UsePointOperatorsAtWorldActionVector3Atomic>,
    Kind<WorldActionType::UsePointOperatorsAtPointsInRadiusOfEntity, UsePointOperatorsAtPointsInRadiusOfEntityAtomic>,
    Kind<WorldActionType::AddBonusDamage, AddBonusDamageAtomic>,
    Kind<WorldActionType::ChangeAbilityIsAmplified, ChangeAbilityIsAmplifiedAtomic>,
    Kind<WorldActionType::ChangeAbilityAmplifiedLevel, ChangeAbilityAmplifiedLevelAtomic>,
    Kind<WorldActionType::ChangeAbilityRemainingCooldown, ChangeAbilityRemainingCooldownAtomic>,
    Kind<WorldActionType::ChangeBuffCompareUnit, ChangeBuffCompareUnitAtomic>,
    Kind<WorldActionType::ChangeBuffCompareUnitOfParentBuff, ChangeBuffCompareUnitOfParentBuffAtomic>,
    Kind<WorldActionType::ChangeBuffFloatValue, ChangeBuffFloatValueAtomic>,
    Kind<WorldActionType::ChangeBuffFloatValuesOfChildBuffs, ChangeBuffFloatValuesOfChildBuffsAtomic>,
    Kind<WorldActionType::ChangeBuffFloatValueOfParentBuff, ChangeBuffFloatValueOfParentBuffAtomic>,
    Kind<WorldActionType::ChangeBuffVector3Value, ChangeBuffVector3ValueAtomic>,
    Kind<WorldActionType::ChangeAbilityCharges, ChangeAbilityChargesAtomic>,
    Kind<WorldActionType::CreateBuffAgentOffsetFromActor, CreateBuffAgentOffsetFromActorAtomic>,
    Kind<WorldActionType::CreateEntitiesOffsetFromActor, CreateEntitiesOffsetFromActorAtomic>,
    Kind<WorldActionType::CreateSkillshotProjectile, CreateSkillshotProjectileAtomic>,
    Kind<WorldActionType::CreateSkillshotProjectilesInTargetedArc, CreateSkillshotProjectilesInTargetedArcAtomic>,
    Kind<WorldActionType::MakeBuffDead, MakeBuffDeadAtomic>,
    Kind<WorldActionType::MakeChildBuffDead, MakeChildBuffDeadAtomic>,
    Kind<WorldActionType::PreventDamage, PreventDamageAtomic>,
    Kind<WorldActionType::ResetBuffDuration, ResetBuffDurationAtomic>,
    Kind<WorldActionType::SwapSourceAbility, SwapSourceAbilityAtomic>,
    Kind<WorldActionType::UpgradeSourceAbilityItem, UpgradeSourceAbilityItemAtomic>,
    Kind<WorldActionType::ApplyEntityTargetedBuffToSelf, ApplyEntityTargetedBuffToSelfAtomic>,
    Kind<WorldActionType::ApplyPointTargetedBuffToSelf, ApplyPointTargetedBuffToSelfAtomic>,
    Kind<WorldActionType::PlayBuffEffect, PlayBuffEffectAtomic>,
    Kind<WorldActionType::StopAllBuffEffects, StopAllBuffEffectsAtomic>,
    Kind<WorldActionType::SendTriggerToSecondaryActionBuff, SendTriggerToSecondaryActionBuffAtomic>,
    Kind<WorldActionType::SendTriggerToWorldScript, SendTriggerToWorldScriptAtomic>,
    Kind<WorldActionType::StartActorOrder, StartActorOrderAtomic>,
    Kind<WorldActionType::StopOwnerOrder, StopOwnerOrderAtomic>>;
// Two entries for one type would leave it unclear which class to build, so a duplicate stops the
// build. A new kind needs its include and its entry in the list, and a case in TargetingType if
// its targeting is not plainly Untargeted.
static_assert(WorldActionAtomicKinds::AreUnique(), "each kind has one class");
} // namespace

// The deep copy of the atomic is written once, in the assignment.
WorldAction::WorldAction(const WorldAction& source)
{
    *this = source;
}

// The atomic belongs to one action and is known only through its base class, so it cannot be
// copied directly. A fresh object of the same class is built from the type, and CopyArchivable
// then carries the contents over.
WorldAction& WorldAction::operator=(const WorldAction& source)
{
    // Without this exit, a self-assignment would destroy the atomic below before it could be
    // copied.
    if (this == &source)
        return *this;
    constraint = source.constraint;
    type = source.type;
    // Both the new type and an empty atomic must be in place before CreateAtomic runs: it picks
    // the class by the type and refuses to replace an existing object. The reset also drops the
    // old atomic when the source has none.
    atomic.reset();
    if (source.atomic != nullptr)
    {
        CreateAtomic();
        // A type the kind list does not know leaves the copy with its type and constraint but no
        // atomic.
        if (atomic != nullptr)
            CopyArchivable(*atomic, *source.atomic);
    }
    return *this;
}

DEFINE_READ_WRITE_THROUGH_VISIT(WorldAction)

template <typename Io>
void WorldAction::Visit(Io& io)
{
    io.Inline(constraint);
    io.Enum("actionType", type);
    // Only a read rebuilds the atomic. The type has just been loaded, and it decides which class
    // receives the indented fields that follow, so this step must stay between the two. A write
    // leaves the atomic as it is and passes it on.
    if (io.IsReading())
    {
        atomic.reset();
        CreateAtomic();
    }
    io.Indented(atomic.get());
}

// Expects an empty atomic and a type already set, and may leave the atomic null. Callers therefore
// reset first and test the pointer afterwards.
void WorldAction::CreateAtomic()
{
    // An atomic that is already there is asserted and kept. The Invalid type is an ordinary state
    // and returns without an assertion.
    if (!ASSERT(atomic == NULL) || type == WorldActionType::Invalid)
        return;
    atomic = WorldActionAtomicKinds::Create<WorldActionAtomic>(type);
    // Outside the enumeration, or a kind whose atomic is not in the program: treated alike.
    ASSERT_AS(atomic != nullptr, "false");
}

// Works from the type passed in and builds no object. A value without a name in the enumeration is
// asserted and gives 0 before the kind list is asked.
size_t WorldAction::AtomicSize(WorldActionType type)
{
    if (!ASSERT_AS(IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)), "false"))
        return 0;
    return WorldActionAtomicKinds::SizeOf(type);
}

WorldActionResult WorldAction::Execute(const WorldActionParams& params) const
{
    // The constraint is evaluated first, even when there is no atomic. A failed constraint and a
    // missing atomic return the same default result, so the caller cannot tell them apart by it.
    if (constraint.Evaluate(params, nullptr, nullptr) && atomic != nullptr)
        return atomic->Execute(params);
    return WorldActionResult();
}

// Answers in one of three ways: a type fixed by the kind, the atomic's own answer where it depends
// on configured fields, or Untargeted for the other valid kinds. A kind whose atomic overrides
// TargetingType has to be listed in the delegating cases, or its override is not consulted.
WorldActionTargetingType WorldAction::TargetingType() const
{
    switch (type)
    {
    // The fixed answers hold even when the atomic is null.
    case WorldActionType::ApplyEntityTargetedBuffToSelf:
        return WorldActionTargetingType::EntityTarget;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnPerpendicularLine:
        return WorldActionTargetingType::PointTarget;
    case WorldActionType::ApplyPointTargetedBuffToSelf:
    case WorldActionType::CreateBuffAgentOffsetFromActor:
    case WorldActionType::CreateEntitiesOffsetFromActor:
    case WorldActionType::CreateSkillshotProjectile:
    case WorldActionType::CreateSkillshotProjectilesInTargetedArc:
    case WorldActionType::UseEntityOperatorsOnSingleEntity:
    case WorldActionType::UseEntityOperatorsOnEntitiesInRadius:
    case WorldActionType::UseEntityOperatorsOnEntitiesInTargetedArc:
    case WorldActionType::UseEntityOperatorsOnEntitiesOnLineToEntity:
    case WorldActionType::UseEntityOperatorsOnChainedEntities:
    case WorldActionType::UsePointOperatorsAtEntityOffsetPoint:
    case WorldActionType::UsePointOperatorsAtWorldActionVector3:
        // For example, UsePointOperatorsAtEntityOffsetPoint gives EntityTarget when its
        // offsetActor is Target and Untargeted otherwise. Without an atomic the answer is Invalid,
        // which keeps an incomplete action distinct from an untargeted one.
        return atomic != nullptr ? atomic->TargetingType() : WorldActionTargetingType::Invalid;
    default:
        break;
    }
    const int32_t value = static_cast<int32_t>(type);
    // The default case also receives values that are no action type at all. The highest value
    // accepted is kWorldActionTypeCount - 1; anything outside the range is asserted and reported
    // as Invalid instead of passing for Untargeted.
    if (!ASSERT_AS(value >= 0 && value < kWorldActionTypeCount, "false"))
        return WorldActionTargetingType::Invalid;
    return WorldActionTargetingType::Untargeted;
}

// The first source to answer wins, and query.found carries that from step to step. The order
// matters: a property set on the constraint hides the atomic's, and both hide the buff's. If none
// answers, found stays false for the caller to check.
void WorldAction::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const
{
    constraint.QueryProperty(query, property);
    if (!query.found && atomic != nullptr)
        atomic->QueryProperty(query, property, extra);
    if (query.found)
        return;
    // A buff's property (its radius, its damage) is the answer for the action that applies it.
    Entity* applied = AppliedBuff();
    // Take Radius on an entity offset point action with a MinMax offset: the atomic gives no
    // answer, so if its operators name an applied buff, that buff is asked for its radius.
    if (applied != nullptr && applied->IBuff() != nullptr)
        applied->IBuff()->QueryProperty(query, property, extra);
}

// Looks the buff up through the same constraint-then-atomic order as QueryProperty, as a property
// of its own, and returns null when neither names one.
Entity* WorldAction::AppliedBuff() const
{
    // A query of its own keeps this lookup from marking the caller's query as found.
    WorldActionPropertyQuery query;
    constraint.QueryProperty(query, WorldActionProperty::AppliedBuff);
    if (!query.found && atomic != nullptr)
        atomic->QueryProperty(query, WorldActionProperty::AppliedBuff, nullptr);
    // The entity is read only after an answer, since the query may have been left unfilled.
    return query.found ? query.entity : nullptr;
}

// Hands the caller's vector on to the atomic. The constraint takes no part, and an action without
// an atomic leaves the vector untouched.
void WorldAction::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    if (atomic != nullptr)
        atomic->ResolveReferences(resolvedBuffDefs);
}

bool WorldAction::operator==(const WorldAction& rhs) const
{
    // The atomics are compared through HaveSameAtomic because comparing the pointers would compare
    // addresses, and a copied action holds an atomic of its own. The type test comes first, so by
    // then both sides are of the same kind.
    return constraint == rhs.constraint && type == rhs.type && KindedAtomicRecord::HaveSameAtomic(atomic, rhs.atomic);
}
