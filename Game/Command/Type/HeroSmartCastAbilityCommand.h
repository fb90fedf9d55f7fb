// The hero uses an ability on the target its definition picks.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityDefId.h"

// The body names the ability and a range flag but no target, so the choice of target depends on
// the world at the time of execution.
class HeroSmartCastAbilityCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroSmartCastAbility;

    HeroSmartCastAbilityCommand()
        : Command(kCommandId)
    {
    }
    HeroSmartCastAbilityCommand(const HeroSmartCastAbilityCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;
    // Always at the controls.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    EntityDefId abilityDefId{EntityDefIdArchiveMode::ByIndex};
    // Makes a difference only for a point-targeted ability, where true rules out casting to the
    // best position.
    bool shouldMoveToWithinRange = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
