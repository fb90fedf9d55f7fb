/*
 * Connects a menu panel's buttons to shared callbacks and carries out their actions on the front
 * end's current world client. The handlers tell buttons apart by address, so a new button needs a
 * branch in each callback it is given. The client is fetched again on each call, and null means
 * there is none. Quitting closes the menu dialog, while a surrender vote leaves it open.
 */
#include "Game/Window/FrontEnd/InGamePanel.h"

#include "Core/Utility/Output.h"
#include "Game/Command/Type/SurrenderVoteCommand.h"
#include "Game/Entity/Entity.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/FrontEnd/MenuDialog.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/World/Script/WorldScript.h"
#include "Game/World/Surrender/WorldTeamSurrender.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientNetwork.h"

InGamePanel::InGamePanel(FrontEnd& frontEnd_, MenuDialog& menuDialog_)
    : ScreenPanel(kWindowName, inGamePanelDef)
    , frontEnd(frontEnd_)
    , menuDialog(menuDialog_)
    , surrenderButton(frontEnd_)
{
    AddChild(backdrop);
    // The cast gives the braced list a single element type, which the loop needs to deduce it.
    for (ScreenButton* button : {&quitGameButton, &optionsButton, &reportBugButton,
                                 static_cast<ScreenButton*>(&surrenderButton), &twitchButton})
    {
        button->SetPressedCallback(&buttonPressed);
        button->SetEnabledCallback(&buttonEnabled);
        AddChild(*button);
    }
    // Only buttons given this callback may reach IsButtonVisible, which asserts for others.
    surrenderButton.SetVisibleCallback(&buttonVisible);
    // Read with the definition, never placed.
    tryHeroResetMapButton.SetVisibleCallback(&buttonVisible);
}

InGamePanel::~InGamePanel()
{
    // Undoes the constructor in reverse order. The children are members, so they are detached
    // before they are destroyed.
    tryHeroResetMapButton.SetVisibleCallback(nullptr);
    surrenderButton.SetVisibleCallback(nullptr);
    for (ScreenButton* button : {&twitchButton, static_cast<ScreenButton*>(&surrenderButton), &reportBugButton,
                                 &optionsButton, &quitGameButton})
    {
        RemoveChild(*button);
        button->SetEnabledCallback(nullptr);
    }
    RemoveChild(backdrop);
}

void InGamePanel::QuitGame()
{
    WorldClient* worldClient = frontEnd.GetWorldClient();
    if (worldClient == nullptr)
    {
        menuDialog.Close();
        return;
    }
    World* world = worldClient->GetWorld();
    const bool isGameOver = world != nullptr && world->GetGameOver().IsGameOver();
    // Confirmation takes precedence. Otherwise a finished game not yet in its post-game phase is
    // left through LeaveGame, and the rest, including a client without a world, is torn down.
    if (MenuDialog::QuitNeedsConfirmation(*worldClient))
        frontEnd.GetQuitMatchDialog().Show();
    else if (isGameOver && !worldClient->IsInPostGame())
        worldClient->LeaveGame();
    else
        worldClient->Teardown(kQuitGameContext);
    // Reached on all three paths, so the menu also closes when the confirmation dialog has just
    // been shown.
    menuDialog.Close();
}

void InGamePanel::VoteToSurrender()
{
    WorldClient* worldClient = frontEnd.GetWorldClient();
    if (worldClient == nullptr)
        return;
    SurrenderVoteCommand command;
    const Entity* player = worldClient->GetActivePlayer().GetPlayer();
    command.playerId = EntityReference(player != nullptr ? player->GetId() : 0);
    command.desiresSurrender = true;
    worldClient->SendCommand(command);
}

void InGamePanel::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    if (query.Tip() == UiTipType::TwitchLoginButton)
        query.SetHighlightArea(twitchButton.Area(), &twitchButton);
}

bool InGamePanel::IsSurrenderButtonVisible() const
{
    WorldClient* worldClient = frontEnd.GetWorldClient();
    World* world = worldClient != nullptr ? worldClient->GetWorld() : nullptr;
    const WorldScript* script = world != nullptr ? world->GetScript() : nullptr;
    // A non-null script implies a non-null client, as each pointer above is derived from the one
    // before; that is why worldClient needs no check of its own here.
    return script != nullptr && script->GetTeamSurrenderDef() != nullptr && worldClient->GetNetwork().IsConnected();
}

bool InGamePanel::IsSurrenderButtonEnabled() const
{
    const WorldTeamSurrender* team = SurrenderButton::FindLocalTeamSurrender(frontEnd.GetWorldClient());
    // Without a surrender record for the local team, the button is disabled.
    return team != nullptr && team->CanTeamInitiateVote();
}

void InGamePanel::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &quitGameButton)
        QuitGame();
    else if (&button == &optionsButton)
    {
        frontEnd.GetOptionsDialog().SetVisible(true);
        menuDialog.Close();
    }
    else if (&button == &reportBugButton || &button == &twitchButton)
        // The bug report and streaming-service dialogs open here once they exist.
        menuDialog.Close();
    else if (&button == &surrenderButton)
        VoteToSurrender();
    else
        ASSERT_AS(false, "false");
}

bool InGamePanel::IsButtonEnabled(const Window& window) const
{
    // The client can exist before its setup is complete, and quitting stays disabled until then.
    if (&window == &quitGameButton)
        return frontEnd.GetWorldClient() != nullptr && frontEnd.GetWorldClient()->IsSetup();
    if (&window == &optionsButton || &window == &reportBugButton || &window == &twitchButton)
        return true;
    if (&window == &surrenderButton)
        return IsSurrenderButtonEnabled();
    ASSERT_AS(false, "false");
    return false;
}

bool InGamePanel::IsButtonVisible(const Window& window) const
{
    if (&window == &surrenderButton)
        return IsSurrenderButtonVisible();
    if (&window == &tryHeroResetMapButton)
        return false;
    ASSERT_AS(false, "false");
    return false;
}
