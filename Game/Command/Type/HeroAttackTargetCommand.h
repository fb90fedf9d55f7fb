// The hero attacks a unit.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class HeroAttackTargetCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroAttackTarget;

    HeroAttackTargetCommand()
        : Command(kCommandId)
    {
    }
    HeroAttackTargetCommand(const HeroAttackTargetCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // An attack on the unit of targetId, when the hero's side sees it.
    void Execute(World& world, int32_t playerIndex) override;
    // The effect on the unit and the hero's voice line aimed at it, unless the button is held.
    void OnExecutedByActivePlayer(World& world, int32_t playerIndex) override;
    // Always at the controls.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    EntityReference targetId;
    bool isInputTypeHold = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
