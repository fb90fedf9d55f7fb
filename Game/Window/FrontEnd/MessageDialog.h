// The front end's one message box ("MessageDialog"): a modal dialog with the message text in its
// label ("messageLabel") and an OK button ("okButton") in its content panel. Show replaces a
// differing text and shows the dialog; OK and Escape close it and empty the text; Enter held
// without Alt only hides it, keeping the text. While the debug preview selection is 3 the label
// shows the debug tools' preview text instead. Main thread only.
#pragma once

#include "Core/String/DynamicString.h"
#include "Core/Window/ButtonPressedMethod.h"
#include "Game/Window/FrontEnd/MessageDialogDef.h"
#include "Game/Window/Screen/ScreenButton.h"
#include "Game/Window/Screen/ScreenLabel.h"
#include "Game/Window/Screen/ScreenModalDialog.h"
#include "Game/Window/Screen/ScreenTextCallback.h"

class MessageDialog : public ScreenModalDialog
{
public:
    static constexpr const char* kWindowName = "MessageDialog";

    MessageDialog();
    ~MessageDialog() override;
    MessageDialog(const MessageDialog&) = delete;
    MessageDialog& operator=(const MessageDialog&) = delete;

    // The text replaced only when it differs, and the dialog made visible when it is not.
    void Show(const char* text);
    const char* GetMessageText() const { return messageText.GetBuffer(); }
    // What the label shows now: the message, or the preview text while the preview selection is 3.
    void GetLabelText(char* buffer, int32_t capacity) const;

    MessageDialogDef& GetMessageDialogDef() { return messageDialogDef; }
    ScreenLabel& GetMessageLabel() { return messageLabel; }
    ScreenButton& GetOkButton() { return okButton; }

    // Frames in which the dialog drew with its frame's brush and a text to show.
    int32_t GetDrawnFrameCount() const { return drawnFrameCount; }

    void OnRender(const WindowRenderContext& context) override;
    bool OnKeyPressed(const WindowKeyEvent& event) override;
    // The text emptied.
    void OnClosed() override;

private:
    class LabelText final : public ScreenTextCallback
    {
    public:
        explicit LabelText(const MessageDialog& owner_)
            : owner(owner_)
        {
        }
        void FillText(const Window& window, char* buffer, int32_t capacity) const override;

    private:
        const MessageDialog& owner;
    };

    // The OK button never takes the focus, so that Enter reaches the dialog, which hides.
    class OkButton final : public ScreenButton
    {
    public:
        OkButton()
            : ScreenButton("okButton")
        {
        }
        bool IsFocusableEver() const override { return false; }
    };

    void OnButtonPressed(Button& button, ButtonPressType pressType);

    DynamicString messageText;
    int32_t drawnFrameCount = 0;
    ScreenLabel messageLabel{"messageLabel"};
    OkButton okButton;
    LabelText labelText{*this};
    ButtonPressedMethod<&MessageDialog::OnButtonPressed> buttonPressed{*this};
    MessageDialogDef messageDialogDef{GetDef(), messageLabel.GetDef(), okButton.GetDef()};
};
