#include "Game/World/Action/WorldAction.h"

#include "Core/Archive/ArchivableImage.h"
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
// Each kind with its class, for making an action's atomic and for its size.
template <typename Visit>
bool VisitKind(WorldActionType type, Visit&& visit)
{
    switch (type)
    {
    case WorldActionType::UseEntityOperatorsOnSingleEntity:
        visit(static_cast<UseEntityOperatorsOnSingleEntityAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnActorPetsEntities:
        visit(static_cast<UseEntityOperatorsOnActorPetsEntitiesAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesInRadius:
        visit(static_cast<UseEntityOperatorsOnEntitiesInRadiusAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesInTargetedArc:
        visit(static_cast<UseEntityOperatorsOnEntitiesInTargetedArcAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnLineToEntity:
        visit(static_cast<UseEntityOperatorsOnEntitiesOnLineToEntityAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnPerpendicularLine:
        visit(static_cast<UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesInCreepCamp:
        visit(static_cast<UseEntityOperatorsOnEntitiesInCreepCampAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnTeam:
        visit(static_cast<UseEntityOperatorsOnEntitiesOnTeamAtomic*>(nullptr));
        return true;
    case WorldActionType::UseEntityOperatorsOnChainedEntities:
        visit(static_cast<UseEntityOperatorsOnChainedEntitiesAtomic*>(nullptr));
        return true;
    case WorldActionType::UsePointOperatorsAtEntityOffsetPoint:
        visit(static_cast<UsePointOperatorsAtEntityOffsetPointAtomic*>(nullptr));
        return true;
    case WorldActionType::UsePointOperatorsAtWorldActionVector3:
        visit(static_cast<UsePointOperatorsAtWorldActionVector3Atomic*>(nullptr));
        return true;
    case WorldActionType::UsePointOperatorsAtPointsInRadiusOfEntity:
        visit(static_cast<UsePointOperatorsAtPointsInRadiusOfEntityAtomic*>(nullptr));
        return true;
    case WorldActionType::AddBonusDamage:
        visit(static_cast<AddBonusDamageAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeAbilityIsAmplified:
        visit(static_cast<ChangeAbilityIsAmplifiedAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeAbilityAmplifiedLevel:
        visit(static_cast<ChangeAbilityAmplifiedLevelAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeAbilityRemainingCooldown:
        visit(static_cast<ChangeAbilityRemainingCooldownAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffCompareUnit:
        visit(static_cast<ChangeBuffCompareUnitAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffCompareUnitOfParentBuff:
        visit(static_cast<ChangeBuffCompareUnitOfParentBuffAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffFloatValue:
        visit(static_cast<ChangeBuffFloatValueAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffFloatValuesOfChildBuffs:
        visit(static_cast<ChangeBuffFloatValuesOfChildBuffsAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffFloatValueOfParentBuff:
        visit(static_cast<ChangeBuffFloatValueOfParentBuffAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeBuffVector3Value:
        visit(static_cast<ChangeBuffVector3ValueAtomic*>(nullptr));
        return true;
    case WorldActionType::ChangeAbilityCharges:
        visit(static_cast<ChangeAbilityChargesAtomic*>(nullptr));
        return true;
    case WorldActionType::CreateBuffAgentOffsetFromActor:
        visit(static_cast<CreateBuffAgentOffsetFromActorAtomic*>(nullptr));
        return true;
    case WorldActionType::CreateEntitiesOffsetFromActor:
        visit(static_cast<CreateEntitiesOffsetFromActorAtomic*>(nullptr));
        return true;
    case WorldActionType::CreateSkillshotProjectile:
        visit(static_cast<CreateSkillshotProjectileAtomic*>(nullptr));
        return true;
    case WorldActionType::CreateSkillshotProjectilesInTargetedArc:
        visit(static_cast<CreateSkillshotProjectilesInTargetedArcAtomic*>(nullptr));
        return true;
    case WorldActionType::MakeBuffDead:
        visit(static_cast<MakeBuffDeadAtomic*>(nullptr));
        return true;
    case WorldActionType::MakeChildBuffDead:
        visit(static_cast<MakeChildBuffDeadAtomic*>(nullptr));
        return true;
    case WorldActionType::PreventDamage:
        visit(static_cast<PreventDamageAtomic*>(nullptr));
        return true;
    case WorldActionType::ResetBuffDuration:
        visit(static_cast<ResetBuffDurationAtomic*>(nullptr));
        return true;
    case WorldActionType::SwapSourceAbility:
        visit(static_cast<SwapSourceAbilityAtomic*>(nullptr));
        return true;
    case WorldActionType::UpgradeSourceAbilityItem:
        visit(static_cast<UpgradeSourceAbilityItemAtomic*>(nullptr));
        return true;
    case WorldActionType::ApplyEntityTargetedBuffToSelf:
        visit(static_cast<ApplyEntityTargetedBuffToSelfAtomic*>(nullptr));
        return true;
    case WorldActionType::ApplyPointTargetedBuffToSelf:
        visit(static_cast<ApplyPointTargetedBuffToSelfAtomic*>(nullptr));
        return true;
    case WorldActionType::PlayBuffEffect:
        visit(static_cast<PlayBuffEffectAtomic*>(nullptr));
        return true;
    case WorldActionType::StopAllBuffEffects:
        visit(static_cast<StopAllBuffEffectsAtomic*>(nullptr));
        return true;
    case WorldActionType::SendTriggerToSecondaryActionBuff:
        visit(static_cast<SendTriggerToSecondaryActionBuffAtomic*>(nullptr));
        return true;
    case WorldActionType::SendTriggerToWorldScript:
        visit(static_cast<SendTriggerToWorldScriptAtomic*>(nullptr));
        return true;
    case WorldActionType::StartActorOrder:
        visit(static_cast<StartActorOrderAtomic*>(nullptr));
        return true;
    case WorldActionType::StopOwnerOrder:
        visit(static_cast<StopOwnerOrderAtomic*>(nullptr));
        return true;
    default:
        return false;
    }
}
} // namespace

WorldAction::WorldAction(const WorldAction& source)
{
    *this = source;
}

WorldAction& WorldAction::operator=(const WorldAction& source)
{
    if (this == &source)
        return *this;
    constraint = source.constraint;
    type = source.type;
    atomic.reset();
    if (source.atomic != nullptr)
    {
        CreateAtomic();
        if (atomic != nullptr)
            CopyArchivable(*atomic, *source.atomic);
    }
    return *this;
}

void WorldAction::Read(Archive& archive)
{
    constraint.Read(archive);
    ReadEnum(archive, "actionType", type);
    atomic.reset();
    CreateAtomic();
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

void WorldAction::Write(Archive& archive)
{
    constraint.Write(archive);
    WriteEnum(archive, "actionType", type);
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
}

void WorldAction::CreateAtomic()
{
    if (!ASSERT(atomic == NULL))
        return;
    if (type == WorldActionType::Invalid)
        return;
    const bool known = VisitKind(type, [this]<typename Atomic>(Atomic*) { atomic = std::make_unique<Atomic>(); });
    // Each kind's atomic joins with its own effects; a kind whose atomic is not in the program is
    // treated as a value outside the enumeration.
    ASSERT_AS(known, "false");
}

size_t WorldAction::AtomicSize(WorldActionType type)
{
    if (!ASSERT_AS(IsEnumValueNamed(GetEnumNames(type), static_cast<int32_t>(type)), "false"))
        return 0;
    size_t size = 0;
    VisitKind(type, [&size]<typename Atomic>(Atomic*) { size = sizeof(Atomic); });
    return size;
}

WorldActionResult WorldAction::Execute(const WorldActionParams& params) const
{
    if (constraint.Evaluate(params, nullptr, nullptr) && atomic != nullptr)
        return atomic->Execute(params);
    return WorldActionResult();
}

WorldActionTargetingType WorldAction::TargetingType() const
{
    switch (type)
    {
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
        return atomic != nullptr ? atomic->TargetingType() : WorldActionTargetingType::Invalid;
    default:
        break;
    }
    const int32_t value = static_cast<int32_t>(type);
    if (!ASSERT_AS(value >= 0 && value < kWorldActionTypeCount, "false"))
        return WorldActionTargetingType::Invalid;
    return WorldActionTargetingType::Untargeted;
}

void WorldAction::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const
{
    constraint.QueryProperty(query, property);
    if (!query.found && atomic != nullptr)
        atomic->QueryProperty(query, property, extra);
    if (query.found)
        return;
    // A buff's property (its radius, its damage) is the answer for the action that applies it.
    Entity* applied = AppliedBuff();
    if (applied != nullptr && applied->IBuff() != nullptr)
        applied->IBuff()->QueryProperty(query, property, extra);
}

Entity* WorldAction::AppliedBuff() const
{
    WorldActionPropertyQuery query;
    constraint.QueryProperty(query, WorldActionProperty::AppliedBuff);
    if (!query.found && atomic != nullptr)
        atomic->QueryProperty(query, WorldActionProperty::AppliedBuff, nullptr);
    return query.found ? query.entity : nullptr;
}

void WorldAction::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    if (atomic != nullptr)
        atomic->ResolveReferences(resolvedBuffDefs);
}

bool WorldAction::operator==(const WorldAction& rhs) const
{
    if (!(constraint == rhs.constraint) || type != rhs.type || (atomic == nullptr) != (rhs.atomic == nullptr))
        return false;
    return atomic == nullptr || HaveSameArchivedForm(*atomic, *rhs.atomic);
}
