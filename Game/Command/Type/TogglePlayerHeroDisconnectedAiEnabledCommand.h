// Switches whether a computer player takes over the issuing player's hero while disconnected.
#pragma once

#include "Game/Command/Command.h"

class TogglePlayerHeroDisconnectedAiEnabledCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::TogglePlayerHeroDisconnectedAiEnabled;

    TogglePlayerHeroDisconnectedAiEnabledCommand()
        : Command(kCommandId)
    {
    }
    TogglePlayerHeroDisconnectedAiEnabledCommand(const TogglePlayerHeroDisconnectedAiEnabledCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;
};
