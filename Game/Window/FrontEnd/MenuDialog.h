// The game menu ("MenuDialog"), which Escape and the HUD's menu button open: a modal dialog holding
// the front-end panel and the in-game panel in its content panel, of which it shows the front-end
// panel while the client world's game has not started and the in-game panel once it has. Each show
// asks for the streaming service's log-in tip, whose button the shown panel points at. Main thread
// only.
#pragma once

#include "Game/Window/FrontEnd/FrontEndPanel.h"
#include "Game/Window/FrontEnd/InGamePanel.h"
#include "Game/Window/FrontEnd/MenuDialogDef.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/World/Lobby/LobbyState.h"

class PlayerSlots;
class FrontEnd;
class UiTipHighlightAreaQuery;
class WorldClient;

class MenuDialog : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "MenuDialog";

    // owner: not owned, outlives the dialog; its client world decides the panel.
    explicit MenuDialog(FrontEnd& owner);
    ~MenuDialog() override;
    MenuDialog(const MenuDialog&) = delete;
    MenuDialog& operator=(const MenuDialog&) = delete;

    // Leaving needs the quit-match dialog's confirmation when the client has a host, the number of
    // its human seats with a connection to that host is not 1, the match is not over, and the game
    // has started or the lobby is in its hero selection.
    static bool QuitNeedsConfirmation(WorldClient& worldClient);
    // The same rule over those facts: seats are the match's once it has started, else the lobby's.
    static bool QuitNeedsConfirmation(bool hasHostConnection, const PlayerSlots& seats, bool isGameOver,
                                      bool isGameStarted, LobbyState lobbyState);

    // The modal dialog's handling; once shown, the panel that fits the match, and the tip asked for.
    void OnVisibleChanged() override;
    // Passed to the shown panel while the query is unanswered.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query);

    MenuDialogDef& GetMenuDialogDef() { return menuDialogDef; }
    FrontEndPanel& GetFrontEndPanel() { return frontEndPanel; }
    InGamePanel& GetInGamePanel() { return inGamePanel; }

private:
    FrontEnd& owner;
    FrontEndPanel frontEndPanel;
    InGamePanel inGamePanel;
    MenuDialogDef menuDialogDef{GetDef(), frontEndPanel.GetFrontEndPanelDef(), inGamePanel.GetInGamePanelDef()};
};
