#include "Game/World/Action/WorldActionEntityOperator.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/Operator/ApplyBuffOperatorAtomic.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/Operator/AttemptDetectActorOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilityChargesOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilitySetIndexOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeBuffCompareUnitOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeBuffFloatValueOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeCaptureSourceToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/ForceRespawnCreepCampSpawnerOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveAssetsOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveExperienceOperatorAtomic.h"
#include "Game/World/Action/Operator/MakeDeadOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayWorldEffectOperatorAtomic.h"
#include "Game/World/Action/Operator/RemoveAbilityResourcePointsOperatorAtomic.h"
#include "Game/World/Action/Operator/RemoveActiveBuffsWithTraitsOperatorAtomic.h"
#include "Game/World/Action/Operator/ResetMakeDeadWhenCannotDieOperatorAtomic.h"
#include "Game/World/Action/Operator/RestoreAbilityResourcePointsOperatorAtomic.h"
#include "Game/World/Action/Operator/RestoreHitPointsOperatorAtomic.h"
#include "Game/World/Action/Operator/SendExplicitTriggerToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/SendTriggerToActiveQuestOperatorAtomic.h"
#include "Game/World/Action/Operator/SendTriggerToSecondaryActionBuffOperatorAtomic.h"
#include "Game/World/Action/Operator/SetCreepHomeBasisOperatorAtomic.h"
#include "Game/World/Action/Operator/SetLifetimeOperatorAtomic.h"
#include "Game/World/Action/Operator/SetPickUpItemOperatorAtomic.h"
#include "Game/World/Action/Operator/SetPriorityAutoAttackTargetOperatorAtomic.h"
#include "Game/World/Action/Operator/StartEventPhysicsOperatorAtomic.h"
#include "Game/World/Action/Operator/StopEventPhysicsOperatorAtomic.h"
#include "Game/World/Action/Operator/TeleportToFirstSpawnerSpawnPointOperatorAtomic.h"
#include "Game/World/Action/Operator/TeleportToSecondaryEntityOperatorAtomic.h"

namespace
{
// The kinds whose atomic is in the program, each with its class; the others come with the buffs,
// effects, event physics and the parts of units they act on.
template <typename Visit>
bool VisitKind(WorldActionEntityOperatorType type, Visit&& visit)
{
    using Type = WorldActionEntityOperatorType;
    switch (type)
    {
    case Type::ApplyDamage:
        visit(static_cast<ApplyDamageOperatorAtomic*>(nullptr));
        return true;
    case Type::GiveAssets:
        visit(static_cast<GiveAssetsOperatorAtomic*>(nullptr));
        return true;
    case Type::GiveExperience:
        visit(static_cast<GiveExperienceOperatorAtomic*>(nullptr));
        return true;
    case Type::MakeDead:
        visit(static_cast<MakeDeadOperatorAtomic*>(nullptr));
        return true;
    case Type::ResetMakeDeadWhenCannotDie:
        visit(static_cast<ResetMakeDeadWhenCannotDieOperatorAtomic*>(nullptr));
        return true;
    case Type::RemoveAbilityResourcePoints:
        visit(static_cast<RemoveAbilityResourcePointsOperatorAtomic*>(nullptr));
        return true;
    case Type::RestoreAbilityResourcePoints:
        visit(static_cast<RestoreAbilityResourcePointsOperatorAtomic*>(nullptr));
        return true;
    case Type::RestoreHitPoints:
        visit(static_cast<RestoreHitPointsOperatorAtomic*>(nullptr));
        return true;
    case Type::SetLifetime:
        visit(static_cast<SetLifetimeOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeCaptureSourceToSecondaryEntity:
        visit(static_cast<ChangeCaptureSourceToSecondaryEntityOperatorAtomic*>(nullptr));
        return true;
    case Type::ForceRespawnCreepCampSpawner:
        visit(static_cast<ForceRespawnCreepCampSpawnerOperatorAtomic*>(nullptr));
        return true;
    case Type::SetCreepHomeBasis:
        visit(static_cast<SetCreepHomeBasisOperatorAtomic*>(nullptr));
        return true;
    case Type::SetPickUpItem:
        visit(static_cast<SetPickUpItemOperatorAtomic*>(nullptr));
        return true;
    case Type::StartEventPhysics:
        visit(static_cast<StartEventPhysicsOperatorAtomic*>(nullptr));
        return true;
    case Type::StopEventPhysics:
        visit(static_cast<StopEventPhysicsOperatorAtomic*>(nullptr));
        return true;
    case Type::TeleportToFirstSpawnerSpawnPoint:
        visit(static_cast<TeleportToFirstSpawnerSpawnPointOperatorAtomic*>(nullptr));
        return true;
    case Type::TeleportToSecondaryEntity:
        visit(static_cast<TeleportToSecondaryEntityOperatorAtomic*>(nullptr));
        return true;
    case Type::ApplyBuff:
        visit(static_cast<ApplyBuffOperatorAtomic*>(nullptr));
        return true;
    case Type::AttemptDetectActor:
        visit(static_cast<AttemptDetectActorOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeBuffCompareUnit:
        visit(static_cast<ChangeBuffCompareUnitOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeBuffFloatValue:
        visit(static_cast<ChangeBuffFloatValueOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeAbilityCharges:
        visit(static_cast<ChangeAbilityChargesOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeOverrideRewardEarnerToSecondaryEntity:
        visit(static_cast<ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic*>(nullptr));
        return true;
    case Type::ChangeAbilitySetIndex:
        visit(static_cast<ChangeAbilitySetIndexOperatorAtomic*>(nullptr));
        return true;
    case Type::RemoveActiveBuffsWithTraits:
        visit(static_cast<RemoveActiveBuffsWithTraitsOperatorAtomic*>(nullptr));
        return true;
    case Type::SendTriggerToActiveQuest:
        visit(static_cast<SendTriggerToActiveQuestOperatorAtomic*>(nullptr));
        return true;
    case Type::SetPriorityAutoAttackTarget:
        visit(static_cast<SetPriorityAutoAttackTargetOperatorAtomic*>(nullptr));
        return true;
    case Type::SendExplicitTriggerToSecondaryEntity:
        visit(static_cast<SendExplicitTriggerToSecondaryEntityOperatorAtomic*>(nullptr));
        return true;
    case Type::SendTriggerToSecondaryActionBuff:
        visit(static_cast<SendTriggerToSecondaryActionBuffOperatorAtomic*>(nullptr));
        return true;
    case Type::PlayWorldEffect:
        visit(static_cast<PlayWorldEffectOperatorAtomic*>(nullptr));
        return true;
    case Type::PlayProjectileEffectFromSecondaryEntity:
        visit(static_cast<PlayProjectileEffectFromSecondaryEntityOperatorAtomic*>(nullptr));
        return true;
    default:
        return false;
    }
}

bool IsInEnumeration(WorldActionEntityOperatorType type)
{
    const int32_t value = static_cast<int32_t>(type);
    return value >= 0 && value < kWorldActionEntityOperatorTypeCount;
}
}

WorldActionEntityOperator::WorldActionEntityOperator(const WorldActionEntityOperator& source)
{
    *this = source;
}

WorldActionEntityOperator& WorldActionEntityOperator::operator=(const WorldActionEntityOperator& source)
{
    if (this == &source)
        return *this;
    operatorType = source.operatorType;
    atomic.reset();
    if (source.atomic != nullptr)
    {
        atomic = CreateAtomic(operatorType);
        if (atomic != nullptr)
            CopyArchivable(*atomic, *source.atomic);
    }
    return *this;
}

void WorldActionEntityOperator::Read(Archive& archive)
{
    ReadEnum(archive, "operatorType", operatorType);
    atomic.reset();
    atomic = CreateAtomic(operatorType);
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Read(archive);
    archive.DecreaseIndent();
}

void WorldActionEntityOperator::Write(Archive& archive)
{
    WriteEnum(archive, "operatorType", operatorType);
    if (atomic == nullptr)
        return;
    archive.IncreaseIndent();
    atomic->Write(archive);
    archive.DecreaseIndent();
}

std::unique_ptr<WorldActionEntityOperatorAtomic> WorldActionEntityOperator::CreateAtomic(
    WorldActionEntityOperatorType type)
{
    if (type == WorldActionEntityOperatorType::Invalid)
        return nullptr;
    std::unique_ptr<WorldActionEntityOperatorAtomic> created;
    const bool known = VisitKind(type, [&created]<typename Atomic>(Atomic*) { created = std::make_unique<Atomic>(); });
    // Outside the enumeration, or a kind whose atomic is not in the program: treated alike.
    ASSERT_AS(known, "false");
    return created;
}

void WorldActionEntityOperator::SetType(WorldActionEntityOperatorType newType)
{
    operatorType = newType;
    atomic.reset();
    atomic = CreateAtomic(newType);
}

size_t WorldActionEntityOperator::AtomicSize(WorldActionEntityOperatorType type)
{
    if (!ASSERT_AS(IsInEnumeration(type), "false"))
        return 0;
    size_t size = 0;
    VisitKind(type, [&size]<typename Atomic>(Atomic*) { size = sizeof(Atomic); });
    return size;
}

WorldActionResult WorldActionEntityOperator::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                   float scale, float delayTime, float travelTime) const
{
    if (atomic == nullptr)
        return WorldActionResult();
    return atomic->Apply(params, primary, secondary, scale, delayTime, travelTime);
}

void WorldActionEntityOperator::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    if (atomic != nullptr)
        atomic->ResolveReferences(resolvedBuffDefs);
}

void WorldActionEntityOperator::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (atomic != nullptr)
        atomic->QueryProperty(query, property);
}

void WorldActionEntityOperator::Validate(const EntityDef& def) const
{
    if (atomic != nullptr)
        atomic->Validate(def);
}

void WorldActionEntityOperator::ValidateForTriggerEvent(int32_t triggerEvent, const EntityDef& def) const
{
    if (atomic != nullptr)
        atomic->ValidateForTriggerEvent(triggerEvent, def);
}

bool WorldActionEntityOperator::operator==(const WorldActionEntityOperator& rhs) const
{
    if (operatorType != rhs.operatorType || (atomic == nullptr) != (rhs.atomic == nullptr))
        return false;
    return atomic == nullptr || HaveSameArchivedForm(*atomic, *rhs.atomic);
}
