// The dialog in which the player appeals the account's warning ("AccountWarningAppealDialog"): a
// modal dialog with an e-mail entry and an argument entry, each under its label and holding at most
// 255 characters, and the cancel and send buttons. Send is enabled only with both entries filled;
// it sends both texts whole to the online service and closes the dialog. Each show empties the
// argument and keeps the e-mail address typed before. Enter without Alt sends while the focus is
// outside the entries, which keep Enter to apply their text. Main thread only.
#pragma once

#include "Core/Window/ButtonPressedMethod.h"
#include "Core/Window/WindowFlagMethod.h"
#include "Game/Window/FrontEnd/AccountWarningAppealDialogDef.h"
#include "Game/Window/FrontEnd/UnfocusedDialogButton.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenTextEntry.h"

#include <cstdint>

class FrontEnd;

class AccountWarningAppealDialog : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "AccountWarningAppealDialog";
    static constexpr int32_t kMaxTextLength = 255;

    // owner: not owned, outlives the dialog; it tells the player when the appeal cannot go.
    explicit AccountWarningAppealDialog(FrontEnd& owner);
    ~AccountWarningAppealDialog() override;
    AccountWarningAppealDialog(const AccountWarningAppealDialog&) = delete;
    AccountWarningAppealDialog& operator=(const AccountWarningAppealDialog&) = delete;

    // The argument emptied and the dialog made visible.
    void Show();
    bool IsSendButtonEnabled() const;
    // Both texts, whole, to the online service, then the dialog closed. An appeal the client
    // cannot send (no connection, not logged in) is told to the player with the front end's
    // failed-appeal text instead of vanishing.
    void SendAppeal();

    AccountWarningAppealDialogDef& GetAppealDef() { return appealDef; }
    ScreenLabel& GetEmailLabel() { return emailLabel; }
    ScreenTextEntry& GetEmailEntry() { return emailTextEntry; }
    ScreenLabel& GetArgumentLabel() { return argumentLabel; }
    ScreenTextEntry& GetArgumentEntry() { return argumentTextEntry; }
    ScreenButton& GetCancelButton() { return cancelButton; }
    ScreenButton& GetSendButton() { return sendButton; }

    // Enter without Alt presses send while it is enabled.
    bool OnKeyPressed(const WindowKeyEvent& event) override;

private:
    void OnButtonPressed(Button& button, ButtonPressType pressType);

    FrontEnd& owner;
    ScreenLabel emailLabel{"emailLabel"};
    ScreenTextEntry emailTextEntry{"emailTextEntry"};
    ScreenLabel argumentLabel{"argumentLabel"};
    ScreenTextEntry argumentTextEntry{"argumentTextEntry"};
    UnfocusedDialogButton cancelButton{"cancelButton"};
    UnfocusedDialogButton sendButton{"_sendButton"};
    ButtonPressedMethod<&AccountWarningAppealDialog::OnButtonPressed> buttonPressed{*this};
    WindowFlagMethod<&AccountWarningAppealDialog::IsSendButtonEnabled> sendButtonEnabled{*this};
    AccountWarningAppealDialogDef appealDef{GetDef(),
                                            emailLabel.GetDef(),
                                            emailTextEntry.GetDef(),
                                            argumentLabel.GetDef(),
                                            argumentTextEntry.GetDef(),
                                            cancelButton.GetDef(),
                                            sendButton.GetDef()};
};
