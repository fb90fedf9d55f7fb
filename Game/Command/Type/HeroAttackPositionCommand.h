// The hero attack-moves to a point of the ground.
#pragma once

#include "Game/Command/Command.h"

class HeroAttackPositionCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroAttackPosition;

    HeroAttackPositionCommand()
        : Command(kCommandId)
    {
    }
    HeroAttackPositionCommand(const HeroAttackPositionCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // An attack-move to the ground point under (x, z).
    void Execute(World& world, int32_t playerIndex) override;
    // The attack-move effect and the hero's voice line, unless the button is held.
    void OnExecutedByActivePlayer(World& world, int32_t playerIndex) override;
    // Always at the controls.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    float x = 0.0f;
    float z = 0.0f;
    bool isInputTypeHold = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
