/*
 * Looks up a world's effects, with null for no world.
 */
#include "Game/Effect/IWorldEffects.h"

#include "Game/World/World.h"

IWorldEffects* IWorldEffects::Of(const World* world)
{
    return world != nullptr ? world->GetWorldEffects() : nullptr;
}
