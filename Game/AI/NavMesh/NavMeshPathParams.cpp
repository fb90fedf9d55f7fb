/*
 * Captures the question of one path search and derives team and radius from it. The constructor
 * reads the unit's position and player once, so later movement does not alter a question already
 * built, while GetTeam and UnitRadius go through the entity pointers at every call. The checksum
 * is split in two so that the plain values can be summed apart from the entities.
 */
#include "Game/AI/NavMesh/NavMeshPathParams.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/World/Entities/GameFieldIo.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

NavMeshPathParams::NavMeshPathParams(Entity* unit, const Vector3& destination, bool avoidTowers_)
    : destinationPosition(destination.x, destination.z)
    , pathUnit(unit)
    , avoidTowers(avoidTowers_)
{
    const IUnit* iUnit = unit != nullptr ? unit->IUnit() : nullptr;
    // Without a unit the failure is reported and only the destination, the pointer passed in and
    // avoidTowers are set; the player stays null.
    if (!ASSERT(iUnit != nullptr))
        return;
    if (ASSERT_AS(iUnit->basis.History().Count() > 0, "basisHistory.Count() > 0"))
    {
        const Vector3& position = iUnit->basis.Basis().position;
        // The mesh is flat: the world's x and z become its x and y.
        sourcePosition = Vector2(position.x, position.z);
    }
    const int32_t playerIndex = iUnit->ownership.PlayerIndex();
    const World* world = unit->World();
    // The seat is checked against the range before the lookup; a unit outside it gets no player,
    // and so no team.
    if (world != nullptr && playerIndex >= 0 && playerIndex < WorldPlayers::kMaxPlayerCount)
        pathPlayer = world->Players().GetPlayer(playerIndex);
}

DEFINE_GAME_READ_WRITE_THROUGH_VISIT(NavMeshPathParams)

template <typename Io>
void NavMeshPathParams::Visit(Io& io)
{
    io.Vector2("sourcePosition", sourcePosition);
    io.Vector2("destinationPosition", destinationPosition);
    WorldEntities* entities = io.Entities();
    // Without a registry the two references are neither read nor written, and the pointers stay as
    // they are.
    if (entities != nullptr)
    {
        io.EntityReference(*entities, "pathUnit", &pathUnit, EntityType::Unit);
        io.EntityReference(*entities, "pathPlayer", &pathPlayer, EntityType::Player);
    }
    io.Int("distanceType", distanceType);
    io.Bool("avoidTowers", avoidTowers);
}

void NavMeshPathParams::GetChecksum(int32_t& checksum) const
{
    checksum = static_cast<int32_t>(ValuesChecksum() + ReferencesChecksum());
}

uint32_t NavMeshPathParams::ValuesChecksum() const
{
    const float source[2] = {sourcePosition.x, sourcePosition.y};
    const float destination[2] = {destinationPosition.x, destinationPosition.y};
    return ComputeFletcher32(source, 2) + ComputeFletcher32(destination, 2) + static_cast<uint32_t>(distanceType) +
           (avoidTowers ? 1u : 0u);
}

int32_t NavMeshPathParams::GetTeamIndex() const
{
    const IPlayer* player = pathPlayer != nullptr ? pathPlayer->IPlayer() : nullptr;
    // GetTeam goes through the player's World() once it has an index, so a player without a world
    // must answer -1 here.
    if (player == nullptr || pathPlayer->World() == nullptr)
        return -1;
    const int32_t teamIndex = player->teamIndex;
    // Any other side, such as 2, becomes -1.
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
