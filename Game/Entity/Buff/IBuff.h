// The buff kind's part: one running instance of a buff kind on one unit, its owner. It binds the
// buff entity to its definition and holds the run-time state: who caused the buff and through
// which ability, its level, when it started and died, its state from pending through active to
// dead, the executions of its timed actions, its three float values, compare unit and vector
// value, and the links to the parent buff that created it and the child buffs it created. The
// unit's buff component creates, activates and cleans up buffs; a definition's proxy buff holds
// the same part and never enters a world.
//
// Every reference is cleared before the part is destroyed: Release lets go of the family, the
// source ability and the owner; the world lets go of everything at once when it tears a state down.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedRunsChecksum.h"
#include "Core/Type/DynamicVector.h"
#include "Core/Type/FixedArray.h"
#include "Game/Effect/EntityEffectHookPair.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/Entity/Buff/BuffActionTriggerEvent.h"
#include "Game/Entity/Buff/BuffDamageEvent.h"
#include "Game/Entity/Buff/BuffDeathEvent.h"
#include "Game/Entity/Buff/BuffDurationQuery.h"
#include "Game/Entity/Buff/BuffEnums.h"
#include "Game/Entity/Buff/BuffState.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/Ownership.h"
#include "Game/Entity/Unit/UnitEventPhysicsEnums.h"
#include "Game/Entity/Unit/UnitFloatModifierType.h"
#include "Game/World/Action/WorldActionCachedEntityState.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Action/WorldActionResult.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class DamageInfo;
class Entity;
class IBuffDef;
class WorldActionConstraint;
class WorldActionParams;
class WorldActionValueTable;

// What a buff is set up with (IBuff::Init).
struct BuffSetup
{
    Entity* owner = nullptr;
    Entity* firstSpawner = nullptr;
    WorldActionCachedEntityState firstSpawnerCachedState;
    int32_t firstSpawnerSkinDefIndex = -1;
    Entity* previousSpawner = nullptr;
    // Its current ownership wins over ownership when it is given.
    Entity* ownershipUnit = nullptr;
    Ownership ownership;
    Entity* sourceAbility = nullptr;
    Entity* proxySourceAbility = nullptr;
    AbilityAmplifiedUseStates sourceAbilityAmplifiedUseStates;
    bool isSourceCriticalAttack = false;
    Entity* parentBuff = nullptr;
    Entity* target = nullptr;
    Vector3 targetPoint;
    int32_t level = -1;
    // Seconds from now until the buff and its timed actions start counting.
    float startDelay = 0.0f;
};

class IBuff : public Archivable, public Checksummable
{
public:
    static constexpr int32_t kFloatValueCount = 3;
    static constexpr int32_t kTimeActionCount = 3;
    // Float values closer than this are the same value.
    static constexpr float kFloatValueTolerance = 0.0001f;
    // Float-value change events that change float values again may nest this deep; a deeper change
    // is stored but fires nothing, so two events that feed each other end.
    static constexpr int32_t kMaxFloatValueEventDepth = 8;

    IBuff(Entity* thisEntity, IBuffDef* def);
    // A buff destroyed with an owner was never released ("buffOwner == NULL").
    virtual ~IBuff();
    IBuff(const IBuff&) = delete;
    IBuff& operator=(const IBuff&) = delete;

    // "parentBuff", "childBuffs", "sourceAbilityAmplifiedUseStates", "isSourceCriticalAttack",
    // "targetPoint", "timeActionCounts", "state", "level", "firstSpawner",
    // "firstSpawnerCachedState", "firstSpawnerSkinDefIndex", "previousSpawner", "ownershipUnit",
    // "ownershipUnitOwnership", "sourceAbility", "proxySourceAbility", "buffOwner", "target",
    // "startTime", "deadStartTime", "buffFloatValueCount", "buffCompareUnit", "buffVector3Value",
    // "proxySourceActorForUi", "ownershipOfSourceActorForUi". References go by id through the
    // world's entities and must name entities of their kind; proxies go by definition name.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sum, wrapping at 32 bits, of every reference's id, the child list's checksum and every
    // other archived field.
    void GetChecksum(int32_t& checksum) const override;

    // Pending from now (plus the start delay), bound to its owner and parent.
    void Init(const BuffSetup& setup);
    // Links parent and child only when one side depends on the other.
    void SetParentBuff(Entity* parent);
    // From Pending to Active: modifiers, traits, OnBuffStarted, the assist and the combat log.
    void Activate();
    // To Dead; silent runs no OnBuffDead, OnChildBuffDead or OnParentBuffDead and leaves the
    // owner's modifiers to the caller. A dead buff stays as it is.
    void MakeDead(bool silent);
    // Before the entity goes back to the world: family, source ability and owner let go.
    void Release();
    void UnlinkFamily();
    // The source ability is released: it and the buff let go of each other. Answers whether the
    // buff, still alive, is to end with its source.
    bool DetachSourceAbility();
    // Lets go of every reference without touching the entities: the world tears a state down.
    void ForgetReferences();
    // The entity leaves the world: every reference to it becomes none (the ownership unit's
    // ownership is kept first).
    void OnEntityRemoved(const Entity* entity);
    // After a state was read: a child that does not link back, or a parent that does not hold this
    // buff, is reported and let go.
    void RestoreNonArchivableState();

    // Dead and longer dead than the world's clean-up duration.
    bool IsCleanUpDue() const;
    // Every timed action starts over from its first delay.
    void ResetStartTime();
    int32_t CountActiveChildBuffs() const;
    int32_t CountPendingChildBuffs() const;

    // Index 0 to 2; another index is reported, reads 0 and writes nothing.
    float BuffFloatValue(int32_t index) const;
    void SetBuffFloatValue(int32_t index, float value);
    bool HasSameBuffFloatValues(const IBuff& other) const;
    Entity* BuffCompareUnit() const { return buffCompareUnit; }
    // A unit or none.
    void SetBuffCompareUnit(Entity* newUnit);
    const Vector3& BuffVector3Value() const { return buffVector3Value; }
    void SetBuffVector3Value(const Vector3& value) { buffVector3Value = value; }
    // The float values (with their events), the compare unit and the vector value of source.
    void CopyStateFrom(const Entity* sourceBuff);

    // The params every action of the buff runs with.
    void CreateWorldActionParams(WorldActionParams& params) const;
    // The event's group as a group execution; the merged result.
    WorldActionResult TriggerEvent(BuffActionTriggerEvent event, const WorldActionParams& params) const;
    // The event with the buff's own params and no fields of its own; nothing when the kind has no
    // actions for it.
    void TriggerEventWithOwnParams(BuffActionTriggerEvent event) const;

    // One operation per trigger event: the buff's own params with the event's fields. Where the
    // event names another unit as `target` the buff's own target point stays; the events a unit
    // deals or heals through also name the owner as the dealer. The four damage events before the
    // hit lands give their merged result back.
    void TriggerAbilityStarted(Entity* ability, Entity* proxyAbility, Entity* useTarget, const Vector3& useTargetPoint,
                               const AbilityAmplifiedUseStates& amplifiedUseStates) const;
    void TriggerAbilityUsed(Entity* ability, Entity* proxyAbility) const;
    void TriggerDayNightStateChanged() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnDayNightStateChanged);
    }
    void TriggerHeroKillAssist(Entity* killedHero) const;
    void TriggerCaptureFinished(Entity* capturingUnit) const;
    WorldActionResult TriggerPendingDamageByCurrentSpawnerForAddDamage(const BuffDamageEvent& damage) const;
    WorldActionResult TriggerPendingDamageByCurrentSpawnerForDamageEffects(const BuffDamageEvent& damage) const;
    WorldActionResult TriggerCurrentSpawnerFinalDamageResolving(const BuffDamageEvent& damage) const;
    WorldActionResult TriggerCurrentSpawnerFinalDamageCalculated(const BuffDamageEvent& damage) const;
    void TriggerCurrentSpawnerDamageTaken(const BuffDamageEvent& damage) const;
    void TriggerCurrentSpawnerLevelUp() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnCurrentSpawnerLevelUp);
    }
    void TriggerTargetCaptureFinishedByCurrentSpawner(Entity* capturedUnit) const;
    void TriggerTargetDamagedByCurrentSpawner(const BuffDamageEvent& damage) const;
    void TriggerTargetHealedByCurrentSpawner(Entity* healedUnit, float amountHealed) const;
    void TriggerCurrentSpawnerDeath(const BuffDeathEvent& death) const;
    void TriggerCurrentSpawnerDeathWhenCannotDie(const BuffDeathEvent& death) const;
    // The damage record is an empty one of the event's own.
    void TriggerCurrentSpawnerDeathForLastPlayerOwnedUnit(const BuffDeathEvent& death) const;
    void TriggerCurrentSpawnerRespawn() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnCurrentSpawnerRespawn);
    }
    void TriggerTargetDeathByCurrentSpawner(const BuffDeathEvent& death) const;
    void TriggerTargetDeathByCurrentSpawnerFirstTime(const BuffDeathEvent& death) const;
    void TriggerFailedStartSamePendingBuff() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnFailedStartSamePendingBuff);
    }
    void TriggerEventPhysicsStopped(UnitEventPhysicsEventType eventType, UnitEventPhysicsStopType stopType) const;
    void TriggerEventPhysicsTravelDone(UnitEventPhysicsEventType eventType) const;
    void TriggerSecondaryActionTriggerReceived(Entity* triggerTarget, const Vector3& triggerTargetPoint) const;
    void TriggerSkillShotCollision(Entity* unitHit) const;
    void TriggerPendingBuffNegated(Entity* negatedBuffFirstSpawner) const;
    void TriggerCurrentSpawnerTeamIndexChanged() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnCurrentSpawnerTeamIndexChanged);
    }
    void TriggerCannotUseAbilityDueToTraits() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnCannotUseAbilityDueToTraits);
    }
    void TriggerUnitCreated(Entity* createdUnit) const;
    void TriggerQuestWon() const { TriggerEventWithOwnParams(BuffActionTriggerEvent::OnQuestWon); }
    void TriggerCreepCampRespawnedWithBait() const
    {
        TriggerEventWithOwnParams(BuffActionTriggerEvent::OnCreepCampRespawnedWithBait);
    }
    // label is a literal or a string that outlives the event's actions.
    void TriggerExplicitTriggerEvent(const char* label, float value, Entity* triggerTarget,
                                     const Vector3& triggerTargetPoint) const;
    // The table of a value preset through the source ability's kind, preferring the first
    // spawner's player's replacement; null without one.
    const WorldActionValueTable* FindValueTable(WorldActionValueType valueType) const;
    // The preset's value with params; 0 without a table.
    float GetValue(WorldActionValueType valueType, const WorldActionParams& params) const;
    // The sum of the Fixed float modifiers of the type.
    float FloatModifierTotal(UnitFloatModifierType type) const;
    // The groups of this kind, then of the kinds they apply, up to five passes.
    bool QueryProperty(WorldActionPropertyQuery& query, WorldActionProperty property, const void* extra) const;

    // Runs the timed actions due, each adding its executions to its count.
    void UpdateTimeActions();
    BuffDurationQuery Duration() const;
    // 1 without the trait; else from the owner's modifier total v: 1 + v, or 1 / (1 - v) for v < 0.
    float TraitDurationScalar(BuffTrait trait, UnitFloatModifierType modifierType) const;
    // The owner's tenacity factor; 1 without an owner.
    float OwnerTenacityDurationScalar() const;
    // What the buff window shows: the duration in seconds and the part of the bar still full.
    float DisplayedDuration() const;
    float DurationBarFraction() const;

    const IBuffDef& Def() const { return *def; }
    Entity* ThisEntity() const { return thisEntity; }
    BuffState State() const { return state; }
    bool IsPending() const { return state == BuffState::Pending; }
    bool IsActive() const { return state == BuffState::Active; }
    bool IsDead() const { return state == BuffState::Dead; }
    float StartTime() const { return startTime; }
    float DeadStartTime() const { return deadStartTime; }
    int32_t Level() const { return level; }
    int32_t TimeActionCount(int32_t i) const { return timeActionCounts[i]; }
    Entity* Owner() const { return buffOwner; }
    // The hooks the buff's effects play on, bound to the owner from the set-up to the release.
    EntityEffectHookPair& EffectHooks() { return effectHooks; }
    Entity* ParentBuff() const { return parentBuff; }
    const EntityList& ChildBuffs() const { return childBuffs; }
    Entity* FirstSpawner() const { return firstSpawner; }
    Entity* OwnershipUnit() const { return ownershipUnit; }
    // The ownership kept for when there is no ownership unit.
    const Ownership& OwnershipUnitOwnership() const { return ownershipUnitOwnership; }
    Entity* SourceAbility() const { return sourceAbility; }
    Entity* ProxySourceAbility() const { return proxySourceAbility; }
    Entity* ProxySourceActorForUi() const { return proxySourceActorForUi; }
    const Ownership& OwnershipOfSourceActorForUi() const { return ownershipOfSourceActorForUi; }

private:
    float CurrentTime() const;
    bool HasView() const;
    bool DependsOnChildren() const;
    bool DependsOnParent() const;
    void RecalculateOwnerModifiers() const;
    void RegisterForAssist(const WorldActionParams& params) const;
    void NotifyCombatLog(int32_t kind) const;
    void NotifyUi() const;
    // The event with the buff's own params as fill changes them; nothing (an empty result) when
    // the kind has no actions for it.
    template <typename Fill>
    WorldActionResult TriggerFilled(BuffActionTriggerEvent event, Fill fill) const;
    void OnFloatValueChanged(int32_t index, float oldValue, float newValue);
    bool FinishConditionDuration(const WorldActionConstraint& constraint, const WorldActionParams& params,
                                 float& duration) const;
    float DurationFraction(float start) const;

    Entity* thisEntity;
    IBuffDef* def;

    Entity* parentBuff = nullptr;
    EntityList childBuffs;
    AbilityAmplifiedUseStates sourceAbilityAmplifiedUseStates;
    // The plain values, in one run of 48 bytes (with 3 of padding after the flag) from the flag to
    // the vector value, which their kept sum compares in six words.
    bool isSourceCriticalAttack = false;
    BuffState state = BuffState::Invalid;
    int32_t level = -1;
    int32_t firstSpawnerSkinDefIndex = -1;
    Vector3 targetPoint;
    float startTime = -1.0f;
    float deadStartTime = 0.0f;
    Vector3 buffVector3Value;
    FixedArray<int32_t, kTimeActionCount> timeActionCounts;
    Entity* firstSpawner = nullptr;
    WorldActionCachedEntityState firstSpawnerCachedState;
    Entity* previousSpawner = nullptr;
    Entity* ownershipUnit = nullptr;
    Ownership ownershipUnitOwnership;
    Entity* sourceAbility = nullptr;
    Entity* proxySourceAbility = nullptr;
    Entity* buffOwner = nullptr;
    // Presentation only, never archived.
    EntityEffectHookPair effectHooks;
    Entity* target = nullptr;
    FixedArray<float, kFloatValueCount> buffFloatValues;
    Entity* buffCompareUnit = nullptr;
    Entity* proxySourceActorForUi = nullptr;
    Ownership ownershipOfSourceActorForUi;

    // How deep float-value change events nest right now; never archived.
    int32_t floatValueEventDepth = 0;

    // The checksum's terms of every value but the references, kept beside a copy of the runs of
    // bytes the values lie in (the records' own values, not their tables).
    uint32_t SumValues() const;
    static constexpr std::size_t kValueByteCount = 3 * 8 + 48 + 12 + 80 + 12 + 2 * 8;
    ComparedRunsChecksum<kValueByteCount> valuesChecksum;

    template <typename Io>
    void Visit(Io& io);
};
