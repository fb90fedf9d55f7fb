// A player drops the quest item it holds.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class DropQuestItemsCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::DropQuestItems;

    DropQuestItemsCommand()
        : Command(kCommandId)
    {
    }
    DropQuestItemsCommand(const DropQuestItemsCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The issuing player's quest item drops near its hero when its kind can be dropped off.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;

private:
    template <typename Io>
    void Visit(Io& io);
};
