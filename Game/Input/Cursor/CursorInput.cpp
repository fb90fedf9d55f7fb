/*
 * Turns a button change into OnPressed or OnReleased of the derived input and gives those methods
 * their shared tools. A derived press usually calls BuildEventParams to learn what is under the
 * cursor, may pass the result to HandleCursorAction, and sends a command when that returns false.
 * The class keeps no state of its own between press and release; derived inputs that need some
 * hold it themselves.
 */
#include "Game/Input/Cursor/CursorInput.h"

#include "Core/Math/Point.h"
#include "Core/Render/Cursor.h"
#include "Core/Utility/Output.h"
#include "Game/Entity/Entity.h"
#include "Game/Input/GameInputActions.h"
#include "Game/Input/GameInputs.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Hud/HudMiniMapInputs.h"
#include "Game/Window/Hud/HudTeamMemberHeroIconsInputs.h"
#include "Game/Window/MainViewWindow/MainViewWindowInputs.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"

CursorInput::CursorInput(GameInputId id)
    : GameInput(id, InputType::Button, Check::Match)
{
}

void CursorInput::OnInputChanged(const Input& input)
{
    ASSERT_AS(&input == this, "input == this");
    if (!IsInMatch())
        return;
    if (!ASSERT_AS(GetInputType() == InputType::Button, "inputType == InputType::Button"))
        return;
    if (IsDown())
        OnPressed();
    else
        OnReleased();
}

// Inputs that keep no unit after the press need no override.
void CursorInput::ForgetUnit(const Entity&)
{
}

bool CursorInput::IsInMatch() const
{
    const GameInputs* inputs = GetGameInputs();
    return inputs != nullptr && GameInputActions::PassesCheck(*this, *inputs);
}

Point CursorInput::GetCursorPoint()
{
    Point point(0, 0);
    if (g_cursor != nullptr)
        g_cursor->GetPosition(point.x, point.y);
    return point;
}

float CursorInput::GetWorldSeconds() const
{
    WorldClient* client = GetWorldClient();
    const World* world = client != nullptr ? client->GetWorld() : nullptr;
    return world != nullptr ? world->GetTimeSeconds() : 0.0f;
}

void CursorInput::SendCommand(Command& command) const
{
    if (GetWorldClient() != nullptr)
        GetWorldClient()->SendCommand(command);
}

CursorInputEventParams CursorInput::BuildEventParams() const
{
    CursorInputEventParams params;
    // The location stays Invalid here, with neither unit nor terrain point, so callers find
    // nothing to act on.
    if (!IsInMatch())
        return params;
    const GameInputTargets& targets = GetGameInputs()->GetTargets();
    const Point cursor = GetCursorPoint();
    HudMiniMapInputs* miniMap = targets.hud != nullptr ? targets.hud->GetMiniMap() : nullptr;
    // The HUD is asked before the world view, and the first area that claims the cursor ends the
    // search. A click on the minimap therefore never picks up the unit behind it.
    if (miniMap != nullptr && miniMap->FillCursorParams(cursor, params))
    {
        ASSERT_AS(params.GetLocation() == CursorInputEventLocation::MiniMap,
                  "params.GetLocation() == CursorInputEventLocation::MiniMap");
        return params;
    }
    HudTeamMemberHeroIconsInputs* heroIcons = targets.hud != nullptr ? targets.hud->GetTeamMemberHeroIcons() : nullptr;
    if (heroIcons != nullptr && heroIcons->FillCursorParams(cursor, params))
    {
        ASSERT_AS(params.GetLocation() == CursorInputEventLocation::TeamMemberHeroIcon,
                  "params.GetLocation() == CursorInputEventLocation::TeamMemberHeroIcon");
        return params;
    }
    // Without a main view window the location is still MainView, but no unit or terrain point is
    // filled in.
    if (targets.mainViewWindow != nullptr)
        targets.mainViewWindow->GetCursorInputEventParams(params);
    else
        params.SetLocation(CursorInputEventLocation::MainView);
    return params;
}

bool CursorInput::HandleCursorAction(const CursorInputEventParams& params) const
{
    const GameInputs* inputs = GetGameInputs();
    CursorActionInputs* action = inputs != nullptr ? inputs->GetTargets().cursorAction : nullptr;
    if (action == nullptr)
        return false;
    // Leaving another state uses up the whole click: a move click made in such a state only
    // cancels it, and the hero gets no move from that press.
    if (!action->IsInDefaultState())
    {
        action->CancelToDefaultState();
        return true;
    }
    // A dead unit counts as none, which lets the caller go on to the terrain point.
    Entity* unit = params.GetLiveUnit();
    if (unit == nullptr)
        return false;
    // Evaluation stops at the first call that accepts, so one click starts at most one of the
    // three.
    return action->TryAttackUnit(*unit) || action->TryCaptureUnit(*unit) || action->TryPickUpUnit(*unit);
}
