/*
 * Holds during the Day state, and also when the params carry no world to ask.
 */
#include "Game/World/Action/Constraint/InDayStateConstraintAtomic.h"

#include "Game/World/Action/WorldActionParams.h"
#include "Game/World/World.h"

bool InDayStateConstraintAtomic::Evaluate(const WorldActionParams& params, Entity*, Entity*) const
{
    return params.world == nullptr || params.world->GetDayNightState() == WorldDayNightState::Day;
}
