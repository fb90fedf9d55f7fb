#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

void ChangeAutoAttackEnabledCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    archive.ReadBool("autoAttackEnabled", autoAttackEnabled);
}

void ChangeAutoAttackEnabledCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    archive.WriteBool("autoAttackEnabled", autoAttackEnabled);
}

void ChangeAutoAttackEnabledCommand::Execute(World& world, int32_t playerIndex)
{
    // Only the issuing player's own switch: a command naming another player changes nothing.
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    player->IPlayer()->ai.SetUnitAiEnabled(autoAttackEnabled);
}
