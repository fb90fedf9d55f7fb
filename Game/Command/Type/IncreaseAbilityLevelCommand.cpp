#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"

#include "Game/Entity/Ability/AbilityCommandJobs.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

void IncreaseAbilityLevelCommand::Read(Archive& archive)
{
    abilityId.Read("abilityId", archive);
}

void IncreaseAbilityLevelCommand::Write(Archive& archive)
{
    abilityId.Write("abilityId", archive);
}

void IncreaseAbilityLevelCommand::Execute(World& world, int32_t playerIndex)
{
    // Only an ability of the player's own hero levels up.
    Entity* ability = world.Entities().FindControllableEntity(playerIndex, abilityId.id, EntityType::Ability);
    if (ability != nullptr && ability->IAbility() != nullptr)
        GetAbilityCommandJobs().IncreaseLevel(*ability);
}
