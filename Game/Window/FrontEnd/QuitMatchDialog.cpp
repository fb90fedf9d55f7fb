/*
 * Runs a modal confirmation whose quit button unlocks after a delay. Show stamps the time and
 * RemainingFraction turns the time since then into a share of the delay; the timer bar and the
 * quit button's enabled state both come from that one value, so they agree. Both buttons report to
 * OnButtonPressed, which tells them apart by address.
 */
#include "Game/Window/FrontEnd/QuitMatchDialog.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Time/RealTime.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/FrontEnd/FrontEnd.h"
#include "Game/WorldClient/WorldClient.h"

#include <algorithm>

QuitMatchDialog::QuitMatchDialog(FrontEnd& owner_)
    : ScreenModalDialog(kWindowName)
    , owner(owner_)
{
    cancelButton.SetPressedCallback(&buttonPressed);
    quitButton.SetPressedCallback(&buttonPressed);
    quitButton.SetEnabledCallback(&quitButtonEnabled);
    buttonsPanel.AddChild(cancelButton);
    buttonsPanel.AddChild(quitButton);
    ContentPanel().AddChild(label);
    ContentPanel().AddChild(buttonsPanel);
    ContentPanel().AddChild(timerBarPanel);
}

QuitMatchDialog::~QuitMatchDialog()
{
    // The content panel outlives these members, so they are taken out of it before they are
    // destroyed.
    ContentPanel().RemoveChild(timerBarPanel);
    ContentPanel().RemoveChild(buttonsPanel);
    ContentPanel().RemoveChild(label);
    buttonsPanel.RemoveChild(quitButton);
    buttonsPanel.RemoveChild(cancelButton);
    // A button's pressed callback is set once for its life; the callback dies with the dialog.
    quitButton.SetEnabledCallback(nullptr);
}

void QuitMatchDialog::Show()
{
    showTime = RealTime::GetSeconds();
    SetVisible(true);
}

float QuitMatchDialog::RemainingFraction() const
{
    if (g_debug != nullptr && g_debug->GetHudTestState().Get() == DebugHudTestState::kQuitMatchDialog)
        return g_debug->GetHudTestState().testProgress;
    const float delay = quitMatchDialogDef.quitButtonEnableDelay;
    if (delay <= 0.0f)
        return 0.0f;
    const float elapsed = RealTime::GetSeconds() - showTime;
    // With a delay of 5 s, 2 s after the show gives (5 - 2) / 5 = 0.6; from 5 s on the clamp holds
    // the result at 0, which enables quit.
    return std::clamp((delay - elapsed) / delay, 0.0f, 1.0f);
}

bool QuitMatchDialog::IsQuitButtonEnabled() const
{
    return RemainingFraction() <= 0.0f;
}

void QuitMatchDialog::QuitGame()
{
    // Without a client world there is nothing to tear down; the dialog closes all the same.
    if (WorldClient* worldClient = owner.GetWorldClient())
        worldClient->Teardown(kQuitGameContext);
    Close();
}

void QuitMatchDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &quitButton)
        QuitGame();
    else if (ASSERT_AS(&button == &cancelButton, "false"))
        Close();
}

bool QuitMatchDialog::OnKeyPressed(const WindowKeyEvent& event)
{
    if (event.keyEvent.key == KeyboardKey::Enter && !event.modifiers.HasAlt() && cancelButton.IsEnabled())
    {
        cancelButton.PressButton(ButtonPressType::Left);
        return true;
    }
    return ScreenModalDialog::OnKeyPressed(event);
}

void QuitMatchDialog::OnClosed()
{
    showTime = -1.0f;
}
