// Raises one of the player's hero's abilities by a level.
#pragma once

#include "Game/Command/Command.h"
#include "Game/Entity/EntityReference.h"

class IncreaseAbilityLevelCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::IncreaseAbilityLevel;

    IncreaseAbilityLevelCommand()
        : Command(kCommandId)
    {
    }
    IncreaseAbilityLevelCommand(const IncreaseAbilityLevelCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    // The ability's level job, for an ability of the player's hero.
    void Execute(World& world, int32_t playerIndex) override;

    EntityReference abilityId;

private:
    template <typename Io>
    void Visit(Io& io);
};
