// What the lane-game modes share beyond their records: the level-based respawn table that grows
// late in a match, world points placed on the ground and the timed announcements.
#pragma once

#include "Core/Math/Basis.h"
#include "Core/Type/FixedArray.h"

#include <cstdint>

class MajorAlertDef;
class World;
class WorldScript;

class LaneGameRules
{
public:
    static constexpr int32_t kRespawnLevelCount = 15;
    using RespawnTable = FixedArray<float, kRespawnLevelCount>;

    // The level's entry of the table, longer by the growing factor (perSecond times the seconds past
    // the threshold, at most cap) once the game has run past the threshold. A level outside 0 to 14
    // is reported and reads the nearest entry.
    static float RespawnTime(const WorldScript& script, const RespawnTable& table, float threshold, float perSecond,
                             float cap, int32_t heroLevel);
    // The named world point on the ground, with its rotation; false, reported, for a name that
    // names none.
    static bool FindGroundPoint(const World& world, const char* name, Basis& basis);
    // Sends the alert once, strictly after its time; the flag is set in every world.
    static void UpdateAlert(const WorldScript& script, float time, const MajorAlertDef& alert, bool& spawned);
    // Shows the alert to the team (-1: to everyone) when the world signals its client.
    static void SendAlert(const World& world, const MajorAlertDef& alert, int32_t teamIndex);
};
