/*
 * Collects an email and an argument and sends them as an appeal request. Send is enabled only
 * while both entries hold text; pressing it runs SendAppeal, which builds the request, tries to
 * send it and closes the dialog. If sending fails, the owner shows a message.
 */
#include "Game/Window/FrontEnd/AccountWarningAppealDialog.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Qor/Generated/AppealAccountWarningRequest.h"
#include "Game/Qor/QorClient.h"
#include "Game/Window/FrontEnd/FrontEnd.h"

AccountWarningAppealDialog::AccountWarningAppealDialog(FrontEnd& owner_)
    : ScreenModalDialog(kWindowName)
    , owner(owner_)
{
    emailTextEntry.SetMaxLength(kMaxTextLength);
    argumentTextEntry.SetMaxLength(kMaxTextLength);
    cancelButton.SetPressedCallback(&buttonPressed);
    sendButton.SetPressedCallback(&buttonPressed);
    sendButton.SetEnabledCallback(&sendButtonEnabled);
    ContentPanel().AddChild(emailLabel);
    ContentPanel().AddChild(emailTextEntry);
    ContentPanel().AddChild(argumentLabel);
    ContentPanel().AddChild(argumentTextEntry);
    ContentPanel().AddChild(cancelButton);
    ContentPanel().AddChild(sendButton);
}

AccountWarningAppealDialog::~AccountWarningAppealDialog()
{
    ContentPanel().RemoveChild(sendButton);
    ContentPanel().RemoveChild(cancelButton);
    ContentPanel().RemoveChild(argumentTextEntry);
    ContentPanel().RemoveChild(argumentLabel);
    ContentPanel().RemoveChild(emailTextEntry);
    ContentPanel().RemoveChild(emailLabel);
    // A button's pressed callback is set once for its life; the callback dies with the dialog.
    sendButton.SetEnabledCallback(nullptr);
}

void AccountWarningAppealDialog::Show()
{
    // Only the argument is cleared: an email entered earlier stays, so a further appeal needs just
    // a new argument.
    argumentTextEntry.SetText(u"");
    SetVisible(true);
}

bool AccountWarningAppealDialog::IsSendButtonEnabled() const
{
    return emailTextEntry.TextLength() > 0 && argumentTextEntry.TextLength() > 0;
}

void AccountWarningAppealDialog::SendAppeal()
{
    // Every text an entry holds fits its UTF-8 buffer whole, so no character is ever cut.
    char text[TextEntry::kUtf8BufferSize];
    Qor::AppealAccountWarningRequest request;
    if (emailTextEntry.GetTextUtf8(text, sizeof(text)))
        request.email.Append(text);
    if (argumentTextEntry.GetTextUtf8(text, sizeof(text)))
        request.argument.Append(text);
    // The null test comes first, so having no client counts as not sent and takes the same failure
    // path as a refused request. The result covers the sending alone; no reply from the service is
    // awaited here.
    const bool isSent = g_qorClient != nullptr && g_qorClient->SendRequest(request);
    // Closed whatever the outcome, and before the message is shown, so the failure message does
    // not appear while this dialog is still open.
    Close();
    if (!isSent)
    {
        OUTPUT_PRINT("AccountWarningAppealDialog : the appeal could not be sent");
        owner.ShowMessage(owner.GetDef().strings.appealAccountWarningFailedMessage.GetText());
    }
}

void AccountWarningAppealDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (&button == &sendButton)
        SendAppeal();
    else if (ASSERT_AS(&button == &cancelButton, "false"))
        Close();
}

bool AccountWarningAppealDialog::OnKeyPressed(const WindowKeyEvent& event)
{
    // Enter stands for send, not cancel, and obeys the same condition as the button: with either
    // entry empty the key goes to the base dialog.
    if (event.keyEvent.key == KeyboardKey::Enter && !event.modifiers.HasAlt() && sendButton.IsEnabled())
    {
        sendButton.PressButton(ButtonPressType::Left);
        return true;
    }
    return ScreenModalDialog::OnKeyPressed(event);
}
