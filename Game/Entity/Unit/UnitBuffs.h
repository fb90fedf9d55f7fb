// The unit component that carries a unit's buffs (member `buffs` of IUnit). A buff is applied as
// a pending buff, becomes active once its start time has come and the stacking rules of its kind
// allow it, dies, and is cleaned up a fixed time after its death. The component keeps the active
// buffs sorted into the lists other components ask for (dynamic modifiers by type, the reactions
// to a prevented death by priority, override shaders, children that cause visibility), answers the
// unit's dynamic modifier totals and remembers the unit that earns its death reward instead of
// the killer.
//
// Every buff it lists is owned by its unit; the lists are empty and the reward earner cleared
// before the component is destroyed.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/FixedArray.h"
#include "Core/Type/PartKeptChecksum.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/BuffDuplicateQuery.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/Entity/Unit/UnitTrait.h"

#include <cstdint>

class AbilityAmplifiedUseStates;
class Entity;
class IBuff;
class IBuffDef;
class UnitBuffsDef;
struct BuffDamageEvent;
struct BuffDeathEvent;
struct BuffSetup;
struct Ownership;
struct Vector3;
struct WorldActionResult;

class UnitBuffs : public Archivable, public Checksummable
{
public:
    // Passes of one pending update: buffs that apply buffs starting at once become active in the
    // same update, but a kind that keeps applying itself stops here with a report.
    static constexpr int32_t kMaxPendingUpdatePassCount = 16;
    // Kinds a best-of dynamic modifier total tells apart.
    static constexpr int32_t kMaxDynamicTotalKindCount = 5;

    UnitBuffs(Entity* thisEntity, const UnitBuffsDef& def);
    // Asserts that every list is empty and no reward earner is set.
    ~UnitBuffs();
    UnitBuffs(const UnitBuffs&) = delete;
    UnitBuffs& operator=(const UnitBuffs&) = delete;

    // "activeBuffs", "pendingBuffs", "deadBuffs", one "activeBuffsWith<type name>" per dynamic
    // modifier type in value order, "onOwnerDeathWhenCannotDieBuffs", "overrideShaderBuffs",
    // "visibilityChildrenBuffs", "overrideDeathRewardEarnerUnit". The entries are checked once the
    // whole state is read (RestoreNonArchivableState).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The 21 lists' id checksums plus the reward earner's id, wrapping at 32 bits. Inline, so that
    // a unit adds its three main lists and the earner without a call. The sub-lists hold active
    // buffs alone, and most units have none: their 18 lists are passed over then, which is most of
    // what the sum would cost.
    void GetChecksum(int32_t& checksum) const override
    {
        checksum = static_cast<int32_t>(listsSum.Get([this] {
            uint32_t sum = activeBuffs.IdChecksum() + pendingBuffs.IdChecksum() + deadBuffs.IdChecksum() +
                           EntityIdTerm(overrideDeathRewardEarnerUnit);
            if (!activeBuffs.IsEmpty())
                sum += SubListsChecksum();
            else
                CheckSubListsEmpty();
            return sum;
        }));
    }
    // The kept sum GetChecksum answers, which the unit gathers with its other parts' kept sums.
    PartKeptChecksum& KeptSum() { return listsSum; }

    // A pending buff of the proxy's kind on this unit, set up with setup (its owner is this unit);
    // with copyParentState it takes the state of setup.parentBuff. Without a start delay the
    // stacking rules are asked at once: a buff that would lose creates nothing. Null then, and
    // without a proxy.
    Entity* AddBuff(Entity* proxyBuff, const BuffSetup& setup, bool copyParentState);
    // The buffs whose start time has come become active or are released, pass after pass while
    // the passes find ready buffs. Nothing happens while the unit is dead.
    void UpdatePendingBuffs();
    // Time actions of the live active buffs (not while the unit is dead), the pending update,
    // dead buffs to the dead list, and the release of those whose clean-up is due.
    void UpdateActiveAndDeadBuffs();

    // The stacking rules of proxyCompareBuff's kind over the active buffs, for a new buff of
    // level, source ability kind and ownership; referenceBuff (or null) is what the value filters
    // compare with.
    BuffDuplicateQuery QueryDuplicates(const Entity* referenceBuff, const Entity* proxyCompareBuff,
                                       const Entity* proxySourceAbility, int32_t level,
                                       const Ownership& ownership) const;

    // A pending buff of the kind that is not dead.
    bool HasPendingBuff(const Entity* proxyBuff) const;
    // The first active buff of the kind that is not dead; null for none.
    Entity* FindActiveBuff(const Entity* proxyBuff) const;
    // Whether any buff is pending, active or waiting for its clean-up.
    bool OwnsAnyBuff() const;
    // The definition kills the unit once it owns no buff.
    bool KillsWhenNoBuffsOwned() const;

    // Every active buff whose definition has all the traits dies (its death events run).
    void MakeDeadBuffsWithTraits(const BuffTrait* buffTraits, int32_t buffTraitCount, const UnitTrait* unitTraits,
                                 int32_t unitTraitCount);
    void MakeDeadBuffsOfKind(const Entity* proxyBuff);
    // The unit was made dead: the active buffs whose kind ends with its owner die.
    void MakeDeadOnOwnerMadeDead();
    // The ability leaves ownerUnit (this unit): the buffs it sourced whose kind ends with it die,
    // and such pending ones are released at once.
    void MakeDeadOnSourceAbilityDetached(const Entity* ownerUnit, const Entity* ability);
    // Ends and releases every buff; silent runs no death events.
    void ReleaseAllBuffs(bool silent);
    // Lets go of every buff and the reward earner without touching them: the world releases
    // the buffs itself when it tears a whole state down.
    void ForgetBuffs();
    // The unit leaves the world: every buff goes silently and the reward earner is let go.
    void Release();
    // The unit leaves the world: a reward earner that is unit is let go.
    void ClearReferencesTo(const Entity* unit);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();
    // After a state was read: an entry that is not a buff of this unit, is listed twice or is in
    // a sub-list without being active is reported and dropped; a reward earner that is not a unit
    // is reported and cleared.
    void RestoreNonArchivableState();
    // Once per shown frame of the unit: the effect hooks of every active and dead buff.
    void UpdateEffectHooks();

    // Sets the earner when none is set, or clears it when one is (asserted).
    void SetOverrideDeathRewardEarner(Entity* unit);
    Entity* OverrideDeathRewardEarner() const { return overrideDeathRewardEarnerUnit; }

    // OnAbilityStarted on the live active buffs: the ability (and its kind), its target and target
    // point and the use's amplified states.
    void TriggerAbilityStarted(Entity* ability, Entity* target, const Vector3& targetPoint,
                               const AbilityAmplifiedUseStates& amplifiedUseStates);
    // OnAbilityUsed on the live active buffs, with the ability and its kind.
    void TriggerAbilityUsed(Entity* ability);
    // The respawned unit's pending buffs whose kind ends with its owner go, then
    // OnCurrentSpawnerRespawn on the live active buffs.
    void TriggerCurrentSpawnerRespawn();
    // The other trigger events of the unit's live active buffs, walked as above with the fields
    // each event carries (the buffs' per-event operations name them). The damage events before the
    // hit lands merge the buffs' results; under FinalDamageCalculated each buff is given the damage
    // less what the buffs before it absorbed, never below 0.
    void TriggerDayNightStateChanged();
    void TriggerHeroKillAssist(Entity* killedHero);
    void TriggerCaptureFinished(Entity* capturingUnit);
    WorldActionResult TriggerPendingDamageByCurrentSpawnerForAddDamage(const BuffDamageEvent& damage);
    WorldActionResult TriggerPendingDamageByCurrentSpawnerForDamageEffects(const BuffDamageEvent& damage);
    WorldActionResult TriggerCurrentSpawnerFinalDamageResolving(const BuffDamageEvent& damage);
    WorldActionResult TriggerCurrentSpawnerFinalDamageCalculated(const BuffDamageEvent& damage);
    void TriggerCurrentSpawnerDamageTaken(const BuffDamageEvent& damage);
    void TriggerCurrentSpawnerLevelUp();
    void TriggerTargetCaptureFinishedByCurrentSpawner(Entity* capturedUnit);
    void TriggerTargetDamagedByCurrentSpawner(const BuffDamageEvent& damage);
    void TriggerTargetHealedByCurrentSpawner(Entity* healedUnit, float amountHealed);
    void TriggerCurrentSpawnerDeath(const BuffDeathEvent& death);
    // Only the reactions of the highest priority among the prevented-death buffs run, and those
    // whose kind always runs.
    void TriggerCurrentSpawnerDeathWhenCannotDie(const BuffDeathEvent& death);
    void TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(const BuffDeathEvent& death);
    void TriggerTargetDeathByCurrentSpawner(const BuffDeathEvent& death);
    void TriggerTargetDeathByCurrentSpawnerFirstTime(const BuffDeathEvent& death);
    // Only the live active buff whose entity id is sourceBuffId hears of the stop.
    void TriggerEventPhysicsStopped(UnitEventPhysicsEventType eventType, UnitEventPhysicsStopType stopType,
                                    int32_t sourceBuffId);
    void TriggerEventPhysicsTravelDone(UnitEventPhysicsEventType eventType);
    void TriggerSkillShotCollision(Entity* unitHit);
    void TriggerPendingBuffNegated(Entity* negatedBuffFirstSpawner);
    void TriggerCurrentSpawnerTeamIndexChanged();
    void TriggerCannotUseAbilityDueToTraits();
    void TriggerUnitCreated(Entity* createdUnit);
    void TriggerQuestWon();
    void TriggerCreepCampRespawnedWithBait();
    void TriggerExplicitTriggerEvent(const char* label, float value, Entity* triggerTarget,
                                     const Vector3& triggerTargetPoint);

    // The unit's total of the dynamic modifier over its active buffs: for the best-of movement
    // speed types each kind adds its largest value (never below 0), for the others every value adds.
    float DynamicFloatModifierTotal(UnitDynamicFloatModifierType type) const;

    const EntityList& ActiveBuffs() const { return activeBuffs; }
    const EntityList& PendingBuffs() const { return pendingBuffs; }
    const EntityList& DeadBuffs() const { return deadBuffs; }
    const EntityList& ActiveBuffsWithDynamicModifier(UnitDynamicFloatModifierType type) const;
    const EntityList& OnOwnerDeathWhenCannotDieBuffs() const { return onOwnerDeathWhenCannotDieBuffs; }
    const EntityList& OverrideShaderBuffs() const { return overrideShaderBuffs; }
    const EntityList& VisibilityChildrenBuffs() const { return visibilityChildrenBuffs; }

private:
    bool IsOwnerDead() const;
    // Calls receive with each active buff that is not dead, in list order; a buff that dies or
    // leaves on the way receives nothing after that.
    template <typename Receive>
    void ForEachLiveActiveBuff(Receive receive);
    // One ready buff of a pass: activated, or released when dead, negated or refused.
    void StartReadyBuff(Entity* buff);
    // Whether the pending buff may become active; a winning buff replaces its duplicate.
    bool ResolveStacking(Entity* buff);
    void ReplaceDuplicate(Entity* buff, Entity* duplicate);
    void NegatePendingBuff(const IBuff& buff);
    // With add, the buff joins the sub-lists its kind names; else it leaves every sub-list.
    void UpdateSubLists(Entity* buff, bool add);
    // The buff leaves the world without its start or death events.
    void ReleaseBuffEntity(Entity* buff);
    // Drops, with a report, every entry of list that is not a buff of this unit, is listed
    // earlier in list, is in earlier or earliest (null for none) or, with mustBeActive, is not
    // in the active buffs.
    void DropBadEntries(EntityList& list, const char* key, const EntityList* earlier, const EntityList* earliest,
                        bool mustBeActive);

    // The 21 lists in their archive order, each with its key (formatted only when read).
    template <typename Self, typename ListAction>
    static void VisitLists(Self& self, ListAction action);
    // The 18 sub-lists of active buffs, after the three main lists in that order.
    template <typename Self, typename ListAction>
    static void VisitSubLists(Self& self, ListAction action);
    uint32_t SubListsChecksum() const;
    // Builds with assertions check that a unit without active buffs has none in a sub-list.
#ifdef NDEBUG
    void CheckSubListsEmpty() const
    {
    }
#else
    void CheckSubListsEmpty() const;
#endif

    Entity* thisEntity;
    const UnitBuffsDef& def;
    EntityList activeBuffs;
    EntityList pendingBuffs;
    EntityList deadBuffs;
    // Beside the three lists, which every checksum reads with it; the sub-lists below only while
    // a buff is active.
    Entity* overrideDeathRewardEarnerUnit = nullptr;
    FixedArray<EntityList, kUnitDynamicFloatModifierTypeCount> activeBuffsWithDynamicModifier;
    EntityList onOwnerDeathWhenCannotDieBuffs;
    EntityList overrideShaderBuffs;
    EntityList visibilityChildrenBuffs;
    // Most units hold no buff for minutes: marked wherever a list or the earner is written.
    PartKeptChecksum listsSum;

    template <typename Io>
    void Visit(Io& io);
};
