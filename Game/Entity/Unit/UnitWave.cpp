/*
 * Fills a wave unit with members, hands them their updates and ends the wave when the last one is
 * removed. SpawnUnits serves a definition that lists members, AddUnit one that lists none. Both
 * keep two records in step: the wave's list and each member's own pointer and index. Changes to
 * the spawner or the list mark the kept sum, so that GetChecksum does not answer with an old one.
 */
#include "Game/Entity/Unit/UnitWave.h"

#include "Core/Debug/ProfilerScope.h"
#include "Core/Math/Matrix33.h"
#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Skin/SkinGroupName.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Entity/Unit/IUnitDef.h"
#include "Game/World/Entities/CreateUnitParams.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

UnitWave::UnitWave(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(UnitWave)

template <typename Io>
void UnitWave::Visit(Io& io)
{
    WorldEntities* entities = io.Entities();
    // References cannot be resolved without the world's entities, so the wave then keeps what it
    // held.
    if (entities == nullptr)
        return;
    io.EntityReferenceOrClear(*entities, "waveSpawner", &waveSpawner, EntityType::Unit);
    io.EntityReferenceList(*entities, "units", units, EntityType::Unit);
    membersSum.MarkChanged();
}

void UnitWave::SetWaveSpawner(Entity* spawner)
{
    ASSERT_AS(spawner == nullptr || waveSpawner == nullptr, "waveSpawner == NULL || _waveSpawner == NULL");
    waveSpawner = spawner;
    membersSum.MarkChanged();
}

void UnitWave::SpawnUnits(const char* skinGroupName)
{
    ProfilerScope scope("SpawnUnits");
    IUnit& wave = *thisEntity->IUnit();
    const UnitWaveDef& def = wave.Def()->wave;
    World* world = thisEntity->World();
    if (!ASSERT_AS(def.isWave, "def->isWave") || !ASSERT_AS(def.unitDefs.Count() > 0, "def->unitDefs.Count() > 0") ||
        world == nullptr)
        return;
    const SkinGroupName skinGroup(skinGroupName);
    EntityList created;
    for (int32_t j = 0; j < def.unitDefs.Count(); ++j)
    {
        const UnitWaveUnitDef& member = def.unitDefs[j];
        const Basis& basis = wave.basis.Basis();
        const Vector3 offset(member.offset.x, 0.0f, member.offset.y);
        // The planar offset's y becomes local z: (2, 5) turns into (2, 0, 5), which the wave's
        // basis rotates and moves before the terrain gives the ground position.
        const Vector3 position =
            world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(basis.TransformPoint(offset));
        Entity* proxy = member.defaultUnitDefId.GetProxyUnit();
        if (proxy == nullptr)
            continue;
        ProfilerScope memberScope("CreateWaveMemberEntity");
        CreateUnitParams params(proxy, position, basis.rotation);
        params.teamIndex = wave.ownership.TeamIndex();
        params.level = wave.experience.Level();
        params.skinGroupName = skinGroup;
        // Detection is left to the loop at the end, which covers just the units created by this
        // call.
        params.skipDetectionUpdate = true;
        Entity* unit = world->Entities().CreateUnit(params);
        if (unit == nullptr)
            continue;
        ASSERT_AS(world->GetNavMesh().IsPositionAndRadiusSafe(
                      Vector2(position.x, position.z),
                      unit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision)),
                  "thisEntity->World()->navMesh.IsPositionAndRadiusSafe(newPosition.ToVector2WithXZ(), "
                  "unit->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision))");
        unit->IUnit()->waveMember.SetWave(thisEntity);
        // The index is the place in the definition, not in the list. If entry 1 yields no unit,
        // entry 2 still carries 2, and IssueLaneOrder finds the right offset with it.
        unit->IUnit()->waveMember.SetWaveMemberDefIndex(j);
        units.PushBack(unit);
        membersSum.MarkChanged();
        created.PushBack(unit);
    }
    // Every member is in place before any of them sees or is seen.
    ProfilerScope detectionScope("UpdateDetectionForCreateUnit");
    for (auto i = created.Begin(); i != created.End(); ++i)
        world->Entities().UpdateDetectionForCreateUnit(*i);
}

void UnitWave::AddUnit(Entity* unit)
{
    if (!ASSERT_AS(thisEntity->IUnit()->Def()->wave.unitDefs.Count() == 0, "def->unitDefs.Count() == 0") ||
        unit == nullptr || unit->IUnit() == nullptr)
        return;
    unit->IUnit()->waveMember.SetWave(thisEntity);
    // -1 tells IssueLaneOrder that there is no formation offset to look up.
    unit->IUnit()->waveMember.SetWaveMemberDefIndex(-1);
    units.PushBack(unit);
    membersSum.MarkChanged();
}

void UnitWave::RemoveUnit(Entity* unit)
{
    if (!ASSERT_AS(unit != nullptr && unit->IUnit()->waveMember.Wave() == thisEntity,
                   "unit->IUnit()->waveMember.Wave() == thisEntity"))
        return;
    unit->IUnit()->waveMember.SetWave(nullptr);
    unit->IUnit()->waveMember.SetWaveMemberDefIndex(-1);
    units.Remove(unit);
    membersSum.MarkChanged();
    // The test must follow the removal: taking out the only member brings the count from 1 to 0
    // and kills the wave here. A wave that merely starts out empty is not killed.
    if (units.Count() == 0)
        thisEntity->IUnit()->death.MakeDeadByType(DeathType::WaveEmpty);
}

void UnitWave::ClearReferencesTo(const Entity* unit)
{
    if (unit == waveSpawner)
    {
        waveSpawner = nullptr;
        membersSum.MarkChanged();
    }
    Entity* member = const_cast<Entity*>(unit);
    // RemoveUnit asserts membership, so units outside the list must not reach it.
    if (units.Contains(member))
        RemoveUnit(member);
}

void UnitWave::ForgetUnits()
{
    waveSpawner = nullptr;
    // Clearing the list directly avoids the WaveEmpty death that RemoveUnit would cause. The
    // members' own pointers to the wave are dropped by UnitWaveMember::ForgetUnits.
    units.Clear();
    membersSum.MarkChanged();
}

void UnitWave::Update()
{
    if (!thisEntity->IUnit()->Def()->wave.isWave)
        return;
    for (auto i = units.Begin(); i != units.End(); ++i)
        (*i)->IUnit()->waveMember.Update();
}
