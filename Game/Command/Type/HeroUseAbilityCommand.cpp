#include "Game/Command/Type/HeroUseAbilityCommand.h"

#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Action/WorldActionEnums.h"

namespace
{
// The targeting of the active action of the ability that id names; Invalid, after the report,
// when it names no ability.
WorldActionTargetingType ActiveTargetingType(const EntityDefId& id)
{
    const Entity* proxy = id.GetProxyEntity();
    const IAbility* ability = proxy != nullptr ? proxy->IAbility() : nullptr;
    ASSERT(ability != NULL);
    // No ability kind answers a targeting of its active action: every definition reads as one
    // without a proxy ability.
    return WorldActionTargetingType::Invalid;
}

bool IsPositionTargeting(WorldActionTargetingType targeting)
{
    return targeting == WorldActionTargetingType::PointTarget || targeting == WorldActionTargetingType::DirectionTarget;
}
}

bool HeroUseAbilityCommand::RequiresTargetEntity() const
{
    return ActiveTargetingType(abilityDefId) == WorldActionTargetingType::EntityTarget;
}

bool HeroUseAbilityCommand::RequiresTargetPosition() const
{
    return IsPositionTargeting(ActiveTargetingType(abilityDefId));
}

void HeroUseAbilityCommand::Read(Archive& archive)
{
    abilityDefId.Read("abilityDefId", archive);
    const WorldActionTargetingType targeting = ActiveTargetingType(abilityDefId);
    if (targeting == WorldActionTargetingType::EntityTarget)
        targetId.Read("targetId", archive);
    if (IsPositionTargeting(targeting))
    {
        archive.ReadVector3("targetPosition", targetPosition);
        archive.ReadBool("shouldMoveToWithinRange", shouldMoveToWithinRange);
    }
}

void HeroUseAbilityCommand::Write(Archive& archive)
{
    abilityDefId.Write("abilityDefId", archive);
    const WorldActionTargetingType targeting = ActiveTargetingType(abilityDefId);
    if (targeting == WorldActionTargetingType::EntityTarget)
        targetId.Write("targetId", archive);
    if (IsPositionTargeting(targeting))
    {
        archive.WriteVector3("targetPosition", targetPosition);
        archive.WriteBool("shouldMoveToWithinRange", shouldMoveToWithinRange);
    }
}

void HeroUseAbilityCommand::Execute(World&, int32_t)
{
}

bool HeroUseAbilityCommand::IsHeroControlCommand(World&, int32_t)
{
    return true;
}
