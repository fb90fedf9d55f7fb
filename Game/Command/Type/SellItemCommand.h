// Sells one of a player's items back to the shop.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class SellItemCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::SellItem;

    SellItemCommand()
        : Command(kCommandId)
    {
    }
    SellItemCommand(const SellItemCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The sale, for the issuing player, when its query allows it.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    EntityReference itemId;

private:
    template <typename Io>
    void Visit(Io& io);
};
