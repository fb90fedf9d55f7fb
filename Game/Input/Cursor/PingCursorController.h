// The ping wheel under a ping cursor. A press on the main view or the minimap that is held longer
// than "pingWheelRevealDelayTime" (group "Interface") opens the HUD's wheel of that place at the
// press point; the release pings the wheel's choice, or without a wheel the press's ping type, at
// the live unit of the press or else at its terrain point. A press over a team member's hero icon
// never opens the wheel.
#pragma once

#include "Core/Math/Point.h"
#include "Game/Input/Cursor/CursorInputEventParams.h"
#include "Game/World/WorldEnums.h"

class Entity;
class HudInputs;
class HudPingWheelInputs;
class WorldClient;

class PingCursorController
{
public:
    // params: what lay under the cursor at the press; cursor: its position in screen pixels;
    // realSeconds: the program's real time.
    void OnPressed(WorldPingType pingType, const CursorInputEventParams& params, const Point& cursor,
                   float realSeconds);
    // Every frame: opens the wheel once the press has been held long enough. hud may be null.
    void Update(HudInputs* hud, float realSeconds);
    // Sends the ping through the client (may be null) and forgets the press.
    void OnReleased(WorldClient* worldClient, const Point& cursor);
    // The unit of the press leaves it when it leaves the world.
    void ForgetUnit(const Entity& unit);

    bool IsHeld() const { return isHeld; }
    bool IsWheelOpen() const { return pingWheel != nullptr; }
    WorldPingType GetPingType() const { return pingType; }

private:
    void Clear() { *this = PingCursorController(); }

    WorldPingType pingType = WorldPingType::Invalid;
    CursorInputEventParams params;
    bool isHeld = false;
    float pressSeconds = 0.0f;
    Point pressCursor = Point(0, 0);
    // The open wheel, the HUD's.
    HudPingWheelInputs* pingWheel = nullptr;
};
