/*
 * The world pointer is tested first, so the quests are not reached through a null world.
 */
#include "Game/World/Action/Constraint/IsQuestActiveConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

bool IsQuestActiveConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.world == nullptr || params.world->Quests().ActiveQuest() != nullptr;
}
