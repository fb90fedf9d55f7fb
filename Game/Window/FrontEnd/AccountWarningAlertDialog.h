// The dialog that tells the player the online service has warned the account for its behaviour
// ("AccountWarningAlertDialog"): a modal dialog with the warning's reason, a description of its
// level in the level's colour, an appeal button (only above level 1), a close button and a timer
// bar in its content panel. Each show starts the buttons' delay ("buttonEnableDelay"): both are
// enabled only once the remaining fraction, which the bar shows, is 0 or less. The appeal button
// opens the front end's appeal dialog and closes the alert; close and Enter without Alt close it.
// Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Qor/Generated/AccountWarning.h"
#include "Game/Window/FrontEnd/AccountWarningAlertDialogDef.h"
#include "Game/Window/FrontEnd/TimerBarFraction.h"
#include "Game/Window/FrontEnd/TimerBarPanel.h"
#include "Game/Window/FrontEnd/UnfocusedDialogButton.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenColorCallback.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class FrontEnd;

class AccountWarningAlertDialog : public ScreenModalDialog, public TimerBarFraction
{
public:
    static constexpr const char* kWindowName = "AccountWarningAlertDialog";

    // owner: not owned, outlives the dialog; its appeal dialog is the one the appeal button opens.
    explicit AccountWarningAlertDialog(FrontEnd& owner);
    ~AccountWarningAlertDialog() override;
    AccountWarningAlertDialog(const AccountWarningAlertDialog&) = delete;
    AccountWarningAlertDialog& operator=(const AccountWarningAlertDialog&) = delete;

    // The warning copied, the show time taken from the program clock and the dialog made visible:
    // the delay restarts. A reason outside the enumeration and a level other than 0 to 2 are
    // reported here, once, and their labels stay empty while the warning shows.
    void Show(const Qor::AccountWarning& warning);
    const Qor::AccountWarning& GetWarning() const { return warning; }
    // Program-clock seconds of the last show; -1 before the first.
    float GetShowTime() const { return showTime; }
    // TimerBarFraction: 1 at the show, falling to 0 over the delay; always 0 without a delay.
    float RemainingFraction() const override;
    bool AreButtonsEnabled() const;
    // Only above level 1 may the player appeal.
    bool IsAppealButtonVisible() const;
    // The reason's text; empty for a reason that is none of the enumeration's.
    void GetReasonText(char* buffer, int32_t capacity) const;
    // The level's description; empty for a level other than 0 to 2.
    void GetLevelDescriptionText(char* buffer, int32_t capacity) const;
    // Level 0's colour at level 0, level 1's at every other.
    Color LevelDescriptionColor() const;

    AccountWarningAlertDialogDef& GetAlertDef() { return alertDef; }
    ScreenLabel& GetReasonLabel() { return warningReasonLabel; }
    ScreenLabel& GetLevelDescriptionLabel() { return warningLevelDescriptionLabel; }
    ScreenButton& GetOpenAppealButton() { return openAppealButton; }
    ScreenButton& GetCloseButton() { return closeButton; }
    TimerBarPanel& GetTimerBarPanel() { return timerBarPanel; }

    // Enter without Alt presses close while it is enabled.
    bool OnKeyPressed(const WindowKeyEvent& event) override;

private:
    class LabelText final : public ScreenTextCallback
    {
    public:
        explicit LabelText(const AccountWarningAlertDialog& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    private:
        const AccountWarningAlertDialog& owner;
    };

    class DescriptionColor final : public ScreenColorCallback
    {
    public:
        explicit DescriptionColor(const AccountWarningAlertDialog& owner_)
            : owner(owner_)
        {
        }
        void FillColor(const Window&, Color& color) const override { color = owner.LevelDescriptionColor(); }

    private:
        const AccountWarningAlertDialog& owner;
    };

    void OnButtonPressed(Button& button, ButtonPressType pressType);

    FrontEnd& owner;
    Qor::AccountWarning warning;
    bool isReasonKnown = false;
    bool isLevelKnown = false;
    float showTime = -1.0f;
    ScreenLabel warningReasonLabel{"warningReasonLabel"};
    ScreenLabel warningLevelDescriptionLabel{"warningLevelDescriptionLabel"};
    UnfocusedDialogButton openAppealButton{"openAppealButton"};
    UnfocusedDialogButton closeButton{"closeButton"};
    TimerBarPanel timerBarPanel{*this};
    LabelText labelText{*this};
    DescriptionColor descriptionColor{*this};
    ButtonPressedMethod<&AccountWarningAlertDialog::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&AccountWarningAlertDialog::AreButtonsEnabled> buttonsEnabled{*this};
    WindowFlagMethod<&AccountWarningAlertDialog::IsAppealButtonVisible> appealButtonVisible{*this};
    AccountWarningAlertDialogDef alertDef{GetDef(),
                                          warningReasonLabel.GetDef(),
                                          warningLevelDescriptionLabel.GetDef(),
                                          openAppealButton.GetDef(),
                                          closeButton.GetDef(),
                                          timerBarPanel.GetDef()};
};
