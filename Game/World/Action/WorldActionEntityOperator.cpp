/*
 * Maps each operator kind to the class that carries it out and runs an operator record through the
 * atomic it owns. The kind list drives creation and the size report; CreateAtomic is the factory
 * behind reading, copying and SetType, so these agree on which class belongs to a kind. Once the
 * record is filled, the remaining methods forward to the atomic by virtual call and do not look at
 * the kind again. A record without an atomic is accepted there and has no effect.
 */
#include "Game/World/Action/WorldActionEntityOperator.h"

#include "Core/Archive/ArchivableImage.h"
#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/KindList.h"
#include "Core/Utility/Output.h"
#include "Game/World/Action/KindedAtomicRecord.h"
#include "Game/World/Action/Operator/ApplyBuffOperatorAtomic.h"
#include "Game/World/Action/Operator/ApplyDamageOperatorAtomic.h"
#include "Game/World/Action/Operator/AttemptDetectActorOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilityChargesOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeAbilitySetIndexOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeBuffCompareUnitOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeBuffFloatValueOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeCaptureSourceToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/ChangeSkinIndexOperatorAtomic.h"
#include "Game/World/Action/Operator/ForceRespawnCreepCampSpawnerOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveAssetsOperatorAtomic.h"
#include "Game/World/Action/Operator/GiveExperienceOperatorAtomic.h"
#include "Game/World/Action/Operator/MakeDeadOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayProjectileEffectFromSecondaryEntityOperatorAtomic.h"
#include "Game/World/Action/Operator/PlayUnitDialogOperatorAtomic.h"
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
// Every kind with its atomic class.
using EntityOperatorAtomicKinds = KindList<
    Kind<WorldActionEntityOperatorType::ApplyDamage, ApplyDamageOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::GiveAssets, GiveAssetsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::GiveExperience, GiveExperienceOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::MakeDead, MakeDeadOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ResetMakeDeadWhenCannotDie, ResetMakeDeadWhenCannotDieOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::RemoveAbilityResourcePoints, RemoveAbilityResourcePointsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::RestoreAbilityResourcePoints, RestoreAbilityResourcePointsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::RestoreHitPoints, RestoreHitPointsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SetLifetime, SetLifetimeOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeCaptureSourceToSecondaryEntity,
         ChangeCaptureSourceToSecondaryEntityOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ForceRespawnCreepCampSpawner, ForceRespawnCreepCampSpawnerOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SetCreepHomeBasis, SetCreepHomeBasisOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SetPickUpItem, SetPickUpItemOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::StartEventPhysics, StartEventPhysicsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::StopEventPhysics, StopEventPhysicsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::TeleportToFirstSpawnerSpawnPoint,
         TeleportToFirstSpawnerSpawnPointOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::TeleportToSecondaryEntity, TeleportToSecondaryEntityOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ApplyBuff, ApplyBuffOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::AttemptDetectActor, AttemptDetectActorOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeBuffCompareUnit, ChangeBuffCompareUnitOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeBuffFloatValue, ChangeBuffFloatValueOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeAbilityCharges, ChangeAbilityChargesOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeOverrideRewardEarnerToSecondaryEntity,
         ChangeOverrideRewardEarnerToSecondaryEntityOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeAbilitySetIndex, ChangeAbilitySetIndexOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::ChangeSkinIndex, ChangeSkinIndexOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::PlayUnitDialog, PlayUnitDialogOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::RemoveActiveBuffsWithTraits, RemoveActiveBuffsWithTraitsOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SendTriggerToActiveQuest, SendTriggerToActiveQuestOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SetPriorityAutoAttackTarget, SetPriorityAutoAttackTargetOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SendExplicitTriggerToSecondaryEntity,
         SendExplicitTriggerToSecondaryEntityOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::SendTriggerToSecondaryActionBuff,
         SendTriggerToSecondaryActionBuffOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::PlayWorldEffect, PlayWorldEffectOperatorAtomic>,
    Kind<WorldActionEntityOperatorType::PlayProjectileEffectFromSecondaryEntity,
         PlayProjectileEffectFromSecondaryEntityOperatorAtomic>>;
// Two entries for one kind stop the build. A kind missing from the list is not caught here; it
// shows up at run time, when CreateAtomic finds no class for it.
static_assert(EntityOperatorAtomicKinds::AreUnique(), "each kind has one class");

// Accepts 0 up to kWorldActionEntityOperatorTypeCount - 1. The comparison is signed, so a negative
// number read from data fails the first test, and the count itself fails the second.
bool IsInEnumeration(WorldActionEntityOperatorType type)
{
    const int32_t value = static_cast<int32_t>(type);
    return value >= 0 && value < kWorldActionEntityOperatorTypeCount;
}
}

// The member defaults (Invalid, no atomic) are in place before the body runs, so the assignment
// starts from an empty record.
WorldActionEntityOperator::WorldActionEntityOperator(const WorldActionEntityOperator& source)
{
    *this = source;
}

// Gives this record an atomic of its own; the two records share none afterwards, as the owning
// pointer cannot be copied.
WorldActionEntityOperator& WorldActionEntityOperator::operator=(const WorldActionEntityOperator& source)
{
    // Assigning a record to itself leaves its atomic in place, so pointers to it stay valid.
    if (this == &source)
        return *this;
    // Must precede the copy: the lambda below reads this record's operatorType, not the source's.
    // Copying a GiveAssets record over an ApplyDamage one in the other order would create an
    // ApplyDamage atomic to receive GiveAssets fields.
    operatorType = source.operatorType;
    atomic = KindedAtomicRecord::Copy(source.atomic, [this] { return CreateAtomic(operatorType); });
    return *this;
}

// Read and Write both go through Visit, so the key and the order of the fields cannot drift apart
// between them.
DEFINE_READ_WRITE_THROUGH_VISIT(WorldActionEntityOperator)

template <typename Io>
void WorldActionEntityOperator::Visit(Io& io)
{
    // The factory goes in as a plain function pointer, which works because CreateAtomic is static.
    // The key "operatorType" is part of the data format; renaming it would stop existing
    // definitions from matching.
    KindedAtomicRecord::VisitKindAndAtomic(io, "operatorType", operatorType, atomic,
                                           &WorldActionEntityOperator::CreateAtomic);
}

std::unique_ptr<WorldActionEntityOperatorAtomic> WorldActionEntityOperator::CreateAtomic(
    WorldActionEntityOperatorType type)
{
    // Invalid is the default of an unfilled record and no data error, so it leaves before the
    // report below.
    if (type == WorldActionEntityOperatorType::Invalid)
        return nullptr;
    // The atomic is held through its base class, whose virtual destructor lets the owning pointer
    // destroy the derived object correctly.
    std::unique_ptr<WorldActionEntityOperatorAtomic> created =
        EntityOperatorAtomicKinds::Create<WorldActionEntityOperatorAtomic>(type);
    // Outside the enumeration, or a kind whose atomic is not in the program: treated alike.
    ASSERT_AS(created != nullptr, "false");
    // Null after a report, so callers must cope with a record whose kind is set but whose atomic
    // is missing.
    return created;
}

// The old atomic and its field values are lost even when newType equals the present kind, and
// pointers to it dangle afterwards. If newType has no class, operatorType still takes the new
// value while atomic stays null.
void WorldActionEntityOperator::SetType(WorldActionEntityOperatorType newType)
{
    operatorType = newType;
    // Frees the old atomic before the new one is created, so the two do not exist side by side.
    atomic.reset();
    atomic = CreateAtomic(newType);
}

size_t WorldActionEntityOperator::AtomicSize(WorldActionEntityOperatorType type)
{
    // ASSERT_AS hands back the condition it tests, so a bad value is reported and then answered
    // with 0 instead of reaching the list.
    if (!ASSERT_AS(IsInEnumeration(type), "false"))
        return 0;
    return EntityOperatorAtomicKinds::SizeOf(type);
}

WorldActionResult WorldActionEntityOperator::Apply(const WorldActionParams& params, Entity* primary, Entity* secondary,
                                                   float scale, float delayTime, float travelTime) const
{
    // Tests the atomic and not the kind, because a record can name a kind and still have no
    // atomic.
    if (atomic == nullptr)
        return WorldActionResult();
    return atomic->Apply(params, primary, secondary, scale, delayTime, travelTime);
}

// Not const, unlike the other forwarding methods, because the atomic may store what it resolves.
// The result lives in the atomic: one created later by SetType starts unresolved and needs this
// call again.
void WorldActionEntityOperator::ResolveReferences(DynamicVector<EntityDef*>& resolvedBuffDefs)
{
    if (atomic != nullptr)
        atomic->ResolveReferences(resolvedBuffDefs);
}

// Without an atomic the query keeps whatever the caller put in it, so the caller should set its
// starting values first.
void WorldActionEntityOperator::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property) const
{
    if (atomic != nullptr)
        atomic->QueryProperty(query, property);
}

// Stays silent for a record without an atomic, unlike a constraint record, which reports one.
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
    // The kinds are compared first, so the atomics are compared only when these match. An
    // ApplyDamage and a GiveAssets record differ without a look at their fields.
    return operatorType == rhs.operatorType && KindedAtomicRecord::HaveSameAtomic(atomic, rhs.atomic);
}
