/*
 * Runs a creep camp: it spawns the regular creeps at their offsets, brings in queued overflow
 * creeps when their time comes, spreads aggro, and dies when nothing is left. Both spawning paths
 * end in AddCreep, which links creep and camp; RemoveCreep undoes that link. Free overflow places
 * are not stored but worked out from the creeps in the list. Changes to the archived state mark
 * campSum.
 */
#include "Game/Entity/Unit/UnitCreepCamp.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Type/ContainerChecksum.h"
#include "Core/Type/Float.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/EntityDef.h"
#include "Game/Entity/Skin/SkinGroupName.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

UnitCreepCamp::UnitCreepCamp(Entity* thisEntity, const UnitCreepCampDef& def)
    : thisEntity(thisEntity)
    , def(def)
{
}

// The link to the spawner must have been cleared before the camp is destroyed.
UnitCreepCamp::~UnitCreepCamp()
{
    ASSERT_AS(creepCampSpawner == nullptr, "creepCampSpawner == NULL");
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitCreepCamp)

template <typename Io>
void UnitCreepCamp::Visit(Io& io)
{
    campSum.MarkChanged();
    WorldEntities* entities = io.Entities();
    // The spawner, the creeps and the queue are handled only with a set of entities. Without one
    // nothing is read or written, though the sum has been marked.
    if (entities == nullptr)
        return;
    io.EntityReferenceOrClear(*entities, "creepCampSpawner", &creepCampSpawner, EntityType::Unit);
    io.EntityReferenceList(*entities, "units", units, EntityType::Unit);
    io.List("delayedSpawnOverflowUnitInfoCount", "delayedSpawnOverflowUnitInfo", delayedSpawnOverflowUnitInfos, true);
}

void UnitCreepCamp::SetCreepCampSpawner(Entity* spawner)
{
    // Only a real change is accepted: a spawner when there is none, or null when there is one.
    ASSERT_AS((spawner == nullptr && creepCampSpawner != nullptr) ||
                  (spawner != nullptr && creepCampSpawner == nullptr),
              "(creepCampSpawner == NULL && _creepCampSpawner != NULL) || (creepCampSpawner != NULL && "
              "_creepCampSpawner == NULL)");
    creepCampSpawner = spawner;
    campSum.MarkChanged();
}

// Turns an offset in the camp's own axes, x to its right and y forward, into a point on the
// ground. For a camp at x 100, z 50 with right (0, 0, -1) and forward (1, 0, 0), the offset (3,
// -2) gives x = 100 - 2 = 98 and z = 50 - 3 = 47. The height comes from the terrain alone. The
// camp must be in a world.
Vector3 UnitCreepCamp::GroundPointAt(const Vector2& offset) const
{
    const Basis& basis = thisEntity->IUnit()->basis.Basis();
    const Vector3 right = basis.rotation.GetRow(0);
    const Vector3 forward = basis.rotation.GetRow(2);
    const float x = basis.position.x + offset.x * right.x + offset.y * forward.x;
    const float z = basis.position.z + offset.x * right.z + offset.y * forward.z;
    return thisEntity->World()->GetTerrainPropSurfaceForPhysics().GetGroundPosition(x, z);
}

void UnitCreepCamp::SpawnCreeps()
{
    World* world = thisEntity->World();
    if (!ASSERT_AS(def.isCreepCamp, "def->isCreepCamp") || world == nullptr)
        return;
    IUnit& camp = *thisEntity->IUnit();
    const UnitMetaData* placement = camp.MetaData();
    // The camp's own placement data wins; the spawner's is used only when the camp has none.
    if (placement == nullptr && creepCampSpawner != nullptr)
        placement = creepCampSpawner->IUnit()->MetaData();
    for (int32_t i = 0; i < def.unitDefs.Count(); ++i)
    {
        const UnitCreepCampUnitDef& creepDef = def.unitDefs[i];
        const Vector3 position = GroundPointAt(creepDef.offset);
        const char* skinGroupName = "Default";
        if (placement != nullptr)
        {
            ASSERT_AS(world->IsRandModifiable(), "isRandModifiable");
            // Drawn for each creep of a placed camp, even when the percentage is 0 or the creep
            // has no proxy. Skipping a draw would shift every later number taken from the world's
            // stream.
            const float r = world->GetRandomStream().NextFloat();
            const float percentage = placement->unitSpawnerSkinGroupNameUsePercentage;
            // With a percentage of 0.25, a draw of 0.2 takes the placement's skin group and 0.6
            // does not. The test for above 0 is needed because a draw of exactly 0 would otherwise
            // pass at 0 percent.
            skinGroupName = percentage > 0.0f && r <= percentage ? placement->skinGroupName.GetBuffer() : "";
        }
        Entity* proxy = creepDef.id.GetProxyUnit();
        if (proxy == nullptr)
            continue;
        CreateUnitParams params(proxy, position, camp.basis.Basis().rotation);
        params.teamIndex = camp.ownership.TeamIndex();
        params.level = camp.experience.Level();
        params.skinGroupName = SkinGroupName(skinGroupName);
        Entity* creep = world->Entities().CreateUnit(params);
        if (creep == nullptr)
            continue;
        const Vector2 ground(position.x, position.z);
        NavMesh& navMesh = world->GetNavMesh();
        // A bad place is only reported: the creep stays where it is and still joins the camp. The
        // triangle is looked up first, so the radius is tested only for a point on the mesh.
        if (navMesh.FindTriangle(ground) == nullptr ||
            !navMesh.IsPositionAndRadiusSafe(
                ground, creep->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision)))
        {
            const VectorText where("%s, %s", Float::ToString(position.x, FloatFormat::Default).GetBuffer(),
                                   Float::ToString(position.z, FloatFormat::Default).GetBuffer());
            REPORT_ERROR("%s-%d failed to find safe position and radius for %s-%d at position %s\n",
                         thisEntity->Def()->entityDefId.GetName(), thisEntity->GetId(),
                         creep->Def()->entityDefId.GetName(), creep->GetId(), where.GetBuffer());
        }
        AddCreep(creep, false);
    }
}

// Links the creep to this camp and enters it in the list. An overflow creep also gets a home of
// its own, the SelfOrder state and the camp's aggro teams.
void UnitCreepCamp::AddCreep(Entity* unit, bool isOverflow)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit() != nullptr, "newUnit != NULL"))
        return;
    IUnit& creep = *unit->IUnit();
    // Asserts that the creep has no camp yet.
    creep.creep.SetCreepCamp(thisEntity);
    if (isOverflow)
    {
        const int32_t index = GetFreeOverflowIndex();
        // When every place is taken, the index equals the number of places and fails this test.
        // The creep then still joins the camp, but without a place, a new home or shared aggro.
        if (index < 0 || index >= def.overflowUnitOffsets.Count())
            REPORT_ERROR("UnitCreepCamp: Invalid overflowIndex when creating %s", unit->Def()->entityDefId.GetName());
        else
        {
            creep.creep.SetOverflowIndex(index);
            // Works on a copy, since SetStartBasis does not accept its own basis. The rotation is
            // kept; the position becomes the overflow place, which SetStartBasis may still shift
            // to clear ground.
            Basis start = creep.creep.StartBasis();
            start.position = GroundPointAt(def.overflowUnitOffsets[index]);
            creep.creep.SetStartBasis(start);
            if (creep.ai.State() != UnitAiState::SelfOrder)
                creep.ai.SetState(UnitAiState::SelfOrder);
            // A creep that comes late joins the fight its camp is in.
            for (auto i = units.Begin(); i != units.End(); ++i)
            {
                const FixedVector<int32_t, UnitCreep::kMaxAggroTeamCount>& teams = (*i)->IUnit()->creep.AggroTeams();
                for (int32_t t = 0; t < teams.Count(); ++t)
                    creep.creep.AddAggroTeam(teams[t]);
            }
        }
    }
    // Added last, so the search for a free place and the aggro loop above saw only the creeps that
    // were there before.
    units.PushBack(unit);
    campSum.MarkChanged();
}

void UnitCreepCamp::QueueDelayedSpawn(Entity* proxy, float spawnTime, const Vector3& position)
{
    // A request that finds the queue full is dropped without a report.
    if (delayedSpawnOverflowUnitInfos.Count() >= kMaxDelayedSpawnCount)
        return;
    DelayedSpawnOverflowUnitInfo& info = delayedSpawnOverflowUnitInfos.PushBack();
    campSum.MarkChanged();
    info.proxySpawnUnit = proxy;
    info.spawnTime = spawnTime;
    info.spawnPosition = position;
}

// Spawns the queued creeps whose time has come, each at its queued position but with its home at a
// free overflow place. The queue need not be sorted by time.
void UnitCreepCamp::ProcessDelayedSpawns()
{
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    const float now = world->GetTimeSeconds();
    IUnit& camp = *thisEntity->IUnit();
    // The index moves on only past entries that stay, because erasing shifts the next one into the
    // same slot. With times 5, 9, 6 and now at 7, the first is erased, 9 moves to slot 0 and is
    // passed over, and 6 is then found in slot 1.
    for (int32_t i = 0; i < delayedSpawnOverflowUnitInfos.Count();)
    {
        // A copy, as the entry is erased before its values are used.
        const DelayedSpawnOverflowUnitInfo info = delayedSpawnOverflowUnitInfos[i];
        if (info.spawnTime > now)
        {
            ++i;
            continue;
        }
        // Taken out before the creep is created, so an entry without a proxy or a failed creation
        // is not tried again.
        delayedSpawnOverflowUnitInfos.Erase(delayedSpawnOverflowUnitInfos.Begin() + i);
        campSum.MarkChanged();
        if (info.proxySpawnUnit == nullptr)
            continue;
        // Only x and z of the queued position count; the height is taken from the ground at spawn
        // time.
        const Vector3 position =
            world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(info.spawnPosition.x, info.spawnPosition.z);
        CreateUnitParams params(info.proxySpawnUnit, position, camp.basis.Basis().rotation);
        params.teamIndex = camp.ownership.TeamIndex();
        params.level = camp.experience.Level();
        Entity* creep = world->Entities().CreateUnit(params);
        if (creep != nullptr)
            AddCreep(creep, true);
    }
}

void UnitCreepCamp::AggroAllCreeps(int32_t teamIndex)
{
    if (!ASSERT_AS(def.isCreepCamp, "def->isCreepCamp"))
        return;
    // Each creep keeps its own short list, so one that already has the team, or has no room for
    // it, stays unchanged.
    for (auto i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->creep.AddAggroTeam(teamIndex);
}

void UnitCreepCamp::PassAggroEvent(Entity* victim, Entity* damageDealer, int32_t dealerTeamIndex,
                                   DamageSourceType damageSourceType)
{
    if (!ASSERT_AS(def.isCreepCamp, "def->isCreepCamp"))
        return;
    // A creep's reaction may end in its death and its leaving the list; walk a copy.
    const EntityList creeps = units;
    for (auto i = creeps.Begin(); i != creeps.End(); ++i)
        (*i)->IUnit()->ai.OnAggroEvent(victim, damageDealer, dealerTeamIndex, damageSourceType);
}

// Finds the lowest place no creep in the list holds. With three places and 0 and 2 taken it gives
// 1; with all three taken it gives 3, which the caller must treat as none.
int32_t UnitCreepCamp::GetFreeOverflowIndex() const
{
    const int32_t placeCount = def.overflowUnitOffsets.Count();
    for (int32_t index = 0; index < placeCount; ++index)
    {
        bool taken = false;
        // Regular creeps hold -1 and so never block a place.
        for (auto i = units.Begin(); i != units.End() && !taken; ++i)
            taken = (*i)->IUnit()->creep.OverflowIndex() == index;
        if (!taken)
            return index;
    }
    return placeCount;
}

void UnitCreepCamp::Update()
{
    if (!def.isCreepCamp)
        return;
    // Runs before the test for emptiness, so a creep due in this tick can still keep the camp
    // alive.
    ProcessDelayedSpawns();
    UnitDeath& death = thisEntity->IUnit()->death;
    // A queued creep keeps an empty camp alive until it is due. The test of IsDead keeps a dead
    // camp from being killed again on later ticks.
    if (units.IsEmpty() && delayedSpawnOverflowUnitInfos.Count() == 0 && !death.IsDead())
        death.MakeDeadByType(DeathType::CreepCampEmpty);
}

// Undoes both ends of the link. The unit must belong to this camp.
void UnitCreepCamp::RemoveCreep(Entity* unit)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit()->creep.CreepCamp() == thisEntity,
                   "unit->IUnit()->creep.CreepCamp() == thisEntity"))
        return;
    unit->IUnit()->creep.SetCreepCamp(nullptr);
    units.TryRemove(unit);
    campSum.MarkChanged();
}

void UnitCreepCamp::ClearReferencesTo(const Entity* entity)
{
    // The list holds non-const pointers, and RemoveCreep changes the creep, so the const has to
    // go.
    Entity* creep = const_cast<Entity*>(entity);
    if (units.Contains(creep))
        RemoveCreep(creep);
}

// Empties the list without touching the creeps, whose own camp pointers stay as they are. The
// spawner and the queue stay too.
void UnitCreepCamp::ForgetUnits()
{
    units.Clear();
    campSum.MarkChanged();
}

void UnitCreepCamp::OnReleased()
{
    // A camp without a spawner has no one to tell.
    if (creepCampSpawner != nullptr)
        creepCampSpawner->IUnit()->creepCampSpawner.OnCampReleased();
}
