/*
 * Decides how a unit picks enemies, starts attacks and reacts to damage. Update settles whether
 * the AI is blocked, then runs the routine for the unit's AI type; wave minions, towers and heroes
 * end up in AttemptToAutoAttack, which chooses from the list of enemies filled by
 * UpdateNearbyUnits. That scan's radius rests on UpdateCachedMaxAbilityRange, so both must be kept
 * fresh. Damage enters separately through OnDamaged and spreads to neighbours as OnAggroEvent.
 * Both paths share state and priorityAutoAttackTarget, and in play the state changes through
 * SetState, which also stops or adds the orders tied to it.
 */
#include "Game/Entity/Unit/UnitAi.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector2.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/FixedVector.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/AI/NavMesh/NavTriangle.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/Order.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/AbilityUseSearch.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitAiCreepUpdate.h"
#include "Game/Entity/Unit/UnitAiFollowerUpdate.h"
#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/Action/WorldActionProperty.h"
#include "Game/World/Action/WorldActionPropertyQuery.h"
#include "Game/World/Detect/DetectGrid.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"

#include <algorithm>
#include <cfloat>

namespace
{
// More enemies than this about one unit are left out of its target choice, with a report.
constexpr int32_t kMaxAutoAttackCandidates = 128;
// Damage taken more recently than this keeps a unit in combat.
constexpr float kInCombatAfterDamageSeconds = 1.0f;
// A wave minion gives a chase at least this long, and this much longer than the walk would take.
constexpr float kMinChaseSeconds = 1.0f;
constexpr float kChaseTimeFactor = 1.15f;

// An entity that is null or has no unit part counts as dead, so once this returns false the caller
// may use entity->IUnit() without another check.
bool IsDead(const Entity* entity)
{
    const IUnit* part = entity != nullptr ? entity->IUnit() : nullptr;
    return part == nullptr || part->death.IsDead();
}

bool UnitAiHasTrait(const Entity* entity, UnitTrait trait)
{
    return static_cast<bool>(entity->IUnit()->traits.HasTrait(trait));
}

Vector2 UnitAiGround2(const Vector3& v)
{
    return Vector2(v.x, v.z);
}

const Vector3& PositionOf(const IUnit& unit)
{
    return unit.basis.Basis().position;
}

int32_t LevelOf(const Entity* ability)
{
    return ability->IAbility()->Level();
}

float RangeOf(const Entity* ability)
{
    return ability->IAbility()->ActiveRange(LevelOf(ability));
}

// An untargeted action (a blast round its user) may have no range: 0 then, without a report; a
// targeted one without a range is reported.
// range: the ability's RangeOf, when the caller has it already.
float RangeForUseOf(const Entity* ability, const float* range = nullptr)
{
    // Asking for the property first avoids the report: ActiveRange is not reached for an
    // untargeted action without a Range. In that case a range handed in by the caller is dropped
    // for 0 too.
    const IAbility& part = *ability->IAbility();
    WorldActionPropertyQuery query;
    if (part.ActiveTargettingType() == WorldActionTargetingType::Untargeted && part.Def() != nullptr)
    {
        part.Def()->activeAction.QueryProperty(query, WorldActionProperty::Range, nullptr);
        if (!query.found)
            return 0.0f;
    }
    return range != nullptr ? *range : RangeOf(ability);
}

bool IgnoresAutoAttackHeroes(const IUnit& unit)
{
    const Entity* current = unit.orders.CurrentOrder();
    return current != nullptr && current->IOrder() != nullptr && current->IOrder()->Order() != nullptr &&
           current->IOrder()->Order()->OrderParams().ignoreAutoAttackHeroes;
}

bool HasCurrentOrderOfType(const IUnit& unit, OrderType type)
{
    return unit.orders.CurrentOrderType() == type;
}
} // namespace

// What one pass over several targets needs to know about the unit's attack, worked out once by
// PrepareAttackTargetSearch and reused. It copies the range and an order flag, so it must not
// outlive a change of ability, level or current order.
struct UnitAi::AttackTargetSearch
{
    bool isPrepared = false;
    // Null when the unit has no attack ability: no target is valid then.
    const Entity* attack = nullptr;
    // searchRange is widened by SearchRange and decides who is noticed; rangeForUse is the plain
    // range, from which CanReachTarget tells whether the unit must walk.
    float searchRange = 0.0f;
    float rangeForUse = 0.0f;
    bool ignoresHeroes = false;
    WorldActionParams params;
};

UnitAi::UnitAi(Entity* thisEntity_, IUnit& unit_, const UnitAiDef& def_)
    : thisEntity(thisEntity_)
    , unit(unit_)
    , def(def_)
{
    TakeTargetKindsFromDef();
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitAi)

template <typename Io>
void UnitAi::Visit(Io& io)
{
    // Reading and writing run through the same lines, so the order here is the archive's order.
    io.Bool("disabledByStopCommand", disabledByStopCommand);
    // Every unit is in some state: unlike the other enumerations, -1 is no state to read.
    int32_t stateNumber = io.IsReading() ? 0 : static_cast<int32_t>(state);
    io.Int("state", stateNumber, IntFormat::InRange(0, kUnitAiStateCount - 1));
    state = static_cast<UnitAiState>(stateNumber);
    // The number comes from data, so it is checked after the read: a value outside the range is
    // reported and replaced by SelfOrder, which keeps Update from meeting a state outside its
    // table.
    if (io.IsReading() && (stateNumber < 0 || stateNumber >= kUnitAiStateCount))
    {
        io.archive.ReportErrorFormat("%s out of range. %d read but only 0 to %d allowed.", "state", stateNumber,
                                     kUnitAiStateCount - 1);
        state = UnitAiState::SelfOrder;
    }
    io.Bool("shouldUnitMoveToAttack", shouldUnitMoveToAttack);
    // Without the world's entities, the priority target and the nearby lists are skipped both when
    // reading and when writing.
    WorldEntities* entities = io.Entities();
    if (entities != nullptr)
        io.EntityReference(*entities, "priorityAutoAttackTarget", &priorityAutoAttackTarget, EntityType::Unit);
    io.EnumNumber("autoAttackTargetterType", autoAttackTargetterType);
    io.EnumNumber("autoAttackTargetType", autoAttackTargetType);
    io.Float("lastAggroTimeDueToAttackDamage", lastAggroTimeDueToAttackDamage);
    io.Float("nextWaitChangeTime", nextWaitChangeTime);
    io.Float("nextStopRunningTime", nextStopRunningTime);
    io.Float("lastAutoAcquiredTargetTime", lastAutoAcquiredTargetTime);
    io.Float("maxTimeToEngageAutoAcquiredTarget", maxTimeToEngageAutoAcquiredTarget);
    if (entities != nullptr)
    {
        io.EntityReferenceList(*entities, "nearbyUnits", nearbyUnits, EntityType::Unit);
        io.EntityReferenceList(*entities, "nearbyEnemyUnits", nearbyEnemyUnits, EntityType::Unit);
        io.EntityReferenceList(*entities, "nearbyFriendlyUnits", nearbyFriendlyUnits, EntityType::Unit);
        io.EntityReferenceList(*entities, "nearbyEnemySkillShots", nearbyEnemySkillShots, EntityType::Unit);
    }
    io.Float("cachedMaxAbilityRange", cachedMaxAbilityRange);
}

void UnitAi::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = valuesSum.Get(
        [this] {
            uint32_t values = ElementChecksum(disabledByStopCommand) + ElementChecksum(shouldUnitMoveToAttack) +
                              ElementChecksum(static_cast<int32_t>(autoAttackTargetterType)) +
                              ElementChecksum(static_cast<int32_t>(autoAttackTargetType)) +
                              ElementChecksum(static_cast<int32_t>(state));
            for (float time : {lastAggroTimeDueToAttackDamage, nextWaitChangeTime, nextStopRunningTime,
                               lastAutoAcquiredTargetTime, maxTimeToEngageAutoAcquiredTarget, cachedMaxAbilityRange})
                values += ElementChecksum(time);
            return values;
        },
        static_cast<const UnitAiDecisions&>(*this), state);
    checksum = static_cast<int32_t>(sum + NearbySum());
}

uint32_t UnitAi::NearbySum() const
{
    return nearbySum.Get(nearbyUnits, nearbyEnemyUnits, nearbyFriendlyUnits, nearbyEnemySkillShots);
}

void UnitAi::TakeTargetKindsFromDef()
{
    autoAttackTargetterType = def.TargetterType();
    autoAttackTargetType = def.TargetType();
}

// A unit of the Invalid type gets only its target kinds: others can still rank it as a target, but
// Update does nothing for it.
void UnitAi::SetupAi()
{
    ProfilerScope scope("SetupAi");
    TakeTargetKindsFromDef();
    if (def.aiType == UnitAiType::Invalid)
        return;
    // Asked without suppression, so a unit whose movement is merely suppressed at this moment
    // still counts as one that walks to its targets.
    shouldUnitMoveToAttack = static_cast<bool>(unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
    if (state != UnitAiState::SelfOrder)
        SetState(UnitAiState::SelfOrder);
    if (def.questCreepPreWaitTime > 0.0f)
    {
        // Each quest creep draws its own delay, so several set up together need not start in step.
        // With a pre-wait of 4, set up at time 10, the change falls between 10 and 14.
        World& world = *thisEntity->World();
        if (ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        {
            nextWaitChangeTime =
                world.GetTimeSeconds() + world.GetRandomStream().FloatInRange(0.0f, def.questCreepPreWaitTime);
        }
    }
}

// Works in three steps: undo what the old state set up, do what the new one needs, then store
// newState. Until the last line state still holds the old value. A change to the state already
// held is reported and does nothing, which is why callers compare first.
void UnitAi::SetState(UnitAiState newState)
{
    if (newState == state)
    {
        ASSERT_AS(false, "newState != state");
        REPORT_ERROR("UnitAi trying to set the same state it was already in. Unit: %s State: %s",
                     thisEntity->Def()->entityDefId.GetName(), ToString(state));
        return;
    }
    UnitOrderStops& stops = GetUnitOrderStops();
    switch (state)
    {
    case UnitAiState::ReturningToCreepStartBasis:
        if (def.creepCanUsePassivRegen)
            unit.damage.useCreepPassiveRegenerationBonus = false;
        break;
    // Leaving an aggro target ends its attack order and forgets the target. Code that adds a new
    // attack order while leaving this state must do so after SetState, or the new order is stopped
    // with the old one.
    case UnitAiState::AttackingAggroTarget:
        stops.StopAttackOrders(*thisEntity);
        priorityAutoAttackTarget = nullptr;
        break;
    // The two following states can pass into each other without a halt; orders are stopped only
    // when following ends altogether.
    case UnitAiState::HeroMinionFollowingHero:
        if (newState != UnitAiState::HeroMinionFollowingHeroInGrass)
            stops.StopAllOrders(*thisEntity);
        break;
    case UnitAiState::HeroMinionFollowingHeroInGrass:
        unit.traits.RemoveDynamicTrait(UnitTrait::CanOnlyCollideWithSkillShotsDynamic);
        if (newState != UnitAiState::HeroMinionFollowingHero)
            stops.StopAllOrders(*thisEntity);
        break;
    default:
        break;
    }
    switch (newState)
    {
    case UnitAiState::ReturningToCreepStartBasis:
        stops.StopAllOrders(*thisEntity);
        if (def.creepCanUsePassivRegen)
            unit.damage.useCreepPassiveRegenerationBonus = true;
        // A creep heading home drops its grudges, so IsAutoAttackTargetAllowed finds no team it
        // may attack until one is added again.
        unit.creep.ClearAggroTeams();
        break;
    case UnitAiState::HeroMinionFollowingHero:
        if (Entity* hero = FollowedHero())
            FollowHero(hero, def.followTolerence, false);
        break;
    case UnitAiState::HeroMinionFollowingHeroInGrass:
        // The minion walks onto the hero's own position, where nothing but skill shots meets it.
        // The trait comes without a hero too: leaving the state takes it away in any case.
        if (Entity* hero = FollowedHero())
            FollowHero(hero, 0.0f, true);
        unit.traits.AddDynamicTrait(UnitTrait::CanOnlyCollideWithSkillShotsDynamic);
        break;
    default:
        break;
    }
    state = newState;
}

// A familiar and a pet keep their player in different parts, so the AI type picks where to look. A
// missing player or hero is asserted and gives null; SetState then adds no follow order.
Entity* UnitAi::FollowedHero() const
{
    const Entity* player = def.aiType == UnitAiType::HeroFamiliar ? unit.familiar.Player() : unit.pet.Player();
    Entity* hero = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    ASSERT_AS(hero != NULL, "hero != NULL");
    return hero;
}

void UnitAi::FollowHero(Entity* hero, float arrivalDistance, bool ontoPosition)
{
    OrderParams params;
    params.SetupMoveToEntity(OrderSourceType::UnitAi, *thisEntity, hero, OrderParams::kAttackMoveNone, Vector3());
    if (ontoPosition)
        params.moveType = UnitMovePhysicsMoveType::MoveToEntityPosition;
    params.hasfollowTarget = true;
    params.arrivalDistance = arrivalDistance;
    GetUnitCommandOrders().AddOrder(*thisEntity, params);
}

// Takes the longest range among the abilities whose active action has one, each at its top level,
// so the result does not go stale when an ability levels up. Ranges of 4, 9 and none give 9; no
// ranged ability gives 0. It must be refreshed when the set of abilities changes.
void UnitAi::UpdateCachedMaxAbilityRange()
{
    cachedMaxAbilityRange = 0.0f;
    for (int32_t i = 0; i < unit.abilities.AbilityCount(); ++i)
    {
        const Entity* ability = unit.abilities.AbilityAt(i);
        if (!ASSERT_AS(ability != NULL, "ability != NULL"))
            continue;
        const IAbility* part = ability->IAbility();
        const IAbilityDef* abilityDef = part != nullptr ? part->Def() : nullptr;
        if (abilityDef == nullptr)
            continue;
        WorldActionPropertyQuery query;
        abilityDef->activeAction.QueryProperty(query, WorldActionProperty::Range, nullptr);
        if (!query.found)
            continue;
        const float range = part->ActiveRange(abilityDef->levelCount - 1);
        if (range > cachedMaxAbilityRange)
            cachedMaxAbilityRange = range;
    }
}

// The priority target and the nearby lists are followed by later updates, so an entity that goes
// away has to be taken out here first. The inner loop repeats until nothing is found, in case it
// is listed twice.
void UnitAi::ClearReferencesTo(const Entity* entity)
{
    if (priorityAutoAttackTarget == entity)
        priorityAutoAttackTarget = nullptr;
    Entity* removed = const_cast<Entity*>(entity);
    for (EntityList* list : {&nearbyUnits, &nearbyEnemyUnits, &nearbyFriendlyUnits, &nearbyEnemySkillShots})
    {
        while (list->TryRemove(removed))
        {
        }
    }
}

void UnitAi::ForgetUnits()
{
    priorityAutoAttackTarget = nullptr;
    for (EntityList* list : {&nearbyUnits, &nearbyEnemyUnits, &nearbyFriendlyUnits, &nearbyEnemySkillShots})
        list->Clear();
}

// Looks up a table by the attacker's kind and the target's kind; the higher value is attacked
// first. With an invalid kind or no world constants the result is FLT_MAX, which sorts such a
// target to the front in ChooseAutoAttackTarget.
float UnitAi::AutoAttackPriority(const IUnit& attacker, const IUnit& target)
{
    const AutoAttackTargetterType row = attacker.ai.autoAttackTargetterType;
    const AutoAttackTargetType column = target.ai.autoAttackTargetType;
    const bool hasRow = ASSERT_AS(row != AutoAttackTargetterType::Invalid,
                                  "autoAttackTargetterType != AutoAttackTargetterType::Invalid");
    const bool hasColumn =
        ASSERT_AS(column != AutoAttackTargetType::Invalid, "targetType != AutoAttackTargetType::Invalid");
    if (!hasRow || !hasColumn || !ASSERT(g_worldConst != NULL))
        return FLT_MAX;
    return g_worldConst->unit.autoAttackPriorities[static_cast<int32_t>(row)][static_cast<int32_t>(column)];
}

bool UnitAi::IsUnitWithinRange(const IUnit& target, float range) const
{
    return IsDistanceWithinRange(WorldPhysics::DistanceBetweenUnits(unit, target, UnitBoundingType::WorldAction),
                                 range);
}

bool UnitAi::IsPointWithinRange(const Vector3& point, float radius, float range) const
{
    const float distance = WorldPhysics::DistanceFromPointToUnit(point, unit, true, UnitBoundingType::WorldAction);
    return IsDistanceWithinRange(distance - radius, range);
}

// Grants the unit its own derived radius on top of the range. With radius 0.5 and range 5, a
// distance of 5.4 passes, since 0.4 is below 0.5, while 5.5 fails. The first test matters for
// radius 0, where a distance equal to the range would otherwise fail.
bool UnitAi::IsDistanceWithinRange(float distance, float range) const
{
    return distance <= range || distance - range < unit.movePhysics.GetDerivedRadius();
}

// The order of steps matters: a dead priority target goes first so that no routine attacks it, the
// block test precedes the dispatch so that a blocked unit acquires nothing, and a unit just
// released passes to SelfOrder and acts in the same call.
void UnitAi::Update()
{
    if (unit.death.IsDead() || def.aiType == UnitAiType::Invalid)
        return;
    // Checked before the dispatch, because a type outside the table would otherwise fall into the
    // default case and run the follower update.
    if (static_cast<int32_t>(def.aiType) < 0 || static_cast<int32_t>(def.aiType) >= kUnitAiTypeCount ||
        static_cast<int32_t>(state) < 0 || static_cast<int32_t>(state) >= kUnitAiStateCount)
    {
        ASSERT_AS(false, "false");
        REPORT_ERROR("UnitAi of %s has an AI type %d or state %d outside its table.",
                     thisEntity->Def()->entityDefId.GetName(), static_cast<int32_t>(def.aiType),
                     static_cast<int32_t>(state));
        return;
    }
    if (priorityAutoAttackTarget != nullptr && IsDead(priorityAutoAttackTarget))
        priorityAutoAttackTarget = nullptr;
    if (IsAiBlocked())
    {
        if (state != UnitAiState::AiBlocked)
            SetState(UnitAiState::AiBlocked);
        return;
    }
    if (state == UnitAiState::AiBlocked)
        SetState(UnitAiState::SelfOrder);
    switch (def.aiType)
    {
    case UnitAiType::WaveMinion:
    case UnitAiType::Tower:
        UpdateWaveMinionOrTower();
        break;
    case UnitAiType::Hero:
        UpdateHero();
        break;
    case UnitAiType::Creep:
        UnitAiCreepUpdate(*thisEntity).UpdateCreep();
        break;
    case UnitAiType::QuestCreep:
        UnitAiCreepUpdate(*thisEntity).UpdateQuestCreep();
        break;
    default:
        UnitAiFollowerUpdate(*this).Update();
        break;
    }
}

// Turns damage into aggro events. A creep passes it to its camp, or handles it alone without one.
// Any other unit tells the living non-creeps of its team within 5 of it, and each decides in
// OnAggroEvent; this is how a tower comes to defend a hero hurt nearby.
void UnitAi::OnDamaged(Entity* damageDealer, int32_t dealerTeamIndex, DamageSourceType damageSourceType)
{
    if (unit.death.IsDead())
        return;
    if (def.aiType == UnitAiType::Creep)
    {
        Entity* camp = unit.creep.CreepCamp();
        if (camp != nullptr)
            camp->IUnit()->creepCamp.PassAggroEvent(thisEntity, damageDealer, dealerTeamIndex, damageSourceType);
        else
            OnAggroEvent(thisEntity, damageDealer, dealerTeamIndex, damageSourceType);
        return;
    }
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    EntityList around;
    world->UnitPatchGridForAi().GetUnitsWithinRange(around, UnitBoundingType::WorldAction, 5.0f, unit, true);
    // The victim must hear of its own damage too, so it is put in front when the search left it
    // out.
    if (!around.Contains(thisEntity))
        around.Insert(around.Begin(), thisEntity);
    for (auto i = around.Begin(); i != around.End(); ++i)
    {
        Entity* other = *i;
        if (IsDead(other) || other->IUnit()->ai.AiType() == UnitAiType::Creep ||
            other->IUnit()->ownership.TeamIndex() != unit.ownership.TeamIndex())
            continue;
        other->IUnit()->ai.OnAggroEvent(thisEntity, damageDealer, dealerTeamIndex, damageSourceType);
    }
}

// Decides how this unit answers damage done to victim, which may be itself or another unit. With a
// known dealer from another team the answer depends on the AI type, and types not listed give
// none. With only a team known, just a creep roused by damage reacts.
void UnitAi::OnAggroEvent(Entity* victim, Entity* damageDealer, int32_t dealerTeamIndex,
                          DamageSourceType damageSourceType)
{
    if (state == UnitAiState::AiBlocked)
        return;
    if (GetAutoAttackPermission() == AutoAttackPermission::None)
    {
        if (def.aiType == UnitAiType::QuestCreep)
            OnQuestCreepDamaged(damageDealer);
        return;
    }
    if (damageDealer != nullptr)
    {
        if (victim == nullptr || !UnitOwnership::AreOnDifferentTeams(damageDealer, victim))
            return;
        switch (def.aiType)
        {
        case UnitAiType::WaveMinion:
            OnWaveMinionAggro(victim, damageDealer, damageSourceType);
            break;
        case UnitAiType::Tower:
            // A tower sticks to its first aggro target: later events are ignored until that state
            // ends.
            if (state != UnitAiState::AttackingAggroTarget)
                OnTowerAggro(victim, damageDealer);
            break;
        case UnitAiType::Creep:
            OnCreepAggro(damageDealer);
            break;
        case UnitAiType::QuestCreep:
            OnQuestCreepDamaged(damageDealer);
            break;
        default:
            break;
        }
        return;
    }
    if (dealerTeamIndex != -1 && def.aiType == UnitAiType::Creep && IsRousedByDamage())
    {
        // The team is added first because IsAutoAttackTargetAllowed lets a creep attack only teams
        // it holds a grudge against; the attempt that follows would refuse them otherwise.
        unit.creep.AddAggroTeam(dealerTeamIndex);
        if (state != UnitAiState::AttackingAutoAcquiredTarget)
            TryAutoCastOrAttack();
    }
}

// A creep without a camp behaves as if its condition were OnDamageTaken. With a camp, the
// condition is the one for the present day or night, so the same creep may answer damage by day
// and ignore it by night.
bool UnitAi::IsCreepAggroCondition(UnitCreepCampAggroCondition condition) const
{
    const Entity* camp = unit.creep.CreepCamp();
    if (camp == nullptr)
        return condition == UnitCreepCampAggroCondition::OnDamageTaken;
    const World* world = thisEntity->World();
    if (world == nullptr)
        return false;
    return camp->IUnit()->Def()->creepCamp.AggroCondition(world->GetDayNightState()) == condition;
}

bool UnitAi::IsRousedByDamage() const
{
    return IsCreepAggroCondition(UnitCreepCampAggroCondition::OnDamageTaken) ||
           IsCreepAggroCondition(UnitCreepCampAggroCondition::OnNearbyOrDamagingTarget);
}

// Only a hero's attack ability draws minions. For a hurt hero a minion turns on the dealer, unless
// it is a siege minion with an enemy tower in its list. For a hurt wave minion, a non-siege one
// turns only when no living enemy wave minion is listed and a living enemy tower is within
// waveMinionNearTowerAggroRange.
void UnitAi::OnWaveMinionAggro(const Entity* victim, Entity* dealer, DamageSourceType damageSourceType)
{
    if (damageSourceType != DamageSourceType::AttackAbility || !UnitAiHasTrait(dealer, UnitTrait::Hero))
        return;
    const bool isSiege = autoAttackTargetType == AutoAttackTargetType::WaveMinionSiege;
    const IUnit& hurt = *victim->IUnit();
    bool aggro = false;
    if (hurt.traits.HasTrait(UnitTrait::Hero))
    {
        aggro = true;
        // A siege minion under a tower keeps its place rather than chase the hero.
        for (auto i = nearbyEnemyUnits.Begin(); i != nearbyEnemyUnits.End() && isSiege && aggro; ++i)
            aggro = (*i)->IUnit()->ai.AiType() != UnitAiType::Tower;
    }
    else if (hurt.ai.AiType() == UnitAiType::WaveMinion && !isSiege && ASSERT(g_worldConst != NULL))
    {
        bool enemyMinionNear = false;
        for (auto i = nearbyEnemyUnits.Begin(); i != nearbyEnemyUnits.End() && !enemyMinionNear; ++i)
            enemyMinionNear = !IsDead(*i) && (*i)->IUnit()->ai.AiType() == UnitAiType::WaveMinion;
        for (auto i = nearbyEnemyUnits.Begin(); i != nearbyEnemyUnits.End() && !enemyMinionNear && !aggro; ++i)
        {
            const IUnit& other = *(*i)->IUnit();
            aggro = !IsDead(*i) && other.ai.AiType() == UnitAiType::Tower &&
                    IsUnitWithinRange(other, g_worldConst->unit.waveMinionNearTowerAggroRange);
        }
    }
    if (!aggro)
        return;
    // Renewed even while the minion is already on an aggro target, so the time after which it
    // forgets starts over; the target itself does not change.
    lastAggroTimeDueToAttackDamage = thisEntity->World()->GetTimeSeconds();
    if (state == UnitAiState::AttackingAggroTarget)
        return;
    // Adding the order before SetState works here because the state being left is not
    // AttackingAggroTarget, whose exit would stop the order and clear the priority target.
    AddAttackOrder(dealer, true);
    priorityAutoAttackTarget = dealer;
    SetState(UnitAiState::AttackingAggroTarget);
}

// A tower answers only when a hero is hurt by a hero. Its order does not allow moving into range.
void UnitAi::OnTowerAggro(const Entity* victim, Entity* dealer)
{
    if (!UnitAiHasTrait(victim, UnitTrait::Hero) || !UnitAiHasTrait(dealer, UnitTrait::Hero))
        return;
    AddAttackOrder(dealer, false);
    priorityAutoAttackTarget = dealer;
    SetState(UnitAiState::AttackingAggroTarget);
}

// The grudge is recorded even while the creep is already attacking, so the dealer's team is open
// to later choices. Otherwise the creep tries to cast or attack at once and, without a priority
// target, sets out for where the dealer stands.
void UnitAi::OnCreepAggro(Entity* dealer)
{
    if (!IsRousedByDamage())
        return;
    const int32_t dealerTeam = dealer->IUnit()->ownership.TeamIndex();
    if (!ASSERT_AS(dealerTeam != -1, "aggroDealer->IUnit()->ownership.TeamIndex() != -1"))
        return;
    unit.creep.AddAggroTeam(dealerTeam);
    if (state == UnitAiState::AttackingAutoAcquiredTarget)
        return;
    TryAutoCastOrAttack();
    if (priorityAutoAttackTarget == nullptr)
        AddAttackMoveTo(dealer);
}

void UnitAi::OnQuestCreepDamaged(Entity* dealer)
{
    World& world = *thisEntity->World();
    // A running creep gets one move order; further hits only push the end back. Hit at time 10 and
    // again at 12 with a run time of 5, it has until 17.
    if (def.questCreepRunFromDamage)
    {
        nextStopRunningTime = world.GetTimeSeconds() + def.questCreepRunTime;
        if (state == UnitAiState::RunningFromDamage)
            return;
        SetState(UnitAiState::RunningFromDamage);
        // Away from the dealer; one standing on the creep gives no way, so the creep runs where it
        // faces.
        Vector3 away = unit.basis.Basis().rotation.GetRow(2);
        if (dealer != nullptr)
        {
            const Vector3 from = PositionOf(unit) - PositionOf(*dealer->IUnit());
            const Vector3 ground(from.x, 0.0f, from.z);
            if (ground.LengthSquared() > 0.0f)
                away = ground;
        }
        // The length is tested again once the height is gone, since a zero vector cannot be
        // normalized.
        away.y = 0.0f;
        if (away.LengthSquared() > 0.0f)
            away.Normalize();
        OrderParams params;
        params.SetupMoveInDirection(OrderSourceType::UnitAi, *thisEntity, away);
        params.attackMoveType = OrderParams::kAttackMoveNone;
        GetUnitCommandOrders().AddOrder(*thisEntity, params);
        return;
    }
    if (state != UnitAiState::AttackingAutoAcquiredTarget)
        TryAutoCastOrAttack();
    if (priorityAutoAttackTarget == nullptr && dealer != nullptr)
        AddAttackMoveTo(dealer);
}

void UnitAi::AddAttackOrder(Entity* target, bool mayMove)
{
    OrderParams params;
    params.InitCommon(*thisEntity, OrderSourceType::UnitAi);
    params.orderType = OrderType::Attack;
    params.targetEntity = target;
    params.canMoveToGetInCastingRange = mayMove;
    GetUnitCommandOrders().AddOrder(*thisEntity, params);
}

void UnitAi::AddAttackMoveTo(const Entity* target)
{
    OrderParams params;
    params.SetupMoveToPosition(OrderSourceType::UnitAi, *thisEntity, PositionOf(*target->IUnit()),
                               OrderParams::kAttackMoveAll, Vector3());
    GetUnitCommandOrders().AddOrder(*thisEntity, params);
}

// A unit without an order falls back to SelfOrder before the switch, so it looks for a new target
// in the same call. States not named in the switch are not expected for these types and assert.
void UnitAi::UpdateWaveMinionOrTower()
{
    if (unit.orders.CurrentOrder() == nullptr && state != UnitAiState::SelfOrder)
        SetState(UnitAiState::SelfOrder);
    switch (state)
    {
    case UnitAiState::SelfOrder:
    case UnitAiState::AttackingAutoAcquiredTarget:
        TryAutoCastOrAttack();
        break;
    case UnitAiState::AttackingAggroTarget:
        // A tower keeps its aggro target until the attack ends; a minion forgets it after a while.
        if (def.aiType == UnitAiType::WaveMinion && ASSERT(g_worldConst != NULL) &&
            thisEntity->World()->GetTimeSeconds() - lastAggroTimeDueToAttackDamage >
                g_worldConst->unit.waveMinionShedAggroTime)
        {
            // Leaving the state clears the priority target and stops its attack, so the attempt
            // below chooses afresh among the nearby enemies.
            SetState(UnitAiState::SelfOrder);
        }
        TryAutoCastOrAttack();
        break;
    // No other target is sought while the ability order is the current one.
    case UnitAiState::UsingAbilityOnAutoAcquiredTarget:
        if (!HasCurrentOrderOfType(unit, OrderType::UseAbility))
            SetState(UnitAiState::SelfOrder);
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

// A hero goes straight to AttemptToAutoAttack, so no ability is cast for it here.
void UnitAi::UpdateHero()
{
    if (unit.orders.CurrentOrder() == nullptr && state != UnitAiState::SelfOrder)
        SetState(UnitAiState::SelfOrder);
    switch (state)
    {
    case UnitAiState::SelfOrder:
    case UnitAiState::AttackingAutoAcquiredTarget:
        AttemptToAutoAttack();
        break;
    default:
        ASSERT_AS(false, "false");
        break;
    }
}

// The stop command blocks any unit but a pet. So does a player's switched-off unit AI, though only
// for a hero without an order from a command. After that the current order decides, for pets too:
// it blocks only if it has blocksAi, does not allow auto attacks and is not a hold position.
bool UnitAi::IsAiBlocked() const
{
    if (!unit.Def()->pet.isPet)
    {
        if (disabledByStopCommand)
            return true;
        const Entity* player = unit.ownership.GetPlayer();
        if (player != nullptr && player->IPlayer() != nullptr && !player->IPlayer()->ai.IsUnitAiEnabled() &&
            unit.traits.HasTrait(UnitTrait::Hero) && !unit.orders.HasOrderFromCommand())
        {
            return true;
        }
    }
    const Entity* current = unit.orders.CurrentOrder();
    const IOrder* part = current != nullptr ? current->IOrder() : nullptr;
    const Order* order = part != nullptr ? part->Order() : nullptr;
    if (order == nullptr)
        return false;
    return !order->AllowsAutoAttack() && !order->IsHoldPosition() && order->OrderParams().blocksAi;
}

bool UnitAi::IsComputerControlled() const
{
    const Entity* player = unit.ownership.GetPlayer();
    return player != nullptr && player->IPlayer() != nullptr && player->IPlayer()->ai.IsHeroAiEnabled();
}

// Tells which kinds of target the unit may attack now; withAttack false leaves out whether it has
// a usable attack. For a hero in grass the answer follows who sees it: enemies and neutrals give
// Any, enemies alone DestructablesOnly, neutrals alone CreepsOnly, nobody None.
AutoAttackPermission UnitAi::GetAutoAttackPermission(bool withAttack) const
{
    if (withAttack && (unit.abilities.AttackAbility() == nullptr || unit.traits.HasTrait(UnitTrait::CannotAttack)))
        return AutoAttackPermission::None;
    if (unit.traits.HasTrait(UnitTrait::Stealthed))
        return AutoAttackPermission::None;
    const World& world = *thisEntity->World();
    if (def.aiType == UnitAiType::Hero && world.GetDetectGrid().IsUnitInGrass(unit, world.GetDayNightState()))
    {
        const bool seenByEnemy = DetectGrid::IsDetectedByAnyTeamOtherThan(thisEntity, unit.ownership.TeamIndex());
        const bool seenByNeutral = DetectGrid::IsDetectedByTeam(thisEntity, -1);
        if (seenByEnemy && seenByNeutral)
            return AutoAttackPermission::Any;
        if (seenByEnemy)
            return AutoAttackPermission::DestructablesOnly;
        return seenByNeutral ? AutoAttackPermission::CreepsOnly : AutoAttackPermission::None;
    }
    return AutoAttackPermission::Any;
}

// Widens a range to the distance at which targets are noticed; a unit that cannot move gets the
// range itself. Range 1.5 becomes 3.5, then the floor applies: a wave minion gets 5, a hero not
// run by the computer 3.5, any other mover 10. Range 12 gives 14 for all movers.
float UnitAi::SearchRange(float range) const
{
    if (!unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
        return range;
    float floor = 10.0f;
    if (def.aiType == UnitAiType::WaveMinion)
        floor = 5.0f;
    else if (def.aiType == UnitAiType::Hero && !IsComputerControlled())
        floor = 0.0f;
    return std::max(range + 2.0f, floor);
}

// Refills all four lists from one scan. nearbyUnits keeps everything found, the dead included; the
// others take living units only. An enemy skill shot goes to its own list, not among the enemies
// from which attack targets are chosen.
void UnitAi::UpdateNearbyUnits()
{
    ProfilerScope scope("UpdateNearbyUnits");
    nearbyUnits.Clear();
    nearbyEnemyUnits.Clear();
    nearbyFriendlyUnits.Clear();
    nearbyEnemySkillShots.Clear();
    const float radius = unit.movePhysics.GetDerivedRadius();
    thisEntity->World()->UnitPatchGridForAi().GetUnitsWithinRange(
        nearbyUnits, UnitBoundingType::WorldAction, SearchRange(cachedMaxAbilityRange) + radius, unit, true);
    for (EntityList::ConstIterator i = nearbyUnits.Begin(); i != nearbyUnits.End(); ++i)
    {
        Entity* other = *i;
        if (IsDead(other))
            continue;
        const bool isEnemy = UnitOwnership::AreOnDifferentTeams(thisEntity, other);
        if (UnitAiHasTrait(other, UnitTrait::Hero) || UnitAiHasTrait(other, UnitTrait::Minion) ||
            UnitAiHasTrait(other, UnitTrait::Structure) || UnitAiHasTrait(other, UnitTrait::Ward))
        {
            (isEnemy ? nearbyEnemyUnits : nearbyFriendlyUnits).PushBack(other);
        }
        else if (UnitAiHasTrait(other, UnitTrait::SkillShotProjectile) && isEnemy &&
                 other->IUnit()->eventPhysics.IsSkillShot())
        {
            nearbyEnemySkillShots.PushBack(other);
        }
    }
    // Summed while the units just scanned are at hand; the next checksum finds the sum kept.
    NearbySum();
}

// A cast wins over an attack: when one starts, no attack is attempted in this call.
void UnitAi::TryAutoCastOrAttack()
{
    if (def.aiType != UnitAiType::Hero && TryAutoCast())
    {
        if (state != UnitAiState::UsingAbilityOnAutoAcquiredTarget)
            SetState(UnitAiState::UsingAbilityOnAutoAcquiredTarget);
        return;
    }
    AttemptToAutoAttack();
}

// Replaces the attack order only when the choice really changes, so a unit with a good target is
// not restarted by each update. A valid priority target wins; otherwise the present target is
// checked, candidates are collected, one is chosen, and the present one may still be kept.
void UnitAi::AttemptToAutoAttack()
{
    ProfilerScope scope("AttemptToAutoAttack");
    const AutoAttackPermission permission = GetAutoAttackPermission();
    if (permission == AutoAttackPermission::None)
        return;
    World& world = *thisEntity->World();
    const float now = world.GetTimeSeconds();
    Entity* current = GetUnitCommandOrders().CurrentAttackTarget(*thisEntity);
    Entity* newTarget = nullptr;
    const Entity* attack = unit.abilities.AttackAbility();
    // A priority target needs only detection and the ability's own filter. Its kind, the search
    // range and the route are not asked about, so it is held where an ordinary target would be
    // dropped.
    if (priorityAutoAttackTarget != nullptr && IsAbilityTargetValid(attack, priorityAutoAttackTarget))
        newTarget = priorityAutoAttackTarget;
    else
    {
        if (current != nullptr)
        {
            // A creep keeps its target while the kind of target is allowed, even beyond search
            // range; other units lose theirs as soon as the full test fails.
            const bool isCreep = def.aiType == UnitAiType::Creep || def.aiType == UnitAiType::QuestCreep;
            const bool isValid =
                isCreep ? IsAutoAttackTargetAllowed(current, permission) : IsValidAutoAttackTarget(current, permission);
            if (!isValid)
            {
                GetUnitOrderStops().StopAttackOrders(*thisEntity);
                current = nullptr;
            }
        }
        EntityList candidates;
        AttackTargetSearch search;
        for (EntityList::ConstIterator i = nearbyEnemyUnits.Begin(); i != nearbyEnemyUnits.End(); ++i)
        {
            if (IsValidAutoAttackTarget(*i, permission, search))
                candidates.PushBack(*i);
        }
        // A present target that passed the check above keeps its order here, which lets a creep go
        // on after one outside its search range.
        if (candidates.IsEmpty())
            return;
        // A minion that has chased longer than its last order allotted and still cannot hit now
        // picks the nearest of the best candidates instead of a random one, and may give up its
        // present target.
        const bool chaseExpired = def.aiType == UnitAiType::WaveMinion && current != nullptr &&
                                  now - lastAutoAcquiredTargetTime > maxTimeToEngageAutoAcquiredTarget &&
                                  !IsInAttackRange(*current->IUnit(), 0.0f);
        newTarget = ChooseAutoAttackTarget(candidates, def.aiType == UnitAiType::WaveMinion && !chaseExpired);
        ASSERT_AS(newTarget != NULL, "potentialNewTarget != NULL");
        if (newTarget == current)
            return;
        if (current != nullptr && candidates.Contains(current))
        {
            bool keep = false;
            // A minion changes over only for strictly higher priority, an expired chase or paused
            // collision avoidance: from a target at 3, another at 3 changes nothing, one at 5
            // takes over. Without this its random choice would swing between equals. Other units
            // keep a target while it is in attack range.
            if (def.aiType == UnitAiType::WaveMinion)
            {
                keep = !unit.movePhysics.IsAvoidingCollisionPaused() &&
                       !(newTarget != nullptr &&
                         AutoAttackPriority(unit, *newTarget->IUnit()) > AutoAttackPriority(unit, *current->IUnit())) &&
                       !chaseExpired;
            }
            else
                keep = IsInAttackRange(*current->IUnit(), 0.0f);
            if (keep)
                return;
        }
    }
    if (newTarget == nullptr || newTarget == current)
        return;

    // Read before the attack orders are stopped, since the flag belongs to the current order; the
    // new order carries it on.
    const bool ignoreHeroes = IgnoresAutoAttackHeroes(unit);
    GetUnitOrderStops().StopAttackOrders(*thisEntity);
    // Entering the state first: leaving an aggro target stops attack orders, and must not stop
    // the one that takes its place.
    if (state != UnitAiState::AttackingAutoAcquiredTarget)
        SetState(UnitAiState::AttackingAutoAcquiredTarget);
    OrderParams params;
    params.InitCommon(*thisEntity, OrderSourceType::UnitAi);
    params.orderType = OrderType::Attack;
    params.targetEntity = newTarget;
    params.SetShouldAddInFront(true);
    params.ignoreAutoAttackHeroes = ignoreHeroes;
    params.canMoveToGetInCastingRange = shouldUnitMoveToAttack;
    // For a player's unit the flags depend on whether the player's hero AI is on: without it the
    // order gets blocksAi, one of the conditions IsAiBlocked tests. Among units without a player,
    // only creeps that can move may go on to the target's last known position.
    if (unit.ownership.HasPlayer())
    {
        const bool computer = IsComputerControlled();
        params.canUseAbilityFSMMoveToLastKnownTargetPosition = true;
        params.blocksAi = !computer;
        params.canUpdatePriorityAutoAttackTarget = !computer;
    }
    else
    {
        params.blocksAi = false;
        params.canUseAbilityFSMMoveToLastKnownTargetPosition =
            (def.aiType == UnitAiType::Creep || def.aiType == UnitAiType::QuestCreep) &&
            static_cast<bool>(unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
    }
    GetUnitCommandOrders().AddOrder(*thisEntity, params);
    lastAutoAcquiredTargetTime = now;
    if (def.aiType == UnitAiType::WaveMinion)
    {
        // Allots the chase 1.15 times the walking time, but at least one second: 6 away at speed 3
        // gives 2.3 seconds, 1 away gives 1. Without speed it stays FLT_MAX, so the chase does not
        // expire.
        maxTimeToEngageAutoAcquiredTarget = FLT_MAX;
        const float speed = unit.attributes.GetAttributeValue(UnitAttributeType::MaxLinearSpeed);
        if (speed > 0.0f)
        {
            const float distance =
                WorldPhysics::DistanceBetweenUnits(unit, *newTarget->IUnit(), UnitBoundingType::WorldAction);
            maxTimeToEngageAutoAcquiredTarget = std::max(kMinChaseSeconds, distance / speed * kChaseTimeFactor);
        }
    }
}

// Sorts the candidates by falling priority, then chooses within the group sharing the highest one,
// by lot or by distance. Priorities 3, 5, 5, 1 sort to 5, 5, 3, 1, and the group is the first two.
Entity* UnitAi::ChooseAutoAttackTarget(const EntityList& candidates, bool random)
{
    struct Candidate
    {
        Entity* unit = nullptr;
        float priority = 0.0f;
    };
    FixedVector<Candidate, kMaxAutoAttackCandidates> sorted;
    for (EntityList::ConstIterator i = candidates.Begin(); i != candidates.End(); ++i)
    {
        if (!sorted.CanPushBack())
        {
            REPORT_ERROR("UnitAi of %s has more than %d auto-attack candidates.",
                         thisEntity->Def()->entityDefId.GetName(), kMaxAutoAttackCandidates);
            break;
        }
        // Insertion behind every candidate of at least the same priority keeps equals in list order.
        const Candidate added{*i, AutoAttackPriority(unit, *(*i)->IUnit())};
        int32_t at = sorted.Count();
        while (at > 0 && sorted[at - 1].priority < added.priority)
            --at;
        sorted.Insert(added, at);
    }
    // Since the list falls, the first entry sets best and the loop ends at the first lower one. If
    // even the highest priority is below -1 the group stays empty and the result is null.
    int32_t groupCount = 0;
    float best = -1.0f;
    while (groupCount < sorted.Count() && sorted[groupCount].priority >= best)
    {
        best = sorted[groupCount].priority;
        ++groupCount;
    }
    if (groupCount == 0)
        return nullptr;
    if (random)
    {
        // A single candidate is returned without a draw, which leaves the world's random stream
        // untouched.
        if (groupCount == 1)
            return sorted[0].unit;
        World& world = *thisEntity->World();
        if (!ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
            return sorted[0].unit;
        return sorted[world.GetRandomStream().IntInRange(0, groupCount - 1)].unit;
    }
    Entity* nearest = nullptr;
    float nearestDistance = FLT_MAX;
    for (int32_t i = 0; i < groupCount; ++i)
    {
        const float distance =
            WorldPhysics::DistanceBetweenUnits(unit, *sorted[i].unit->IUnit(), UnitBoundingType::WorldAction);
        if (nearest == nullptr || distance < nearestDistance)
        {
            nearest = sorted[i].unit;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool UnitAi::TryAutoCast()
{
    return unit.autoCastAi.TryAutoCast(false);
}

bool UnitAi::HoldsGrudgeAgainst(const IUnit& creep, int32_t teamIndex)
{
    return creep.creep.HasAggroTeam(teamIndex);
}

bool UnitAi::IsHeroTargetAllowedByBot(const Entity* target) const
{
    // An easy bot leaves humans alone until they come for it; that is the bot's call, not the unit's.
    const Entity* player = unit.ownership.GetPlayer();
    if (player == nullptr || player->IPlayer() == nullptr || target == nullptr)
        return true;
    return player->IPlayer()->ai.HeroAi().CanTargetHero(*target);
}

// Judges by kind, team grudge and permission; range, detection and route are left to the callers.
// The first case that fits decides. Destructables pass with Any or DestructablesOnly, creeps with
// Any or CreepsOnly, and other targets need Any.
bool UnitAi::IsAutoAttackTargetAllowed(const Entity* target, AutoAttackPermission permission) const
{
    if (IsDead(target))
        return false;
    const IUnit& other = *target->IUnit();
    const bool any = permission == AutoAttackPermission::Any;
    bool allowed = false;
    if (other.ai.autoAttackTargetType == AutoAttackTargetType::Destructable ||
        (!def.canAutoAttackNonStructures && other.traits.HasTrait(UnitTrait::Structure)))
    {
        allowed = any || permission == AutoAttackPermission::DestructablesOnly;
    }
    else if (other.ai.AiType() == UnitAiType::Creep || other.ai.AiType() == UnitAiType::QuestCreep)
    {
        // Only a player's unit may attack creeps, and not one that is returning to its start. A
        // Creep must already hold a grudge against the unit's team; a QuestCreep needs none.
        const bool grudge =
            other.ai.AiType() == UnitAiType::QuestCreep || HoldsGrudgeAgainst(other, unit.ownership.TeamIndex());
        allowed = unit.ownership.HasPlayer() && grudge && other.ai.State() != UnitAiState::ReturningToCreepStartBasis &&
                  (any || permission == AutoAttackPermission::CreepsOnly);
    }
    else if (def.aiType == UnitAiType::Creep)
        allowed = HoldsGrudgeAgainst(unit, other.ownership.TeamIndex()) && other.ownership.HasPlayer() && any;
    else if (def.aiType == UnitAiType::QuestCreep)
        allowed = other.ownership.HasPlayer() && any;
    else
        allowed = any;
    if (!allowed)
        return false;
    // The bot can refuse a hero the rules above allow, but cannot permit one they refuse.
    if (unit.traits.HasTrait(UnitTrait::Hero) && other.traits.HasTrait(UnitTrait::Hero) && unit.ownership.HasPlayer() &&
        other.ownership.HasPlayer() && IsComputerControlled())
    {
        return IsHeroTargetAllowedByBot(target);
    }
    return true;
}

bool UnitAi::IsValidAutoAttackTarget(const Entity* target, AutoAttackPermission permission) const
{
    AttackTargetSearch search;
    return IsValidAutoAttackTarget(target, permission, search);
}

// The test by kind comes first and the route over the nav mesh last, so the costly search runs
// only for targets that passed the rest. The search is filled at the first target of an allowed
// kind; a list without one costs no preparation.
bool UnitAi::IsValidAutoAttackTarget(const Entity* target, AutoAttackPermission permission,
                                     AttackTargetSearch& search) const
{
    if (!IsAutoAttackTargetAllowed(target, permission))
        return false;
    if (!search.isPrepared)
        PrepareAttackTargetSearch(search);
    const Entity* attack = search.attack;
    if (attack == nullptr)
        return false;
    if (!IsUnitWithinRange(*target->IUnit(), search.searchRange) || !DetectGrid::IsUnitDetectedBy(thisEntity, target) ||
        !IsAbilityTargetValid(attack, target, &search.params) || !CanReachTarget(attack, target, search.rangeForUse))
    {
        return false;
    }
    return !(search.ignoresHeroes && target->IUnit()->traits.HasTrait(UnitTrait::Hero));
}

void UnitAi::PrepareAttackTargetSearch(AttackTargetSearch& search) const
{
    // Set even when there is no attack ability, so its absence is not looked up again for each
    // target; attack stays null and the caller refuses them.
    search.isPrepared = true;
    const Entity* attack = unit.abilities.AttackAbility();
    if (attack == nullptr || attack->IAbility() == nullptr)
        return;
    search.attack = attack;
    const float range = RangeOf(attack);
    search.searchRange = SearchRange(range);
    search.rangeForUse = RangeForUseOf(attack, &range);
    search.ignoresHeroes = IgnoresAutoAttackHeroes(unit);
    attack->IAbility()->CreateTargetCheckParams(search.params);
}

bool UnitAi::IsAbilityTargetValid(const Entity* ability, const Entity* target) const
{
    return IsAbilityTargetValid(ability, target, nullptr);
}

// Detection is required in any case. The entity filter applies only to an entity-targeted active
// action; an ability aimed otherwise passes. params, if given, must have been made for this same
// ability, and spare building them for each target.
bool UnitAi::IsAbilityTargetValid(const Entity* ability, const Entity* target, const WorldActionParams* params) const
{
    if (ability == nullptr || ability->IAbility() == nullptr || target == nullptr ||
        !DetectGrid::IsUnitDetectedBy(thisEntity, target))
    {
        return false;
    }
    const IAbility& part = *ability->IAbility();
    if (!part.HasActiveAction() || part.ActiveTargettingType() != WorldActionTargetingType::EntityTarget)
        return true;
    Entity* other = const_cast<Entity*>(target);
    return (params != nullptr ? part.IsEntityTargetValid(other, *params) : part.IsEntityTargetValid(other))
        .IsSatisfied();
}

bool UnitAi::IsInAttackRange(const IUnit& target, float extra) const
{
    const Entity* attack = unit.abilities.AttackAbility();
    if (attack == nullptr || attack->IAbility() == nullptr)
        return false;
    return IsUnitWithinRange(target, RangeOf(attack) + extra);
}

bool UnitAi::IsPointInAttackRange(const Vector3& point, float radius, float extra) const
{
    const Entity* attack = unit.abilities.AttackAbility();
    if (attack == nullptr || attack->IAbility() == nullptr)
        return false;
    return IsPointWithinRange(point, radius, RangeOf(attack) + extra);
}

// Needs both a sign of fighting (an attack order, an attack cooling down or damage less than a
// second old) and an allowed enemy nearby, detected or not. A lastDamage of 0 counts as no damage;
// without that test, a world younger than one second would make undamaged units seem engaged.
bool UnitAi::IsInCombat() const
{
    const Entity* attack = unit.abilities.AttackAbility();
    const float lastDamage = unit.damage.LastDamage().timeOfLastDamage;
    const bool engaged =
        HasCurrentOrderOfType(unit, OrderType::Attack) ||
        (attack != nullptr && attack->IAbility() != nullptr &&
         attack->IAbility()->ActiveCooldownRemainingPercentage() > 0.0f) ||
        (lastDamage > 0.0f && thisEntity->World()->GetTimeSeconds() - lastDamage < kInCombatAfterDamageSeconds);
    return engaged && HasNearbyEnemyTarget(false);
}

// IsInCombat looks at each neighbour's own enemies and not at its friends, so the question does
// not travel on from unit to unit.
bool UnitAi::HasNearbyFriendliesInCombat() const
{
    for (EntityList::ConstIterator i = nearbyFriendlyUnits.Begin(); i != nearbyFriendlyUnits.End(); ++i)
    {
        if (!IsDead(*i) && (*i)->IUnit()->ai.IsInCombat())
            return true;
    }
    return false;
}

bool UnitAi::HasNearbyEnemyTarget(bool requireDetected) const
{
    for (EntityList::ConstIterator i = nearbyEnemyUnits.Begin(); i != nearbyEnemyUnits.End(); ++i)
    {
        if (IsAutoAttackTargetAllowed(*i, AutoAttackPermission::Any) &&
            (!requireDetected || DetectGrid::IsUnitDetectedBy(thisEntity, *i)))
        {
            return true;
        }
    }
    return false;
}

// Suppressed movement counts as unable here, unlike in SearchRange: what matters is whether the
// unit can set off now.
bool UnitAi::CanMoveToUse() const
{
    const Entity* current = unit.orders.CurrentOrder();
    const bool holding = current != nullptr && current->IOrder() != nullptr && current->IOrder()->Order() != nullptr &&
                         current->IOrder()->Order()->IsHoldPosition();
    return static_cast<bool>(unit.traits.HasTrait(UnitTrait::CanMoveLinear)) && !holding;
}

bool UnitAi::CanUseAbilityOnTarget(const Entity* ability, const Entity* target, AutoAttackPermission permission) const
{
    AbilityUseSearch search(ability);
    return CanUseAbilityOnTarget(target, permission, search);
}

bool UnitAi::CanUseAbilityOnTarget(const Entity* target, AutoAttackPermission permission,
                                   AbilityUseSearch& search) const
{
    if (!IsAutoAttackTargetAllowed(target, permission))
        return false;
    const Entity* ability = search.Ability();
    const IAbility& part = *ability->IAbility();
    const WorldActionTargetingType targeting = part.ActiveTargettingType();
    if (!search.hasRangeForUse)
    {
        search.rangeForUse = RangeForUseOf(ability);
        search.hasRangeForUse = true;
    }
    // A local copy: the cases below may widen it to decide who is noticed, while
    // search.rangeForUse stays plain for CanReachTarget and for the next target.
    float range = search.rangeForUse;
    const IUnit& other = *target->IUnit();
    bool inRange = false;
    switch (targeting)
    {
    case WorldActionTargetingType::EntityTarget:
        if (unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear))
            range = SearchRange(range);
        inRange = IsUnitWithinRange(other, range);
        break;
    // Only an entity-targeted action has entity filters; the others are judged as their order would
    // judge them: a point by the point rule where it would be cast, a direction by the point rule
    // toward the target, and an untargeted action by nothing (the target only confirms the conditions).
    case WorldActionTargetingType::PointTarget:
    {
        const Vector3 castPoint = GetAbilityCastPoint(ability, target);
        if (!part.IsPointTargetValid(castPoint).IsValid())
            return false;
        inRange = IsPointWithinRange(castPoint, 0.0f, range);
        break;
    }
    case WorldActionTargetingType::DirectionTarget:
        if (!part.IsPointTargetValid(other.basis.Basis().position).IsValid())
            return false;
        inRange = IsUnitWithinRange(other, range);
        break;
    case WorldActionTargetingType::Untargeted:
        // An untargeted action without a range has 0 here, so the longest ability range decides
        // whether the target is near enough.
        if (range <= 0.0f)
            range = cachedMaxAbilityRange;
        inRange = IsUnitWithinRange(other, range);
        break;
    default:
        ASSERT_AS(false, "false");
        return false;
    }
    if (!inRange || !DetectGrid::IsUnitDetectedBy(thisEntity, target))
        return false;
    if (!search.hasParams)
    {
        part.CreateTargetCheckParams(search.params);
        search.hasParams = true;
    }
    return IsAbilityTargetValid(ability, target, &search.params) && CanReachTarget(ability, target, search.rangeForUse);
}

// Gives the target's position when in range, otherwise a point on the line toward it. Say the
// centres are 10 apart, both radii 0.5, range 6 and blast radius 2: the edge is at 0.5, distance
// 9.5, reach 9.5 - 0.5 - 2 = 7, so the point is 7.5 from the caster's centre. With range 8 it is
// 8.5.
Vector3 UnitAi::GetAbilityCastPoint(const Entity* ability, const Entity* target) const
{
    const IAbility& part = *ability->IAbility();
    const IUnit& other = *target->IUnit();
    const Vector3& targetPosition = PositionOf(other);
    if (!ASSERT_AS(part.ActiveTargettingType() == WorldActionTargetingType::PointTarget,
                   "ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::PointTarget"))
    {
        return targetPosition;
    }
    Vector3 direction = targetPosition - PositionOf(unit);
    direction.y = 0.0f;
    // A target standing on the caster has no direction to cast along: its own position serves.
    if (direction.LengthSquared() <= 0.0f)
        return targetPosition;
    direction.Normalize();
    const Vector3 edge =
        PositionOf(unit) + direction * unit.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    Vector3 toTarget = targetPosition - edge;
    toTarget.y = 0.0f;
    const float distance = toTarget.Length();
    const int32_t level = LevelOf(ability);
    const float range = part.ActiveRange(level);
    if (distance < range)
        return targetPosition;
    float reach = distance - other.movePhysics.GetBoundingRadius(UnitBoundingType::WorldAction);
    WorldActionPropertyQuery query;
    part.Def()->activeAction.QueryProperty(query, WorldActionProperty::Radius, nullptr);
    if (query.found)
        reach -= part.ActiveRadius(level);
    // When reach exceeds the range, the point lies beyond the range, so the callers still test it
    // with IsPointWithinRange. When the blast touches the target sooner, the cast goes to full
    // range and lands nearer its middle.
    const Vector3 point = edge + direction * std::max(reach, range);
    return thisEntity->World()->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point);
}

bool UnitAi::CanReachTarget(const Entity* ability, const Entity* target) const
{
    return CanReachTarget(ability, target, RangeForUseOf(ability));
}

// Tries the simple answers first: already in range; unable to walk, where only a point cast may
// still bridge the gap; same nav region. Last, it asks whether the closest spot in the unit's own
// region lies within range of the target.
bool UnitAi::CanReachTarget(const Entity* ability, const Entity* target, float range) const
{
    const IUnit& other = *target->IUnit();
    if (IsUnitWithinRange(other, range))
        return true;
    if (!CanMoveToUse())
    {
        return ability->IAbility()->ActiveTargettingType() == WorldActionTargetingType::PointTarget &&
               IsPointWithinRange(GetAbilityCastPoint(ability, target), 0.0f, range);
    }
    World& world = *thisEntity->World();
    NavMesh& navMesh = world.GetNavMesh();
    NavTriangle* own = navMesh.FindTriangle(UnitAiGround2(PositionOf(unit)));
    const NavTriangle* theirs = navMesh.FindTriangle(UnitAiGround2(PositionOf(other)));
    const int32_t ownRegion = own != nullptr ? own->regionId : -1;
    // A unit off the mesh has region -1, so two units that are both off it compare equal and count
    // as reachable.
    if (ownRegion == (theirs != nullptr ? theirs->regionId : -1))
        return true;
    const Vector2 targetGround = UnitAiGround2(PositionOf(other));
    const NavTriangle* closest = navMesh.FindClosestWalkableTriangle(ownRegion, targetGround, own);
    if (closest == nullptr)
        return false;
    float distanceSquared = 0.0f;
    bool isInside = false;
    // The nearest spot inside that triangle, set at ground height, stands for the place the unit
    // would act from. The range gets no allowance for the unit's radius here, unlike in
    // IsUnitWithinRange.
    const Vector2 point = closest->GetTriangle2().ClosestPoint(targetGround, distanceSquared, isInside);
    const Vector3 ground = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(point.x, point.y);
    return WorldPhysics::DistanceFromPointToUnit(ground, other, false, UnitBoundingType::WorldAction) <= range;
}
