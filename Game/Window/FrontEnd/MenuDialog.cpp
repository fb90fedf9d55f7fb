/*
 * Switches between two panels that both stay children of the content panel, by the client world's
 * started flag at the moment the dialog is shown. Tip queries then follow whichever panel is
 * visible. The quit rule stands apart from this: one overload gathers the facts and the other
 * decides on them.
 */
#include "Game/Window/FrontEnd/MenuDialog.h"

#include "Game/Core/Game.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/Window/UiTips/UiTipHighlightAreaQuery.h"
#include "Game/Window/UiTips/UiTipSystem.h"
#include "Game/World/Lobby/Lobby.h"
#include "Game/World/World.h"
#include "Game/WorldClient/WorldClient.h"
#include "Game/WorldClient/WorldClientLobby.h"
#include "Game/WorldClient/WorldClientNetwork.h"

MenuDialog::MenuDialog(FrontEnd& owner_)
    : ScreenModalDialog(kWindowName)
    , owner(owner_)
    , frontEndPanel(owner_, *this)
    , inGamePanel(owner_, *this)
{
    ContentPanel().AddChild(frontEndPanel);
    ContentPanel().AddChild(inGamePanel);
}

MenuDialog::~MenuDialog()
{
    // The panels are members and are destroyed before the base class part, so they leave the
    // content panel first.
    ContentPanel().RemoveChild(inGamePanel);
    ContentPanel().RemoveChild(frontEndPanel);
}

bool MenuDialog::QuitNeedsConfirmation(WorldClient& worldClient)
{
    // Once the game has started the world's seats are the match's; before, the lobby's.
    World* world = worldClient.GetWorld();
    const Lobby& lobby = worldClient.GetLobby().GetLobby();
    const bool isGameStarted = worldClient.IsGameStarted();
    // A started game whose world is null falls back to the lobby's seats.
    const PlayerSlots& seats = isGameStarted && world != nullptr ? world->GetPlayerSlots() : lobby.playerSlots;
    return QuitNeedsConfirmation(worldClient.GetNetwork().IsConnected(), seats,
                                 world != nullptr && world->GetGameOver().IsGameOver(), isGameStarted, lobby.state);
}

bool MenuDialog::QuitNeedsConfirmation(bool hasHostConnection, const PlayerSlots& seats, bool isGameOver,
                                       bool isGameStarted, LobbyState lobbyState)
{
    // With a host and a running match, two connected humans give true and one gives false; zero
    // also gives true, because the test is for exactly one.
    return hasHostConnection && seats.CountConnectedHumans() != 1 && !isGameOver &&
           (isGameStarted || lobbyState == LobbyState::AvatarSelection);
}

void MenuDialog::OnVisibleChanged()
{
    ScreenModalDialog::OnVisibleChanged();
    if (!IsVisible())
        return;
    const WorldClient* worldClient = owner.GetWorldClient();
    const bool isGameStarted = worldClient != nullptr && worldClient->IsGameStarted();
    // The front-end panel must be the opposite of the started flag, so equal values mean it has to
    // change. No client world counts as not started.
    if (frontEndPanel.IsVisible() == isGameStarted)
        frontEndPanel.SetVisible(!isGameStarted);
    if (inGamePanel.IsVisible() != isGameStarted)
        inGamePanel.SetVisible(isGameStarted);
    if (g_game != nullptr)
        g_game->GetUiTipSystem().QueueTip(UiTipType::TwitchLoginButton);
}

void MenuDialog::FindUiTipHighlightArea(UiTipHighlightAreaQuery& query)
{
    if (query.HasHighlightArea())
        return;
    if (frontEndPanel.IsVisible())
        frontEndPanel.FindUiTipHighlightArea(query);
    else
        inGamePanel.FindUiTipHighlightArea(query);
}
