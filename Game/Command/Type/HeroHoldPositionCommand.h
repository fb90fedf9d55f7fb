// The hero holds its position.
#pragma once

#include "Game/Command/Command.h"

class HeroHoldPositionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroHoldPosition;

    HeroHoldPositionCommand()
        : Command(kCommandId)
    {
    }
    HeroHoldPositionCommand(const HeroHoldPositionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The hero holds its position in place of its orders.
    void Execute(World& world, int32_t playerIndex) override;
};
