/*
 * Holds the message in messageText and lets the label pull it through labelText, which forwards to
 * GetLabelText. Show fills the text and OnClosed empties it. A press of the OK button arrives at
 * OnButtonPressed, which closes the dialog, while Enter hides it without closing.
 */
#include "Game/Window/FrontEnd/MessageDialog.h"

#include "Core/Input/KeyboardKey.h"
#include "Core/String/StringLib.h"
#include "Core/Utility/Output.h"
#include "Core/Window/WindowKeyEvent.h"
#include "Game/Debug/Debug.h"
#include "Game/Window/Screen/ModalDialogStyleDef.h"

#include <cstring>

MessageDialog::MessageDialog()
    : ScreenModalDialog(kWindowName)
{
    messageLabel.SetTextCallback(&labelText);
    okButton.SetPressedCallback(&buttonPressed);
    ContentPanel().AddChild(messageLabel);
    ContentPanel().AddChild(okButton);
}

MessageDialog::~MessageDialog()
{
    ContentPanel().RemoveChild(okButton);
    ContentPanel().RemoveChild(messageLabel);
    // labelText is declared after messageLabel and so is destroyed before it; the label must let
    // go of the pointer here.
    messageLabel.SetTextCallback(nullptr);
}

void MessageDialog::Show(const char* text)
{
    if (text == nullptr)
        text = "";
    // After Enter the old text is still held, so showing the same message again skips the copy and
    // just makes the dialog visible.
    if (std::strcmp(messageText.GetBuffer(), text) != 0)
    {
        messageText.Clear();
        messageText.Append(text);
    }
    if (!IsVisible())
        SetVisible(true);
}

void MessageDialog::GetLabelText(char* buffer, int32_t capacity) const
{
    if (!ASSERT(buffer != NULL && capacity > 0))
        return;
    const bool isPreview =
        g_debug != nullptr && g_debug->GetPreviewSelection().Get() == DebugPreviewSelection::kMessageDialog;
    // The check above has ruled out a capacity of zero or less, so the cast to size_t cannot wrap.
    StringCopy(buffer, static_cast<size_t>(capacity),
               isPreview ? g_debug->GetPreviewSelection().previewText.GetValue().GetBuffer() : messageText.GetBuffer());
}

void MessageDialog::LabelText::FillText(const Window&, char* buffer, int32_t capacity) const
{
    owner.GetLabelText(buffer, capacity);
}

void MessageDialog::OnButtonPressed(Button& button, ButtonPressType)
{
    if (ASSERT_AS(&button == &okButton, "false"))
        Close();
}

void MessageDialog::OnRender(const WindowRenderContext& context)
{
    ScreenModalDialog::OnRender(context);
    const ModalDialogStyleDef* style = DialogStyle();
    char text[kTextCapacity] = {};
    GetLabelText(text, kTextCapacity);
    if (style != nullptr && style->dialogFrameUnderlay.GetBrush() != nullptr && text[0] != '\0')
        ++drawnFrameCount;
}

bool MessageDialog::OnKeyPressed(const WindowKeyEvent& event)
{
    // Enter with Alt is left to the base dialog's handling, as are the other keys.
    if (event.keyEvent.key == KeyboardKey::Enter && !event.modifiers.HasAlt())
    {
        SetVisible(false);
        return true;
    }
    return ScreenModalDialog::OnKeyPressed(event);
}

void MessageDialog::OnClosed()
{
    messageText.Clear();
}
