// Sends the player's units of a list to pick up a target.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityIdList.h"
#include "Game/Entity/EntityReference.h"

class PickUpCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::PickUp;

    PickUpCommand()
        : Command(kCommandId)
    {
    }
    PickUpCommand(const PickUpCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // Each listed unit the player controls goes to pick up the target, when its side sees it.
    void Execute(World& world, int32_t playerIndex) override;

    EntityIdList sourceIds;
    EntityReference targetId;
    bool isQueued = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
