/*
 * Flips the disconnected-hero AI flag of the player found by the issuing index.
 */
#include "Game/Command/Type/TogglePlayerHeroDisconnectedAiEnabledCommand.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/World.h"
#include "Game/World/WorldPlayers.h"

// Nothing to archive: the new value is the opposite of the current one, so executing the command
// twice restores the old state.
void TogglePlayerHeroDisconnectedAiEnabledCommand::Read(Archive&)
{
}

void TogglePlayerHeroDisconnectedAiEnabledCommand::Write(Archive&)
{
}

void TogglePlayerHeroDisconnectedAiEnabledCommand::Execute(World& world, int32_t playerIndex)
{
    Entity* player = world.Players().GetPlayerOrNone(playerIndex);
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    PlayerAi& ai = player->IPlayer()->ai;
    ai.SetHeroDisconnectedAiEnabled(!ai.IsHeroDisconnectedAiEnabled());
}
