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
    switch (type)
    {
    case WorldActionType::Invalid:
        return;
    case WorldActionType::UseEntityOperatorsOnSingleEntity:
        atomic = std::make_unique<UseEntityOperatorsOnSingleEntityAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnActorPetsEntities:
        atomic = std::make_unique<UseEntityOperatorsOnActorPetsEntitiesAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesInRadius:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesInRadiusAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesInTargetedArc:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesInTargetedArcAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnLineToEntity:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesOnLineToEntityAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnPerpendicularLine:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesOnPerpendicularLineAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesInCreepCamp:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesInCreepCampAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnEntitiesOnTeam:
        atomic = std::make_unique<UseEntityOperatorsOnEntitiesOnTeamAtomic>();
        return;
    case WorldActionType::UseEntityOperatorsOnChainedEntities:
        atomic = std::make_unique<UseEntityOperatorsOnChainedEntitiesAtomic>();
        return;
    case WorldActionType::UsePointOperatorsAtEntityOffsetPoint:
        atomic = std::make_unique<UsePointOperatorsAtEntityOffsetPointAtomic>();
        return;
    case WorldActionType::UsePointOperatorsAtWorldActionVector3:
        atomic = std::make_unique<UsePointOperatorsAtWorldActionVector3Atomic>();
        return;
    case WorldActionType::UsePointOperatorsAtPointsInRadiusOfEntity:
        atomic = std::make_unique<UsePointOperatorsAtPointsInRadiusOfEntityAtomic>();
        return;
    case WorldActionType::AddBonusDamage:
        atomic = std::make_unique<AddBonusDamageAtomic>();
        return;
    case WorldActionType::ChangeAbilityIsAmplified:
        atomic = std::make_unique<ChangeAbilityIsAmplifiedAtomic>();
        return;
    case WorldActionType::ChangeAbilityAmplifiedLevel:
        atomic = std::make_unique<ChangeAbilityAmplifiedLevelAtomic>();
        return;
    case WorldActionType::ChangeAbilityRemainingCooldown:
        atomic = std::make_unique<ChangeAbilityRemainingCooldownAtomic>();
        return;
    case WorldActionType::ChangeBuffCompareUnit:
        atomic = std::make_unique<ChangeBuffCompareUnitAtomic>();
        return;
    case WorldActionType::ChangeBuffCompareUnitOfParentBuff:
        atomic = std::make_unique<ChangeBuffCompareUnitOfParentBuffAtomic>();
        return;
    case WorldActionType::ChangeBuffFloatValue:
        atomic = std::make_unique<ChangeBuffFloatValueAtomic>();
        return;
    case WorldActionType::ChangeBuffFloatValuesOfChildBuffs:
        atomic = std::make_unique<ChangeBuffFloatValuesOfChildBuffsAtomic>();
        return;
    case WorldActionType::ChangeBuffFloatValueOfParentBuff:
        atomic = std::make_unique<ChangeBuffFloatValueOfParentBuffAtomic>();
        return;
    case WorldActionType::ChangeBuffVector3Value:
        atomic = std::make_unique<ChangeBuffVector3ValueAtomic>();
        return;
    case WorldActionType::ChangeAbilityCharges:
        atomic = std::make_unique<ChangeAbilityChargesAtomic>();
        return;
    case WorldActionType::CreateBuffAgentOffsetFromActor:
        atomic = std::make_unique<CreateBuffAgentOffsetFromActorAtomic>();
        return;
    case WorldActionType::CreateEntitiesOffsetFromActor:
        atomic = std::make_unique<CreateEntitiesOffsetFromActorAtomic>();
        return;
    case WorldActionType::CreateSkillshotProjectile:
        atomic = std::make_unique<CreateSkillshotProjectileAtomic>();
        return;
    case WorldActionType::CreateSkillshotProjectilesInTargetedArc:
        atomic = std::make_unique<CreateSkillshotProjectilesInTargetedArcAtomic>();
        return;
    case WorldActionType::MakeBuffDead:
        atomic = std::make_unique<MakeBuffDeadAtomic>();
        return;
    case WorldActionType::MakeChildBuffDead:
        atomic = std::make_unique<MakeChildBuffDeadAtomic>();
        return;
    case WorldActionType::PreventDamage:
        atomic = std::make_unique<PreventDamageAtomic>();
        return;
    case WorldActionType::ResetBuffDuration:
        atomic = std::make_unique<ResetBuffDurationAtomic>();
        return;
    case WorldActionType::SwapSourceAbility:
        atomic = std::make_unique<SwapSourceAbilityAtomic>();
        return;
    case WorldActionType::UpgradeSourceAbilityItem:
        atomic = std::make_unique<UpgradeSourceAbilityItemAtomic>();
        return;
    case WorldActionType::ApplyEntityTargetedBuffToSelf:
        atomic = std::make_unique<ApplyEntityTargetedBuffToSelfAtomic>();
        return;
    case WorldActionType::ApplyPointTargetedBuffToSelf:
        atomic = std::make_unique<ApplyPointTargetedBuffToSelfAtomic>();
        return;
    case WorldActionType::PlayBuffEffect:
        atomic = std::make_unique<PlayBuffEffectAtomic>();
        return;
    case WorldActionType::StopAllBuffEffects:
        atomic = std::make_unique<StopAllBuffEffectsAtomic>();
        return;
    case WorldActionType::SendTriggerToSecondaryActionBuff:
        atomic = std::make_unique<SendTriggerToSecondaryActionBuffAtomic>();
        return;
    case WorldActionType::SendTriggerToWorldScript:
        atomic = std::make_unique<SendTriggerToWorldScriptAtomic>();
        return;
    case WorldActionType::StartActorOrder:
        atomic = std::make_unique<StartActorOrderAtomic>();
        return;
    case WorldActionType::StopOwnerOrder:
        atomic = std::make_unique<StopOwnerOrderAtomic>();
        return;
    default:
        // Each kind's atomic joins here with its own effects; a kind whose atomic is not in the
        // program is treated as a value outside the enumeration.
        ASSERT(false);
        return;
    }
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
