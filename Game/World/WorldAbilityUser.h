// Lets quests and the game mode's script use an ability as the world itself: a short-lived agent
// unit of the side, standing at its sanctuary, casts it and dies with the use.
#pragma once

#include "Core/Math/Vector3.h"

#include <cstdint>

class Entity;
class World;

class WorldAbilityUser
{
public:
    static constexpr int32_t kMaxAgentLevel = 4;

    // teamIndex: the side, or -1 for none, which puts the agent at the origin; level: clamped to
    // 0 to kMaxAgentLevel; playerIndex: the agent's owner, or -1. Only quest and world-script
    // abilities belong here: another context is reported and used all the same. Answers the agent,
    // or null, reported, when none could be made.
    static Entity* UseAbility(World& world, int32_t teamIndex, Entity* proxyAbility, int32_t level, int32_t playerIndex,
                              Entity* targetUnit, const Vector3& targetPoint);

private:
    // The sanctuary's position, or the origin without a side or, reported, without a sanctuary.
    static Vector3 AgentPosition(const World& world, int32_t teamIndex);
};
