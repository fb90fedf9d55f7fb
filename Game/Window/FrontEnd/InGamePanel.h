// The menu's panel while the client world's match runs ("InGamePanel"): leave the match (asking
// first where leaving costs other players, leaving the finished match for its post-game before the
// world goes), the options, a bug report, the surrender vote and the streaming service. The
// try-hero map's reset button is read with the definition but never shown. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/FrontEnd/InGamePanelDef.h"
#include "Game/Window/FrontEnd/SurrenderButton.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

class FrontEnd;
class MenuDialog;
class UiTipHighlightAreaQuery;

class InGamePanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "InGamePanel";
    static constexpr const char* kQuitGameContext = "InGamePanel::QuitGame";

    // Both not owned; they outlive the panel.
    InGamePanel(FrontEnd& frontEnd, MenuDialog& menuDialog);
    ~InGamePanel() override;
    InGamePanel(const InGamePanel&) = delete;
    InGamePanel& operator=(const InGamePanel&) = delete;

    // The quit-match dialog when the quit needs confirming; else, once the match is over and not
    // left yet, its post-game; else the client world torn down. The menu is hidden each time.
    void QuitGame();
    // A yes vote of the active player, when a client world exists.
    void VoteToSurrender();
    // The streaming service's log-in tip points at the streaming button.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query);
    // Shown while the match's game mode lets teams surrender and the client has a host.
    bool IsSurrenderButtonVisible() const;
    // While the local team has a surrender state that may start a vote now.
    bool IsSurrenderButtonEnabled() const;

    InGamePanelDef& GetInGamePanelDef() { return inGamePanelDef; }
    ScreenPanel& GetBackdrop() { return backdrop; }
    ScreenButton& GetQuitGameButton() { return quitGameButton; }
    ScreenButton& GetOptionsButton() { return optionsButton; }
    ScreenButton& GetReportBugButton() { return reportBugButton; }
    SurrenderButton& GetSurrenderButton() { return surrenderButton; }
    ScreenButton& GetTryHeroResetMapButton() { return tryHeroResetMapButton; }
    ScreenButton& GetTwitchButton() { return twitchButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsButtonEnabled(const Window& window) const;
    bool IsButtonVisible(const Window& window) const;

    FrontEnd& frontEnd;
    MenuDialog& menuDialog;
    ScreenPanel backdrop{"backdrop"};
    ScreenButton quitGameButton{"quitGameButton"};
    ScreenButton optionsButton{"optionsButton"};
    ScreenButton reportBugButton{"reportBugButton"};
    SurrenderButton surrenderButton;
    ScreenButton tryHeroResetMapButton{"tryHeroResetMapButton"};
    ScreenButton twitchButton{"twitchButton"};
    InGamePanelDef inGamePanelDef{{backdrop.GetDef(), quitGameButton.GetDef(), optionsButton.GetDef(),
                                   reportBugButton.GetDef(), surrenderButton.GetSurrenderDef(),
                                   tryHeroResetMapButton.GetDef(), twitchButton.GetDef()}};
    ButtonPressedMethod<&InGamePanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&InGamePanel::IsButtonEnabled> buttonEnabled{*this};
    WindowFlagMethod<&InGamePanel::IsButtonVisible> buttonVisible{*this};
};
