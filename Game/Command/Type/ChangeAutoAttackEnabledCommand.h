// Switches a player's automatic attacks.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

// Carries the wanted state itself rather than a request to toggle. In a default-built command
// autoAttackEnabled is false, so until the flag is set or read the command asks for switching off.
class ChangeAutoAttackEnabledCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::ChangeAutoAttackEnabled;

    ChangeAutoAttackEnabledCommand()
        : Command(kCommandId)
    {
    }
    ChangeAutoAttackEnabledCommand(const ChangeAutoAttackEnabledCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference playerId;
    bool autoAttackEnabled = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
