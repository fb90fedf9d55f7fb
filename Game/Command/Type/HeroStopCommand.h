// The hero stops its orders.
#pragma once

#include "Game/Command/Command.h"

class HeroStopCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroStop;

    HeroStopCommand()
        : Command(kCommandId)
    {
    }
    HeroStopCommand(const HeroStopCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The hero's orders stop and its AI holds still; the player's pets stop attacking.
    void Execute(World& world, int32_t playerIndex) override;
};
