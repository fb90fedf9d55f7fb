// The hero uses an ability: untargeted, on a unit or at a point, as the ability's active action
// is targeted. The body after "abilityDefId" follows that targeting.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Command/Command.h"
#include "Game/Entity/EntityDefId.h"
#include "Game/Entity/EntityReference.h"

class HeroUseAbilityCommand : public Command
{
public:
    static constexpr CommandId kCommandId = CommandId::HeroUseAbility;

    HeroUseAbilityCommand()
        : Command(kCommandId)
    {
    }
    HeroUseAbilityCommand(const HeroUseAbilityCommand&) = default;

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;
    void Execute(World& world, int32_t playerIndex) override;
    // Always at the controls.
    bool IsHeroControlCommand(World& world, int32_t playerIndex) override;

    // Whether the ability's active action targets a unit, and whether a point or a direction. A
    // definition without a proxy ability reports and answers false to both.
    bool RequiresTargetEntity() const;
    bool RequiresTargetPosition() const;

    EntityDefId abilityDefId{EntityDefIdArchiveMode::ByIndex};
    EntityReference targetId;
    Vector3 targetPosition;
    bool shouldMoveToWithinRange = false;

private:
    template <typename Io>
    void Visit(Io& io);
};
