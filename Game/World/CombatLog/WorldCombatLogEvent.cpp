/*
 * Stamps a new event with its target's world time; a null target is accepted and leaves the time
 * at 0.
 */
#include "Game/World/CombatLog/WorldCombatLogEvent.h"

#include "Game/Entity/Entity.h"
#include "Game/World/World.h"

WorldCombatLogEvent::WorldCombatLogEvent(CombatLogEventKind kind, Entity* target)
    : _kind(kind)
    , _target(target)
{
    const World* world = target != nullptr ? target->World() : nullptr;
    if (world != nullptr)
        _time = world->GetTimeSeconds();
}
