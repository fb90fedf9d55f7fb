/*
 * Shows a player's ping on the client, either at a position or attached to a unit. Before sending,
 * the client is asked whether a ping may be used; on execution the ping goes to the world's
 * client, if there is one. The simulation is left as it was.
 */
#include "Game/Command/Type/PingCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"
#include "Game/WorldClient/WorldClientRoles.h"

DEFINE_READ_WRITE_THROUGH_VISIT(PingCommand)

template <typename Io>
void PingCommand::Visit(Io& io)
{
    io.Vector3("position", position, -kMaxCoordinate, kMaxCoordinate);
    io.LabelledValue("anchorUnitId", anchorUnitId);
    io.Enum("pingType", pingType);
}

bool PingCommand::EvaluateShouldSendCommandOnClient(WorldClientRoles* worldClient)
{
    if (!ASSERT_AS(worldClient != NULL, "worldClient != NULL"))
        return false;
    // The client's answer decides whether the command is sent.
    return worldClient->TryUsePing();
}

void PingCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* player = world.Players().GetPlayerOrNone(playerIndex);
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    // Pings are shown, never simulated: the host's world has nobody to show them to.
    WorldClientRoles* client = world.GetWorldClient();
    if (client == nullptr)
        return;
    // An anchor id of -1 means the ping has no unit, and position says where it goes.
    if (anchorUnitId.id == -1)
    {
        client->ReceivePing(*player, pingType, nullptr, position);
        return;
    }
    // A unit gone since the ping was sent takes its ping with it.
    Entity* unit = world.Entities().FindEntity(anchorUnitId.id, EntityType::Unit);
    // The zero vector fills the position argument, since the unit gives the place; the command's
    // own position is ignored here.
    if (unit != nullptr)
        client->ReceivePing(*player, pingType, unit, Vector3(0.0f, 0.0f, 0.0f));
}
