/*
 * Spreads one click over press and release. The press offers itself to the cursor action, then
 * either remembers the live unit under the cursor or starts a minimap press, leaving the result in
 * clickedUnit and isHandled. The release reads both and clears them, so its own fallback acts on
 * the unit of the press even if the cursor has moved since. ForgetUnit can empty clickedUnit
 * between the two.
 */
#include "Game/Input/Cursor/ContextSensitiveActionCursorInput.h"

#include "Core/Math/Point.h"
#include "Game/Core/GameSettings.h"
#include "Game/Entity/Unit/Query/ShopQuery.h"
#include "Game/Input/GameInputs.h"
#include "Game/Render/MainViewCamera.h"
#include "Game/UserInterface/CursorAction/CursorActionInputs.h"
#include "Game/Window/Hud/HudInputs.h"
#include "Game/Window/Hud/HudMiniMapInputs.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientActivePlayer.h"
#include "Game/WorldClient/WorldClientSelection.h"

ContextSensitiveActionCursorInput::ContextSensitiveActionCursorInput()
    : CursorInput(GameInputId::ContextSensitiveActionCursor)
{
}

void ContextSensitiveActionCursorInput::OnPressed()
{
    // CursorInput drops a release that comes outside a match, so a press can't count on an earlier
    // release having cleared these.
    clickedUnit = nullptr;
    isHandled = false;
    const CursorInputEventParams params = BuildEventParams();
    const GameInputTargets& targets = GetGameInputs()->GetTargets();
    CursorActionInputs* action = targets.cursorAction;
    if (action != nullptr && action->OnPressed(params))
    {
        isHandled = true;
        return;
    }
    if (params.GetLocation() != CursorInputEventLocation::MiniMap)
    {
        clickedUnit = params.GetLiveUnit();
        return;
    }
    HudMiniMapInputs* miniMap = targets.hud != nullptr ? targets.hud->GetMiniMap() : nullptr;
    // An action in a state other than its default one keeps the minimap from starting a press,
    // even when it declined the click.
    if ((action == nullptr || action->IsInDefaultState()) && miniMap != nullptr &&
        miniMap->StartPress(GetCursorPoint()))
        isHandled = true;
}

void ContextSensitiveActionCursorInput::OnReleased()
{
    const GameInputTargets& targets = GetGameInputs()->GetTargets();
    HudMiniMapInputs* miniMap = targets.hud != nullptr ? targets.hud->GetMiniMap() : nullptr;
    if (miniMap != nullptr)
        miniMap->ClearPress();
    CursorActionInputs* action = targets.cursorAction;
    if (action == nullptr || !action->OnReleased(BuildEventParams()))
    {
        if (clickedUnit != nullptr)
            ActOnClickedUnit();
        else if (!isHandled && GetWorldClient() != nullptr)
            GetWorldClient()->GetSelection().Deselect();
    }
    clickedUnit = nullptr;
    isHandled = false;
}

void ContextSensitiveActionCursorInput::ActOnClickedUnit()
{
    WorldClient* client = GetWorldClient();
    if (client == nullptr)
        return;
    const GameInputTargets& targets = GetGameInputs()->GetTargets();
    // The shop test comes before the selection, so a usable shop toggles the window and leaves the
    // selection as it was.
    if (ShopQuery::CanUseShop(client->GetActivePlayer().HeroUnit(), clickedUnit))
    {
        if (targets.hud != nullptr)
            targets.hud->ToggleShop();
        return;
    }
    WorldClientSelection& selection = client->GetSelection();
    // The first click on a unit selects it and a later one focuses it; no time limit between the
    // two is checked here.
    if (clickedUnit != selection.SelectedUnit())
    {
        // The selection raises the selection-changed signal where the client raises signals.
        selection.SetSelectedUnit(clickedUnit);
        return;
    }
    const bool isFocusOn = g_gameSettings == nullptr || g_gameSettings->enableUnitFocusOnDoubleClick.GetValue();
    if (isFocusOn && targets.mainViewCamera != nullptr)
        targets.mainViewCamera->FocusOnUnit(clickedUnit);
}

void ContextSensitiveActionCursorInput::ForgetUnit(const Entity& unit)
{
    // A release after this finds no unit and is treated like one on open ground.
    if (clickedUnit == &unit)
        clickedUnit = nullptr;
}
