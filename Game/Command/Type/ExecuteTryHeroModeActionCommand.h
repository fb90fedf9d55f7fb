// An action of the try-hero mode.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Command/Type/TryHeroModeActionType.h"
#include "Game/Entity/EntityReference.h"

// Holds the issuing player and one action of the mode. A default-built command has the action
// Invalid, which is refused on reading and merely logged on execution, so actionType must be set
// before the command is used.
class ExecuteTryHeroModeActionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::TryHeroModeChange;

    ExecuteTryHeroModeActionCommand()
        : Command(kCommandId)
    {
    }
    ExecuteTryHeroModeActionCommand(const ExecuteTryHeroModeActionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    TryHeroModeActionType actionType = TryHeroModeActionType::Invalid;

private:
    template <typename Io>
    void Visit(Io& io);
};
