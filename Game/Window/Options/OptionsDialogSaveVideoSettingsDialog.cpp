/*
 * Asks the user to confirm changed video settings within a time limit. Open sets a deadline, and
 * each rendering compares the clock with it. The yes button or Enter leads to Accept, which marks
 * the render device's settings as saved; the no button, Escape or an expired deadline leads to
 * Revert, which brings the saved ones back. Both ways close the dialog and clear the graphics
 * page's pending changes.
 */
#include "Game/Window/Options/OptionsDialogSaveVideoSettingsDialog.h"

#include "Core/Archive/ArchiveFieldIo.h"
#include "Core/Render/RenderDevice.h"
#include "Core/Time/RealTime.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Window/Options/OptionsDialog.h"
#include "Game/Window/Screen/ScreenModalDialogDef.h"

void OptionsDialogSaveVideoSettingsDialog::Def::Read(Archive& archive)
{
    FieldReader fields{archive};
    Visit(fields);
}

void OptionsDialogSaveVideoSettingsDialog::Def::Write(Archive& archive)
{
    FieldWriter fields{archive};
    Visit(fields);
}

template <typename Io>
void OptionsDialogSaveVideoSettingsDialog::Def::Visit(Io& io)
{
    owner.GetDef().Visit(io);
    io.Float("timeLimitForConfirmation", timeLimitForConfirmation);
    io.Object("messageLabel", owner.messageLabel.GetDef());
    io.Object("timeRemainingLabel", owner.timeRemainingLabel.GetLabelDef());
    io.Object("noButton", owner.noButton.GetDef());
    io.Object("yesButton", owner.yesButton.GetDef());
}

OptionsDialogSaveVideoSettingsDialog::OptionsDialogSaveVideoSettingsDialog(OptionsDialog& options_)
    : ScreenModalDialog(kWindowName)
    , options(options_)
{
    noButton.SetPressedCallback(&buttonPressed);
    yesButton.SetPressedCallback(&buttonPressed);
    ContentPanel().AddChild(messageLabel);
    ContentPanel().AddChild(timeRemainingLabel);
    ContentPanel().AddChild(noButton);
    ContentPanel().AddChild(yesButton);
    SetVisible(false);
}

OptionsDialogSaveVideoSettingsDialog::~OptionsDialogSaveVideoSettingsDialog()
{
    ContentPanel().RemoveAllChildren();
}

void OptionsDialogSaveVideoSettingsDialog::Open()
{
    // The deadline is set before the dialog shows, so a rendering cannot meet an old one. Opening
    // it again while visible restarts the countdown.
    deadline = RealTime::GetSeconds() + dialogDef.timeLimitForConfirmation;
    if (!IsVisible())
        SetVisible(true);
}

// Seconds left, never below zero: with a deadline of 115, a clock at 104 gives 11 and one at 116
// gives 0.
float OptionsDialogSaveVideoSettingsDialog::TimeRemaining() const
{
    const float remaining = deadline - RealTime::GetSeconds();
    return remaining < 0.0f ? 0.0f : remaining;
}

void OptionsDialogSaveVideoSettingsDialog::ClearPending()
{
    options.GetGraphicsPanel().ClearPendingVideoChanges();
}

void OptionsDialogSaveVideoSettingsDialog::Accept()
{
    Close();
    if (g_renderDevice != nullptr)
        g_renderDevice->GetSettings().MarkSaved();
    // Runs even without a render device, so the pending changes do not outlast the dialog.
    ClearPending();
}

void OptionsDialogSaveVideoSettingsDialog::Revert()
{
    Close();
    if (g_renderDevice != nullptr)
    {
        // The saved values have to be back in the settings before ApplySettings puts them into
        // effect on the device.
        g_renderDevice->GetSettings().RevertToSaved();
        g_renderDevice->ApplySettings();
    }
    ClearPending();
}

void OptionsDialogSaveVideoSettingsDialog::OnRender(const WindowRenderContext& context)
{
    ScreenModalDialog::OnRender(context);
    // The time limit is checked only here, so it takes effect at the first rendering at or after
    // the deadline. The visibility test keeps a hidden dialog with an old deadline from reverting.
    if (IsVisible() && RealTime::GetSeconds() >= deadline)
        Revert();
}

// Enter confirms alone or with Ctrl, Shift or both; any other modifier value is refused.
bool OptionsDialogSaveVideoSettingsDialog::AcceptsEnterWith(InputModifiers modifiers)
{
    switch (modifiers.GetValue())
    {
    case InputModifiers::None:
    case InputModifiers::Ctrl:
    case InputModifiers::Shift:
    case InputModifiers::CtrlShift:
        return true;
    default:
        return false;
    }
}

bool OptionsDialogSaveVideoSettingsDialog::OnKeyPressedAnywhere(const WindowKeyEvent& event)
{
    // Escape reverts whatever modifiers are held, unlike Enter. Other keys are reported as not
    // handled.
    if (event.keyEvent.key == KeyboardKey::Escape)
    {
        Revert();
        return true;
    }
    if (event.keyEvent.key == KeyboardKey::Enter && AcceptsEnterWith(event.modifiers))
    {
        Accept();
        return true;
    }
    return false;
}

void OptionsDialogSaveVideoSettingsDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &yesButton)
        Accept();
    else if (&button == &noButton)
        Revert();
}
