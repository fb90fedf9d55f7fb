#include "Game/AI/NavMesh/NavMeshPathParams.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityChecksumTerms.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

NavMeshPathParams::NavMeshPathParams(Entity* unit, const Vector3& destination, bool avoidTowers_)
    : destinationPosition(destination.x, destination.z)
    , pathUnit(unit)
    , avoidTowers(avoidTowers_)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    if (!ASSERT(iUnit != nullptr))
        return;
    if (ASSERT_AS(iUnit->basis.History().Count() > 0, "basisHistory.Count() > 0"))
    {
        const Vector3& position = iUnit->basis.Basis().position;
        sourcePosition = Vector2(position.x, position.z);
    }
    const int32_t playerIndex = iUnit->ownership.PlayerIndex();
    const World* world = unit->World();
    if (world != nullptr && playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount)
        pathPlayer = world->Players().GetPlayer(playerIndex);
}

void NavMeshPathParams::Read(Archive& archive)
{
    archive.ReadVector2("sourcePosition", sourcePosition);
    archive.ReadVector2("destinationPosition", destinationPosition);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
    {
        entities->ReadEntityReference(archive, "pathUnit", &pathUnit, EntityType::Unit);
        entities->ReadEntityReference(archive, "pathPlayer", &pathPlayer, EntityType::Player);
    }
    archive.ReadInt("distanceType", distanceType);
    archive.ReadBool("avoidTowers", avoidTowers);
}

void NavMeshPathParams::Write(Archive& archive)
{
    archive.WriteVector2("sourcePosition", sourcePosition);
    archive.WriteVector2("destinationPosition", destinationPosition);
    WorldEntities* entities = WorldEntities::OfArchive(archive);
    if (entities != nullptr)
    {
        entities->WriteEntityReference(archive, "pathUnit", &pathUnit);
        entities->WriteEntityReference(archive, "pathPlayer", &pathPlayer);
    }
    archive.WriteInt("distanceType", distanceType);
    archive.WriteBool("avoidTowers", avoidTowers);
}

void NavMeshPathParams::GetChecksum(int32_t& checksum) const
{
    const float source[2] = {sourcePosition.x, sourcePosition.y};
    const float destination[2] = {destinationPosition.x, destinationPosition.y};
    const uint32_t sum = ComputeFletcher32(source, 2) + ComputeFletcher32(destination, 2) + EntityIdTerm(pathUnit) +
                         EntityIdTerm(pathPlayer) + static_cast<uint32_t>(distanceType) + (avoidTowers ? 1u : 0u);
    checksum = static_cast<int32_t>(sum);
}

int32_t NavMeshPathParams::GetTeamIndex() const
{
    const IPlayer* player = pathPlayer != nullptr ? pathPlayer->IPlayer() : nullptr;
    if (player == nullptr || pathPlayer->World() == nullptr)
        return -1;
    const int32_t teamIndex = player->teamIndex;
    return teamIndex == 0 || teamIndex == 1 ? teamIndex : -1;
}

Entity* NavMeshPathParams::GetTeam() const
{
    const int32_t teamIndex = GetTeamIndex();
    return teamIndex != -1 ? pathPlayer->World()->Teams().GetTeam(teamIndex) : nullptr;
}

float NavMeshPathParams::UnitRadius() const
{
    const IUnit* unit = pathUnit != nullptr ? pathUnit->IUnit() : nullptr;
    return unit != nullptr ? unit->movePhysics.GetBoundingRadius(UnitBoundingType::Collision) : 0.0f;
}
