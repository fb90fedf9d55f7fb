/*
 * Forwards press, release and frame update to the controller, adding the cursor position, the
 * world client or the HUD. The press and UpdateController must read the same real-time clock,
 * because the controller subtracts one reading from the other.
 */
#include "Game/Input/Cursor/PingCursorInput.h"

#include "Core/Time/RealTime.h"
#include "Game/Input/GameInputs.h"

PingCursorInput::PingCursorInput(GameInputId id)
    : CursorInput(id)
{
}

void PingCursorInput::OnPressed()
{
    controller.OnPressed(pingType, BuildEventParams(), GetCursorPoint(), RealTime::GetSeconds());
}

void PingCursorInput::OnReleased()
{
    // The cursor at release picks the wheel's entry; the target stays that of the press.
    controller.OnReleased(GetWorldClient(), GetCursorPoint());
}

void PingCursorInput::ForgetUnit(const Entity& unit)
{
    controller.ForgetUnit(unit);
}

void PingCursorInput::UpdateController()
{
    HudInputs* hud = GetGameInputs() != nullptr ? GetGameInputs()->GetTargets().hud : nullptr;
    controller.Update(hud, RealTime::GetSeconds());
}
