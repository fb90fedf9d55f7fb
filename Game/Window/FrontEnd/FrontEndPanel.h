// The menu's panel outside a running match ("FrontEndPanel"): leave the set-up match (asking
// first where leaving costs other players), the options, a bug report, leaving the program, the
// streaming service, and the encyclopedia, which is never enabled. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/FrontEnd/FrontEndPanelDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenPanel.h"

class FrontEnd;
class MenuDialog;
class UiTipHighlightAreaQuery;

class FrontEndPanel : public ScreenPanel
{
public:
    static constexpr const char* kWindowName = "FrontEndPanel";
    static constexpr const char* kQuitGameContext = "FrontEndPanel::QuitGame";

    // Both not owned; they outlive the panel.
    FrontEndPanel(FrontEnd& frontEnd, MenuDialog& menuDialog);
    ~FrontEndPanel() override;
    FrontEndPanel(const FrontEndPanel&) = delete;
    FrontEndPanel& operator=(const FrontEndPanel&) = delete;

    // The quit-match dialog when the quit needs confirming, else the client world torn down; then
    // the menu hidden.
    void QuitGame();
    // The streaming service's log-in tip points at the streaming button.
    void FindUiTipHighlightArea(UiTipHighlightAreaQuery& query);

    FrontEndPanelDef& GetFrontEndPanelDef() { return frontEndPanelDef; }
    ScreenPanel& GetBackdrop() { return backdrop; }
    ScreenButton& GetQuitGameButton() { return quitGameButton; }
    ScreenButton& GetOptionsButton() { return optionsButton; }
    ScreenButton& GetReportBugButton() { return reportBugButton; }
    ScreenButton& GetExitAppButton() { return exitAppButton; }
    ScreenButton& GetTwitchButton() { return twitchButton; }
    ScreenButton& GetRudizozovuButton() { return rudizozovuButton; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    bool IsButtonEnabled(const Window& window) const;

    FrontEnd& frontEnd;
    MenuDialog& menuDialog;
    ScreenPanel backdrop{"backdrop"};
    ScreenButton quitGameButton{"quitGameButton"};
    ScreenButton optionsButton{"optionsButton"};
    ScreenButton reportBugButton{"reportBugButton"};
    ScreenButton exitAppButton{"exitAppButton"};
    ScreenButton twitchButton{"twitchButton"};
    ScreenButton rudizozovuButton{"rudizozovuButton"};
    FrontEndPanelDef frontEndPanelDef{{backdrop.GetDef(), quitGameButton.GetDef(), optionsButton.GetDef(),
                                       reportBugButton.GetDef(), exitAppButton.GetDef(), twitchButton.GetDef(),
                                       rudizozovuButton.GetDef()}};
    ButtonPressedMethod<&FrontEndPanel::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&FrontEndPanel::IsButtonEnabled> buttonEnabled{*this};
};
