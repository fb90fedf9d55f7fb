#include "Game/Entity/Unit/UnitCreep.h"

#include "Core/Math/Vector2.h"
#include "Core/Utility/Output.h"
#include "Game/AI/NavMesh/NavMesh.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

UnitCreep::UnitCreep(Entity* thisEntity)
    : thisEntity(thisEntity)
{
}

void UnitCreep::Read(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->ReadEntityReferenceOrClear(archive, "creepCamp", &creepCamp, EntityType::Unit);
    ReadFixedVector(archive, "CreepAggroTeamCount", "CreepAggroTeam", creepAggroTeams, true);
    archive.ReadObject("startBasis", startBasis);
    archive.ReadInt("overflowIndex", overflowIndex);
}

void UnitCreep::Write(Archive& archive)
{
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
        entities->WriteEntityReference(archive, "creepCamp", &creepCamp);
    WriteFixedVector(archive, "CreepAggroTeamCount", "CreepAggroTeam", creepAggroTeams, true);
    archive.WriteObject("startBasis", startBasis);
    archive.WriteInt("overflowIndex", overflowIndex);
}

void UnitCreep::GetChecksum(int32_t& checksum) const
{
    uint32_t sum = EntityIdTerm(creepCamp);
    for (int32_t i = 0; i < creepAggroTeams.Count(); ++i)
        sum += static_cast<uint32_t>(creepAggroTeams[i]);
    int32_t basis = 0;
    startBasis.GetChecksum(basis);
    sum += static_cast<uint32_t>(basis) + static_cast<uint32_t>(overflowIndex);
    checksum = static_cast<int32_t>(sum);
}

void UnitCreep::SetCreepCamp(Entity* camp)
{
    ASSERT_AS(camp == nullptr || creepCamp == nullptr, "creepCamp == NULL || _creepCamp == NULL");
    creepCamp = camp;
}

void UnitCreep::ClearReferencesTo(const Entity* entity)
{
    if (entity == creepCamp)
        creepCamp = nullptr;
}

void UnitCreep::ForgetUnits()
{
    creepCamp = nullptr;
}

void UnitCreep::AddAggroTeam(int32_t teamIndex)
{
    if (!HasAggroTeam(teamIndex) && creepAggroTeams.Count() < kMaxAggroTeamCount)
        creepAggroTeams.PushBack(teamIndex);
}

bool UnitCreep::HasAggroTeam(int32_t teamIndex) const
{
    for (int32_t i = 0; i < creepAggroTeams.Count(); ++i)
    {
        if (creepAggroTeams[i] == teamIndex)
            return true;
    }
    return false;
}

void UnitCreep::SetStartBasis(const Basis& basis)
{
    ASSERT_AS(&startBasis != &basis, "this != &rhs");
    startBasis = basis;
    World* world = thisEntity->World();
    if (world == nullptr)
        return;
    const float radius = thisEntity->IUnit()->movePhysics.GetBoundingRadius(UnitBoundingType::Collision);
    Vector2 clear;
    if (world->GetNavMesh().MoveToClearPosition(nullptr, clear, Vector2(basis.position.x, basis.position.z), radius,
                                                false))
        startBasis.position = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(clear.x, clear.y);
}
