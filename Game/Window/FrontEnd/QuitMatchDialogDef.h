// The quit-match dialog's definition "FrontEnd-QuitMatchDialog": the keys of a modal dialog, then
// "quitButtonEnableDelay" (seconds the quit button stays disabled after each show; 0 or less for
// none), the label ("label"), the buttons' panel ("buttonsPanel"), the cancel and quit buttons
// ("cancelButton", "quitButton") and the timer bar ("timerBarPanel"), each a nested window
// definition. The dialog and its windows own their definitions; this names them.
#pragma once

#include "Core/Window/WindowDef.h"

class ScreenButtonDef;
class ScreenLabelDef;
class ScreenModalDialogDef;
class ScreenPanelDef;
class TimerBarPanelDef;

class QuitMatchDialogDef : public WindowDef
{
public:
    static constexpr const char* kSetName = "FrontEnd-QuitMatchDialog";
    // Seconds; a delay outside its negative and positive is refused where it is read.
    static constexpr float kMaxQuitButtonEnableDelay = 3600.0f;

    QuitMatchDialogDef(ScreenModalDialogDef& dialog, ScreenLabelDef& label, ScreenPanelDef& buttonsPanel,
                       ScreenButtonDef& cancelButton, ScreenButtonDef& quitButton, TimerBarPanelDef& timerBarPanel);

    void Read(Archive& archive) override;
    void Write(Archive& archive) override;

    ScreenModalDialogDef& dialog;
    float quitButtonEnableDelay = 0.0f;
    ScreenLabelDef& label;
    ScreenPanelDef& buttonsPanel;
    ScreenButtonDef& cancelButton;
    ScreenButtonDef& quitButton;
    TimerBarPanelDef& timerBarPanel;

private:
    template <typename Io>
    void Visit(Io& io);
};
