/*
 * Carries out two steps shared by mode scripts: a timed alert, guarded by a flag that the caller
 * keeps, and the lookup of a named point set down on the terrain.
 */
#include "Game/World/Script/WorldScriptSteps.h"

#include "Core/Math/Basis.h"
#include "Core/Utility/Output.h"
#include "Game/Core/GameSignal.h"
#include "Game/Core/GameSlots.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/World.h"
#include "Game/World/WorldPoint.h"
#include "Game/World/WorldPoints.h"

namespace WorldScriptSteps
{
void UpdateAlert(const WorldScript& script, float time, const MajorAlertDef& alert, bool& spawned)
{
    // Strictly later: with a time of 30, a game time of 30 still waits.
    if (spawned || !(script.GetGameTime() > time))
        return;
    const World* world = script.GetWorld();
    if (world != nullptr && world->ShouldSendGameSignals())
    {
        GameSignal signal(GameSignalType::ShowMajorAlert);
        signal.majorAlertDef = &alert;
        SendGameSignal(signal);
    }
    // Every world notes the alert, shown or not, so that their states stay equal.
    spawned = true;
}

bool FindGroundPoint(const World* world, const char* name, Basis& basis)
{
    if (!ASSERT(world != NULL))
        return false;
    const WorldPoint* point = world->GetWorldPoints().FindPoint(name);
    if (!ASSERT_AS(point != NULL, "point != NULL"))
        return false;
    // The basis is written only after both checks, so a failed call leaves the caller's value as
    // it was.
    basis.position = world->GetTerrainPropSurfaceForPhysics().GetGroundPosition(point->position.x, point->position.y);
    basis.rotation = point->rotation;
    return true;
}
} // namespace WorldScriptSteps
