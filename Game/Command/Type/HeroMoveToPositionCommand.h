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
    // A move order to the ground point under (x, z), replacing the hero's orders.
    void Execute(World& world, int32_t playerIndex) override;
    // The move effect and the hero's voice line, unless the move button is held.
    void OnExecutedByActivePlayer(World& world, int32_t playerIndex) override;
    // Only a move at least kMinActiveDistanceFromSpawn from the player's spawn point.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    static constexpr float kMinActiveDistanceFromSpawn = 10.0f;

    float x = 0.0f;
    float z = 0.0f;
    bool isInputTypeHold = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
