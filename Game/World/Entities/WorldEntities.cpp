/*
 * Creates, lists, finds, releases, archives and checksums the entities of one world. Creation
 * takes an entity from the pool, stamps it with the next id and files it in two containers of its
 * kind, one to walk and one of entity and id pairs for the checksum, which must hold the same
 * entities. Release makes other parts let go before the entity returns to the pool. A state is
 * read between BeginReadContent and EndReadContent: references are gathered as ids and become
 * pointers at the end, or are discarded if the read failed. RestoreNonArchivableState then
 * rebuilds what the archive leaves out.
 */
#include "Game/World/Entities/WorldEntities.h"

#include "Core/Archive/Archive.h"
#include "Core/Archive/CountedElements.h"
#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Basis.h"
#include "Core/Time/RealTime.h"
#include "Core/Type/PrefetchLines.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/Effect/IWorldEffects.h"
#include "Game/Entity/Ability/AbilityEntity.h"
#include "Game/Entity/Ability/IAbility.h"
#include "Game/Entity/Ability/IAbilityDef.h"
#include "Game/Entity/Addon/AddonEntity.h"
#include "Game/Entity/Addon/IAddon.h"
#include "Game/Entity/Buff/BuffEntity.h"
#include "Game/Entity/Buff/IBuff.h"
#include "Game/Entity/Damage/UnitDamage.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityDefSystem.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityPool.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Item/ItemAbilities.h"
#include "Game/Entity/Item/ItemEntity.h"
#include "Game/Entity/Mission/IMission.h"
#include "Game/Entity/Mission/MissionEntity.h"
#include "Game/Entity/Order/IOrder.h"
#include "Game/Entity/Order/OrderEntity.h"
#include "Game/Entity/Order/OrderParams.h"
#include "Game/Entity/Order/OrderTargetLinks.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Player/PlayerEntity.h"
#include "Game/Entity/Quest/QuestEntity.h"
#include "Game/Entity/Skin/SkinEntity.h"
#include "Game/Entity/Team/ITeam.h"
#include "Game/Entity/Team/TeamEntity.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/Entity/Unit/UnitEntity.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/PlayerSlots/PlayerSlot.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldMetaEntity.h"
#include "Game/WorldClient/WorldClientRoles.h"

#include <cstdarg>
#include <cstdio>
#include <map>
#include <typeinfo>

namespace
{
// The size of FailRead's message buffer: 2048 characters and the terminator.
constexpr int32_t kReportCapacity = 2049;
}

WorldEntities::WorldEntities(World* world)
    : world(world)
{
    // The one signal type OnSignal accepts; watching another without handling it there would run
    // into its assertion.
    watchedSignals.PushBack(GameSignalType::EntityDefReloaded);
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        summedOfType[type].SetMaxCount(static_cast<int32_t>(EntityPool::EntityCapacity(static_cast<EntityType>(type))),
                                       false);
}

// The begin and end calls around reading and writing must have been paired. A fixup holds the
// address of a reference inside some entity, so none may be left over once the registry goes.
WorldEntities::~WorldEntities()
{
    ASSERT(!isInWriteContent);
    ASSERT(!isInReadContent);
    ASSERT_AS(fixups.IsEmpty(), "IsEmpty()");
}

// Expects the entities to have been released already. Ids start again at 0, so an entity still
// listed here would later share its id with a new one.
void WorldEntities::Reset()
{
    nextEntityId = 0;
    updateDetection = true;
    ASSERT(entityCount == 0);
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        ASSERT(entitiesOfType[type].Count() == 0 && summedOfType[type].Count() == 0);
}

// Runs the two halves of a creation back to back. CreateAddon calls them one by one, because it
// has to set something on the entity between them.
Entity* WorldEntities::CreateEntity(EntityDef* def, const CreateUnitParams* params)
{
    Entity* entity = AllocateEntity(def);
    if (entity != nullptr)
        AnnounceEntity(entity, params);
    return entity;
}

Entity* WorldEntities::AllocateEntity(EntityDef* def)
{
    ProfilerScope scope("CreateEntity");
    // While a state is read, ids come from the state and not from the counter, so ReadEntity goes
    // to the pool directly instead of coming through here.
    ASSERT(!isInReadContent);
    if (!ASSERT(def != NULL) || !ASSERT(g_entityPool != NULL))
        return nullptr;
    // A refusal (a full unit pool, a kind without a class) is reported by the pool.
    Entity* entity = g_entityPool->CreateEntity(def);
    // The counters are untouched at this point, so a refusal uses up no id.
    if (entity == nullptr)
        return nullptr;
    // Set before the entity is announced: listing copies the id into the checksum run, and the
    // event log prints it. One counter serves the entities of every kind, so an id is not handed
    // out twice between two resets.
    entity->SetId(nextEntityId);
    entity->SetWorld(world);
    ++nextEntityId;
    ++entityCount;
    return entity;
}

void WorldEntities::AnnounceEntity(Entity* entity, const CreateUnitParams* params)
{
    // OnCreated runs before the entity is listed, so a search of its kind does not find it yet. An
    // entity created from inside OnCreated would be listed ahead of this one despite its higher
    // id; the lists are therefore not sorted by id, and Write sorts for itself.
    entity->OnCreated(params);
    ListEntity(entity);
    world->LogEvent("Entity created { Def:%s , Id:%d }", entity->Def()->entityDefId.GetName(), entity->GetId());
}

// Expects the owners of references to have let go already, apart from the orders, which are told
// here. The kind-specific releases, such as ReleaseAbility and ReleaseItem, do that work and then
// end in this call. A proxy is refused, since it does not belong to a world.
void WorldEntities::ReleaseEntity(Entity* entity)
{
    if (!ASSERT(entity != NULL) || !ASSERT(!entity->IsProxy()))
        return;
    if (world->ShouldSendGameSignals())
    {
        // Sent first, while the entity still has its id and its place in the lists, so a listener
        // can look at it as it was.
        GameSignal signal(GameSignalType::EntityReleased);
        signal.entity = entity;
        SendGameSignal(signal);
    }
    // No order refers to an order; every other entity is forgotten by the orders linked to it.
    if (entity->Def()->entityType != EntityType::Order)
        OrderTargetLinks::NotifyEntityRemoved(*entity);
    entity->OnReleased();
    // Unlisting goes by address, so it still finds the entity after its id has been replaced.
    entity->SetId(kReleasedEntityId);
    --entityCount;
    // Must come before the pool takes the entity back, because it reads the kind from the entity's
    // definition.
    UnlistEntity(entity);
    g_entityPool->ReleaseEntity(entity);
}

void WorldEntities::ListEntity(Entity* entity)
{
    const EntityType type = entity->Def()->entityType;
    ListOf(type).PushBack(entity);
    // The pair holds a copy of the id, so the id must be final by now; changing it later would put
    // the checksum run at odds with the list.
    summedOfType[static_cast<int32_t>(type)].PushBack(SummedEntity{entity, entity->GetId()});
}

void WorldEntities::UnlistEntity(Entity* entity)
{
    const EntityType type = entity->Def()->entityType;
    ListOf(type).Remove(entity);
    // From the back: the entities that go soonest (buffs, orders) are the newest.
    DynamicVector<SummedEntity>& summed = summedOfType[static_cast<int32_t>(type)];
    for (int32_t i = summed.Count() - 1; i >= 0; --i)
    {
        if (summed[i].entity == entity)
        {
            // The last pair fills the hole, so the run loses its order: A, B, C, D without B
            // becomes A, D, C. The checksum can bear that, since it adds the terms up with
            // wrapping and the order does not matter to the sum. When the entity is itself the
            // last one, it is copied onto itself and dropped.
            summed[i] = summed.Back();
            summed.PopBack();
            return;
        }
    }
    ASSERT_AS(false, "entity in its kind's run");
}

namespace
{
// Gives null while there is no definition system; the callers check for it before they create
// anything.
EntityDef* SingleDefOf(EntityType entityType)
{
    return g_entityDefSystem != nullptr ? g_entityDefSystem->GetSingleDef(entityType) : nullptr;
}
} // namespace

// The seat's indexes and the definition are checked before the entity is created, so a refused
// seat leaves nothing behind to release.
Entity* WorldEntities::CreatePlayer(int32_t playerIndex, const PlayerSlot& slot)
{
    // Per-team arrays are indexed by it: a damaged seat must not reach them.
    const int32_t teamIndex = slot.GetTeamIndex();
    if (teamIndex < 0 || teamIndex >= WorldTeams::kMaxTeamCount)
    {
        REPORT_ERROR("World(%s) : The seat's team index names no team; no player is created. { PlayerIndex:%d , "
                     "TeamIndex:%d }",
                     world->GetName(), playerIndex, teamIndex);
        return nullptr;
    }
    if (!ASSERT_AS(playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount, "players.IsIndexValid(i)"))
        return nullptr;
    EntityDef* playerDef = SingleDefOf(EntityType::Player);
    if (!ASSERT(playerDef != NULL))
        return nullptr;
    Entity* player = CreateEntity(playerDef, nullptr);
    if (!ASSERT(player != NULL && player->IPlayer() != NULL))
        return nullptr;
    IPlayer& part = *player->IPlayer();
    if (slot.IsOccupiedWithHuman())
        part.name = slot.HumanDetails().playerName;
    // SetupOwnership finds a player by this index and takes the team from the player, so both must
    // be set before a unit is created for the player below.
    part.playerIndex = playerIndex;
    part.teamIndex = teamIndex;
    part.ai.HeroAi().SetDifficulty(slot._coreState._playerAiDifficulty);
    world->Players().AddPlayer(player);
    // The teams are expected to exist before the players. Without its team the player is still
    // created and returned, but gets no index on a team.
    Entity* team = world->Teams().GetTeam(teamIndex);
    if (ASSERT(team != NULL))
        part.playerIndexOnTeam = team->ITeam()->AddPlayer(player);
    // CreateItem passes the player's hero on to the item's ability, so the hero is spawned ahead
    // of the kit items.
    part.avatar.SpawnHero(slot._heroState._heroDefId, slot._heroState._heroSkinDefId);
    // A seat carries no low-level player points: none are given.
    part.attributes.Apply(slot._heroState._heroKit._attributePoints, 0);
    part.items.CreateKitItems(slot._heroState._heroKit._gearDefIds, slot._heroState._familiarItemDefId);
    part.ai.SetHeroAiEnabled(slot.IsOccupiedWithAi());
    // The setting belongs to a human's details, which are read only for a seat a human holds; for
    // other seats unit AI is on.
    part.ai.SetUnitAiEnabled(slot.IsOccupiedWithHuman() ? slot.HumanDetails().unitAiEnabled : true);
    part.gameRewardState.SetInitialRewardPoints(slot._coreState.humanServerDetails.rewardPoints);
    return player;
}

// Builds the unit in an order where later steps find what they rest on: abilities, bounds and
// owner, then level, AI, basis and skin, then detection, and last the systems of the world, which
// so get to see a finished unit. Null comes back when there is no proxy or the entity cannot be
// created.
Entity* WorldEntities::CreateUnit(const CreateUnitParams& params)
{
    ProfilerScope scope("CreateUnit");
    if (!ASSERT(params.proxyUnit != NULL))
        return nullptr;
    EntityDef* def = params.proxyUnit->Def();
    world->LogEvent("Creating unit { DefId:%s , TeamIndex:%d , PlayerIndex:%d", def->entityDefId.GetName(),
                    params.teamIndex, params.playerIndex);
    Entity* unit = CreateEntity(def, &params);
    if (unit == nullptr || !ASSERT_AS(unit->IUnit() != NULL, "unit != NULL && unit->IUnit() != NULL"))
        return nullptr;
    IUnit& part = *unit->IUnit();
    if (params.metaEntity != nullptr)
        part.CreateMetaData().CopyFrom(*params.metaEntity);
    part.abilities.CreateAbilities();
    SetupBounding(part, params);
    SetupOwnership(unit, params);
    if (params.level != 0)
        part.experience.SetLevel(params.level, false);
    // Made after the definition's own abilities and owned by the unit. It has no primary ability,
    // so it may bring a secondary one along, as CreateAbility describes.
    if (params.extraAbility != nullptr && ASSERT(params.extraAbility->Def() != NULL))
        part.abilities.SetDynamicAbility(CreateAbility(params.extraAbility->Def(), nullptr, unit));
    part.effects.SetupMetaEffect();
    part.ai.SetupAi();
    if (params.postDeathBehavior != UnitPostDeathBehavior::Invalid)
        part.death.SetPostDeathBehavior(params.postDeathBehavior);
    part.death.InitAssetRewardRange();
    if (params.lifetime > 0.0f)
        part.death.SetLifetime(params.lifetime);
    part.quest.SetHasQuestOverlay(params.questFlag);
    // Set before the creep's start basis is recorded and before detection is updated, both of
    // which come after the unit has been placed.
    part.basis.SetInitialBasis(Basis(params.rotation, params.position));
    // A creep stands at, and returns to, the first basis its AI was set up with.
    if (part.ai.AiType() == UnitAiType::Creep || part.ai.AiType() == UnitAiType::QuestCreep)
        part.creep.RecordStartBasis(part.basis.Basis());
    {
        const char* metaGroupName = params.metaEntity != nullptr ? params.metaEntity->skinGroupName.GetBuffer() : "";
        part.skins.SetSkinWithGroupName(metaGroupName[0] != '\0' ? metaGroupName : params.skinGroupName.GetName());
    }
    if (world->GetWorldClient() != nullptr)
        part.effects.SetWorldEffects(World::EffectsOf(world));
    if (world->GetWorldClient() != nullptr)
        part.addons.SetWorldEffects(World::EffectsOf(world));
    part.meshValue = params.meshValue;
    // Filled up late, so that a maximum which depends on the level, the owner or the abilities set
    // above is already the right one.
    part.damage.SetCurrentHitPoints(part.damage.MaxHitPoints(), true);
    part.abilities.ResetResourcePoints();
    // The voice lines were set up with the skin shown above.
    if (!params.skipDetectionUpdate && updateDetection)
        UpdateDetectionForCreateUnit(unit);
    // A unit that changes the navigation mesh must exist before the mesh is built.
    {
        ProfilerScope onCreatedScope("OnUnitCreated");
        // From here on other systems hold or inspect the unit, so whatever they may ask of it has
        // to be set up above this point. A world may have neither a script nor a client, hence the
        // two checks.
        world->Simulation().AddCreatedUnit(unit);
        world->Physics().AddMovableUnit(unit);
        world->Quests().OnUnitCreated(*unit);
        world->Statistics().OnUnitCreated(*unit);
        if (world->GetScript() != nullptr)
            world->GetScript()->OnUnitCreated(*unit);
        if (WorldClientRoles* client = world->GetWorldClient(); client != nullptr)
            client->OnUnitCreated(*unit);
    }
    // The animator takes its flag when the unit is created (IUnit::OnCreated). A definition that
    // names a spawn ability has its unit use it first, with no target.
    if (Entity* spawnAbility = part.abilities.SpawnAbility(); spawnAbility != nullptr)
    {
        OrderParams order;
        order.SetupUseAbility(OrderSourceType::Spawn, *unit, spawnAbility);
        part.orders.AddOrder(order);
    }
    return unit;
}

Entity* WorldEntities::CreateOrder(const OrderParams& params, Entity* owner)
{
    EntityDef* def = SingleDefOf(EntityType::Order);
    if (!ASSERT_AS(def != NULL, "orderDef != NULL"))
        return nullptr;
    Entity* order = CreateEntity(def, nullptr);
    if (!ASSERT(order != NULL && order->IOrder() != NULL))
        return nullptr;
    // A refused setup gives the entity back, but its id stays spent: if the refused order had id
    // 41, the next entity gets 42. Such gaps are allowed in a state.
    if (!order->IOrder()->Setup(params, owner))
    {
        ReleaseEntity(order);
        return nullptr;
    }
    return order;
}

// Returns the ability of abilityDef; a secondary ability created along with it is not returned.
// The recursion goes one level deep: the inner call receives this ability as its primary, and an
// ability with a primary creates no secondary of its own.
Entity* WorldEntities::CreateAbility(EntityDef* abilityDef, Entity* primaryAbility, Entity* ownerUnit)
{
    if (!ASSERT(abilityDef != NULL))
        return nullptr;
    Entity* ability = CreateEntity(abilityDef, nullptr);
    if (!ASSERT(ability != NULL && ability->IAbility() != NULL))
        return nullptr;
    IAbility& part = *ability->IAbility();
    if (primaryAbility != nullptr)
        part.SetPrimaryAbility(primaryAbility);
    if (ownerUnit != nullptr)
        part.SetOwnerUnit(ownerUnit);
    // The simulation keeps the ability from here until RemoveAbility, which has to be called
    // before the entity is released.
    world->Simulation().AddCreatedAbility(ability);
    const IAbilityDef* def = part.Def();
    if (def != nullptr && def->hasSecondaryAction && def->secondaryAbility.IsValid())
    {
        // A secondary ability of its own would let two definitions create each other forever.
        if (ASSERT_AS(part.PrimaryAbility() == NULL, "primaryAbility == NULL"))
            CreateAbility(def->secondaryAbility.EntityDef(), ability, ownerUnit);
    }
    return ability;
}

// Cuts the links to the ability from its relatives, its owner, the buffs and the units before the
// entity goes. This searches the whole world for one ability, which is why ReleaseAllAbilities
// takes another way.
void WorldEntities::ReleaseAbility(Entity* ability, Entity* primaryAbility, const Entity* expectedOwner)
{
    if (!ASSERT(ability != NULL) || !ASSERT(ability->IAbility() != NULL))
        return;
    IAbility& part = *ability->IAbility();
    // The secondary ability goes first, while its primary is still whole, and is handed that
    // primary so that the link between them is cut.
    if (part.SecondaryAbility() != nullptr)
        ReleaseAbility(part.SecondaryAbility(), ability, expectedOwner);
    if (primaryAbility != nullptr)
        part.ClearPrimaryAbility(primaryAbility);
    part.ClearOwnerUnit(expectedOwner);
    DetachBuffsFromSourceAbility(*ability);
    // Every unit is asked and not just the owner, because pending damage on a unit, or an order of
    // it, can name an ability that belongs to another one.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        (*i)->IUnit()->damage.ClearReferencesTo(ability);
        (*i)->IUnit()->orders.OnAbilityRemoved(ability);
    }
    world->Simulation().RemoveAbility(ability);
    if (world->ShouldSendGameSignals())
    {
        // Sent in addition to EntityReleased, which ReleaseEntity sends for the same entity
        // further on.
        GameSignal signal(GameSignalType::AbilityReleased);
        signal.entity = ability;
        SendGameSignal(signal);
    }
    // A use's target is the use's to drop once uses run.
    part.useState.targetEntity = nullptr;
    ReleaseEntity(ability);
}

void WorldEntities::DetachBuffsFromSourceAbility(Entity& ability)
{
    // A buff outlives the ability that placed it (a world ability's agent goes as soon as its use
    // ends), unless its definition ends it with its source.
    EntityList ending;
    const EntityList& buffs = EntitiesOfType(EntityType::Buff);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
    {
        IBuff& buff = *(*i)->IBuff();
        // DetachSourceAbility is called only on the buffs of this ability, as the first test
        // shields the others. When it returns true, the buff has to end.
        if (buff.SourceAbility() == &ability && buff.DetachSourceAbility())
            ending.PushBack(*i);
    }
    // Ended after the walk, since a buff that is made dead could change the list being walked.
    for (EntityList::ConstIterator i = ending.Begin(); i != ending.End(); ++i)
        (*i)->IBuff()->MakeDead(false);
}

void WorldEntities::SetupBounding(IUnit& unit, const CreateUnitParams& params)
{
    ProfilerScope scope("SetupBounding");
    // Rendering takes a radius above 0 and movement one of 0 or more, so 0 changes the movement
    // radius and leaves the render bounds alone. The default of -1 passes both tests by.
    if (params.boundingRadius > 0.0f)
        unit.renderBounds.SetBoundingRadiusOverride(params.boundingRadius);
    if (params.boundingRadius >= 0.0f)
    {
        unit.movePhysics.SetBoundingRadiusOverride(params.boundingRadius);
    }
    else if (params.boundingBoxExtents.Length() > 0.0f)
    {
        // Reached only when no radius was given. Extents of (3, 4, 0) also set the movement radius
        // to their length, 5.
        unit.movePhysics.SetBoundingBoxExtentsOverride(params.boundingBoxExtents);
        unit.movePhysics.SetBoundingRadiusOverride(params.boundingBoxExtents.Length());
    }
}

void WorldEntities::SetupOwnership(Entity* unit, const CreateUnitParams& params)
{
    ProfilerScope scope("SetupOwnership");
    UnitOwnership& ownership = unit->IUnit()->ownership;
    // An index that no listed player has counts like no index at all: with playerIndex 3, no such
    // player and teamIndex 1, the unit joins team 1 and has no player.
    Entity* player = params.playerIndex != -1 ? FindPlayerAtIndex(params.playerIndex) : nullptr;
    if (player != nullptr)
    {
        ownership.SetupPlayerIndex(params.playerIndex);
        ownership.SetupTeamIndex(player->IPlayer()->teamIndex);
        JoinTeam(unit, ownership.TeamIndex());
        // isHero matters only on this branch; a unit that has a team but no player ignores it.
        if (params.isHero)
            player->IPlayer()->avatar.SetCreatedHero(unit);
        player->IPlayer()->units.AddUnit(unit);
    }
    else if (params.teamIndex != -1)
    {
        ownership.SetupTeamIndex(params.teamIndex);
        JoinTeam(unit, ownership.TeamIndex());
    }
}

// Checks the range first, so that -1 or a damaged index gives null instead of reaching the array
// of teams.
Entity* WorldEntities::TeamOfIndex(int32_t teamIndex) const
{
    return teamIndex >= 0 && teamIndex < WorldTeams::kMaxTeamCount ? world->Teams().GetTeam(teamIndex) : nullptr;
}

void WorldEntities::JoinTeam(Entity* unit, int32_t teamIndex)
{
    Entity* team = TeamOfIndex(teamIndex);
    if (team != nullptr)
        team->ITeam()->AddUnit(unit);
}

// Compares the index with those of the listed players instead of using it as a subscript, so a
// value out of range simply finds nobody.
Entity* WorldEntities::FindPlayerAtIndex(int32_t playerIndex) const
{
    const EntityList& players = Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        if ((*i)->IPlayer()->playerIndex == playerIndex)
            return *i;
    }
    return nullptr;
}

void WorldEntities::UpdateDetectionForCreateUnit(Entity* unit)
{
    if (!ASSERT(unit != NULL) || !ASSERT(unit->IUnit() != NULL))
        return;
    UnitDetect& detect = unit->IUnit()->detect;
    // The unit's own areas are brought up to date first, as the last call judges what is detected
    // against them.
    detect.UpdateStandardDetection();
    detect.UpdateBuffDetection();
    detect.UpdateDetectedInfo();
    // A client world takes the unit into its potentially visible units when it is created
    // (WorldClient::OnUnitCreated), whether or not its detection was updated here.
}

// Makes up for the units created while updateDetection was off, for which CreateUnit skipped the
// update. Calling it with updates already on is a mistake in the caller and is reported.
void WorldEntities::EnableUpdateDetection()
{
    ProfilerScope scope("EnableUpdateDetection");
    ASSERT(!updateDetection);
    updateDetection = true;
    // Every area first, so that each unit's sides are judged against all of them.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        (*i)->IUnit()->detect.UpdateStandardDetection();
        (*i)->IUnit()->detect.UpdateBuffDetection();
    }
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->detect.UpdateDetectedInfo();
}

void WorldEntities::PrepareUnitRelease(Entity* unit)
{
    // The other units may still refer to this one, so they have to be searched. ReleaseAllUnits is
    // the caller that can leave the search out.
    PrepareUnitRelease(unit, false);
}

// Makes the rest of the world let go of the unit but does not release it: ReleaseEntity has to
// follow. Until then the unit stays listed and its parts can be read, which many of the steps
// below depend on.
void WorldEntities::PrepareUnitRelease(Entity* unit, bool othersForgotUnits)
{
    if (!ASSERT(unit != NULL) || !ASSERT(unit->IUnit() != NULL))
        return;
    // The bots hear of it while a released hero is still its player's: letting it go from its
    // mission needs the player's hero.
    for (int32_t i = 0; i < WorldPlayers::kMaxPlayerCount; ++i)
    {
        Entity* player = world->Players().GetPlayer(i);
        if (player != nullptr)
            player->IPlayer()->ai.HeroAi().OnUnitReleased(*unit);
    }
    // Lanes and hunts name heroes that no bot of theirs may hold.
    const EntityList& teams = EntitiesOfType(EntityType::Team);
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
        (*i)->ITeam()->ai.OnUnitReleased(*unit);
    // Towers must outlive the coverage; one released while it stands is reported and still
    // leaves every covering list, so no list keeps its pooled memory.
    const IUnit* released = unit->IUnit();
    NavMesh& navMesh = world->GetNavMesh();
    if (navMesh.HasTowerCoverage() && released->Def()->structure.isTower && released->ownership.TeamIndex() != -1)
    {
        ASSERT_AS(false, "!hasTowerCoverage");
        navMesh.RemoveTowerFromCoverage(unit);
    }
    // Read once here and used again further down, after the hero has been let go.
    Entity* ownerPlayer = unit->IUnit()->ownership.GetPlayer();
    if (ownerPlayer != nullptr && ownerPlayer->IPlayer()->avatar.Hero() == unit)
        ownerPlayer->IPlayer()->avatar.ReleaseHero(unit);
    // A unit with no damage under way appears in no other unit's pending list as the dealer, so
    // the search of those lists can be left out.
    const bool hasDealtPendingDamage = unit->IUnit()->damage.DealtPendingDamageCount() > 0;
    const EntityList& units = Units();
    // The condition on othersForgotUnits drops the whole walk, not just its first round. The unit
    // is still listed, so the walk passes over the unit too and clears references it holds to
    // itself.
    for (EntityList::ConstIterator i = units.Begin(); i != units.End() && !othersForgotUnits; ++i)
    {
        IUnit& other = *(*i)->IUnit();
        other.death.ClearReferencesTo(unit);
        other.movePhysics.ClearReferencesTo(unit);
        other.gate.RemoveEntity(unit);
        other.buffs.ClearReferencesTo(unit);
        other.ai.ClearReferencesTo(unit);
        other.creepCamp.ClearReferencesTo(unit);
        other.creep.ClearReferencesTo(unit);
        other.wave.ClearReferencesTo(unit);
        other.waveMember.ClearReferencesTo(unit);
        other.waveSpawner.ClearReferencesTo(unit);
        other.captureSource.ClearReferencesTo(unit);
        // A capturer that goes lets go of its objective, which then decays as it does when left.
        if (other.captureTarget.CaptureSource() == unit)
            other.captureTarget.SetCaptureSource(nullptr);
        if (hasDealtPendingDamage)
            other.damage.ClearDealer(unit);
    }
    // Done even when the units have forgotten each other, since buffs and abilities hold
    // references of their own.
    const EntityList& buffs = EntitiesOfType(EntityType::Buff);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
        (*i)->IBuff()->OnEntityRemoved(unit);
    const EntityList& abilities = EntitiesOfType(EntityType::Ability);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
        (*i)->IAbility()->ClearReferencesTo(unit);
    // Every order drops the unit in ReleaseEntity.
    // Asked whatever its traits now are: a definition read again may have taken the trait it was
    // listed for.
    if (ownerPlayer != nullptr)
        ownerPlayer->IPlayer()->units.RemoveUnit(unit);
    LeaveFollowedPlayers(*unit);
    Entity* team = TeamOfIndex(unit->IUnit()->ownership.TeamIndex());
    if (team != nullptr)
        team->ITeam()->RemoveUnit(unit);
    // Physics and simulation took the unit in CreateUnit and have to drop it before its memory
    // goes back to the pool. Quests, script and client hear of it while the unit can still be
    // read.
    world->Physics().RemoveUnit(unit);
    world->Simulation().RemoveUnit(unit);
    world->GetMetaEntitiesState().RemoveUnit(unit);
    world->Quests().OnUnitReleased(*unit);
    if (world->GetScript() != nullptr)
        world->GetScript()->OnUnitReleased(*unit);
    if (WorldClientRoles* client = world->GetWorldClient(); client != nullptr)
        client->OnUnitReleased(*unit);
}

void WorldEntities::ReleaseAllUnits()
{
    // Every unit goes: each lets go of the others first, so that a release need not look for its
    // unit in every other one and the whole teardown stays linear.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->ForgetUnits();
    // Units() gives a reference to the live list, and ReleaseEntity takes the unit off it, which
    // is what brings the loop to its end. Asking for the first entry again each round keeps no
    // iterator across a release.
    while (!units.IsEmpty())
    {
        Entity* unit = units.First();
        // True because ForgetUnits has just run on the listed units; without that pass, references
        // to released units would stay behind.
        PrepareUnitRelease(unit, true);
        ReleaseEntity(unit);
    }
    // Each unit released its orders; a state read from outside may have held orders of no unit.
    const EntityList& orders = EntitiesOfType(EntityType::Order);
    while (!orders.IsEmpty())
        ReleaseEntity(orders.First());
}

void WorldEntities::ReleaseAllAbilities()
{
    // The orders and the pending damage, which refer to abilities, go before them, so that no
    // ability has to be looked for in every unit.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        (*i)->IUnit()->orders.ClearOrders();
        (*i)->IUnit()->damage.ClearPendingDamage();
    }
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->abilities.ForgetAbilities();
    // The items outlive their abilities here: they must not release them again.
    const EntityList& items = EntitiesOfType(EntityType::Item);
    for (EntityList::ConstIterator i = items.Begin(); i != items.End(); ++i)
        (*i)->IItem()->SetAbility(nullptr);
    const EntityList& abilities = EntitiesOfType(EntityType::Ability);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
        (*i)->IAbility()->ForgetReferences();
    // Goes straight to ReleaseEntity and so skips ReleaseAbility's search of the units and its
    // AbilityReleased signal. The links were cut above, but the simulation still has to be told of
    // each ability.
    while (!abilities.IsEmpty())
    {
        Entity* ability = abilities.First();
        world->Simulation().RemoveAbility(ability);
        ReleaseEntity(ability);
    }
}

void WorldEntities::ReleaseAllBuffs()
{
    // The units give up their lists of buffs before a buff is released, so none of these lists is
    // left pointing into the pool.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->buffs.ForgetBuffs();
    // The buffs forget their source abilities below, so no release tells an ability that its
    // buff is gone: every ability lets go of its buffs first. Releasing the abilities afterwards
    // clears the orders, and stopping a use then finds no buff left to end.
    const EntityList& abilities = EntitiesOfType(EntityType::Ability);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
        (*i)->IAbility()->ForgetBuffs();
    const EntityList& buffs = EntitiesOfType(EntityType::Buff);
    for (EntityList::ConstIterator i = buffs.Begin(); i != buffs.End(); ++i)
        (*i)->IBuff()->ForgetReferences();
    while (!buffs.IsEmpty())
        ReleaseEntity(buffs.First());
}

void WorldEntities::ReleasePlayer(Entity* player)
{
    if (!ASSERT(player != NULL) || !ASSERT(player->IPlayer() != NULL))
        return;
    // The player's units have to be released before the player, which puts ReleaseAllUnits ahead
    // of ReleaseAllPlayers in a teardown.
    ASSERT_AS(player->IPlayer()->units.Count() == 0, "Units().Count() == 0");
    world->Players().RemovePlayer(player);
    // Finds the team through the world, so the teams should outlive the players. With the team
    // already gone there is no list to leave, and the step is skipped.
    Entity* team = TeamOfIndex(player->IPlayer()->teamIndex);
    if (team != nullptr)
        team->ITeam()->RemovePlayer(player);
    ReleaseEntity(player);
}

Entity* WorldEntities::CreateItem(Entity* proxyItem, Entity* player, int32_t slotIndex, int32_t externalLevel)
{
    // Worked out ahead of the check below, hence its own tests for null. It stays null for a
    // player without a hero and is passed on as it is.
    Entity* hero = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
    if (!ASSERT_AS(proxyItem != NULL && player != NULL, "proxyItem != NULL && itemAbilityOwner != NULL"))
        return nullptr;
    Entity* item = CreateEntity(proxyItem->Def(), nullptr);
    if (!ASSERT_AS(item != NULL && item->IItem() != NULL, "item != NULL && item->IItem() != NULL"))
        return nullptr;
    IItem& part = *item->IItem();
    if (!part.Def()->ability.IsEmpty())
    {
        Entity* itemAbility = GetItemAbilities().CreateItemAbility(*item, hero);
        part.SetAbility(itemAbility);
    }
    if (!part.Setup(slotIndex, player, externalLevel))
    {
        // The item's ability exists by now, so the item goes through ReleaseItem, which releases
        // both, rather than straight to ReleaseEntity. False leaves the player's items as they
        // are.
        ReleaseItem(item, false);
        return nullptr;
    }
    world->Quests().OnItemCreated(*item);
    return item;
}

// Releases the item's ability along with the item. Pass false for detachFromPlayer when the
// player's items need not be touched, as CreateItem does after a failed setup.
void WorldEntities::ReleaseItem(Entity* item, bool detachFromPlayer)
{
    if (!ASSERT(item != NULL) || !ASSERT(item->IItem() != NULL))
        return;
    world->Quests().OnItemReleased(*item);
    IItem& part = *item->IItem();
    // Both are read up front, because SetAbility and ClearPlayer below take them off the item
    // while they are still needed here.
    Entity* player = part.Player();
    Entity* ability = part.Ability();
    if (ability != nullptr)
    {
        // A use of the item's ability ends with the item, unfinished.
        if (ability->IAbility() != nullptr && ability->IAbility()->IsUsingAbility())
            ability->IAbility()->StopUse(true, false);
        ASSERT_AS(player != NULL, "itemPlayer != NULL");
        Entity* hero = player != nullptr && player->IPlayer() != nullptr ? player->IPlayer()->avatar.Hero() : nullptr;
        GetItemAbilities().ReleaseItemAbility(*item, *ability, hero);
        part.SetAbility(nullptr);
    }
    if (detachFromPlayer && player != nullptr && player->IPlayer() != nullptr)
        player->IPlayer()->items.ForgetItem(item);
    part.ClearPlayer();
    ReleaseEntity(item);
}

void WorldEntities::ReleaseAllPlayers()
{
    while (!Players().IsEmpty())
    {
        Entity* player = Players().First();
        // The heroes are units and must have gone with them; PrepareUnitRelease clears the hero of
        // the player who owns it.
        ASSERT(player->IPlayer()->avatar.Hero() == NULL);
        ReleasePlayer(player);
    }
}

Entity* WorldEntities::CreateTeam(int32_t teamIndex)
{
    EntityDef* teamDef = SingleDefOf(EntityType::Team);
    if (!ASSERT(teamDef != NULL))
        return nullptr;
    Entity* team = CreateEntity(teamDef, nullptr);
    if (!ASSERT_AS(team != NULL && team->ITeam() != NULL, "team!= NULL && team->ITeam() != NULL"))
        return nullptr;
    // Set after OnCreated has run inside CreateEntity, so OnCreated cannot read it, but before the
    // world's teams take the team in.
    team->ITeam()->teamIndex = teamIndex;
    world->Teams().AddTeam(team);
    return team;
}

Entity* WorldEntities::CreateMission(const EntityDefId& missionDefId, Entity* team)
{
    EntityDef* def = missionDefId.EntityDef();
    // An id without a definition gives null quietly, while a definition of another kind is
    // reported. Both are settled before the entity is made, so neither spends an id or leaves an
    // entity behind.
    if (def == nullptr)
        return nullptr;
    if (!ASSERT_AS(def->entityType == EntityType::Mission, "mission != NULL && mission->IMission() != NULL"))
        return nullptr;
    Entity* mission = CreateEntity(def, nullptr);
    if (!ASSERT_AS(mission != NULL && mission->IMission() != NULL, "mission != NULL && mission->IMission() != NULL"))
        return nullptr;
    // Runs before the team is set on the mission, so it cannot rely on _team.
    mission->IMission()->CreateMission();
    mission->IMission()->_team = team;
    return mission;
}

Entity* WorldEntities::CreateAddon(const EntityDefId& addonDefId, Entity* ownerUnit)
{
    if (!ASSERT_AS(ownerUnit != nullptr, "ownerUnit != NULL"))
        return nullptr;
    EntityDef* def = addonDefId.EntityDef();
    if (!ASSERT_AS(def != nullptr, "addonDefId.IsValid()"))
        return nullptr;
    // Checked ahead of the allocation: an entity of the wrong kind would otherwise exist without
    // having been announced or listed.
    if (!ASSERT_AS(def->entityType == EntityType::Addon, "addon != NULL && addon->IAddon() != NULL"))
        return nullptr;
    Entity* addon = AllocateEntity(def);
    if (!ASSERT_AS(addon != NULL && addon->IAddon() != NULL, "addon != NULL && addon->IAddon() != NULL"))
        return nullptr;
    // The owner comes first: the meshes made as the add-on is announced are of the owner's quality.
    addon->IAddon()->SetOwnerUnit(ownerUnit);
    AnnounceEntity(addon, nullptr);
    return addon;
}

void WorldEntities::ReleaseAllAddons()
{
    // The units' lists go first, so that no unit releases an add-on again.
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->addons.ForgetAddons();
    const EntityList& addons = EntitiesOfType(EntityType::Addon);
    while (!addons.IsEmpty())
    {
        Entity* addon = addons.First();
        addon->IAddon()->ClearOwnerUnit();
        ReleaseEntity(addon);
    }
}

void WorldEntities::ReleaseAllTeams()
{
    while (!Teams().IsEmpty())
    {
        Entity* team = Teams().First();
        world->Teams().RemoveTeam(team);
        ReleaseEntity(team);
    }
}

void WorldEntities::ReleaseMissionsOfNoTeam()
{
    // Gathers the missions the teams' AI still holds; a mission outside this list has no team to
    // release it. With no teams at all, every mission goes.
    EntityList kept;
    const EntityList& teams = Teams();
    for (EntityList::ConstIterator i = teams.Begin(); i != teams.End(); ++i)
    {
        const EntityList& missions = (*i)->ITeam()->ai.Missions();
        for (EntityList::ConstIterator mission = missions.Begin(); mission != missions.End(); ++mission)
            kept.PushBack(*mission);
    }
    // Collected before the first release, because ReleaseEntity takes entries off the mission list
    // walked below.
    EntityList released;
    const EntityList& missions = EntitiesOfType(EntityType::Mission);
    for (EntityList::ConstIterator i = missions.Begin(); i != missions.End(); ++i)
    {
        if (!kept.Contains(*i))
            released.PushBack(*i);
    }
    for (EntityList::ConstIterator i = released.Begin(); i != released.End(); ++i)
        ReleaseEntity(*i);
}

// Ids are drawn from one counter for all kinds, so an id matches one entity at most and the order
// in which the kinds are searched makes no difference.
Entity* WorldEntities::FindEntityOfAnyKind(int32_t id) const
{
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
    {
        Entity* entity = FindEntity(id, static_cast<EntityType>(type));
        if (entity != nullptr)
            return entity;
    }
    return nullptr;
}

// Walks the kind's list from the front, so the cost grows with the number of entities of that
// kind. An id that belongs to an entity of another kind gives null.
Entity* WorldEntities::FindEntity(int32_t id, EntityType entityType) const
{
    if (!ASSERT(entitiesOfType.IsIndexValid(static_cast<int32_t>(entityType))))
        return nullptr;
    const EntityList& list = EntitiesOfType(entityType);
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
    {
        if ((*i)->GetId() == id)
            return *i;
    }
    return nullptr;
}

// Keeps the order of the ids and leaves out those not found, so the result can be shorter than the
// input and its positions need not match. Ids 4, 9 and 4 without an entity 9 give two entries,
// both entity 4.
EntityList WorldEntities::FindEntities(const EntityIdList& ids, EntityType entityType) const
{
    EntityList found;
    for (EntityIdList::ConstIterator i = ids.Begin(); i != ids.End(); ++i)
    {
        Entity* entity = FindEntity(i->GetId(), entityType);
        if (entity != nullptr)
            found.PushBack(entity);
    }
    return found;
}

bool WorldEntities::IsHeroOfPlayer(int32_t playerIndex, const Entity* unit) const
{
    const bool isSeat = playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount;
    const Entity* player = isSeat ? world->Players().GetPlayer(playerIndex) : nullptr;
    // The test of unit is needed: a player without a hero would otherwise match a null unit.
    return unit != nullptr && player != nullptr && player->IPlayer()->avatar.Hero() == unit;
}

// Finds the entity first and then asks whether the player may command it. An unknown id gives null
// silently, while an entity that is there but not the player's is written to the output.
Entity* WorldEntities::FindControllableEntity(int32_t playerIndex, int32_t id, EntityType entityType) const
{
    Entity* entity = FindEntity(id, entityType);
    if (entity == nullptr)
        return nullptr;
    bool isControllable = false;
    switch (entityType)
    {
    case EntityType::Player:
        isControllable = entity->IPlayer() != nullptr && entity->IPlayer()->playerIndex == playerIndex;
        break;
    case EntityType::Unit:
        // Of the units, a player controls its hero alone.
        isControllable = IsHeroOfPlayer(playerIndex, entity);
        break;
    case EntityType::Ability:
        // And of the abilities, its hero's.
        isControllable = entity->IAbility() != nullptr && IsHeroOfPlayer(playerIndex, entity->IAbility()->OwnerUnit());
        break;
    // Other kinds cannot be controlled, so asking for one is reported and ends in a refusal.
    default:
        ASSERT(false);
        break;
    }
    if (isControllable)
        return entity;
    OUTPUT_PRINT("Entity is not valid for player:%d to control: %s", playerIndex, entity->ToString().GetBuffer());
    return nullptr;
}

void WorldEntities::OnSignal(const GameSignal& signal)
{
    if (signal.Type() != GameSignalType::EntityDefReloaded)
    {
        ASSERT(false);
        return;
    }
    const EntityDef* def = signal.entityDef;
    if (!ASSERT(def != NULL) || !entitiesOfType.IsIndexValid(static_cast<int32_t>(def->entityType)))
        return;
    const EntityList& list = EntitiesOfType(def->entityType);
    for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
    {
        // Compared by address: the signal carries the very definition object that the entities
        // point at.
        if ((*i)->Def() != def)
            continue;
        World::RandModifiableScope randModifiable(*world);
        (*i)->OnDefChanged();
    }
}

void WorldEntities::BeginWriteContent(Archive& archive)
{
    ASSERT(!isInWriteContent);
    isInWriteContent = true;
    ASSERT(archive.TagPtr() == NULL);
    // The tag is how the entities find this registry while they are written (OfArchive). It has to
    // be in place before Write is called and is taken off in EndWriteContent.
    archive.SetTagPtr(this);
}

void WorldEntities::EndWriteContent(Archive& archive)
{
    ASSERT(isInWriteContent);
    isInWriteContent = false;
    ASSERT(archive.TagPtr() == this);
    archive.SetTagPtr(nullptr);
}

void WorldEntities::BeginReadContent(Archive& archive)
{
    ASSERT(!isInReadContent);
    isInReadContent = true;
    // A failure in an earlier read must not condemn this one, and nothing else in these methods
    // sets the flag back.
    hasReadFailed = false;
    ASSERT(archive.TagPtr() == NULL);
    archive.SetTagPtr(this);
}

bool WorldEntities::DoPlayersHoldOnlyTheirMinions() const
{
    const EntityList& players = Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        if (!(*i)->IPlayer()->units.HoldsOnlyItsMinions())
            return false;
    }
    return true;
}

bool WorldEntities::AreDealtDamageCountsConsistent() const
{
    // Per dealer id, its entries minus its count; the check runs once per state read.
    std::map<int32_t, int64_t> balance;
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        const UnitDamage& damage = (*i)->IUnit()->damage;
        // A unit 7 with a count of 2 starts at -2, and two pending entries that name it bring it
        // back to 0. One entry leaves -1 and three leave 1; both fail.
        balance[(*i)->GetId()] -= damage.DealtPendingDamageCount();
        const PendingDamageList& pending = damage.PendingDamages();
        for (PendingDamageList::ConstIterator entry = pending.Begin(); entry != pending.End(); ++entry)
        {
            const Entity* dealer = entry->damageDealer;
            // Entries with no dealer, or with one that is not a unit, belong to no count and are
            // left out.
            if (dealer != nullptr && dealer->IUnit() != nullptr)
                ++balance[dealer->GetId()];
        }
    }
    for (const auto& [id, difference] : balance)
    {
        if (difference != 0)
            return false;
    }
    return true;
}

bool WorldEntities::AreAbilityProgressTimesPast(float worldTime) const
{
    const EntityList& abilities = EntitiesOfType(EntityType::Ability);
    for (EntityList::ConstIterator i = abilities.Begin(); i != abilities.End(); ++i)
    {
        // Written as "not at most" instead of "greater", so that a time which is not a number
        // fails the check as well.
        if (!((*i)->IAbility()->useState.lastTimeProgressUpdated <= worldTime))
            return false;
    }
    return true;
}

bool WorldEntities::AreAbilityRevealsInside(const DetectGrid& grid) const
{
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        if (!(*i)->IUnit()->abilityDetect.AreRevealsInside(grid))
            return false;
    }
    return true;
}

bool WorldEntities::AreUnitMovesHeldByOrders() const
{
    const EntityList& units = Units();
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        if (!(*i)->IUnit()->movePhysics.IsHeldByItsOrder())
            return false;
    }
    return true;
}

bool WorldEntities::DoHeroesRespawnExternally() const
{
    const EntityList& players = Players();
    for (EntityList::ConstIterator i = players.Begin(); i != players.End(); ++i)
    {
        const Entity* hero = (*i)->IPlayer()->avatar.Hero();
        // A player without a hero passes; the rule binds only heroes that exist.
        if (hero != nullptr && hero->IUnit() != nullptr &&
            hero->IUnit()->death.PostDeathBehavior() != UnitPostDeathBehavior::RespawnExternally)
            return false;
    }
    return true;
}

// Closes the read and decides whether it counts. References become pointers in the last step,
// after the checks have passed. False means the state is unusable; the entities read so far stay
// listed and are left for the caller to release.
bool WorldEntities::EndReadContent(Archive& archive)
{
    ASSERT(isInReadContent);
    isInReadContent = false;
    ASSERT(archive.TagPtr() == this);
    archive.SetTagPtr(nullptr);
    if (!hasReadFailed)
    {
        // Can be asked only now that the entities are in, since a reference may name an entity
        // that stands later in the state.
        const int32_t unresolvedId = fixups.FindUnresolvedId(*this);
        if (unresolvedId != kNoEntityId)
            FailRead(archive, "An entity reference names an entity the state does not hold. { Id:%d }", unresolvedId);
        DynamicVector<int32_t> clearedIds;
        // The references that allow clearing are dealt with before the strict check below, so an
        // entity of another kind there costs a report and not the whole state.
        fixups.ClearIdsOfOtherKind(*this, clearedIds);
        for (int32_t id : clearedIds)
            archive.ReportErrorFormat(
                "An entity reference names an entity of another kind and is left empty. { Id:%d }", id);
        // Skipped once the read has failed, so that a single cause is reported for the failure.
        const int32_t otherKindId = hasReadFailed ? kNoEntityId : fixups.FindIdOfOtherKind(*this);
        if (otherKindId != kNoEntityId)
            FailRead(archive, "An entity reference names an entity of another kind. { Id:%d }", otherKindId);
    }
    if (hasReadFailed)
    {
        // The fixups hold addresses inside entities that are not going to be used, and the
        // destructor expects none to be left.
        fixups.Discard();
        return false;
    }
    fixups.FixupEntityIds(*this);
    return true;
}

void WorldEntities::Write(Archive& archive)
{
    ASSERT(isInWriteContent);
    archive.WriteInt("nextEntityId", nextEntityId);
    EntityList allEntities;
    ASSERT(allEntities.Count() == 0);
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
        allEntities.InsertRange(allEntities.End(), entitiesOfType[type].Begin(), entitiesOfType[type].End());
    // ReadEntity demands ascending ids, but the lists are joined kind by kind. Players 0 and 5
    // followed by units 1 and 2 have to be written as 0, 1, 2, 5.
    allEntities.Sort([](const Entity* a, const Entity* b) { return a->GetId() < b->GetId(); });
    ASSERT(entityCount == allEntities.Count());
    archive.WriteInt("entityCount", entityCount);
    for (EntityList::ConstIterator i = allEntities.Begin(); i != allEntities.End(); ++i)
    {
        Entity* entity = *i;
        const int32_t id = entity->GetId();
        archive.WriteInt("id>>>", id);
        EntityDefId defId = entity->Def()->entityDefId;
        // Comes before the state, because the reader has to create the entity from its definition
        // before there is an object to read the state into.
        archive.WriteField("defId", defId);
        archive.WriteObject("state", *entity);
    }
}

void WorldEntities::Read(Archive& archive)
{
    ASSERT(isInReadContent);
    // Reading adds to the lists and the count, so the world has to be empty; entities left from
    // before could share ids with those of the state.
    ASSERT(entityCount == 0);
    archive.ReadInt("nextEntityId", nextEntityId);
    int32_t count = 0;
    archive.ReadInt("entityCount", count);
    // Every entity has its own id below nextEntityId and takes some bytes of the data left.
    const int32_t remaining = archive.GetRemainingByteCount();
    // With nextEntityId 10 a count of 11 is refused, since only the ids 0 to 9 exist. A negative
    // number of remaining bytes sets no bound.
    if (count < 0 || count > nextEntityId || (remaining >= 0 && count > remaining))
    {
        FailRead(archive, "entityCount is more than the state can hold. { Count:%d , NextEntityId:%d }", count,
                 nextEntityId);
        return;
    }
    int32_t previousId = kNoEntityId;
    for (int32_t i = 0; i < count && !hasReadFailed; ++i)
    {
        ReadEntity(archive, previousId);
        // ReadEntity reports the faults it finds itself. This adds a report only when the archive
        // gave out without one, and the loop then stops.
        if (archive.HasFailed() && !hasReadFailed)
            FailRead(archive, "The state ends inside its entities. { Read:%d , Count:%d }", i, count);
    }
}

bool WorldEntities::ReadEntity(Archive& archive, int32_t& previousId)
{
    int32_t id = kNoEntityId;
    archive.ReadInt("id>>>", id);
    EntityDefId defId;
    archive.ReadField("defId", defId);
    // The ids of a state ascend from 0 and stay below the next id to hand out.
    if (id < 0 || id <= previousId)
    {
        // After id 7, another 7 or a 5 is refused, while 8 and 12 both pass: gaps are normal, as
        // released entities leave them.
        FailRead(archive, "Entity id repeats or is out of order. { Id:%d }", id);
        return false;
    }
    // An id at or above the counter would be handed out a second time once the game goes on and
    // creates entities.
    if (id >= nextEntityId)
    {
        FailRead(archive, "Entity id is not below nextEntityId. { Id:%d }", id);
        return false;
    }
    EntityDef* def = defId.IsValid() ? defId.EntityDef() : nullptr;
    if (def == nullptr || !EntityPool::CanCreateEntity(def->entityType))
    {
        FailRead(archive, "Entity definition names no entity of a world: %s { Id:%d }", defId.GetName(), id);
        return false;
    }
    previousId = id;
    // A state of more units than the pool holds is refused, as the pool refuses them in play.
    Entity* entity = g_entityPool->CreateEntity(def);
    if (entity == nullptr)
    {
        FailRead(archive, "Entity could not be created: %s { Id:%d }", defId.GetName(), id);
        return false;
    }
    // World and id are set before the state is read, so the entity can use both while it reads.
    // OnCreated is not called here: the state takes its place, and RestoreNonArchivableState adds
    // the rest.
    entity->SetWorld(world);
    entity->SetId(id);
    archive.ReadObject("state", *entity);
    // Listed even when its state broke off halfway, so that a teardown which walks the lists still
    // finds and releases it.
    ListEntity(entity);
    ++entityCount;
    return true;
}

void WorldEntities::FailRead(Archive& archive, const char* format, ...)
{
    char message[kReportCapacity];
    va_list args;
    va_start(args, format);
    // Cuts a longer message to fit the buffer and still terminates it.
    std::vsnprintf(message, sizeof(message), format, args);
    va_end(args);
    archive.ReportError(message);
    // Both marks are needed: the archive's tells its other users that the data is bad, while
    // hasReadFailed stops the loop in Read and makes EndReadContent discard the fixups.
    archive.MarkFailed();
    hasReadFailed = true;
}

// The tag is an untyped pointer, so the cast holds only because BeginWriteContent and
// BeginReadContent store a WorldEntities there. Outside those spans the result is null, and that
// is reported.
WorldEntities* WorldEntities::OfArchive(Archive& archive)
{
    WorldEntities* entities = static_cast<WorldEntities*>(archive.TagPtr());
    ASSERT_AS(entities != NULL, "archive.TagPtr() != NULL");
    return entities;
}

// A null location and a null entity are both written as kNoEntityId, so the reader cannot tell
// them apart. A released entity must not be named, as its id no longer identifies it.
void WorldEntities::WriteEntityReference(Archive& archive, const char* key, Entity* const* entity)
{
    ASSERT(isInWriteContent);
    int32_t entityId = kNoEntityId;
    if (entity != nullptr && *entity != nullptr)
    {
        ASSERT(!(*entity)->IsReleased());
        entityId = (*entity)->GetId();
        ASSERT_AS(entityId != kNoEntityId, "entityId != InvalidEntityId");
    }
    archive.WriteInt(key, entityId);
}

void WorldEntities::ReadEntityReference(Archive& archive, const char* key, Entity** entity, EntityType kind,
                                        bool isRequired)
{
    ASSERT(isInReadContent);
    int32_t entityId = kNoEntityId;
    archive.ReadInt(key, entityId);
    // The lowest id allowed makes the difference: an optional reference may be kNoEntityId, while
    // a required one must be 0 or more and otherwise fails the read.
    AddFixup(archive, entity, entityId, isRequired ? 0 : kNoEntityId, kind);
}

void WorldEntities::ReadEntityReferenceOrClear(Archive& archive, const char* key, Entity** entity, EntityType kind)
{
    ASSERT(isInReadContent);
    int32_t entityId = kNoEntityId;
    archive.ReadInt(key, entityId);
    AddFixup(archive, entity, entityId, kNoEntityId, kind, true);
}

void WorldEntities::WriteEntityReferences(Archive& archive, const char* key, Entity* const* entities, int32_t count)
{
    WorldEntities* registry = OfArchive(archive);
    if (!ASSERT(registry != NULL))
        return;
    // No count is written, so the reader has to ask for the same number of references under the
    // same key.
    for (int32_t i = 0; i < count; ++i)
        registry->WriteEntityReference(archive, key, &entities[i]);
}

void WorldEntities::ReadEntityReferences(Archive& archive, const char* key, Entity** entities, int32_t count,
                                         EntityType kind)
{
    WorldEntities* registry = OfArchive(archive);
    if (!ASSERT(registry != NULL))
        return;
    for (int32_t i = 0; i < count; ++i)
        registry->ReadEntityReference(archive, key, &entities[i], kind);
}

void WorldEntities::WriteEntityReferenceList(Archive& archive, const char* key, const EntityList& list)
{
    ASSERT(isInWriteContent);
    // Moved on by the callback, which counts on being called once per element, in order.
    EntityList::ConstIterator next = list.Begin();
    WriteCountedElements(archive, key, list.Count(), ElementCountOptions{}, [&](int32_t) {
        const Entity* entity = *next++;
        int32_t entityId = entity != nullptr ? entity->GetId() : kNoEntityId;
        ASSERT_AS(entity == nullptr || !entity->IsReleased(), "!i.entity->IsReleased()");
        // An empty entry must not be written, because the reader takes it for damage and fails the
        // whole state.
        ASSERT_AS(entityId != kNoEntityId, "entityId != InvalidEntityId");
        archive.WriteInt("id", entityId);
    });
}

void WorldEntities::ReadEntityReferenceList(Archive& archive, const char* key, EntityList& list, EntityType kind)
{
    ASSERT(isInReadContent);
    list.Clear();
    ReadCountedElements(
        archive, key, ElementCountOptions{}, [](int32_t) { return true; },
        [&] {
            int32_t entityId = kNoEntityId;
            archive.ReadInt("id", entityId);
            // The fixup keeps the address of the entry just added and writes the pointer there in
            // EndReadContent. Until then the entries must stay where they are, so the list may not
            // be cleared or copied from.
            AddFixup(archive, &list.PushBack(nullptr), entityId, 0, kind);
        });
}

// Records where a pointer belongs, which entity it names and what kind that entity must be. The
// location has to stay valid until EndReadContent, because nothing is written to it before then.
void WorldEntities::AddFixup(Archive& archive, Entity** location, int32_t entityId, int32_t lowestId, EntityType kind,
                             bool clearsOtherKind)
{
    // A state names no released entity, and a list no empty entry: either is damage.
    if (entityId < lowestId)
    {
        FailRead(archive, "An entity reference names no entity a state can hold. { Id:%d }", entityId);
        entityId = kNoEntityId;
    }
    fixups.Add(location, EntityId(entityId), kind, clearsOtherKind);
}

// A proxy is named by its definition's id and not by an entity id, so it needs no registry and no
// fixup: the reader has the pointer at once. A null proxy is written as a default EntityDefId.
void WorldEntities::WriteProxyEntityReference(Archive& archive, const char* key, const Entity* proxy)
{
    EntityDefId defId;
    if (proxy != nullptr && proxy->Def() != nullptr)
        defId = proxy->Def()->entityDefId;
    archive.WriteField(key, defId);
}

void WorldEntities::ReadProxyEntityReference(Archive& archive, const char* key, Entity** proxy)
{
    EntityDefId defId;
    archive.ReadField(key, defId);
    *proxy = defId.IsValid() ? defId.GetProxyEntity() : nullptr;
}

void WorldEntities::WriteProxyEntityList(Archive& archive, const EntityList& list)
{
    EntityList::ConstIterator next = list.Begin();
    // The key is fixed whichever list is given, and has to match the one in ReadProxyEntityList.
    WriteCountedElements(archive, "proxyAllGlyphItems", list.Count(), ElementCountOptions{},
                         [&](int32_t) { WriteProxyEntityReference(archive, "defId", *next++); });
}

void WorldEntities::ReadProxyEntityList(Archive& archive, EntityList& list)
{
    list.Clear();
    ReadCountedElements(
        archive, "proxyAllGlyphItems", ElementCountOptions{}, [](int32_t) { return true; },
        [&] {
            Entity* proxy = nullptr;
            ReadProxyEntityReference(archive, "defId", &proxy);
            // A definition that gives no proxy still adds a null entry, so the list keeps its
            // length and the positions of the others.
            list.PushBack(proxy);
        });
}

// Follows a successful EndReadContent, since the entities need their references as pointers by
// then. Calling it twice would register the detection areas a second time.
void WorldEntities::RestoreNonArchivableState()
{
    const float startTime = RealTime::GetSeconds();
    for (int32_t type = 0; type < kEntityTypeCount; ++type)
    {
        const EntityList& list = entitiesOfType[type];
        for (EntityList::ConstIterator i = list.Begin(); i != list.End(); ++i)
            (*i)->RestoreNonArchivableState();
    }
    // The detection grid's counts are not archived: every unit registers its areas again.
    const EntityList& units = Units();
    // A pass of its own, so that the entities of all kinds have restored themselves before a unit
    // touches the shared grid.
    for (EntityList::ConstIterator i = units.Begin(); i != units.End(); ++i)
    {
        (*i)->IUnit()->detect.IncrementDetection();
        (*i)->IUnit()->abilityDetect.AddAllReveals();
    }
    OUTPUT_PRINT("WorldEntities : RestoreNonArchivableState { ElapsedTime:%.2f }",
                 static_cast<double>(RealTime::GetSeconds() - startTime));
}

namespace
{
// Asks for the lines of every entity of a kind, for the kinds of few, small entities whose sums
// name no lines of their own.
template <typename KindEntity, typename Summed>
void PrefetchEveryEntityOfKind(const DynamicVector<Summed>& summed)
{
    // The cast is sound only if the run given is the one of KindEntity; the caller pairs the two
    // by hand.
    for (const Summed& entry : summed)
        PrefetchLinesOf(*static_cast<const KindEntity*>(entry.entity));
}
} // namespace

uint32_t WorldEntities::GetChecksum(bool includeEntityContents) const
{
    // The cheap form, which tells apart worlds that created or hold different numbers of entities:
    // 3 entities with next id 5 give 8. It does not look into the entities.
    uint32_t sum = static_cast<uint32_t>(entityCount) + static_cast<uint32_t>(nextEntityId);
    if (includeEntityContents)
    {
        // The kinds of a few small entities each are summed after the units and the abilities,
        // each entity with a wait of its own for lines the ticks since the last checksum evicted:
        // asked for first, their lines come in while the large kinds are summed. Only a hint.
        const auto kind = [this](EntityType type) -> const DynamicVector<SummedEntity>& {
            return summedOfType[static_cast<int32_t>(type)];
        };
        PrefetchEveryEntityOfKind<BuffEntity>(kind(EntityType::Buff));
        PrefetchEveryEntityOfKind<AddonEntity>(kind(EntityType::Addon));
        PrefetchEveryEntityOfKind<ItemEntity>(kind(EntityType::Item));
        PrefetchEveryEntityOfKind<SkinEntity>(kind(EntityType::Skin));
        PrefetchEveryEntityOfKind<TeamEntity>(kind(EntityType::Team));
        PrefetchEveryEntityOfKind<QuestEntity>(kind(EntityType::Quest));
        PrefetchEveryEntityOfKind<MissionEntity>(kind(EntityType::Mission));
        // The players last: a player's sum follows its hero, its items and its mission, whose lines
        // the kinds before have brought in by then. The sum wraps, so the order is free.
        static_assert(static_cast<int32_t>(EntityType::Player) == 0, "the players are the first kind");
        // Starts at 1 to leave out the players, whose sum is added after the loop; the assertion
        // above guards that assumption.
        for (int32_t type = 1; type < kEntityTypeCount; ++type)
            sum += GetKindChecksum(static_cast<EntityType>(type));
        sum += GetKindChecksum(EntityType::Player);
    }
    return sum;
}

namespace
{
// How many entities ahead of the one summed a kind's walk asks for the lines of.
constexpr std::ptrdiff_t kPrefetchAhead = 2;

// How many entities ahead a kind whose sum follows a reference out of the entity asks for the line
// that holds the reference: twice as far, so that the line is in by the time the lines the
// reference names are asked for.
constexpr std::ptrdiff_t kReferencePrefetchAhead = 2 * kPrefetchAhead;

// Asks for the lines the kind's checksum of the entity reads, for the kinds that name them.
template <typename KindEntity>
[[gnu::always_inline]] inline void PrefetchChecksumLines(const Entity* entity)
{
    // For a kind without such a method the body is empty, so the call costs nothing and the kind
    // needs no stub.
    if constexpr (requires(const KindEntity& ahead) { ahead.PrefetchChecksumLines(); })
        static_cast<const KindEntity*>(entity)->PrefetchChecksumLines();
}

// Whether the kind names the line of the reference its sum follows out of the entity.
template <typename KindEntity>
constexpr bool kFollowsChecksumReference = requires(const KindEntity& ahead)
{
    ahead.PrefetchChecksumReferenceLines();
};

// The sum over the kind's run of id plus own checksum, each entity's own sum called as the kind's
// class: the pool makes every entity of a kind as that kind's one class, so the call needs no
// dispatch. The lines of an entity a few places on are asked for while one is summed: every
// entity's lines were evicted by the ticks since the last checksum, and one entity's sum alone
// leaves the processor too few reads at once to wait for them side by side.
template <typename KindEntity, typename Summed>
uint32_t SumOfKind(const EntityList& list, const DynamicVector<Summed>& summed)
{
    const auto term = [](const Entity* entity, int32_t id) {
        int32_t entityChecksum = 0;
        static_cast<const KindEntity*>(entity)->KindEntity::GetChecksum(entityChecksum);
        // Added as unsigned numbers, so that overflow wraps instead of being undefined: id 5 with
        // a checksum of -2 gives 3.
        return static_cast<uint32_t>(id) + static_cast<uint32_t>(entityChecksum);
    };
    uint32_t sum = 0;
    const Summed* const begin = summed.begin();
    const Summed* const end = summed.end();
    if constexpr (kFollowsChecksumReference<KindEntity>)
    {
        for (const Summed* entry = begin; entry != end && entry - begin < kReferencePrefetchAhead; ++entry)
            static_cast<const KindEntity*>(entry->entity)->PrefetchChecksumReferenceLines();
    }
    for (const Summed* entry = begin; entry != end && entry - begin < kPrefetchAhead; ++entry)
        PrefetchChecksumLines<KindEntity>(entry->entity);
    for (const Summed* entry = begin; entry != end; ++entry)
    {
#ifndef NDEBUG
        // Has to be exactly this class: the qualified call in term goes past virtual dispatch and
        // would miss the override of a class derived from it.
        ASSERT(typeid(*entry->entity) == typeid(KindEntity));
#endif
        if constexpr (kFollowsChecksumReference<KindEntity>)
        {
            if (end - entry > kReferencePrefetchAhead)
                static_cast<const KindEntity*>(entry[kReferencePrefetchAhead].entity)->PrefetchChecksumReferenceLines();
        }
        // Strictly greater, so the subscript stays inside the run: with 2 entries left, entry[2]
        // would be one past the last.
        if (end - entry > kPrefetchAhead)
            PrefetchChecksumLines<KindEntity>(entry[kPrefetchAhead].entity);
        sum += term(entry->entity, entry->id);
    }
#ifndef NDEBUG
    // The run holds the list's entities with their ids: the same sum over the list.
    uint32_t listSum = 0;
    list.ForEachValue([&listSum, &term](const Entity* entity) { listSum += term(entity, entity->GetId()); });
    ASSERT(summed.Count() == list.Count() && listSum == sum);
#else
    // The list serves the debug comparison above and would otherwise be an unused parameter here.
    static_cast<void>(list);
#endif
    return sum;
}
} // namespace

uint32_t WorldEntities::GetKindChecksum(EntityType entityType) const
{
    if (!ASSERT(static_cast<int32_t>(entityType) >= 0 && static_cast<int32_t>(entityType) < kEntityTypeCount))
        return 0;
    const EntityList& list = EntitiesOfType(entityType);
    const DynamicVector<SummedEntity>& summed = summedOfType[static_cast<int32_t>(entityType)];
    // Ties each kind to the class the pool makes for it; SumOfKind casts on the strength of this
    // pairing. A kind without a case adds 0, so a new kind has to be entered here or its entities
    // go unnoticed by the checksum.
    switch (entityType)
    {
    case EntityType::Player:
        return SumOfKind<PlayerEntity>(list, summed);
    case EntityType::Unit:
        return SumOfKind<UnitEntity>(list, summed);
    case EntityType::Buff:
        return SumOfKind<BuffEntity>(list, summed);
    case EntityType::Order:
        return SumOfKind<OrderEntity>(list, summed);
    case EntityType::Ability:
        return SumOfKind<AbilityEntity>(list, summed);
    case EntityType::Addon:
        return SumOfKind<AddonEntity>(list, summed);
    case EntityType::Item:
        return SumOfKind<ItemEntity>(list, summed);
    case EntityType::Skin:
        return SumOfKind<SkinEntity>(list, summed);
    case EntityType::Team:
        return SumOfKind<TeamEntity>(list, summed);
    case EntityType::Quest:
        return SumOfKind<QuestEntity>(list, summed);
    case EntityType::Mission:
        return SumOfKind<MissionEntity>(list, summed);
    default:
        return 0;
    }
}
