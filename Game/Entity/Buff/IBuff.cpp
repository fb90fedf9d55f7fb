/*
 * Runs the life of one buff on a unit, from setup through its events and timed actions to its
 * death and release. Init takes the state from Invalid to Pending, Activate to Active and MakeDead
 * to Dead; the owner must be cleared, as Release does, before the object is destroyed. Game events
 * go through TriggerFilled, which copies the buff's fields into action parameters, lets the caller
 * overwrite the event's own part and runs the definition's action group. Durations for the
 * interface are derived from the finish conditions of the timed actions, with values looked up
 * through the source ability's proxy.
 */
#include "Game/Entity/Buff/IBuff.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/MathLib.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Buff/BuffOrderStops.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Damage/DamageInfo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Action/WorldActionLookups.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionValueTable.h"
#include "Game/World/CombatLog/WorldCombatLogEvent.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/WorldClient/WorldClientActivePlayerView.h"
#include "Game/WorldClient/WorldClientRoles.h"

namespace
{
// Bounds the walk in QueryProperty. Two buffs that create each other would otherwise keep it
// going; with 5 passes it sees the buff itself and up to four generations of buffs created from
// it.
constexpr int32_t kMaxQueryPassCount = 5;

// Null counts as valid because spawners, target and compare unit are optional. Init also uses this
// as a filter for the ownership unit, not just inside asserts.
bool IsUnitOrNone(const Entity* entity)
{
    return entity == nullptr || entity->IUnit() != nullptr;
}

// The entity must be a unit, since IUnit() is dereferenced unchecked. Callers that need the
// ownership after the unit is gone copy it into a field.
const Ownership& CurrentOwnership(const Entity& unit)
{
    return unit.IUnit()->ownership.GetOwnership();
}

// Relies on the change events standing next to each other in the enum, in index order: index 2
// gives the event two after OnBuffFloatValue0Changed. The index is not checked here;
// SetBuffFloatValue has done so.
BuffActionTriggerEvent FloatValueChangedEvent(int32_t index)
{
    return static_cast<BuffActionTriggerEvent>(static_cast<int32_t>(BuffActionTriggerEvent::OnBuffFloatValue0Changed) +
                                               index);
}

// The same arithmetic on the transform types, so BuffFloatValue0 and its followers must stay
// consecutive as well.
WorldActionValueTransformType FloatValueTransform(int32_t index)
{
    return static_cast<WorldActionValueTransformType>(
        static_cast<int32_t>(WorldActionValueTransformType::BuffFloatValue0) + index);
}
} // namespace

IBuff::IBuff(Entity* thisEntity, IBuffDef* def)
    : thisEntity(thisEntity)
    , def(def)
{
    // Set before any child can be added, so that the list's nodes come from the factory shared by
    // entity lists.
    childBuffs.SetNodeFactory(g_entityListNodeFactory);
}

IBuff::~IBuff()
{
    // Release and ForgetReferences both clear the owner. A buff destroyed with its owner still set
    // has skipped them, and other objects may still refer to it.
    ASSERT_AS(buffOwner == nullptr, "buffOwner == NULL");
    childBuffs.Clear();
}

// Reading and writing share Visit, so a single order of fields serves both directions.
DEFINE_GAME_READ_WRITE_THROUGH_VISIT(IBuff)

template <typename Io>
void IBuff::Visit(Io& io)
{
    // References are resolved against the world's entities. Without them nothing is visited, not
    // even the plain values.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    io.EntityReferenceOrClear(*entities, "parentBuff", &parentBuff, EntityType::Buff);
    io.EntityReferenceList(*entities, "childBuffs", childBuffs, EntityType::Buff);
    io.Object("sourceAbilityAmplifiedUseStates", sourceAbilityAmplifiedUseStates);
    io.Bool("isSourceCriticalAttack", isSourceCriticalAttack);
    io.Vector3("targetPoint", targetPoint);
    io.Array("timeActionCounts", "timeActionCount", timeActionCounts);
    // The state goes through an integer so that a value read from outside can be checked before it
    // becomes an enum.
    int32_t stateValue = static_cast<int32_t>(state);
    io.Int("state", stateValue);
    // Checked on reading alone. Accepted are -1 and 0 to kBuffStateCount - 1; anything else fails
    // the archive and leaves -1, so no value outside the enum's range reaches the comparisons and
    // switches on the state.
    if (io.IsReading() && (stateValue < -1 || stateValue >= kBuffStateCount))
    {
        io.archive.ReportErrorFormat("%s %d is not a buff state.", "state", stateValue);
        io.archive.MarkFailed();
        stateValue = -1;
    }
    state = static_cast<BuffState>(stateValue);
    io.Int("level", level);
    io.EntityReferenceOrClear(*entities, "firstSpawner", &firstSpawner, EntityType::Unit);
    io.Object("firstSpawnerCachedState", firstSpawnerCachedState);
    io.Int("firstSpawnerSkinDefIndex", firstSpawnerSkinDefIndex);
    io.EntityReferenceOrClear(*entities, "previousSpawner", &previousSpawner, EntityType::Unit);
    io.EntityReferenceOrClear(*entities, "ownershipUnit", &ownershipUnit, EntityType::Unit);
    io.Object("ownershipUnitOwnership", ownershipUnitOwnership);
    io.EntityReferenceOrClear(*entities, "sourceAbility", &sourceAbility, EntityType::Ability);
    io.ProxyEntityReference("proxySourceAbility", proxySourceAbility);
    io.EntityReferenceOrClear(*entities, "buffOwner", &buffOwner, EntityType::Unit);
    io.EntityReferenceOrClear(*entities, "target", &target, EntityType::Unit);
    io.Float("startTime", startTime);
    io.Float("deadStartTime", deadStartTime);
    io.Array("buffFloatValueCount", "buffFloatValue", buffFloatValues);
    io.EntityReferenceOrClear(*entities, "buffCompareUnit", &buffCompareUnit, EntityType::Unit);
    io.Vector3("buffVector3Value", buffVector3Value);
    io.ProxyEntityReference("proxySourceActorForUi", proxySourceActorForUi);
    io.Object("ownershipOfSourceActorForUi", ownershipOfSourceActorForUi);
}

// Adds two parts: the sum of the plain values, which valuesChecksum keeps while they are
// unchanged, and the ids of the referenced entities. The result replaces what the caller passed
// in; it is not added to it.
void IBuff::GetChecksum(int32_t& checksum) const
{
    // A buff's values are set as it starts and change with its state and counts, seldom between
    // two checksums: they cost a compare of their copy. The references are read afresh, since a
    // pooled entity's memory is reused under another id.
    const auto& amplified = sourceAbilityAmplifiedUseStates.states;
    const WorldActionCachedEntityState& cached = firstSpawnerCachedState;
    // Each RunOf names the first and last field of a stretch of memory and its size in bytes, for
    // example 8 for a team index and a player index. A value that SumValues adds must lie inside
    // one of these stretches, otherwise a change to it alone would go unnoticed and the old sum
    // would be returned. Moving or resizing fields in the class therefore means checking the sizes
    // here.
    uint32_t sum = valuesChecksum.Get(
        [this] { return SumValues(); }, RunOf<8>(amplified[0].isAmplified, amplified[0].overrideLevel),
        RunOf<8>(amplified[1].isAmplified, amplified[1].overrideLevel),
        RunOf<8>(amplified[2].isAmplified, amplified[2].overrideLevel),
        RunOf<48>(isSourceCriticalAttack, buffVector3Value),
        RunOf<12>(timeActionCounts[0], timeActionCounts[kTimeActionCount - 1]),
        RunOf<16>(cached.unitExperienceLevel, cached.currentHitPoints),
        RunOf<16>(cached.resourceStates[0].type, cached.resourceStates[0].currentPoints),
        RunOf<16>(cached.resourceStates[1].type, cached.resourceStates[1].currentPoints),
        RunOf<32>(cached.totalAttackPower, cached.bonusMagicArmor),
        RunOf<12>(buffFloatValues[0], buffFloatValues[kFloatValueCount - 1]),
        RunOf<8>(ownershipUnitOwnership.teamIndex, ownershipUnitOwnership.playerIndex),
        RunOf<8>(ownershipOfSourceActorForUi.teamIndex, ownershipOfSourceActorForUi.playerIndex));
    // Family links count by id, never by address, since addresses differ between two runs of the
    // same world.
    sum += EntityIdTerm(parentBuff) + childBuffs.IdChecksum();
    sum += EntityIdTerm(firstSpawner) + EntityIdTerm(previousSpawner) + EntityIdTerm(ownershipUnit);
    sum += EntityIdTerm(sourceAbility) + ProxyDefIndexTerm(proxySourceAbility) + EntityIdTerm(buffOwner) +
           EntityIdTerm(target);
    sum += EntityIdTerm(buffCompareUnit) + ProxyDefIndexTerm(proxySourceActorForUi);
    checksum = static_cast<int32_t>(sum);
}

// Unsigned addition wraps on overflow, so large or negative inputs, such as a state of -1 cast to
// unsigned, give a defined result. References are left out; GetChecksum adds them itself.
uint32_t IBuff::SumValues() const
{
    uint32_t sum = ElementChecksum(sourceAbilityAmplifiedUseStates) + ElementChecksum(isSourceCriticalAttack) +
                   ElementChecksum(targetPoint);
    for (int32_t i = 0; i < kTimeActionCount; ++i)
        sum += static_cast<uint32_t>(timeActionCounts[i]);
    sum += static_cast<uint32_t>(state) + static_cast<uint32_t>(level);
    sum += ElementChecksum(firstSpawnerCachedState) + static_cast<uint32_t>(firstSpawnerSkinDefIndex);
    sum += ElementChecksum(ownershipUnitOwnership);
    sum += ElementChecksum(startTime) + ElementChecksum(deadStartTime);
    for (int32_t i = 0; i < kFloatValueCount; ++i)
        sum += ElementChecksum(buffFloatValues[i]);
    sum += ElementChecksum(buffVector3Value) + ElementChecksum(ownershipOfSourceActorForUi);
    return sum;
}

// Fills a fresh buff and leaves it Pending. Nothing of the buff acts on the owner's traits or
// modifiers yet and no event runs; that is left to Activate.
void IBuff::Init(const BuffSetup& setup)
{
    ASSERT_AS(setup.owner != nullptr, "_buffOwner != NULL");
    ASSERT_AS(IsUnitOrNone(setup.firstSpawner), "_firstSpawner == NULL || _firstSpawner->IUnit() != NULL");
    ASSERT_AS(IsUnitOrNone(setup.previousSpawner), "_previousSpawner == NULL || _previousSpawner->IUnit() != NULL");
    ASSERT_AS(setup.sourceAbility == nullptr || setup.sourceAbility->IAbility() != nullptr,
              "_sourceAbility == NULL || _sourceAbility->IAbility() != NULL");
    ASSERT_AS(setup.parentBuff == nullptr || setup.parentBuff->IBuff() != nullptr,
              "_parentBuff == NULL || _parentBuff->IBuff() != NULL");
    ASSERT_AS(IsUnitOrNone(setup.target), "_target == NULL || _target->IUnit() != NULL");
    // A buff is set up once. Running this on a pending or active buff would overwrite its owner
    // and source without undoing what they were told.
    ASSERT_AS(state == BuffState::Invalid, "state == BuffState::Invalid");

    buffOwner = setup.owner;
    firstSpawner = setup.firstSpawner;
    firstSpawnerCachedState = setup.firstSpawnerCachedState;
    firstSpawnerSkinDefIndex = setup.firstSpawnerSkinDefIndex;
    previousSpawner = setup.previousSpawner;
    // An ownership entity that is not a unit is dropped here without an assert. The ownership then
    // comes from the setup, while a real unit supplies its current one.
    ownershipUnit = IsUnitOrNone(setup.ownershipUnit) ? setup.ownershipUnit : nullptr;
    ownershipUnitOwnership = ownershipUnit != nullptr ? CurrentOwnership(*ownershipUnit) : setup.ownership;
    sourceAbility = setup.sourceAbility;
    proxySourceAbility = setup.proxySourceAbility;
    sourceAbilityAmplifiedUseStates = setup.sourceAbilityAmplifiedUseStates;
    isSourceCriticalAttack = setup.isSourceCriticalAttack;
    target = setup.target;
    targetPoint = setup.targetPoint;
    level = setup.level;

    state = BuffState::Pending;
    // With a delay the start lies in the future: at time 10 with a delay of 0.5 it is 10.5.
    // ResetStartTime expects that moment to have been reached.
    startTime = CurrentTime() + setup.startDelay;
    for (int32_t i = 0; i < kTimeActionCount; ++i)
        timeActionCounts[i] = 0;
    // Loads the texture on first need. It is held by the definition, which other buffs can share,
    // and the null test skips the load when it is already there.
    if (def->overrideShader.IsTextured() && def->overrideShader.Texture0() == nullptr)
        def->overrideShader.LoadTexture();
    // This may leave the buff without a parent, as SetParentBuff declines links that neither side
    // uses.
    if (setup.parentBuff != nullptr && setup.parentBuff->IBuff() != nullptr)
        SetParentBuff(setup.parentBuff);
    if (buffOwner != nullptr)
        effectHooks.SetOwnerEntity(buffOwner);

    // Built last, because the parameters are copies of the fields set above; built earlier, they
    // would resolve the actor from unset spawners and targets.
    WorldActionParams params;
    CreateWorldActionParams(params);
    const Entity* uiSource = params.GetActorEntity(def->ui.sourceActorForUI, nullptr, nullptr);
    if (uiSource != nullptr && uiSource->IUnit() != nullptr)
    {
        // Keeps the proxy and a copy of the ownership instead of the unit itself, so the interface
        // can still show where the buff came from once that unit has been removed.
        proxySourceActorForUi = uiSource->Def()->proxyEntity;
        ownershipOfSourceActorForUi = CurrentOwnership(*uiSource);
    }
}

// Sets both ends of the link together; UnlinkFamily and RestoreNonArchivableState count on each
// end knowing the other.
void IBuff::SetParentBuff(Entity* parent)
{
    // A buff has one parent for life, so a second link is refused and the first one stays.
    if (!ASSERT_AS(parentBuff == nullptr, "parentBuff == NULL") || !ASSERT(parent != NULL) ||
        !ASSERT(parent->IBuff() != NULL))
        return;
    // Unused links are not made, and such a child is missing from the parent's counts and death
    // events. A new action or constraint that reads the family must therefore be added to
    // DependsOnChildren or DependsOnParent, or it will find no relatives.
    if (!parent->IBuff()->DependsOnChildren() && !DependsOnParent())
        return;
    parentBuff = parent;
    parent->IBuff()->childBuffs.AddUnique(thisEntity);
}

// Tells whether this buff's definition does anything with its children: reacts to their death,
// changes or kills them, or counts them in a constraint or value.
bool IBuff::DependsOnChildren() const
{
    if (def->HasEventActions(BuffActionTriggerEvent::OnChildBuffDead) ||
        def->HasActionOfType(WorldActionType::ChangeBuffFloatValuesOfChildBuffs) ||
        def->HasActionOfType(WorldActionType::MakeChildBuffDead))
        return true;
    // The groups need parameters to answer, so these are built after the cheaper tests on the
    // definition have failed.
    WorldActionParams params;
    CreateWorldActionParams(params);
    for (int32_t i = 0; i < def->eventActionGroups.Count(); ++i)
    {
        if (def->eventActionGroups[i].DependsOnChildBuffCount(params))
            return true;
    }
    for (const BuffTimeAction& timeAction : def->timeActions)
    {
        if (timeAction.actionGroup.DependsOnChildBuffCount(params))
            return true;
    }
    return false;
}

// The duration bar is part of the test because DisplayedDuration and DurationBarFraction read the
// parent's finish conditions through parentBuff.
bool IBuff::DependsOnParent() const
{
    return def->HasEventActions(BuffActionTriggerEvent::OnParentBuffDead) ||
           def->ui.durationBarAlgorithm == DurationBarAlgorithm::CalculateFromParentFinishConditions ||
           def->HasActionOfType(WorldActionType::ChangeBuffFloatValueOfParentBuff) ||
           def->HasActionOfType(WorldActionType::ChangeBuffCompareUnitOfParentBuff);
}

// Starts a pending buff. Traits and modifiers are applied before OnBuffStarted, so the actions of
// that event already meet the owner as the buff has changed it.
void IBuff::Activate()
{
    if (!ASSERT_AS(state == BuffState::Pending, "state == BuffState::Pending"))
        return;
    // Set first, since SetBuffFloatValue raises change events for active buffs alone: a value
    // changed by the start actions would otherwise go by unnoticed.
    state = BuffState::Active;
    if (def->HasFloatModifiers())
        RecalculateOwnerModifiers();
    if (buffOwner != nullptr && buffOwner->IUnit() != nullptr)
    {
        // A slow the owner shrugs off shows over it.
        if (def->HasBuffTrait(BuffTrait::UnitBasedSlow) &&
            buffOwner->IUnit()->traits.HasTrait(UnitTrait::CannotBeSlowed))
            buffOwner->IUnit()->floatingText.Show(MainViewFloatingTextType::Immune);
        buffOwner->IUnit()->detect.OnBuffAdded(thisEntity);
        // MakeDead takes the same traits off again, and does so just for a buff that was active,
        // which keeps additions and removals in pairs.
        buffOwner->IUnit()->traits.AddBuffTraits(def->unitTraits.Begin(), def->unitTraits.Count());
    }
    WorldActionParams params;
    CreateWorldActionParams(params);
    TriggerEvent(BuffActionTriggerEvent::OnBuffStarted, params);
    // Uses the parameters built before the start event, so the assist is recorded for the source
    // and time the buff started with.
    RegisterForAssist(params);
    NotifyCombatLog(static_cast<int32_t>(CombatLogEventKind::BuffActivated));
    NotifyUi();
}

// Ends the buff but leaves it linked to its owner and family until Release. With silent set, no
// death events run and the owner's modifiers are not recalculated here, while traits, detection,
// orders, effects and the interface are still updated.
void IBuff::MakeDead(bool silent)
{
    // Makes a second call harmless, including one made by an action of the death events below,
    // because the state is changed before they run.
    if (state == BuffState::Dead)
        return;
    // A buff that dies while pending was never added to the owner's traits or detection, so there
    // is nothing to take back and its own OnBuffDead does not run.
    const bool wasActive = state == BuffState::Active;
    state = BuffState::Dead;
    // IsCleanUpDue measures its waiting time from here.
    deadStartTime = CurrentTime();
    if (buffOwner != nullptr)
        GetBuffOrderStops().StopOrdersFromBuff(*buffOwner, *thisEntity);
    if (sourceAbility != nullptr && sourceAbility->IAbility() != nullptr)
        sourceAbility->IAbility()->OnBuffMadeDead(thisEntity);
    if (wasActive)
    {
        if (buffOwner != nullptr && buffOwner->IUnit() != nullptr)
        {
            buffOwner->IUnit()->detect.OnBuffRemoved(thisEntity);
            buffOwner->IUnit()->traits.RemoveBuffTraits(def->unitTraits.Begin(), def->unitTraits.Count());
        }
        if (!silent)
            TriggerEventWithOwnParams(BuffActionTriggerEvent::OnBuffDead);
    }
    // The relatives hear of the death even if the buff was still pending. Children are not killed
    // here; they get OnParentBuffDead and their own definitions decide.
    if (!silent)
    {
        if (parentBuff != nullptr)
            parentBuff->IBuff()->TriggerEventWithOwnParams(BuffActionTriggerEvent::OnChildBuffDead);
        for (EntityList::ConstIterator i = childBuffs.Begin(); i != childBuffs.End(); ++i)
            (*i)->IBuff()->TriggerEventWithOwnParams(BuffActionTriggerEvent::OnParentBuffDead);
    }
    // Comes after the death events, so their actions still run with the modifiers the owner had
    // while the buff was active.
    if (wasActive && !silent && def->HasFloatModifiers())
        RecalculateOwnerModifiers();
    // Its effects run out in the view.
    IWorldEffects* effects = World::EffectsOf(thisEntity->World());
    if (effects != nullptr && buffOwner != nullptr)
        effects->StopBuffEffects(*thisEntity);
    NotifyUi();
}

// Cuts the ties in both directions and tells the others, in contrast to ForgetReferences. The
// owner is cleared last because the effect hooks and the unit's detection still need it.
void IBuff::Release()
{
    UnlinkFamily();
    if (sourceAbility != nullptr && sourceAbility->IAbility() != nullptr)
        sourceAbility->IAbility()->OnBuffReleased(thisEntity);
    sourceAbility = nullptr;
    effectHooks.ClearOwnerEntity(buffOwner);
    // For a buff that was active when it died this is the second such call after the one in
    // MakeDead, so OnBuffRemoved has to accept a buff it no longer holds.
    if (buffOwner != nullptr && buffOwner->IUnit() != nullptr)
        buffOwner->IUnit()->detect.OnBuffRemoved(thisEntity);
    buffOwner = nullptr;
}

// Returns true when the caller should now make the buff dead; it does not do so itself. The proxy
// of the ability is kept, so value tables are still found after the ability is gone.
bool IBuff::DetachSourceAbility()
{
    if (sourceAbility != nullptr && sourceAbility->IAbility() != nullptr)
        sourceAbility->IAbility()->OnBuffReleased(thisEntity);
    sourceAbility = nullptr;
    return def->makeDeadOnSourceAbilityDetached && !IsDead();
}

// Clears the far ends first. If the list were emptied before the loop, the children would keep
// pointing at a parent that may be destroyed.
void IBuff::UnlinkFamily()
{
    if (parentBuff != nullptr)
        parentBuff->IBuff()->childBuffs.TryRemove(thisEntity);
    parentBuff = nullptr;
    for (EntityList::ConstIterator i = childBuffs.Begin(); i != childBuffs.End(); ++i)
        (*i)->IBuff()->parentBuff = nullptr;
    childBuffs.Clear();
}

// Drops the pointers without calling the source ability, the relatives or the owner's detection.
// Relatives keep their own links to this buff, so this suits cases where they are cleared as well.
void IBuff::ForgetReferences()
{
    // Asks the hooks for their own owner, which need not be the same as buffOwner at this point.
    effectHooks.ClearOwnerEntity(effectHooks.first.GetOwnerEntity());
    parentBuff = nullptr;
    childBuffs.Clear();
    firstSpawner = nullptr;
    previousSpawner = nullptr;
    ownershipUnit = nullptr;
    sourceAbility = nullptr;
    buffOwner = nullptr;
    target = nullptr;
    buffCompareUnit = nullptr;
}

// Must run while the entity still exists, since its ownership may be read once more. The parent,
// source ability and owner are not handled here; UnlinkFamily, DetachSourceAbility and Release
// take care of them.
void IBuff::OnEntityRemoved(const Entity* entity)
{
    if (entity == nullptr)
        return;
    if (firstSpawner == entity)
        firstSpawner = nullptr;
    if (previousSpawner == entity)
        previousSpawner = nullptr;
    if (ownershipUnit == entity)
    {
        // The last known ownership is saved before the pointer goes. CreateWorldActionParams falls
        // back on it, so later actions still act for the right team and player.
        ownershipUnitOwnership = CurrentOwnership(*ownershipUnit);
        ownershipUnit = nullptr;
    }
    if (target == entity)
        target = nullptr;
    if (buffCompareUnit == entity)
        buffCompareUnit = nullptr;
    effectHooks.ForgetEntity(entity);
}

// To be run after a state has been read and its references resolved. It drops family links that
// only one side knows, and rebuilds the effect hooks, which Visit does not carry.
void IBuff::RestoreNonArchivableState()
{
    if (parentBuff != nullptr && !parentBuff->IBuff()->childBuffs.Contains(thisEntity))
    {
        REPORT_ERROR("The state links %s to a parent buff that does not hold it: %s",
                     thisEntity->ToString().GetBuffer(), parentBuff->ToString().GetBuffer());
        parentBuff = nullptr;
    }
    // The step forward is made inside the loop, because Erase already returns the next entry;
    // advancing in the loop head too would skip a child.
    for (EntityList::Iterator i = childBuffs.Begin(); i != childBuffs.End();)
    {
        if ((*i)->IBuff()->parentBuff == thisEntity)
        {
            ++i;
            continue;
        }
        REPORT_ERROR("The state links %s to a child buff that does not link back: %s",
                     thisEntity->ToString().GetBuffer(), (*i)->ToString().GetBuffer());
        i = childBuffs.Erase(i);
    }
    // The old owner is cleared before the new one is set, so the hooks do not stay registered with
    // a unit the buff has left.
    if (buffOwner != nullptr && effectHooks.first.GetOwnerEntity() != buffOwner)
    {
        effectHooks.ClearOwnerEntity(effectHooks.first.GetOwnerEntity());
        effectHooks.SetOwnerEntity(buffOwner);
    }
}

// Needs a dead buff, as deadStartTime means nothing before that. The comparison is strict: with a
// wait of 2 seconds and a death at 10, the buff is due after 12, not at 12 exactly.
bool IBuff::IsCleanUpDue() const
{
    if (!ASSERT_AS(IsDead(), "IsDead()") || !ASSERT(g_worldConst != NULL))
        return false;
    return CurrentTime() - deadStartTime > g_worldConst->buff.finishedBuffCleanUpDuration;
}

// Starts the duration again from now. The counts go back to zero with it, otherwise timed actions
// that already ran would be taken as done in the new period.
void IBuff::ResetStartTime()
{
    const float now = CurrentTime();
    ASSERT_AS(startTime <= now, "startTime <= currentTime");
    startTime = now;
    for (int32_t i = 0; i < kTimeActionCount; ++i)
        timeActionCounts[i] = 0;
}

// Dead children can stay in the list until they are released; they count neither here nor in
// CountPendingChildBuffs.
int32_t IBuff::CountActiveChildBuffs() const
{
    int32_t count = 0;
    for (EntityList::ConstIterator i = childBuffs.Begin(); i != childBuffs.End(); ++i)
        count += (*i)->IBuff()->IsActive() ? 1 : 0;
    return count;
}

int32_t IBuff::CountPendingChildBuffs() const
{
    int32_t count = 0;
    for (EntityList::ConstIterator i = childBuffs.Begin(); i != childBuffs.End(); ++i)
        count += (*i)->IBuff()->IsPending() ? 1 : 0;
    return count;
}

// An index outside the array is reported and read as 0. This covers the -1 that an unset index in
// the definition holds.
float IBuff::BuffFloatValue(int32_t index) const
{
    if (!ASSERT_AS(buffFloatValues.IsIndexValid(index), "buffFloatValues.IsIndexValid(index)"))
        return 0.0f;
    return buffFloatValues[index];
}

// The single way in for changes at runtime, so that modifiers, events and the interface follow the
// value.
void IBuff::SetBuffFloatValue(int32_t index, float value)
{
    if (!ASSERT_AS(buffFloatValues.IsIndexValid(index), "buffFloatValues.IsIndexValid(index)"))
        return;
    const float oldValue = buffFloatValues[index];
    // Compared with the stored value, so a change below the tolerance is dropped entirely: neither
    // stored nor announced.
    if (Abs(value - oldValue) < kFloatValueTolerance)
        return;
    // Stored before the notification, so actions of the change event read the new value.
    buffFloatValues[index] = value;
    // A buff that is pending or dead takes the value without any events.
    if (state == BuffState::Active)
        OnFloatValueChanged(index, oldValue, value);
}

// Brings the owner's modifiers up to date, runs the change event, then tells the interface if the
// buff has just appeared in or vanished from its window.
void IBuff::OnFloatValueChanged(int32_t index, float oldValue, float newValue)
{
    for (const BuffFloatModifier& modifier : def->floatModifiers)
    {
        const WorldActionValueTable* table = FindValueTable(modifier.value);
        // One modifier that depends on the changed value is enough, because the recalculation
        // covers the whole unit; hence the break.
        if (table != nullptr && table->transformType == FloatValueTransform(index))
        {
            RecalculateOwnerModifiers();
            break;
        }
    }
    // The event's actions may set a value again and so come back here through SetBuffFloatValue.
    // At the limit the event is reported and skipped, but the value stays set and the window test
    // below still runs.
    if (floatValueEventDepth >= kMaxFloatValueEventDepth)
    {
        REPORT_ERROR("%s changes its float values from their own change events without end; %s is not run again",
                     thisEntity->ToString().GetBuffer(), ToString(FloatValueChangedEvent(index)));
    }
    else
    {
        ++floatValueEventDepth;
        TriggerEventWithOwnParams(FloatValueChangedEvent(index));
        --floatValueEventDepth;
    }
    const BuffUiDef& ui = def->ui;
    // The state is tested again because the event above may have killed the buff, and MakeDead has
    // then already notified the interface.
    if (state == BuffState::Active && ui.buffWindowVisibility == BuffWindowVisibility::BuffFloatValueGreaterThanZero &&
        ui.visibilityBuffFloatValueIndex == index)
    {
        // Just a crossing of zero matters for visibility: 0 to 3 shows the buff and is also
        // logged, 3 to 5 does nothing, and 3 to 0 hides it without a log entry.
        if (oldValue <= 0.0f && newValue > 0.0f)
        {
            NotifyUi();
            NotifyCombatLog(static_cast<int32_t>(CombatLogEventKind::BuffValuesChanged));
        }
        else if (oldValue > 0.0f && newValue <= 0.0f)
        {
            NotifyUi();
        }
    }
}

bool IBuff::HasSameBuffFloatValues(const IBuff& other) const
{
    for (int32_t i = 0; i < kFloatValueCount; ++i)
    {
        // Written as a negated "less than" so that a value that is not a number counts as
        // different; such a comparison is false whichever way it is asked.
        if (!(Abs(buffFloatValues[i] - other.buffFloatValues[i]) < kFloatValueTolerance))
            return false;
    }
    return true;
}

// A unit kept here is dropped again by OnEntityRemoved when it leaves the world. Null is allowed
// and clears it.
void IBuff::SetBuffCompareUnit(Entity* newUnit)
{
    if (!ASSERT_AS(IsUnitOrNone(newUnit), "newUnit == NULL || newUnit->IUnit() != NULL"))
        return;
    buffCompareUnit = newUnit;
}

void IBuff::CopyStateFrom(const Entity* sourceBuff)
{
    if (!ASSERT_AS(sourceBuff != nullptr, "sourceBuff != NULL") || !ASSERT(sourceBuff->IBuff() != NULL))
        return;
    const IBuff& source = *sourceBuff->IBuff();
    // Goes through the setter, so on an active buff each real change raises its event. While the
    // event for value 0 runs, the later values and the compare unit are still the old ones.
    for (int32_t i = 0; i < kFloatValueCount; ++i)
        SetBuffFloatValue(i, source.buffFloatValues[i]);
    buffCompareUnit = source.buffCompareUnit;
    buffVector3Value = source.buffVector3Value;
}

// Fills in what is common to the buff's actions. The owner goes in as the current spawner, and the
// target is the buff's own until an event puts another in its place.
void IBuff::CreateWorldActionParams(WorldActionParams& params) const
{
    params.world = thisEntity->World();
    params.time = CurrentTime();
    params.buff = thisEntity;
    params.currentSpawner = buffOwner;
    params.firstSpawner = firstSpawner;
    params.firstSpawnerCachedState = firstSpawnerCachedState;
    params.firstSpawnerSkinDefIndex = firstSpawnerSkinDefIndex;
    params.previousSpawner = previousSpawner;
    params.ownershipUnit = ownershipUnit;
    // A living unit gives its ownership as it is now, so a change of side takes effect; a removed
    // one gives the copy saved by OnEntityRemoved.
    params.ownershipUnitOwnership =
        ownershipUnit != nullptr ? CurrentOwnership(*ownershipUnit) : ownershipUnitOwnership;
    params.sourceAbility = sourceAbility;
    params.proxySourceAbility = proxySourceAbility;
    // By default the buff's own source ability counts as the root of what its actions cause.
    // Damage taken, damage dealt and the death events replace it.
    params.SetRootTriggerEventAbilities(sourceAbility, proxySourceAbility);
    params.level = level;
    params.sourceAbilityAmplifiedUseStates = sourceAbilityAmplifiedUseStates;
    params.isSourceCriticalAttack = isSourceCriticalAttack;
    params.target = target;
    params.targetPoint = targetPoint;
}

// The event's number is the index of its group in the definition. The state of the buff is not
// tested, which OnBuffDead needs, since MakeDead raises it after the state has become Dead.
WorldActionResult IBuff::TriggerEvent(BuffActionTriggerEvent event, const WorldActionParams& params) const
{
    const int32_t i = static_cast<int32_t>(event);
    if (!ASSERT_AS(i >= 0 && i < kBuffActionTriggerEventCount, "event >= 0 && event < BuffActionTriggerEvent::Count"))
        return WorldActionResult();
    return def->eventActionGroups[i].Execute(params);
}

// Common path of the events below. The test comes first because many events can reach a buff that
// has no actions for them, and building the parameters would be wasted work. The fill function
// runs after the defaults, so what it sets wins and what it leaves alone stays the buff's own.
template <typename Fill>
WorldActionResult IBuff::TriggerFilled(BuffActionTriggerEvent event, Fill fill) const
{
    if (!def->HasEventActions(event))
        return WorldActionResult();
    WorldActionParams params;
    CreateWorldActionParams(params);
    fill(params);
    return TriggerEvent(event, params);
}

// The parameters are those of the buff it is called on: when a child dies, the parent's actions
// run with the parent's owner and target.
void IBuff::TriggerEventWithOwnParams(BuffActionTriggerEvent event) const
{
    TriggerFilled(event, [](WorldActionParams&) {});
}

namespace
{
// Either argument may be null, as the ability can be gone while its proxy remains. If both are
// given they must belong together, or actions would mix the values of two abilities.
void SetCurrentTriggerEventAbilities(WorldActionParams& params, Entity* ability, Entity* proxy)
{
    if (ability != nullptr && proxy != nullptr)
    {
        ASSERT_AS(ability->Def() != nullptr && ability->Def()->proxyEntity == proxy,
                  "currentTriggerEventAbility->Def()->proxyEntity == proxyCurrentTriggerEventAbility");
    }
    params.currentTriggerEventAbility = ability;
    params.proxyCurrentTriggerEventAbility = proxy;
}

// The fields every damage event carries; the dealer is set by the caller.
void SetDamageFields(WorldActionParams& params, const BuffDamageEvent& damage, bool withCappedDamage)
{
    params.damageDealt = damage.damageDealt;
    params.damageInfo = damage.damageInfo;
    // The capped amount is passed on for damage taken or dealt; the pending and final-damage
    // events get 0 instead.
    params.cappedDamageDealt = withCappedDamage ? damage.cappedDamageDealt : 0.0f;
    params.isTriggerEventCriticalAttack = damage.isCriticalAttack;
    params.triggerEventAmplifiedUseStates = damage.amplifiedUseStates;
}

// The live abilities are set to null and the proxies alone describe the cause. The assignments to
// null are needed, because CreateWorldActionParams has put the buff's own source ability in as the
// root.
void SetDeathFields(WorldActionParams& params, const BuffDeathEvent& death, const DamageInfo* damageInfo)
{
    params.damageInfo = damageInfo;
    params.deathType = death.deathType;
    params.rootTriggerEventAbility = nullptr;
    params.proxyRootTriggerEventAbility = death.proxyRootAbility;
    params.currentTriggerEventAbility = nullptr;
    params.proxyCurrentTriggerEventAbility = death.proxyCurrentAbility;
    params.damageDealt = 0.0f;
    params.cappedDamageDealt = 0.0f;
}

// Events 8 and 9: the owner deals the queued damage to the target.
void SetPendingDamageFields(WorldActionParams& params, const BuffDamageEvent& damage, Entity* owner)
{
    params.target = damage.target;
    params.damageDealer = owner;
    SetDamageFields(params, damage, false);
    SetCurrentTriggerEventAbilities(params, damage.currentAbility, damage.proxyCurrentAbility);
    // Set for the two pending events alone, where the damage has not been dealt yet.
    params.timeToDamage = damage.timeToDamage;
}

// Events 21 and 22: the owner killed the victim.
void SetTargetDeathFields(WorldActionParams& params, const BuffDeathEvent& death, Entity* owner)
{
    params.target = death.victim;
    params.damageDealer = owner;
    SetDeathFields(params, death, death.damageInfo);
}

// The record event 19 refers to: no death of its own has one.
const DamageInfo g_emptyDamageInfo;
} // namespace

// The target and point of the ability use replace the buff's own, even if the use had no target
// and null is passed.
void IBuff::TriggerAbilityStarted(Entity* ability, Entity* proxyAbility, Entity* useTarget,
                                  const Vector3& useTargetPoint,
                                  const AbilityAmplifiedUseStates& amplifiedUseStates) const
{
    TriggerFilled(BuffActionTriggerEvent::OnAbilityStarted, [&](WorldActionParams& params) {
        SetCurrentTriggerEventAbilities(params, ability, proxyAbility);
        params.target = useTarget;
        params.targetPoint = useTargetPoint;
        params.triggerEventAmplifiedUseStates = amplifiedUseStates;
    });
}

// Unlike the start of an ability, this leaves target and point as the buff's own.
void IBuff::TriggerAbilityUsed(Entity* ability, Entity* proxyAbility) const
{
    TriggerFilled(BuffActionTriggerEvent::OnAbilityUsed,
                  [&](WorldActionParams& params) { SetCurrentTriggerEventAbilities(params, ability, proxyAbility); });
}

// The killed hero becomes the target, so actions aimed at the target act on the hero and not on
// the buff's own target.
void IBuff::TriggerHeroKillAssist(Entity* killedHero) const
{
    TriggerFilled(BuffActionTriggerEvent::OnHeroKillAssist,
                  [&](WorldActionParams& params) { params.target = killedHero; });
}

void IBuff::TriggerCaptureFinished(Entity* capturingUnit) const
{
    TriggerFilled(BuffActionTriggerEvent::OnCaptureFinished,
                  [&](WorldActionParams& params) { params.target = capturingUnit; });
}

// The result of the actions goes back to the caller. It is empty when the definition has no
// actions for the event.
WorldActionResult IBuff::TriggerPendingDamageByCurrentSpawnerForAddDamage(const BuffDamageEvent& damage) const
{
    return TriggerFilled(BuffActionTriggerEvent::OnPendingDamageByCurrentSpawnerForAddDamage,
                         [&](WorldActionParams& params) { SetPendingDamageFields(params, damage, buffOwner); });
}

WorldActionResult IBuff::TriggerPendingDamageByCurrentSpawnerForDamageEffects(const BuffDamageEvent& damage) const
{
    return TriggerFilled(BuffActionTriggerEvent::OnPendingDamageByCurrentSpawnerForDamageEffects,
                         [&](WorldActionParams& params) { SetPendingDamageFields(params, damage, buffOwner); });
}

// Root ability, current ability and target are not replaced, so actions see the buff's own source
// and target here, not those of the blow.
WorldActionResult IBuff::TriggerCurrentSpawnerFinalDamageResolving(const BuffDamageEvent& damage) const
{
    return TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageResolving, [&](WorldActionParams& params) {
        params.damageDealer = damage.damageDealer;
        SetDamageFields(params, damage, false);
    });
}

WorldActionResult IBuff::TriggerCurrentSpawnerFinalDamageCalculated(const BuffDamageEvent& damage) const
{
    return TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerFinalDamageCalculated, [&](WorldActionParams& params) {
        params.damageDealer = damage.damageDealer;
        SetDamageFields(params, damage, false);
    });
}

// The dealer comes from the event, since the owner is the one hit.
// TriggerTargetDamagedByCurrentSpawner is the mirror image, with the owner as dealer and the unit
// hit as target.
void IBuff::TriggerCurrentSpawnerDamageTaken(const BuffDamageEvent& damage) const
{
    TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerDamageTaken, [&](WorldActionParams& params) {
        params.SetRootTriggerEventAbilities(damage.rootAbility, damage.proxyRootAbility);
        SetCurrentTriggerEventAbilities(params, damage.currentAbility, damage.proxyCurrentAbility);
        params.damageDealer = damage.damageDealer;
        SetDamageFields(params, damage, true);
    });
}

void IBuff::TriggerTargetCaptureFinishedByCurrentSpawner(Entity* capturedUnit) const
{
    TriggerFilled(BuffActionTriggerEvent::OnTargetCaptureFinishedByCurrentSpawner,
                  [&](WorldActionParams& params) { params.target = capturedUnit; });
}

void IBuff::TriggerTargetDamagedByCurrentSpawner(const BuffDamageEvent& damage) const
{
    TriggerFilled(BuffActionTriggerEvent::OnTargetDamagedByCurrentSpawner, [&](WorldActionParams& params) {
        params.SetRootTriggerEventAbilities(damage.rootAbility, damage.proxyRootAbility);
        SetCurrentTriggerEventAbilities(params, damage.currentAbility, damage.proxyCurrentAbility);
        params.target = damage.target;
        params.damageDealer = buffOwner;
        SetDamageFields(params, damage, true);
    });
}

// The healed amount travels in the damage field, so actions that scale with the damage dealt scale
// with the healing here.
void IBuff::TriggerTargetHealedByCurrentSpawner(Entity* healedUnit, float amountHealed) const
{
    TriggerFilled(BuffActionTriggerEvent::OnTargetHealedByCurrentSpawner, [&](WorldActionParams& params) {
        params.target = healedUnit;
        params.damageDealer = buffOwner;
        params.damageDealt = amountHealed;
    });
}

// The killer becomes the damage dealer and may differ from the buff's spawner. The target remains
// the buff's own.
void IBuff::TriggerCurrentSpawnerDeath(const BuffDeathEvent& death) const
{
    TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerDeath, [&](WorldActionParams& params) {
        params.damageDealer = death.killer;
        SetDeathFields(params, death, death.damageInfo);
    });
}

void IBuff::TriggerCurrentSpawnerDeathWhenCannotDie(const BuffDeathEvent& death) const
{
    TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerDeathWhenCannotDie, [&](WorldActionParams& params) {
        params.damageDealer = death.killer;
        SetDeathFields(params, death, death.damageInfo);
    });
}

// Passes a constant empty record in place of the event's damage info. It lives as long as the
// program, so the pointer stays good, and actions that read it find a record instead of null.
void IBuff::TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(const BuffDeathEvent& death) const
{
    TriggerFilled(BuffActionTriggerEvent::OnCurrentSpawnerDeathForLastPlayerOwnedUnit, [&](WorldActionParams& params) {
        params.damageDealer = death.killer;
        SetDeathFields(params, death, &g_emptyDamageInfo);
    });
}

// The roles are reversed from the owner's death: the victim is the target and the owner the
// dealer.
void IBuff::TriggerTargetDeathByCurrentSpawner(const BuffDeathEvent& death) const
{
    TriggerFilled(BuffActionTriggerEvent::OnTargetDeathByCurrentSpawner,
                  [&](WorldActionParams& params) { SetTargetDeathFields(params, death, buffOwner); });
}

void IBuff::TriggerTargetDeathByCurrentSpawnerFirstTime(const BuffDeathEvent& death) const
{
    TriggerFilled(BuffActionTriggerEvent::OnTargetDeathByCurrentSpawnerFirstTime,
                  [&](WorldActionParams& params) { SetTargetDeathFields(params, death, buffOwner); });
}

void IBuff::TriggerEventPhysicsStopped(UnitEventPhysicsEventType eventType, UnitEventPhysicsStopType stopType) const
{
    TriggerFilled(BuffActionTriggerEvent::OnEventPhysicsStopped, [&](WorldActionParams& params) {
        params.eventPhysicsType = eventType;
        params.eventPhysicsStopType = stopType;
    });
}

// No stop type is set, as the movement has run its course and was not stopped.
void IBuff::TriggerEventPhysicsTravelDone(UnitEventPhysicsEventType eventType) const
{
    TriggerFilled(BuffActionTriggerEvent::OnEventPhysicsTravelDone,
                  [&](WorldActionParams& params) { params.eventPhysicsType = eventType; });
}

void IBuff::TriggerSecondaryActionTriggerReceived(Entity* triggerTarget, const Vector3& triggerTargetPoint) const
{
    TriggerFilled(BuffActionTriggerEvent::OnSecondaryActionTriggerReceived, [&](WorldActionParams& params) {
        params.target = triggerTarget;
        params.targetPoint = triggerTargetPoint;
    });
}

void IBuff::TriggerSkillShotCollision(Entity* unitHit) const
{
    TriggerFilled(BuffActionTriggerEvent::OnSkillShotCollision,
                  [&](WorldActionParams& params) { params.target = unitHit; });
}

// The target is the unit that first cast the negated buff, which lets actions answer the caster.
void IBuff::TriggerPendingBuffNegated(Entity* negatedBuffFirstSpawner) const
{
    TriggerFilled(BuffActionTriggerEvent::OnPendingBuffNegated,
                  [&](WorldActionParams& params) { params.target = negatedBuffFirstSpawner; });
}

void IBuff::TriggerUnitCreated(Entity* createdUnit) const
{
    TriggerFilled(BuffActionTriggerEvent::OnUnitCreated,
                  [&](WorldActionParams& params) { params.target = createdUnit; });
}

void IBuff::TriggerExplicitTriggerEvent(const char* label, float value, Entity* triggerTarget,
                                        const Vector3& triggerTargetPoint) const
{
    TriggerFilled(BuffActionTriggerEvent::OnExplicitTriggerEvent, [&](WorldActionParams& params) {
        // A null label becomes an empty string, so constraints can compare the text without a test
        // for null.
        params.explicitTriggerEventLabel = label != nullptr ? label : "";
        params.explicitTriggerEventValue = value;
        params.target = triggerTarget;
        params.targetPoint = triggerTargetPoint;
    });
}

// The lookup starts from the ability's proxy and takes the player who owns the first spawner. That
// player is null once the spawner has been removed, and a buff without a proxy has no tables at
// all.
const WorldActionValueTable* IBuff::FindValueTable(WorldActionValueType valueType) const
{
    if (proxySourceAbility == nullptr)
        return nullptr;
    const IUnit* spawner = firstSpawner != nullptr ? firstSpawner->IUnit() : nullptr;
    const Entity* owningPlayer = spawner != nullptr ? spawner->ownership.GetPlayer() : nullptr;
    return WorldActionLookups::FindValueTable(*proxySourceAbility, valueType, owningPlayer);
}

// A missing table counts as 0, so callers see no difference between a value of 0 and one that is
// not defined.
float IBuff::GetValue(WorldActionValueType valueType, const WorldActionParams& params) const
{
    const WorldActionValueTable* table = FindValueTable(valueType);
    return table != nullptr ? table->GetValue(params, nullptr, nullptr, valueType, true) : 0.0f;
}

// Modifiers of the same type add up: 0.1 and 0.05 give 0.15. They are read at the buff's level,
// and a type the definition does not use gives 0.
float IBuff::FloatModifierTotal(UnitFloatModifierType type) const
{
    float total = 0.0f;
    for (const BuffFloatModifier& modifier : def->floatModifiers)
    {
        if (modifier.modifierType != type)
            continue;
        const WorldActionValueTable* table = FindValueTable(modifier.value);
        if (table == nullptr)
            continue;
        // There are no action parameters here to evaluate other tables with, so a table of another
        // kind is reported and left out of the sum.
        if (!ASSERT_AS(table->transformType == WorldActionValueTransformType::Fixed,
                       "valueTable->TransformType() == WorldActionValueTransformType::Fixed"))
            continue;
        total += table->GetFixedValue(level, CurrentTime());
    }
    return total;
}

// Searches this buff's definition, then those of the buffs its actions would create, generation by
// generation, and stops at the first group that answers.
bool IBuff::QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const
{
    if (!ASSERT_AS(!query.found, "!query->wasPropertyFound"))
        return true;
    WorldActionGroup::PendingBuffs current;
    WorldActionGroup::PendingBuffs next;
    // The definition is what gets searched, so the proxy serves as well as the buff itself when
    // there is one.
    current.PushBack(thisEntity->Def()->proxyEntity != nullptr ? thisEntity->Def()->proxyEntity : thisEntity);
    for (int32_t pass = 0; pass < kMaxQueryPassCount && current.Count() > 0; ++pass)
    {
        next.Clear();
        for (Entity* buff : current)
        {
            const IBuffDef* buffDef = buff != nullptr ? IBuffDef::FromDef(buff->Def()) : nullptr;
            if (buffDef == nullptr)
                continue;
            for (int32_t i = 0; i < buffDef->eventActionGroups.Count(); ++i)
            {
                // Besides answering the query, a group adds the buffs it would create to next,
                // which the following pass searches. If A creates B and B creates A, the passes
                // look at A, B, A, B, A and then end.
                if (buffDef->eventActionGroups[i].QueryProperty(next, query, property, extra))
                    return true;
            }
            for (const BuffTimeAction& timeAction : buffDef->timeActions)
            {
                if (timeAction.actionGroup.QueryProperty(next, query, property, extra))
                    return true;
            }
        }
        current = next;
    }
    return query.found;
}

// Without a world the time is 0, so callers need no test of their own.
float IBuff::CurrentTime() const
{
    const ::World* world = thisEntity->World();
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

// A world without a client, such as one that runs with no display, has no view to notify.
bool IBuff::HasView() const
{
    const ::World* world = thisEntity->World();
    return world != nullptr && world->GetWorldClient() != nullptr;
}

void IBuff::RecalculateOwnerModifiers() const
{
    if (buffOwner != nullptr && buffOwner->IUnit() != nullptr)
        buffOwner->IUnit()->attributes.RecalculateModifierState();
}

// Notes in the owning player's change log who put this buff on the unit, so that assists can be
// worked out from it later.
void IBuff::RegisterForAssist(const WorldActionParams& params) const
{
    if (def->registerForAssistActor == WorldActionActor::Invalid)
        return;
    Entity* actor = params.GetActorEntity(def->registerForAssistActor, nullptr, nullptr);
    // A unit does not earn an assist through a buff on itself.
    if (actor == nullptr || actor->IUnit() == nullptr || actor == buffOwner || buffOwner == nullptr)
        return;
    Entity* player = buffOwner->IUnit()->ownership.GetPlayer();
    if (player == nullptr)
        return;
    PlayerChangeLogEntry entry;
    // Positive is tested first and wins if a definition has both traits. One with neither is
    // reported, and no entry is made.
    if (def->HasBuffTrait(BuffTrait::Positive))
        entry.changeType = PlayerChangeType::Buff;
    else if (def->HasBuffTrait(BuffTrait::Negative))
        entry.changeType = PlayerChangeType::Debuff;
    else
    {
        ASSERT(false);
        return;
    }
    // Ids, indices and proxies are stored in place of the unit, so the entry can still be read
    // after the source has left the world.
    const Ownership& actorOwnership = CurrentOwnership(*actor);
    entry.sourceUnitId = actor->GetId();
    entry.sourcePlayerIndex = actorOwnership.playerIndex;
    entry.sourceTeamIndex = actorOwnership.teamIndex;
    entry.timeOfChange = params.time;
    entry.proxyAbilityUsed = proxySourceAbility;
    entry.proxySourceUnit = actor->Def()->proxyEntity;
    entry.targetUnitId = buffOwner->GetId();
    player->IPlayer()->changeLog.AddEntry(entry);
}

void IBuff::NotifyCombatLog(int32_t kind) const
{
    ::World* world = thisEntity->World();
    if (world == nullptr)
        return;
    WorldCombatLogEvent event(static_cast<CombatLogEventKind>(kind), buffOwner);
    event._source = firstSpawner;
    // The first spawner may have been removed or may not be a unit; the event then goes out
    // without a source player.
    event._sourcePlayer = firstSpawner != nullptr && firstSpawner->IUnit() != nullptr
                              ? firstSpawner->IUnit()->ownership.GetPlayer()
                              : nullptr;
    event._buff = thisEntity;
    event._proxyAbilityUsed = proxySourceAbility;
    world->CombatLog().Notify(event);
}

void IBuff::NotifyUi() const
{
    const ::World* world = thisEntity->World();
    // HasView has to be tested before the client is used below, since it is what shows that the
    // world has one.
    if (world == nullptr || !HasView() || !world->ShouldSendGameSignals() || buffOwner == nullptr)
        return;
    // The bottom bar's buff window follows the active hero, the selected unit's window the
    // selection; a selected own hero needs both.
    WorldClientRoles* client = world->GetWorldClient();
    if (client->GetActivePlayer().HeroUnit() == buffOwner)
    {
        GameSignal signal(GameSignalType::ActiveHeroBuffsChanged);
        signal.entity = buffOwner;
        SendGameSignal(signal);
    }
    if (client->GetSelectedUnit() == buffOwner)
    {
        GameSignal signal(GameSignalType::SelectedUnitBuffsChanged);
        signal.entity = buffOwner;
        SendGameSignal(signal);
    }
}

// Advances the timed actions. The parameters are built once, so the actions of one update share
// the same time and target even if an earlier one changes the buff.
void IBuff::UpdateTimeActions()
{
    WorldActionParams params;
    CreateWorldActionParams(params);
    // Bounded by the counters as well as by the definition: a timed action beyond kTimeActionCount
    // has no counter and does not run.
    for (int32_t i = 0; i < def->timeActions.Count() && i < kTimeActionCount; ++i)
    {
        // Run gets the count so far and returns the change to it. A count of 3 and a result of 2
        // give 5; a result that would take the count below zero leaves 0.
        const int32_t total = timeActionCounts[i] + def->timeActions[i].Run(timeActionCounts[i], params);
        timeActionCounts[i] = total > 0 ? total : 0;
    }
}

// Looks for a finish condition among the timed actions and returns the time it implies. The query
// stays not found for a buff whose end does not depend on time.
BuffDurationQuery IBuff::Duration() const
{
    ProfilerScope scope("IBuff::Duration");
    BuffDurationQuery query;
    query.buff = thisEntity;
    WorldActionParams params;
    CreateWorldActionParams(params);
    for (const BuffTimeAction& timeAction : def->timeActions)
    {
        float duration = 0.0f;
        // A condition on the whole group settles the matter at once.
        if (FinishConditionDuration(timeAction.actionGroup.constraint, params, duration))
        {
            query.found = true;
            query.duration = duration;
            return query;
        }
        for (const std::unique_ptr<WorldAction>& action : timeAction.actionGroup.actions)
        {
            if (FinishConditionDuration(action->constraint, params, duration))
            {
                query.found = true;
                query.duration = duration;
                // Leaves just this list of actions. The search goes on with the next timed action,
                // whose condition replaces this result if it has one.
                break;
            }
        }
    }
    return query;
}

bool IBuff::FinishConditionDuration(const WorldActionConstraint& constraint, const WorldActionParams& params,
                                    float& duration) const
{
    switch (constraint.constraintType)
    {
    case WorldActionConstraintType::AllFiniteTimeActionsDone:
        // The buff ends when its slowest finite action is done: actions of 2, 5 and 3 seconds give
        // 5. With no finite action the answer is 0 and still counts as found. Tenacity and the
        // trait scalars do not apply to this case.
        duration = 0.0f;
        for (const BuffTimeAction& timeAction : def->timeActions)
        {
            if (timeAction.executionType != BuffTimeActionExecutionType::Finite)
                continue;
            const float finite = timeAction.FiniteDuration(params);
            duration = finite > duration ? finite : duration;
        }
        return true;
    case WorldActionConstraintType::TimeElapsed:
    case WorldActionConstraintType::And:
    case WorldActionConstraintType::Or:
    {
        if (constraint.atomic == nullptr)
            return false;
        WorldActionPropertyQuery query;
        // A combined condition need not contain a time, so finding none is normal for And and Or.
        // For TimeElapsed it means a broken definition and is reported.
        constraint.atomic->QueryProperty(query, WorldActionProperty::Duration);
        if (constraint.constraintType == WorldActionConstraintType::TimeElapsed)
            ASSERT_AS(query.found, "propertyQuery.wasPropertyFound");
        if (!query.found)
            return false;
        // The base time is multiplied by the scalars that apply: 4 seconds with a tenacity scalar
        // of 0.75 and a neutral monster scalar of 1.5 last 4.5 seconds.
        duration = GetValue(query.value, params);
        if (def->HasBuffTrait(BuffTrait::DurationReducedByTenacity))
            duration *= OwnerTenacityDurationScalar();
        duration *=
            TraitDurationScalar(BuffTrait::NeutralMonsterBuff, UnitFloatModifierType::NeutralMonsterBuffDurationScalar);
        duration *=
            TraitDurationScalar(BuffTrait::BaitMonsterBuff, UnitFloatModifierType::BaitMonsterBuffDurationScalar);
        return true;
    }
    default:
        return false;
    }
}

// Gives 1, which changes nothing, unless the definition has the trait and the owner is a unit.
float IBuff::TraitDurationScalar(BuffTrait trait, UnitFloatModifierType modifierType) const
{
    if (!def->HasBuffTrait(trait) || buffOwner == nullptr || buffOwner->IUnit() == nullptr)
        return 1.0f;
    const float total = buffOwner->IUnit()->attributes.ModifierState()[modifierType];
    // Bonuses add and reductions divide, so the result stays above zero however large the
    // reduction: 0.5 gives 1.5, -0.5 gives 1 / 1.5 or about 0.67, and -1 gives 0.5.
    return total >= 0.0f ? 1.0f + total : 1.0f / (1.0f - total);
}

float IBuff::OwnerTenacityDurationScalar() const
{
    if (buffOwner == nullptr || buffOwner->IUnit() == nullptr)
        return 1.0f;
    return buffOwner->IUnit()->attributes.TenacityDurationScalar();
}

// The full length in seconds behind the duration bar; DurationBarFraction tells how much of it is
// left. Both choose by the same algorithm, so a new one needs a case in each.
float IBuff::DisplayedDuration() const
{
    if (!IsActive() || !def->ui.IsDurationBarShown())
        return 0.0f;
    switch (def->ui.durationBarAlgorithm)
    {
    case DurationBarAlgorithm::CalculateFromFinishConditions:
    {
        const BuffDurationQuery query = Duration();
        return query.found ? query.duration : 0.0f;
    }
    case DurationBarAlgorithm::CalculateFromParentFinishConditions:
    {
        if (parentBuff == nullptr)
            return 0.0f;
        // Calculated by the parent, with the parent's level and owner, since it is the parent's
        // end that is shown.
        const BuffDurationQuery query = parentBuff->IBuff()->Duration();
        return query.found ? query.duration : 0.0f;
    }
    case DurationBarAlgorithm::WorldTimeBuffFloatValueComparison:
    {
        WorldActionParams params;
        CreateWorldActionParams(params);
        return GetValue(def->ui.durationWorldTimeOffsetValue, params);
    }
    case DurationBarAlgorithm::CalculateFromQuestRewardItemLifetime:
    {
        const Entity* item = sourceAbility != nullptr ? sourceAbility->IAbility()->ParentItem() : nullptr;
        // Other items give 0 without a report, whereas DurationBarFraction asserts on them.
        if (item == nullptr || item->IItem() == nullptr || item->IItem()->Def()->itemType != ItemType::QuestReward)
            return 0.0f;
        return item->IItem()->Def()->questRewardLifetime;
    }
    case DurationBarAlgorithm::CalculateFromSourceAbilityPassiveCooldown:
        return sourceAbility != nullptr ? sourceAbility->IAbility()->ActiveCooldownTime() : 0.0f;
    // Reached when a bar is to be shown but no algorithm is set.
    default:
        ASSERT(false);
        return 0.0f;
    }
}

// The share of the duration still left, from 1 at the start down to 0: a duration of 8 that began
// at 10 stands at 1 - 2 / 8 = 0.75 when the time is 12.
float IBuff::DurationFraction(float start) const
{
    const BuffDurationQuery query = Duration();
    if (!query.found)
        return 0.0f;
    // A duration of 0 or less (finite actions that take no time) leaves nothing of the bar to show.
    if (!ASSERT_AS(query.duration > 0.0f, "durationQuery.duration > 0.f"))
        return 0.0f;
    const float fraction = 1.0f - (CurrentTime() - start) / query.duration;
    // A buff can outlast its calculated duration, for example while it waits for the next update;
    // the bar then stays empty and does not go negative.
    return fraction > 0.0f ? fraction : 0.0f;
}

float IBuff::DurationBarFraction() const
{
    if (!IsActive() || !def->ui.IsDurationBarShown())
        return 0.0f;
    switch (def->ui.durationBarAlgorithm)
    {
    case DurationBarAlgorithm::CalculateFromFinishConditions:
        return DurationFraction(startTime);
    case DurationBarAlgorithm::CalculateFromParentFinishConditions:
    {
        if (parentBuff == nullptr)
            return 0.0f;
        const IBuff& parent = *parentBuff->IBuff();
        // A parent with a bar of its own is asked for that bar, so both show the same, whatever
        // algorithm the parent uses. Otherwise the fraction is worked out from the parent's finish
        // conditions and start time.
        if (parent.IsActive() && parent.def->ui.IsDurationBarShown())
            return parent.DurationBarFraction();
        return parent.DurationFraction(parent.startTime);
    }
    case DurationBarAlgorithm::WorldTimeBuffFloatValueComparison:
    {
        WorldActionParams params;
        CreateWorldActionParams(params);
        const float duration = GetValue(def->ui.durationWorldTimeOffsetValue, params);
        if (!ASSERT_AS(duration > 0.0f, "duration > 0.f"))
            return 0.0f;
        // The float value holds the world time at which the bar runs out, and the start is derived
        // from it. With an end at 30 and a duration of 10 the start is 20, so at time 25 the bar
        // stands at 1 - 5 / 10 = 0.5.
        const float endTime = BuffFloatValue(def->ui.durationBarAlgorithmBuffFloatValueIndex);
        const float fraction = 1.0f - (CurrentTime() - (endTime - duration)) / duration;
        return fraction > 0.0f ? fraction : 0.0f;
    }
    case DurationBarAlgorithm::CalculateFromQuestRewardItemLifetime:
    {
        const Entity* item = sourceAbility != nullptr ? sourceAbility->IAbility()->ParentItem() : nullptr;
        if (item == nullptr || item->IItem() == nullptr)
            return 0.0f;
        // A buff whose definition names this algorithm is expected to come from a quest reward;
        // another kind of item points to an error in the data.
        if (!ASSERT_AS(item->IItem()->Def()->itemType == ItemType::QuestReward,
                       "def->itemType == ItemType::QuestReward"))
            return 0.0f;
        return item->IItem()->QuestRewardPercentageRemaining();
    }
    case DurationBarAlgorithm::CalculateFromSourceAbilityPassiveCooldown:
        // The ability keeps track of its own cooldown, so neither the buff's start time nor its
        // finish conditions play a part here.
        return sourceAbility != nullptr ? sourceAbility->IAbility()->PassiveCooldownRemainingPercentage() : 0.0f;
    default:
        ASSERT(false);
        return 0.0f;
    }
}
