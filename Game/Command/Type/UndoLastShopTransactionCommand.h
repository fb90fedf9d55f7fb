// Undoes a player's last shop transaction while it may still be undone.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class UndoLastShopTransactionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::UndoLastShopTransaction;

    UndoLastShopTransactionCommand()
        : Command(kCommandId)
    {
    }
    UndoLastShopTransactionCommand(const UndoLastShopTransactionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The issuing player's newest undoable transaction is taken back.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;

private:
    template <typename Io>
    void Visit(Io& io);
};
