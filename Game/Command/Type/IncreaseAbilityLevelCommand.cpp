/*
 * Raises an ability's level by running a job on it. The body holds just the ability's entity id,
 * and the lookup takes the player index as well, so an id that the player doesn't control finds
 * nothing.
 */
#include "Game/Command/Type/IncreaseAbilityLevelCommand.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Game/Entity/Ability/IncreaseAbilityLevelJob.h"
#include "Game/Entity/Entity.h"
#include "Game/World/Entities/WorldEntities.h"
#include "Game/World/World.h"

DEFINE_READ_WRITE_THROUGH_VISIT(IncreaseAbilityLevelCommand)

template <typename Io>
void IncreaseAbilityLevelCommand::Visit(Io& io)
{
    io.LabelledValue("abilityId", abilityId);
}

void IncreaseAbilityLevelCommand::Execute(World& world, int32_t playerIndex)
{
    // Only an ability of the player's own hero; anything else is dropped without a word.
    Entity* ability = world.Entities().FindControllableEntity(playerIndex, abilityId.id, EntityType::Ability);
    if (ability == nullptr || ability->IAbility() == nullptr)
        return;
    // The job lives on the stack, so its work has to be finished when Execute returns.
    IncreaseAbilityLevelJob job(ability);
    job.Execute();
}
