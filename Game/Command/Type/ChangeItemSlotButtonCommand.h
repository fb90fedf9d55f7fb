// Moves an item of a player from one button of an item bar to another.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"
#include "Game/Entity/Item/ItemEnums.h"

#include <cstdint>

class ChangeItemSlotButtonCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::ChangeItemSlotButton;

    ChangeItemSlotButtonCommand()
        : Command(kCommandId)
    {
    }
    ChangeItemSlotButtonCommand(const ChangeItemSlotButtonCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The issuing player's buttons swap; a player naming another player changes nothing.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    ItemType itemType = ItemType::Invalid;
    int32_t sourceButton = 0;
    int32_t destinationButton = 0;

private:
    template <typename Io>
    void Visit(Io& io);
};
