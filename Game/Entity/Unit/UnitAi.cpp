#include "Game/Entity/Unit/UnitAi.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/RandomStream.h"
#include "Core/Math/Vector3.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/UnitCommandOrders.h"
#include "Game/Entity/Order/UnitOrderStops.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldConst.h"
#include "Game/World/WorldPhysics.h"

#include <cfloat>

UnitAi::UnitAi(Entity* thisEntity_, IUnit& unit_, const UnitAiDef& def_)
    : thisEntity(thisEntity_)
    , unit(unit_)
    , def(def_)
{
    TakeTargetKindsFromDef();
}

void UnitAi::Read(Archive& archive)
{
    archive.ReadBool("disabledByStopCommand", disabledByStopCommand);
    // Every unit is in some state: unlike the other enumerations, -1 is no state to read.
    int32_t stateNumber = 0;
    archive.ReadInt("state", stateNumber, IntFormat::InRange(0, kUnitAiStateCount - 1));
    state = static_cast<UnitAiState>(stateNumber);
    if (stateNumber < 0 || stateNumber >= kUnitAiStateCount)
    {
        archive.ReportErrorFormat("%s out of range. %d read but only 0 to %d allowed.", "state", stateNumber,
                                  kUnitAiStateCount - 1);
        state = UnitAiState::SelfOrder;
    }
    archive.ReadBool("shouldUnitMoveToAttack", shouldUnitMoveToAttack);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReference(archive, "priorityAutoAttackTarget", &priorityAutoAttackTarget, EntityType::Unit);
    ReadEnumNumber(archive, "autoAttackTargetterType", autoAttackTargetterType);
    ReadEnumNumber(archive, "autoAttackTargetType", autoAttackTargetType);
    archive.ReadFloat("lastAggroTimeDueToAttackDamage", lastAggroTimeDueToAttackDamage);
    archive.ReadFloat("nextWaitChangeTime", nextWaitChangeTime);
    archive.ReadFloat("nextStopRunningTime", nextStopRunningTime);
    archive.ReadFloat("lastAutoAcquiredTargetTime", lastAutoAcquiredTargetTime);
    archive.ReadFloat("maxTimeToEngageAutoAcquiredTarget", maxTimeToEngageAutoAcquiredTarget);
    if (entities != nullptr)
    {
        entities->ReadEntityReferenceList(archive, "nearbyUnits", nearbyUnits, EntityType::Unit);
        entities->ReadEntityReferenceList(archive, "nearbyEnemyUnits", nearbyEnemyUnits, EntityType::Unit);
        entities->ReadEntityReferenceList(archive, "nearbyFriendlyUnits", nearbyFriendlyUnits, EntityType::Unit);
        entities->ReadEntityReferenceList(archive, "nearbyEnemySkillShots", nearbyEnemySkillShots, EntityType::Unit);
    }
    archive.ReadFloat("cachedMaxAbilityRange", cachedMaxAbilityRange);
}

void UnitAi::Write(Archive& archive)
{
    archive.WriteBool("disabledByStopCommand", disabledByStopCommand);
    archive.WriteInt("state", static_cast<int32_t>(state), IntFormat::InRange(0, kUnitAiStateCount - 1));
    archive.WriteBool("shouldUnitMoveToAttack", shouldUnitMoveToAttack);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "priorityAutoAttackTarget", &priorityAutoAttackTarget);
    WriteEnumNumber(archive, "autoAttackTargetterType", autoAttackTargetterType);
    WriteEnumNumber(archive, "autoAttackTargetType", autoAttackTargetType);
    archive.WriteFloat("lastAggroTimeDueToAttackDamage", lastAggroTimeDueToAttackDamage);
    archive.WriteFloat("nextWaitChangeTime", nextWaitChangeTime);
    archive.WriteFloat("nextStopRunningTime", nextStopRunningTime);
    archive.WriteFloat("lastAutoAcquiredTargetTime", lastAutoAcquiredTargetTime);
    archive.WriteFloat("maxTimeToEngageAutoAcquiredTarget", maxTimeToEngageAutoAcquiredTarget);
    if (entities != nullptr)
    {
        entities->WriteEntityReferenceList(archive, "nearbyUnits", nearbyUnits);
        entities->WriteEntityReferenceList(archive, "nearbyEnemyUnits", nearbyEnemyUnits);
        entities->WriteEntityReferenceList(archive, "nearbyFriendlyUnits", nearbyFriendlyUnits);
        entities->WriteEntityReferenceList(archive, "nearbyEnemySkillShots", nearbyEnemySkillShots);
    }
    archive.WriteFloat("cachedMaxAbilityRange", cachedMaxAbilityRange);
}

void UnitAi::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = ElementChecksum(disabledByStopCommand) + ElementChecksum(shouldUnitMoveToAttack) +
                   ElementChecksum(static_cast<int32_t>(autoAttackTargetterType)) +
                   ElementChecksum(static_cast<int32_t>(autoAttackTargetType)) +
                   ElementChecksum(static_cast<int32_t>(state));
    for (float time : {lastAggroTimeDueToAttackDamage, nextWaitChangeTime, nextStopRunningTime,
                       lastAutoAcquiredTargetTime, maxTimeToEngageAutoAcquiredTarget})
        sum += ElementChecksum(time);
    sum += nearbyUnits.IdChecksum() + nearbyEnemyUnits.IdChecksum() + nearbyFriendlyUnits.IdChecksum() +
           nearbyEnemySkillShots.IdChecksum();
    sum += ElementChecksum(cachedMaxAbilityRange);
    checksum = static_cast<int32_t>(sum);
}

void UnitAi::TakeTargetKindsFromDef()
{
    autoAttackTargetterType = def.TargetterType();
    autoAttackTargetType = def.TargetType();
}

void UnitAi::SetupAi()
{
    ProfilerScope scope("SetupAi");
    TakeTargetKindsFromDef();
    if (def.aiType == UnitAiType::Invalid)
        return;
    // A creep records its start basis here once units have their creep part.
    shouldUnitMoveToAttack = static_cast<bool>(unit.traits.HasTraitWithoutSuppression(UnitTrait::CanMoveLinear));
    if (state != UnitAiState::SelfOrder)
        SetState(UnitAiState::SelfOrder);
    if (def.questCreepPreWaitTime > 0.0f)
    {
        World& world = *thisEntity->World();
        if (ASSERT_AS(world.IsRandModifiable(), "isRandModifiable"))
        {
            nextWaitChangeTime =
                world.GetTimeSeconds() + world.GetRandomStream().FloatInRange(0.0f, def.questCreepPreWaitTime);
        }
    }
}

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
    // The passive regeneration of a creep that returned to its start ends here once creeps have it.
    switch (state)
    {
    case UnitAiState::AttackingAggroTarget:
        stops.StopAttackOrders(*thisEntity);
        priorityAutoAttackTarget = nullptr;
        break;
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
        // The passive regeneration and the creep's aggro teams join here once creeps have them.
        stops.StopAllOrders(*thisEntity);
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

bool UnitAi::IsDistanceWithinRange(float distance, float range) const
{
    return distance <= range || distance - range < unit.movePhysics.GetDerivedRadius();
}
