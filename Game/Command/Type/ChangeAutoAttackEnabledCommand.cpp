/*
 * Carries an on/off state for one player's unit AI. Visit lists the fields once for both reading
 * and writing, so the two directions keep the same order. Execute then looks up playerId on behalf
 * of the issuing player and hands the flag to that player's ai part.
 */
#include "Game/Command/Type/ChangeAutoAttackEnabledCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityType.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeAutoAttackEnabledCommand)

template <typename Io>
void ChangeAutoAttackEnabledCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
    io.Bool("autoAttackEnabled", autoAttackEnabled);
}

void ChangeAutoAttackEnabledCommand::Execute(World& world, int32_t playerIndex)
{
    // Only the issuing player's own switch: a command naming another player changes nothing.
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    // A failed lookup asserts and leaves the switch as it was.
    if (!ASSERT_AS(player != NULL, "player != NULL"))
        return;
    player->IPlayer()->ai.SetUnitAiEnabled(autoAttackEnabled);
}
