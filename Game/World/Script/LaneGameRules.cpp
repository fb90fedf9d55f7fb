/*
 * Stateless helpers shared by lane-game scripts: respawn times, ground points and alerts. Callers
 * pass in the tables, times and flags, so whatever must be remembered, such as an alert already
 * sent, stays in the caller's state. Timed alerts pass through the same sending step that can
 * address a single team.
 */
#include "Game/World/Script/LaneGameRules.h"

#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"

#include <algorithm>

float LaneGameRules::RespawnTime(const WorldScript& script, const RespawnTable& table, float threshold, float perSecond,
                                 float cap, int32_t heroLevel)
{
    // A level from outside the table reads its nearest entry rather than no entry at all.
    int32_t level = heroLevel;
    if (!ASSERT_AS(table.IsIndexValid(level), "IsIndexValid(i)"))
        level = std::clamp(level, 0, kRespawnLevelCount - 1);
    const float base = table[level];
    const float over = script.GetGameTime() - threshold;
    if (over <= 0.0f)
        return base;
    // Threshold 1200, 0.001 per second and cap 0.5: at 1500 seconds the factor is 0.3, so a base
    // of 20 becomes 26; from 1700 seconds it stays at 30.
    const float factor = std::min(over * perSecond, cap);
    return (1.0f + factor) * base;
}

bool LaneGameRules::FindGroundPoint(const World& world, const char* name, Basis& basis)
{
    const WorldPoint* point = world.GetWorldPoints().FindPoint(name);
    // An unknown name leaves the caller's basis untouched, so the result must be checked before
    // using it.
    if (!ASSERT_AS(point != NULL, "point != NULL"))
        return false;
    // Only the point's x and y are used; the height comes from the terrain and prop surface.
    basis.position = world.GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y);
    basis.rotation = point->rotation;
    return true;
}

void LaneGameRules::UpdateAlert(const WorldScript& script, float time, const MajorAlertDef& alert, bool& spawned)
{
    // An alert timed at 0 waits until the clock has moved past 0.
    if (spawned || !(script.GetGameTime() > time))
        return;
    SendAlert(*script.GetWorld(), alert, -1);
    // Every world notes the alert, shown or not, so that their states stay equal.
    spawned = true;
}

void LaneGameRules::SendAlert(const World& world, const MajorAlertDef& alert, int32_t teamIndex)
{
    if (!world.ShouldSendGameSignals())
        return;
    GameSignal signal(GameSignalType::ShowMajorAlert);
    // The signal carries the definition's address, not a copy, so the definition must stay alive
    // while the signal is handled.
    signal.majorAlertDef = &alert;
    signal.teamIndex = teamIndex;
    SendGameSignal(signal);
}
