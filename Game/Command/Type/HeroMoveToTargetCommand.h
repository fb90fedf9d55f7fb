// The hero moves to a unit.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class HeroMoveToTargetCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroMoveToTarget;

    HeroMoveToTargetCommand()
        : Command(kCommandId)
    {
    }
    HeroMoveToTargetCommand(const HeroMoveToTargetCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // A move that follows the unit of targetId, seen or not.
    void Execute(World& world, int32_t playerIndex) override;
    // The effect on the unit and the hero's voice line, unless the button is held.
    void OnExecutedByActivePlayer(World& world, int32_t playerIndex) override;
    // Always at the controls.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    EntityReference targetId;
    bool isInputTypeHold = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
