// What the quest missions share: the side they play for, the fight against a quest monster, the
// order in which heroes are taken toward a spot, and the scatter of escorts about their target.
#pragma once

#include "Core/Math/Vector3.h"
#include "Game/Entity/EntityList.h"

#include <cstdint>

class Entity;
class ITeam;
class Mission;
class MissionObjective;

class QuestMissionSteps
{
public:
    // The mission's team; null without one.
    static const ITeam* TeamOf(const Mission& mission);
    // The living heroes of the mission's team, in its order; none without a team.
    static EntityList LivingHeroes(const Mission& mission);
    // The living heroes of the other team; none without either team.
    static EntityList EnemyHeroes(const Mission& mission);
    // The enemy heroes whose box (when they have one) or circle edge lies within range of point.
    static EntityList EnemyHeroesNearPoint(const Mission& mission, const Vector3& point, float range);

    // Takes the nearest group of living heroes that beats the monster and the enemy heroes within
    // gatherRange of it: once all stand within engageRange they attack it, until then they walk
    // the lane.
    static void FightMonster(Mission& mission, Entity& monster, float gatherRange, float engageRange,
                             int32_t laneIndex);
    // Every hero the mission may take is sent down the lane.
    static void SendToLane(Mission& mission, int32_t laneIndex);

    // Nearest to point first, equally near ones in their order. A unit's box counts where it has
    // one, else the edge of its circle: a hero standing still has no box.
    static void SortByDistanceToPoint(EntityList& units, const Vector3& point);
    // Nearest to the unit first (collision shapes), equally near ones in their order.
    static void SortByDistanceToUnit(EntityList& units, const Entity& unit);

    // A random direction of the given length from the world's stream; zero when the stream may
    // not be drawn from (reported).
    static Vector3 RandomOffset(const Mission& mission, float length);
    // The objective asks for the quest minions stance and the unit takes it at once.
    static void ForceQuestStance(Entity& unit, MissionObjective& objective);
};
