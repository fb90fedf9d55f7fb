// The confirmation of a new display mode ("OptionsDialogSaveVideoSettingsDialog", definition
// "OptionsDialog-SaveVideoSettingsDialog"): opened once the render device took the mode, it counts
// the seconds of its time limit down on the program clock. Yes or Enter (with no modifier, Ctrl,
// Shift or both; never while Alt is held) keeps the mode and marks the "Render-Device" settings
// saved; No, Escape or the end of the time limit puts the saved mode back. Either way the graphics
// page's pending change is cleared and the dialog closes. The front end owns it. Main thread only.
#pragma once

#include "Core/Input/InputModifiers.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowDef.h"
#include "Game/Window/Options/TimeRemainingLabel.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"

class OptionsDialog;

class OptionsDialogSaveVideoSettingsDialog : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "OptionsDialogSaveVideoSettingsDialog";

    // The definition: the modal dialog's keys, "timeLimitForConfirmation" (seconds), then
    // "messageLabel", "timeRemainingLabel", "noButton" and "yesButton".
    class Def : public WindowDef
    {
    public:
        static constexpr const char* kSetName = "OptionsDialog-SaveVideoSettingsDialog";

        explicit Def(OptionsDialogSaveVideoSettingsDialog& owner_)
            : owner(owner_)
        {
        }
        void Read(Archive& archive) override;
        void Write(Archive& archive) override;

        float timeLimitForConfirmation = 0.0f;

    private:
        template <typename Io>
        void Visit(Io& io);

        OptionsDialogSaveVideoSettingsDialog& owner;
    };

    // options: the dialog whose graphics page it answers; not owned, outlives this one.
    explicit OptionsDialogSaveVideoSettingsDialog(OptionsDialog& options);
    ~OptionsDialogSaveVideoSettingsDialog() override;

    // The deadline the time limit ahead; shows the dialog (one already shown only gets the new deadline).
    void Open();
    // Seconds until the deadline; 0 once it has passed.
    float TimeRemaining() const;
    void Accept();
    void Revert();

    // Draws, then reverts once the deadline is reached.
    void OnRender(const WindowRenderContext& context) override;
    // Enter accepts and Escape reverts.
    bool OnKeyPressedAnywhere(const WindowKeyEvent& event) override;
    // Whether Enter held with these modifiers accepts: never while Alt is held.
    static bool AcceptsEnterWith(InputModifiers modifiers);

    Def& GetSaveVideoSettingsDialogDef() { return dialogDef; }
    float Deadline() const { return deadline; }
    ScreenButton& GetYesButton() { return yesButton; }
    ScreenButton& GetNoButton() { return noButton; }
    TimeRemainingLabel& GetTimeRemainingLabel() { return timeRemainingLabel; }

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);
    void ClearPending();

    OptionsDialog& options;
    ScreenLabel messageLabel{"messageLabel"};
    TimeRemainingLabel timeRemainingLabel{*this};
    ScreenButton noButton{"noButton"};
    ScreenButton yesButton{"yesButton"};
    float deadline = -1.0f;
    Def dialogDef{*this};
    ButtonPressedMethod<&OptionsDialogSaveVideoSettingsDialog::OnButtonPressed> buttonPressed{*this};
};
