#include "Game/Command/Type/ChangeItemSlotButtonCommand.h"

#include "Core/Type/EnumNames.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/Player/IPlayer.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

void ChangeItemSlotButtonCommand::Read(Archive& archive)
{
    playerId.Read("playerId", archive);
    ReadEnumNumber(archive, "itemType", itemType);
    archive.ReadInt("sourceButton", sourceButton);
    archive.ReadInt("destinationButton", destinationButton);
}

void ChangeItemSlotButtonCommand::Write(Archive& archive)
{
    playerId.Write("playerId", archive);
    WriteEnumNumber(archive, "itemType", itemType);
    archive.WriteInt("sourceButton", sourceButton);
    archive.WriteInt("destinationButton", destinationButton);
}

void ChangeItemSlotButtonCommand::Execute(World& world, int32_t playerIndex)
{
    // Only the issuing player rearranges its own buttons.
    Entity* player = world.Entities().FindControllableEntity(playerIndex, playerId.id, EntityType::Player);
    if (player == nullptr || player->IPlayer() == nullptr)
        return;
    player->IPlayer()->items.ChangeItemSlotButton(itemType, sourceButton, destinationButton);
}
