#include "Game/Input/Cursor/PingCursorController.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/PingCommand.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Entity.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Hud/HudPingWheelInputs.h"
#include "Game/WorldClient/WorldClient.h"

void PingCursorController::OnPressed(WorldPingType newPingType, const CursorInputEventParams& newParams,
                                     const Point& cursor, float realSeconds)
{
    Clear();
    pingType = newPingType;
    params = newParams;
    const CursorInputEventLocation location = params.GetLocation();
    if (location != CursorInputEventLocation::MainView && location != CursorInputEventLocation::MiniMap)
        return;
    isHeld = true;
    pressSeconds = realSeconds;
    pressCursor = cursor;
}

void PingCursorController::Update(HudInputs* hud, float realSeconds)
{
    // Without the settings there is no delay to wait for, and no wheel is offered.
    if (!isHeld || g_gameSettings == nullptr ||
        realSeconds - pressSeconds <= g_gameSettings->pingWheelRevealDelayTime.GetValue())
        return;
    // The place of the press picks the wheel: the world view's or the minimap's, whatever the kind.
    HudPingWheelInputs* wheel = nullptr;
    if (hud != nullptr)
        wheel = params.GetLocation() == CursorInputEventLocation::MiniMap ? hud->GetMiniMapPingWheel()
                                                                          : hud->GetMainViewPingWheel();
    isHeld = false;
    pressSeconds = 0.0f;
    // A HUD without its wheels has not been built yet; the release then pings the press's type.
    if (hud == nullptr || !ASSERT_AS(wheel != NULL, "pingWheel != NULL"))
        return;
    wheel->ShowAt(pressCursor);
    pingWheel = wheel;
}

void PingCursorController::OnReleased(WorldClient* worldClient, const Point& cursor)
{
    WorldPingType chosen = pingType;
    if (pingWheel != nullptr)
    {
        chosen = pingWheel->HoveredPingType(cursor);
        pingWheel->Hide();
    }
    if (chosen != WorldPingType::Invalid && worldClient != nullptr)
    {
        PingCommand command;
        command.pingType = chosen;
        if (Entity* unit = params.GetLiveUnit())
        {
            command.anchorUnitId = EntityReference(unit->GetId());
            worldClient->SendCommand(command);
        }
        else if (params.HasTerrainPosition())
        {
            command.position = params.GetTerrainPosition();
            worldClient->SendCommand(command);
        }
    }
    Clear();
}

void PingCursorController::ForgetUnit(const Entity& unit)
{
    if (params.GetUnit() == &unit)
        params.SetUnit(nullptr);
}
