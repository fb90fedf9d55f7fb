/*
 * Runs the buffs a unit owns through three lists: AddBuff queues a new buff as pending,
 * UpdatePendingBuffs starts those whose time has come if the stacking rules let them, and
 * UpdateActiveAndDeadBuffs moves ended ones to the dead list and releases them once their clean-up
 * is due. The sub-lists index active buffs by what their kind offers, so they must change together
 * with the active list. Triggers walk a copy of the active list, because a buff's actions may add,
 * end or remove buffs during the walk. Changes to the lists mark listsSum, so that a kept checksum
 * is not used after them.
 */
#include "Game/Entity/Unit/UnitBuffs.h"

#include "Core/Math/MathLib.h"
#include "Core/String/FixedString.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Buff/BuffDamageEvent.h"
#include "Game/Entity/Buff/BuffDeathEvent.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Buff/IBuffDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/UnitBuffsDef.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

#include <cmath>

namespace
{
// Start delays closer to zero than this count as none, so AddBuff makes its early stacking check
// for them.
constexpr float kStartDelayTolerance = 0.0001f;

using DynamicType = UnitDynamicFloatModifierType;

// Puts the type's name after a fixed prefix, so changing what ToString gives for a type also
// changes the archive key of its list.
FixedString<64> DynamicListKey(int32_t type)
{
    FixedString<64> key;
    key.Format("activeBuffsWith%s", ToString(static_cast<DynamicType>(type)));
    return key;
}

// A list's archive key, formatted only when it is read: the checksum, set-up and clean-up walk the
// lists without their keys, and a checksum formats nothing.
class ListKey
{
public:
    // Keeps the pointer only, so the text must outlive the key; the callers pass string literals.
    explicit ListKey(const char* fixed)
        : fixed(fixed)
    {
    }
    // Leaves fixed null, which is how Text knows that the key must be formatted from the type.
    explicit ListKey(int32_t dynamicType)
        : dynamicType(dynamicType)
    {
    }

    const char* Text() const
    {
        if (fixed != nullptr)
            return fixed;
        // An empty buffer means not formatted yet, so the work is done once per key. The text
        // belongs to this object and is good only while the key lives.
        if (formatted.IsEmpty())
            formatted = DynamicListKey(dynamicType);
        return formatted.GetBuffer();
    }

private:
    const char* fixed = nullptr;
    int32_t dynamicType = -1;
    // Mutable because Text is const and fills it on first use.
    mutable FixedString<64> formatted;
};

// The ownership the stacking rules compare: the ownership unit's current one when the buff has
// one, else the one it kept.
Ownership StackingOwnership(const IBuff& buff)
{
    const Entity* unit = buff.OwnershipUnit();
    if (unit != nullptr && unit->IUnit() != nullptr)
        return unit->IUnit()->ownership.GetOwnership();
    return buff.OwnershipUnitOwnership();
}

// The same choice as StackingOwnership, made from the setup because no buff exists yet when
// AddBuff asks for duplicates.
Ownership SetupOwnership(const BuffSetup& setup)
{
    if (setup.ownershipUnit != nullptr && setup.ownershipUnit->IUnit() != nullptr)
        return setup.ownershipUnit->IUnit()->ownership.GetOwnership();
    return setup.ownership;
}

// Replaces whatever the target list held. Walks that can run buff actions go over such a copy,
// since those actions may change the live list under the iterator.
void CopyList(const EntityList& from, EntityList& to)
{
    to.Clear();
    to.InsertRange(to.End(), from.Begin(), from.End());
}

// Types whose values do not add up within one kind of buff: DynamicFloatModifierTotal takes the
// largest value per kind and sums those.
bool IsBestOfType(DynamicType type)
{
    return type == DynamicType::BestMaxMovementSpeedAdditive || type == DynamicType::BestMaxMovementSpeedScalar;
}

// Whether a matching buff at level and start replaces the candidate under the keep type.
bool ReplacesCandidate(BuffStackingOverLimitKeepType keepType, const IBuff& buff, const IBuff& candidate,
                       const Entity* newProxySourceAbility)
{
    // The candidate is the buff that will have to give way, so each case asks whether this buff is
    // less worth keeping than the candidate.
    const int32_t level = buff.Level();
    const int32_t candidateLevel = candidate.Level();
    const float start = buff.StartTime();
    const float candidateStart = candidate.StartTime();
    switch (keepType)
    {
    case BuffStackingOverLimitKeepType::PreferHigherLevelNewBuffs:
        // The lowest level gives way, then the earliest start: at equal levels a buff started at 5
        // s replaces a candidate started at 8 s.
        return level < candidateLevel || (level == candidateLevel && start < candidateStart);
    case BuffStackingOverLimitKeepType::PreferHigherLevelOldBuffs:
        // The same order of levels, but on a tie the latest start gives way, so the older buffs
        // stay.
        return level < candidateLevel || (level == candidateLevel && start > candidateStart);
    case BuffStackingOverLimitKeepType::PreferHigherLevelOldBuffsOrDifferentSourceAbility:
        // A buff from another source ability than the new one's becomes the candidate at any
        // level; one from the same ability is weighed by level and start.
        if (buff.ProxySourceAbility() != newProxySourceAbility)
            return true;
        return level < candidateLevel || (level == candidateLevel && start > candidateStart);
    case BuffStackingOverLimitKeepType::PreferNewBuffs:
        // Equal starts do not replace, so of buffs started at the same moment the first in list
        // order stays the candidate.
        return start < candidateStart;
    case BuffStackingOverLimitKeepType::PreferOldBuffs:
        return start > candidateStart;
    default:
        ASSERT(false);
        return false;
    }
}

// Decides between the new buff and the candidate QueryDuplicates has settled on. The answer
// matters only once the stacking limit is reached; below it both can stay.
bool NewBuffWins(BuffStackingOverLimitKeepType keepType, const IBuff& candidate, int32_t newLevel,
                 const Entity* newProxySourceAbility)
{
    const int32_t candidateLevel = candidate.Level();
    switch (keepType)
    {
    case BuffStackingOverLimitKeepType::PreferHigherLevelNewBuffs:
        // A tie goes to the new buff: against a candidate of level 3 a new level 3 wins and a new
        // level 2 does not.
        return candidateLevel <= newLevel;
    case BuffStackingOverLimitKeepType::PreferHigherLevelOldBuffs:
        // A tie goes to the old buff: against a candidate of level 3 the new buff needs level 4.
        return candidateLevel < newLevel;
    case BuffStackingOverLimitKeepType::PreferHigherLevelOldBuffsOrDifferentSourceAbility:
        // The new buff loses only to a candidate of equal or higher level from the same source
        // ability; one from another ability gives way at any level.
        return !(candidateLevel >= newLevel && candidate.ProxySourceAbility() == newProxySourceAbility);
    case BuffStackingOverLimitKeepType::PreferNewBuffs:
        return true;
    // PreferOldBuffs ends here: at the limit the new buff is refused.
    default:
        return false;
    }
}

// Every stacking filter of the kind holds between buff and the new buff.
bool MatchesFilters(const IBuffDef& kind, const Entity* proxyCompareBuff, const IBuff& buff,
                    const Entity* referenceBuff)
{
    // Without filters every buff matches, so the limit then covers all buffs that pass the
    // ownership test, whatever their kind.
    for (BuffStackingFilterType filter : kind.buffStackingFilters)
    {
        switch (filter)
        {
        case BuffStackingFilterType::SameDefId:
            // Definitions are compared by address and through the proxy, because AddBuff asks
            // before an entity of the new buff exists.
            if (buff.ThisEntity()->Def() != proxyCompareBuff->Def())
                return false;
            break;
        case BuffStackingFilterType::SameBuffFloatValues:
            // Filters on state need a real buff to read from. AddBuff has one only when it copies
            // a parent's state; a null reference is reported and counts as no match.
            if (!ASSERT_AS(referenceBuff != NULL, "stateReferenceBuff != NULL") ||
                !buff.HasSameBuffFloatValues(*referenceBuff->IBuff()))
                return false;
            break;
        case BuffStackingFilterType::SameBuffCompareUnit:
            if (!ASSERT_AS(referenceBuff != NULL, "stateReferenceBuff != NULL") ||
                buff.BuffCompareUnit() != referenceBuff->IBuff()->BuffCompareUnit())
                return false;
            break;
        case BuffStackingFilterType::SameFilterTrait:
            // Compares the traits named by the two kinds, so buffs of different definitions can
            // share one limit.
            if (buff.Def().buffStackingFilterTrait != kind.buffStackingFilterTrait)
                return false;
            break;
        default:
            ASSERT(false);
            break;
        }
    }
    return true;
}
} // namespace

// Gives the action each list with its key, main lists before sub-lists. Set-up, archiving and
// clean-up all go through here, so a list added to the class must be added here or in
// VisitSubLists to be handled by them.
template <typename Self, typename ListAction>
void UnitBuffs::VisitLists(Self& self, ListAction action)
{
    action(ListKey("activeBuffs"), self.activeBuffs);
    action(ListKey("pendingBuffs"), self.pendingBuffs);
    action(ListKey("deadBuffs"), self.deadBuffs);
    VisitSubLists(self, action);
}

// Self may be const, as in SubListsChecksum, or not, as in UpdateSubLists, so one walk serves
// both.
template <typename Self, typename ListAction>
void UnitBuffs::VisitSubLists(Self& self, ListAction action)
{
    // The index is both the list's slot and the modifier type its key is formatted from, so the
    // two cannot drift apart.
    for (int32_t i = 0; i < kUnitDynamicFloatModifierTypeCount; ++i)
        action(ListKey(i), self.activeBuffsWithDynamicModifier[i]);
    action(ListKey("onOwnerDeathWhenCannotDieBuffs"), self.onOwnerDeathWhenCannotDieBuffs);
    action(ListKey("overrideShaderBuffs"), self.overrideShaderBuffs);
    action(ListKey("visibilityChildrenBuffs"), self.visibilityChildrenBuffs);
}

UnitBuffs::UnitBuffs(Entity* thisEntity, const UnitBuffsDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
    // Each list gets the shared node factory before anything is inserted into it.
    VisitLists(*this, [](const ListKey&, EntityList& list) { list.SetNodeFactory(g_entityListNodeFactory); });
}

// The buffs must be gone by now, through Release or ForgetBuffs, which also clear the reward
// earner. The checks report what is left; the last walk only drops entries and releases no buff
// entity.
UnitBuffs::~UnitBuffs()
{
    ASSERT_AS(pendingBuffs.Count() == 0, "pendingBuffs.Count() == 0");
    ASSERT_AS(activeBuffs.Count() == 0, "activeBuffs.Count() == 0");
    ASSERT_AS(deadBuffs.Count() == 0, "deadBuffs.Count() == 0");
    for (int32_t i = 0; i < kUnitDynamicFloatModifierTypeCount; ++i)
        ASSERT_AS(activeBuffsWithDynamicModifier[i].Count() == 0, "activeBuffsWithDynamicModifier.At(i).Count() == 0");
    ASSERT_AS(onOwnerDeathWhenCannotDieBuffs.Count() == 0, "onOwnerDeathWhenCannotDieBuffs.Count() == 0");
    ASSERT_AS(overrideShaderBuffs.Count() == 0, "overrideShaderBuffs.Count() == 0");
    ASSERT_AS(visibilityChildrenBuffs.Count() == 0, "visibilityChildrenBuffs.Count() == 0");
    ASSERT_AS(overrideDeathRewardEarnerUnit == NULL, "overrideDeathRewardEarnerUnit == NULL");
    VisitLists(*this, [](const ListKey&, EntityList& list) { list.Clear(); });
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitBuffs)

template <typename Io>
void UnitBuffs::Visit(Io& io)
{
    // References are resolved through the world's entities, so without them nothing is read or
    // written and the lists stay as they are.
    WorldEntities* entities = io.Entities();
    if (entities == nullptr)
        return;
    // Any kind is taken here, so that one wrong entry costs the entry rather than the state.
    VisitLists(*this,
               [&](const ListKey& key, EntityList& list) { io.EntityReferenceList(*entities, key.Text(), list); });
    io.EntityReference(*entities, "overrideDeathRewardEarnerUnit", &overrideDeathRewardEarnerUnit);
    // Marked on writing as well, which costs no more than summing again.
    listsSum.MarkChanged();
}

// Adds the sub-lists' id sums in unsigned arithmetic, where an overflow simply wraps.
uint32_t UnitBuffs::SubListsChecksum() const
{
    uint32_t sum = 0;
    VisitSubLists(*this, [&sum](const ListKey&, const EntityList& list) { sum += list.IdChecksum(); });
    return sum;
}

#ifndef NDEBUG
// For a moment when no buff is active: a sub-list may hold active buffs only, so each must then be
// empty.
void UnitBuffs::CheckSubListsEmpty() const
{
    VisitSubLists(*this, [](const ListKey&, const EntityList& list) { ASSERT(list.IsEmpty()); });
}
#endif

// Creates a buff of the proxy's kind and queues it as pending; it takes effect only when
// UpdatePendingBuffs starts it. The result is null when an input is missing, creation fails or the
// stacking rules already refuse the buff, so callers must expect null.
Entity* UnitBuffs::AddBuff(Entity* proxyBuff, const BuffSetup& setup, bool copyParentState)
{
    if (!ASSERT_AS(proxyBuff != NULL, "proxyBuff != NULL"))
        return nullptr;
    const IBuffDef* kind = IBuffDef::FromDef(proxyBuff->Def());
    World* world = thisEntity->World();
    if (!ASSERT(kind != NULL) || !ASSERT(world != NULL))
        return nullptr;
    // An early refusal, which spares creating an entity that would lose. It covers only buffs that
    // start at once, since the active buffs may change during a longer delay; StartReadyBuff
    // applies the rules again in either case. A limit of zero or less means no limit.
    if (std::fabs(setup.startDelay) < kStartDelayTolerance && kind->stackingLimit > 0)
    {
        // The parent stands in for the new buff in state filters only when its state is to be
        // copied, for only then will the new buff take that state over.
        const BuffDuplicateQuery query = QueryDuplicates(copyParentState ? setup.parentBuff : nullptr, proxyBuff,
                                                         setup.proxySourceAbility, setup.level, SetupOwnership(setup));
        if (query.count >= kind->stackingLimit && !query.newWins)
        {
            // The callback runs on the buff that stays, since the refused one has no entity here.
            if (kind->triggerFailedStartCallback && query.duplicateBuffToRemove != nullptr)
                query.duplicateBuffToRemove->IBuff()->TriggerFailedStartSamePendingBuff();
            return nullptr;
        }
    }
    Entity* buff = world->Entities().CreateEntity(proxyBuff->Def(), nullptr);
    if (!ASSERT(buff != NULL) || !ASSERT(buff->IBuff() != NULL))
        return nullptr;
    // Copied because the owner must be this unit, whatever the caller filled in.
    BuffSetup ownSetup = setup;
    ownSetup.owner = thisEntity;
    buff->IBuff()->Init(ownSetup);
    pendingBuffs.PushBack(buff);
    listsSum.MarkChanged();
    // The parent's state is copied after Init, so that Init cannot overwrite it.
    if (copyParentState && ASSERT_AS(setup.parentBuff != NULL, "sourceBuff != NULL"))
        buff->IBuff()->CopyStateFrom(setup.parentBuff);
    return buff;
}

// An owner without a unit part counts as not dead.
bool UnitBuffs::IsOwnerDead() const
{
    return thisEntity->IUnit() != nullptr && thisEntity->IUnit()->death.IsDead();
}

// Starts the pending buffs that are due, in passes: a started buff's actions may queue more buffs
// that start at once, and the next pass takes them up in the same update. A dead owner starts
// none, and its pending buffs stay queued.
void UnitBuffs::UpdatePendingBuffs()
{
    if (IsOwnerDead() || pendingBuffs.IsEmpty())
        return;
    const World* world = thisEntity->World();
    if (!ASSERT(world != NULL))
        return;
    EntityList ready;
    // With a cap of N, passes 0 to N - 1 start buffs. Should any still be ready at pass N, they
    // are reported and left pending, so buffs that keep applying each other cannot hang the
    // update.
    for (int32_t pass = 0;; ++pass)
    {
        ready.Clear();
        const float now = world->GetTimeSeconds();
        // The ready buffs are collected first and started afterwards, because starting one changes
        // pendingBuffs. A buff due exactly now is ready.
        for (EntityList::ConstIterator i = pendingBuffs.Begin(); i != pendingBuffs.End(); ++i)
        {
            if ((*i)->IBuff()->StartTime() <= now)
                ready.PushBack(*i);
        }
        if (ready.IsEmpty())
            break;
        if (pass == kMaxPendingUpdatePassCount)
        {
            REPORT_ERROR("%s kept applying buffs that start at once: %d passes ran, %d ready buffs wait for the next "
                         "update.",
                         thisEntity->ToString().GetBuffer(), kMaxPendingUpdatePassCount, ready.Count());
            break;
        }
        for (EntityList::ConstIterator i = ready.Begin(); i != ready.End(); ++i)
        {
            // An earlier buff's actions may have taken a ready buff away already.
            if (pendingBuffs.Contains(*i))
                StartReadyBuff(*i);
        }
    }
    ready.Clear();
}

// Takes one ready buff out of the pending list, into the active lists if it may start and to its
// release if not. Stacking is settled while the buff is still pending, and the buff is listed as
// active before Activate runs, so that its own actions already find it there.
void UnitBuffs::StartReadyBuff(Entity* buff)
{
    IBuff& part = *buff->IBuff();
    bool activate = false;
    if (!part.IsDead())
    {
        // Immunity is tested before stacking, so a negated buff does not push out a duplicate.
        if (thisEntity->IUnit()->traits.HasTrait(UnitTrait::AbilityImmune) &&
            part.Def().HasBuffTrait(BuffTrait::NegatedByAbilityImmunity))
            NegatePendingBuff(part);
        else
            activate = ResolveStacking(buff);
        const IUnit& unit = *thisEntity->IUnit();
        Entity* player = unit.ownership.GetPlayer();
        // Asked for when a negative buff reaches the player's own hero, even if the buff was
        // negated or refused just above.
        if (part.Def().HasBuffTrait(BuffTrait::Negative) && player != nullptr && player->IPlayer() != nullptr &&
            player->IPlayer()->avatar.Hero() == thisEntity)
            player->IPlayer()->shopTransactionHistory.RequestClear();
    }
    pendingBuffs.TryRemove(buff);
    listsSum.MarkChanged();
    // A duplicate's death events may have ended the buff that replaces it.
    if (!activate || part.IsDead())
    {
        // The buff never became active, so it is released at once instead of waiting in deadBuffs.
        ReleaseBuffEntity(buff);
        return;
    }
    // The active list and the sub-lists change together, before any action of the buff can look at
    // them.
    activeBuffs.PushBack(buff);
    UpdateSubLists(buff, true);
    part.Activate();
    // Actions due at the start run in this same update. Activate may already have ended the buff,
    // hence the test.
    if (!part.IsDead())
        part.UpdateTimeActions();
}

// Calls receive for the buffs that were active when the walk began. Buffs that a receiver's
// actions add are not called this time, and each entry is tested again at its turn, so one that
// ended or left the list meanwhile is skipped.
template <typename Receive>
void UnitBuffs::ForEachLiveActiveBuff(Receive receive)
{
    EntityList receivers;
    CopyList(activeBuffs, receivers);
    for (EntityList::ConstIterator i = receivers.Begin(); i != receivers.End(); ++i)
    {
        if (!(*i)->IBuff()->IsDead() && activeBuffs.Contains(*i))
            receive(*(*i)->IBuff());
    }
    receivers.Clear();
}

// Shows the immunity text, then lets the unit's active buffs react. The negated buff is still
// pending, so it is not among them.
void UnitBuffs::NegatePendingBuff(const IBuff& buff)
{
    thisEntity->IUnit()->floatingText.Show(MainViewFloatingTextType::Immune);
    TriggerPendingBuffNegated(buff.FirstSpawner());
}

void UnitBuffs::TriggerAbilityStarted(Entity* ability, Entity* target, const Vector3& targetPoint,
                                      const AbilityAmplifiedUseStates& amplifiedUseStates)
{
    // The proxy stands for the ability's kind. It is null for a null ability or one without a
    // definition, and the buffs are called all the same.
    Entity* proxy = ability != nullptr && ability->Def() != nullptr ? ability->Def()->proxyEntity : nullptr;
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        receiver.TriggerAbilityStarted(ability, proxy, target, targetPoint, amplifiedUseStates);
    });
}

void UnitBuffs::TriggerAbilityUsed(Entity* ability)
{
    Entity* proxy = ability != nullptr && ability->Def() != nullptr ? ability->Def()->proxyEntity : nullptr;
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerAbilityUsed(ability, proxy); });
}

void UnitBuffs::TriggerDayNightStateChanged()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerDayNightStateChanged(); });
}

void UnitBuffs::TriggerHeroKillAssist(Entity* killedHero)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerHeroKillAssist(killedHero); });
}

void UnitBuffs::TriggerCaptureFinished(Entity* capturingUnit)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerCaptureFinished(capturingUnit); });
}

// The buffs answer in list order and their results are merged into one; with no live active buff
// the caller gets a default result.
WorldActionResult UnitBuffs::TriggerPendingDamageByCurrentSpawnerForAddDamage(const BuffDamageEvent& damage)
{
    WorldActionResult merged;
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        merged.Merge(receiver.TriggerPendingDamageByCurrentSpawnerForAddDamage(damage));
    });
    return merged;
}

WorldActionResult UnitBuffs::TriggerPendingDamageByCurrentSpawnerForDamageEffects(const BuffDamageEvent& damage)
{
    WorldActionResult merged;
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        merged.Merge(receiver.TriggerPendingDamageByCurrentSpawnerForDamageEffects(damage));
    });
    return merged;
}

WorldActionResult UnitBuffs::TriggerCurrentSpawnerFinalDamageResolving(const BuffDamageEvent& damage)
{
    WorldActionResult merged;
    ForEachLiveActiveBuff(
        [&](const IBuff& receiver) { merged.Merge(receiver.TriggerCurrentSpawnerFinalDamageResolving(damage)); });
    return merged;
}

WorldActionResult UnitBuffs::TriggerCurrentSpawnerFinalDamageCalculated(const BuffDamageEvent& damage)
{
    WorldActionResult merged;
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        // A shield sees only what the shields before it let through.
        BuffDamageEvent remaining = damage;
        // With 30 of 100 damage absorbed so far the next receiver is shown 70; with 120 absorbed
        // the floor gives 0 rather than -20. The caller's event is not changed.
        remaining.damageDealt = Max(damage.damageDealt - merged.damageAbsorbed, 0.0f);
        merged.Merge(receiver.TriggerCurrentSpawnerFinalDamageCalculated(remaining));
    });
    return merged;
}

void UnitBuffs::TriggerCurrentSpawnerDamageTaken(const BuffDamageEvent& damage)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerCurrentSpawnerDamageTaken(damage); });
}

void UnitBuffs::TriggerCurrentSpawnerLevelUp()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerCurrentSpawnerLevelUp(); });
}

void UnitBuffs::TriggerTargetCaptureFinishedByCurrentSpawner(Entity* capturedUnit)
{
    ForEachLiveActiveBuff(
        [&](const IBuff& receiver) { receiver.TriggerTargetCaptureFinishedByCurrentSpawner(capturedUnit); });
}

void UnitBuffs::TriggerTargetDamagedByCurrentSpawner(const BuffDamageEvent& damage)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerTargetDamagedByCurrentSpawner(damage); });
}

void UnitBuffs::TriggerTargetHealedByCurrentSpawner(Entity* healedUnit, float amountHealed)
{
    ForEachLiveActiveBuff(
        [&](const IBuff& receiver) { receiver.TriggerTargetHealedByCurrentSpawner(healedUnit, amountHealed); });
}

void UnitBuffs::TriggerCurrentSpawnerDeath(const BuffDeathEvent& death)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerCurrentSpawnerDeath(death); });
}

// Runs the buffs of the top priority, plus those whose kind asks to run in any case. With
// priorities 5, 5 and 2 the first two act, and the third only if its kind sets
// alwaysExecuteOnOwnerDeathWhenCannotDie.
void UnitBuffs::TriggerCurrentSpawnerDeathWhenCannotDie(const BuffDeathEvent& death)
{
    if (onOwnerDeathWhenCannotDieBuffs.IsEmpty())
        return;
    // UpdateSubLists keeps this list sorted from high to low, so the first entry has the top
    // priority. It is read once, before any action runs, so the end of a top buff during the walk
    // does not let lower ones in.
    const int32_t topPriority =
        onOwnerDeathWhenCannotDieBuffs.First()->IBuff()->Def().onOwnerDeathWhenCannotDiePriority;
    EntityList receivers;
    CopyList(onOwnerDeathWhenCannotDieBuffs, receivers);
    for (EntityList::ConstIterator i = receivers.Begin(); i != receivers.End(); ++i)
    {
        const IBuff& receiver = *(*i)->IBuff();
        // An earlier receiver's actions may have ended this buff or taken it off the list.
        if (receiver.IsDead() || !onOwnerDeathWhenCannotDieBuffs.Contains(*i))
            continue;
        const IBuffDef& kind = receiver.Def();
        if (kind.onOwnerDeathWhenCannotDiePriority == topPriority || kind.alwaysExecuteOnOwnerDeathWhenCannotDie)
            receiver.TriggerCurrentSpawnerDeathWhenCannotDie(death);
    }
    receivers.Clear();
}

void UnitBuffs::TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(const BuffDeathEvent& death)
{
    ForEachLiveActiveBuff(
        [&](const IBuff& receiver) { receiver.TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(death); });
}

void UnitBuffs::TriggerTargetDeathByCurrentSpawner(const BuffDeathEvent& death)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerTargetDeathByCurrentSpawner(death); });
}

void UnitBuffs::TriggerTargetDeathByCurrentSpawnerFirstTime(const BuffDeathEvent& death)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerTargetDeathByCurrentSpawnerFirstTime(death); });
}

// Tells only the active buff whose entity id is sourceBuffId; if that buff has ended or left the
// list, no buff is told.
void UnitBuffs::TriggerEventPhysicsStopped(UnitEventPhysicsEventType eventType, UnitEventPhysicsStopType stopType,
                                           int32_t sourceBuffId)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        if (receiver.ThisEntity()->GetId() == sourceBuffId)
            receiver.TriggerEventPhysicsStopped(eventType, stopType);
    });
}

void UnitBuffs::TriggerEventPhysicsTravelDone(UnitEventPhysicsEventType eventType)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerEventPhysicsTravelDone(eventType); });
}

void UnitBuffs::TriggerSkillShotCollision(Entity* unitHit)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerSkillShotCollision(unitHit); });
}

void UnitBuffs::TriggerPendingBuffNegated(Entity* negatedBuffFirstSpawner)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerPendingBuffNegated(negatedBuffFirstSpawner); });
}

void UnitBuffs::TriggerCurrentSpawnerTeamIndexChanged()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerCurrentSpawnerTeamIndexChanged(); });
}

void UnitBuffs::TriggerCannotUseAbilityDueToTraits()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerCannotUseAbilityDueToTraits(); });
}

void UnitBuffs::TriggerUnitCreated(Entity* createdUnit)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) { receiver.TriggerUnitCreated(createdUnit); });
}

void UnitBuffs::TriggerQuestWon()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerQuestWon(); });
}

void UnitBuffs::TriggerCreepCampRespawnedWithBait()
{
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerCreepCampRespawnedWithBait(); });
}

void UnitBuffs::TriggerExplicitTriggerEvent(const char* label, float value, Entity* triggerTarget,
                                            const Vector3& triggerTargetPoint)
{
    ForEachLiveActiveBuff([&](const IBuff& receiver) {
        receiver.TriggerExplicitTriggerEvent(label, value, triggerTarget, triggerTargetPoint);
    });
}

// True when the buff may start. Below the limit it may; at the limit it either replaces the
// duplicate that QueryDuplicates picked or is refused. The buff itself is the reference here, so
// state filters compare its own values rather than a parent's.
bool UnitBuffs::ResolveStacking(Entity* buff)
{
    const IBuff& part = *buff->IBuff();
    const IBuffDef& kind = part.Def();
    if (kind.stackingLimit <= 0)
        return true;
    // The buff is still pending and only activeBuffs is searched, so it does not count itself.
    const BuffDuplicateQuery query = QueryDuplicates(buff, buff->Def()->proxyEntity, part.ProxySourceAbility(),
                                                     part.Level(), StackingOwnership(part));
    // With a limit of 3, two matches leave room for this buff as the third; with three, one of
    // them must give way or this one stays out.
    if (query.count < kind.stackingLimit)
        return true;
    // The limit is above zero here, so a count that reaches it implies at least one match and thus
    // a buff to remove.
    if (!ASSERT_AS(query.duplicateBuffToRemove != NULL, "query.duplicateBuffToRemove != NULL"))
        return true;
    if (query.newWins)
    {
        ReplaceDuplicate(buff, query.duplicateBuffToRemove);
        return true;
    }
    if (kind.triggerFailedStartCallback)
        query.duplicateBuffToRemove->IBuff()->TriggerFailedStartSamePendingBuff();
    return false;
}

// Ends the duplicate with its death events. When both buffs are of the same kind, the new one also
// takes over its state and its children, so that to them the buff seems to go on.
void UnitBuffs::ReplaceDuplicate(Entity* buff, Entity* duplicate)
{
    IBuff& replaced = *duplicate->IBuff();
    // Copied first, because after MakeDead and UnlinkFamily the replaced buff's own list can no
    // longer be relied on.
    EntityList children;
    CopyList(replaced.ChildBuffs(), children);
    replaced.MakeDead(false);
    replaced.UnlinkFamily();
    // The filters may match buffs of different kinds; then neither state nor children carry over.
    if (duplicate->Def()->proxyEntity == buff->Def()->proxyEntity)
    {
        IBuff& part = *buff->IBuff();
        // The duplicate is dead but not released, so its state can still be read.
        part.CopyStateFrom(duplicate);
        for (EntityList::ConstIterator i = children.Begin(); i != children.End(); ++i)
        {
            // A child the death events already gave another parent keeps it.
            if ((*i)->IBuff() != nullptr && (*i)->IBuff()->ParentBuff() == nullptr)
                (*i)->IBuff()->SetParentBuff(buff);
        }
    }
    children.Clear();
    // Moved to deadBuffs rather than released, so that it waits there until its clean-up is due.
    // If the death events already took it off the active list, it must not be listed as dead a
    // second time.
    if (activeBuffs.TryRemove(duplicate))
    {
        listsSum.MarkChanged();
        UpdateSubLists(duplicate, false);
        deadBuffs.PushBack(duplicate);
    }
}

// Counts the active buffs that share a limit with the new one and picks the one to give way, in a
// single walk. Bad input is reported and gives the default query. The duplicateIndex is a position
// in activeBuffs, so it holds only until that list changes.
BuffDuplicateQuery UnitBuffs::QueryDuplicates(const Entity* referenceBuff, const Entity* proxyCompareBuff,
                                              const Entity* proxySourceAbility, int32_t level,
                                              const Ownership& ownership) const
{
    BuffDuplicateQuery query;
    if (!ASSERT_AS(proxyCompareBuff != NULL && proxyCompareBuff->IsProxy(), "proxyCompareBuff->IsProxy()"))
        return query;
    const IBuffDef* kind = IBuffDef::FromDef(proxyCompareBuff->Def());
    if (!ASSERT(kind != NULL))
        return query;
    const IBuff* candidate = nullptr;
    int32_t index = -1;
    for (EntityList::ConstIterator i = activeBuffs.Begin(); i != activeBuffs.End(); ++i)
    {
        // Counted before any entry is skipped, so that it is the place in activeBuffs and not
        // among the matches.
        ++index;
        const IBuff& buff = *(*i)->IBuff();
        // A listed buff that is not active takes up no room under the limit.
        if (!buff.IsActive())
            continue;
        // Within this switch, continue goes on to the next buff, while break lets this one through
        // to the filters.
        switch (kind->buffStackingOwnershipType)
        {
        case BuffStackingOwnershipType::ForAllPlayers:
            break;
        case BuffStackingOwnershipType::PerPlayer:
            // Only the player index is compared, so buffs from several units of one player share
            // the limit.
            if (StackingOwnership(buff).playerIndex != ownership.playerIndex)
                continue;
            break;
        default:
            ASSERT(false);
            continue;
        }
        if (!MatchesFilters(*kind, proxyCompareBuff, buff, referenceBuff))
            continue;
        ++query.count;
        // The first match becomes the candidate as it is; a later one must come out as less worth
        // keeping to take its place.
        if (candidate == nullptr ||
            ReplacesCandidate(kind->buffStackingOverLimitKeepType, buff, *candidate, proxySourceAbility))
        {
            candidate = &buff;
            query.duplicateIndex = index;
        }
    }
    // Without a match the query keeps its defaults for the buff to remove and for newWins.
    if (candidate != nullptr)
    {
        query.duplicateBuffToRemove = candidate->ThisEntity();
        query.newWins = NewBuffWins(kind->buffStackingOverLimitKeepType, *candidate, level, proxySourceAbility);
    }
    return query;
}

// The steps run in a fixed order: time actions of the active buffs, starts of pending ones, the
// move of ended buffs to deadBuffs, then the release of those that are due. A buff that ends in
// the first two steps therefore leaves the active list in the same update.
void UnitBuffs::UpdateActiveAndDeadBuffs()
{
    // Most units carry no buff: nothing to copy and walk.
    if (!activeBuffs.IsEmpty() && !IsOwnerDead())
    {
        EntityList running;
        CopyList(activeBuffs, running);
        for (EntityList::ConstIterator i = running.Begin(); i != running.End(); ++i)
        {
            // An earlier buff's actions may have ended this one or taken it off the list.
            if (activeBuffs.Contains(*i) && !(*i)->IBuff()->IsDead())
                (*i)->IBuff()->UpdateTimeActions();
        }
        running.Clear();
    }
    // Outside the test above, because a unit without active buffs may still have pending ones; a
    // dead owner is turned away inside.
    UpdatePendingBuffs();
    // Runs for a dead owner too, so buffs that ended along with it are still moved out and
    // released.
    for (EntityList::Iterator i = activeBuffs.Begin(); i != activeBuffs.End();)
    {
        Entity* buff = *i;
        if (!buff->IBuff()->IsDead())
        {
            ++i;
            continue;
        }
        // Erase gives the next position, so the iterator is not advanced again on this path.
        i = activeBuffs.Erase(i);
        listsSum.MarkChanged();
        UpdateSubLists(buff, false);
        deadBuffs.PushBack(buff);
    }
    for (EntityList::Iterator i = deadBuffs.Begin(); i != deadBuffs.End();)
    {
        Entity* buff = *i;
        // A dead buff may wait here over several updates before its release is allowed.
        if (!buff->IBuff()->IsCleanUpDue())
        {
            ++i;
            continue;
        }
        i = deadBuffs.Erase(i);
        listsSum.MarkChanged();
        // Released only after it has left the list, so that deadBuffs does not keep a pointer to
        // it.
        ReleaseBuffEntity(buff);
    }
}

// Must go with each change to activeBuffs. Adding enters the buff into the sub-lists its kind
// names; removing takes it out of all of them, which does no harm where it is not listed.
void UnitBuffs::UpdateSubLists(Entity* buff, bool add)
{
    listsSum.MarkChanged();
    if (!add)
    {
        // Out of every sub-list, whatever its kind names now: a definition read again since the
        // buff joined may no longer name the lists it is in, and a released buff must not stay
        // listed when its memory is reused.
        VisitSubLists(*this, [buff](const ListKey&, EntityList& list) { list.TryRemove(buff); });
        return;
    }
    const IBuffDef& kind = buff->IBuff()->Def();
    for (const BuffDynamicFloatModifier& modifier : kind.dynamicFloatModifiers)
    {
        const int32_t i = static_cast<int32_t>(modifier.dynamicModifierType);
        // A type outside the array is reported and skipped, and the kind's other modifiers still
        // count.
        if (!ASSERT_AS(activeBuffsWithDynamicModifier.IsIndexValid(i), "IsIndexValid(i)"))
            continue;
        EntityList& list = activeBuffsWithDynamicModifier[i];
        // A kind may name one type in several modifiers. DynamicFloatModifierTotal walks all
        // modifiers of each listed buff, so a second entry would count them twice.
        if (!list.Contains(buff))
            list.PushBack(buff);
    }
    // A buff already listed is reported and not entered again, or its actions would run twice for
    // one death.
    if (kind.HasEventActions(BuffActionTriggerEvent::OnCurrentSpawnerDeathWhenCannotDie) &&
        ASSERT_AS(!onOwnerDeathWhenCannotDieBuffs.Contains(buff), "!Contains(data)"))
    {
        onOwnerDeathWhenCannotDieBuffs.PushBack(buff);
        // Highest priority first: TriggerCurrentSpawnerDeathWhenCannotDie takes the top priority
        // from the first entry.
        onOwnerDeathWhenCannotDieBuffs.Sort([](const Entity* a, const Entity* b) {
            return a->IBuff()->Def().onOwnerDeathWhenCannotDiePriority >
                   b->IBuff()->Def().onOwnerDeathWhenCannotDiePriority;
        });
    }
    if (kind.overrideShader.shaderType != UnitMeshShaderType::Invalid &&
        ASSERT_AS(!overrideShaderBuffs.Contains(buff), "!Contains(data)"))
        overrideShaderBuffs.PushBack(buff);
    if (kind.childrenCauseVisibility && !visibilityChildrenBuffs.Contains(buff))
        visibilityChildrenBuffs.PushBack(buff);
}

// The end of a buff: its part lets go first, then the world takes the entity back. Callers take
// the buff off their lists beforehand and must not use the pointer afterwards.
void UnitBuffs::ReleaseBuffEntity(Entity* buff)
{
    buff->IBuff()->Release();
    World* world = buff->World();
    if (ASSERT(world != NULL))
        world->Entities().ReleaseEntity(buff);
}

// Kinds are compared through their proxy, so the argument must be a proxy; an ordinary buff entity
// matches nothing. Buffs that have died while still pending do not count.
bool UnitBuffs::HasPendingBuff(const Entity* proxyBuff) const
{
    if (!ASSERT_AS(proxyBuff != NULL, "proxyBuff != NULL"))
        return false;
    for (EntityList::ConstIterator i = pendingBuffs.Begin(); i != pendingBuffs.End(); ++i)
    {
        if ((*i)->Def()->proxyEntity == proxyBuff && !(*i)->IBuff()->IsDead())
            return true;
    }
    return false;
}

// Gives the first live buff of the kind in list order. One that has ended but not yet been moved
// out is passed over.
Entity* UnitBuffs::FindActiveBuff(const Entity* proxyBuff) const
{
    if (!ASSERT_AS(proxyBuff != NULL, "proxyBuff != NULL"))
        return nullptr;
    for (EntityList::ConstIterator i = activeBuffs.Begin(); i != activeBuffs.End(); ++i)
    {
        if ((*i)->Def()->proxyEntity == proxyBuff && !(*i)->IBuff()->IsDead())
            return *i;
    }
    return nullptr;
}

// Dead buffs that wait for their clean-up count too, so this turns false only once they have left
// the list as well.
bool UnitBuffs::OwnsAnyBuff() const
{
    return !pendingBuffs.IsEmpty() || !activeBuffs.IsEmpty() || !deadBuffs.IsEmpty();
}

bool UnitBuffs::KillsWhenNoBuffsOwned() const
{
    return def.killWhenNoBuffsOwned;
}

// Ends the active buffs that have every one of the given traits, of both sorts. With both counts
// zero no trait can be missing, so every active buff ends. An ended buff stays in activeBuffs
// until UpdateActiveAndDeadBuffs moves it out.
void UnitBuffs::MakeDeadBuffsWithTraits(const BuffTrait* buffTraits, int32_t buffTraitCount,
                                        const UnitTrait* unitTraits, int32_t unitTraitCount)
{
    EntityList buffs;
    CopyList(activeBuffs, buffs);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
    {
        IBuff& buff = *(*i)->IBuff();
        // The death events of a buff ended earlier in this walk may have taken this one off the
        // list.
        if (!activeBuffs.Contains(*i))
            continue;
        bool hasAll = true;
        for (int32_t t = 0; t < buffTraitCount && hasAll; ++t)
            hasAll = buff.Def().HasBuffTrait(buffTraits[t]);
        for (int32_t t = 0; t < unitTraitCount && hasAll; ++t)
            hasAll = buff.Def().HasUnitTrait(unitTraits[t]);
        if (hasAll)
            buff.MakeDead(false);
    }
    buffs.Clear();
}

// Covers active buffs only; a pending one of the kind is left alone and may still start.
void UnitBuffs::MakeDeadBuffsOfKind(const Entity* proxyBuff)
{
    EntityList buffs;
    CopyList(activeBuffs, buffs);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
    {
        if (activeBuffs.Contains(*i) && (*i)->Def()->proxyEntity == proxyBuff)
            (*i)->IBuff()->MakeDead(false);
    }
    buffs.Clear();
}

// Pending buffs are left alone here. None of them starts while the owner is dead, and
// TriggerCurrentSpawnerRespawn drops those whose kind should have ended with it.
void UnitBuffs::MakeDeadOnOwnerMadeDead()
{
    EntityList buffs;
    CopyList(activeBuffs, buffs);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
    {
        if (activeBuffs.Contains(*i) && (*i)->IBuff()->Def().makeDeadOnOwnerMadeDead)
            (*i)->IBuff()->MakeDead(false);
    }
    buffs.Clear();
}

// Ends the buffs tied to the detached ability. Active ones die with their death events; pending
// ones have not started, so they are released directly. A null ability ends nothing.
void UnitBuffs::MakeDeadOnSourceAbilityDetached(const Entity* ownerUnit, const Entity* ability)
{
    if (!ASSERT_AS(ownerUnit == thisEntity, "ownerUnit == thisEntity") || ability == nullptr)
        return;
    // Both must hold: the kind asks for it, and the buff came from this very ability entity, not
    // just from one of its kind.
    const auto isLinked = [ability](const Entity* buff) {
        const IBuff& part = *buff->IBuff();
        return part.Def().makeDeadOnSourceAbilityDetached && part.SourceAbility() == ability;
    };
    EntityList buffs;
    CopyList(activeBuffs, buffs);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
    {
        if (activeBuffs.Contains(*i) && isLinked(*i))
            (*i)->IBuff()->MakeDead(false);
    }
    buffs.Clear();
    // Comes after the active buffs, so that linked buffs queued by their death events are caught
    // as well.
    for (EntityList::Iterator i = pendingBuffs.Begin(); i != pendingBuffs.End();)
    {
        Entity* buff = *i;
        if (!isLinked(buff))
        {
            ++i;
            continue;
        }
        i = pendingBuffs.Erase(i);
        listsSum.MarkChanged();
        ReleaseBuffEntity(buff);
    }
}

// Pending buffs that should have ended with the owner are dropped before the active ones hear of
// the respawn, so they cannot start on the revived unit. Buffs queued by the respawn actions
// themselves are kept.
void UnitBuffs::TriggerCurrentSpawnerRespawn()
{
    for (EntityList::Iterator i = pendingBuffs.Begin(); i != pendingBuffs.End();)
    {
        Entity* buff = *i;
        if (!buff->IBuff()->Def().makeDeadOnOwnerMadeDead)
        {
            ++i;
            continue;
        }
        i = pendingBuffs.Erase(i);
        listsSum.MarkChanged();
        ReleaseBuffEntity(buff);
    }
    ForEachLiveActiveBuff([](const IBuff& receiver) { receiver.TriggerCurrentSpawnerRespawn(); });
}

void UnitBuffs::ReleaseAllBuffs(bool silent)
{
    // Death events may apply buffs to the unit again; the last pass ends them silently.
    for (int32_t pass = 0; pass <= kMaxPendingUpdatePassCount && OwnsAnyBuff(); ++pass)
    {
        listsSum.MarkChanged();
        const bool silentPass = silent || pass == kMaxPendingUpdatePassCount;
        while (!pendingBuffs.IsEmpty())
        {
            Entity* buff = pendingBuffs.First();
            pendingBuffs.Remove(buff);
            ReleaseBuffEntity(buff);
        }
        // The first entry is asked for anew each time, because death events may change the list in
        // between.
        while (!activeBuffs.IsEmpty())
        {
            Entity* buff = activeBuffs.First();
            buff->IBuff()->MakeDead(silentPass);
            activeBuffs.TryRemove(buff);
            UpdateSubLists(buff, false);
            ReleaseBuffEntity(buff);
        }
        // Here dead buffs go at once, whether or not their clean-up is due.
        while (!deadBuffs.IsEmpty())
        {
            Entity* buff = deadBuffs.First();
            deadBuffs.Remove(buff);
            ReleaseBuffEntity(buff);
        }
    }
}

// Drops the entries without ending or releasing the buff entities, unlike Release, so the entities
// must be dealt with elsewhere.
void UnitBuffs::ForgetBuffs()
{
    VisitLists(*this, [](const ListKey&, EntityList& list) { list.Clear(); });
    overrideDeathRewardEarnerUnit = nullptr;
    listsSum.MarkChanged();
}

// Ends the buffs silently from the first pass and drops the reward earner, which leaves what the
// destructor expects.
void UnitBuffs::Release()
{
    ReleaseAllBuffs(true);
    overrideDeathRewardEarnerUnit = nullptr;
    listsSum.MarkChanged();
}

// Only the reward earner is looked at, since the lists hold this unit's own buffs. A null argument
// changes nothing.
void UnitBuffs::ClearReferencesTo(const Entity* unit)
{
    if (unit != nullptr && overrideDeathRewardEarnerUnit == unit)
    {
        overrideDeathRewardEarnerUnit = nullptr;
        listsSum.MarkChanged();
    }
}

// Drops the reference whichever unit it names; the buffs stay.
void UnitBuffs::ForgetUnits()
{
    overrideDeathRewardEarnerUnit = nullptr;
    listsSum.MarkChanged();
}

// Erases entries that cannot belong in the list: null, not a buff, owned by another unit,
// repeated, already in an earlier main list or, for a sub-list, not active. Each is reported, and
// the rest of the list is kept.
void UnitBuffs::DropBadEntries(EntityList& list, const char* key, const EntityList* earlier, const EntityList* earliest,
                               bool mustBeActive)
{
    for (EntityList::Iterator i = list.Begin(); i != list.End();)
    {
        Entity* entry = *i;
        bool keep = entry != nullptr && entry->IBuff() != nullptr && entry->IBuff()->Owner() == thisEntity;
        // Looks only at the entries before this one, so the first of several equal ones stays: A,
        // B, A becomes A, B.
        for (EntityList::Iterator j = list.Begin(); keep && j != i; ++j)
            keep = *j != entry;
        keep = keep && (earlier == nullptr || !earlier->Contains(entry)) &&
               (earliest == nullptr || !earliest->Contains(entry)) && (!mustBeActive || activeBuffs.Contains(entry));
        if (keep)
        {
            ++i;
            continue;
        }
        REPORT_ERROR("The state of %s lists an entry under \"%s\" that is not one of its buffs there: %s",
                     thisEntity->ToString().GetBuffer(), key,
                     entry != nullptr ? entry->ToString().GetBuffer() : "none");
        i = list.Erase(i);
        listsSum.MarkChanged();
    }
}

// Dead buffs are included while they wait for their clean-up. The first hook decides for the pair:
// without an owner entity there, neither is updated.
void UnitBuffs::UpdateEffectHooks()
{
    for (const EntityList* list : {&activeBuffs, &deadBuffs})
    {
        for (EntityList::ConstIterator i = list->Begin(); i != list->End(); ++i)
        {
            EntityEffectHookPair& hooks = (*i)->IBuff()->EffectHooks();
            if (hooks.first.GetOwnerEntity() != nullptr)
                hooks.Update();
        }
    }
}

// Puts the lists in order after a state was read. The order of the calls settles conflicts: a buff
// listed twice stays active rather than pending, and pending rather than dead. The sub-lists come
// last, because they are checked against the corrected activeBuffs.
void UnitBuffs::RestoreNonArchivableState()
{
    // A buff sits in one of the three main lists once, and in a sub-list only while it is active.
    DropBadEntries(activeBuffs, "activeBuffs", nullptr, nullptr, false);
    DropBadEntries(pendingBuffs, "pendingBuffs", &activeBuffs, nullptr, false);
    DropBadEntries(deadBuffs, "deadBuffs", &activeBuffs, &pendingBuffs, false);
    VisitLists(*this, [this](const ListKey& key, EntityList& list) {
        // The main lists are told apart by address and left out, since the demand to be active
        // would drop each pending and dead buff.
        if (&list != &activeBuffs && &list != &pendingBuffs && &list != &deadBuffs)
            DropBadEntries(list, key.Text(), nullptr, nullptr, true);
    });
    // Visit takes an entity of any kind for this reference, so one that is not a unit is dropped
    // here.
    if (overrideDeathRewardEarnerUnit != nullptr && overrideDeathRewardEarnerUnit->IUnit() == nullptr)
    {
        REPORT_ERROR("The state of %s names a death reward earner that is not a unit: %s",
                     thisEntity->ToString().GetBuffer(), overrideDeathRewardEarnerUnit->ToString().GetBuffer());
        overrideDeathRewardEarnerUnit = nullptr;
        listsSum.MarkChanged();
    }
}

// Accepts only a change between none and some: to name another earner, clear the old one with null
// first. Setting over a set one, or clearing an empty one, is reported and changes nothing.
void UnitBuffs::SetOverrideDeathRewardEarner(Entity* unit)
{
    if (!ASSERT_AS((overrideDeathRewardEarnerUnit == NULL && unit != NULL) ||
                       (overrideDeathRewardEarnerUnit != NULL && unit == NULL),
                   "(overrideDeathRewardEarnerUnit == NULL && _overrideRewardEarner != NULL) || "
                   "(overrideDeathRewardEarnerUnit != NULL && _overrideRewardEarner == NULL)"))
        return;
    overrideDeathRewardEarnerUnit = unit;
    listsSum.MarkChanged();
}

// The type indexes the array directly, so it must be one of the kUnitDynamicFloatModifierTypeCount
// listed types.
const EntityList& UnitBuffs::ActiveBuffsWithDynamicModifier(UnitDynamicFloatModifierType type) const
{
    return activeBuffsWithDynamicModifier[static_cast<int32_t>(type)];
}

// Adds up what the unit's buffs give for one type. Ordinary types sum every matching modifier;
// best-of types take the largest value per kind and sum over the kinds. Two buffs of kind A with
// 10 and 25 and one of kind B with 5 make 40 for an ordinary type and 30 for a best-of type.
float UnitBuffs::DynamicFloatModifierTotal(UnitDynamicFloatModifierType type) const
{
    const int32_t t = static_cast<int32_t>(type);
    if (!ASSERT_AS(activeBuffsWithDynamicModifier.IsIndexValid(t), "IsIndexValid(i)"))
        return 0.0f;
    // Without a buff of the type the sum is that of nothing, asked of most units at every query.
    if (activeBuffsWithDynamicModifier[t].IsEmpty())
        return 0.0f;
    const bool bestOf = IsBestOfType(type);
    FixedArray<const Entity*, kMaxDynamicTotalKindCount> kinds;
    FixedArray<float, kMaxDynamicTotalKindCount> values;
    int32_t entryCount = 0;
    float sum = 0.0f;
    const EntityList& list = activeBuffsWithDynamicModifier[t];
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
    {
        const IBuff& buff = *(*i)->IBuff();
        WorldActionParams params;
        // Made once per buff and shared by all its modifiers.
        buff.CreateWorldActionParams(params);
        for (const BuffDynamicFloatModifier& modifier : buff.Def().dynamicFloatModifiers)
        {
            if (modifier.dynamicModifierType != type)
                continue;
            const float value = buff.GetValue(modifier.value, params);
            if (!bestOf)
            {
                sum += value;
                continue;
            }
            const Entity* kind = (*i)->Def()->proxyEntity;
            int32_t entry = 0;
            // Ends at the kind's slot, or at entryCount, the next free one, when the kind is new.
            while (entry < entryCount && kinds[entry] != kind)
                ++entry;
            if (entry == entryCount)
            {
                // With the table full, a new kind is reported and left out, while kinds already in
                // it are still compared.
                if (entryCount == kMaxDynamicTotalKindCount)
                {
                    REPORT_ERROR("Warning: unit has too many buffs with UnitDynamicFloatModifierType, skipping adding "
                                 "buff.\n\nUnit:%s\nModifierType:%s\nBuff:%s",
                                 thisEntity->ToString().GetBuffer(), ToString(type), (*i)->ToString().GetBuffer());
                    continue;
                }
                kinds[entry] = kind;
                // Starting from zero means that a kind with only negative values adds nothing: -5
                // and -3 give 0.
                values[entry] = 0.0f;
                ++entryCount;
            }
            values[entry] = values[entry] > value ? values[entry] : value;
        }
    }
    // For an ordinary type entryCount is still 0 here, so the sum stays as it is.
    for (int32_t entry = 0; entry < entryCount; ++entry)
        sum += values[entry];
    return sum;
}
