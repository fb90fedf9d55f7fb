/*
 * Lets the issuing player let go of a quest item. The command carries only the player's id; which
 * item drops is decided when it runs, from what the player holds at that moment.
 */
#include "Game/Command/Type/DropQuestItemsCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Item/IItem.h"
#include "Game/Entity/Item/IItemDef.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(DropQuestItemsCommand)

template <typename Io>
void DropQuestItemsCommand::Visit(Io& io)
{
    io.LabelledValue("playerId", playerId);
}

void DropQuestItemsCommand::Execute(World& world, int32_t playerIndex)
{
    // Only the issuing player drops its own quest item.
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    // Only the first quest item is considered. With none there, or one whose definition forbids
    // dropping off, the command does nothing.
    Entity* questItem = player->IPlayer()->items.questItems.ItemAt(0);
    if (questItem != nullptr && questItem->IItem()->Def()->dropOff.canBeDroppedOff)
        questItem->IItem()->dropOff.DropOff(false);
}
