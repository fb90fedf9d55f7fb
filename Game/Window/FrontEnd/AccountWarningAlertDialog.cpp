/*
 * Shows an account warning and holds both buttons back until a delay has run. Show stores the
 * warning, checks its reason and level and stamps the time. From then on the labels, the
 * description colour, the button states and the timer bar pull their values from the stored
 * warning, showTime and alertDef instead of being updated. OnButtonPressed closes the dialog,
 * opening the appeal dialog first if that was the button pressed.
 */
#include "Game/Window/FrontEnd/AccountWarningAlertDialog.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/String/StringLib.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Window/FrontEnd/FrontEnd.h"

#include <algorithm>

AccountWarningAlertDialog::AccountWarningAlertDialog(FrontEnd& owner_)
    : ScreenModalDialog(kWindowName)
    , owner(owner_)
{
    // One callback object serves both labels; FillText tells them apart by the window's address.
    warningReasonLabel.SetTextCallback(&labelText);
    warningLevelDescriptionLabel.SetTextCallback(&labelText);
    warningLevelDescriptionLabel.SetTextColorCallback(&descriptionColor);
    for (ScreenButton* button : {&openAppealButton, &closeButton})
    {
        button->SetPressedCallback(&buttonPressed);
        button->SetEnabledCallback(&buttonsEnabled);
    }
    openAppealButton.SetVisibleCallback(&appealButtonVisible);
    ContentPanel().AddChild(warningReasonLabel);
    ContentPanel().AddChild(warningLevelDescriptionLabel);
    ContentPanel().AddChild(openAppealButton);
    ContentPanel().AddChild(closeButton);
    ContentPanel().AddChild(timerBarPanel);
}

// Undoes the constructor in reverse order. The callback members are declared after the labels and
// buttons and so are destroyed before them; clearing the pointers keeps those windows from
// referring to destroyed objects during the rest of the teardown.
AccountWarningAlertDialog::~AccountWarningAlertDialog()
{
    ContentPanel().RemoveChild(timerBarPanel);
    ContentPanel().RemoveChild(closeButton);
    ContentPanel().RemoveChild(openAppealButton);
    ContentPanel().RemoveChild(warningLevelDescriptionLabel);
    ContentPanel().RemoveChild(warningReasonLabel);
    // A button's pressed callback is set once for its life; the other callbacks die with the dialog.
    openAppealButton.SetVisibleCallback(nullptr);
    closeButton.SetEnabledCallback(nullptr);
    openAppealButton.SetEnabledCallback(nullptr);
    warningLevelDescriptionLabel.SetTextColorCallback(nullptr);
    warningLevelDescriptionLabel.SetTextCallback(nullptr);
    warningReasonLabel.SetTextCallback(nullptr);
}

void AccountWarningAlertDialog::Show(const Qor::AccountWarning& shown)
{
    warning.level = shown.level;
    warning.gamesRemaining = shown.gamesRemaining;
    warning.warningReason = shown.warningReason;
    // The results are kept because the text getters index their arrays with these values and rely
    // on the flags as their bounds check.
    isReasonKnown = ASSERT_AS(alertDef.warningReasonStrings.IsIndexValid(static_cast<int32_t>(warning.warningReason)),
                              "_warningReasonStrings.IsIndexValid(_warning.warningReason)");
    isLevelKnown = ASSERT_AS(warning.level >= 0 && warning.level < AccountWarningAlertDialogDef::kLevelCount, "false");
    // Stamped before the dialog becomes visible, so that the fraction is measured from this show
    // and not from an earlier one.
    showTime = RealTime::GetSeconds();
    SetVisible(true);
}

float AccountWarningAlertDialog::RemainingFraction() const
{
    const float delay = alertDef.buttonEnableDelay;
    // Besides meaning no wait, this keeps the division below away from zero.
    if (delay <= 0.0f)
        return 0.0f;
    const float elapsed = RealTime::GetSeconds() - showTime;
    // With a delay of 5 seconds, 2 seconds after the show gives (5 - 2) / 5 = 0.6; after 7 seconds
    // the raw -0.4 is clamped to 0, and the buttons are enabled.
    return std::clamp((delay - elapsed) / delay, 0.0f, 1.0f);
}

bool AccountWarningAlertDialog::AreButtonsEnabled() const
{
    return RemainingFraction() <= 0.0f;
}

bool AccountWarningAlertDialog::IsAppealButtonVisible() const
{
    return warning.level > 1;
}

void AccountWarningAlertDialog::GetReasonText(char* buffer, int32_t capacity) const
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return;
    // Terminated first, so that an unknown reason gives an empty string and not the buffer's
    // earlier contents.
    buffer[0] = '\0';
    if (isReasonKnown)
        StringCopy(buffer, static_cast<size_t>(capacity),
                   alertDef.warningReasonStrings[static_cast<int32_t>(warning.warningReason)].GetText());
}

void AccountWarningAlertDialog::GetLevelDescriptionText(char* buffer, int32_t capacity) const
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return;
    buffer[0] = '\0';
    if (isLevelKnown)
        StringCopy(buffer, static_cast<size_t>(capacity), alertDef.warningLevelDescriptions[warning.level].GetText());
}

Color AccountWarningAlertDialog::LevelDescriptionColor() const
{
    return warning.level == 0 ? alertDef.warningLevel0DescriptionColor : alertDef.warningLevel1DescriptionColor;
}

void AccountWarningAlertDialog::LabelText::FillText(const Window& window, char* buffer, int32_t capacity) const
{
    if (&window == &owner.warningReasonLabel)
        owner.GetReasonText(buffer, capacity);
    else
        owner.GetLevelDescriptionText(buffer, capacity);
}

void AccountWarningAlertDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &openAppealButton)
    {
        owner.GetAccountWarningAppealDialog().Show();
        Close();
    }
    else if (ASSERT_AS(&button == &closeButton, "false"))
    {
        Close();
    }
}

bool AccountWarningAlertDialog::OnKeyPressed(const WindowKeyEvent& event)
{
    // The enabled test keeps Enter from cutting the delay short; until then the key goes to the
    // base dialog.
    if (event.keyEvent.key == KeyboardKey::Enter && !event.modifiers.HasAlt() && closeButton.IsEnabled())
    {
        closeButton.PressButton(ButtonPressType::Left);
        return true;
    }
    return ScreenModalDialog::OnKeyPressed(event);
}
