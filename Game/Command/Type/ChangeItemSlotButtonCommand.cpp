/*
 * Moves an item between two buttons for the player who issued the command. Visit fixes the field
 * order for both reading and writing, and Execute passes the item type and both buttons on to the
 * player's items part, which does the actual move.
 */
#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Type/EnumNames.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(ChangeItemSlotButtonCommand)

template <typename Io>
void ChangeItemSlotButtonCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
    io.EnumNumber("itemType", itemType);
    io.Int("sourceButton", sourceButton);
    io.Int("destinationButton", destinationButton);
}

void ChangeItemSlotButtonCommand::Execute(World& world, int32_t playerIndex)
{
    // Only the issuing player rearranges its own buttons.
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    // Unlike the auto-attack command, a failed lookup ends quietly here, without an assert.
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    player->IPlayer()->items.ChangeItemSlotButton(itemType, sourceButton, destinationButton);
}
