// The unit component that lets a unit act on its own (member `ai`, state key "ai"): wave minions,
// towers, camp and quest creeps, a hero's minions and familiars, and heroes when their player
// gives no order. It keeps what the AI decided (its state, the auto-attack row and column, the
// times of its aggro, waits and flights), the units it saw about it, and the range of its
// abilities; its range tests measure between world-action shapes on the ground and forgive a
// unit's derived radius, so that a unit that stopped at the edge of a range counts as within it.
#pragma once

#include "Core/Archive/Archive.h"
#include "Core/Type/Checksum.h"
#include "Core/Type/ComparedChecksum.h"
#include "Core/Type/KeptListGroupChecksum.h"
#include "Game/Entity/Damage/DamageEnums.h"
#include "Game/Entity/EntityList.h"
#include "Game/Entity/Unit/UnitAiDecisions.h"
#include "Game/Entity/Unit/UnitAiDef.h"
#include "Game/Entity/Unit/UnitAiEnums.h"
#include "Game/Entity/Unit/UnitEnums.h"

#include <cstdint>

struct Vector3;
class Entity;
class IUnit;
class WorldActionParams;

class AbilityUseSearch;

class UnitAi : public Archivable, public Checksummable, public UnitAiDecisions
{
public:
    // Every field at its initial value; the row and column from the definition.
    UnitAi(Entity* thisEntity, IUnit& unit, const UnitAiDef& def);
    UnitAi(const UnitAi&) = delete;
    UnitAi& operator=(const UnitAi&) = delete;

    // "disabledByStopCommand", "state" (0 to 10), "shouldUnitMoveToAttack",
    // "priorityAutoAttackTarget", "autoAttackTargetterType" (-1 to 6), "autoAttackTargetType" (-1 to
    // 8), "lastAggroTimeDueToAttackDamage", "nextWaitChangeTime", "nextStopRunningTime",
    // "lastAutoAcquiredTargetTime", "maxTimeToEngageAutoAcquiredTarget", "nearbyUnits",
    // "nearbyEnemyUnits", "nearbyFriendlyUnits", "nearbyEnemySkillShots",
    // "cachedMaxAbilityRange". References go by id inside a world state and must name units; a
    // state outside its numbers is reported and read as SelfOrder.
    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The flags, the row, the column and the state, each time's and the range's Fletcher-32 and
    // the four lists' id checksums, wrapping at 32 bits; the priority target is left out.
    void GetChecksum(int32_t& checksum) const override;

    // Run once as the world creates the unit: the row and column again; then, for a unit with an
    // AI, whether it may walk to its attack targets, the state back to SelfOrder and a quest
    // creep's first wait, one draw from the world's stream.
    void SetupAi();
    // Leaves the current state and enters newState with their actions: the hero followers' moves,
    // the grass trait and the stops of orders. Setting the current state again is reported and
    // changes nothing.
    void SetState(UnitAiState newState);
    // The largest range at the highest level among the abilities whose active action declares a
    // range; 0 without any. Run when the unit's abilities are created.
    void UpdateCachedMaxAbilityRange();
    // A released entity leaves the target and the four lists.
    void ClearReferencesTo(const Entity* entity);
    // Every unit of the world goes: every reference to a unit is let go of, without telling anyone.
    void ForgetUnits();

    // The priority of target for unit's attacks from the world constants' table; the largest float,
    // reported, when either has no row or column there. Higher is preferred.
    static float AutoAttackPriority(const IUnit& unit, const IUnit& target);

    // Damage reached this unit: a camp creep's camp tells each of its creeps, any other unit tells
    // itself and the allies within 5 that are not creeps. Nothing for a dead unit.
    void OnDamaged(Entity* damageDealer, int32_t dealerTeamIndex, DamageSourceType damageSourceType);
    // This unit's reaction to damage dealt to victim (itself or an ally) by damageDealer, or by a
    // side alone when there is no dealer.
    void OnAggroEvent(Entity* victim, Entity* damageDealer, int32_t dealerTeamIndex, DamageSourceType damageSourceType);
    // Whether the creep's camp is roused by condition now, by day or by night; a creep without a
    // camp is roused by damage taken.
    bool IsCreepAggroCondition(UnitCreepCampAggroCondition condition) const;

    // Every 20th tick: keep the current order, take an auto-attack target or cast, by the AI kind
    // and state. Nothing for a dead unit or one without an AI.
    void Update();
    // Every 50th tick: the units about this one, sorted into enemies, friends and enemy skill shots.
    void UpdateNearbyUnits();
    // A stop command, a player who switched auto-attack off, or an order that keeps the AI out.
    bool IsAiBlocked() const;
    // What the unit may attack by itself now; withAttack false skips the attack ability's checks
    // (the auto-cast AI asks so).
    AutoAttackPermission GetAutoAttackPermission(bool withAttack = true) const;
    // How far the unit looks for targets of an ability reaching range.
    float SearchRange(float range) const;
    // Keeps, changes or takes up the unit's auto-acquired attack target.
    void AttemptToAutoAttack();
    // The top-priority candidate: a random one of the tied group when random, else the nearest;
    // null when none reaches -1.
    Entity* ChooseAutoAttackTarget(const EntityList& candidates, bool random);
    // Auto-casts unless the unit is a hero; else or failing that, auto-attacks.
    void TryAutoCastOrAttack();
    // Whether an ability use was ordered.
    bool TryAutoCast();

    // The target rules.
    bool IsAutoAttackTargetAllowed(const Entity* target, AutoAttackPermission permission) const;
    bool IsValidAutoAttackTarget(const Entity* target, AutoAttackPermission permission) const;
    bool IsAbilityTargetValid(const Entity* ability, const Entity* target) const;
    // Within the active attack range plus extra; false without an attack ability.
    bool IsInAttackRange(const IUnit& target, float extra) const;
    bool IsPointInAttackRange(const Vector3& point, float radius, float extra) const;

    // Attacking, cooling down its attack or hit within the last second, with an enemy about.
    bool IsInCombat() const;
    bool HasNearbyFriendliesInCombat() const;
    bool HasNearbyEnemyTarget(bool requireDetected) const;

    // The ability's range and reach tests, shared with the auto-cast AI.
    bool CanUseAbilityOnTarget(const Entity* ability, const Entity* target, AutoAttackPermission permission) const;
    // The same for the search's ability, with what it works out from the ability alone kept in the
    // search for its next targets.
    bool CanUseAbilityOnTarget(const Entity* target, AutoAttackPermission permission, AbilityUseSearch& search) const;
    // Where a point ability aimed at target is cast: the target's position when in range, else on
    // the line to it.
    Vector3 GetAbilityCastPoint(const Entity* ability, const Entity* target) const;
    bool CanReachTarget(const Entity* ability, const Entity* target) const;
    bool CanMoveToUse() const;

    // The distance between the two units' world-action shapes is at most range, or exceeds it by
    // less than this unit's derived radius.
    bool IsUnitWithinRange(const IUnit& target, float range) const;
    // The same for the distance from point (on the ground) to this unit's box or world-action
    // circle, less radius.
    bool IsPointWithinRange(const Vector3& point, float radius, float range) const;

    UnitAiType AiType() const { return def.aiType; }
    UnitAiState State() const { return state; }
    const UnitAiDef& Def() const { return def; }

    // The flags, the auto-attack row and column and the times are the base UnitAiDecisions.
    // A target the unit keeps attacking while it stays valid.
    Entity* priorityAutoAttackTarget = nullptr;
    // The last scan of the units about this one, and the enemies, friends and enemy skill shots
    // among them.
    EntityList nearbyUnits;
    EntityList nearbyEnemyUnits;
    EntityList nearbyFriendlyUnits;
    EntityList nearbyEnemySkillShots;

private:
    friend class UnitAiFollowerUpdate;

    // What every candidate of one search for an attack target asks of the attack ability, worked
    // out at the first candidate that needs it: nothing the candidates' checks do changes it.
    struct AttackTargetSearch;
    bool IsValidAutoAttackTarget(const Entity* target, AutoAttackPermission permission,
                                 AttackTargetSearch& search) const;
    void PrepareAttackTargetSearch(AttackTargetSearch& search) const;
    // params: those the ability's target filters are checked with, made beforehand; null to make
    // them here.
    bool IsAbilityTargetValid(const Entity* ability, const Entity* target, const WorldActionParams* params) const;
    bool CanReachTarget(const Entity* ability, const Entity* target, float range) const;

    void UpdateWaveMinionOrTower();
    void OnWaveMinionAggro(const Entity* victim, Entity* dealer, DamageSourceType damageSourceType);
    void OnTowerAggro(const Entity* victim, Entity* dealer);
    void OnCreepAggro(Entity* dealer);
    void OnQuestCreepDamaged(Entity* dealer);
    bool IsRousedByDamage() const;
    // The unit AI's attack on target, walking into range when mayMove.
    void AddAttackOrder(Entity* target, bool mayMove);
    // The unit AI's attack-move to where target stands now.
    void AddAttackMoveTo(const Entity* target);
    void UpdateHero();
    // The unit and target are computer heroes' enemies that the hero bot lets it attack.
    bool IsHeroTargetAllowedByBot(const Entity* target) const;
    // The teams the creep is angry with.
    static bool HoldsGrudgeAgainst(const IUnit& creep, int32_t teamIndex);
    bool IsComputerControlled() const;
    bool IsDistanceWithinRange(float distance, float range) const;
    void TakeTargetKindsFromDef();
    // The hero of the player this hero minion (pet link) or familiar (familiar link) follows;
    // null, reported, when there is none.
    Entity* FollowedHero() const;
    // A move from the unit AI that keeps following hero, stopping arrivalDistance short of it.
    void FollowHero(Entity* hero, float arrivalDistance, bool ontoPosition);

    // The id checksums of the four lists of units, kept between their changes.
    uint32_t NearbySum() const;

    Entity* thisEntity;
    IUnit& unit;
    const UnitAiDef& def;
    UnitAiState state = UnitAiState::SelfOrder;
    // The plain values change at a decision, not every tick: their sum is kept, compared as the
    // block of the base and the state.
    ComparedChecksum<UnitAiDecisions, UnitAiState> valuesSum;
    // The lists of units change only at a scan, once in many ticks, all four by clears and
    // appends; the lists lose a unit before it is released (ClearReferencesTo, ForgetUnits). Their
    // sum is kept while their stamps and counts stay, and the scan sums them while it has their
    // units at hand, so that a checksum between scans walks none of them.
    KeptListGroupChecksum<Entity*, 4> nearbySum;

    template <typename Io>
    void Visit(Io& io);
};
