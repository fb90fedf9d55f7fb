// The hero moves to a point of the ground.
#pragma once

#include "Game/Command/Command.h"

class HeroMoveToPositionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroMoveToPosition;

    HeroMoveToPositionCommand()
        : Command(kCommandId)
    {
    }
    HeroMoveToPositionCommand(const HeroMoveToPositionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;

    float x = 0.0f;
    float z = 0.0f;
    bool isInputTypeHold = false;
};
