// Buys an item of a definition for a player, into a wished slot or any (-1).
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityReference.h"

#include <cstdint>

class PurchaseItemCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::PurchaseItem;

    PurchaseItemCommand()
        : Command(kCommandId)
    {
    }
    PurchaseItemCommand(const PurchaseItemCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The purchase, for the issuing player, when its query allows it; a refused purchase of an
    // existing item is written to the world's event log with what the query saw.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    EntityDefId itemDefId{EntityDefIdArchiveMode::ByIndex};
    int32_t itemSlotIndex = -1;

private:
    template <typename Io>
    void Visit(Io& io);
};
