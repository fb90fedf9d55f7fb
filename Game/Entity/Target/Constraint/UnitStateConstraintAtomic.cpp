/*
 * Answers the constraint kinds that need no configuration, with one class switching on the kind
 * given at construction. IsSatisfied handles the two kinds that must not go through the common
 * unit lookup and passes the rest to Test, while FailureFeedback maps the same kinds to messages.
 * The capture check can run another target filter, which may lead back here, so a per-thread stack
 * of targets under check ends such loops.
 */
#include "Game/Entity/Target/Constraint/UnitStateConstraintAtomic.h"

#include "Core/Math/Vector3.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

namespace
{
// The capture targets whose capture filter is being run, innermost last. A capture filter that
// asks IsValidCaptureTarget of the same target again would otherwise recurse without end; it is
// answered "not satisfied" instead. Only ever non-empty during one check, so it holds no world
// state between calls.
constexpr int32_t kMaxNestedCaptureChecks = 8;
// Used as a stack: IsValidCaptureTarget pushes before running a filter and pops right after it.
// Being thread_local, it keeps checks on different threads from seeing each other's entries and
// needs no lock.
thread_local FixedVector<const Entity*, kMaxNestedCaptureChecks> g_captureTargetsBeingChecked;
} // namespace

// FailureFeedback is evaluated as an argument on every path, also when the test succeeds. A new
// kind therefore needs a case there as well as a test here or in Test, or each evaluation asserts.
TargetConstraintResult UnitStateConstraintAtomic::IsSatisfied(const WorldActionParams& params, Entity* primaryEntity,
                                                              Entity* targetter) const
{
    // Compares entities only, so any candidate will do.
    if (kind == TargetConstraintType::NotSelf)
        return Answer(targetter != primaryEntity, FailureFeedback());
    // Goes before the unit lookup because the check takes the entity itself, which it needs for
    // the stack and the filter query, and reports a missing unit on its own.
    if (kind == TargetConstraintType::IsValidCaptureTarget)
        return Answer(IsValidCaptureTarget(params, primaryEntity), FailureFeedback());
    const IUnit* unit = TargetUnit(primaryEntity);
    // A candidate that is no unit fails the negated kinds too: NotDead, NotPlayerOwned and
    // IsNotDetected are all unsatisfied for it, so a pair such as IsDead and NotDead is not a
    // strict opposite here.
    if (unit == nullptr)
        return Answer(false, FailureFeedback());
    return Answer(Test(params, *unit, targetter), FailureFeedback());
}

// Expects a unit already found by IsSatisfied. NotSelf and IsValidCaptureTarget have no case
// because they are answered before this call; sending them here would reach the assert.
bool UnitStateConstraintAtomic::Test(const WorldActionParams& params, const IUnit& unit, Entity* targetter) const
{
    switch (kind)
    {
    case TargetConstraintType::IsDead:
        return unit.death.IsDead();
    case TargetConstraintType::NotDead:
        return !unit.death.IsDead();
    case TargetConstraintType::HasNoOrders:
        return unit.orders.CurrentOrder() == nullptr;
    case TargetConstraintType::HasNoTeam:
        return unit.ownership.TeamIndex() == -1;
    case TargetConstraintType::IsDetected:
        // The team asking comes from the ownership recorded in params, not from the targetter, so
        // the answer does not depend on who is passed as targetter.
        return unit.detect.IsDetectedByTeam(params.ownershipUnitOwnership.teamIndex);
    case TargetConstraintType::IsNotDetected:
        return !unit.detect.IsDetectedByTeam(params.ownershipUnitOwnership.teamIndex);
    case TargetConstraintType::IsInGrass:
    {
        // Grass depends on the world's detect grid and its day or night state, so without a world
        // the answer is false.
        const World* world = params.world;
        return world != nullptr && world->GetDetectGrid().IsUnitInGrass(unit, world->GetDayNightState());
    }
    case TargetConstraintType::IsPlayerOwned:
        return unit.ownership.GetPlayer() != nullptr;
    case TargetConstraintType::NotPlayerOwned:
        return unit.ownership.GetPlayer() == nullptr;
    case TargetConstraintType::IsWaveUnit:
        return unit.waveMember.Wave() != nullptr;
    case TargetConstraintType::IsPet:
        return unit.pet.Player() != nullptr;
    case TargetConstraintType::HasNoCreepCamp:
        // Both creep camp kinds first require the unit's definition to be a creep camp spawner. An
        // ordinary unit, which has no camp either, thus fails HasNoCreepCamp.
        return unit.Def()->creepCampSpawner.isCreepCampSpawner && unit.creepCampSpawner.CreepCamp() == nullptr;
    case TargetConstraintType::HasEverSpawnedCreepCamp:
        return unit.Def()->creepCampSpawner.isCreepCampSpawner && unit.creepCampSpawner.SpawnCount() >= 1;
    case TargetConstraintType::PlayerOwnerAvatarIsHero:
    {
        // A unit without an owner, or whose owner's avatar has no hero, gives false instead of
        // being dereferenced.
        const Entity* owner = unit.ownership.GetPlayer();
        const IPlayer* player = owner != nullptr ? owner->IPlayer() : nullptr;
        return player != nullptr && player->avatar.Hero() != nullptr;
    }
    case TargetConstraintType::TargeterIsFacingUnit:
    {
        const IUnit* targetterUnit = targetter != nullptr ? targetter->IUnit() : nullptr;
        if (targetterUnit == nullptr)
            return false;
        const ::Basis& targetterBasis = targetterUnit->basis.Basis();
        // The sign of the dot product is all that counts, and it does not change with the length of
        // the direction, so the direction is left unnormalised (a candidate on the spot gives 0).
        const Vector3 direction = unit.basis.Basis().position - targetterBasis.position;
        // Row 2 of the targetter's rotation serves as its forward direction. With forward (0, 0,
        // 1), a candidate offset by (3, 0, 4) gives 4 and passes, one at (3, 0, -4) gives -4 and
        // fails, and one exactly to the side gives 0 and fails. The test thus accepts the whole
        // half-space ahead, not a narrow cone.
        return Vector3::Dot(direction, targetterBasis.rotation.GetRow(2)) > 0.0f;
    }
    default:
        ASSERT(false);
        return false;
    }
}

// The cheap rejections come first and the target's own filter last, since that filter may evaluate
// further constraints and is the only step that touches the stack.
bool UnitStateConstraintAtomic::IsValidCaptureTarget(const WorldActionParams& params, Entity* primaryEntity)
{
    IUnit* unit = primaryEntity != nullptr ? primaryEntity->IUnit() : nullptr;
    if (!ASSERT_AS(unit != nullptr && params.firstSpawner != nullptr,
                   "primaryEntity != NULL && primaryEntity->IUnit() != NULL && params.firstSpawner != NULL"))
        return false;
    if (unit->captureTarget.IsCurrentlyBeingCaptured())
        return false;
    const UnitCaptureTargetDef& def = unit->Def()->captureTarget;
    // The item is looked for among the quest items of the player who owns the first spawner, not
    // on the target. A capturer that is no unit or has no player fails when an item is required;
    // an id that resolves to no proxy item adds no requirement.
    if (def.captureSourceRequiredQuestItem.IsValid())
    {
        const Entity* proxyItem = def.captureSourceRequiredQuestItem.GetProxyItem();
        if (proxyItem != nullptr)
        {
            const IUnit* capturer = params.firstSpawner->IUnit();
            const Entity* player = capturer != nullptr ? capturer->ownership.GetPlayer() : nullptr;
            if (player == nullptr || player->IPlayer()->items.questItems.FindItem(proxyItem) == nullptr)
                return false;
        }
    }
    // If the filter of target A asks for IsValidCaptureTarget of A again, A is already on the
    // stack and the inner question gets false. A full stack gives false as well: with eight
    // targets under check, a ninth nested one is refused without running its filter.
    if (g_captureTargetsBeingChecked.Contains(primaryEntity) || !g_captureTargetsBeingChecked.CanPushBack())
        return false;
    g_captureTargetsBeingChecked.PushBack(primaryEntity);
    // The result is kept in a local so that the pop happens before returning. An entry left behind
    // would make later checks of this target on the same thread fail.
    const bool isSatisfied =
        TargetConstraintSatisfiedQuery::Build(primaryEntity, &def.targetFilter, params).IsSatisfied();
    g_captureTargetsBeingChecked.PopBack();
    return isSatisfied;
}

// Must cover every kind this class is constructed with, since IsSatisfied calls it whatever the
// outcome.
InputFeedbackId UnitStateConstraintAtomic::FailureFeedback() const
{
    switch (kind)
    {
    case TargetConstraintType::IsDead:
        return InputFeedbackId::TargetConstraintFailedIsDead;
    case TargetConstraintType::NotDead:
        return InputFeedbackId::TargetConstraintFailedNotDead;
    case TargetConstraintType::NotSelf:
        return InputFeedbackId::TargetConstraintFailedNotSelf;
    case TargetConstraintType::HasNoCreepCamp:
        return InputFeedbackId::TargetConstraintFailedHasNoCreepCamp;
    case TargetConstraintType::HasEverSpawnedCreepCamp:
        return InputFeedbackId::TargetConstraintFailedHasEverSpawnedCreepCamp;
    case TargetConstraintType::HasNoOrders:
        return InputFeedbackId::TargetConstraintFailedHasNoOrders;
    case TargetConstraintType::HasNoTeam:
        return InputFeedbackId::TargetConstraintFailedHasNoTeam;
    case TargetConstraintType::IsDetected:
        return InputFeedbackId::TargetConstraintFailedIsDetected;
    case TargetConstraintType::IsNotDetected:
        return InputFeedbackId::TargetConstraintFailedIsNotDetected;
    case TargetConstraintType::IsInGrass:
        return InputFeedbackId::TargetConstraintFailedIsInGrass;
    case TargetConstraintType::IsPet:
        return InputFeedbackId::TargetConstraintFailedIsPet;
    case TargetConstraintType::IsPlayerOwned:
        return InputFeedbackId::TargetConstraintFailedIsPlayerOwned;
    case TargetConstraintType::NotPlayerOwned:
        return InputFeedbackId::TargetConstraintFailedNotPlayerOwned;
    case TargetConstraintType::IsWaveUnit:
        return InputFeedbackId::TargetConstraintFailedIsWaveUnit;
    case TargetConstraintType::IsValidCaptureTarget:
        return InputFeedbackId::TargetConstraintFailedInvalidCaptureTarget;
    case TargetConstraintType::PlayerOwnerAvatarIsHero:
        return InputFeedbackId::TargetConstraintFailedPlayerOwnerAvatarIsHero;
    case TargetConstraintType::TargeterIsFacingUnit:
        return InputFeedbackId::TargetConstraintFailedTargeterIsFacingUnit;
    default:
        ASSERT(false);
        return InputFeedbackId::Invalid;
    }
}
