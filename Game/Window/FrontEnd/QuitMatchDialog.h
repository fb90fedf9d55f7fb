// The dialog that asks the player to confirm leaving the running match ("QuitMatchDialog"): a
// modal dialog with a label, a buttons' panel holding the cancel and quit buttons, and a timer bar
// in its content panel. Each show starts the quit button's delay ("quitButtonEnableDelay"): quit
// is enabled only once the remaining fraction, which the bar shows, is 0 or less. Quit tears the
// game's client world down (and with it a host in this process); cancel, Escape and Enter without
// Alt close it. While the debug HUD test state is 2 the fraction is that state's fixed progress,
// so the dialog can be looked at with any fill. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/FrontEnd/QuitMatchDialogDef.h"
#include "Game/Window/FrontEnd/TimerBarFraction.h"
#include "Game/Window/FrontEnd/TimerBarPanel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenPanel.h"

class FrontEnd;

class QuitMatchDialog : public ScreenModalDialog, public TimerBarFraction
{
public:
    static constexpr const char* kWindowName = "QuitMatchDialog";
    static constexpr const char* kQuitGameContext = "QuitMatchDialog::QuitGame";

    // owner: not owned, outlives the dialog; its client world is the one quit.
    explicit QuitMatchDialog(FrontEnd& owner);
    ~QuitMatchDialog() override;
    QuitMatchDialog(const QuitMatchDialog&) = delete;
    QuitMatchDialog& operator=(const QuitMatchDialog&) = delete;

    // The show time taken from the program clock and the dialog made visible: the delay restarts.
    void Show();
    // Program-clock seconds of the last show; -1 while closed.
    float GetShowTime() const { return showTime; }
    // TimerBarFraction: 1 at the show, falling to 0 over the delay; always 0 without a delay.
    float RemainingFraction() const override;
    bool IsQuitButtonEnabled() const;
    // The game's client world torn down, then the dialog closed.
    void QuitGame();

    QuitMatchDialogDef& GetQuitMatchDialogDef() { return quitMatchDialogDef; }
    ScreenLabel& GetLabel() { return label; }
    ScreenPanel& GetButtonsPanel() { return buttonsPanel; }
    ScreenButton& GetCancelButton() { return cancelButton; }
    ScreenButton& GetQuitButton() { return quitButton; }
    TimerBarPanel& GetTimerBarPanel() { return timerBarPanel; }

    // Enter without Alt presses cancel while it is enabled.
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    // The show time forgotten.
    void OnClosed() override;

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    FrontEnd& owner;
    float showTime = -1.0f;
    ScreenLabel label{"label"};
    ScreenPanel buttonsPanel{"buttonsPanel"};
    ScreenButton cancelButton{"cancelButton"};
    ScreenButton quitButton{"quitButton"};
    TimerBarPanel timerBarPanel{*this};
    ButtonPressedMethod<&QuitMatchDialog::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&QuitMatchDialog::IsQuitButtonEnabled> quitButtonEnabled{*this};
    QuitMatchDialogDef quitMatchDialogDef{GetDef(),
                                          label.GetDef(),
                                          buttonsPanel.GetDef(),
                                          cancelButton.GetDef(),
                                          quitButton.GetDef(),
                                          timerBarPanel.GetDef()};
};
