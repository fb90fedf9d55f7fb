/*
 * Handles three buttons through one shared pair of callbacks. ButtonAction turns the window a
 * callback receives into an action, and both the enabled test and the press handler start from
 * that result. A press then becomes a command sent to the HUD's client world.
 */
#include "Game/Window/Hud/TryHeroPanel/TryHeroPanel.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/ExecuteTryHeroModeActionCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Entity/EntityId.h"
#include "Game/Entity/Unit/IUnit.h"
#include "Game/Window/Hud/Hud.h"
#include "Game/WorldClient/WorldClient.h"

// Members are built in declaration order, so def must stay declared after the buttons whose
// definitions it takes.
TryHeroPanel::TryHeroPanel(const Hud* hud_)
    : ScreenPanel(kWindowName, def)
    , hud(hud_)
    , def(gainHeroLevelButton.GetDef(), resetHeroButton.GetDef(), toggleDayNightStateButton.GetDef())
{
    for (ScreenButton* button : {&gainHeroLevelButton, &resetHeroButton, &toggleDayNightStateButton})
    {
        button->SetEnabledCallback(&buttonEnabledCallback);
        button->SetPressedCallback(&buttonPressedCallback);
        AddChild(*button);
    }
}

TryHeroPanel::~TryHeroPanel()
{
    // This body runs before the member buttons are destroyed, so the children are unlinked while
    // they still exist.
    RemoveAllChildren();
    // A button's pressed callback is set once for its life; the buttons go with the panel.
    for (ScreenButton* button : {&gainHeroLevelButton, &resetHeroButton, &toggleDayNightStateButton})
        button->SetEnabledCallback(nullptr);
}

TryHeroModeActionType TryHeroPanel::ButtonAction(const Window& window) const
{
    // Buttons are told apart by address, not by name, so a copy or another window with the same
    // name would not match.
    if (&window == &gainHeroLevelButton)
        return TryHeroModeActionType::IncreaseHeroLevel;
    if (&window == &resetHeroButton)
        return TryHeroModeActionType::ResetHeroes;
    if (&window == &toggleDayNightStateButton)
        return TryHeroModeActionType::ToggleDayNight;
    return TryHeroModeActionType::Invalid;
}

bool TryHeroPanel::IsButtonEnabled(const Window& window) const
{
    const TryHeroModeActionType action = ButtonAction(window);
    if (!ASSERT_AS(action != TryHeroModeActionType::Invalid, "false"))
        return false;
    // Only raising the level depends on the hero; the other two actions are enabled even without a
    // HUD or client.
    if (action != TryHeroModeActionType::IncreaseHeroLevel)
        return true;
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (client == nullptr || client->GetActivePlayer().GetPlayer() == nullptr)
        return false;
    const Entity* hero = client->GetActivePlayer().HeroUnit();
    // A missing hero, or one without a unit part, disables the button just as a hero that can gain
    // no more does.
    return hero != nullptr && hero->IUnit() != nullptr && hero->IUnit()->experience.CanAddExperiencePoints();
}

void TryHeroPanel::OnButtonPressed(Button& button, ButtonPressType)
{
    const TryHeroModeActionType action = ButtonAction(button);
    if (!ASSERT_AS(action != TryHeroModeActionType::Invalid, "false"))
        return;
    // Without a HUD or client there is nowhere to send the command, so the press has no effect.
    WorldClient* client = hud != nullptr ? hud->GetWorldClient() : nullptr;
    if (client == nullptr)
        return;
    ExecuteTryHeroModeActionCommand command;
    // Without an active player the command names none (-1).
    const Entity* player = client->GetActivePlayer().GetPlayer();
    command.playerId = EntityReference(player != nullptr ? player->GetId() : kNoEntityId);
    command.actionType = action;
    client->SendCommand(command);
}
