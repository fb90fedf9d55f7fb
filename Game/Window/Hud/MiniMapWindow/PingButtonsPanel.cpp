/*
 * Turns presses on the two ping buttons into ping states of the client's cursor action, and
 * answers from that same cursor action whether a button is active. The panel stores no armed flag,
 * so a state entered or left elsewhere shows on the buttons without being reported here.
 */
#include "Game/Window/Hud/MiniMapWindow/PingButtonsPanel.h"

#include "Core/Utility/Output.h"
#include "Game/UserInterface/CursorAction/CursorAction.h"
#include "Game/UserInterface/CursorAction/CursorActionState.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"

// The buttons are declared before panelDef, so they exist when it takes references to their
// definitions.
PingButtonsPanel::PingButtonsPanel(const Hud& owner_)
    : ScreenPanel(kWindowName, panelDef)
    , owner(owner_)
    , alertButton("alertButton", owner_, WorldPingType::Alert, GameInputId::ToggleAlertPing)
    , retreatButton("retreatButton", owner_, WorldPingType::Retreat, GameInputId::ToggleRetreatPing)
    , panelDef(alertButton.GetDef(), retreatButton.GetDef())
{
    for (PingButton* button : {&alertButton, &retreatButton})
    {
        AddChild(*button);
        button->SetPressedCallback(this);
        button->SetActiveCallback(this);
    }
}

// The buttons are members and die before the base class is destroyed, so they are unlinked here,
// while they still exist.
PingButtonsPanel::~PingButtonsPanel()
{
    for (PingButton* button : {&alertButton, &retreatButton})
        button->SetActiveCallback(nullptr);
    RemoveAllChildren();
}

void PingButtonsPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    WorldClient* client = owner.GetWorldClient();
    if (!ASSERT_AS(client != nullptr, "worldClient != NULL"))
        return;
    if (&button == &alertButton)
        client->GetCursorAction().EnterPingState(WorldPingType::Alert);
    else if (&button == &retreatButton)
        client->GetCursorAction().EnterPingState(WorldPingType::Retreat);
    else
        ASSERT_AS(false, "false");
}

bool PingButtonsPanel::Answer(const Window& window) const
{
    // The window is matched by address; one that is neither button asserts and counts as inactive.
    const PingButton* button = nullptr;
    if (&window == &alertButton)
        button = &alertButton;
    else if (&window == &retreatButton)
        button = &retreatButton;
    if (!ASSERT_AS(button != nullptr, "false"))
        return false;
    WorldClient* client = owner.GetWorldClient();
    if (client == nullptr)
        return false;
    const CursorActionState* state = client->GetCursorAction().GetCurrentState();
    return state != nullptr && state->GetPingType() == button->PingType();
}
