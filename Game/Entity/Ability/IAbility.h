// The ability kind's part: binds an ability entity to its definition and holds its run-time state:
// the unit that owns it, the item it belongs to, its primary or secondary ability, its learned
// level, charges and amplified use states, the current use, the passive cooldown and when its
// active action last ran. A definition's proxy ability holds the same part and never enters a
// world; what needs a world entity asserts "!thisEntity->IsProxy()".
//
// Every reference is cleared before the part is destroyed: the world's entities bind and unbind
// them (owner, primary and secondary), the item layer the parent item.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Math/Vector3.h"
#include "Core/Time/TimeProgress.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedFloatsChecksum.h"
#include "Core/Type/ComparedRunsChecksum.h"
#include "Core/Type/PrefetchLines.h"
#include "Game/Effect/EntityEffectHook.h"
#include "Game/Entity/Ability/AbilityAmplifiedUseStates.h"
#include "Game/Entity/Ability/AbilityEnums.h"
#include "Game/Entity/Ability/AbilityResourceCheck.h"
#include "Game/Entity/Ability/AbilityUseState.h"
#include "Game/Entity/Ability/PointTargetQuery.h"
#include "Game/Entity/Damage/DamagePerType.h"
#include "Game/Entity/Order/OrderStopFilter.h"
#include "Game/Entity/Target/TargetConstraintSatisfiedQuery.h"
#include "Game/World/Action/WorldActionEnums.h"
#include "Game/World/Action/WorldActionValueType.h"

#include <cstdint>

class Entity;
class EntityList;
class IAbilityDef;
class IUnit;
class UnitEffectAliasId;
class UseAbilityQuery;
class UserInterfaceAbilityDecals;
class WorldActionParams;
class WorldActionValueTable;
enum class WorldActionProperty;

class IAbility : public Archivable, public Checksummable
{
public:
    // A level chain (primary, default-set ability) longer than this cannot end.
    static constexpr int32_t kMaxLevelChainDepth = 4;

    IAbility(Entity* thisEntity, IAbilityDef* def);
    // Asserts that every reference was cleared.
    virtual ~IAbility();
    IAbility(const IAbility&) = delete;
    IAbility& operator=(const IAbility&) = delete;

    // "ownerUnit", "parentItem", "primaryAbility", "secondaryAbility", "isSwappedToChild",
    // "internalLevel", "charges", "amplifiedUseStates", "useState", "passiveCooldownProgress",
    // "activeCooldownResetBuff", "lastExecuteTime". References go by id through the world's
    // entities and must name entities of their kind (a unit, an item, abilities, a buff).
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The reference ids, the flag, charges, level, each amplified use state, the use state, the
    // passive cooldown, the reset buff's id and the Fletcher-32 of lastExecuteTime, wrapping at
    // 32 bits. The values are kept in two sums beside copies of their bytes (the state is written
    // from too many places for each to mark a change); the ids and the progress time are read afresh.
    void GetChecksum(int32_t& checksum) const override;
    // Asks for the lines the checksum reads, which lie at the ability's start up to the use
    // state's own amplified states, so that a walk over the abilities brings the next ability's
    // lines in while it sums this one.
    [[gnu::always_inline]] void PrefetchChecksumLines() const
    {
        PrefetchLines(this,
                      static_cast<std::size_t>(reinterpret_cast<const unsigned char*>(&useState.amplifiedUseStates) -
                                               reinterpret_cast<const unsigned char*>(this)));
    }

    // A new ability is ready: both cooldowns complete, progress measured from now.
    void OnCreated();
    // After a state was read: a primary or secondary link that the other ability does not return
    // is reported and cleared. The effect hooks bind to the owner again and a running use shows its
    // animation again.
    void RestoreNonArchivableState();
    // Lets go of every reference without touching the entities: the world tears a whole state
    // down.
    void ForgetReferences();
    // Lets go of the buffs it watches (a use's, its secondary action's, its cooldown reset's)
    // without touching them: every buff of the world goes at once, before the abilities.
    void ForgetBuffs();

    // Binding. Each asserts that the slot was empty and the new reference is set. The owner also
    // carries the effect hooks.
    void SetOwnerUnit(Entity* unit);
    // The owner must be expectedOwner or none.
    void ClearOwnerUnit(const Entity* expectedOwner);
    void SetParentItem(Entity* item);
    void ClearParentItem();
    // On the secondary: links both ways.
    void SetPrimaryAbility(Entity* primary);
    void ClearPrimaryAbility(Entity* primary);

    // Of a primary ability: its secondary while swapped to it, else itself; null for null.
    static Entity* ActiveSwapAbility(Entity* primary);
    // The ability when its definition's proxy is proxy, else its secondary when that one's is,
    // else null.
    static Entity* FindAbilityForProxy(Entity* ability, const Entity* proxy);

    // Bookkeeping of the buffs the ability watches: a death starts the active cooldown when the
    // buff is the reset buff and ends a swap to the secondary; a release only lets go.
    void OnBuffMadeDead(const Entity* buff);
    void OnBuffReleased(const Entity* buff);

    // 0-based, -1 for no level: CalculateLevel with the owner and the parent item's level.
    int32_t Level() const;
    // By the definition's level source. A chain that cannot end (a set-0 ability whose level comes
    // from set 0, a secondary without its primary) is reported and answers -1.
    int32_t CalculateLevel(const Entity* ownerUnit, int32_t parentItemLevel) const;

    // The table of the value type: the player's gear table for this kind of ability when there is
    // one, else the definition's table. player: the owner's player unless the caller has one.
    const WorldActionValueTable* GetValueTable(WorldActionValueType valueType, const Entity* player) const;
    const WorldActionValueTable* GetValueTable(WorldActionValueType valueType) const;

    // Fresh params of this ability with sourceUnit as every spawner and ownership unit. The
    // first spawner's numbers are cached for the definition's needs unless valueType (Invalid for
    // none) reads another actor than the cached state.
    void CreateActionParams(const Entity* player, WorldActionParams& out, WorldActionValueType valueType,
                            Entity* sourceUnit, int32_t level) const;
    void CreateActionParams(WorldActionParams& out, WorldActionValueType valueType, Entity* sourceUnit,
                            int32_t level) const;
    // Of the running use: its frozen numbers, amplified states, critical attack and target.
    void CreateActiveActionParams(WorldActionParams& out) const;
    // Of the passive action at the current level.
    void CreatePassiveActionParams(WorldActionParams& out) const;

    // How far the active action reaches at level: the table its Range (Radius) property names,
    // for params of the owner at that level. 0, reported, when the action names none.
    float ActiveRange(int32_t level) const;
    float ActiveRadius(int32_t level) const;
    float ActiveRangeOrRadius(int32_t level) const;
    // Whether the active action names the Range property ActiveRange reads.
    bool HasActiveRange() const;

    // Targeting: what the active action takes as its target and how far it reaches. Distances
    // are measured on the ground between world-action shapes.
    WorldActionTargetingType ActiveTargettingType() const;
    // Entity, point and direction targets are chosen with the cursor.
    bool IsActiveActionCursorTargetted() const;
    // The best of the definition's target filters on target (the lowest failure rank, the first
    // of equals); without filters every target is accepted.
    TargetConstraintSatisfiedQuery IsEntityTargetValid(Entity* target) const;
    // The same with the params the filters are checked with made beforehand by
    // CreateTargetCheckParams, for a caller that weighs many targets at one moment.
    TargetConstraintSatisfiedQuery IsEntityTargetValid(Entity* target, const WorldActionParams& params) const;
    // The params IsEntityTargetValid checks the filters with (those of the current level for the
    // owner); left as they are when there is no filter to check.
    void CreateTargetCheckParams(WorldActionParams& out) const;
    // The best answer of IsEntityTargetValid over entities, in their order.
    TargetConstraintSatisfiedQuery BestEntityTarget(const EntityList& entities) const;
    // checkRange is left false: a caller that wants the range to count sets it.
    PointTargetQuery IsPointTargetValid(const Vector3& point) const;
    // The filter a computer player judges target by: the one the active action names, else the
    // one the secondary-action buff of the primary names, else none.
    TargetConstraintSatisfiedQuery TargetFilterQueryForTarget(Entity* target) const;
    // The active range at the current level for entity and point targets, 0 for the others.
    float ActiveRangeForTargeting() const;
    // From the owner's edge to the target's (entity target) or to the point (point target); 0 for
    // untargeted and direction uses; the largest float when there is nothing to measure.
    float DistanceToTarget(const Entity* targetEntity, const Vector3& point) const;
    // Within the active range, forgiving less than the owner's derived radius beyond it; always
    // for an action without range.
    bool IsInCastingRange(const Vector3& point, const Entity* targetEntity) const;
    // The owner's position moved along direction (unit length) by its radius and the range.
    Vector3 PositionAtRange(const Vector3& direction) const;
    bool CanUseWhileMoving(const Entity* targetEntity, const Vector3& point) const;
    // Which of the owner's orders survive a use at this target, by the world constants' order
    // behaviour of the definition.
    OrderStopFilter DecideOrderStopFilter(const Entity* targetEntity, const Vector3& point) const;
    // The damage the active action deals per second of its cooldown at the current level, the
    // owner's critical strikes expected in; all 0 for an action without damage or a cooldown.
    DamagePerType ExpectedDamagePerCooldown() const;

    // Use: a use reaches its execute moment where the active action runs, and stops when its time
    // has run out, the buff it watches is gone, or something interrupts it.
    //
    // Starts a use at the target (either may be empty). The caller has decided that the use is
    // allowed: a refusal of the use query is only logged. The critical attack and the attack-rate
    // variance are drawn from the world's stream. A use of no execute time runs its action here.
    void StartUse(Entity* targetEntity, const Vector3& targetPosition);
    // The fast step of a running use: a use at an entity that is gone or dead stops before its
    // action; at the execute moment the costs and a charge are paid and the active action runs; at
    // the commit moment the owner's orders are looked at again.
    void UpdateUse();
    // Runs the active action once and keeps the buff it created as the use's watched, cooldown
    // reset or secondary-action buff, as the definition asks.
    void ExecuteActiveAction();
    // Stops a running use whose stop condition holds: its time ran out, or the buff it watches
    // is gone after the action ran.
    void CheckStopUse();
    // Ends the running use (reported and ignored when none runs). A use stopped before its execute
    // moment costs no cooldown. notifyOrders: the owner's orders are looked at again; finished:
    // the use ran its course, which spends a consumable item's stack. A dynamic ability's owner
    // dies with it.
    void StopUse(bool notifyOrders, bool finished);
    // The slow step: the passive action runs when its use query passes, whatever its cooldown (the
    // action's own constraints read that).
    void UpdatePassiveAction();
    // An entity leaves the world: a use aimed at it loses its target.
    void ClearReferencesTo(const Entity* entity);

    // The owner unit's player; null without owner.
    Entity* OwnerPlayer() const;
    // The owner's team and player indexes, -1 and -1 without owner.
    void OwnerTeamAndPlayer(int32_t& teamIndex, int32_t& playerIndex) const;

    // The highest amplified index (2, 1, 0), else -1; and its override level, else -1.
    static int32_t BestAmplifiedUseIndex(const AbilityAmplifiedUseStates& states);
    static int32_t BestAmplifiedUseLevel(const AbilityAmplifiedUseStates& states);

    // False for a proxy; else whether the active action has not run for longer than the
    // definition's first-use cooldown.
    bool HasBeenIdle() const;

    // Timing and cooldowns. Times in seconds of world time; a progress of 1 is a cooldown ready
    // or a use timer run out.
    //
    // Advances the active cooldown and the use's action, commit and use timers, and withPassive
    // the passive cooldown, by the time since the last progress update. A use never outlasts its
    // cooldown: its timers are compressed into a shorter one.
    void UpdateProgress(bool withPassive);
    // The time since the last progress update; this form makes now the last update.
    float TimeSinceProgressUpdate();
    float PeekTimeSinceProgressUpdate() const;
    // The cooldown's table value times the owner's rate multiplier; an Attack cooldown is never
    // below the world constants' minimum. 0 without the action.
    float ActiveCooldownTime() const;
    float PassiveCooldownTime() const;
    // The table value at the current level for the owner's player; 0 without a level or table.
    float BaseActiveCooldownTime() const;
    float BasePassiveCooldownTime() const;
    // For the interface: a proxy's base cooldown as the player would have it, and any ability's at
    // a given level (-1 without an active action).
    float ProxyBaseActiveCooldownTime(const Entity* player, int32_t level) const;
    float BaseActiveCooldownTimeAtLevel(int32_t level) const;
    // The factor the owner's rates put on a cooldown; 1 without an owner.
    float CooldownRateMultiplier(bool isActive) const;
    // What is left of a cooldown, 0 (ready) to 1, projected to now.
    float ActiveCooldownRemainingPercentage() const;
    float PassiveCooldownRemainingPercentage() const;
    // The time over which a use's animation plays.
    float EffectiveStopTime() const;
    // Whether the running use shows a progress, and that progress from 0 to 1.
    bool UseProgressQuery(float& fraction) const;
    // World actions shorten or restart a cooldown.
    void ApplyCooldownReduction(AbilityCooldownReductionType type, bool isActive, float amount);

    // The use query. Fills query for the active or the passive action; the passive form stops after
    // the level.
    void CreateUseAbilityQuery(bool isPassive, UseAbilityQuery& query) const;
    // The active use query, judged without ignoring the use state and without logging.
    bool CanUseAbility() const;
    // One check per resource cost at level (asserted not -1): the cost from its table for player,
    // less the owner's waived share, against the owner's points. The world's debug switch makes
    // every cost and every holding 0 (not for a proxy).
    void CalculateResourceChecks(const Entity* player, AbilityResourceChecks& checks, int32_t level) const;
    void CalculateResourceChecks(AbilityResourceChecks& checks) const;

    // Levels learned by the owner (level source Internal). IncreaseLevel learns the next level and
    // spends the owner's point; when the level query refuses it is reported and nothing changes.
    void IncreaseLevel();
    // Every learned level back to the owner as unspent points, both cooldowns ready. An ability
    // without an owner is reported and keeps its levels.
    void RefundAllLevels();

    bool HasActiveAction() const;
    bool HasPassiveAction() const;
    bool IsUsingAbility() const { return useState.isUsingAbility; }

    // Tells the view's ability bar that the swap changed.
    void NotifySwapChanged() const;

    Entity* ThisEntity() const { return thisEntity; }
    const IAbilityDef* Def() const { return def; }
    Entity* OwnerUnit() const { return ownerUnit; }
    Entity* ParentItem() const { return parentItem; }
    Entity* PrimaryAbility() const { return primaryAbility; }
    Entity* SecondaryAbility() const { return secondaryAbility; }
    // The definition's proxy; the entity itself for a proxy.
    Entity* Proxy() const;

    // What the checksum reads lies together at the start of the ability: the values and references
    // it sums, the copies and terms it keeps of them, the amplified states and the use state (whose
    // owner's frozen numbers come last in it); the rest follows.
    bool isSwappedToChild = false;
    // Learned level for level source Internal; -1 until learned.
    int32_t internalLevel = -1;
    int32_t charges = 0;
    // 1 when ready.
    TimeProgress passiveCooldownProgress;
    // The buff whose death starts the active cooldown.
    Entity* activeCooldownResetBuff = nullptr;
    // Seconds of world time.
    float lastExecuteTime = 0.0f;

private:
    Entity* ownerUnit = nullptr;
    Entity* parentItem = nullptr;
    Entity* primaryAbility = nullptr;
    Entity* secondaryAbility = nullptr;
    // The values that change as a use starts (the flag, level and charges, the amplified states,
    // the use's flags and target point), kept beside a copy of the runs of bytes they lie in (the
    // owner's cached numbers, set only as a use starts or stops, keep their sum in the use state);
    // and the progress values with the last execute time, of which one or two move while a use or
    // a cooldown runs, each term kept beside its value's bits. The time of the
    // last progress update moves every tick and is summed directly, as are the references' ids.
    static constexpr std::size_t kSettledByteCount = 58;
    static constexpr std::size_t kProgressCount = 6;
    ComparedRunsChecksum<kSettledByteCount> settledChecksum;
    ComparedFloatsChecksum<kProgressCount> progressChecksum;

public:
    AbilityAmplifiedUseStates amplifiedUseStates;
    AbilityUseState useState;
    // The start and the execute effects on the owner, bound to it while it owns the ability;
    // presentation only, never archived.
    EntityEffectHook startEffectHook;
    EntityEffectHook executeEffectHook;

    // Once per shown frame of the owner: both effect hooks.
    void UpdateEffectHooks();

    // Range and target decals: while the ability is aimed or its button is under the cursor, its
    // reach and where it would land, drawn on the client's ground through decals, each coloured by
    // whether the use would be allowed, in range and at a valid point. Presentation only; each
    // record drawn builds its params and its use query on the stack, and nothing is allocated.
    //
    // At the current level (nothing without one): the active action's decal record, then the
    // passive action's, each unless its shape is unset. isTargeting: the cursor aims the ability,
    // so the target shapes follow it; ignoreUseState: the use state (cooldown, costs, a running
    // use) does not make the caller's circles not allowed; keepPointBeyondRange: a target point
    // beyond the range stays there instead of being brought back onto it.
    void RenderRangeDecals(UserInterfaceAbilityDecals& decals, bool isTargeting, bool ignoreUseState,
                           bool keepPointBeyondRange) const;
    // One action's record at level.
    void RenderActionDecal(UserInterfaceAbilityDecals& decals, bool isActive, int32_t level, bool isTargeting,
                           bool ignoreUseState, bool keepPointBeyondRange) const;
    // A circle of diameter 2 x (the owner's radius + range) around the owner, normal while the
    // active use query passes with ignoreUseState, else not allowed. Nothing without an owner.
    void RenderOwnerRangeCircle(UserInterfaceAbilityDecals& decals, float range, bool ignoreUseState) const;
    // With pointTargetRequiresValidNearbyUnit: a circle of diameter 2 x (validNearbyUnitRange + the
    // unit's radius) around every unit of the owner's team whose bounding sphere, or that sphere
    // grown by validNearbyUnitRange, is in the main view; normal while the active use query passes.
    void RenderValidNearbyUnitCircles(UserInterfaceAbilityDecals& decals) const;
    // point moved onto the circle of radius distance + extra around origin on the ground plane,
    // keeping its direction from the origin and its height; a point right above the origin has no
    // direction and stays.
    static Vector3 ClampPointToDistance(const Vector3& origin, const Vector3& point, float distance, float extra);

private:
    void SetSecondaryAbility(Entity* secondary);
    void ClearSecondaryAbility(Entity* secondary);
    int32_t CalculateLevelInChain(const Entity* owner, int32_t parentItemLevel, int32_t depth) const;
    int32_t LevelInChain(int32_t depth) const;
    // The value of the table the active action's property names, at level.
    float ActivePropertyValue(WorldActionProperty property, int32_t level) const;
    // Steps 2 and 3 of the params, after the cached state was taken.
    void FillActionParams(WorldActionParams& out, Entity* sourceUnit, int32_t level) const;
    // The params of the ability at its current level for the owner, no value type.
    void CreateCurrentActionParams(WorldActionParams& out) const;
    bool AnswersActiveProperty(WorldActionProperty property) const;
    bool IsPointValidForActiveAction(const Vector3& point) const;
    bool HasValidNearbyUnit(const Vector3& point) const;
    // A hero owner's orders are looked at again at the next orders step.
    void MarkOwnerOrdersChanged() const;
    // What shows a use's start: on a presented world the start alias (its critical one for a
    // critical use) on the start hook; the owner's ability animation when the definition has
    // animations, whose speed both hooks then play at.
    void PlayStartEffects(bool isCritical);
    // The critical alias when isCritical and named, else alias, resolved for the owner's current
    // skin at the ability's level and started on hook; an empty alias plays nothing.
    void PlayEffectAlias(UnitEffectAliasId& alias, UnitEffectAliasId& criticalAlias, EntityEffectHook& hook,
                         bool isCritical);
    // A world with a view shows effects.
    bool IsPresented() const;
    void BindEffectHooks(Entity* owner);
    void UnbindEffectHooks();
    // The owner's animator shows the running use, or ends its animation (shouldFinish lets a
    // sequence that does not loop play out). Presentation only: nothing simulated changes.
    void StartOwnerAnimation();
    void StopOwnerAnimation(bool shouldFinish);
    // The buff-related steps shared by a death and a release.
    void LetGoOfBuff(const Entity* buff);
    // The value of a table at level for player's tables, with the owner as source; 0 without a
    // level or table.
    float TableValueAtLevel(WorldActionValueType valueType, const Entity* player, int32_t level) const;
    // The three use timers advanced by elapsed with their durations scaled.
    void AdvanceUseTimers(float scale, float elapsed);
    // Whether the use is a critical attack on target; draws from the world's stream only when the
    // owner's chance decides.
    bool RollCriticalAttack(const Entity* target) const;
    // The amplified use state the definition ties to the target's filter.
    void OverrideAmplifiedUseForTarget();
    // The use's costs at the execute moment: Health as damage the owner deals itself, any other
    // resource from its points.
    void PayUseCosts();
    // The same with the active use query already built for the call.
    void RenderOwnerRangeCircle(UserInterfaceAbilityDecals& decals, float range, bool ignoreUseState,
                                const UseAbilityQuery& query) const;
    void RenderValidNearbyUnitCircles(UserInterfaceAbilityDecals& decals, const UseAbilityQuery& query) const;
    // The owner's traits and scripted movement, for the active use query.
    void FillDisablingOfOwner(const IUnit& owner, UseAbilityQuery& query) const;

    Entity* thisEntity;
    IAbilityDef* def;

    // The whole sum, worked out afresh: what the kept parts add up to.
    uint32_t SumState() const;
    // The sum settledChecksum keeps.
    uint32_t SumSettledValues() const;

    // Whether point is the one last reported off the detection grid, which becomes point: a
    // cursor resting off the grid is asked about every frame and reported once. Only the log
    // reads it; it is neither archived nor summed.
    bool IsOffGridPointReported(const Vector3& point) const;
    mutable Vector3 reportedOffGridPoint;
    mutable bool hasReportedOffGridPoint = false;

    template <typename Io>
    void Visit(Io& io);
};
